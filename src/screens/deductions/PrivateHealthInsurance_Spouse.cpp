// Page 4604: the spouse details of private health insurance: names, the period of the
// relationship in the year and the spouse's income amounts the rebate's income tests
// need. The first failed check ends the leave check; the dates reach the return only
// once it passes.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SpouseScreen.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace PrivateHealthInsurance_SpouseUnit {

constexpr int FamilyTrustField = 810;
// Shared by the TaxEdit3 row and the LumpSumAge step, so the age check concerns the very amount
// entered on this page.
constexpr int LumpSumField = 2692;

const TControlDef Heading[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Check and complete your spouse's details and income.</bold>\n"
             "Your spouse's income decides the family income test of the private health insurance rebate."},
};

// The amounts take digits only, at most eight: whole figures up to 99999999, with no sign or
// cents. A net investment loss is therefore typed as a positive number.
const TControlDef Amounts[] = {
    {.kind = TCtl::Edit, .name = "TaxEdit6", .tag = SpouseTaxableIncomeField, .field = dtCurrency,
     .text = "Spouse's taxable income", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblFamilyTrust",
     .text = "Distributions to your spouse which <C12;J1233>family trust distribution tax<.> has been paid which\n"
             "your spouse would have had to show as assessable income if the tax had not been paid"},
    {.kind = TCtl::Edit, .name = "TaxEdit9", .tag = FamilyTrustField, .field = dtCurrency, .text = "Distributions",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency,
     .hint = "Enter the net amount of any distributions to your spouse in which family trust distribution tax has "
             "been paid which your spouse would have had to show as assessable income if that tax had not been "
             "paid."},
    {.kind = TCtl::Edit, .name = "TaxEdit7", .tag = SpouseFringeBenefitsField, .field = dtCurrency,
     .text = "Spouse's total reportable fringe benefits", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = SpouseReportableSuperField, .field = dtCurrency,
     .text = "Spouse's reportable super contributions", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 2690, .field = dtCurrency,
     .text = "Spouse's total net investment loss", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = LumpSumField, .field = dtCurrency,
     .text = "Spouse's taxed element of a super lump sum taxed at zero", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency,
     .hint = "Enter your spouse’s taxed element of a superannuation lump sum for which the tax rate is zero. If this "
             "does not apply to you, enter $0."},
};

// The order decides which message appears when several things are wrong. Missing dates are
// reported before dates outside the year, and the order of the two dates is compared only after
// that, when both are known to be usable. A From of 01/08/2014 with an empty To stops at the first
// step. The messages spell out the first and last day of the year, so they have to change together
// with the income year.
const TSpouseCheckStep Steps[] = {
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered, then Date To must also be entered. If Date To is the end of the year, enter "
     "30/06/2015.",
     "toTaxEdit", true},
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
    {TSpouseCheck::FamilyName, "Enter your spouse's family name."},
    {TSpouseCheck::NoPeriod, "No period has been entered."},
    {TSpouseCheck::Amount, "Enter your spouse's taxable income. If it is zero, enter '0'.", "", false,
     SpouseTaxableIncomeField},
};

const TSpouseCheckPolicy Policy{.steps = Steps, .diedAllowsOpenPeriod = true};

} // namespace PrivateHealthInsurance_SpouseUnit

// Ties the shared spouse screen to this page's texts, amounts and checks. Most of the storing is
// done by inherited methods; what this class decides is when they run. The names and the full-year
// answer are stored by StoreControls, while the dates wait for CheckValid.
class TPrivateHealthInsurance_Spouse : public TSpouseScreen {
public:
    explicit TPrivateHealthInsurance_Spouse(QWidget* owner)
        : TSpouseScreen(owner, PrivateHealthInsurance_SpouseUnit::Heading, PrivateHealthInsurance_SpouseUnit::Amounts)
    {
        // One bold copy of the From edit's font is given to both edits, so the two dates look
        // alike.
        QFont bold = FromEdit()->font();
        bold.setBold(true);
        FromEdit()->setFont(bold);
        ToEdit()->setFont(bold);
        FollowBoxesAsTyped();
        // The clicked signal comes from the user's clicks and not from setChecked, so the state on
        // opening is handled separately in FormShow.
        connect(FullYearBox(), &QAbstractButton::clicked, this, [this] { DateLabelTabStop(); });
    }

    void FormShow(QObject*)
    {
        ShowPartYearState();
        // Needed here as well as on a click, because a box ticked from stored data sends no
        // clicked signal.
        DateLabelTabStop();
    }

    // Everything is stored before the recalculation, which would otherwise work from the previous
    // answers. The target is set last, once the page's data is in place.
    void UserYesNo(QObject*)
    {
        namespace U = PrivateHealthInsurance_SpouseUnit;
        for (const int field : {SpouseTaxableIncomeField, U::FamilyTrustField, SpouseFringeBenefitsField})
            StoreAmount(field);
        // Called directly although it is also a registered handler, so its steps must give the
        // same result when they run more than once. It ignores its argument, hence the null.
        StoreControls(nullptr);
        CheckDateChange();
        SetTarget(NextScreen);
    }

    // The full-year answer, the joined given names and the part year, by every way off.
    void StoreControls(QObject*)
    {
        StoreFullYearAnswer();
        StoreGivenNames();
        // Runs last, so a part-year mark made from the dates stands over what the full-year answer
        // has just written.
        MarkPartYearWhenDated();
    }

    // A failed check returns at once, so neither the dates nor the totals are touched. The close
    // action is not used here: CheckSpousePeriod is given the screen and deals with the failure
    // itself.
    void CheckValid(QObject*, TCloseAction&)
    {
        if (!CheckSpousePeriod(*this, PrivateHealthInsurance_SpouseUnit::Policy))
            return;
        // Going back leaves the stored dates alone even when the typed ones pass the check. The
        // totals are still recalculated, since StoreControls may have changed other answers.
        if (!LeavingByBack())
            StoreDates();
        CalcHooks().CalcTotals();
    }

private:
    // The dependant offsets again when the spouse period changed in a way that matters.
    void CheckDateChange() { Recalculate(); }
};

// Nothing in the class calls FormShow or CheckValid; they are reached through this list, so a new
// handler has to be named here as well as written.
QARN_REGISTER_SCREEN(PrivateHealthInsurance_Spouse, TPrivateHealthInsurance_Spouse,
                     QARN_SCREEN_HANDLER(TPrivateHealthInsurance_Spouse, FormShow),
                     QARN_SCREEN_HANDLER(TPrivateHealthInsurance_Spouse, UserYesNo),
                     QARN_SCREEN_HANDLER(TPrivateHealthInsurance_Spouse, CheckValid),
                     QARN_SCREEN_HANDLER(TPrivateHealthInsurance_Spouse, StoreControls))
