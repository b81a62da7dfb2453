/*
 * Assigns the addresses of CGT calculation and deletion routines to the shared hook tables, so
 * they can be reached through pointers; running it again assigns the same values.
 */
#include "cgt/CGTHooksInstall.h"

#include "calc/CalcNeighbourHooks.h"
#include "cgt/CGT_Common.h"
#include "core/CGTHooks.h"

void InstallCGTHooks()
{
    TCalcNeighbourHooks& calc = CalcNeighbourHooks();
    calc.CalculateCGTEventOccurred = &CalculateCGTEventOccurred;
    calc.CalculateCGTNetCapitalGain = &CalculateCGTNetCapitalGain;
    calc.CalculateCGTCurrentYearCapitalGains = &CalculateCGTCurrentYearCapitalGains;
    calc.CGTEventIsRelatedToFMIS = &CGTEventIsRelatedToFMIS;
    CGTHooks().DeleteFMISOtherAssetItem = &DeleteFMISOtherAssetItem;
}
