/*
 * Works out one asset's decline in value for the tax year, its closing values, and the balancing
 * adjustment when it is disposed of. ShareOfYear gives the part of the year that is passed to
 * Calculate, which takes the rate from RateFromLife and, on a balancing event, the amounts from
 * BalancingAdjustment. CalcIndexation then finds how far indexation lowers the further assessable
 * amount, and TotalsAfterIndexation forms the total with that reduction. Results travel in
 * returned structs; the functions share no changing state here.
 */
#include "calc/DepreciationArithmetic.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcHelpers.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <algorithm>
#include <cmath>

namespace Depreciation {

namespace DepreciationArithmeticUnit {

constexpr double YearDays = 365;
constexpr int SplitKind = 12;

// The value as an edit with the decimals shows it and gives it back.
double ToDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

double NumberOr0(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

TDateTime DateOrToday(const QString& text)
{
    TDateTime date = 0;
    // An empty or unreadable date becomes today, so CalcIndexation uses today's CPI while no
    // disposal date is given.
    return TryStrToDate(text.trimmed(), date) ? date : Date();
}

// Tiny remainders (the entered-zero mark among them) count as nothing.
double Plain(double value)
{
    return std::abs(value) < 0.005 ? 0 : value;
}

} // namespace DepreciationArithmeticUnit

double RateFromLife(const TDepreciationAsset& asset, double current)
{
    namespace U = DepreciationArithmeticUnit;
    if (asset.effectiveLife <= 0)
        return std::min(current, 100.0);
    // A life of 8 years gives 12.5 %, 3 years 33.33 %, and half a year 200 %, which is capped at
    // 100 %.
    if (asset.primeCost)
        return std::min(U::ToDecimals(100 / asset.effectiveLife, 2), 100.0);
    if (asset.diminishingValue && asset.acquired != 0) {
        // An asset acquired on the budget date itself still gets 150: a life of 8 years gives
        // 18.75 %, or 25 % when acquired later.
        const double base = asset.acquired <= FederalBudgetDate2006() ? 150 : 200;
        return std::min(U::ToDecimals(base / asset.effectiveLife, 2), 100.0);
    }
    return std::min(current, 100.0);
}

double ShareOfYear(const TDepreciationAsset& asset, bool* acquiredInYear)
{
    namespace U = DepreciationArithmeticUnit;
    double end = TaxYearEnd();
    if (asset.disposed != 0 && asset.disposed < TaxYearEnd())
        end = asset.disposed;
    const bool inYear = asset.acquired != 0 && asset.acquired >= TaxYearStart() && asset.acquired <= TaxYearEnd();
    if (acquiredInYear)
        *acquiredInYear = inYear;
    // Both end days count: acquired 91 days before the end gives 92 / 365. An asset costing 300 or
    // less gets the whole year.
    if (inYear)
        return asset.cost > 300 ? (end - asset.acquired + 1) / U::YearDays : 1;
    if (asset.disposed == 0)
        return 1;
    // The cap matters in a leap year, where 366 days over 365 would exceed a full year.
    return std::min((end - TaxYearStart() + 1) / U::YearDays, 1.0);
}

TDepreciationResult Calculate(const TDepreciationAsset& asset, double share)
{
    namespace U = DepreciationArithmeticUnit;
    TDepreciationResult r;
    r.offsets = asset.offsets;
    r.furtherDeductible = asset.furtherDeductible;
    double costLess = asset.cost - asset.adjustment;
    // An adjustment dated after the year end does not lower the cost yet; one without a date does.
    if (asset.adjustmentDate != 0 && asset.adjustmentDate > TaxYearEnd())
        costLess = asset.cost;
    r.costLessAdjustments = std::max(costLess, 0.0);
    r.rate = RateFromLife(asset, asset.rate);

    // Counts only for an asset already held before the year started, and only the diminishing
    // value branch uses it.
    const double inYearAdjustment = asset.adjustmentDate != 0 && asset.acquired != 0 &&
                                            asset.adjustmentDate > TaxYearStart() && asset.acquired < TaxYearStart()
                                        ? asset.adjustment
                                        : 0;
    r.balancingEvent = asset.disposed != 0 && asset.disposed >= TaxYearStart() && asset.disposed <= TaxYearEnd() &&
                       asset.terminationTyped && (asset.acquired == 0 || asset.acquired <= asset.disposed);

    // Without both opening values there is no decline and no balancing adjustment, but the totals
    // further down are still formed from the asset's own offsets and further deductible amount.
    if (asset.openingAdjustable > 0 && asset.openingWritten > 0) {
        // A percentage typed as 0 is 0 %, not the entered-zero mark.
        const double rate = ZeroIfZeroValue(r.rate);
        const double taxableUse = 100 - ZeroIfZeroValue(asset.privateUse);
        double closingWritten = 0;
        double closingAdjustable = 0;
        if (asset.primeCost) {
            // Cost 10,000 at 12.5 % for a full year declines by 1,250; with 20 % private use 1,000
            // is deductible. Opening values of 6,000 written and 5,000 adjustable then close at
            // 5,000 and 3,750.
            const double decline =
                std::min(double(MoneyMath::Round(r.costLessAdjustments * rate / 100 * share)), asset.openingAdjustable);
            const double deductible = std::min(double(MoneyMath::PercentOf(decline, taxableUse, MoneyMath::TRounding::Round)), asset.openingWritten);
            closingWritten = std::max(asset.openingWritten - deductible, 0.0);
            closingAdjustable = std::max(asset.openingAdjustable - decline, 0.0);
            r.declinePrime = decline;
            r.deductible = deductible;
        } else if (asset.diminishingValue) {
            // The base is the opening adjustable value, not the cost: 8,000 at 25 % for half a
            // year gives 1,000. The in-year adjustment comes off the closing values only.
            const double decline = double(MoneyMath::Round(asset.openingAdjustable * rate / 100 * share));
            const double deductible = double(MoneyMath::PercentOf(decline, taxableUse, MoneyMath::TRounding::Round));
            closingWritten = std::max(asset.openingWritten - inYearAdjustment - deductible, 0.0);
            closingAdjustable = std::max(asset.openingAdjustable - inYearAdjustment - decline, 0.0);
            r.declineDiminishing = decline;
            r.deductible = deductible;
        }
        if (!r.balancingEvent) {
            r.closingWritten = std::max(closingWritten, 0.0);
            r.closingAdjustable = std::max(closingAdjustable, 0.0);
        } else {
            r.closingValuesDiffer = closingWritten != closingAdjustable;
            const TBalancing balancing =
                BalancingAdjustment(asset.cost, closingWritten, closingAdjustable, asset.termination);
            r.fraction = balancing.fraction;
            r.fractionSet = balancing.fractionSet;
            const double assessable = balancing.assessable;
            const double further = balancing.further;
            // A gain keeps the offsets and drops the further deductible amount; a loss or zero
            // does the reverse and is stored as a positive deduction.
            if (assessable > 0) {
                r.assessable = assessable;
                r.offsetsEnabled = true;
                r.furtherDeductible = 0;
            } else {
                r.deductibleAdjustment = -assessable + 0.0; // never -0
                r.offsets = 0;
            }
            r.fbaEnabled = further > 0;
            if (further > 0 && asset.fbaNo) {
                r.furtherAssessable = further;
                r.furtherBeforeIndexation = further;
                r.furtherCleared = false;
            }
        }
    }

    const bool fbaNo = r.fbaEnabled && asset.fbaNo;
    r.totalAssessable = r.furtherAssessable > 0 && fbaNo ? r.furtherBeforeIndexation + r.assessable - r.offsets
                                                          : r.assessable - r.offsets;
    r.totalDeductible = r.deductibleAdjustment + r.furtherDeductible;

    // Rounding accepts percentages such as 33.3 and 66.7; any other sum leaves the split unset.
    if (asset.kind == U::SplitKind && MoneyMath::Round(asset.pp + asset.npp) == 100) {
        r.splitSet = true;
        const double totals[3] = {r.totalAssessable, r.totalDeductible, r.deductible};
        for (int i = 0; i < 3; ++i) {
            const double pp = PrimaryProductionShare(totals[i], asset.pp);
            r.split[2 * i] = pp;
            // The second share is the remainder, so the pair adds up to the total: 1,001 at 33 %
            // splits into 330 and 671.
            r.split[2 * i + 1] = U::Plain(totals[i]) - U::Plain(pp);
        }
    }
    return r;
}

double PrimaryProductionShare(double total, double pp)
{
    return pp == EnteredZero ? 0 : double(MoneyMath::PercentOf(total, pp, MoneyMath::TRounding::Round));
}

TBalancing BalancingAdjustment(double cost, double closingWritten, double closingAdjustable, double termination)
{
    TBalancing b;
    const double base = cost - closingAdjustable;
    // The cost equals the closing adjustable value, so the fraction would divide by zero.
    if (base == 0)
        return b;
    b.fractionSet = true;
    b.fraction = (cost - closingWritten) / base;
    // With cost 10,000 and closing values of 6,000 written and 5,000 adjustable, the fraction is
    // 4,000 / 5,000 = 0.8. A termination value of 12,000 gives 4,000 assessable and 5,600 - 4,000
    // = 1,600 further; 7,000 gives 1,600 assessable, and 3,000 gives -1,600, a loss.
    if (termination > cost) {
        b.assessable = double(MoneyMath::Round(base * b.fraction));
        b.further = double(MoneyMath::Round((termination - closingAdjustable) * b.fraction - b.assessable));
    } else {
        b.assessable = double(MoneyMath::Round((termination - closingAdjustable) * b.fraction));
    }
    return b;
}

double IndexationFactor(double cpiDisposal, double cpiIncurred)
{
    if (cpiIncurred <= 0)
        return 1;
    // Never below 1, so falling prices do not shrink a cost; 108.6 / 71.2 gives 1.525.
    return DepreciationArithmeticUnit::ToDecimals(std::max(cpiDisposal / cpiIncurred, 1.0), 3);
}

TIndexation CalcIndexation(const QList<TCostElement>& elements, const QString& disposalDate, double fraction,
                           double cost, double furtherBeforeIndexation)
{
    namespace U = DepreciationArithmeticUnit;
    TIndexation result;
    const double cpiDisposal = CPI(U::DateOrToday(disposalDate));
    double amounts = 0;
    double excludedSum = 0;
    double indexedSum = 0;
    for (const TCostElement& element : elements) {
        const double amount = U::NumberOr0(element.amount);
        const double typedExcluded = U::NumberOr0(element.excluded);
        amounts += amount;
        excludedSum += typedExcluded;
        TIndexedElement row;
        if (!element.date.trimmed().isEmpty()) {
            row.cpi = CPI(U::DateOrToday(element.date));
            row.factor = IndexationFactor(cpiDisposal, row.cpi);
            // The exclusion is capped at the amount so that the indexed value cannot turn
            // negative: 1,000 less 200 at factor 1.5 gives 1,200.
            row.indexed = double(
                MoneyMath::Product(amount - std::min(typedExcluded, amount), row.factor, MoneyMath::TRounding::Round));
        }
        indexedSum += row.indexed;
        result.rows.append(row);
    }
    // Amounts of 1,300 with 200 excluded and a cost of 1,000 leave other = 100. If the rows index
    // to 1,650, uplift is 550, and a fraction of 0.8 gives a reduction of 80 + 440 = 520.
    const double other = amounts - excludedSum - cost;
    const double uplift = indexedSum - cost - other;
    const double reduction = double(MoneyMath::Product(other, fraction, MoneyMath::TRounding::Round)) +
                             double(MoneyMath::Product(uplift, fraction, MoneyMath::TRounding::Round));
    const double remainder = furtherBeforeIndexation - reduction;
    // A reduction larger than the further amount leaves the entered-zero mark, not a plain 0, and
    // the stored reduction is capped at that amount.
    result.remainder = remainder < 0 ? EnteredZero : remainder;
    result.reduction = std::min(reduction, furtherBeforeIndexation);
    return result;
}

TIndexedTotalsResult TotalsAfterIndexation(const TIndexedTotals& totals)
{
    namespace U = DepreciationArithmeticUnit;
    TIndexedTotalsResult r;
    const bool indexed = totals.furtherAssessable > EnteredZero && totals.fbaNo && totals.acquired != 0 &&
                         totals.acquired < DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife();
    using MoneyMath::FromDollars;
    // Summed as MoneyMath amounts: 4,000 assessable less 500 offsets is 3,500, and a further 1,600
    // less a reduction of 520 brings it to 4,580.
    MoneyMath::TAmount total = FromDollars(totals.assessable) - FromDollars(totals.offsets);
    if (indexed)
        total += FromDollars(totals.furtherBeforeIndexation) - FromDollars(totals.reduction);
    r.totalAssessable = MoneyMath::ToDollars(total);
    if (totals.kind == U::SplitKind && MoneyMath::Round(totals.pp + totals.npp) == 100) {
        r.splitSet = true;
        r.pp = PrimaryProductionShare(r.totalAssessable, totals.pp);
        // Taken as the remainder, so both shares add up to the total even after the first is
        // rounded.
        r.npp = MoneyMath::ToDollars(total - FromDollars(r.pp));
    }
    return r;
}

} // namespace Depreciation
