// Page 7901: whether the taxpayer has a HELP, Financial Supplement or Trade Support
// Loan debt. No clears the repayable amounts (asking first when there are any).
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace QnHECS_01Unit {

constexpr int EndOfInterviewPage = 8001;
// These are the same three fields that the edits of QnHECS_02 are tagged with, so No on this page
// empties what was entered on that one. A new amount there has to be added here as well.
const QList<int> RepayableAmounts = {HelpRepayableAmountField, FinancialSupplementRepayableAmountField,
                                     TradeSupportLoanRepayableAmountField};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you have a:</bold>\n"
             "<X10>- <J1301>Higher Education Loan Program (HELP) debt<.>\n"
             "<X10>- <J1302>Financial Supplement debt under the Student Financial Supplement Scheme<.>\n"
             "<X10>- <J1303>Trade Support Loan debt<.>?"},
    {.kind = TCtl::Text,
     .name = "lblExplain",
     .text = "Compulsory repayments of these debts are worked out in your notice of assessment.\n"
             "If you select <T1>Yes<.> you can enter the amounts you must repay, so that the estimate of your tax "
             "includes them.\n"
             "If you do not have any of these debts, select <T1>No<.>."},
};

} // namespace QnHECS_01Unit

class TQHECS_01 : public TQuestionScreen {
public:
    explicit TQHECS_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnHECS_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace QnHECS_01Unit;
        // Yes leaves the stored amounts untouched and goes on to the page where they are entered.
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            // The review labels go only when the clearing reports success. When it returns false
            // they stay, but the interview still moves on to page 8001.
            if (ClearSectionFields(RepayableAmounts, true)) {
                RemoveReviewLabelVisible(QStringLiteral("TQHECS_01"));
                // The amounts are entered on the second page, so its review label has no subject
                // left once they are cleared.
                RemoveReviewLabelVisible(QStringLiteral("TQHECS_02"));
            }
            SetTarget(EndOfInterviewPage);
        }
        // Both answers have set a target by now, and this call makes the move.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnHECS_01, TQHECS_01, QARN_SCREEN_HANDLER(TQHECS_01, UserYesNo))
