#include "core/MachineInfo.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/ClientIdentity.h"
#include "core/CryptoHelper.h"
#include "core/Encrypt.h"
#include "platform/Platform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <mutex>

// The services name these facts after the tools of another system; here each comes
// from the nearest Linux source, read directly (no shell, no temporary files):
//   operating-system text  os-release PRETTY_NAME
//   kernel version         uname: system name and release
//   firmware version       DMI bios_version (the boot ROM version)
//   system serial number   DMI product_serial (readable by root only, else empty)
//   processor name, speed  /proc/cpuinfo "model name", "cpu MHz"
//   hardware UUID          derived from /etc/machine-id with a keyed hash, as that
//                          file asks of programs that need a stable machine id (DMI
//                          product_uuid is root-only)
//   Bluetooth address      no source readable without privileges: empty
//   EFI partition UUID     the udev record of the partition of the EFI system type
//   disk model, serial     the first disk in /sys/block with a model; its serial, or
//                          the udev record's short serial
//   graphics chipset       the first DRM card's driver and PCI id
//   MAC address            the first network interface with a device and an address
//   Parallels machine      the DMI system vendor names Parallels
//   memory                 /proc/meminfo (already in KB, so no page arithmetic)
namespace MachineInfoUnit {

const QString osReleasePath = QStringLiteral("/etc/os-release");
const QString osReleaseFallbackPath = QStringLiteral("/usr/lib/os-release");
const QString memInfoPath = QStringLiteral("/proc/meminfo");
const QString systemVendorPath = QStringLiteral("/sys/class/dmi/id/sys_vendor");
const QString efiSystemPartitionType = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");

QMutex factsMutex;
TMachineFacts facts;
std::once_flag gatherOnce;

std::once_flag osTextOnce;
QString osText;

QString ReadSystemText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList ListSystemFolder(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString SystemKernelVersion()
{
    return qarn::platform::KernelVersion();
}

QString OsText(const TMachineSources& sources)
{
    QString text = sources.ReadText(osReleasePath);
    if (text.isEmpty())
        text = sources.ReadText(osReleaseFallbackPath);
    return OsReleaseName(text);
}

// "E:NAME=value" lines of a udev record.
QString UdevProperty(const QString& record, const QString& name)
{
    const QString prefix = QStringLiteral("E:") + name + QLatin1Char('=');
    for (const QString& line : record.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return QString();
}

// "NAME=value" lines of a uevent or os-release text, quotes removed.
QString AssignedValue(const QString& text, const QString& name)
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith(prefix))
            continue;
        QString value = line.mid(prefix.size()).trimmed();
        if (value.size() >= 2
            && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QString();
}

// The number after key, past blanks and control characters; -1 when there is none.
int64_t NumberAfter(const QString& text, const QString& key, qsizetype& position)
{
    const qsizetype found = text.indexOf(key, position);
    if (found < 0)
        return -1;
    qsizetype i = found + key.size();
    while (i < text.size() && text.at(i).unicode() <= 32)
        ++i;
    int64_t number = 0;
    bool any = false;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        number = number * 10 + (text.at(i).unicode() - u'0');
        any = true;
        ++i;
    }
    position = i;
    return any ? number : -1;
}

QString Sanitised(QString value)
{
    return value.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('|'), QLatin1Char('_'));
}

// A value that holds "]]>" would end its CDATA section and let the rest be read as
// markup; split it across two sections so that it arrives as it stands.
QString CData(QString value)
{
    return QStringLiteral("<![CDATA[") + value.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"))
        + QStringLiteral("]]>");
}

// The machine id is never sent as it stands: an HMAC-SHA256 of this program's own
// application id under it, shaped as a UUID, stays stable per machine and says nothing
// about the id itself.
QString MachineUuid(const QString& machineId)
{
    const QByteArray key = machineId.trimmed().toLatin1();
    if (key.isEmpty())
        return QString();
    static const QByteArray applicationId = QByteArrayLiteral("qarn-hardware-uuid");
    // Qt's own HMAC: the cryptographic library's first use reads its configuration and
    // loads its providers, work the start-up thread need not do for one digest.
    const QByteArray mac = QMessageAuthenticationCode::hash(applicationId, key, QCryptographicHash::Sha256);
    if (mac.size() < 16)
        return QString();
    const QString hex = MemoryStreamToHex(mac.left(16));
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) + QLatin1Char('-')
        + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}

