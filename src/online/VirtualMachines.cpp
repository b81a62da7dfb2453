#include "online/VirtualMachines.h"

#include "core/MachineInfo.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace VirtualMachinesUnit {

bool SystemCpuid(uint32_t leaf, TCpuidResult& result)
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    // The hypervisor leaves lie above the standard maximum, so no range check applies.
    __cpuid(leaf, a, b, c, d);
    result = {a, b, c, d};
    return true;
#else
    Q_UNUSED(leaf);
    Q_UNUSED(result);
    return false;
#endif
}

// Four characters in the register's little-endian order.
QString RegisterText(uint32_t value)
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QChar(char16_t((value >> (8 * i)) & 0xFF));
    return text;
}

} // namespace VirtualMachinesUnit

TMachineCheckSources TMachineCheckSources::System()
{
    TMachineCheckSources sources;
    sources.Cpuid = &VirtualMachinesUnit::SystemCpuid;
    sources.BiosName = [] { return SmallMacInformation().GetBiosName(); };
    sources.IsParallels = [] { return SmallMacInformation().GetIsParallels(); };
    return sources;
}

QString TMachineCheck::GetCurrentMachineType(uint32_t& failedTests, const TMachineCheckSources& sources)
{
    QString machineType = QStringLiteral("Z");
    failedTests = 0;
    const bool vmware = IsVMWare(sources);
    const bool parallels = IsParallels(sources);
    if (!vmware)
        failedTests |= VMWareTestFailed;
    if (!parallels)
        failedTests |= ParallelsTestFailed;
    if (vmware)
        machineType = QStringLiteral("A");
    if (parallels)
        machineType = QStringLiteral("B");
    return machineType;
}

bool TMachineCheck::IsVMWare(const TMachineCheckSources& sources)
{
    return CpuidCheckVMWare(sources) && sources.BiosName
        && sources.BiosName().startsWith(QStringLiteral("VMW"), Qt::CaseSensitive);
}

bool TMachineCheck::IsParallels(const TMachineCheckSources& sources)
{
    return sources.IsParallels && sources.IsParallels();
}

bool TMachineCheck::CpuidCheckVMWare(const TMachineCheckSources& sources)
{
    using namespace VirtualMachinesUnit;
    if (!sources.Cpuid)
        return false;
    TCpuidResult features;
    if (!sources.Cpuid(1, features) || !(features.Ecx & 0x80000000u))
        return false;
    TCpuidResult vendor;
    if (!sources.Cpuid(0x40000000u, vendor))
        return false;
    return RegisterText(vendor.Ebx) + RegisterText(vendor.Ecx) + RegisterText(vendor.Edx)
        == QLatin1String("VMwareVMware");
}

QString TVirtualMachineInfo::MachineName(const QString& vmConfigXml, const QString& wmiDataSet, uint32_t& failedTests,
                                         QString& logableErrors, const TMachineCheckSources& sources)
{
    Q_UNUSED(vmConfigXml);
    Q_UNUSED(wmiDataSet);
    logableErrors.clear();
    return TMachineCheck::GetCurrentMachineType(failedTests, sources);
}
