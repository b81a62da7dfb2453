// Page 1704: the status of the main business, three radio buttons that the screen maps
// onto the two status boxes and the status code itself.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QRadioButton>

namespace Qn11_03Unit {

constexpr int CeasedField = 276;
constexpr int CommencedField = 277;
// All three status fields lie in the clear list of page 1701, so answering No there empties them
// with the rest of item 15.
constexpr int StatusField = 393;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Status of your business:</bold>"},
    {.kind = TCtl::Text, .name = "lblGroup", .text = "Select the appropriate option"},
    {.kind = TCtl::Radio, .name = "rbCeased", .text = "Main business ceased operation during the year"},
    {.kind = TCtl::Radio, .name = "rbCommenced", .text = "New business commenced operation during the year"},
    {.kind = TCtl::Radio, .name = "rbNone", .text = "None of the above apply"},
};

} // namespace Qn11_03Unit

class TQ11_03 : public TQuestionScreen {
public:
    explicit TQ11_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn11_03Unit::Controls); }

    void FormShow(QObject*) { SetRadioButtonsOnOff(); }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    // The radios are bound to no field: the status is stored with the page's other
    // controls, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Qn11_03Unit;
        // Both boxes are unchecked first, so at most one is left checked. Without this, changing
        // from ceased to commenced would leave 276 checked beside 277.
        SetFieldUnchecked(CeasedField);
        SetFieldUnchecked(CommencedField);
        if (Control<QRadioButton>("rbCeased")->isChecked()) {
            SetFieldChecked(CeasedField);
            SetFieldVal(StatusField, 1);
        } else if (Control<QRadioButton>("rbCommenced")->isChecked()) {
            SetFieldChecked(CommencedField);
            SetFieldVal(StatusField, 2);
        } else {
            // This also covers the case where no button is selected, which is stored just like
            // "None of the above apply".
            SetFieldVal(StatusField, 0);
        }
    }

private:
    void SetRadioButtonsOnOff()
    {
        using namespace Qn11_03Unit;
        // The selection is rebuilt from the two boxes and not from the status code. If both were
        // checked, ceased would win. With neither checked the last button is chosen, so merely
        // opening and leaving a new page stores status 0.
        const char* name = FieldChecked(CeasedField)      ? "rbCeased"
                           : FieldChecked(CommencedField) ? "rbCommenced"
                                                          : "rbNone";
        auto* button = Control<QRadioButton>(name);
        button->setChecked(true);
        // With VisionImpairedActive set, focus starts on the question text, ahead of the options;
        // otherwise it goes to the selected button.
        if (VisionImpairedActive)
            Control<QWidget>("lblQuestion")->setFocus(Qt::OtherFocusReason);
        else
            button->setFocus(Qt::OtherFocusReason);
    }
};

// StoreControls must stay registered: UserYesNo only sets the target, and no other method here
// saves the choice.
QARN_REGISTER_SCREEN(Qn11_03, TQ11_03, QARN_SCREEN_HANDLER(TQ11_03, FormShow),
                     QARN_SCREEN_HANDLER(TQ11_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ11_03, StoreControls))
