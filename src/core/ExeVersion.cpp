#include "core/ExeVersion.h"

#include "core/Resources.h"

#include <QtCore/QCoreApplication>

namespace ExeVersionUnit {

const QString VersionResource = QStringLiteral("VERSIONINFO");

// The resource's lines; it is built into the program, so it is read once, not at each
// of the start's several version and copyright reads. No lines when it is missing.
const QStringList& VersionLines()
{
    static const QStringList lines = [] {
        try {
            return ReadResourceLines(VersionResource);
        } catch (const EResNotFound&) {
            return QStringList();
        }
    }();
    return lines;
}

// The value of the first line "name=value" of the resource; empty when the name or the
// resource is missing.
QString VersionValue(const QString& name)
{
    for (const QString& line : VersionLines()) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

} // namespace ExeVersionUnit

TEPInfoExe::TEPInfoExe()
    : LangId(QStringLiteral("0C09"))
{
    if (QCoreApplication::instance())
        ExeName = QCoreApplication::applicationFilePath();
}

TExeVersion::TExeVersion(const QString& fileName)
    : FExeInfo(std::make_unique<TEPInfoExe>())
{
    if (!fileName.isEmpty())
        FExeInfo->ExeName = fileName;
    FExeInfo->Execute();
    FExeInfo->FProductVersion = GetProductVersion();
    FFileVersion = FExeInfo->FProductVersion;
    FLegalCopyright = GetCopyright();
}

TExeVersion::~TExeVersion() = default;

QString TExeVersion::GetFileVersion(const QString& fileName)
{
    const TExeVersion version(fileName);
    return version.FileVersion();
}

QString TExeVersion::GetProductVersion()
{
    return ExeVersionUnit::VersionValue(QStringLiteral("Version"));
}

QString TExeVersion::GetCopyright()
{
    return ExeVersionUnit::VersionValue(QStringLiteral("Copyright"));
}
