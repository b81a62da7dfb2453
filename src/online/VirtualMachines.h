// Whether the program runs inside a virtual machine, as every lodgment reports it: a
// one-letter machine type ("Z" none found, "A" VMware, "B" Parallels) and the bits of
// the tests that answered no (0x1000 VMware, 0x400 Parallels).
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>

// One answer of the processor identification instruction.
struct TCpuidResult {
    uint32_t Eax = 0;
    uint32_t Ebx = 0;
    uint32_t Ecx = 0;
    uint32_t Edx = 0;
};

// Where the tests take their facts from. System() asks the processor and the machine
// information; a test hands in its own answers.
struct TMachineCheckSources {
    // The answer for a leaf; false when the instruction cannot be run here.
    std::function<bool(uint32_t leaf, TCpuidResult& result)> Cpuid;
    // The Boot ROM (firmware) version that the machine information found.
    std::function<QString()> BiosName;
    std::function<bool()> IsParallels;

    static TMachineCheckSources System();
};

constexpr uint32_t VMWareTestFailed = 0x1000;
constexpr uint32_t ParallelsTestFailed = 0x400;

class TMachineCheck {
public:
    static QString GetCurrentMachineType(uint32_t& failedTests,
                                         const TMachineCheckSources& sources = TMachineCheckSources::System());
    static bool IsVMWare(const TMachineCheckSources& sources);
    static bool IsParallels(const TMachineCheckSources& sources);
    static bool CpuidCheckVMWare(const TMachineCheckSources& sources);
};

class TVirtualMachineInfo {
public:
    // The two configuration documents are not read; logableErrors comes back empty.
    static QString MachineName(const QString& vmConfigXml, const QString& wmiDataSet, uint32_t& failedTests,
                               QString& logableErrors,
                               const TMachineCheckSources& sources = TMachineCheckSources::System());
};
