// Page 7505: the spouse details and the spouse's income amounts of the Medicare levy
// surcharge (M2). The first failed check ends the leave check; a ticked died box lets a
// period end without a To date. The dates reach the return only once the check passes.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SpouseScreen.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLineEdit>

namespace QnM2_04Unit {

constexpr int FamilyTrustField = 810;
// Used twice below: as the tag of TaxEdit3 and as the field of the LumpSumAge step, which ties
// that message to its edit.
constexpr int LumpSumField = 2692;
// Yes on page 7504: the days come from the user, not from income.
constexpr int DaysNotFromIncomeField = 585;
// Read after the recalculation in UserYesNo; whether it is above zero decides which of the next
// two boxes is ticked.
constexpr int DaysLiableByIncomeField = 814;
constexpr int BelowThresholdNoField = 924;
constexpr int BelowThresholdYesField = 925;
constexpr int DaysPage = 7506;
constexpr int IncomeDaysPage = 7507;

const TControlDef Heading[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Check and complete your spouse's details and income.</bold>\n"
             "Your spouse's income decides the family threshold of the Medicare levy surcharge."},
    {.kind = TCtl::Text,
     .name = "lblArrears",
     .text = "If your spouse received a lump sum payment in arrears, you may get a tax offset. Claim it with the "
             "<bold>Additional information</bold> command, stating item M2.",
     .box = tlkAttention},
};

// Each tag is the field the edit stands for, and the Amount steps below refer to their edits by
// the same numbers. Eight digits without sign or point allow whole amounts up to 99,999,999.
const TControlDef Amounts[] = {
    {.kind = TCtl::Edit, .name = "TaxEdit6", .tag = SpouseTaxableIncomeField, .field = dtCurrency,
     .text = "Spouse's taxable income", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit8", .tag = SpouseTrustIncomeField, .field = dtCurrency,
     .text = "Spouse's share of trust income (section 98)", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit9", .tag = FamilyTrustField, .field = dtCurrency,
     .text = "Distributions taxed as family trust distributions", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit7", .tag = SpouseFringeBenefitsField, .field = dtCurrency,
     .text = "Spouse's total reportable fringe benefits", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = SpouseReportableSuperField, .field = dtCurrency,
     .text = "Spouse's reportable super contributions", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 2690, .field = dtCurrency,
     .text = "Spouse's total net investment loss", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = LumpSumField, .field = dtCurrency,
     .text = "Spouse's taxed element of a super lump sum taxed at zero", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
};

// The order decides which message the user sees when several things are wrong. A missing date is
// reported before a date outside the year, and the comparison of the two dates comes after both,
// so it does not have to explain a gap. Four of the seven amounts have an Amount step and so need
// an entry, even if it is 0; reportable super, field 2690 and the lump sum have none, though the
// lump sum has its age check.
const TSpouseCheckStep Steps[] = {
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered, then Date To must also be entered.     If Date To is the end of the year, enter "
     "30/06/2015.",
     "", true},
    {TSpouseCheck::FromOutsideYear, "If Date From is entered, then it must be within the current year.", "", true},
    {TSpouseCheck::ToWithoutFrom,
     "If Date To is entered, then Date From must also be entered. If Date From is the start of the year, enter "
     "01/07/2014."},
    {TSpouseCheck::ToOutsideYear, "If Date To is entered, then it must be within the current year.", "", true},
    {TSpouseCheck::ToBeforeFrom, "The Date To must be after the Date From.", "", true},
    {TSpouseCheck::LumpSumAge,
     "Your spouse must be from 55 to 59 years old at the time they received a superannuation lump sum payment for "
     "which the tax rate is zero. If this does not apply to you enter '0'.",
     "", true, LumpSumField},
    {TSpouseCheck::NoPeriod, "No period has been entered."},
    {TSpouseCheck::Amount, "Enter your spouse's taxable income. If it is zero, enter '0'.", "", false,
     SpouseTaxableIncomeField},
    {TSpouseCheck::Amount, "Enter your spouse's share of trust income. If it is zero, enter '0'.", "", false,
     SpouseTrustIncomeField},
    {TSpouseCheck::Amount,
     "Enter any distributions to your spouse on which family trust distribution tax has been paid which your "
     "spouse would have had to show as assessable income if the tax had not been paid. If it is zero, enter '0'.",
     "", false, FamilyTrustField},
    {TSpouseCheck::Amount, "Enter your spouse's total reportable fringe benefits amounts. If it is zero, enter '0'.",
     "", false, SpouseFringeBenefitsField},
};

const TSpouseCheckPolicy Policy{.steps = Steps, .diedAllowsOpenPeriod = true};

} // namespace QnM2_04Unit

// The base class builds the page from the two control tables and holds the spouse handling; this
// class adds the order of storing, the choice of the next page and the check policy.
class TQM2_04 : public TSpouseScreen {
public:
    explicit TQM2_04(QWidget* owner) : TSpouseScreen(owner, QnM2_04Unit::Heading, QnM2_04Unit::Amounts)
    {
        // Placed in the constructor body because the controls come from the tables handed to the
        // base constructor, which has finished by then.
        FollowBoxesAsTyped();
    }

    void FormShow(QObject*) { ShowPartYearState(); }

    void UserYesNo(QObject*)
    {
        namespace U = QnM2_04Unit;
        // These are the same four amounts that have an Amount step in the policy. They are stored
        // before Recalculate so that the figures it works from include what is on the page now.
        for (const int field : {SpouseTaxableIncomeField, SpouseTrustIncomeField, U::FamilyTrustField, SpouseFringeBenefitsField})
            StoreAmount(field);
        // Called directly because the recalculation below needs the stored answers at once. It is
        // also a registered handler and may run again on the way off, so its steps must stand
        // being repeated.
        StoreControls(nullptr);
        // Must stay between the stores above and the read of DaysLiableByIncomeField below; if it
        // came later, the boxes could be set from a figure that predates this page's amounts.
        Recalculate();
        // On this road the two threshold boxes are not touched, since the Yes on page 7504 has set
        // them already.
        if (FieldChecked(U::DaysNotFromIncomeField)) {
            SetTarget(U::DaysPage);
        } else {
            SetTarget(U::IncomeDaysPage);
            // The first box named is ticked when the condition holds, otherwise the second. With
            // 120 days liable by income, field 924 is ticked and 925 is not; with 0 days it is the
            // other way round.
            SetYesNoBoxes(U::BelowThresholdNoField, U::BelowThresholdYesField,
                          GetFieldVal(U::DaysLiableByIncomeField) > 0);
        }
    }

    // The full-year answer, the joined given names and the part year, by every way off.
    void StoreControls(QObject*)
    {
        StoreFullYearAnswer();
        StoreGivenNames();
        MarkPartYearWhenDated();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // The check stands first in the condition, so it is called for Back too. Leaving by Back
        // then returns here even when the check passes, and neither the dates nor the totals are
        // updated by this method.
        if (!CheckSpousePeriod(*this, QnM2_04Unit::Policy) || LeavingByBack())
            return;
        // The dates go in before CalcTotals, so that the totals are worked out with the new period
        // rather than the former one.
        StoreDates();
        CalcHooks().CalcTotals();
    }

};

QARN_REGISTER_SCREEN(QnM2_04, TQM2_04, QARN_SCREEN_HANDLER(TQM2_04, FormShow), QARN_SCREEN_HANDLER(TQM2_04, UserYesNo),
                     QARN_SCREEN_HANDLER(TQM2_04, CheckValid), QARN_SCREEN_HANDLER(TQM2_04, StoreControls))
