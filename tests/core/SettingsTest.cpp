/*
 * Checks how the program's settings are stored, through the static calls of TQarnRegistry and
 * through TQarnIniFile itself. The fixture empties the Documents folder under the test home and
 * constructs a TQarnRegistry for 2015; the tests then place raw bytes in the settings file, call a
 * getter or a saver, and look at the value returned and the bytes left on disk. The file is
 * replaced between calls and the new content is expected at once, so the getters must not hold on
 * to values read earlier. Several getters also write: they store a default, repair a damaged value
 * or move an unreadable file aside.
 */
#include "core/CryptoHelper.h"
#include "core/Encrypt.h"
#include "core/FileAccess.h"
#include "core/IniFile.h"
#include "core/LogManager.h"
#include "core/QarnRegistry.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace SettingsTestUnit {

// Gives each test an empty settings folder and raw access to the settings file, past the code
// under test.
class QarnRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings live on disk and outlast a test, so what an earlier one left is removed
        // first.
        QDir(qarn::test::HomeDir() + "/Documents").removeRecursively();
        QDir().mkpath(qarn::test::HomeDir() + "/Documents");
        // The object is gone when SetUp ends, while the tests go on with static calls, so what the
        // constructor prepares must outlive it. WriteFile also needs the .qarn folder to exist,
        // since QFile creates no folders.
        TQarnRegistry registry(2015);
        iniPath = qarn::test::HomeDir() + "/Documents/.qarn/qarn2015.ini";
    }

    // A file that cannot be opened gives an empty array, so a missing file and an empty one look
    // the same to the caller.
    QByteArray FileBytes() const
    {
        QFile file(iniPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The QFile closes on return, which flushes the bytes before the code under test reads them. A
    // failed ASSERT leaves just this helper; the calling test carries on.
    void WriteFile(const QByteArray& bytes) const
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QString iniPath;
};

} // namespace SettingsTestUnit

using SettingsTestUnit::QarnRegistryTest;

