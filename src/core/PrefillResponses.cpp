/*
 * Keeps the single hook set, built with its defaults on first use.
 */
#include "core/PrefillResponses.h"

TPrefillResponseHooks& PrefillResponseHooks()
{
    static TPrefillResponseHooks hooks;
    return hooks;
}
