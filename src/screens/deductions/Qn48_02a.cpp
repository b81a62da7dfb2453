// Page 7403: the spouse details of the Medicare levy reduction or exemption (M1). Every
// date message that applies is shown at once; the dependant offsets are recalculated
// when the screen is freed, whichever way it is left.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SpouseScreen.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace Qn48_02aUnit {

// Builds on the shared spouse form, adding its own heading, two amounts and a set of checks. The
// full-year box leads: showing the page or clicking the box updates the part-year field and then
// applies the choice to the form. Leaving passes the screen and this page's policy to
// CheckSpousePeriod, which does the checking, while StoreControls saves the box and the given
// names. A snapshot is taken once the page has been set up.
constexpr int LumpSumField = 2692;

const TControlDef Heading[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Check and complete your spouse's details.</bold>\n"
             "Your spouse's details decide whether the family income reduction applies to you."},
};

// Both edits take digits alone, so neither a minus sign nor cents can be typed.
const TControlDef Amounts[] = {
    {.kind = TCtl::Edit, .name = "edtTaxableIncome", .tag = SpouseTaxableIncomeField, .field = dtCurrency,
     .text = "Spouse's taxable income", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = LumpSumField, .field = dtCurrency,
     .text = "Spouse's taxed element of a super lump sum taxed at zero", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
};

// Each row ties a check to the message for it; the lump sum and amount rows also name the field
// they concern. The first and last day of the year are literal text in two of the messages, unlike
// the tooltip below, where ReplaceVariables fills in the year.
const TSpouseCheckStep Steps[] = {
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered then Date To must also be entered. If Date To is the end of the year, enter "
     "30/06/2015."},
    {TSpouseCheck::FromOutsideYear, "If Date From is entered then it must be within the current year."},
    {TSpouseCheck::ToWithoutFrom,
     "If Date To is entered then Date From must also be entered. If Date From is the start of the year, enter "
     "01/07/2014."},
    {TSpouseCheck::ToOutsideYear, "If Date To is entered then it must be within the current year."},
    {TSpouseCheck::ToBeforeFrom, "The Date To must be after the Date From.", "", true},
    {TSpouseCheck::LumpSumAge,
     "Your spouse must be between 55 and 59 years old at the time they received a superannuation lump sum payment "
     "for which the tax rate is zero. If this does not apply to you, enter '0'.",
     "", true, LumpSumField},
    {TSpouseCheck::NoPeriod, "No period has been entered."},
    {TSpouseCheck::Amount, "Enter your spouse's taxable income. If it is zero, enter '0'.", "", false,
     SpouseTaxableIncomeField},
    {TSpouseCheck::FamilyName, "Enter your spouse's family name."},
};

// What sets this page's checking apart is held here as data, so CheckValid needs no conditions of
// its own. A change to the rules for this page belongs in these switches or in Steps, not in the
// shared routine.
const TSpouseCheckPolicy Policy{.steps = Steps,
                                .showEveryDateMessage = true,
                                .fromOutsideNeedsTo = true,
                                .lumpSumOnBack = true,
                                .amountsByToDate = true};

} // namespace Qn48_02aUnit

class TQ48_02a : public TSpouseScreen {
public:
    explicit TQ48_02a(QWidget* owner) : TSpouseScreen(owner, Qn48_02aUnit::Heading, Qn48_02aUnit::Amounts)
    {
        // The edit comes from the Amounts table passed to the base class, so it can be looked up
        // only once the base constructor has run.
        Control<TTaxEdit>("edtTaxableIncome")
            ->setToolTip(TVariableManager::ReplaceVariables(QStringLiteral(
                "Only enter your spouse's taxable income if you had a spouse on <@EndTaxYear_Long>, or your spouse "
                "died during <@IncomeYear> and you did not have another spouse before the end of the year.")));
        // clicked is not raised when code calls setChecked, so this runs for the user's own change
        // of the box; FormShow does the setting up for a box already filled from storage.
        connect(FullYearBox(), &QAbstractButton::clicked, this, [this](bool ticked) {
            SetFieldUnchecked(SpousePartYearField);
            ApplyFullYear(ticked, true);
            DateLabelTabStop();
        });
        // On the edit's own exit, after its checks have put a typed date in its form.
        Control<TTaxEdit>("toTaxEdit")->OnExit = [this](QObject*) {
            // A period that runs to the last day of the year leaves no room for the spouse having
            // died during it, so the box is turned off. Any other text, an empty one included,
            // turns it on.
            EnableDiedBox(ToEdit()->text() != SpousePeriod::YearEnd);
        };
        OnDestroy = [this](QObject*) { Recalculate(); };
    }

    void ChildFormCreate(QObject*) { InterviewWindowHooks().SetAdditionalInfoMenuEnabled(false); }

    void FormShow(QObject*)
    {
        SetFullYearCaption();
        // The box decides and the field follows as its opposite: ticked means no part year,
        // unticked means part year. The field is set before ApplyFullYear runs.
        const bool ticked = FullYearBox()->isChecked();
        if (ticked)
            SetFieldUnchecked(SpousePartYearField);
        else
            SetFieldChecked(SpousePartYearField);
        ApplyFullYear(ticked, true);
        DateLabelTabStop();
        // Taken last, so the snapshot includes what the lines above changed on the form and not
        // just what was loaded.
        TakeSnapshot();
    }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    // The full-year answer and the joined given names, by every way off.
    void StoreControls(QObject*)
    {
        StoreFullYearAnswer();
        StoreGivenNames();
    }

    // There is no test for the direction of leaving here, unlike on the children page: the call is
    // made on Back too, and what then applies is settled by the routine and the policy.
    void CheckValid(QObject*, TCloseAction&) { CheckSpousePeriod(*this, Qn48_02aUnit::Policy); }
};

QARN_REGISTER_SCREEN(Qn48_02a, TQ48_02a, QARN_SCREEN_HANDLER(TQ48_02a, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ48_02a, FormShow), QARN_SCREEN_HANDLER(TQ48_02a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ48_02a, CheckValid), QARN_SCREEN_HANDLER(TQ48_02a, StoreControls))