TEST_F(QarnRegistryTest, PathsAndPrivateFolder)
{
    EXPECT_EQ(TQarnRegistry::GetIniFilePathAndName(2015), iniPath);
    EXPECT_EQ(TQarnRegistry::GetAsidFilePathAndName(), qarn::test::HomeDir() + "/Documents/.qarn/393012");
    // Qt reports the owner's rights a second time as those of the current user, so both sets are
    // listed. Comparing for equality also rules out any right for group or others.
    EXPECT_EQ(QFileInfo(qarn::test::HomeDir() + "/Documents/.qarn").permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST_F(QarnRegistryTest, RecentFilesTable)
{
    // There are four slots, and unused ones come back as empty texts, so the list keeps its
    // length.
    EXPECT_EQ(TQarnRegistry::GetRecentFiles(), QStringList({"", "", "", ""}));
    // Recorded oldest first, because each new name goes to the top; "a" therefore ends up first.
    for (const char* name : {"/r/d.TAX", "/r/c.TAX", "/r/b.TAX", "/r/a.TAX"})
        TQarnRegistry::SaveRecentFilesToReg(name);
    EXPECT_EQ(TQarnRegistry::GetRecentFiles(), QStringList({"/r/a.TAX", "/r/b.TAX", "/r/c.TAX", "/r/d.TAX"}));

    struct Step {
        const char* recorded;
        QStringList expected;
    };
    // Each step starts from the list the step before it left, so the rows cannot be reordered or
    // removed singly.
    const Step steps[] = {
        // The third moves to the top; the fourth stays where it was.
        {"/r/c.TAX", {"/r/c.TAX", "/r/a.TAX", "/r/b.TAX", "/r/d.TAX"}},
        // A fifth distinct file drops the last.
        {"/r/e.TAX", {"/r/e.TAX", "/r/c.TAX", "/r/a.TAX", "/r/b.TAX"}},
        // A letter-case variant replaces its entry, in the new spelling.
        {"/R/A.tax", {"/R/A.tax", "/r/e.TAX", "/r/c.TAX", "/r/b.TAX"}},
        // "=" belongs to the value.
        {"/r/x=y.TAX", {"/r/x=y.TAX", "/R/A.tax", "/r/e.TAX", "/r/c.TAX"}},
        // A name with a line break would write lines of its own: not recorded.
        {"/r/evil\n[QARN]\nDisplayFirstTimePopUp=0.TAX", {"/r/x=y.TAX", "/R/A.tax", "/r/e.TAX", "/r/c.TAX"}},
    };
    for (const Step& step : steps) {
        TQarnRegistry::SaveRecentFilesToReg(step.recorded);
        EXPECT_EQ(TQarnRegistry::GetRecentFiles(), step.expected) << step.recorded;
    }
    EXPECT_TRUE(FileBytes().contains("[RECENT_FILES_2015]\nRECENT_1=/r/x=y.TAX\n"));
}

TEST_F(QarnRegistryTest, FirstRunFlagIsWrittenWithBomAndPrivately)
{
    // Reading the flag with no file present answers true and also creates the file, which is why
    // the bytes are checked straight after.
    EXPECT_TRUE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
    const QByteArray bytes = FileBytes();
    // True is stored as -1 and false as 0, and the file begins with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[QARN]\nDisplayFirstTimePopUp=-1\n")) << bytes.toStdString();
    EXPECT_EQ(QFileInfo(iniPath).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    EXPECT_TRUE(FileBytes().contains("DisplayFirstTimePopUp=0\n"));
    EXPECT_FALSE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(true);
    EXPECT_TRUE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
}

// Numbers and words are both understood: a number other than zero counts as true, even 2.5, and
// the words match in either letter case.
TEST_F(QarnRegistryTest, StoredFlagTextsAndADamagedValue)
{
    struct Case {
        const char* stored;
        bool expected;
    };
    const Case cases[] = {{"-1", true}, {"0", false}, {"True", true}, {"false", false}, {"1", true}, {"2.5", true}};
    for (const Case& c : cases) {
        // Written without a byte order mark, so this also shows that the mark is not needed for
        // reading.
        WriteFile(QByteArray("[QARN]\nDisplayFirstTimePopUp=") + c.stored + "\n");
        EXPECT_EQ(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry(), c.expected) << c.stored;
    }
    // Not a Boolean: read as the default and repaired, the other values kept.
    WriteFile("[QARN]\nDisplayFirstTimePopUp=maybe\n[HELP]\nPATH=x\n");
    EXPECT_TRUE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
    // The getter itself has rewritten the file by now, and the unrelated HELP section must have
    // come through.
    const QByteArray repaired = FileBytes();
    EXPECT_TRUE(repaired.contains("DisplayFirstTimePopUp=-1\n"));
    EXPECT_TRUE(repaired.contains("[HELP]\nPATH=x\n"));
}

TEST_F(QarnRegistryTest, NamesMatchWithoutCaseAndAnyBomDecides)
{
    // Mixes Windows line ends, spaces around the equals sign and names in another letter case,
    // none of which may hide a value.
    WriteFile("[qarn]\r\ndisplayfirsttimepopup = 0\r\n[showLodge]\r\nenable=1\r\n");
    EXPECT_FALSE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
    EXPECT_TRUE(TQarnRegistry::ShowLodge());

    // The bytes FF FE announce little-endian UTF-16. The text is appended in the machine's own
    // byte order, so the two agree on a little-endian machine.
    QByteArray utf16("\xFF\xFE", 2);
    const QString text = QStringLiteral("[RECENT_FILES_2015]\nRECENT_2=/home/ö/ret.TAX\n");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    WriteFile(utf16);
    EXPECT_EQ(TQarnRegistry::GetRecentFiles(), QStringList({"", "/home/ö/ret.TAX", "", ""}));
    // Written back as UTF-8 with its mark.
    TQarnRegistry::SaveRecentFilesToReg("/n.TAX");
    EXPECT_TRUE(FileBytes().startsWith("\xEF\xBB\xBF[RECENT_FILES_2015]\n"));
    // The new name took the first slot and pushed the others down by one, so the entry from
    // RECENT_2 is now RECENT_3, its "ö" stored as two UTF-8 bytes.
    EXPECT_TRUE(FileBytes().contains("RECENT_3=/home/\xC3\xB6/ret.TAX\n"));
}

// The little-endian UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE. The longer one must
// be tested first, or the text would be decoded as UTF-16.
TEST_F(QarnRegistryTest, UTF32MarksAreRecognised)
{
    const QString text = QStringLiteral("[RECENT_FILES_2015]\nRECENT_1=/home/\u00f6/r.TAX\n");
    for (const bool little : {true, false}) {
        // The length is passed because the marks contain zero bytes, at which a plain C string
        // would end.
        QByteArray bytes = little ? QByteArray("\xFF\xFE\0\0", 4) : QByteArray("\0\0\xFE\xFF", 4);
        // Writes each code point as four bytes. For U+00F6 the shifts 0, 8, 16, 24 give F6 00 00
        // 00, and the reverse order gives 00 00 00 F6.
        for (const uint code : text.toUcs4())
            for (int i = 0; i < 4; ++i)
                bytes.append(char(code >> (8 * (little ? i : 3 - i))));
        WriteFile(bytes);
        EXPECT_EQ(TQarnRegistry::GetRecentFiles().first(), QStringLiteral("/home/\u00f6/r.TAX")) << little;
    }
}

// A FIFO, a link to an endless device and a folder stand where the settings file should
// be: each reads at once as no settings.
TEST_F(QarnRegistryTest, SettingsThatAreNoFileReadAsNoneWithoutBlocking)
{
    // Two removals are needed, as the thing left by the maker before may be a folder, which
    // QFile::remove does not delete. For the link, the link itself goes and not its target.
    const auto replace = [this](const std::function<void()>& make) {
        QFile::remove(iniPath);
        QDir(iniPath).removeRecursively();
        make();
    };
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so the
    // kind of the file has to be known before any read. A regression may therefore hang the test
    // instead of failing it.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(iniPath).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link("/dev/zero", iniPath)); },
        [&] { ASSERT_TRUE(QDir().mkpath(iniPath)); },
    };
    for (const auto& make : makers) {
        replace(make);
        const TQarnIniFile ini(iniPath);
        EXPECT_FALSE(ini.SectionExists("QARN"));
        EXPECT_TRUE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
        EXPECT_EQ(TQarnRegistry::GetRecentFiles(), QStringList({"", "", "", ""}));
    }
    // The folder is left as it is, not made private or replaced.
    const QFileDevice::Permissions open = QFileInfo(iniPath).permissions();
    // Reading treats the folder as no settings, but saving must report that nothing could be
    // stored.
    EXPECT_THROW(TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false), EFileAccessError);
    TQarnRegistry::TightenPrivateFiles();
    EXPECT_TRUE(QFileInfo(iniPath).isDir());
    EXPECT_EQ(QFileInfo(iniPath).permissions(), open);
}

// A settings file that is there but cannot be read is never written over: it is kept
// beside as ".bad" with the time, logged and told once, and the settings start afresh.
TEST_F(QarnRegistryTest, AnUnreadableSettingsFileIsKeptAsideAndToldOnce)
{
    // Each reason is the exact wording expected in both the dialog and the log. The size in the
    // first is 31 bytes for the two lines plus 3 * 1048576 line feeds, 3145759 in all. In the
    // last, 13 bytes are the mark, five whole characters and half of the sixth.
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"over the size cap", "[QARN]\nDisplayFirstTimePopUp=0\n" + QByteArray(3 * 1024 * 1024, '\n'),
            QStringLiteral("too large: 3145759 bytes, more than 2097152")},
        {"not UTF-8", QByteArray("[RECENT_FILES_2015]\nRECENT_1=/home/\xF6/R.TAX\n"), QStringLiteral("not readable as text")},
        {"UTF-16 cut in the middle of a character", QByteArray("\xFF\xFE[\0Q\0A\0R\0N\0]", 13),
            QStringLiteral("not readable as text")},
    };
    const QString folder = QFileInfo(iniPath).absolutePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file kept by the case before, since exactly one is expected below.
        for (const QString& name : QDir(folder).entryList({"*.bad"}, QDir::Files))
            QFile::remove(folder + "/" + name);
        WriteFile(c.bytes);
        // The number of dialogs is counted per case, so the script starts over and gets one answer
        // for the one message.
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);

        // The start's first read.
        EXPECT_TRUE(TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry());
        const QStringList bad = QDir(folder).entryList({"qarn2015.ini.*.bad"}, QDir::Files);
        ASSERT_EQ(bad.size(), 1);
        EXPECT_TRUE(QRegularExpression("^qarn2015\\.ini\\.\\d{8}-\\d{6}\\.bad$").match(bad[0]).hasMatch()) << bad[0].toStdString();
        const QString aside = folder + "/" + bad[0];
        QFile keptFile(aside);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        // The kept file must equal the original byte for byte, so that nothing of the user's
        // settings is lost.
        EXPECT_EQ(keptFile.readAll(), c.bytes);
        ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
        EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text,
                  "Your Qarn settings could not be read (" + c.reason
                      + "), so Qarn starts with fresh settings. The old settings file was kept as " + aside + ".");
        EXPECT_TRUE(ReadLog().contains("|ERROR|GENERAL|The settings file " + iniPath + " could not be read (" + c.reason
                                       + "); it was kept as " + aside));
        // Fresh settings from here on, without another word.
        EXPECT_EQ(FileBytes(), QByteArray("\xEF\xBB\xBF[QARN]\nDisplayFirstTimePopUp=-1\n\n"));
        TQarnRegistry::SaveRecentFilesToReg("/home/u/R.TAX");
        EXPECT_EQ(TQarnRegistry::GetRecentFiles().first(), "/home/u/R.TAX");
        // Still one: the later save and read find a readable file and have nothing to tell.
        EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    }
}

