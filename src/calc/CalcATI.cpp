/*
 * Builds each income-test figure in two steps: the unit helpers turn return fields into exact
 * amounts, and the public functions add them up and apply the spouse's circumstances. Spouse
 * figures become double dollars because a share of the year may be taken, and they go back to
 * exact amounts when added to the taxpayer's. Both combined functions call
 * CalculateTaxPayerTotalATI, so asking for either also rewrites field 2976.
 */
#include "calc/CalcATI.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace CalcATIUnit {

using MoneyMath::TAmount;

// Fringe benefits below this amount are not reportable.
constexpr TAmount FringeBenefitsMinimum = MoneyMath::Dollars(3773);

// A loss counts as 0 here, so it cannot eat into the other components of a sum.
TAmount Positive(int field) { return MoneyMath::NotBelowZero(FieldAmount(field)); }

// 0.53 of the reportable fringe benefits, truncated to whole dollars.
TAmount FringeBenefits(int field)
{
    // The minimum is a cliff, not a deduction: 3772 gives 0, while 3773 gives 1999 (1999.69
    // truncated).
    const TAmount amount = FieldAmount(field);
    return amount >= FringeBenefitsMinimum ? MoneyMath::ShareOf(amount, 53, 100, MoneyMath::TRounding::Trunc) : TAmount();
}

double Dollars(TAmount amount) { return MoneyMath::ToDollars(amount); }

TAmount SpouseFullYearATI()
{
    return Positive(SpouseTaxableIncomeField) + FringeBenefits(808) +
           FieldAmountSum({2689, SpouseExemptPensionField, 2688, 2690, SpouseReportableSuperField}) - FieldAmount(2691);
}

bool SpouseEntered() { return !IsNULL(SpouseFamilyNameField); }

TDateTime SpouseFrom() { return GetFieldDateDefault(SpouseFromField, TaxYearStart()); }

TDateTime SpouseTo() { return GetFieldDateDefault(SpouseToField, TaxYearEnd()); }

// Whole days between the spouse dates, whichever comes first.
double SpouseDays() { return std::trunc(std::fabs(SpouseTo() - SpouseFrom())); }

} // namespace CalcATIUnit

MoneyMath::TAmount CalculateTaxPayerTotalATI()
{
    namespace U = CalcATIUnit;
    const U::TAmount ati =
        U::Positive(96) + U::FringeBenefits(126) + FieldAmountSum({2682, 2681, 2683, 2684, 2680, 214}) - FieldAmount(2685);
    SetFieldVal(2976, U::Dollars(ati));
    return ati;
}

double CalculateSpouseFullYearATI()
{
    return CalcATIUnit::Dollars(CalcATIUnit::SpouseFullYearATI());
}

double CalculateSpouseTotalATI(bool UsePartYearField)
{
    // The order decides: no spouse gives 0, a checked full-year box outranks field 2750, and the
    // day share comes last.
    if (!CalcATIUnit::SpouseEntered())
        return 0;
    if (FieldChecked(SpouseFullYearField))
        return CalculateSpouseFullYearATI();
    if (UsePartYearField)
        return GetFieldVal(2750, false);
    // The added day counts both end dates: dates 72 days apart make 73 days, so a full-year 50000
    // gives 10000.
    return CalculateSpouseFullYearATI() * (CalcATIUnit::SpouseDays() + 1) / 365;
}

double CalculateAdjustedTaxableIncome(bool UsePartYearField)
{
    const MoneyMath::TAmount taxpayer = CalculateTaxPayerTotalATI();
    const double spouse = CalculateSpouseTotalATI(UsePartYearField);
    // The field receives the full-year figure even when the returned sum uses a part-year one; the
    // entered zero is written when the counted amount is 0.
    if (CalcATIUnit::SpouseEntered())
        SetFieldVal(2676, spouse == 0 ? EnteredZero : CalculateSpouseFullYearATI());
    return MoneyMath::ToDollars(taxpayer + MoneyMath::FromDollars(spouse));
}

double CalculateSpouseATIForNetMedicalExpenses()
{
    if (!CalcATIUnit::SpouseEntered())
        return 0;
    // A spouse who died during the year counts at the annual rate of their part year.
    if (FieldChecked(1312))
        return double(MoneyMath::Trunc(CalculateSpouseFullYearATI() / (CalcATIUnit::SpouseDays() + 1) * 365));
    // Otherwise the spouse's income counts in full or not at all, with no day share.
    if (FieldChecked(SpouseFullYearField) || CalcATIUnit::SpouseTo() == TaxYearEnd())
        return CalculateSpouseFullYearATI();
    return 0;
}

double CalculateAdjustedTaxableIncomeForNetMedicalExpenses()
{
    return MoneyMath::ToDollars(CalculateTaxPayerTotalATI() + MoneyMath::FromDollars(CalculateSpouseATIForNetMedicalExpenses()));
}

bool TaxPayerATIKnown() { return !AnyFieldIsNull({126, 2680, 2681, 2682, 2683, 2684, 2685}); }

bool SpouseATIKnown()
{
    // Field 2746, when checked, settles the question without looking at the amounts.
    return FieldChecked(2746) || !AnyFieldIsNull({270, 808, 272, 2687, 2688, 2689, 2690, 2691});
}

bool CombinedATIKnown() { return TaxPayerATIKnown() && SpouseATIKnown(); }

MoneyMath::TAmount CalculateTaxPayerRebateIncome()
{
    namespace U = CalcATIUnit;
    // Narrower than the ATI: fields 2682 and 2681 are not added and field 2685 is not taken off.
    return U::Positive(96) + U::FringeBenefits(126) + FieldAmountSum({2683, 2684, 2680, 214});
}

MoneyMath::TAmount CalculateSpouseRebateIncome()
{
    namespace U = CalcATIUnit;
    return U::Positive(SpouseTaxableIncomeField) + U::FringeBenefits(808) + FieldAmountSum({2690, SpouseReportableSuperField});
}
