// Page 3171: IT7, whether the taxpayer paid child support. Yes opens the table; No
// writes the item off as zero and goes to the number of dependent children.
#include "screens/deductions/IncomeTestScreens.h"

#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

namespace QnChildSupportYouPaid_01Unit {

constexpr int DependentChildrenPage = 3181;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you pay amounts or provide benefits to another person for the maintenance of your "
             "child?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Include child support paid through the child support agency and amounts you paid privately."},
};

} // namespace QnChildSupportYouPaid_01Unit

class TQChildSupportYouPaid_01 : public TIncomeTestQuestion {
public:
    explicit TQChildSupportYouPaid_01(QWidget* owner)
        : TIncomeTestQuestion(owner, IncomeTestItems::ChildSupport, QnChildSupportYouPaid_01Unit::Controls)
    {
    }

protected:
    void GoOn() override { Global::SetPageIndex(QnChildSupportYouPaid_01Unit::DependentChildrenPage); }
};

QARN_REGISTER_SCREEN(QnChildSupportYouPaid_01, TQChildSupportYouPaid_01,
                     QARN_SCREEN_HANDLER(TQChildSupportYouPaid_01, UserYesNo))