TEST_F(QarnRegistryTest, LoosePermissionsAreTightenedAtStartUp)
{
    const QString folder = QFileInfo(iniPath).absolutePath();
    WriteFile("[QARN]\n");
    const QString log = GetLogFilePathAndName();
    const QString identity = TQarnRegistry::GetAsidFilePathAndName();
    const QString other = folder + "/notes.txt";
    for (const QString& file : {log, identity, other}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString outside = qarn::test::HomeDir() + "/outside.txt";
    // Opening for writing creates the empty file, and the temporary object closes it at once.
    QFile(outside).open(QIODevice::WriteOnly);
    // lstat describes a link itself and not its target, and the mask drops the bits for the kind
    // of file. A missing file gives 0, which matches none of the modes expected below.
    const auto mode = [](const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? unsigned(status.st_mode & 07777) : 0u;
    };
    // chmod follows links, so the modes are set before the identity is replaced by a link to the
    // outside file.
    const auto chmodTo = [](const QString& path, unsigned m) { ::chmod(QFile::encodeName(path).constData(), m); };
    chmodTo(folder, 0755);
    for (const QString& file : {iniPath, log, other, outside})
        chmodTo(file, 0644);
    chmodTo(identity, 0666);
    // A link in the identity's place is never followed.
    QFile::remove(identity);
    ASSERT_TRUE(QFile::link(outside, identity));

    TQarnRegistry::TightenPrivateFiles();
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(iniPath), 0600u);
    EXPECT_EQ(mode(log), 0600u);
    // An unrelated file in the folder keeps its mode; just the folder and the program's own files
    // are tightened.
    EXPECT_EQ(mode(other), 0644u);
    // This would read 0600 if the link at the identity's path had been followed.
    EXPECT_EQ(mode(outside), 0644u);
}

