/*
 * Lays out a folder of empty help pages in the test's home and points the help setting at it. The
 * page names come from the start addresses of two modules and the topics of the embedded mapping,
 * so they follow the mapping without a list kept here. The setting is written last, once the files
 * exist.
 */
#include "HelpPages.h"

#include "TestSupport.h"
#include "core/HelpMapping.h"
#include "core/IniFile.h"
#include "core/QarnRegistry.h"
#include "core/XMLResource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace qarn::test {

QString InstallHelpPages()
{
    const QString folder = HomeDir() + QStringLiteral("/installed");
    QStringList urls{GetHelpUrl(QString(), HelpModuleQarn), GetHelpUrl(QString(), HelpModuleCGT)};
    const TQarnXMLResource mapping(QStringLiteral("HelpMapping"), true);
    for (const TQarnXMLNode& module : mapping.DocumentElement().Children(QStringLiteral("module"))) {
        for (const TQarnXMLNode& map : module.Children(QStringLiteral("map")))
            urls << QStringLiteral("help/frames.html?p=") + map.Attribute(QStringLiteral("url"));
    }
    for (const QString& url : urls) {
        // Keeps what follows "?p=", up to the first "&" or "#": "help/frames.html?p=a/b.html#c"
        // gives "a/b.html". An address without that marker gives an empty name and is skipped.
        QString page = url.section(QStringLiteral("?p="), 1).section(QLatin1Char('&'), 0, 0);
        page = page.section(QLatin1Char('#'), 0, 0);
        if (page.isEmpty())
            continue;
        const QString file = folder + QStringLiteral("/help/") + page;
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile(file).open(QIODevice::WriteOnly);
    }
    TQarnIniFile ini(TQarnRegistry::GetIniFilePathAndName(2015));
    ini.WriteString(QStringLiteral("HELP"), QStringLiteral("PATH"), QLatin1Char('"') + folder + QLatin1Char('"'));
    ini.UpdateFile();
    return folder;
}

} // namespace qarn::test
