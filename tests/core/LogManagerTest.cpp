#include "core/FileAccess.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <sys/stat.h>

using qarn::test::Dialogs;

namespace LogManagerTestUnit {

QString LogFile()
{
    return qarn::test::HomeDir() + "/Documents/.qarn/qarn2015.log";
}

QByteArray LogBytes()
{
    QFile file(LogFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines with their leading time stamp cut off.
QStringList WithoutTimes(QStringList lines)
{
    static const QRegularExpression stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d(?=\|))");
    for (QString& line : lines)
        line.remove(stamp);
    return lines;
}

// A log file of the size given, made sparse: its first line, nothing but zero bytes,
// then a line end and the tail (which ends the file).
void MakeLog(qint64 size, const QByteArray& first, const QByteArray& tail)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(LogFile()).path()));
    QFile file(LogFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(first), first.size());
    ASSERT_TRUE(file.resize(size - tail.size() - 1));
    ASSERT_TRUE(file.seek(file.size()));
    ASSERT_EQ(file.write("\n" + tail), tail.size() + 1);
    ASSERT_EQ(file.size(), size);
}

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qarn::test::SetHelpDeskMode(false);
        QDir(qarn::test::HomeDir() + "/Documents").removeRecursively();
    }
    void TearDown() override { qarn::test::SetHelpDeskMode(false); }
};

} // namespace LogManagerTestUnit

using LogManagerTestUnit::LogBytes;
using LogManagerTestUnit::LogFile;
using LogManagerTestUnit::LogManagerTest;
using LogManagerTestUnit::MakeLog;
using LogManagerTestUnit::WithoutTimes;

TEST_F(LogManagerTest, FirstLineCreatesThePrivateFolderAndFile)
{
    ASSERT_FALSE(QFileInfo::exists(qarn::test::HomeDir() + "/Documents"));
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, "Lodgment failed");

    const QByteArray bytes = LogBytes();
    static const QRegularExpression line(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\|ERROR\|LODGMENT\|Lodgment failed\n$)");
    EXPECT_TRUE(line.match(QString::fromUtf8(bytes)).hasMatch()) << bytes.constData();

    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(GetLogFilePath()).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(LogFile()).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(GetLogFilePathAndName(), LogFile());
}

TEST_F(LogManagerTest, LinesAppendWithTypeAndAreaNames)
{
    WriteGeneralInfoLog("one");
    WriteDebugInfoLog("two");
    WriteDataExists(true);
    WriteDataExists(false);
    // No text can end a line and forge the next.
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::MYGOV, "two\nlines\r\t\x01|ERROR|x\u0085");
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::PREFILLING, QString::fromUtf8("caf\u00e9 | x"));

    const QStringList expected = {
        "|INFO|GENERAL|one",
        "|DEBUG|GENERAL|two",
        "|INFO|GENERAL|User asked to delete existing data, confirmed",
        "|INFO|GENERAL|User asked to delete existing data, declined",
        "|INFO|MYGOV|two\\nlines\\r\\t\\x01|ERROR|x\\x85",
        QString::fromUtf8("|INFO|PREFILLING|caf\u00e9 | x"),
        "",
    };
    EXPECT_EQ(WithoutTimes(QString::fromUtf8(LogBytes()).split('\n')), expected);
}