// Stricter than the first-run flag: the stored text must be exactly "1", so "-1" and "true" do not
// count, nor does a missing entry.
TEST_F(QarnRegistryTest, ShowLodgeOnlyForOne)
{
    EXPECT_FALSE(TQarnRegistry::ShowLodge());
    for (const char* value : {"true", "-1", "01", ""}) {
        WriteFile(QByteArray("[SHOWLODGE]\nENABLE=") + value + "\n");
        EXPECT_FALSE(TQarnRegistry::ShowLodge()) << value;
    }
}

TEST_F(QarnRegistryTest, HelpFolderIsTheSettingElseTheProgramsSharedData)
{
    // The quotes are part of the value returned. cleanPath resolves the "..", so a program in
    // /a/bin gives "/a/share/qarn".
    const QString installed =
        "\"" + QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/qarn") + "\"";
    EXPECT_EQ(TQarnRegistry::HelpDirectory(), installed);
    WriteFile("[HELP]\nPATH=\"/opt/help here\"\n");
    EXPECT_EQ(TQarnRegistry::HelpDirectory(), "\"/opt/help here\"");
    // A bundle path that an older version wrote is none of this platform's.
    WriteFile("[HELP]\nPATH=\"/x/QarnHelpViewer.app/Contents/Resources\"\n");
    EXPECT_EQ(TQarnRegistry::HelpDirectory(), installed);
    // The unusable path is passed over when reading but stays in the file.
    EXPECT_TRUE(FileBytes().contains("QarnHelpViewer.app"));
}

