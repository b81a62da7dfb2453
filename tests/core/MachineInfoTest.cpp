#include "core/ClientIdentity.h"
#include "core/Encrypt.h"
#include "core/MachineInfo.h"

#include <QtCore/QMap>

#include <gtest/gtest.h>

namespace MachineInfoTestUnit {

// A machine described by the texts of its files.
TMachineSources FixtureSources(const QMap<QString, QString>& files)
{
    TMachineSources sources;
    sources.ReadText = [files](const QString& path) { return files.value(path); };
    sources.ListFolder = [files](const QString& folder) {
        QString prefix = folder;
        if (!prefix.endsWith('/'))
            prefix += '/';
        QStringList names;
        for (const QString& path : files.keys()) {
            if (!path.startsWith(prefix))
                continue;
            const QString name = path.mid(prefix.size()).section('/', 0, 0);
            if (!names.contains(name))
                names.append(name);
        }
        names.sort();
        return names;
    };
    sources.KernelVersion = [] { return QStringLiteral("Linux 6.1.0-18-amd64"); };
    return sources;
}

const QMap<QString, QString> workstation = {
    {"/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n"},
    {"/sys/class/dmi/id/bios_version", "1.14.2\n"},
    {"/sys/class/dmi/id/sys_vendor", "Dell Inc.\n"},
    {"/proc/cpuinfo",
     "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"
     "cpu MHz\t\t: 3192.008\n\nprocessor\t: 1\nmodel name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"},
    {"/etc/machine-id", "4c4c4544003510448052b3c04f4b4a32\n"},
    {"/run/udev/data/b8:0", "E:ID_SERIAL_SHORT=S4EWNX0N123456\nE:ID_MODEL=Samsung_SSD\n"},
    {"/run/udev/data/b8:1",
     "E:ID_PART_ENTRY_TYPE=C12A7328-F81F-11D2-BA4B-00A0C93EC93B\nE:ID_PART_ENTRY_UUID=7d0e5a1c-3b1f-4e2d-9a34-0c2b1e7f9a10\n"},
    {"/run/udev/data/b8:2", "E:ID_PART_ENTRY_TYPE=0fc63daf-8483-4772-8e79-3d69d8477de4\nE:ID_PART_ENTRY_UUID=aaaa\n"},
    {"/run/udev/data/c189:1", "E:ID_SERIAL=usb\n"},
    {"/sys/block/loop0/dev", "7:0\n"},
    {"/sys/block/sda/dev", "8:0\n"},
    {"/sys/block/sda/device/model", "Samsung SSD 860   \n"},
    {"/sys/class/drm/card0-HDMI-A-1/status", "connected\n"},
    {"/sys/class/drm/card0/device/uevent", "DRIVER=i915\nPCI_CLASS=30000\nPCI_ID=8086:3E92\n"},
    {"/sys/class/net/lo/address", "00:00:00:00:00:00\n"},
    {"/sys/class/net/docker0/address", "02:42:ac:11:00:01\n"},
    {"/sys/class/net/enp3s0/address", "3c:07:54:1a:2b:3c\n"},
    {"/sys/class/net/enp3s0/device/uevent", "DRIVER=e1000e\n"},
};

} // namespace MachineInfoTestUnit

TEST(MachineInfo, ComputerInformationTextFromFixtureMachine)
{
    using namespace MachineInfoTestUnit;
    const TMachineFacts facts = GatherMachineFacts(FixtureSources(workstation));
    EXPECT_EQ(BuildComputerInfoText(ComputerInfoItems(facts)),
              "<Data><CI>"
              "<A><![CDATA[Debian GNU/Linux 12 (bookworm)]]></A>"
              "<B><![CDATA[Linux 6.1.0-18-amd64]]></B>"
              "<C><![CDATA[]]></C>"
              "<D><![CDATA[]]></D>"
              "<E><![CDATA[1.14.2]]></E>"
              "<F><![CDATA[]]></F>"
              "<G><![CDATA[]]></G>"
              "<H><![CDATA[]]></H>"
              "<I><![CDATA[Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz]]></I>"
              "<J><![CDATA[3192.008 MHz]]></J>"
              "<K><![CDATA[Samsung SSD 860]]></K>"
              "<L><![CDATA[S4EWNX0N123456]]></L>"
              "<M><![CDATA[i915 8086:3E92]]></M>"
              "<N><![CDATA[]]></N>"
              // The machine id itself never leaves: a keyed hash of it does.
              "<P><![CDATA[1970B031-78ED-B2C6-98DA-505BA451E88F]]></P>"
              "<Q><![CDATA[]]></Q>"
              "<R><![CDATA[7d0e5a1c-3b1f-4e2d-9a34-0c2b1e7f9a10]]></R>"
              "</CI></Data>");
    // The physical interface wins over a virtual one that sorts first.
    EXPECT_EQ(BuildMacAddressBlock(facts.MacAddress),
              "<OtherData><AdditionalInfo><ZA><![CDATA[3c:07:54:1a:2b:3c]]></ZA></AdditionalInfo></OtherData>");
    EXPECT_FALSE(facts.IsParallels);
}

TEST(MachineInfo, ABareMachineGivesEmptyItems)
{
    const TMachineFacts facts = GatherMachineFacts(MachineInfoTestUnit::FixtureSources({}));
    const QStringList items = ComputerInfoItems(facts);
    EXPECT_EQ(items, QStringList({"A=Linux", "B=Linux 6.1.0-18-amd64", "C=", "D=", "E=", "F=", "G=", "H=", "I=", "J=",
                                  "K=", "L=", "M=", "N=", "P=", "Q=", "R="}));
    EXPECT_EQ(BuildMacAddressBlock(facts.MacAddress),
              "<OtherData><AdditionalInfo><ZA><![CDATA[]]></ZA></AdditionalInfo></OtherData>");
}

