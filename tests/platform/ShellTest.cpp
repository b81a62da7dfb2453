/*
 * Checks how command lines are split, how addresses and paths reach the program that opens them,
 * and what running a program reports. The opener tests use the fixture, whose recorder lists the
 * arguments of each launch, so they can compare exactly what was passed. The other tests need no
 * recorder and call the functions directly.
 */
#include "platform/Shell.h"
#include "../support/ProgramRecorder.h"
#include "../support/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace ShellTestUnit {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { home_ = qarn::test::HomeDir(); }
    QList<QStringList> Calls() const { return recorder_.Calls(); }

    QString home_;
    qarn::test::ProgramRecorder recorder_;
};

} // namespace ShellTestUnit

using ShellTestUnit::ShellTest;

TEST(Shell, SplitCommandLineHonoursQuotesOnly)
{
    // An empty line gives no words, but "" and '' give one empty word each. Quoted and bare pieces
    // that touch join up: mixed"a b"c becomes mixeda bc. Inside double quotes a backslash escapes
    // a quote but stays before x, and an unclosed quote runs to the end of the line.
    const struct {
        const char* line;
        QStringList words;
    } cases[] = {
        {"", {}},
        {"  a b\tc  ", {"a", "b", "c"}},
        {"\"two words\" 'single $(x)' mixed\"a b\"c", {"two words", "single $(x)", "mixeda bc"}},
        {"a;b | c && $(rm -rf x) `y` >out", {"a;b", "|", "c", "&&", "$(rm", "-rf", "x)", "`y`", ">out"}},
        {"\"\" ''", {"", ""}},
        {"esc\\ aped \"q\\\"uote\" 'it''s' \"un\\x\"", {"esc aped", "q\"uote", "its", "un\\x"}},
        {"\"open ended", {"open ended"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qarn::platform::SplitCommandLine(c.line), c.words) << c.line;
}

TEST_F(ShellTest, WebAddressReachesTheOpenerAsOneArgument)
{
    // This file would appear only if a shell ran one of the touch commands in the addresses.
    const QString marker = home_ + "/pwned";
    const QStringList urls = {
        "https://example.test/search?q=a;touch%20x&b=1",
        "http://example.test/$(touch " + marker + ")",
        "https://example.test/`touch " + marker + "`",
        "https://example.test/it's \"quoted\" ; touch " + marker,
        "HTTPS://EXAMPLE.TEST/",
    };
    for (const QString& url : urls)
        EXPECT_TRUE(qarn::platform::OpenUrl(url)) << url.toStdString();

    // One launch per address, in order, each with a single unchanged argument; even the upper-case
    // scheme stays as written.
    QList<QStringList> expected;
    for (const QString& url : urls)
        expected.append(QStringList{url});
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(ShellTest, OtherSchemesAreRefused)
{
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.test/",
        "httpx://example.test/",
        "http://",
        "https://example.test/\nsecond line",
        " https://example.test/",
        "",
    };
    for (const char* url : refused)
        EXPECT_FALSE(qarn::platform::OpenUrl(url)) << url;
    // A false result alone would not show that nothing was launched.
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(ShellTest, LocalPathIsPassedWholeAndAbsolute)
{
    const QString folder = home_ + "/My $(touch x) 'log' folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(qarn::platform::OpenLocalPath(folder));
    // A bare "-n" could be read as an option by the opener; as an absolute path it starts with a
    // slash.
    EXPECT_TRUE(qarn::platform::OpenLocalPath("-n"));
    EXPECT_FALSE(qarn::platform::OpenLocalPath(""));

    const QList<QStringList> calls = Calls();
    // The empty path adds no launch. Stopping here on a wrong count keeps the indexing below in
    // range.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0], QStringList{folder});
    ASSERT_EQ(calls[1].size(), 1);
    EXPECT_TRUE(calls[1][0].startsWith('/'));
    EXPECT_TRUE(calls[1][0].endsWith("/-n"));
}

TEST(Shell, RunProgramReportsTheOutcomeWhenWaiting)
{
    EXPECT_TRUE(qarn::platform::RunProgram("/bin/sh", {"-c", "exit 0"}, true));
    EXPECT_FALSE(qarn::platform::RunProgram("/bin/sh", {"-c", "exit 3"}, true));
    EXPECT_FALSE(qarn::platform::RunProgram(qarn::test::HomeDir() + "/no-such-program", {}, true));
    // A program that cannot start is reported even without waiting; only an exit status needs the
    // wait.
    EXPECT_FALSE(qarn::platform::RunProgram(qarn::test::HomeDir() + "/no-such-program", {}, false));
    EXPECT_FALSE(qarn::platform::RunProgram("", {}, true));
}
