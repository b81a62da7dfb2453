// Page 3701: whether there were work-related travel expenses. Yes goes to the table,
// through the occupation picker when no occupation is entered.
#include "screens/deductions/WorkExpenseTable.h"

#include "shell/ScreenClasses.h"

namespace Qn22_01Unit {

constexpr int TablePage = 3702;
constexpr int OccupationPage = 3703;
const int ItemFields[] = {83, 449};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you have any work-related travel expenses?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Travel expenses include fares, parking, tolls and the costs of a car you did not own or lease, "
             "when you travelled to perform your work duties."},
    OccupationLabel,
};

} // namespace Qn22_01Unit

class TQ22_01 : public TQuestionScreen {
public:
    explicit TQ22_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn22_01Unit::Controls); }

    void FormShow(QObject*) { ShowOccupationLabel(*this); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn22_01Unit;
        YesNoQuestion(sender, OccupationEntered() ? TablePage : OccupationPage, ItemFields);
    }
};

QARN_REGISTER_SCREEN(Qn22_01, TQ22_01, QARN_SCREEN_HANDLER(TQ22_01, FormShow), QARN_SCREEN_HANDLER(TQ22_01, UserYesNo))
