/*
 * Computes a 2 % levy on taxable income above 180,000, the offset for a termination payment, and
 * the part of the levy that an unused foreign tax offset pays. The two Get functions test the
 * threshold before calling their Calculate counterparts, which do not test it and can go negative
 * below it. The last function reads the estimate's fields as they stand, so those must be written
 * first.
 */
#include "calc/uCalcTempBudgetRepairLevy.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcHelpers.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"

namespace uCalcTempBudgetRepairLevyUnit {

constexpr double LevyThreshold = 180000;
constexpr double LevyRate = 0.02;

double Raw(int field) { return GetFieldVal(field, false); }

} // namespace uCalcTempBudgetRepairLevyUnit

bool TaxIncGreaterOrEqualToTBRLMinTaxInc()
{
    return uCalcTempBudgetRepairLevyUnit::Raw(96) >= uCalcTempBudgetRepairLevyUnit::LevyThreshold;
}

bool HasReceivedEarlyTerminationPayment()
{
    return uCalcTempBudgetRepairLevyUnit::Raw(EtpTaxableComponentField) > EnteredZero;
}

bool ETPAboveTBRLMinTaxableIncome()
{
    namespace U = uCalcTempBudgetRepairLevyUnit;
    // At a taxable income of 200,000 the room is 20,000: a component of 15,000 fits and its offset
    // is 300, while one of 30,000 does not and the offset stops at 2 % of 20,000, which is 400.
    return U::Raw(EtpTaxableComponentField) <= U::Raw(96) - U::LevyThreshold;
}

double CalculateTempBudgetRepairLevyETPOffset()
{
    namespace U = uCalcTempBudgetRepairLevyUnit;
    if (ETPAboveTBRLMinTaxableIncome())
        return U::LevyRate * GetFieldVal(EtpTaxableComponentField, true);
    return U::LevyRate * (GetFieldVal(96, true) - U::LevyThreshold);
}

double GetTempBudgetRepairLevyETPOffset()
{
    if (TaxIncGreaterOrEqualToTBRLMinTaxInc() && HasReceivedEarlyTerminationPayment())
        return CalculateTempBudgetRepairLevyETPOffset();
    return 0;
}

bool MinorTaxpayerIsAnExceptedPerson()
{
    return uCalcTempBudgetRepairLevyUnit::Raw(ExceptedNetIncomeField) == EnteredZero && GetFieldStr(Under18CodeField).trimmed() == QLatin1String("A");
}

bool MinorTaxpayerEligibleIncomeMeetsRequirement()
{
    namespace U = uCalcTempBudgetRepairLevyUnit;
    return U::Raw(96) - U::Raw(121) > U::LevyThreshold;
}

double CalculateTempBudgetRepairLevy()
{
    namespace U = uCalcTempBudgetRepairLevyUnit;
    if (TaxpayerIsAMinor() && !MinorTaxpayerIsAnExceptedPerson() && MinorTaxpayerEligibleIncomeMeetsRequirement())
        return U::LevyRate * U::Raw(121);
    return U::LevyRate * (GetFieldVal(96, true) - U::LevyThreshold);
}

double GetTempBudgetRepairLevy()
{
    return TaxIncGreaterOrEqualToTBRLMinTaxInc() ? CalculateTempBudgetRepairLevy() : EnteredZero;
}

double CalcEstimateWithTempBudgetRepairLevy(double amount)
{
    namespace U = uCalcTempBudgetRepairLevyUnit;
    // Below the threshold the levy is only the entered-zero mark: nothing to move.
    const double levy = ZeroIfZeroValue(GetTempBudgetRepairLevy());
    const double unusedForeignTaxOffset = U::Raw(2661) - U::Raw(192);
    // A levy of 1,000 with 300 unused leaves 700, so 300 is covered; with 1,500 unused the
    // remainder is negative, counts as 0, and the whole 1,000 is covered but no more.
    const double levyLeft = levy - unusedForeignTaxOffset;
    // The part of the levy the unused offset pays lowers what is owed and raises a refund.
    const double covered = levy - (levyLeft > 0 ? levyLeft : 0);
    const bool refund = U::Raw(EstimatedAmountOwingField) < 0;
    return refund ? amount + covered : amount - covered;
}
