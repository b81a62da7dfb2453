/*
 * Reads and writes the settings of one income year and names the private files kept beside them.
 * The constructor puts the path and the recent-files section into two variables of the unit, which
 * the static methods reach through IniPath and RecentFilesSection, so it has to run before them or
 * they fall back to the default year. Settings are opened through OpenSettings, which deals with a
 * damaged file before a value is read. Writers change values in the opened object and then call
 * UpdateFile. Encrypted values go through EncryptRegistry and hex on the way in, and back through
 * both in GetRegistryValue.
 */
#include "core/QarnRegistry.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeBoolean.h"
#include "core/ClientIdentity.h"
#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/Encrypt.h"
#include "core/FileAccess.h"
#include "core/Folders.h"
#include "core/IniFile.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "platform/UserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace QarnRegistryUnit {

// Used only by IniPath and RecentFilesSection while the constructor has not yet run.
constexpr int defaultTaxYear = 2015;
// Names a file, not a value: its decimal text is the file name in the ".qarn" folder.
constexpr int asidFileKey = 393012;

// These names are part of the file format. Changing one makes the values already stored under it
// read as absent.
const QString sectionQarn = QStringLiteral("QARN");
const QString keyFirstTimePopUp = QStringLiteral("DisplayFirstTimePopUp");
const QString sectionHelp = QStringLiteral("HELP");
const QString keyHelpPath = QStringLiteral("PATH");

// Set by the constructor for the whole run; every caller passes the same year.
QString iniPath;
QString recentFilesSection;

QString QarnFolder()
{
    return GetMyDocumentsDir() + QStringLiteral("/.qarn");
}

// The flag must come back through TryStrToBool, which reads any number other than 0 as true.
// ShowLodge does not read this form: it compares with "1" exactly.
QString BoolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString RecentKey(int i)
{
    return QStringLiteral("RECENT_") + IntToStr(i);
}

// A settings file that cannot be read (over its cap, not decodable) is moved aside as
// "<name>.<time>.bad", logged and reported once; the settings start afresh.
void SetAsideDamaged(TQarnIniFile& ini)
{
    const QString path = ini.FileName();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QLatin1Char('.') + stamp + QStringLiteral(".bad");
    // The stamp is exact only to the second, so a second damaged file in that second gets "-2"
    // before ".bad". The link test is needed because exists() follows links and reports false for
    // one whose target is gone.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n) + QStringLiteral(".bad");
    // Copied before ForgetDamage below, since the log line and the message still need the text.
    const QString damage = ini.Damage();
    // When the rename fails the damage mark stays on the object and only the log is written. The
    // user sees a message only after the old file has really been kept under its new name.
    if (!QFile::rename(path, aside)) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("The settings file %1 could not be read (%2) and could not be moved aside; it is left "
                                "as it is.")
                     .arg(path, damage));
        return;
    }
    ini.ForgetDamage();
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
             QStringLiteral("The settings file %1 could not be read (%2); it was kept as %3 and the settings "
                            "start afresh.")
                 .arg(path, damage, aside));
    qarnMessageDlg(QStringLiteral("Your Qarn settings could not be read (%1), so Qarn starts with fresh settings. "
                                  "The old settings file was kept as %2.")
                       .arg(damage, aside),
                   mtWarning, mbOK, 0, QarnCaption);
}

// The settings file of the run, read; a damaged one is set aside first.
TQarnIniFile OpenSettings(const QString& path)
{
    TQarnIniFile ini(path);
    if (!ini.Damage().isEmpty())
        SetAsideDamaged(ini);
    return ini;
}

// Changes only the opened object; the caller has to finish with UpdateFile, which lets several
// values share one save.
void WriteEncrypted(TQarnIniFile& ini, int key, const QString& value)
{
    TQarnRegistry::WriteBinaryDataItemToRegistry(ini, TQarnRegistry::GetStringKey(key), EncryptRegistry(value));
}

} // namespace QarnRegistryUnit

// The object itself keeps nothing. The year goes into variables shared by the static methods, so
// constructing with another year would redirect all of them.
TQarnRegistry::TQarnRegistry(int TaxYear)
{
    QarnRegistryUnit::iniPath = GetIniFilePathAndName(TaxYear);
    QarnRegistryUnit::recentFilesSection = QStringLiteral("RECENT_FILES_") + IntToStr(TaxYear);
}

// More than a name lookup: each call also creates the folder if needed. The year 2015 gives
// "qarn2015.ini" in it.
QString TQarnRegistry::GetIniFilePathAndName(int TaxYear)
{
    const QString folder = QarnRegistryUnit::QarnFolder();
    // A fresh Linux account may have no Documents folder: make the whole path.
    ForcePrivateDirectories(folder);
    return folder + QStringLiteral("/qarn") + IntToStr(TaxYear) + QStringLiteral(".ini");
}

