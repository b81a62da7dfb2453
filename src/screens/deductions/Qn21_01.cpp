// Page 3601: whether there were work-related car expenses. Yes goes to the method choice,
// through the occupation picker when no occupation is entered; No clears the item and
// forgets the methods chosen, whatever the answer to the clear question.
#include "screens/deductions/WorkExpenseTable.h"

#include "shell/ScreenClasses.h"

namespace Qn21_01Unit {

constexpr int MethodChoicePage = 3602;
constexpr int OccupationPage = 3613;
const int ItemFields[] = {81, 82, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 831, 832, 833, 834};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you have any work-related car expenses?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Answer Yes if you used a car you owned or leased to perform your work duties, for example to carry "
             "bulky tools or to travel between workplaces. Trips between home and work are usually private."},
    OccupationLabel,
};

} // namespace Qn21_01Unit

class TQ21_01 : public TQuestionScreen {
public:
    explicit TQ21_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_01Unit::Controls); }

    void FormShow(QObject*) { ShowOccupationLabel(*this); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn21_01Unit;
        if (!IsYes(sender))
            ClearCarMethodFlags();
        YesNoQuestion(sender, OccupationEntered() ? MethodChoicePage : OccupationPage, ItemFields);
    }
};

QARN_REGISTER_SCREEN(Qn21_01, TQ21_01, QARN_SCREEN_HANDLER(TQ21_01, FormShow), QARN_SCREEN_HANDLER(TQ21_01, UserYesNo))
