/*
 * Builds a policy row of twelve cells, filling the flag, the source and three empty cells itself,
 * so that a test spells out just the cells it varies.
 */
#include "HealthPolicyRows.h"

namespace HealthPolicyRows {

QStringList Policy(const char* id, const char* membership, const char* premiums, const char* rebate,
                   const char* benefit, const char* code, const char* uniqueId)
{
    return {QLatin1String(id), QLatin1String(membership), QLatin1String(premiums), QLatin1String(rebate),
            QLatin1String(benefit), QLatin1String(code), QStringLiteral("N"), QStringLiteral("2"), QString(),
            QString(), QString(), QLatin1String(uniqueId)};
}

} // namespace HealthPolicyRows
