// Page 7702: the spouse's income amounts that the income tests and offsets read.
#include "screens/common/QuestionScreen.h"
#include "screens/income/SpouseCommon.h"

#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include "core/FieldCatalogue.h"

namespace Spouse02Unit {

constexpr int SpouseOffsetsPage = 7901;
// A typed 0 reads as the entered-zero value, which is no amount.
constexpr double SmallestAmount = 0.005;

// A whole-dollar amount of the spouse's.
constexpr TControlDef Amount(const char* name, int tag, const char* caption)
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = dtCurrency, .text = caption,
            .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency};
}

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "This is a summary of your spouse's income. Enter whole dollars only; if an amount is zero, enter '0'."},
    Amount("edtTaxableIncome", 270, "Spouse's taxable income"),
    Amount("TaxEdit10", 809, "Spouse's trust income not included in taxable income (section 98)"),
    Amount("TaxEdit9", 810, "Distributions to your spouse on which family trust distribution tax was paid"),
    Amount("TaxEdit3", 808, "Spouse's total reportable fringe benefits amounts"),
    Amount("TaxEdit1", 271, "Amount of Australian Government pensions and allowances received by your spouse"),
    Amount("TaxEdit7", 272, "Amount of exempt pension income received by your spouse"),
    Amount("TaxEdit2", 2687, "Spouse's reportable superannuation contributions"),
    Amount("TaxEdit4", 2688, "Spouse's tax-free government pensions"),
    Amount("TaxEdit5", 2689, "Spouse's target foreign income"),
    Amount("TaxEdit8", 2690, "Spouse's total net investment loss"),
    Amount("TaxEdit11", 2691, "Child support your spouse paid"),
    Amount("edtZeroRateLumpSum", 2692,
                  "Taxed element of a superannuation lump sum with a zero tax rate received by your spouse"),
};

} // namespace Spouse02Unit

class TSpouseScr2 : public TQuestionScreen {
public:
    explicit TSpouseScr2(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Spouse02Unit::Controls); }

    void UserYesNo(QObject*) { SetTarget(Spouse02Unit::SpouseOffsetsPage); }

    // The age test passes Back through; the taxable income must be given either way.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = false;
        auto* lumpSum = Control<TTaxEdit>("edtZeroRateLumpSum");
        TDateTime dob = 0;
        if (!LeavingByBack() && lumpSum->NumValue() >= Spouse02Unit::SmallestAmount && ReadSpouseDate(GetFieldStr(SpouseDateOfBirthField), dob)
            && (dob > EncodeDate(1960, 6, 30) || dob <= EncodeDate(1954, 7, 1))) {
            lumpSum->clear();
            return RefuseLeave(QStringLiteral("Your spouse must be from 55 to 59 years old at the time they received a "
                                              "superannuation lump sum payment for which the tax rate is zero. If this "
                                              "does not apply to you, enter '0'."),
                               lumpSum);
        }
        auto* taxable = Control<TTaxEdit>("edtTaxableIncome");
        if (taxable->text().trimmed().isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's taxable income. If it is zero, enter '0'."), taxable);
        ScreenValid = true;
    }
};

QARN_REGISTER_SCREEN(Spouse02, TSpouseScr2, QARN_SCREEN_HANDLER(TSpouseScr2, UserYesNo),
                     QARN_SCREEN_HANDLER(TSpouseScr2, CheckValid))
