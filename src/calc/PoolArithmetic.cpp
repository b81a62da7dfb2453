/*
 * Works out the deduction and closing value of a project pool and the depreciation of a low-value
 * pool from plain numbers, keeping nothing between calls. CalculateProject does not call
 * ProjectLife or TwoHundredPercent itself; it takes the life and the choice of rate ready in its
 * input. CalcDepreciation likewise expects amounts already cut to their taxable share, which is
 * what ReduceRow yields for one row.
 */
#include "calc/PoolArithmetic.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "core/AmountSums.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace PoolArithmetic {

double ProjectLife(TDateTime start, TDateTime end)
{
    if (start <= 0 || end <= 0)
        return 0;
    const double years = (end - start) / 365.25;
    return MoneyMath::ToPlaces(years, 2, MoneyMath::TRounding::Round);
}

TProjectResult CalculateProject(const TProjectInput& input)
{
    TProjectResult result;
    const double taxable = input.taxablePercent > 0 ? input.taxablePercent : 100;
    double pool = SumOfAmounts({input.costs, input.opening});
    if (pool < 0)
        pool = EnteredZero;
    result.pool = pool;
    // The life in years, read to four places as an amount is.
    const int64_t life = MoneyMath::FromDollars(input.life).TenThousandths();
    // Both operands are in ten-thousandths, so the scale cancels and the quotient is whole
    // dollars: a pool of 10000 over 4 years is 100000000 / 40000 = 2500, or 5000 at 200 %. A life
    // of 0 must skip the division.
    const double perYear =
        life > 0 ? double(MoneyMath::Divide(MoneyMath::FromDollars(pool).TenThousandths(), life, MoneyMath::TRounding::Trunc))
                 : 0;
    double deduction = input.twoHundredPercent ? perYear * 200 / 100 : perYear * 150 / 100;
    if (pool <= EnteredZero)
        deduction = 0;
    // The cap matters for short lives: 10000 over 1 year at 200 % would give 20000 but stops at
    // the pool's 10000.
    deduction = double(MoneyMath::Trunc(std::min(deduction, pool)));
    if (deduction == 0)
        deduction = EnteredZero;
    // The entered-zero marker must not take part in the sums below, so it becomes a plain 0 first.
    const double deductionValue = deduction == EnteredZero ? 0 : deduction;
    double closing = double(MoneyMath::Round(pool - deductionValue));
    if (closing == 0)
        closing = EnteredZero;
    double taxableDeduction = double(MoneyMath::PercentOf(deductionValue, taxable, MoneyMath::TRounding::Round));
    if (taxableDeduction == 0)
        taxableDeduction = EnteredZero;
    result.deduction = deduction;
    result.closing = closing;
    result.taxableDeduction = taxableDeduction;
    // An ended project replaces the yearly figures: the whole pool is deducted, whatever life and
    // rate gave.
    if (input.ended) {
        result.taxableDeduction = double(MoneyMath::PercentOf(pool, taxable, MoneyMath::TRounding::Round));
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
        result.reducedTermination = double(MoneyMath::PercentOf(row.termination, taxable, MoneyMath::TRounding::Round));
    if (row.opening > 0)
        result.reducedOpening = double(MoneyMath::PercentOf(row.opening, taxable, MoneyMath::TRounding::Round));
    if (row.lowCost > 0) {
        result.reducedCost = double(MoneyMath::PercentOf(row.lowCost, taxable, MoneyMath::TRounding::Round));
        result.reducedOpening = 0;
    }
    // With both amounts present this figure replaces the one from the low cost.
    if (row.secondElement > 0) {
        result.reducedCost = double(MoneyMath::PercentOf(row.secondElement, taxable, MoneyMath::TRounding::Round));
        result.reducedOpening = 0;
    }
    return result;
}

TLowValuePoolResult CalcDepreciation(const TLowValuePool& pool)
{
    TLowValuePoolResult result;
    result.c = SumOfAmounts({pool.closingBalance, pool.reducedOpening});
    result.d = double(MoneyMath::Product(result.c, 0.375, MoneyMath::TRounding::Round));
    result.f = double(MoneyMath::Product(pool.reducedCost, 0.1875, MoneyMath::TRounding::Round));
    result.g = SumOfAmounts({result.d, result.f});
    result.p = SumOfAmounts({result.c, pool.reducedCost, -result.g, -pool.reducedTermination});
    // With c at 1000 and a reduced termination of 900, d is 375 and p is -275, so 275 becomes
    // assessable. A pool without any amounts keeps a plain 0 in p.
    if ((result.c > 0 || result.d > 0 || result.f > 0 || result.g > 0) && result.p <= 0) {
        result.assessable = -result.p;
        result.p = EnteredZero;
    }
    return result;
}

TPoolSplit SplitAmount(double amount, double ppPercent, double nppPercent)
{
    TPoolSplit split;
    split.pp = double(MoneyMath::PercentOf(amount, ppPercent, MoneyMath::TRounding::Round));
    // Taking the rest, not a second rounded percentage, makes the shares add up to a whole-dollar
    // amount: 100 at 33.4 % is 33 and 67.
    if (nppPercent != 0) {
        split.npp = double(MoneyMath::Round(amount - split.pp));
        split.nppSet = true;
    }
    return split;
}

} // namespace PoolArithmetic
