// The user's settings for one income year: ~/Documents/.qarn/qarn<year>.ini.
// Each operation opens the file anew; one that writes saves the whole file before it
// returns. A file that cannot be written raises EFileAccessError.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TQarnIniFile;

class TQarnRegistry {
public:
    // Sets the run's settings file and recent-files section for the year; creates the
    // folder ".qarn" when the Documents folder exists.
    explicit TQarnRegistry(int TaxYear);

    static QString GetIniFilePathAndName(int TaxYear);

    // Records the file as the most recent; a name that differs from an entry only in
    // letter case replaces it. entryPath is not used.
    static void SaveRecentFilesToReg(const QString& sFileName, const QString& entryPath = QString());
    // Always four entries, most recent first, unused ones empty.
    static QStringList GetRecentFiles(const QString& entryPath = QString());

    static void SaveDisplayFirstTimePopUpToRegistry(bool toDisplay);
    // True when absent (and then written so); a stored text that is no Boolean reads as
    // true and is rewritten.
    static bool GetDisplayFirstTimePopUpFromRegistry();

    // The folder holding the help pages ("help/"), in double quotes: the setting HELP/PATH
    // when it names one, else <program folder>/../share/qarn.
    static QString HelpDirectory();
    // True only when "ENABLE" of "SHOWLODGE" reads "1".
    static bool ShowLodge();

    // ~/Documents/.qarn/393012; the folder is not created here.
    static QString GetAsidFilePathAndName();
    // The ".qarn" folder made 0700 and the program's own files in it (settings, log,
    // identity) 0600, however they were left; only a real folder and regular files are
    // changed, never what a link points to.
    static void TightenPrivateFiles();
    static QString GetStringKey(int n);

    // Encrypted values (section "QARN", keys are decimal numbers, values the upper-case
    // hex of EncryptRegistry).
    static void WriteBinaryDataItemToRegistry(TQarnIniFile& iniFile, const QString& regValName,
                                              const QByteArray& dataToWrite);
    // Raises ECryptoError when the stored text does not decrypt.
    static QString GetRegistryValue(const QString& sValueName, bool decryptVal);
    static void SaveSettingsToRegistry(const QString& vURL, const QString& pfURL, const QString& lURL,
                                       const QString& aURL, const QString& cpURL, const QString& connURL,
                                       const QString& sslOn, const QString& debugOn);
    static void SaveProxySettingsToRegistry(const QString& Server, const QString& Port, const QString& Username,
                                            const QString& Password, bool basicAuth);

    // The client identity file, for diagnosis.
    static QString GetAsid();
    static QString GetAsidEncrypted();
    static QString GetAsidLocation();

private:
    static QString IniPath();
    static QString RecentFilesSection();
};
