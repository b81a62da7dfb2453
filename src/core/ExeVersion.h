// The program's version and copyright, read from the embedded text "VERSIONINFO"
// (lines name=value). The program file itself carries no version resource here.
#pragma once

#include <QtCore/QString>

#include <memory>

// What a program file's version block holds. Only ProductVersion is ever filled: the
// block is not read on this platform.
class TEPInfoExe {
public:
    // LangId "0C09"; ExeName the running program.
    TEPInfoExe();

    QString LangId;
    QString ExeName;

    // Reads nothing on this platform.
    void Execute() {}

    QString CompanyName() const { return FCompanyName; }
    QString FileDescription() const { return FFileDescription; }
    QString FileVersion() const { return FFileVersion; }
    QString InternalName() const { return FInternalName; }
    QString LegalCopyright() const { return FLegalCopyright; }
    QString LegalTradeMarks() const { return FLegalTradeMarks; }
    QString OriginalFilename() const { return FOriginalFilename; }
    QString ProductName() const { return FProductName; }
    QString ProductVersion() const { return FProductVersion; }
    QString Comments() const { return FComments; }

private:
    friend class TExeVersion;

    QString FCompanyName;
    QString FFileDescription;
    QString FFileVersion;
    QString FInternalName;
    QString FLegalCopyright;
    QString FLegalTradeMarks;
    QString FOriginalFilename;
    QString FProductName;
    QString FProductVersion;
    QString FComments;
};

class TExeVersion {
public:
    explicit TExeVersion(const QString& fileName);
    ~TExeVersion();
    TExeVersion(const TExeVersion&) = delete;
    TExeVersion& operator=(const TExeVersion&) = delete;

    QString LegalCopyright() const { return FLegalCopyright; }
    QString FileVersion() const { return FFileVersion; }
    const TEPInfoExe& ExeInfo() const { return *FExeInfo; }

    // The version of the program file ("2015.1.7.488"); the name is not read.
    static QString GetFileVersion(const QString& fileName = QString());
    // The value "Version" or "Copyright" of "VERSIONINFO"; empty when the line is missing.
    static QString GetProductVersion();
    static QString GetCopyright();

private:
    QString FLegalCopyright;
    QString FFileVersion;
    std::unique_ptr<TEPInfoExe> FExeInfo;
};
