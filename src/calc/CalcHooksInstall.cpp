/*
 * Connects the core's hooks to the calculation routines, so that the core can call them without
 * including their headers. Most hooks simply forward the call. The three whole-return passes,
 * CalcTotals, Estimate and LodgmentPreProcess, go through RunUnchangedWhenSame instead. Installing
 * runs no calculation, but a hook has to be set before the core first calls it.
 */
#include "calc/CalcHooksInstall.h"

#include "calc/CalcDeductionTotals.h"
#include "calc/CalcEstimate.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcTotals.h"
#include "calc/CalcWorksheetTotals.h"
#include "calc/CalcZoneOffsets.h"
#include "calc/LodgmentPreProcess.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/CalcHooks.h"
#include "core/QarnDataPartnerships.h"
#include "core/StoreDigest.h"

void InstallCalcHooks()
{
    TCalcHooks& hooks = CalcHooks();
    // The return's partnership deductions that the co-contribution partnership pages
    // apportion.
    SuperCoContributionsTotals() = [] {
        // The snapshot is built on each call, not at installation, so the totals belong to the
        // moment of asking.
        const TSuperCoContributionsCalc snapshot;
        return TSuperCoContributionsTotals{snapshot.VVV, snapshot.WWW};
    };
    hooks.ProcessWorksheet = [](int kind) { ProcessWorksheet(kind); };
    hooks.CalculateTotalsForManagedFunds = [] { CalculateTotalsForManagedFunds(); };
    hooks.ClearWorksheetProcessingFlags = [] { ClearWorksheetProcessingFlags(); };
    // A calculation that leaves every field as it was changes nothing of the user's.
    hooks.CalcTotals = [] { RunUnchangedWhenSame([] { CalcTotals(); }); };
    hooks.Estimate = [] { RunUnchangedWhenSame([] { EstimateTaxRet(); }); };
    hooks.LodgmentPreProcess = [] { RunUnchangedWhenSame([] { LodgmentPreProcess(); }); };
    hooks.ClientAge = [](TDateTime date) { return ClientAge(date); };
    hooks.GetTaxableIncome = [] { return GetTaxableIncome(); };
    hooks.CalculateMedicalExpensesOffsetTotals = [] { CalculateMedicalExpensesOffsetTotals(); };
    hooks.CalculateZoneRebate = [] { CalculateZoneRebate(); };
    hooks.CalculateR10Rebate = [] { CalculateR10Rebate(); };
    hooks.QarnWarn = [](const QString& message, const QString& caption, bool yesNo) {
        return QarnWarn(message, caption, yesNo);
    };
}
