// Page 2602: special professional income. The professional taxable income and the
// taxable professional income for averaging follow every key the user releases.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "QarnFramework/Common/RunTime.h"
#include "shell/ScreenClasses.h"

#include <algorithm>

namespace Qn19_06Unit {

constexpr int EligibleIncomeField = 543;
// This number and the next must match the V markers in the two label texts below, because
// AnswerScreenTag finds its place by them.
constexpr int ProfessionalIncomeTag = 70377;
constexpr int AveragingIncomeTag = 80377;
// These must match the names in Controls. The constructor looks up each one to attach the
// recalculation, and a box left out would not refresh the figures as it is typed in.
const char* const EditNames[] = {"edtNewProfessionalIncome", "edtNewProfessionalDeductions", "edtShownProfessionalIncome", "edtShownProfessionalDeductions"};

const TControlDef Controls[] = {
    {.kind = TCtl::Edit,
     .name = "edtNewProfessionalIncome",
     .tag = 412,
     .field = dtCurrency,
     .text = "Enter the total amount of income received from special professional activities not already shown "
             "earlier",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency,
     .hint = "Used to work out your professional taxable income"},
    {.kind = TCtl::Edit,
     .name = "edtNewProfessionalDeductions",
     .tag = 413,
     .field = dtCurrency,
     .text = "Enter your deductions relating to that income",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency,
     .hint = "Taken from the income above"},
    {.kind = TCtl::Edit,
     .name = "edtShownProfessionalIncome",
     .tag = 414,
     .field = dtCurrency,
     .text = "Enter the total amount of income received from special professional activities already shown at "
             "earlier questions",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency,
     .hint = "Used only to work out the income for averaging"},
    {.kind = TCtl::Edit,
     .name = "edtShownProfessionalDeductions",
     .tag = 415,
     .field = dtCurrency,
     .text = "Enter your deductions relating to that income",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency,
     .hint = "Taken from the income already shown"},
    {.kind = TCtl::Text, .name = "lblProfessionalIncome", .text = "Amount of professional taxable income: <V70377>"},
    {.kind = TCtl::Text, .name = "lblAveragingIncome", .text = "Taxable professional income for income averaging: <V80377>"},
};

// The entered zero reads as 0.
double Deduction(double value)
{
    // EnteredZero is a marker for a typed zero, not an amount, so it must not reach the
    // subtraction. Other values pass through unchanged.
    return value == EnteredZero ? 0 : value;
}

} // namespace Qn19_06Unit

// Keeps two derived figures in step with four boxes. The constructor hooks TaxEditKeyUp onto the
// key release of each box, and FormShow calls it once so the labels have their answers before a
// key is pressed. TaxEditKeyUp stores the professional income and refreshes both labels.
class TQ19_06 : public TQuestionScreen {
public:
    explicit TQ19_06(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn19_06Unit;
        BuildForm(Controls);
        for (const char* name : EditNames) {
            auto* edit = Control<TTaxEdit>(name);
            const TKeyEvent previous = edit->OnKeyUp;
            edit->OnKeyUp = [this, previous](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
                // The handler the box already had is kept and runs first, so its work is not lost
                // and is done before the figures are read.
                if (previous)
                    previous(sender, key, keyChar, shift);
                TaxEditKeyUp();
            };
        }
    }

    // The amount may come from a return that kept it as another kind: it starts afresh.
    void ChildFormCreate(QObject*)
    {
        SetAllowTabOrderChange(false);
        // 412 is the field behind the first box, which is declared as currency. A field that
        // already has that type keeps its amount.
        if (FieldType(412) != dtCurrency)
            ReinitialiseField(412, dtCurrency);
    }

    void FormShow(QObject*) { TaxEditKeyUp(); }

    // Nothing is saved here, because the derived figures were stored at the last key release or at
    // the showing of the page.
    void UserYesNo(QObject*) { SetTarget(NextScreen); }

private:
    double Value(const char* name) const { return Control<TTaxEdit>(name)->NumValue(); }

    void TaxEditKeyUp()
    {
        using namespace Qn19_06Unit;
        const double d1 = Deduction(Value("edtNewProfessionalDeductions"));
        // Deductions above the income give 0, not a loss: income 1000 less deductions 4000 is
        // stored as 0.
        const double professional = std::max(0.0, Value("edtNewProfessionalIncome") - d1);
        SetFieldVal(EligibleIncomeField, professional);
        // Qn19_10 puts its row 1 description into this same field, so the text there comes from
        // whichever screen wrote last.
        SetFieldStr(OtherIncomeCategory2LabelField, QStringLiteral("Eligible Income"));
        const double d2 = Deduction(Value("edtShownProfessionalDeductions"));
        // Starts from the raw difference, not from the floored figure above, so a loss on the new
        // income reduces the shown income. With 1000 less 4000 and 10000 less 2000 the result is
        // 5000; using the floored 0 would give 8000.
        const double averaging = std::max(0.0, Value("edtNewProfessionalIncome") - d1 + Value("edtShownProfessionalIncome") - d2);
        CalcOtherIncomeReturn();
        // Shown with thousands separators and no cents, so 12500 appears as $12,500.
        AnswerScreenTag(ProfessionalIncomeTag, FormatFloat(QStringLiteral("$#,##0"), professional));
        AnswerScreenTag(AveragingIncomeTag, FormatFloat(QStringLiteral("$#,##0"), averaging));
    }
};

QARN_REGISTER_SCREEN(Qn19_06, TQ19_06, QARN_SCREEN_HANDLER(TQ19_06, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ19_06, FormShow), QARN_SCREEN_HANDLER(TQ19_06, UserYesNo))
