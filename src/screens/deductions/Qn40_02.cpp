// Page 6303: a non-resident cannot claim the net medical expenses offset.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace Qn40_02Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>You cannot claim the net medical expenses tax offset.<.>\n"
             "A taxpayer who is not an Australian resident for tax purposes cannot claim this offset."},
};
} // namespace Qn40_02Unit

// The page asks nothing. Showing it clears the stored total, so a medical expenses claim entered
// earlier does not outlast the visit.
class TQ40_02 : public TQuestionScreen {
public:
    explicit TQ40_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn40_02Unit::Controls); }

    // Clearing happens on each show, before any button is pressed, so leaving the page by another
    // route still drops the total.
    void FormShow(QObject*) { ClearField(MedicalExpenses::TotalField); }

    // The sender is not looked at, so the target is the same whichever button called this.
    void UserYesNo(QObject*) { SetTarget(MedicalExpenses::InvalidOffsetNonResidentPage); }
};

QARN_REGISTER_SCREEN(Qn40_02, TQ40_02, QARN_SCREEN_HANDLER(TQ40_02, FormShow), QARN_SCREEN_HANDLER(TQ40_02, UserYesNo))
