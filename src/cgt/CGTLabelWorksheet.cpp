/*
 * Plain functions over doubles that keep no state: losses come off gains, the discount gain is
 * halved, and two results are guarded, the entered zero and the missing carry-forward.
 */
#include "cgt/CGTLabelWorksheet.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace CGTLabelWorksheet {

bool IsGreaterThanZero(double value)
{
    return value > EnteredZero;
}

double LossesAvailable(double priorYear, double currentYear)
{
    return priorYear + currentYear;
}

TDiscountedGain DiscountedGain(double total, double lossesApplied)
{
    TDiscountedGain gain;
    gain.net = GainAfterLosses(total, lossesApplied);
    // Only the discount is rounded and the net capital gain is the remainder, so the two add up to
    // net: 1001 gives a discount of 500 and leaves 501.
    gain.discount = double(MoneyMath::Round(gain.net / 2));
    gain.netCapitalGain = gain.net - gain.discount;
    return gain;
}

double GainAfterLosses(double total, double lossesApplied)
{
    return total - lossesApplied;
}

double ColumnTotal(double discount, double indexed, double other)
{
    return discount + indexed + other;
}

double NetCapitalGainLabel(double totalNetGain, double totalCapitalGain)
{
    return totalNetGain == 0 && IsGreaterThanZero(totalCapitalGain) ? EnteredZero : totalNetGain;
}

std::optional<double> LossesCarriedForward(double currentYear, double available, double applied)
{
    if (currentYear > available)
        return std::nullopt;
    return available - applied;
}

} // namespace CGTLabelWorksheet