// The fallback path is not remembered, so a later constructor call still decides the file for the
// calls that follow it.
QString TQarnRegistry::IniPath()
{
    if (QarnRegistryUnit::iniPath.isEmpty())
        return GetIniFilePathAndName(QarnRegistryUnit::defaultTaxYear);
    return QarnRegistryUnit::iniPath;
}

QString TQarnRegistry::RecentFilesSection()
{
    if (QarnRegistryUnit::recentFilesSection.isEmpty())
        return QStringLiteral("RECENT_FILES_") + IntToStr(QarnRegistryUnit::defaultTaxYear);
    return QarnRegistryUnit::recentFilesSection;
}

// With A, B, C, D stored, saving "c" gives c, A, B, D: the old entry goes and the new spelling is
// kept. Saving a new name E gives E, A, B, C, and D drops out.
void TQarnRegistry::SaveRecentFilesToReg(const QString& sFileName, const QString& entryPath)
{
    Q_UNUSED(entryPath);
    // A name with a line break would write lines of its own into the file.
    if (sFileName.contains(QLatin1Char('\n')) || sFileName.contains(QLatin1Char('\r')))
        return;
    TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    const QString section = RecentFilesSection();
    QStringList list;
    for (int i = 1; i <= 4; ++i)
        list.append(ini.ReadString(section, QarnRegistryUnit::RecentKey(i), QString()));
    qsizetype found = -1;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (list.at(k).compare(sFileName, Qt::CaseInsensitive) == 0) {
            found = k;
            break;
        }
    }
    // Removal comes before the prepend, since found is an index into the list as it was read.
    if (found >= 0)
        list.removeAt(found);
    list.prepend(sFileName);
    // The list has four entries here if an old one was removed and five if not, so at(i - 1) is in
    // range for all four keys and a fifth entry is simply not written.
    for (int i = 1; i <= 4; ++i)
        ini.WriteString(section, QarnRegistryUnit::RecentKey(i), list.at(i - 1));
    ini.UpdateFile();
}

// Unused places come back as empty strings, so callers have to pass over them and cannot judge by
// the size of the list.
QStringList TQarnRegistry::GetRecentFiles(const QString& entryPath)
{
    Q_UNUSED(entryPath);
    const TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    QStringList list;
    for (int i = 1; i <= 4; ++i)
        list.append(ini.ReadString(RecentFilesSection(), QarnRegistryUnit::RecentKey(i), QString()));
    return list;
}

void TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(bool toDisplay)
{
    TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    ini.WriteString(QarnRegistryUnit::sectionQarn, QarnRegistryUnit::keyFirstTimePopUp,
                    QarnRegistryUnit::BoolText(toDisplay));
    ini.UpdateFile();
}

bool TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry()
{
    using namespace QarnRegistryUnit;
    TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    bool value = true;
    // Both tests must hold: the key is there and its text is a Boolean. Otherwise control falls
    // through to the repair below.
    if (ini.ValueExists(sectionQarn, keyFirstTimePopUp)
        && TryStrToBool(ini.ReadString(sectionQarn, keyFirstTimePopUp, QString()), value))
        return value;
    // Absent, or damaged: a broken flag must not stop the start, so it reads as its
    // default and is written back sound.
    ini.WriteString(sectionQarn, keyFirstTimePopUp, BoolText(true));
    // Only a file access error is swallowed, and the answer is true either way. If the save fails,
    // the next call finds the same state and tries again.
    try {
        ini.UpdateFile();
    } catch (const EFileAccessError&) {
        // Something that is no settings file stands in its place: the start goes on.
    }
    return true;
}

QString TQarnRegistry::HelpDirectory()
{
    using namespace QarnRegistryUnit;
    // The folder that holds "help/": the setting when one names it, else where the
    // program's data is installed beside it (<prefix>/share/qarn). A bundle path of
    // another platform is no setting.
    const QString value = QarnRegistryUnit::OpenSettings(IniPath()).ReadString(sectionHelp, keyHelpPath, QString());
    if (!value.trimmed().isEmpty() && !value.contains(QLatin1String(".app/Contents")))
        return value;
    // cleanPath resolves the ".." in the text itself: a program in /usr/bin gives /usr/share/qarn.
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/qarn"));
    return QLatin1Char('"') + installed + QLatin1Char('"');
}

// The text must be exactly "1". An absent key, "-1" or "True" all give false.
bool TQarnRegistry::ShowLodge()
{
    return QarnRegistryUnit::OpenSettings(IniPath()).ReadString(QStringLiteral("SHOWLODGE"), QStringLiteral("ENABLE"), QString())
        == QStringLiteral("1");
}

