#include "calc/PoolArithmetic.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"

#include <cmath>

namespace PoolArithmetic {

double ProjectLife(TDateTime start, TDateTime end)
{
    if (start <= 0 || end <= 0)
        return 0;
    const double years = (end - start) / 365.25;
    return double(Round(years * 100)) / 100;
}

TProjectResult CalculateProject(const TProjectInput& input)
{
    TProjectResult result;
    const double taxable = input.taxablePercent > 0 ? input.taxablePercent : 100;
    double pool = input.costs + input.opening;
    if (pool < 0)
        pool = EnteredZero;
    result.pool = pool;
    const double perYear = input.life > 0 ? double(Trunc(pool / input.life)) : 0;
    double deduction = input.twoHundredPercent ? perYear * 200 / 100 : perYear * 150 / 100;
    if (pool <= EnteredZero)
        deduction = 0;
    deduction = double(Trunc(std::min(deduction, pool)));
    if (deduction == 0)
        deduction = EnteredZero;
    const double deductionValue = deduction == EnteredZero ? 0 : deduction;
    double closing = double(Round(pool - deductionValue));
    if (closing == 0)
        closing = EnteredZero;
    double taxableDeduction = double(Round(deductionValue * taxable / 100));
    if (taxableDeduction == 0)
        taxableDeduction = EnteredZero;
    result.deduction = deduction;
    result.closing = closing;
    result.taxableDeduction = taxableDeduction;
    if (input.ended) {
        result.taxableDeduction = double(Round(taxable / 100 * pool));
        result.deduction = pool;
        result.closing = EnteredZero;
    }
    return result;
}

bool TwoHundredPercent(TDateTime start, bool beforeBudgetYes, bool beforeBudgetNo, bool costElementsEntered)
{
    if (start <= FederalBudgetDate2006())
        return false;
    if (beforeBudgetNo)
        return true;
    if (beforeBudgetYes)
        return false;
    return costElementsEntered;
}

TLowValueRowResult ReduceRow(const TLowValueRow& row)
{
    TLowValueRowResult result;
    const double taxable = row.taxablePercent;
    if (row.termination > 0)
        result.reducedTermination = double(Round(row.termination * taxable / 100));
    if (row.opening > 0)
        result.reducedOpening = double(Round(taxable * row.opening / 100));
    if (row.lowCost > 0) {
        result.reducedCost = double(Round(taxable * row.lowCost / 100));
        result.reducedOpening = 0;
    }
    if (row.secondElement > 0) {
        result.reducedCost = double(Round(taxable * row.secondElement / 100));
        result.reducedOpening = 0;
    }
    return result;
}

TLowValuePoolResult CalcDepreciation(const TLowValuePool& pool)
{
    TLowValuePoolResult result;
    result.c = pool.closingBalance + pool.reducedOpening;
    result.d = double(Round(result.c * 0.375));
    result.f = double(Round(pool.reducedCost * 0.1875));
    result.g = result.d + result.f;
    result.p = result.c + pool.reducedCost - result.g - pool.reducedTermination;
    if ((result.c > 0 || result.d > 0 || result.f > 0 || result.g > 0) && result.p <= 0) {
        result.assessable = -result.p;
        result.p = EnteredZero;
    }
    return result;
}

TPoolSplit SplitAmount(double amount, double ppPercent, double nppPercent)
{
    TPoolSplit split;
    split.pp = double(Round(ppPercent * amount / 100));
    if (nppPercent != 0) {
        split.npp = double(Round(amount - split.pp));
        split.nppSet = true;
    }
    return split;
}

} // namespace PoolArithmetic
