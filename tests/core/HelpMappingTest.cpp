/*
 * Follows a help topic from its id to the program that shows it. GetHelpUrl finds the address in
 * the mapping, HelpFileUrl turns it into a file address under a folder, and ShowHelpFile passes
 * that to the desktop opener and logs the request. The viewer cases put a small shell script in
 * the opener's place that records its arguments, so they see what a real program would receive.
 * The opener is a global setting, which the fixture resets after each test.
 */
#include "core/HelpMapping.h"
#include "core/LogManager.h"
#include "platform/Shell.h"
#include "../support/HelpPages.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace HelpMappingTestUnit {

const QString qarnStart = "help/frames.html?p=qarn/qarn_welcome_copyright-notice.xml&s=client";
const QString cgtStart = "help/frames.html?p=cgt/cgt_copyright-notice.xml&s=client";

bool WriteScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    file.close();
    // Without the execute permission the script could not be started as a program. Closing the
    // file first makes sure its text is written out.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The arguments of one recorded start: "count\0arg\0arg\0...".
QStringList Arguments(const QByteArray& recorded)
{
    // Every argument ends in a zero byte, so "1\0url\0" splits into "1", "url" and an empty piece,
    // which is removed. No argument can contain that byte, so spaces and quotes come through
    // intact.
    QList<QByteArray> parts = recorded.split('\0');
    if (!parts.isEmpty())
        parts.removeLast();
    QStringList args;
    for (qsizetype i = 1; i < parts.size(); ++i)
        args.append(QString::fromUtf8(parts[i]));
    // The leading count exposes a second start in the same recording: "1\0a\0" written twice
    // leaves three texts after a count of 1. An empty recording is marked too.
    if (parts.isEmpty() || parts[0].toInt() != args.size())
        args.prepend("<malformed>");
    return args;
}

using qarn::test::Dialogs;

class HelpViewerTest : public ::testing::Test {
protected:
    // Otherwise the opener would still point to this test's script when the next test runs.
    void TearDown() override { qarn::platform::SetDesktopOpener(QString()); }
    const QString home_ = qarn::test::HomeDir();
};

} // namespace HelpMappingTestUnit

using HelpMappingTestUnit::Arguments;
using HelpMappingTestUnit::cgtStart;
using HelpMappingTestUnit::HelpViewerTest;
using HelpMappingTestUnit::qarnStart;
using HelpMappingTestUnit::WriteScript;

TEST(HelpMapping, TopicsFoundByModuleWithTheModulesStartPageOtherwise)
{
    // A miss depends on the module: a named one falls back to its own start page, while
    // HelpModuleAll gives an empty address.
    const struct {
        const char* id;
        THelpModule module;
        QString url;
    } cases[] = {
        {"11", HelpModuleQarn, "help/frames.html?p=qarn/qarn_before-you-begin_deceased-estate.xml#11&s=client"},
        {"11", HelpModuleAll, "help/frames.html?p=qarn/qarn_before-you-begin_deceased-estate.xml#11&s=client"},
        {"11", HelpModuleCGT, cgtStart},
        // In both modules: the first module for "all", else the one asked for.
        {"29", HelpModuleAll, "help/frames.html?p=qarn/qarn_income_capital-gains.xml#29&s=client"},
        {"29", HelpModuleQarn, "help/frames.html?p=qarn/qarn_income_capital-gains.xml#29&s=client"},
        {"29", HelpModuleCGT, "help/frames.html?p=cgt/cgt_capital-gains_overview.xml#29&s=client"},
        {"184", HelpModuleAll, "help/frames.html?p=cgt/cgt_capital-gains_overview.xml#184&s=client"},
        {"999999", HelpModuleCGT, cgtStart},
        {"999999", HelpModuleQarn, qarnStart},
        {"999999", HelpModuleAll, ""},
        {"", HelpModuleQarn, qarnStart},
        {"", HelpModuleAll, ""},
        {"011", HelpModuleQarn, qarnStart}, // ids compare as text
        {"11", 2, ""},                      // a module the mapping does not name
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetHelpUrl(c.id, c.module), c.url) << c.id << " in module " << int(c.module);
}

TEST(HelpMapping, FileAddressUnderTheHelpFolder)
{
    // The page path after "p=" is kept with its "#11", the "&s=client" part goes, and the space in
    // the folder is percent-encoded.
    EXPECT_EQ(HelpFileUrl("/opt/Qarn Help", GetHelpUrl("11", HelpModuleQarn)),
              "file:///opt/Qarn%20Help/help/qarn/qarn_before-you-begin_deceased-estate.xml#11");
    EXPECT_EQ(HelpFileUrl("/opt/help", GetHelpUrl("999999", HelpModuleCGT)),
              "file:///opt/help/help/cgt/cgt_copyright-notice.xml");
    // An empty address leaves just the help folder.
    EXPECT_EQ(HelpFileUrl("/opt/help", GetHelpUrl("", HelpModuleAll)), "file:///opt/help/help/");
}

