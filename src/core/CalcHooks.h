// The calculations that headless code starts (totals of a worksheet kind, ...). The
// calculation library installs them at start-up; until then they do nothing.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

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
    // The taxpayer's age at the date from field 27: whole years plus the months since
    // the last birthday as twelfths; 0 without a date of birth.
    std::function<double(TDateTime date)> ClientAge = [](TDateTime) { return 0.0; };
    // Total income less total deductions less total losses.
    std::function<double()> GetTaxableIncome = [] { return 0.0; };
    // Clears field 221 and works out the net medical expenses offset from grid 500.
    std::function<void()> CalculateMedicalExpensesOffsetTotals = [] {};
    // The zone and overseas forces offset, and the remote-area offset.
    std::function<void()> CalculateZoneRebate = [] {};
    std::function<void()> CalculateR10Rebate = [] {};
    // A warning box (Yes/No when yesNo, else OK/Cancel); true for Yes or OK. Until the
    // calculation installs it nobody is asked and the answer is no.
    std::function<bool(const QString& message, const QString& caption, bool yesNo)> QarnWarn =
        [](const QString&, const QString&, bool) { return false; };
};

// The installed hooks; assign a slot to install it, assign TCalcHooks() to reset them.
TCalcHooks& CalcHooks();
