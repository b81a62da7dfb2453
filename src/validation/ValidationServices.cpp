/*
 * Holds the one shared set of services, built on first use.
 */
#include "validation/ValidationServices.h"

TValidationServices& ValidationServices()
{
    static TValidationServices services;
    return services;
}
