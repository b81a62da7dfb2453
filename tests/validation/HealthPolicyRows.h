// A policy row of the private health insurance grid as the tests type it.
#pragma once

#include <QtCore/QStringList>

namespace HealthPolicyRows {

// The row with the downloaded flag "N" and the source "2".
QStringList Policy(const char* id, const char* membership, const char* premiums, const char* rebate,
                   const char* benefit, const char* code, const char* uniqueId = "");

} // namespace HealthPolicyRows