TEST_F(QarnRegistryTest, EncryptedValuesRoundTripAndAreNotInTheClear)
{
    TQarnRegistry::SaveProxySettingsToRegistry("proxy.example", "8080", "user", "s3cret", true);
    TQarnRegistry::SaveSettingsToRegistry("v", "pf", "l", "a", "cp", "conn", "True", "False");
    EXPECT_EQ(TQarnRegistry::GetRegistryValue("47", true), "s3cret");
    // A Boolean saved as true comes back as the text "-1".
    EXPECT_EQ(TQarnRegistry::GetRegistryValue("31", false), "-1");
    EXPECT_EQ(TQarnRegistry::GetRegistryValue("12", true), "conn");
    const QByteArray bytes = FileBytes();
    EXPECT_FALSE(bytes.contains("s3cret"));
    // Encrypts the same text again and looks for its hexadecimal form under key 53. This works
    // only as long as equal input gives equal output.
    EXPECT_TRUE(bytes.contains(("53=" + MemoryStreamToHex(EncryptRegistry("proxy.example"))).toUtf8()));
}

// Runs without the fixture, because SetUp would create the very folder that has to be missing
// here.
TEST(QarnRegistry, MissingDocumentsFolderIsCreated)
{
    QDir(qarn::test::HomeDir() + "/Documents").removeRecursively();
    TQarnRegistry registry(2015);
    EXPECT_EQ(TQarnRegistry::GetRecentFiles(), QStringList({"", "", "", ""}));
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(true);
    EXPECT_TRUE(QFileInfo::exists(qarn::test::HomeDir() + "/Documents/.qarn/qarn2015.ini"));
    // The mask is hexadecimal because Qt keeps each group of rights in four bits. 0x0777 selects
    // user, group and others, and 0x0700 means full rights for the user and none for the rest.
    EXPECT_EQ(QFileInfo(qarn::test::HomeDir() + "/Documents/.qarn").permissions() & 0x0777, 0x0700);
}

// Works on text set in memory and compares the text that comes out, so the rules for parsing and
// writing show without a file.
TEST(QarnIniFile, RefusesLineBreaksAndKeepsUnknownLines)
{
    TQarnIniFile ini(qarn::test::HomeDir() + "/x.ini");
    ini.SetText("; comment\n[A]\nplain line\nk=v=w\n\n[b]\nk2=\n");
    // The first equals sign ends the key, so "k=v=w" has the value "v=w".
    EXPECT_EQ(ini.ReadString("a", "K", "d"), "v=w");
    // A key that is present but empty returns the empty text; the default is for missing keys.
    EXPECT_EQ(ini.ReadString("B", "k2", "d"), "");
    EXPECT_TRUE(ini.ValueExists("b", "K2"));
    EXPECT_FALSE(ini.ValueExists("a", "plain line"));
    // A line break in a key or a value would be read back as a line of its own, so both are
    // refused before anything changes.
    EXPECT_THROW(ini.WriteString("A", "k", "x\ny"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "k\r", "x"), std::invalid_argument);
    ini.WriteString("a", "K", "new");
    ini.WriteString("C", "z", "1");
    // The comment ahead of the first section is dropped, while the line without an equals sign
    // inside a section stays. The changed key takes the new spelling, but its section keeps "A". A
    // new section goes to the end, and a blank line closes each one.
    EXPECT_EQ(ini.Text(), "[A]\nplain line\nK=new\n\n[b]\nk2=\n\n[C]\nz=1\n\n");
}
