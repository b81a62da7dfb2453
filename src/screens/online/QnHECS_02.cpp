// Page 7902: the repayable amounts of the HELP, Financial Supplement and Trade Support
// Loan debts. With an amount and the income tests still open, the income-test review
// of the section follows.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace QnHECS_02Unit {

constexpr int EndOfInterviewPage = 8001;
constexpr int IncomeTestReviewPage = 7908;
// This field decides whether the note about downloaded amounts is visible.
constexpr int DownloadedFlag = 2341;

// The tag ties an edit to its field in the return. The names count down while the page reads from
// top to bottom: edt3 is the HELP amount, edt2 the Financial Supplement and edt1 the Trade Support
// Loan.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the amounts you must repay. Do not include first or second half-year debts of <@TaxYear>."},
    {.kind = TCtl::Edit, .name = "edt3", .tag = HelpRepayableAmountField, .field = dtCurrency,
     .text = "HELP repayable amount",
     .validChars = "0..9,.,,", .maxLength = 9, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edt2", .tag = FinancialSupplementRepayableAmountField, .field = dtCurrency,
     .text = "Financial Supplement repayable amount",
     .validChars = "0..9,.,,", .maxLength = 9, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edt1", .tag = TradeSupportLoanRepayableAmountField, .field = dtCurrency,
     .text = "Trade Support Loan repayable amount",
     .validChars = "0..9,.,,", .maxLength = 9, .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "AttentionTextLblK",
     .text = "These amounts were downloaded from the KVO and have replaced any amounts you had entered. They do "
             "not include first or second half-year debts.",
     .box = tlkAttention},
};

} // namespace QnHECS_02Unit

// The amounts reach the return through the tags in the control table, so the class has no code to
// store them. Its own work is to show the download note and to choose the page after Next from the
// amounts on screen and the state of the income tests.
class TQHECS_02 : public TQuestionScreen {
public:
    explicit TQHECS_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnHECS_02Unit::Controls); }

    void FormCreate(QObject*)
    {
        // The flag is read when the form is created and not again in this class, so a later change
        // of the field does not alter the note on an open form.
        Control<TTextLbl>("AttentionTextLblK")->setVisible(FieldChecked(QnHECS_02Unit::DownloadedFlag));
    }

    // Any amount above 0; a text that reads as no number counts as no amount.
    bool IsDataPresent() const
    {
        // The loop reads the edits and not the fields, so it sees what is on screen at this
        // moment. One positive amount is enough to end it.
        for (const char* name : {"edt1", "edt2", "edt3"}) {
            const QString text = Control<TTaxEdit>(name)->text().trimmed();
            if (text.isEmpty())
                continue;
            double value = 0;
            // The thousands commas are removed from a copy before the conversion: "1,250" becomes
            // 1250 and counts, while "0.00" converts but is not above 0, so the loop goes on to
            // the next edit.
            if (TryStrToFloat(QString(text).remove(QLatin1Char(',')), value) && value > 0)
                return true;
        }
        return false;
    }

    void UserYesNo(QObject*)
    {
        using namespace QnHECS_02Unit;
        // Answering this page settles the section, so the review labels of both its pages go,
        // whatever amounts were entered.
        RemoveReviewLabelVisible(QStringLiteral("TQHECS_01"));
        RemoveReviewLabelVisible(QStringLiteral("TQHECS_02"));
        // The "or" binds tighter than the "?". With an amount of 500 and the income tests not yet
        // reviewed the target is 7908; with the tests reviewed, or with no amount at all, it is
        // 8001.
        SetTarget(!IsDataPresent() || IncomeTestsReviewed() ? EndOfInterviewPage : IncomeTestReviewPage);
    }
};

QARN_REGISTER_SCREEN(QnHECS_02, TQHECS_02, QARN_SCREEN_HANDLER(TQHECS_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQHECS_02, UserYesNo))