void Publish(const TMachineFacts& gathered)
{
    QMutexLocker lock(&factsMutex);
    facts = gathered;
}

} // namespace MachineInfoUnit

TMachineSources TMachineSources::System()
{
    TMachineSources sources;
    sources.ReadText = &MachineInfoUnit::ReadSystemText;
    sources.ListFolder = &MachineInfoUnit::ListSystemFolder;
    sources.KernelVersion = &MachineInfoUnit::SystemKernelVersion;
    return sources;
}

TMachineFacts GatherMachineFacts(const TMachineSources& sources)
{
    using namespace MachineInfoUnit;
    TMachineFacts result;
    result.OperatingSystem = OsText(sources);
    result.KernelVersion = sources.KernelVersion();
    result.FirmwareVersion = sources.ReadText(QStringLiteral("/sys/class/dmi/id/bios_version")).trimmed();
    result.SerialNumber = sources.ReadText(QStringLiteral("/sys/class/dmi/id/product_serial")).trimmed();

    const QString cpuInfo = sources.ReadText(QStringLiteral("/proc/cpuinfo"));
    result.ProcessorName = FindValueIn(cpuInfo, QStringLiteral("model name"));
    const QString megahertz = FindValueIn(cpuInfo, QStringLiteral("cpu MHz"));
    if (!megahertz.isEmpty())
        result.ProcessorSpeed = megahertz + QStringLiteral(" MHz");

    result.HardwareUUID = MachineUuid(sources.ReadText(QStringLiteral("/etc/machine-id")));

    const QString udevFolder = QStringLiteral("/run/udev/data/");
    for (const QString& name : sources.ListFolder(udevFolder)) {
        if (!name.startsWith(QLatin1Char('b')))
            continue;
        result.EfiPartitionUUID = EfiPartitionUuid(sources.ReadText(udevFolder + name));
        if (!result.EfiPartitionUUID.isEmpty())
            break;
    }

    for (const QString& disk : sources.ListFolder(QStringLiteral("/sys/block"))) {
        const QString folder = QStringLiteral("/sys/block/") + disk;
        const QString model = sources.ReadText(folder + QStringLiteral("/device/model")).trimmed();
        if (model.isEmpty())
            continue;
        result.DiskModel = model;
        result.DiskSerialNumber = sources.ReadText(folder + QStringLiteral("/device/serial")).trimmed();
        if (result.DiskSerialNumber.isEmpty()) {
            const QString device = sources.ReadText(folder + QStringLiteral("/dev")).trimmed();
            if (!device.isEmpty())
                result.DiskSerialNumber =
                    UdevProperty(sources.ReadText(udevFolder + QLatin1Char('b') + device), QStringLiteral("ID_SERIAL_SHORT"));
        }
        break;
    }

    static const QRegularExpression cardName(QStringLiteral("^card[0-9]+$"));
    for (const QString& card : sources.ListFolder(QStringLiteral("/sys/class/drm"))) {
        if (!cardName.match(card).hasMatch())
            continue;
        result.GraphicsChipset =
            GraphicsChipsetFromUevent(sources.ReadText(QStringLiteral("/sys/class/drm/") + card + QStringLiteral("/device/uevent")));
        if (!result.GraphicsChipset.isEmpty())
            break;
    }

    // A physical interface (one with a device) before virtual ones.
    QString firstAddress;
    for (const QString& nic : sources.ListFolder(QStringLiteral("/sys/class/net"))) {
        if (nic == QStringLiteral("lo"))
            continue;
        const QString folder = QStringLiteral("/sys/class/net/") + nic;
        const QString address = sources.ReadText(folder + QStringLiteral("/address")).trimmed();
        if (address.isEmpty() || address == QStringLiteral("00:00:00:00:00:00"))
            continue;
        if (sources.ListFolder(folder).contains(QStringLiteral("device"))) {
            result.MacAddress = address;
            break;
        }
        if (firstAddress.isEmpty())
            firstAddress = address;
    }
    if (result.MacAddress.isEmpty())
        result.MacAddress = firstAddress;

    result.IsParallels = FindParallels(sources.ReadText(systemVendorPath));
    return result;
}

QString FindValueIn(const QString& output, const QString& key)
{
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0 || line.left(colon).trimmed() != key)
            continue;
        const QString rest = line.mid(colon + 1);
        const qsizetype second = rest.indexOf(QLatin1Char(':'));
        return (second < 0 ? rest : rest.left(second)).trimmed();
    }
    return QString();
}