TEST_F(LogManagerTest, ButtonClickLogsTheCleanedCaption)
{
    QPushButton next(" &Next ");
    WriteButtonClickLog(&next);
    QObject plain;               // no caption
    WriteButtonClickLog(&plain);
    WriteButtonClickLog(nullptr);
    QPushButton iconOnly;
    WriteButtonClickLog(&iconOnly);

    const QStringList lines = QString::fromUtf8(LogBytes()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(WithoutTimes(lines), QStringList({"|INFO|GENERAL|User selected Next"}));
}

TEST_F(LogManagerTest, ReadLogEndsEveryLineWithCrLf)
{
    EXPECT_EQ(ReadLog(), "");
    WriteGeneralInfoLog("first");
    WriteGeneralInfoLog("second");
    const QString log = ReadLog();
    const QStringList lines = log.split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("|first"));
    EXPECT_TRUE(lines[1].endsWith("|second"));
    EXPECT_EQ(lines[2], "");

    const QString other = qarn::test::HomeDir() + "/other.txt";
    QFile::remove(other);
    EXPECT_EQ(ReadFromFile(other), "");
    WriteToFile("a", other);
    WriteToFile("", other);
    WriteToFile("b", other);
    EXPECT_EQ(ReadFromFile(other), "a\r\n\r\nb\r\n");
}

// The log only grows: past the largest size read, its last part is given from the first
// line that starts in it, and the caller learns that earlier lines are left out.
TEST_F(LogManagerTest, ALogPastTheReadLimitGivesItsLastLinesAndSaysEarlierOnesAreLeftOut)
{
    const struct {
        const char* name;
        qint64 size;
        bool cut;
        QString first; // the first line given
    } cases[] = {
        {"at the limit", MaxLogFileBytes, false, "the oldest line"},
        // The oldest line is cut through: the next one, the zero bytes between the oldest
        // line's 16 bytes and the tail's 14, comes first.
        {"one byte past it", MaxLogFileBytes + 1, true, QString(MaxLogFileBytes + 1 - 16 - 14, QChar(0))},
        // The zero bytes belong to the line the limit cuts through.
        {"far past it", 3 * MaxLogFileBytes, true, "newer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLog(c.size, "the oldest line\n", "newer\nnewest\n");
        bool cut = !c.cut;
        const QString log = ReadLog(&cut);
        EXPECT_EQ(cut, c.cut);
        EXPECT_TRUE(log.startsWith(c.first + "\r\n")) << log.left(40).toStdString();
        EXPECT_TRUE(log.endsWith("newer\r\nnewest\r\n"));
        EXPECT_EQ(log.contains("oldest"), !c.cut);
        EXPECT_EQ(ReadFromFile(LogFile()), log);
    }
    // A line that begins just where the last part does is given whole.
    const QByteArray whole = "a line that starts the last part\n";
    const qint64 size = MaxLogFileBytes + 1 + qint64(whole.size());
    MakeLog(size, "the oldest line\n", "newest\n");
    {
        QFile file(LogFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(size - MaxLogFileBytes - 1));
        ASSERT_EQ(file.write("\n" + whole), whole.size() + 1);
    }
    bool cut = false;
    const QString log = ReadFromFile(LogFile(), &cut);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(log.startsWith("a line that starts the last part\r\n")) << log.left(40).toStdString();
    EXPECT_TRUE(log.endsWith("\r\nnewest\r\n"));
}

TEST_F(LogManagerTest, UnwritableLogIsSkippedSilently)
{
    // A folder where the file should be: not writable even for root.
    ASSERT_TRUE(QDir().mkpath(LogFile()));
    WriteGeneralInfoLog("lost");
    WriteGeneralInfoLog("lost again");
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(ReadLog(), "");
}

// Nobody reads the FIFO: opening it to write must neither wait nor write.
TEST_F(LogManagerTest, AFifoInTheLogsPlaceIsPassedOver)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(LogFile()).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(LogFile()).constData(), 0600), 0);
    WriteGeneralInfoLog("lost");
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_FALSE(QFileInfo(LogFile()).isFile());
}

TEST_F(LogManagerTest, HelpDeskIsWarnedOncePerRun)
{
    ASSERT_TRUE(QDir().mkpath(LogFile()));
    qarn::test::SetHelpDeskMode(true);
    Dialogs().Answer(mrOk);
    WriteGeneralInfoLog("lost");
    WriteGeneralInfoLog("lost again");
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, "HelpDesk ONLY\n\nCannot access " + LogFile()
                                             + " to insert a new log item. Testers should report this to development");
}
