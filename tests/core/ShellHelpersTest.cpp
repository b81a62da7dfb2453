/*
 * Pins down the edge behaviour of starting programs and copying files. Command parsing is checked
 * on its own; the launch tests then run DoShellExecute and read back through a recorder which
 * arguments really arrived. The copy tests use real files under the test home directory and
 * compare their bytes, also after a refused copy.
 */
#include "core/ShellHelpers.h"
#include "platform/Shell.h"
#include "../support/ProgramRecorder.h"
#include "../support/TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace ShellHelpersTestUnit {

// A file that cannot be opened yields a marker text, so a missing file cannot pass for an empty
// one.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class ShellHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { home_ = qarn::test::HomeDir(); }
    QList<QStringList> Calls() const { return recorder_.Calls(); }

    QString home_;
    qarn::test::ProgramRecorder recorder_;
};

} // namespace ShellHelpersTestUnit

using ShellHelpersTestUnit::ReadBytes;
using ShellHelpersTestUnit::ShellHelpersTest;
using ShellHelpersTestUnit::WriteBytes;

// Only an unquoted & that is a word of its own at the end clears wait. Quoted or escaped it stays
// an argument character, and a&& is one ordinary word. Words in the command after the program come
// before those of the parameters.
TEST(ShellHelpers, ParseCommandLineSplitsWordsAndTheTrailingAmpersand)
{
    const struct {
        const char* command;
        const char* parameters;
        const char* program;
        QStringList arguments;
        bool wait;
    } cases[] = {
        {"\"/opt/help courier/HelpCourier\"", "file:///h/index.html \"/opt/Help Viewer\" &",
         "/opt/help courier/HelpCourier", {"file:///h/index.html", "/opt/Help Viewer"}, false},
        {"prog", "&", "prog", {}, false},
        {"prog", "a '&'", "prog", {"a", "&"}, true},
        {"prog", "a\\&", "prog", {"a&"}, true},
        {"prog", "a&&", "prog", {"a&&"}, true},
        {"open -a Finder", "/x", "open", {"-a", "Finder", "/x"}, true},
        {"", "", "", {}, true},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.command, c.parameters);
        EXPECT_EQ(line.program, c.program) << c.command << ' ' << c.parameters;
        EXPECT_EQ(line.arguments, c.arguments) << c.command << ' ' << c.parameters;
        EXPECT_EQ(line.wait, c.wait) << c.command << ' ' << c.parameters;
    }
}

TEST_F(ShellHelpersTest, ParametersAreArgumentsNeverShellSyntax)
{
    const QString marker = home_ + "/pwned";
    // Quotes group words but nothing is interpreted: 'two words'; arrives as the one argument "two
    // words;". If a shell read this line, touch or the redirection would create the marker file.
    const QString parameters = "one 'two words'; touch " + marker + " $(touch " + marker + ") | cat > " + marker;
    EXPECT_TRUE(DoShellExecute(recorder_.Path(), parameters));

    const QList<QStringList> calls = Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], QStringList({"one", "two words;", "touch", marker, "$(touch", marker + ")", "|", "cat", ">",
                                     marker}));
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(ShellHelpersTest, WebAddressesGoToTheOpenerAlone)
{
    EXPECT_TRUE(DoShellExecute("https://example.test/?a=1;b=$(x)", "ignored"));
    EXPECT_FALSE(DoShellExecute("javascript:alert(1)", ""));
    EXPECT_FALSE(DoShellExecute("file:///etc/passwd", ""));
    EXPECT_FALSE(DoShellExecute("", "x"));
    // One call with one argument: the parameters were dropped, and the three refused commands
    // started nothing.
    EXPECT_EQ(Calls(), QList<QStringList>{QStringList{"https://example.test/?a=1;b=$(x)"}});
}

TEST(ShellHelpers, CopyFileCreatesOrReplacesTheDestination)
{
    const QString home = qarn::test::HomeDir();
    const QString source = home + "/source.bin";
    const QString destination = home + "/copy.bin";
    // The length must be given because the data holds a zero byte: 14 characters plus the
    // literal's closing zero make 15.
    const QByteArray bytes("return\0file\xff\r\n", 15);
    ASSERT_TRUE(WriteBytes(source, bytes));

    EXPECT_TRUE(CopyFile(source, destination));
    EXPECT_EQ(ReadBytes(destination), bytes);

    // The old content is longer than the source, so a copy that failed to truncate would leave a
    // tail of x.
    ASSERT_TRUE(WriteBytes(destination, QByteArray(100, 'x')));
    EXPECT_TRUE(CopyFile(source, destination));
    EXPECT_EQ(ReadBytes(destination), bytes);

    EXPECT_FALSE(CopyFile(home + "/missing", destination));
    EXPECT_EQ(ReadBytes(destination), bytes);
    EXPECT_FALSE(CopyFile(source, home + "/no/such/folder/copy.bin"));
}

TEST(ShellHelpers, CopyFileOntoItselfKeepsTheFile)
{
    const QString home = qarn::test::HomeDir();
    const QString source = home + "/return.tax";
    ASSERT_TRUE(WriteBytes(source, "precious"));
    ASSERT_TRUE(QFile::link(source, home + "/alias.tax"));

    EXPECT_FALSE(CopyFile(source, source));
    EXPECT_FALSE(CopyFile(source, home + "/alias.tax"));
    // The same file under another spelling: comparing path strings would miss it, and truncating
    // the destination first would empty the source.
    EXPECT_FALSE(CopyFile(home + "/./return.tax", source));
    EXPECT_EQ(ReadBytes(source), "precious");
}
