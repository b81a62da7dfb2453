#include "core/CGTHooks.h"

TCGTHooks& CGTHooks()
{
    static TCGTHooks hooks;
    return hooks;
}