TEST(HelpMapping, ParseMapIdGivesOnePartOrNone)
{
    // Parts count from 1, and a number outside the range gives an empty text. "60|" has a second
    // part, which is itself empty.
    const struct {
        const char* mapId;
        int n;
        const char* part;
    } cases[] = {
        {"1335|9011|11", 1, "1335"}, {"1335|9011|11", 2, "9011"}, {"1335|9011|11", 3, "11"},
        {"1335|9011|11", 4, ""},     {"1335|9011|11", 0, ""},     {"1335|9011|11", -1, ""},
        {"", 1, ""},                 {"60", 1, "60"},             {"60|", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMapId(c.mapId, c.n), c.part) << c.mapId << " part " << c.n;
}

TEST_F(HelpViewerTest, ViewerGetsTheFileAddressAsOneArgumentAndTheRequestIsLogged)
{
    // The recorder writes into a pipe, so reading it waits for exactly that start.
    const QString pipe = home_ + "/viewer.pipe";
    // The space in the script's name shows that the opener's path is not split into words.
    const QString recorder = home_ + "/viewer recorder.sh";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(WriteScript(recorder, "printf '%s\\0' \"$#\" \"$@\" > '" + pipe.toUtf8() + "'\n"));
    qarn::platform::SetDesktopOpener(recorder);
    const QString folder = qarn::test::InstallHelpPages();

    // This has to be an ASSERT: if no script was started, opening the pipe below would wait
    // forever for a writer.
    ASSERT_TRUE(ShowHelpFile(11, HelpModuleQarn));
    QFile recorded(pipe);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QString fileUrl =
        QString("file://" + folder + "/help/qarn/qarn_before-you-begin_deceased-estate.xml#11").replace(' ', "%20");
    EXPECT_EQ(Arguments(recorded.readAll()), QStringList{fileUrl});

    EXPECT_TRUE(ReadLog().contains("|INFO|GENERAL|User selected hyperlink - " + fileUrl + " \"" + recorder + "\""))
        << ReadLog().toStdString();
}

TEST_F(HelpViewerTest, MissingHelpOrViewerIsToldInOneMessageAndTheLogSaysWhy)
{
    // A plain file is used here because no start is expected, and its absence proves that. A pipe
    // without a writer would block.
    const QString calls = home_ + "/calls";
    const QString recorder = home_ + "/viewer.sh";
    ASSERT_TRUE(WriteScript(recorder, "printf '%s\\0' \"$#\" \"$@\" >> '" + calls.toUtf8() + "'\n"));
    qarn::platform::SetDesktopOpener(recorder, true);

    // No help installed: nothing is started.
    Dialogs().Answer(mrOk);
    // The answer has to be queued before this call, which shows the message and needs a reply to
    // return.
    EXPECT_FALSE(ShowHelpFile(11, HelpModuleQarn));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().last().text, "The help for this topic is not installed.");
    EXPECT_TRUE(ReadLog().contains("|ERROR|GENERAL|Help page not installed: ")) << ReadLog().toStdString();
    EXPECT_FALSE(QFile::exists(calls));

    // Installed, but no program to show it.
    qarn::test::InstallHelpPages();
    qarn::platform::SetDesktopOpener(home_ + "/no such opener");
    Dialogs().Answer(mrOk);
    EXPECT_FALSE(ShowHelpFile(11, HelpModuleQarn));
    // Shown() keeps the earlier message as well, so a count of 2 means just one new message.
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_EQ(Dialogs().Shown().last().text, "The help could not be shown: no program to open it is installed.");
    EXPECT_TRUE(ReadLog().contains("could not be started"));
}

TEST_F(HelpViewerTest, OnlyWebAddressesAreOpenedAsUrls)
{
    const QString calls = home_ + "/calls";
    const QString recorder = home_ + "/opener.sh";
    ASSERT_TRUE(WriteScript(recorder, "printf '%s\\0' \"$#\" \"$@\" >> '" + calls.toUtf8() + "'\n"));
    qarn::platform::SetDesktopOpener(recorder, true);

    // Other schemes, a program path, an option and a relative help address are all turned down
    // before anything is started.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test/x",
                                "/usr/bin/xterm", "-e", "help/frames.html?p=qarn/x.xml", ""})
        EXPECT_FALSE(OpenUrl(refused, false)) << refused;
    // The semicolon and "$(x)" would be acted on by a shell; they must reach the opener unchanged
    // within a single argument.
    EXPECT_TRUE(OpenUrl("https://example.test/lodge?a=1;b=$(x)", true));

    QFile file(calls);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The script appends, so a start by one of the refused addresses would show up here as a
    // malformed recording.
    EXPECT_EQ(Arguments(file.readAll()), QStringList{"https://example.test/lodge?a=1;b=$(x)"});
}
