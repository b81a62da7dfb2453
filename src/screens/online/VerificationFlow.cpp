#include "screens/online/VerificationFlow.h"

#include "core/FieldStore.h"

namespace VerificationFlowUnit {

constexpr int FlowField = 3015;

} // namespace VerificationFlowUnit

int VerificationStartPage(bool withLodgement)
{
    const QString flow = GetFieldStr(VerificationFlowUnit::FlowField);
    if (flow == QLatin1String("alerts"))
        return 391;
    if (flow == QLatin1String("prefill"))
        return 310;
    if (withLodgement && flow == QLatin1String("lodgement"))
        return 8230;
    return 0;
}
