/*
 * Moves low-value pool figures between the worksheet's fields and the pool arithmetic, which does
 * the sums without touching fields itself. CalcDepreciation comes first, because
 * SplitBusinessAmount reads the business amount and assessable adjustment that it stores.
 */
#include "screens/income/LowValuePoolWorksheet.h"

#include "calc/PoolArithmetic.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace LowValuePoolWorksheet {

void CalcDepreciation()
{
    PoolArithmetic::TLowValuePool pool;
    pool.closingBalance = GetFieldVal(ClosingBalanceField, true);
    pool.reducedOpening = GetFieldVal(ReducedOpeningSumField, true);
    pool.reducedCost = GetFieldVal(ReducedCostSumField, true);
    pool.reducedTermination = GetFieldVal(ReducedTerminationSumField, true);
    const PoolArithmetic::TLowValuePoolResult result = PoolArithmetic::CalcDepreciation(pool);
    SetFieldVal(CField, result.c);
    SetFieldVal(DField, result.d);
    SetFieldVal(FField, result.f);
    SetFieldVal(GField, result.g);
    SetFieldVal(PField, result.p);
    SetFieldVal(AssessableField, result.assessable);
    // A pool not for business only sends its amounts to D6 and empties the business fields, so an
    // earlier Yes leaves nothing behind. With neither box ticked, both sets of target fields stay
    // as they were.
    if (FieldChecked(BusinessOnlyNoField)) {
        SetFieldVal(D6DeductionField, result.g);
        SetFieldVal(D6AssessableField, MoneyMath::ToPlaces(result.assessable, 2, MoneyMath::TRounding::Round));
        for (const int field :
             {BusinessAmountField, BusinessPPField, BusinessNPPField, AssessablePPField, AssessableNPPField})
            ClearField(field);
    } else if (FieldChecked(BusinessOnlyYesField)) {
        // The split fields are left to SplitBusinessAmount, which needs the percentages.
        SetFieldVal(BusinessAmountField, result.g);
        ClearField(D6DeductionField);
        ClearField(D6AssessableField);
    }
}

void SplitBusinessAmount(double ppPercent, double nppPercent)
{
    const PoolArithmetic::TPoolSplit amount =
        PoolArithmetic::SplitAmount(GetFieldVal(BusinessAmountField, true), ppPercent, nppPercent);
    const PoolArithmetic::TPoolSplit assessable =
        PoolArithmetic::SplitAmount(GetFieldVal(AssessableField, true), ppPercent, nppPercent);
    SetFieldVal(BusinessPPField, amount.pp);
    SetFieldVal(AssessablePPField, assessable.pp);
    // An unset share empties its field, which keeps "no amount" apart from a stored 0.
    if (amount.nppSet)
        SetFieldVal(BusinessNPPField, amount.npp);
    else
        ClearField(BusinessNPPField);
    if (assessable.nppSet)
        SetFieldVal(AssessableNPPField, assessable.npp);
    else
        ClearField(AssessableNPPField);
}

} // namespace LowValuePoolWorksheet
