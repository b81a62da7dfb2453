#include "calc/CalcHooksInstall.h"

#include "calc/CalcEstimate.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcTotals.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/CalcHooks.h"

void InstallCalcHooks()
{
    TCalcHooks& hooks = CalcHooks();
    hooks.ProcessWorksheet = [](int kind) { ProcessWorksheet(kind); };
    hooks.CalculateTotalsForManagedFunds = [] { CalculateTotalsForManagedFunds(); };
    hooks.ClearWorksheetProcessingFlags = [] { ClearWorksheetProcessingFlags(); };
    hooks.CalcTotals = [] { CalcTotals(); };
    hooks.Estimate = [] { EstimateTaxRet(); };
}
