#include "core/CalcHooks.h"

TCalcHooks& CalcHooks()
{
    static TCalcHooks hooks;
    return hooks;
}