QString FindMacIn(const QString& output, const QString& key)
{
    for (const QString& raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0 || line.left(colon).trimmed() != key)
            continue;
        QStringList pieces = line.split(QLatin1Char(':')).mid(1, 6);
        while (pieces.size() < 6)
            pieces.append(QString());
        return pieces.join(QLatin1Char(':')).trimmed();
    }
    return QString();
}

QString OsReleaseName(const QString& osRelease)
{
    using MachineInfoUnit::AssignedValue;
    const QString pretty = AssignedValue(osRelease, QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    const QString name = (AssignedValue(osRelease, QStringLiteral("NAME")) + QLatin1Char(' ')
                          + AssignedValue(osRelease, QStringLiteral("VERSION")))
                             .trimmed();
    return name.isEmpty() ? QStringLiteral("Linux") : name;
}

QString EfiPartitionUuid(const QString& udevRecord)
{
    using MachineInfoUnit::UdevProperty;
    if (UdevProperty(udevRecord, QStringLiteral("ID_PART_ENTRY_TYPE"))
            .compare(MachineInfoUnit::efiSystemPartitionType, Qt::CaseInsensitive)
        != 0)
        return QString();
    return UdevProperty(udevRecord, QStringLiteral("ID_PART_ENTRY_UUID"));
}

QString GraphicsChipsetFromUevent(const QString& uevent)
{
    using MachineInfoUnit::AssignedValue;
    return (AssignedValue(uevent, QStringLiteral("DRIVER")) + QLatin1Char(' ')
            + AssignedValue(uevent, QStringLiteral("PCI_ID")))
        .trimmed();
}

bool FindParallels(const QString& systemVendor)
{
    return systemVendor.contains(QStringLiteral("Parallels"));
}

int64_t FreeMemoryFromMemInfo(const QString& memInfo)
{
    using MachineInfoUnit::NumberAfter;
    int64_t result = 0;
    qsizetype position = 0;
    const int64_t freeKb = NumberAfter(memInfo, QStringLiteral("MemFree:"), position);
    if (freeKb >= 0)
        result = freeKb;
    const int64_t inactive = NumberAfter(memInfo, QStringLiteral("Inactive:"), position);
    if (inactive >= 0)
        result += inactive;
    return result;
}

int64_t TotalMemoryFromMemInfo(const QString& memInfo)
{
    qsizetype position = 0;
    const int64_t total = MachineInfoUnit::NumberAfter(memInfo, QStringLiteral("MemTotal:"), position);
    return total < 0 ? 0 : total;
}

QStringList ComputerInfoItems(const TMachineFacts& facts)
{
    const std::pair<char, QString> items[] = {
        {'A', facts.OperatingSystem}, {'B', facts.KernelVersion},    {'C', QString()},
        {'D', QString()},             {'E', facts.FirmwareVersion},  {'F', facts.SerialNumber},
        {'G', QString()},             {'H', QString()},              {'I', facts.ProcessorName},
        {'J', facts.ProcessorSpeed},  {'K', facts.DiskModel},        {'L', facts.DiskSerialNumber},
        {'M', facts.GraphicsChipset}, {'N', QString()},              {'P', facts.HardwareUUID},
        {'Q', facts.BluetoothAddress}, {'R', facts.EfiPartitionUUID},
    };
    QStringList lines;
    for (const auto& [letter, value] : items)
        lines.append(QString(QLatin1Char(letter)) + QLatin1Char('=') + MachineInfoUnit::Sanitised(value));
    return lines;
}

QString BuildComputerInfoText(const QStringList& items)
{
    QString text = QStringLiteral("<Data><CI>");
    for (const QString& item : items) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString letter = item.left(equals);
        const QString value = equals < 0 ? QString() : item.mid(equals + 1);
        text += QLatin1Char('<') + letter + QLatin1Char('>') + MachineInfoUnit::CData(value) + QStringLiteral("</")
            + letter + QLatin1Char('>');
    }
    return text + QStringLiteral("</CI></Data>");
}

QString BuildMacAddressBlock(const QString& macAddress)
{
    QString mac = macAddress;
    mac.replace(QLatin1Char('|'), QLatin1Char('_'));
    return QStringLiteral("<OtherData><AdditionalInfo><ZA>") + MachineInfoUnit::CData(mac)
        + QStringLiteral("</ZA></AdditionalInfo></OtherData>");
}