TEST(MachineInfo, ValuesAreCleanedBeforeTheyLeave)
{
    TMachineFacts facts;
    facts.OperatingSystem = "two\nlines|piped";
    facts.ProcessorName = "x]]><Z>injected</Z>";
    const QStringList items = ComputerInfoItems(facts);
    EXPECT_EQ(items.at(0), "A=two lines_piped");
    const QString text = BuildComputerInfoText(items);
    EXPECT_TRUE(text.contains("<A><![CDATA[two lines_piped]]></A>"));
    // "]]>" cannot end the section early: it is split across two.
    EXPECT_TRUE(text.contains("<I><![CDATA[x]]]]><![CDATA[><Z>injected</Z>]]></I>"));
    EXPECT_EQ(BuildMacAddressBlock("a|b"),
              "<OtherData><AdditionalInfo><ZA><![CDATA[a_b]]></ZA></AdditionalInfo></OtherData>");
}

TEST(MachineInfo, FindValueAndFindMac)
{
    struct Case {
        const char* output;
        const char* key;
        const char* value;
    };
    const Case values[] = {
        {"Hardware:\n      Processor Speed: 2.5 GHz\n", "Processor Speed", "2.5 GHz"},
        {"  Address: 3c-07-54-aa-bb-cc\n", "Address", "3c-07-54-aa-bb-cc"},
        {"Kernel Version: Linux 6.1: extra\n", "Kernel Version", "Linux 6.1"},
        {"Processor Speed\n", "Processor Speed", ""},
        {"processor speed: 1 GHz\n", "Processor Speed", ""},
        {"Serial Number (system): C02X\nSerial Number: second\n", "Serial Number", "second"},
    };
    for (const Case& c : values)
        EXPECT_EQ(MacInformation::FindValue(c.output, c.key), c.value) << c.output;
    EXPECT_EQ(MacInformation::FindMac("   Hardware (MAC) Address: 3c:07:54:aa:bb:cc  \n", "Hardware (MAC) Address"),
              "3c:07:54:aa:bb:cc");
    EXPECT_EQ(MacInformation::FindMac("Hardware (MAC) Address: 3c:07\n", "Hardware (MAC) Address"), "3c:07::::");
}

TEST(MachineInfo, FreeAndTotalMemory)
{
    const QString memInfo = "MemTotal:        8388608 kB\nMemFree:            4000 kB\nMemAvailable:   1 kB\n"
                            "Active:   99 kB\nInactive:           2000 kB\nInactive(anon):  7 kB\n";
    EXPECT_EQ(FreeMemoryFromMemInfo(memInfo), 6000);
    EXPECT_EQ(TotalMemoryFromMemInfo(memInfo), 8388608);
    EXPECT_EQ(FreeMemoryFromMemInfo("MemFree: 4000 kB\n"), 4000);
    EXPECT_EQ(FreeMemoryFromMemInfo("MemFree: none\nInactive: 20 kB\n"), 20);
    EXPECT_EQ(FreeMemoryFromMemInfo(""), 0);
    EXPECT_EQ(TotalMemoryFromMemInfo(""), 0);
    EXPECT_GT(GetMemoryStatus(), 0);
}

TEST(MachineInfo, LodgementSummary)
{
    EXPECT_EQ(BuildLodgementInfo(true, 1440, 900, "Debian GNU/Linux 12 (bookworm)", 8388608),
              "X=1440|Y=900|Depth=32|DPIX=72|DPIY=72|Caption=0|OS=MacDebian GNU/Linux 12 (bookworm)|Mem=8388608|");
    EXPECT_EQ(BuildLodgementInfo(false, 0, 0, "MACHINE OS 1", 1024),
              "|Depth=32|DPIX=72|DPIY=72|Caption=0|OS=MACHINE OS 1|Mem=1024|");
    // The offscreen platform offers a screen.
    const QString summary = SmallMacInformation().LodgementInfo();
    EXPECT_TRUE(summary.startsWith("X=")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("|OS=Mac"));
    EXPECT_TRUE(summary.endsWith("|"));
}

TEST(MachineInfo, SmallSummaryIsEmptyUntilGatheredAndParallelsFromVendor)
{
    const SmallMacInformation small;
    EXPECT_EQ(small.GetBiosName(), "");
    EXPECT_FALSE(small.GetIsParallels());
    int major = 1, minor = 1, build = 1;
    QString servicePack = "x";
    GetWindowsVersionInfo(major, minor, build, servicePack);
    EXPECT_EQ(major + minor + build, 0);
    EXPECT_EQ(servicePack, "");
    EXPECT_FALSE(WindowsVersion().isEmpty());

    QMap<QString, QString> vm = MachineInfoTestUnit::workstation;
    vm["/sys/class/dmi/id/sys_vendor"] = "Parallels Software International Inc.\n";
    EXPECT_TRUE(GatherMachineFacts(MachineInfoTestUnit::FixtureSources(vm)).IsParallels);
}

TEST(MachineInfo, ComputerInfoObjectsFillTheSessionStore)
{
    TQarnComputerInfo info;
    info.ExtractHardwareInfo();
    EXPECT_EQ(info.GetComputerInfoProperty().size(), 17);
    info.GetComputerInfo();
    EXPECT_TRUE(info.GetMacAddressProperty().startsWith("<OtherData>"));
    EXPECT_EQ(GetSessionMacAddress(QString(), false), info.GetMacAddressProperty());
    EXPECT_EQ(info.GenerateESID(), GenerateESID(GetSessionComputerInfo(QString(), false)));
}
