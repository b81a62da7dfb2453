// Page 1401: dividends paid or credited by Australian companies (item 11)?
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn17_01Unit {

// The target handed to YesNoQuestion for No; Yes goes to NextScreen, the dividends grid.
constexpr int EmployeeSharesPage = 3201;
// The fields that go with the answer. Field 78 is the TFN withheld total which the dividends grid
// page stores, so this list and that page's stores have to stay in step.
const int ItemFields[] = {75, 76, 77, 78, 508, 2007};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Were you paid or credited with any <J1>dividends<.> by Australian companies?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "Dividends include those reinvested under a dividend reinvestment plan, bonus shares that count as "
             "dividends, distributions from corporate unit trusts and listed investment companies, and some payments "
             "or loans from private companies.\nSpecial rules apply to demergers, the holding period and dividend "
             "washing.\nIf you sold shares, you may also need to complete item 18."},
};

} // namespace Qn17_01Unit

class TQ17_01 : public TQuestionScreen {
public:
    explicit TQ17_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn17_01Unit::Controls); }

    // The answer handler is bound each time the page shows, which is why the registration below
    // names FormShow and not InterviewButtonClick. Dropping this call would leave the click method
    // unbound in this class.
    void FormShow(QObject*) { SetYesNoHandler(&TQ17_01::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        YesNoQuestion(sender, NextScreen, Qn17_01Unit::ItemFields, Qn17_01Unit::EmployeeSharesPage);
    }
};

QARN_REGISTER_SCREEN(Qn17_01, TQ17_01, QARN_SCREEN_HANDLER(TQ17_01, FormShow))
