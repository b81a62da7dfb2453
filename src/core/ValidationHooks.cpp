/*
 * Holds the one shared hook set, built on first use.
 */
#include "core/ValidationHooks.h"

TValidationHooks& ValidationHooks()
{
    static TValidationHooks hooks;
    return hooks;
}
