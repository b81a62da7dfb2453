// The arithmetic of a depreciating asset's worksheet, without widgets: the rate from
// the effective life, the share of the income year, the decline in value with its
// closing values and balancing adjustment, and the indexation of cost elements. The
// asset pages fill a TDepreciationAsset from their edits and write the results back.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Depreciation {

// Dates are day numbers; 0 stands for a date that is not present.
struct TDepreciationAsset {
    int kind = 0;
    double cost = 0;              // 746
    double adjustment = 0;        // 713
    TDateTime adjustmentDate = 0; // 747
    TDateTime acquired = 0;       // 711
    TDateTime disposed = 0;       // 717
    bool terminationTyped = false;
    double termination = 0;       // 718
    double rate = 0;               // 721
    double effectiveLife = 0;      // 1120
    double privateUse = 0;         // 724
    double openingWritten = 0;     // 715
    double openingAdjustable = 0;  // 716
    double offsets = 0;            // 728
    double furtherDeductible = 0;  // 1122
    bool primeCost = false;        // 745
    bool diminishingValue = false; // 1115
    bool fbaYes = false;           // 1113
    bool fbaNo = false;            // 1114
    double pp = 0;                 // 1141
    double npp = 0;                // 1142
};

struct TDepreciationResult {
    double costLessAdjustments = 0; // 714
    double rate = 0;                // 721
    double assessable = 0;          // 1129
    double deductibleAdjustment = 0; // 1130
    double declinePrime = 0;        // 722
    double declineDiminishing = 0;  // 723
    double deductible = 0;          // 725
    double closingWritten = 0;      // 726
    double closingAdjustable = 0;   // 727
    // On disposal the closing values are not shown; whether the ones worked out differ
    // (a private use share) decides the capital gains note.
    bool closingValuesDiffer = false;
    double furtherAssessable = 0;   // 1112
    double furtherBeforeIndexation = 0; // 1121; 0 with furtherCleared
    bool furtherCleared = true;
    bool balancingEvent = false;
    bool fractionSet = false; // 1131 holds fraction; cleared otherwise
    double fraction = 0;
    bool offsetsEnabled = false;
    bool fbaEnabled = false;
    double offsets = 0;           // 728 as it stays
    double furtherDeductible = 0; // 1122 as it stays
    double totalAssessable = 0;   // 719
    double totalDeductible = 0;   // 720
    // Kind 12: fields 1143..1148 when the percentages add up to 100.
    bool splitSet = false;
    double split[6] = {};
};

// The rate for the effective life; current when no method applies. At most 100.
double RateFromLife(const TDepreciationAsset& asset, double current);
// The share of the year the asset declines in value; acquiredInYear tells whether the
// opening values are the cost less adjustments.
double ShareOfYear(const TDepreciationAsset& asset, bool* acquiredInYear = nullptr);
// The worksheet's results for the asset over the share of the year.
TDepreciationResult Calculate(const TDepreciationAsset& asset, double share);

// The primary production part of a total at the PP percentage (0 for a typed zero),
// to whole dollars.
double PrimaryProductionShare(double total, double pp);

// The balancing adjustment on disposal: without a base (cost equal to the closing
// adjustable value) no fraction and no amounts.
struct TBalancing {
    bool fractionSet = false;
    double fraction = 0;
    double assessable = 0;
    double further = 0;
};
TBalancing BalancingAdjustment(double cost, double closingWritten, double closingAdjustable, double termination);

// A row of the cost elements grid as typed.
struct TCostElement {
    QString date;
    QString amount;
    QString excluded;
};
struct TIndexedElement {
    double cpi = 0;
    double factor = 1;
    double indexed = 0;
};
struct TIndexation {
    QList<TIndexedElement> rows;
    double reduction = 0; // 1123
    double remainder = 0; // 1124
};
// The factor of an element: CPI at disposal over CPI incurred, at least 1, to 3
// decimals; 1 when the index incurred is 0 or less (no index for the period).
double IndexationFactor(double cpiDisposal, double cpiIncurred);
// Indexes the elements (a date that is not valid counts as today) against the disposal
// date text, and the reduction of the further assessable adjustment.
TIndexation CalcIndexation(const QList<TCostElement>& elements, const QString& disposalDate, double fraction,
                           double cost, double furtherBeforeIndexation);

// The asset's totals once indexation has reduced its further assessable adjustment.
struct TIndexedTotals {
    double assessable = 0;        // 1129
    double furtherAssessable = 0; // 1112
    double furtherBeforeIndexation = 0; // 1121
    double offsets = 0;           // 728
    double reduction = 0;         // 1123
    bool fbaNo = false;           // 1114
    TDateTime acquired = 0;       // 711
    int kind = 0;
    double pp = 0;                // 1141
    double npp = 0;               // 1142
};
struct TIndexedTotalsResult {
    double totalAssessable = 0; // 719
    bool splitSet = false;      // kind 12 with PP % and NPP % making 100
    double pp = 0;              // 1143
    double npp = 0;             // 1144
};
TIndexedTotalsResult TotalsAfterIndexation(const TIndexedTotals& totals);

} // namespace Depreciation
