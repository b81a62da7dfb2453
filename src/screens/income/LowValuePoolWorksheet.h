// The low-value pool worksheet (worksheet 1 of kind 5) as its two pages see it: its
// fields, the decline in value worked out into the fields, and where it goes back to.
#pragma once

#include "core/FieldCatalogue.h"

#include <array>

namespace LowValuePoolWorksheet {

constexpr int Kind = 5;
constexpr int BusinessQuestion = 17;
constexpr int BusinessReturnPage = 1745;

constexpr int NameField = WorksheetTitleField;
constexpr int AssetGridField = 711;
constexpr int ClosingBalanceField = 712;   // L
constexpr int OpeningSumField = 713;       // first of the seven column sums
constexpr int ReducedOpeningSumField = 714; // A
constexpr int ReducedCostSumField = 717;   // E
constexpr int ReducedTerminationSumField = 719; // H
constexpr int CField = 720;
constexpr int DField = 721;
constexpr int FField = 722;
constexpr int GField = 723;
constexpr int PField = 724;
constexpr int BusinessOnlyNoField = 725;
constexpr int BusinessOnlyYesField = 726;
constexpr int AssessableField = 727;
constexpr int PPPercentField = 728;
constexpr int NPPPercentField = 729;
constexpr int SummaryAField = 2472;
constexpr int SummaryEField = 2473;
constexpr int SummaryHField = 2474;
constexpr int NotBusinessOnlyField = 2467;
constexpr int D6DeductionField = 1334;
constexpr int D6AssessableField = 1387;
constexpr int BusinessAmountField = 1376;
constexpr int BusinessPPField = 1377;
constexpr int BusinessNPPField = 1378;
constexpr int AssessablePPField = 1388;
constexpr int AssessableNPPField = 1389;
constexpr std::array<int, 4> BusinessFields = {1345, 370, 1346, 371};

// The pool's decline in value from the fields of the open worksheet (712, 714, 717,
// 719) into 720 to 724 and 727, and on to D6 (No ticked) or the business amount (Yes).
void CalcDepreciation();
// The business-only pool's amount and assessable adjustment split by the percentages
// into 1377, 1378, 1388 and 1389.
void SplitBusinessAmount(double ppPercent, double nppPercent);

} // namespace LowValuePoolWorksheet
