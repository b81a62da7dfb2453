/*
 * Turns a topic id into a help address, and that into a local page shown by the desktop's viewer.
 * GetHelpUrl yields the address in its frames form. HelpFileUrl and HelpPagePath both strip that
 * form again, one to give the viewer an address, the other to give a path that can be tested on
 * disk. ShowHelpFile runs these in turn and reports a failure to the user and the log. OpenUrl
 * stands apart and passes web addresses on.
 */
#include "core/HelpMapping.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/QarnRegistry.h"
#include "core/XMLResource.h"
#include "platform/Shell.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace HelpMappingUnit {

const QString resourceName = QStringLiteral("HelpMapping");
// FramesUrl adds this prefix and the suffix below, and two functions take them off by exact match.
// The addresses written out in DefaultUrl must keep the same two parts, or they would not be
// stripped.
const QString framesPrefix = QStringLiteral("help/frames.html?p=");
const QString framesSuffix = QStringLiteral("&s=client");

QString ModuleName(THelpModule module)
{
    switch (module) {
    case HelpModuleQarn:
        return QStringLiteral("qarn");
    case HelpModuleCGT:
        return QStringLiteral("cgt");
    default:
        return QString();
    }
}

QString DefaultUrl(THelpModule module)
{
    switch (module) {
    case HelpModuleQarn:
        return QStringLiteral("help/frames.html?p=qarn/qarn_welcome_copyright-notice.xml&s=client");
    case HelpModuleCGT:
        return QStringLiteral("help/frames.html?p=cgt/cgt_copyright-notice.xml&s=client");
    default:
        return QString();
    }
}

// The first map of the module element whose id is id; nil when none.
TQarnXMLNode FindMap(const TQarnXMLNode& module, const QString& id)
{
    for (const TQarnXMLNode& map : module.Children(QStringLiteral("map"))) {
        // A map without an id attribute is no match, even when the id asked for is empty.
        if (map.HasAttribute(QStringLiteral("id")) && map.Attribute(QStringLiteral("id")) == id)
            return map;
    }
    return {};
}

QString FramesUrl(const TQarnXMLNode& map, const QString& fallback)
{
    const QString page = map.Attribute(QStringLiteral("url"));
    // A map that is found but names no page gives the fallback, the same result as a topic that is
    // not found.
    return page.isEmpty() ? fallback : framesPrefix + page + framesSuffix;
}

QString Dequoted(const QString& text)
{
    // A lone quote mark both starts and ends its text; the length test leaves it as it is.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

const QString HelpNotInstalled = QStringLiteral("The help for this topic is not installed.");
const QString NoHelpViewer = QStringLiteral("The help could not be shown: no program to open it is installed.");

// The file a help address points at: the page without its anchor or query.
QString HelpPagePath(const QString& helpDirectory, const QString& helpUrl)
{
    QString page = helpUrl;
    page.remove(framesPrefix);
    page.remove(framesSuffix);
    // The prefix itself holds a "?", so it must be gone before this cut. From
    // "help/frames.html?p=qarn/x.xml#top&s=client" the removals leave "qarn/x.xml#top", and the
    // cut leaves "qarn/x.xml".
    const qsizetype cut = page.indexOf(QRegularExpression(QStringLiteral("[#?]")));
    if (cut >= 0)
        page.truncate(cut);
    return helpDirectory + QStringLiteral("/help/") + page;
}

} // namespace HelpMappingUnit

QString GetHelpUrl(const QString& id, THelpModule module)
{
    using namespace HelpMappingUnit;
    const TQarnXMLResource mapping(resourceName, true);
    const TQarnXMLNode root = mapping.DocumentElement();
    // The start page stands unless a map replaces it. For HelpModuleAll, or a module number
    // without a name such as 2, this is empty.
    QString url = DefaultUrl(module);
    const QString moduleName = ModuleName(module);
    const std::vector<TQarnXMLNode> modules = root.Children(QStringLiteral("module"));
    if (!moduleName.isEmpty()) {
        for (const TQarnXMLNode& candidate : modules) {
            if (candidate.Attribute(QStringLiteral("module")) != moduleName)
                continue;
            if (const TQarnXMLNode map = FindMap(candidate, id))
                url = FramesUrl(map, url);
            // Only the first module element of that name is searched, whether or not it holds the
            // topic.
            break;
        }
    } else if (module == HelpModuleAll) {
        for (const TQarnXMLNode& candidate : modules) {
            if (const TQarnXMLNode map = FindMap(candidate, id)) {
                url = FramesUrl(map, url);
                // The first map with the id ends the search, even when it names no page and the
                // address stays empty.
                break;
            }
        }
    }
    return url;
}

QString HelpFileUrl(const QString& helpDirectory, const QString& helpUrl)
{
    using namespace HelpMappingUnit;
    QString page = helpUrl;
    page.replace(QLatin1Char(' '), QStringLiteral("%20"));
    page.remove(framesPrefix);
    page.remove(framesSuffix);
    QString fileUrl = QStringLiteral("file://") + helpDirectory + QStringLiteral("/help/") + page;
    fileUrl.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return fileUrl;
}

bool ShowHelpFile(int id, THelpModule module)
{
    return ShowHelpFile(IntToStr(id), module);
}

bool ShowHelpFile(const QString& id, THelpModule module)
{
    // Quotes around the configured folder must go, since text is added on both sides of it to form
    // the address and the path.
    const QString helpDirectory = HelpMappingUnit::Dequoted(TQarnRegistry::HelpDirectory());
    const QString helpUrl = GetHelpUrl(id, module);
    const QString fileUrl = HelpFileUrl(helpDirectory, helpUrl);
    // The desktop's viewer for local pages gets the address as its one argument, never
    // through a shell, and runs on its own.
    const QString viewer = qarn::platform::DesktopOpener();
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
             QStringLiteral("User selected hyperlink - ") + fileUrl + QStringLiteral(" \"") + viewer
                 + QLatin1Char('"'));
    const QString page = HelpMappingUnit::HelpPagePath(helpDirectory, helpUrl);
    // The path tested keeps its blanks, unlike the address. An empty help address leaves only the
    // help folder, which is not a file, so an unknown topic in HelpModuleAll also ends here.
    if (!QFileInfo(page).isFile()) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Help page not installed: ") + page);
        qarnShowMessage(HelpMappingUnit::HelpNotInstalled);
        return false;
    }
    if (!qarn::platform::RunProgram(viewer, {fileUrl}, false)) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Cannot show help: the desktop opener ") + viewer + QStringLiteral(" could not be started"));
        qarnShowMessage(HelpMappingUnit::NoHelpViewer);
        return false;
    }
    return true;
}

QString ParseMapId(const QString& mapId, int n)
{
    QStringList parts;
    Split(QLatin1Char('|'), mapId, &parts);
    // A link number past the ids opens the start page rather than failing.
    if (n < 1 || n > parts.size())
        return QString();
    // Parts count from 1 and the list from 0: for "12|34", n = 2 gives "34" and n = 3 has already
    // returned empty.
    return parts.at(n - 1);
}

bool OpenUrl(const QString& url, bool flag)
{
    Q_UNUSED(flag);
    // The address is passed on unchanged and the platform call's answer is returned; no check is
    // made here.
    return qarn::platform::OpenUrl(url);
}
