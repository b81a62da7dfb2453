// Page 7202: A4, the amount on which family trust distribution tax has been paid,
// worked out at every key stroke.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "calc/OtherItemsRules.h"
#include "shell/ScreenClasses.h"

namespace QnA5_02Unit {

constexpr int AmountField = 107;
constexpr int DistributionsField = 129;
constexpr int ExpensesField = 130;
constexpr int EarlyPaymentsPage = 6901;

const TControlDef Controls[] = {
    {.kind = TCtl::Edit, .name = "edtDistributions", .tag = DistributionsField, .field = dtCurrency,
     .text = "Total amount or value of the distributions that would have been assessable income had the tax not "
             "been paid",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edtExpenses", .tag = ExpensesField, .field = dtCurrency,
     .text = "Expenses that would have been deductible had the distributions been assessable income",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblFamilyTrustAmount",
     .text = "<T1>Amount on which family trust distribution tax has been paid: <V107><.>"},
};

} // namespace QnA5_02Unit

// Keeps field 107 and the amount in the label in step with the two edit boxes. Showing the page,
// releasing a key and selecting Next all go through DoCalc, so there is one place where the amount
// is worked out.
class TQA5_02 : public TQuestionScreen {
public:
    explicit TQA5_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnA5_02Unit::Controls);
        // Key up comes after the key has changed the text, so the calculation sees the new digit.
        // The handlers can be attached only once BuildForm has made the controls.
        for (const char* name : {"edtDistributions", "edtExpenses"})
            Control<TTaxEdit>(name)->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { DoCalc(); };
    }

    // Gives the label its amount before the first key stroke.
    void FormShow(QObject*) { DoCalc(); }

    void UserYesNo(QObject*)
    {
        // Calculates once more on leaving, which also covers a value that changed without a key
        // stroke.
        DoCalc();
        SetTarget(QnA5_02Unit::EarlyPaymentsPage);
    }

private:
    void DoCalc()
    {
        namespace U = QnA5_02Unit;
        const double amount =
            FamilyTrustAmount(Control<TTaxEdit>("edtDistributions")->NumValue(), Control<TTaxEdit>("edtExpenses")->NumValue());
        // The amount is stored first because the label's text is made by reading the same field
        // back, formatted without decimals.
        SetFieldVal(U::AmountField, amount);
        AnswerScreenTag(U::AmountField, FormatCurr(GetFieldVal(U::AmountField, true), 0));
    }
};

QARN_REGISTER_SCREEN(QnA5_02, TQA5_02, QARN_SCREEN_HANDLER(TQA5_02, FormShow),
                     QARN_SCREEN_HANDLER(TQA5_02, UserYesNo))
