// Puts the calculation's routines into the hooks the headless core calls (the worksheet
// totals, the managed-fund totals, the worksheet-processing flags). The program's
// start-up calls it once.
#pragma once

void InstallCalcHooks();