QString TQarnRegistry::GetAsidFilePathAndName()
{
    return QarnRegistryUnit::QarnFolder() + QLatin1Char('/') + GetStringKey(QarnRegistryUnit::asidFileKey);
}

// The modes are octal: 0700 lets only the owner enter the folder, 0600 lets only the owner read
// and write a file.
void TQarnRegistry::TightenPrivateFiles()
{
    constexpr unsigned privateFolder = 0700;
    constexpr unsigned privateFile = 0600;
    const QString folder = QarnRegistryUnit::QarnFolder();
    // The folder comes first; when its mode cannot be set, the files in it are left as they are.
    if (!qarn::platform::TightenFolderMode(folder, privateFolder))
        return;
    for (const QString& file : {IniPath(), GetLogFilePathAndName(), GetAsidFilePathAndName()})
        qarn::platform::TightenFileMode(file, privateFile);
}

// Gives both the value names in the "QARN" section and the name of the identity file, so a change
// here would lose track of both.
QString TQarnRegistry::GetStringKey(int n)
{
    return IntToStr(n);
}

// Expects data that is already encrypted and only turns it into hex text, as an ini value cannot
// hold raw bytes. It does not save: the caller calls UpdateFile.
void TQarnRegistry::WriteBinaryDataItemToRegistry(TQarnIniFile& iniFile, const QString& regValName,
                                                  const QByteArray& dataToWrite)
{
    iniFile.WriteString(QarnRegistryUnit::sectionQarn, regValName, MemoryStreamToHex(dataToWrite));
}

// The exact reverse of WriteEncrypted: hex to bytes, then decryption. decryptVal changes nothing,
// the value is decrypted whatever is passed. sValueName is the decimal key, such as "22" for the
// first value of SaveSettingsToRegistry.
QString TQarnRegistry::GetRegistryValue(const QString& sValueName, bool decryptVal)
{
    Q_UNUSED(decryptVal);
    const TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    return DecryptRegistry(HexToMemoryStream(ini.ReadString(QarnRegistryUnit::sectionQarn, sValueName, QString())));
}

// The numbers are the names under which the values are stored, so readers must use the same ones,
// and renumbering would orphan what existing files hold. All eight are set before the single
// UpdateFile, and an empty argument replaces the stored value too.
void TQarnRegistry::SaveSettingsToRegistry(const QString& vURL, const QString& pfURL, const QString& lURL,
                                           const QString& aURL, const QString& cpURL, const QString& connURL,
                                           const QString& sslOn, const QString& debugOn)
{
    using QarnRegistryUnit::WriteEncrypted;
    TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    WriteEncrypted(ini, 22, vURL);
    WriteEncrypted(ini, 37, pfURL);
    WriteEncrypted(ini, 16, lURL);
    WriteEncrypted(ini, 67, aURL);
    WriteEncrypted(ini, 38, cpURL);
    WriteEncrypted(ini, 12, connURL);
    WriteEncrypted(ini, 77, sslOn);
    WriteEncrypted(ini, 88, debugOn);
    ini.UpdateFile();
}

// Works like SaveSettingsToRegistry with its own set of keys. The basicAuth flag is encrypted as
// "-1" or "0", so a reader gets that text back and has to convert it.
void TQarnRegistry::SaveProxySettingsToRegistry(const QString& Server, const QString& Port, const QString& Username,
                                                const QString& Password, bool basicAuth)
{
    using QarnRegistryUnit::WriteEncrypted;
    TQarnIniFile ini = QarnRegistryUnit::OpenSettings(IniPath());
    WriteEncrypted(ini, 31, QarnRegistryUnit::BoolText(basicAuth));
    WriteEncrypted(ini, 53, Server);
    WriteEncrypted(ini, 18, Port);
    WriteEncrypted(ini, 26, Username);
    WriteEncrypted(ini, 47, Password);
    ini.UpdateFile();
}

QString TQarnRegistry::GetAsid()
{
    return TAsid::GetAsid();
}

// A missing file and one that yields no text give the same placeholder. It is text for display, so
// a caller must not take it for an identity.
QString TQarnRegistry::GetAsidEncrypted()
{
    const QString path = GetAsidFilePathAndName();
    const QString raw = QFile::exists(path) ? TAsid::ReadAsidFromFileEncrypted(path) : QString();
    return raw.isEmpty() ? QStringLiteral("<No value found>") : raw;
}

QString TQarnRegistry::GetAsidLocation()
{
    return GetAsidFilePathAndName();
}
