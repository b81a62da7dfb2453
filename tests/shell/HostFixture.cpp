/*
 * Builds interview definitions from XML strings and runs a real TInterviewForm on them. Page and
 * Ui make the pieces, LoadPages wraps them in one section and loads it, and StartHost then opens
 * the host, so the pages have to be loaded first.
 */
#include "HostFixture.h"

#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/VariableManager.h"
#include "core/XMLResource.h"
#include "shell/PageRedirections.h"
#include "shell/ScreenRegistry.h"

#include <QtWidgets/QVBoxLayout>

namespace HostFixtureUnit {

QStringList& Calls()
{
    static QStringList calls;
    return calls;
}

void Record(const QString& call)
{
    Calls().append(call);
}

// The class name and ui go in unescaped, so they must already be valid XML. The help topic follows
// from the index: page 5 gets 10005.
QString Page(int pageIndex, const QString& className, const QString& ui)
{
    return QStringLiteral("<Screen pageIndex=\"%1\"><Kind>custom</Kind><ClassName>%2</ClassName>"
                          "<HelpTopicId>%3</HelpTopicId>%4</Screen>")
        .arg(pageIndex)
        .arg(className)
        .arg(pageIndex + 10000)
        .arg(ui);
}

QString Ui(std::initializer_list<const char*> buttons, const QString& extra)
{
    QString kinds;
    for (const char* kind : buttons)
        kinds += QStringLiteral("<Button kind=\"%1\"/>").arg(QLatin1String(kind));
    // Both values are filled in by one call, so a "%2" inside extra is not taken for a place
    // marker.
    return QStringLiteral("<UI>%1<Menu/><Buttons>%2</Buttons></UI>").arg(extra, kinds);
}

QString StandardUi(const QString& extra)
{
    return Ui({"Help", "Back", "Next"}, extra);
}

void LoadPages(const QStringList& pages)
{
    const QString xml = QStringLiteral("<qarnInterview><Sections><Section sectionId=\"t\" sectionGroup=\"g\">"
                                       "<DefaultBanner><Text>Test section</Text><Colour>tsIncome</Colour>"
                                       "</DefaultBanner>%1</Section></Sections></qarnInterview>")
                            .arg(pages.join(QString()));
    TScreenItem::LoadDefinition(TQarnXMLResource(xml, false));
}

void HostTest::SetUp()
{
    TVariableManager::InitializeVariables();
    Calls().clear();
    // Remembers where the log ends now, so that LogLinesWith counts only lines written during this
    // test.
    logStart = ReadLog().size();
    Global::SaveLastQandSNos(0, 0);
    ChildUserYesNo = nullptr;
    ChildCheckValid = nullptr;
    window.resize(1024, 768);
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
}

void HostTest::TearDown()
{
    // The driver works on the host, so it goes first.
    driver.reset();
    delete host.data();
    InterviewWindowHooks() = TInterviewWindowHooks();
    RedirectionQueries() = TRedirectionQueries();
    ScreenValid = true;
}

int HostTest::LogLinesWith(const QString& text) const
{
    return int(ReadLog().mid(logStart).split(QLatin1Char('\n')).filter(text).size());
}

void HostTest::StartHost(int pageIndex)
{
    // The form is given no page when it is created, so the index is set beforehand.
    Global::SetPageIndex(pageIndex);
    window.show();
    host = new TInterviewForm(&window);
    window.layout()->addWidget(host);
    host->show();
    driver = std::make_unique<qarn::test::PageDriver>(host.data());
}

} // namespace HostFixtureUnit
