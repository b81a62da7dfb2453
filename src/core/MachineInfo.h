// Facts about the machine that the agency's services expect: the computer-information
// text and the MAC-address block of every request, and the environment summary of a
// lodgment. The facts are gathered once per run on a background thread; until then
// they read empty (and false).
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <cstdint>
#include <functional>
#include <memory>

struct TMachineFacts {
    QString OperatingSystem;
    QString KernelVersion;
    QString FirmwareVersion;
    QString SerialNumber;
    QString ProcessorName;
    QString ProcessorSpeed;
    QString HardwareUUID;
    QString BluetoothAddress;
    QString EfiPartitionUUID;
    QString DiskModel;
    QString DiskSerialNumber;
    QString GraphicsChipset;
    QString MacAddress;
    bool IsParallels = false;
};

// Where the facts are read from. The machine's own files by default; tests hand in
// fixture texts.
struct TMachineSources {
    // The file's text; empty when it is missing or unreadable.
    std::function<QString(const QString& path)> ReadText;
    // The names in a folder, sorted; empty when it is missing.
    std::function<QStringList(const QString& folder)> ListFolder;
    // The kernel's name and release, as uname gives them.
    std::function<QString()> KernelVersion;

    static TMachineSources System();
};

TMachineFacts GatherMachineFacts(const TMachineSources& sources);

// One parser per source text.
// "key: value" outputs: the trimmed text between the first and second ":" of the first
// line whose trimmed text before the first ":" is key (case counts).
QString FindValueIn(const QString& output, const QString& key);
// As FindValueIn, but six ":"-separated pieces are kept (a MAC address keeps its colons).
QString FindMacIn(const QString& output, const QString& key);
// PRETTY_NAME of os-release, else NAME and VERSION, else "Linux".
QString OsReleaseName(const QString& osRelease);
// The UUID of an EFI system partition from its udev record; empty for other devices.
QString EfiPartitionUuid(const QString& udevRecord);
// "driver vendor:device" of a graphics card's uevent text.
QString GraphicsChipsetFromUevent(const QString& uevent);
bool FindParallels(const QString& systemVendor);
// Free and inactive memory in KB of a meminfo text; 0 when neither is found.
int64_t FreeMemoryFromMemInfo(const QString& memInfo);
int64_t TotalMemoryFromMemInfo(const QString& memInfo);

// The seventeen items A to N, P, Q, R as "letter=value", line feeds made blanks and
// "|" made "_".
QStringList ComputerInfoItems(const TMachineFacts& facts);
// "<Data><CI><A><![CDATA[...]]></A>...</CI></Data>"
QString BuildComputerInfoText(const QStringList& items);
// "<OtherData><AdditionalInfo><ZA><![CDATA[...]]></ZA></AdditionalInfo></OtherData>"
QString BuildMacAddressBlock(const QString& macAddress);
// "X=w|Y=h|Depth=32|DPIX=72|DPIY=72|Caption=0|OS=Mac...|Mem=kb|"; without a screen the
// text starts at "|Depth=32".
QString BuildLodgementInfo(bool hasScreen, int width, int height, const QString& osText, int64_t memoryKb);

class MacInformation {
public:
    // Gathers the machine's facts on the run's first call; later calls reuse them.
    MacInformation();

    static QString FindValue(const QString& output, const QString& key) { return FindValueIn(output, key); }
    static QString FindMac(const QString& output, const QString& key) { return FindMacIn(output, key); }
    // Looks again, and refreshes the operating-system text too.
    bool GetIsParallels();

    // What has been gathered so far: empty (and false) until the first gathering ends.
    static TMachineFacts Facts();
};

class TQarnComputerInfoWindows {
public:
    TQarnComputerInfoWindows();

    void ExtractHardwareInfo();
    // Builds the two texts and puts them into the session store.
    void GetComputerInfo();
    QString GenerateESID() const;

    std::unique_ptr<MacInformation> MacData;
    QStringList FComputerInfo;
    QString FMacAddress;
};

class TQarnComputerInfo {
public:
    TQarnComputerInfo();
    ~TQarnComputerInfo();

    void GetComputerInfo();
    void ExtractHardwareInfo();
    QString GenerateESID() const;
    QString GetMacAddressProperty() const;
    QStringList GetComputerInfoProperty() const;

private:
    std::unique_ptr<TQarnComputerInfoWindows> Info;
};

// Started once at start-up; fills the session's machine data and ends. An error ends it
// quietly, leaving the session values empty. The starter connects finished() to
// deleteLater() so that it frees itself.
class TComputerInfoThread : public QThread {
protected:
    void run() override;
};

class SmallMacInformation {
public:
    // Keeps the operating-system text on the run's first call.
    SmallMacInformation();

    QString GetBiosName() const;
    bool GetIsParallels() const;
    QString LodgementInfo() const;
};

void GetWindowsVersionInfo(int& major, int& minor, int& build, QString& servicePack);
QString WindowsVersion();
// Free and inactive memory in KB; 0 when it cannot be read.
int64_t GetMemoryStatus();
