// Page 7702: the spouse's income amounts that the income tests and offsets read.
#include "screens/common/QuestionScreen.h"
#include "screens/income/SpouseCommon.h"

#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include "core/FieldCatalogue.h"

namespace Spouse02Unit {

// Where Next leads from here, and also from page 7703, which is shown when there is no spouse.
constexpr int SpouseOffsetsPage = 7901;
// A typed 0 reads as the entered-zero value, which is no amount.
constexpr double SmallestAmount = 0.005;


// Each row ties an edit to its field and caption. The numbers in the edit names do not follow the
// page order, and CheckValid finds TaxEdit6 (taxable income) and TaxEdit12 (lump sum) by name, so
// renaming or swapping those rows would move the checks to other amounts.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "This is a summary of your spouse's income. Enter whole dollars only; if an amount is zero, enter '0'."},
    AmountRow("TaxEdit6", 270, "Spouse's taxable income"),
    AmountRow("TaxEdit10", 809, "Spouse's trust income not included in taxable income (section 98)"),
    AmountRow("TaxEdit9", 810, "Distributions to your spouse on which family trust distribution tax was paid"),
    AmountRow("TaxEdit3", 808, "Spouse's total reportable fringe benefits amounts"),
    AmountRow("TaxEdit1", 271, "Amount of Australian Government pensions and allowances received by your spouse"),
    AmountRow("TaxEdit7", 272, "Amount of exempt pension income received by your spouse"),
    AmountRow("TaxEdit2", 2687, "Spouse's reportable superannuation contributions"),
    AmountRow("TaxEdit4", 2688, "Spouse's tax-free government pensions"),
    AmountRow("TaxEdit5", 2689, "Spouse's target foreign income"),
    AmountRow("TaxEdit8", 2690, "Spouse's total net investment loss"),
    AmountRow("TaxEdit11", 2691, "Child support your spouse paid"),
    AmountRow("TaxEdit12", 2692,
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
        // Only the end of the method sets this to true, so either refusal leaves it false.
        ScreenValid = false;
        auto* lumpSum = Control<TTaxEdit>("TaxEdit12");
        TDateTime dob = 0;
        // Runs only for a real amount and a readable date of birth; without a date the age is not
        // tested. Birth dates from 02/07/1954 to 30/06/1960 pass. Someone born on 01/07/1954 is
        // already 60 on 01/07/2014, and someone born on 01/07/1960 is still 54 on 30/06/2015, so
        // both are refused.
        if (!LeavingByBack() && lumpSum->NumValue() >= Spouse02Unit::SmallestAmount && ReadSpouseDate(GetFieldStr(SpouseDateOfBirthField), dob)
            && (dob > EncodeDate(1960, 6, 30) || dob <= EncodeDate(1954, 7, 1))) {
            // Empties the amount, so a second try passes this test unless an amount is typed
            // again.
            lumpSum->clear();
            return RefuseLeave(QStringLiteral("Your spouse must be from 55 to 59 years old at the time they received a "
                                              "superannuation lump sum payment for which the tax rate is zero. If this "
                                              "does not apply to you, enter '0'."),
                               lumpSum);
        }
        // Tests the text and not the value, because a typed 0 is a valid answer and only a blank
        // is refused.
        auto* taxable = Control<TTaxEdit>("TaxEdit6");
        if (taxable->text().trimmed().isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's taxable income. If it is zero, enter '0'."), taxable);
        ScreenValid = true;
    }
};

QARN_REGISTER_SCREEN(Spouse02, TSpouseScr2, QARN_SCREEN_HANDLER(TSpouseScr2, UserYesNo),
                     QARN_SCREEN_HANDLER(TSpouseScr2, CheckValid))
