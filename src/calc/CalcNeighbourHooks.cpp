/*
 * Serves one shared hook table, built on the first call.
 */
#include "calc/CalcNeighbourHooks.h"

TCalcNeighbourHooks& CalcNeighbourHooks()
{
    static TCalcNeighbourHooks hooks;
    return hooks;
}