QString BuildLodgementInfo(bool hasScreen, int width, int height, const QString& osText, int64_t memoryKb)
{
    QString os = osText;
    if (!os.startsWith(QStringLiteral("Mac"), Qt::CaseInsensitive))
        os.prepend(QStringLiteral("Mac"));
    QString text;
    if (hasScreen)
        text = QStringLiteral("X=") + IntToStr(width) + QStringLiteral("|Y=") + IntToStr(height);
    return text + QStringLiteral("|Depth=32|DPIX=72|DPIY=72|Caption=0|OS=") + os + QStringLiteral("|Mem=")
        + IntToStr(memoryKb) + QLatin1Char('|');
}

MacInformation::MacInformation()
{
    std::call_once(MachineInfoUnit::gatherOnce,
                   [] { MachineInfoUnit::Publish(GatherMachineFacts(TMachineSources::System())); });
}

bool MacInformation::GetIsParallels()
{
    using namespace MachineInfoUnit;
    const TMachineSources sources = TMachineSources::System();
    const bool parallels = FindParallels(sources.ReadText(systemVendorPath));
    const QString os = OsText(sources);
    QMutexLocker lock(&factsMutex);
    facts.IsParallels = parallels;
    facts.OperatingSystem = os;
    return parallels;
}

TMachineFacts MacInformation::Facts()
{
    QMutexLocker lock(&MachineInfoUnit::factsMutex);
    return MachineInfoUnit::facts;
}

TQarnComputerInfoWindows::TQarnComputerInfoWindows()
    : MacData(std::make_unique<MacInformation>())
{
}

void TQarnComputerInfoWindows::ExtractHardwareInfo()
{
    const TMachineFacts facts = MacInformation::Facts();
    FComputerInfo = ComputerInfoItems(facts);
    FMacAddress = MachineInfoUnit::Sanitised(facts.MacAddress);
}

void TQarnComputerInfoWindows::GetComputerInfo()
{
    FMacAddress = BuildMacAddressBlock(FMacAddress);
    SetSessionComputerInfo(BuildComputerInfoText(FComputerInfo));
    SetSessionMacAddress(FMacAddress);
}

QString TQarnComputerInfoWindows::GenerateESID() const
{
    return ::GenerateESID(GetSessionComputerInfo(QString(), false));
}

TQarnComputerInfo::TQarnComputerInfo()
    : Info(std::make_unique<TQarnComputerInfoWindows>())
{
}

TQarnComputerInfo::~TQarnComputerInfo() = default;

void TQarnComputerInfo::GetComputerInfo()
{
    Info->GetComputerInfo();
}

void TQarnComputerInfo::ExtractHardwareInfo()
{
    Info->ExtractHardwareInfo();
}

QString TQarnComputerInfo::GenerateESID() const
{
    return Info->GenerateESID();
}

QString TQarnComputerInfo::GetMacAddressProperty() const
{
    return Info->FMacAddress;
}

QStringList TQarnComputerInfo::GetComputerInfoProperty() const
{
    return Info->FComputerInfo;
}

void TComputerInfoThread::run()
{
    try {
        TQarnComputerInfo info;
        info.ExtractHardwareInfo();
        info.GetComputerInfo();
    } catch (...) {
        // Machine data is optional: the requests then carry it empty.
    }
}

SmallMacInformation::SmallMacInformation()
{
    std::call_once(MachineInfoUnit::osTextOnce,
                   [] { MachineInfoUnit::osText = MachineInfoUnit::OsText(TMachineSources::System()); });
}

QString SmallMacInformation::GetBiosName() const
{
    return MacInformation::Facts().FirmwareVersion;
}

bool SmallMacInformation::GetIsParallels() const
{
    return MacInformation::Facts().IsParallels;
}

QString SmallMacInformation::LodgementInfo() const
{
    bool hasScreen = false;
    int width = 0;
    int height = 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            hasScreen = true;
            width = screen->geometry().width();
            height = screen->geometry().height();
        }
    }
    return BuildLodgementInfo(hasScreen, width, height, WindowsVersion(),
                              TotalMemoryFromMemInfo(MachineInfoUnit::ReadSystemText(MachineInfoUnit::memInfoPath)));
}

void GetWindowsVersionInfo(int& major, int& minor, int& build, QString& servicePack)
{
    major = 0;
    minor = 0;
    build = 0;
    servicePack.clear();
}

QString WindowsVersion()
{
    SmallMacInformation keep;
    return MachineInfoUnit::osText;
}

int64_t GetMemoryStatus()
{
    return FreeMemoryFromMemInfo(MachineInfoUnit::ReadSystemText(MachineInfoUnit::memInfoPath));
}
