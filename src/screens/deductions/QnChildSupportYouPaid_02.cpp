// Page 3172: the IT7 table of child support paid. Reached from the IT7 question it goes
// on to the number of dependent children; reached from the income tests review it goes
// back there.
#include "screens/deductions/IncomeTestScreens.h"

#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace QnChildSupportYouPaid_02Unit {

constexpr int QuestionPage = 3171;
constexpr int DependentChildrenPage = 3181;

const TIncomeTestTableDef Table{
    .item = &IncomeTestItems::ChildSupport,
    .intro = "<bold>Enter each amount of child support you paid or benefit you provided.</bold>",
    .descriptionHeader = "Description (not sent to KVO)",
    .amountHeader = "Child support amount",
    .columnCount = 5,
    .prefill = false,
    .mustComplete = "This item must be completed before you lodge your tax return.\n\r\n\rQarn will write '0' on "
                    "your tax return at IT7 – Child support you paid. \n\r\n\rIf this is correct select 'OK'. "
                    "Select 'Cancel' to review this item or to enter a different amount.",
    .nextButtonOnly = false,
};

} // namespace QnChildSupportYouPaid_02Unit

class TQChildSupportYouPaid_02 : public TIncomeTestTable {
public:
    explicit TQChildSupportYouPaid_02(QWidget* owner) : TIncomeTestTable(owner, QnChildSupportYouPaid_02Unit::Table)
    {
    }

protected:
    void GoOn() override
    {
        // The newest history entry is this page; the one below it is where it came from.
        if (HistoryList.GetPageIdxAtFromTop(1) == QnChildSupportYouPaid_02Unit::QuestionPage)
            Global::SetPageIndex(QnChildSupportYouPaid_02Unit::DependentChildrenPage);
        else
            GoToIncomeTestsSummary();
    }
};

QARN_REGISTER_SCREEN(QnChildSupportYouPaid_02, TQChildSupportYouPaid_02,
                     QARN_SCREEN_HANDLER(TQChildSupportYouPaid_02, FormShow),
                     QARN_SCREEN_HANDLER(TQChildSupportYouPaid_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQChildSupportYouPaid_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQChildSupportYouPaid_02, StoreControls))
