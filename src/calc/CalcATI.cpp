#include "calc/CalcATI.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace CalcATIUnit {

// Fringe benefits below this amount are not reportable.
constexpr double FringeBenefitsMinimum = 3773;

double V(int field) { return GetFieldVal(field, true); }

double Positive(int field)
{
    const double x = V(field);
    return x < 0 ? 0 : x;
}

// 0.53 of the reportable fringe benefits, truncated to whole dollars.
double FringeBenefits(int field)
{
    const double amount = V(field);
    return amount >= FringeBenefitsMinimum ? double(MoneyMath::Product(0.53, amount, MoneyMath::TRounding::Trunc)) : 0;
}

bool SpouseEntered() { return !IsNULL(SpouseFamilyNameField); }

TDateTime SpouseFrom() { return GetFieldDateDefault(SpouseFromField, TaxYearStart()); }

TDateTime SpouseTo() { return GetFieldDateDefault(SpouseToField, TaxYearEnd()); }

// Whole days between the spouse dates, whichever comes first.
double SpouseDays() { return std::trunc(std::fabs(SpouseTo() - SpouseFrom())); }

} // namespace CalcATIUnit

double CalculateTaxPayerTotalATI()
{
    namespace U = CalcATIUnit;
    double ati = U::Positive(96);
    ati += U::FringeBenefits(126);
    ati += U::V(2682);
    ati += U::V(2681);
    ati += U::V(2683) + U::V(2684);
    ati += U::V(2680) + U::V(214);
    ati -= U::V(2685);
    SetFieldVal(2976, ati);
    return ati;
}

double CalculateSpouseFullYearATI()
{
    namespace U = CalcATIUnit;
    return U::Positive(SpouseTaxableIncomeField) + U::FringeBenefits(808) + U::V(2689) + (U::V(SpouseExemptPensionField) + U::V(2688)) + U::V(2690) +
           U::V(SpouseReportableSuperField) - U::V(2691);
}

double CalculateSpouseTotalATI(bool UsePartYearField)
{
    if (!CalcATIUnit::SpouseEntered())
        return 0;
    if (FieldChecked(SpouseFullYearField))
        return CalculateSpouseFullYearATI();
    if (UsePartYearField)
        return GetFieldVal(2750, false);
    return CalculateSpouseFullYearATI() * (CalcATIUnit::SpouseDays() + 1) / 365;
}

double CalculateAdjustedTaxableIncome(bool UsePartYearField)
{
    const double taxpayer = CalculateTaxPayerTotalATI();
    const double spouse = CalculateSpouseTotalATI(UsePartYearField);
    if (CalcATIUnit::SpouseEntered())
        SetFieldVal(2676, spouse == 0 ? EnteredZero : CalculateSpouseFullYearATI());
    return taxpayer + spouse;
}

double CalculateSpouseATIForNetMedicalExpenses()
{
    if (!CalcATIUnit::SpouseEntered())
        return 0;
    // A spouse who died during the year counts at the annual rate of their part year.
    if (FieldChecked(1312))
        return double(MoneyMath::Trunc(CalculateSpouseFullYearATI() / (CalcATIUnit::SpouseDays() + 1) * 365));
    if (FieldChecked(SpouseFullYearField) || CalcATIUnit::SpouseTo() == TaxYearEnd())
        return CalculateSpouseFullYearATI();
    return 0;
}

double CalculateAdjustedTaxableIncomeForNetMedicalExpenses()
{
    const double taxpayer = CalculateTaxPayerTotalATI();
    return taxpayer + CalculateSpouseATIForNetMedicalExpenses();
}

bool TaxPayerATIKnown() { return !AnyFieldIsNull({126, 2680, 2681, 2682, 2683, 2684, 2685}); }

bool SpouseATIKnown()
{
    return FieldChecked(2746) || !AnyFieldIsNull({270, 808, 272, 2687, 2688, 2689, 2690, 2691});
}

bool CombinedATIKnown() { return TaxPayerATIKnown() && SpouseATIKnown(); }

double CalculateTaxPayerRebateIncome()
{
    namespace U = CalcATIUnit;
    return U::Positive(96) + U::FringeBenefits(126) + (U::V(2683) + U::V(2684)) + (U::V(2680) + U::V(214));
}

double CalculateSpouseRebateIncome()
{
    namespace U = CalcATIUnit;
    return U::Positive(SpouseTaxableIncomeField) + U::FringeBenefits(808) + U::V(2690) + U::V(SpouseReportableSuperField);
}
