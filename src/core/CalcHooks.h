// The calculations that headless code starts (totals of a worksheet kind, ...). The
// calculation library installs them at start-up; until then they do nothing.
#pragma once

#include <functional>

struct TCalcHooks {
    // Walks the worksheets of the kind and writes their totals into the return fields.
    std::function<void(int kind)> ProcessWorksheet = [](int) {};
    // Recomputes the managed-fund totals (fields 1551 to 1561, 2070, 2584) from the
    // worksheets of kind 799.
    std::function<void()> CalculateTotalsForManagedFunds = [] {};
    // Puts the worksheet-processing flags of the calculations back when a return is
    // started or opened.
    std::function<void()> ClearWorksheetProcessingFlags = [] {};
    // Recomputes every derived field of the return (item totals, offsets, taxable
    // income) from the input fields, grids and worksheets.
    std::function<void()> CalcTotals = [] {};
    // Runs the tax estimate over the current return; callers run the item totals first.
    std::function<void()> Estimate = [] {};
    // Derives the lodgment fields from the return; run before the validation passes.
    std::function<void()> LodgmentPreProcess = [] {};
};

// The installed hooks; assign a slot to install it, assign TCalcHooks() to reset them.
TCalcHooks& CalcHooks();
