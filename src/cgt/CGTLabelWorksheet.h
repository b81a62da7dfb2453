// The arithmetic of the small worksheet that works out the three capital gains labels
// from gains and losses typed in whole dollars, without widgets. The worksheet page reads
// its boxes, calls these and shows the results.
#pragma once

#include <optional>

namespace CGTLabelWorksheet {

// Above the entered-zero mark: a gain, not a nil one.
bool IsGreaterThanZero(double value);

// The losses available: those carried from prior years and those of this year.
double LossesAvailable(double priorYear, double currentYear);

struct TDiscountedGain {
    double net = 0;            // after losses
    double discount = 0;       // half of it, to the even dollar
    double netCapitalGain = 0; // what the discount leaves
};
TDiscountedGain DiscountedGain(double total, double lossesApplied);

// An indexed or other gain after the losses applied to it (no discount).
double GainAfterLosses(double total, double lossesApplied);

// The sum of the three rows of a column (total gains, losses applied, net gains).
double ColumnTotal(double discount, double indexed, double other);

// The net capital gain label: the total net gain, or an entered zero when that is nil
// although there were gains (so that the label is stored as answered).
double NetCapitalGainLabel(double totalNetGain, double totalCapitalGain);

// The losses carried forward: those available less those applied; none when this year's
// losses exceed the available total (an inconsistent entry).
std::optional<double> LossesCarriedForward(double currentYear, double available, double applied);

} // namespace CGTLabelWorksheet
