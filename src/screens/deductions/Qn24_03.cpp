// Page 3908: the description that best fits the course, which gives the item's code.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QRadioButton>

namespace Qn24_03Unit {

// Offers three radio buttons and keeps the chosen one as a one-letter code in field 87, the field
// the categories page clears when no category is left. FormShow turns the stored code into a
// checked button and arranges the keyboard order around it, and StoreControls does the reverse on
// the way out.
constexpr int CodeField = 87;

struct TChoice {
    const char* name;
    const char* code;
};
// The position in this table is the button number used by Button() and by the loops, which run
// over exactly three entries. Each name must match a radio control in Controls.
const TChoice Choices[] = {{"rbSkill", "K"}, {"rbIncome", "I"}, {"rbOther", "O"}};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Select the description that best fits your course.</bold>"},
    {.kind = TCtl::Radio,
     .name = "rbSkill",
     .text = "At the time you incurred the expense the study maintained or improved a skill or specific knowledge "
             "required for those work activities."},
    {.kind = TCtl::Radio,
     .name = "rbIncome",
     .text = "At the time you incurred the expense you could show that the study was leading to, or was likely to "
             "lead to, increased income from those work activities."},
    {.kind = TCtl::Radio,
     .name = "rbOther",
     .text = "At the time you incurred the expense, other circumstances existed which established a direct "
             "connection between your self-education and your work activities as an employee."},
};

} // namespace Qn24_03Unit

class TQ24_03 : public TQuestionScreen {
public:
    explicit TQ24_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn24_03Unit::Controls); }

    void FormCreate(QObject*)
    {
        // Strong focus lets the first button be reached by Tab as well as by a click.
        if (VisionImpairedActive)
            Button(0)->setFocusPolicy(Qt::StrongFocus);
    }

    void FormShow(QObject*)
    {
        using namespace Qn24_03Unit;
        const QString code = GetFieldStr(CodeField).left(1);
        // The first button is the starting point when the stored code is empty or matches no
        // choice; in that case no button is checked here.
        QRadioButton* first = Button(0);
        for (int i = 0; i < 3; ++i) {
            if (code == QLatin1String(Choices[i].code)) {
                Button(i)->setChecked(true);
                first = Button(i);
            }
        }
        QWidget* after = first;
        for (int i = 0; i < 3; ++i) {
            if (Button(i) != first) {
                setTabOrder(after, Button(i));
                after = Button(i);
            }
        }
        first->setFocus(Qt::OtherFocusReason);
    }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }

    // The buttons are bound to no field: the code is stored with the page's other
    // controls, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Qn24_03Unit;
        // Cleared first, so that the field ends up empty when no button is checked.
        ClearField(CodeField);
        for (int i = 0; i < 3; ++i)
            if (Button(i)->isChecked())
                SetFieldStr(CodeField, QLatin1String(Choices[i].code));
    }

private:
    QRadioButton* Button(int i) const { return Control<QRadioButton>(Qn24_03Unit::Choices[i].name); }
};

QARN_REGISTER_SCREEN(Qn24_03, TQ24_03, QARN_SCREEN_HANDLER(TQ24_03, FormCreate), QARN_SCREEN_HANDLER(TQ24_03, FormShow),
                     QARN_SCREEN_HANDLER(TQ24_03, UserYesNo), QARN_SCREEN_HANDLER(TQ24_03, StoreControls))
