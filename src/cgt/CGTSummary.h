// The summary of calculations that closes an asset's section: which of the four results
// (indexed, discount and other gain, capital loss) an event keeps, the messages that
// explain them, whether a gain is deferred, and the depreciating asset's gain worked out
// from its termination value and cost. The screens show what these routines return; all
// figures are the values the screen's whole-dollar edits show.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

#include <array>

class TCGTAssetRegister;

namespace CGTSummary {

enum TColumn : int { Indexed, Discount, Other, Loss };
using TColumns = std::array<double, 4>;
using TFlags = std::array<bool, 4>;

// An amount as a whole-dollar edit shows it and reads it back: halves away from zero;
// nothing shown (within 0.001 of 0) reads 0, a shown 0 the entered zero.
double Shown(double value);
// The same with two decimals (percentages, CPI figures).
double ShownCents(double value);

// The asset types of the "Active" radio; FA only where the FMIS type exists.
bool IsActiveCode(const QString& code, bool withFMIS);

// Which of the four results an asset's event keeps none of, from the register's loss and
// the availability of indexation and the discount.
TFlags AssetColumnsDisabled(bool eventHasDate, double loss, bool noIndexation, bool noDiscount);

struct TMessageInput {
    // The shown indexed, discount and other gains and the loss.
    TColumns shown{};
    QString assetCode;
    // FA is among the codes of the exemption and concession messages.
    bool withFMIS = true;
    TDateTime eventDate = 0;
    // The deferral question is answered "No".
    bool deferNo = false;
};

struct TMessages {
    QString first;  // empty: the label is hidden
    QString second; // empty: the label is hidden
};

// The two explanations of the result (reads fields 721, 722 and 746 of the open worksheet).
TMessages SummaryMessages(const TMessageInput& in);
// Fields 1142 (the first message as its label holds it, with its line break) and 1143.
void StoreSummaryMessages(const TMessages& messages);

// Whether the gain is deferred: writes fields 1148 and 1149 of the open worksheet and
// answers whether the question is shown. gain: the event shows a gain (or, on the
// depreciating-asset screen, no loss above 0).
bool DetermineDeferral(bool gain, bool active);

// One column of the depreciating asset's taxpayer view.
struct TDepreciatingColumn {
    double termValue = 0;
    double cost = 0;
    double gainLoss = 0;
    double adjusted = 0;
    double percent = 0;
    double capital = 0;
};

struct TDepreciatingSummary {
    std::array<TDepreciatingColumn, 4> columns;
    double indexationComponent = 0;
    TFlags disabled{};
    // Fields 1131, 1134, 1137, 1139: cleared with their column.
    TColumns costFields{};
    bool noIndexation = false;
    bool noDiscount = false;
};

// The gain or loss of a depreciating asset from the register that PrepAssetRegister and
// PrepAssetWsheet filled (reads fields 711 to 713, 715 and 739 of the open worksheet).
TDepreciatingSummary DepreciatingGain(const TCGTAssetRegister& reg);

} // namespace CGTSummary
