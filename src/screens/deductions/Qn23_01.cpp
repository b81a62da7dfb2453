// Page 3801: whether there were work-related clothing, laundry or dry-cleaning expenses.
#include "screens/deductions/WorkExpenseTable.h"

#include "shell/ScreenClasses.h"

namespace Qn23_01Unit {

// Asks a yes/no question and picks the page for a Yes: the evidence page when an occupation is
// already entered, otherwise the occupation page.
constexpr int InformationPage = 3803;
constexpr int OccupationPage = 3802;
// These are the fields the clothing table page fills: amount 84, clothing code 85 and table 450.
const int ItemFields[] = {84, 85, 450};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you have any work-related uniform, occupation-specific or protective clothing, "
             "<J53>laundry and dry-cleaning expenses<.>?</bold>"},
    OccupationLabel,
};

} // namespace Qn23_01Unit

class TQ23_01 : public TQuestionScreen {
public:
    explicit TQ23_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn23_01Unit::Controls); }

    void FormShow(QObject*) { ShowOccupationLabel(*this); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn23_01Unit;
        // The page is worked out before the answer is looked at, and YesNoQuestion receives it
        // together with the item's fields.
        YesNoQuestion(sender, OccupationEntered() ? InformationPage : OccupationPage, ItemFields);
    }
};

QARN_REGISTER_SCREEN(Qn23_01, TQ23_01, QARN_SCREEN_HANDLER(TQ23_01, FormShow), QARN_SCREEN_HANDLER(TQ23_01, UserYesNo))
