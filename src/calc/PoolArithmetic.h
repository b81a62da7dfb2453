// The arithmetic of the project pool and low-value pool worksheets, without widgets.
// Amounts are whole dollars; results that the pages store as "entered zero" say so.
#pragma once

#include "QarnFramework/Common/RunTime.h"

namespace PoolArithmetic {

// The project's life in years: the days between the dates / 365.25, to 2 decimals
// (halves to even); 0 when either date is missing (0).
double ProjectLife(TDateTime start, TDateTime end);

struct TProjectInput {
    double costs = 0;         // 722
    double opening = 0;       // 730
    double life = 0;          // 713
    double taxablePercent = 0; // 714; 0 or less reads as 100
    bool twoHundredPercent = false;
    bool ended = false;       // 732 ticked
};

// Each result is the amount to store; EnteredZero where the page stores an entered zero.
struct TProjectResult {
    double pool = 0;             // 723
    double deduction = 0;        // 721
    double closing = 0;          // 720
    double taxableDeduction = 0; // 715
};

TProjectResult CalculateProject(const TProjectInput& input);

// The deduction rate rule: false (150 %) for a project started on or before 9 May 2006;
// otherwise No (expenditure before that day) gives 200 %, Yes 150 %, and with neither
// answered 200 % exactly when cost elements were entered.
bool TwoHundredPercent(TDateTime start, bool beforeBudgetYes, bool beforeBudgetNo, bool costElementsEntered);

// One asset row of the low-value pool: the reduced values of its amounts.
struct TLowValueRow {
    double opening = 0;     // column 1
    double lowCost = 0;     // column 2
    double secondElement = 0; // column 3
    double termination = 0; // column 7
    double taxablePercent = 100; // column 4 (100 when not a number)
};
struct TLowValueRowResult {
    double reducedOpening = 0;     // column 5; 0 shows empty
    double reducedCost = 0;        // column 6
    double reducedTermination = 0; // column 8
};
TLowValueRowResult ReduceRow(const TLowValueRow& row);

struct TLowValuePool {
    double closingBalance = 0; // L, 712
    double reducedOpening = 0; // A, 714
    double reducedCost = 0;    // E, 717
    double reducedTermination = 0; // H, 719
};
struct TLowValuePoolResult {
    double c = 0, d = 0, f = 0, g = 0;
    double p = 0;          // 724; EnteredZero when the pool turned negative
    double assessable = 0; // 727
};
TLowValuePoolResult CalcDepreciation(const TLowValuePool& pool);

// The business-only pool's split: the PP share rounded, the NPP share the rest (none
// when the NPP percentage is 0).
struct TPoolSplit {
    double pp = 0;
    double npp = 0;
    bool nppSet = false;
};
TPoolSplit SplitAmount(double amount, double ppPercent, double nppPercent);

} // namespace PoolArithmetic
