// The program update against the local agency's downloads: the names, the progress
// step, the status lines and events of every ending, the script and the hand-off.
#include "OnlineTestAgency.h"

#include "online/UpdateManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QThread>

using QarnAgency::TAgencyDownload;

namespace UpdateTestUnit {

// One command the manager asked for. The script is copied at that moment because a later rm
// command may have removed the file by the time the test looks.
struct TCommand {
    QString Program;
    QStringList Arguments;
    QByteArray Script; // the script's text when the command ran
};

} // namespace UpdateTestUnit

// Runs a real TUpdateManager against the agency, with the commands and the closing of the program
// replaced by recorders, so nothing is executed on the machine. Status lines and events go into
// separate lists, so their order is checked within each list and not between the two.
class UpdateTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        // The quote and the blank make the script depend on correct shell quoting. The slash at
        // the end is needed because file names are appended directly. The folder is not created
        // here; the manager has to do that.
        Download = Folder.path() + "/it's here/";
        Manager = std::make_unique<TUpdateManager>();
        Manager->SetDownloadDirectory(Download);
        // A fixed version keeps the expected script text the same for any build.
        Manager->ProductVersion = [] { return QStringLiteral("2015.1.7.488"); };
        Manager->OnStatusUpdate = [this](const QString& line) { Lines << line; };
        Manager->OnUpdateStart = [this](TUpdateManager*) { Events << "start"; };
        Manager->OnUpdateSuccess = [this](TUpdateManager*) { Events << "success"; };
        Manager->OnUpdateFailed = [this](TUpdateManager*) { Events << "failed"; };
        Manager->OnUpdateCancelled = [this](TUpdateManager*) { Events << "cancelled"; };
        Manager->OnChecksumFailed = [this](TUpdateManager*) { Events << "checksum"; };
        Manager->OnInstallerDownloadProgress = [this](int64_t, int64_t, int64_t percent, double, double) {
            Percents << int(percent);
        };
        // Stands in for running a program. It returns 1 for the program named in FailingCommand
        // and 0 otherwise; the name is empty by default, so the commands succeed. If the script
        // cannot be opened, its text is recorded as empty.
        Manager->RunCommand = [this](const QString& program, const QStringList& arguments) {
            QFile script(Download + "update.sh");
            Commands.push_back({program, arguments, script.open(QIODevice::ReadOnly) ? script.readAll() : QByteArray()});
            return program == FailingCommand ? 1 : 0;
        };
        Manager->CloseProgram = [this] { ++Closes; };
    }
    void TearDown() override
    {
        // The manager's callbacks write into this fixture and its downloads come from the agency,
        // so it goes before the base is taken down.
        Manager.reset();
        ServiceSessionTest::TearDown();
    }

    // Starts the update of name and runs the events until its last status line.
    void Run(const QString& name, const QString& checksum)
    {
        // Address and checksum have to be set before DoUpdate, which only starts the transfer; the
        // end is handled later in the event loop.
        Manager->SetWebAddress(Agency->DownloadUrl(name));
        Manager->SetChecksum(checksum);
        Manager->DoUpdate();
        WaitForEnd();
    }
    void WaitForEnd()
    {
        // Waits for a line that stays in Lines, so a test has to clear Lines before a second run,
        // or the loop would end at once on the old line. What the same handler does after writing
        // the line is finished too, since processEvents returns after the handler.
        while (!Lines.contains("Closed Internet connection"))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QStringList StartLines(const QString& name) const
    {
        return {"Checking for Internet connection", "Found open Internet connection", "Download updates",
                "Download: " + Agency->DownloadUrl(name)};
    }

    QString Download;
    std::unique_ptr<TUpdateManager> Manager;
    QStringList Lines;
    QStringList Events;
    QList<int> Percents;
    std::vector<UpdateTestUnit::TCommand> Commands;
    QString FailingCommand;
    int Closes = 0;
};

TEST(UpdateNames, VersionAndInstallerNames)
{
    // The second part of the version becomes an underscore; the other parts stay as they are.
    EXPECT_EQ("2015._.7.488", TUpdateManager::VersionText("2015.1.7.488"));
    struct TCase {
        const char* Name;
        bool Safe;
    };
    // Letters, digits, dots, hyphens and underscores pass. A blank, a quote, shell characters, the
    // parent folder and an empty name do not, since the name ends up in a path and in the script.
    for (const TCase& c : {TCase{"QarnSetup2015.dmg", true}, TCase{"Qarn-Setup_2015.1", true}, TCase{"..", false},
                           TCase{"a b.dmg", false}, TCase{"x$(id).dmg", false}, TCase{"q'.dmg", false},
                           TCase{"", false}})
        EXPECT_EQ(c.Safe, TUpdateManager::IsSafeInstallerName(c.Name)) << c.Name;
    // In the shell this reads 'it'\''s': the quote is closed, an escaped quote follows, and a new
    // quote opens.
    EXPECT_EQ("'it'\\''s'", TUpdateManager::ShellQuote("it's"));
}

TEST(UpdateProgress, OneReportPerWholePercent)
{
    TDownloadManager download(true, QString(), QString());
    QList<QPair<int64_t, int64_t>> reports;
    download.SetOnDownloadProgress([&reports](int64_t, int64_t position, int64_t percent, double, double) {
        reports.append({position, percent});
    });
    // Of 1000 bytes, 5 is below one percent and gives no report, 10 gives 1, 15 is still 1 and is
    // dropped, and 25 gives 2.
    for (int64_t position : {5, 10, 15, 25})
        download.ProgressStep(1000, position);
    download.ProgressStep(0, 500); // no content length: no report
    // Delivers reports that wait in the event loop before the list is compared.
    QCoreApplication::processEvents();
    // The extra brackets keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ((QList<QPair<int64_t, int64_t>>{{10, 1}, {25, 2}}), reports);
}

TEST_F(UpdateTest, VerifiedDownloadRunsTheScriptAndCloses)
{
    const QString checksum = QarnAgency::Sha256Hex(QarnAgency::DefaultDownload().Content);
    Run("QarnSetup2015.dmg", checksum);
    EXPECT_EQ((StartLines("QarnSetup2015.dmg")
                  + QStringList{"Download complete QarnSetup2015.dmg", "Closed Internet connection"}),
              Lines);
    EXPECT_EQ(QStringList({"start", "success"}), Events);
    EXPECT_EQ(1, Closes);
    // As the bytes came: rising, at most one report per percent, the last at 100.
    ASSERT_FALSE(Percents.isEmpty());
    // Strictly rising values also rule out a repeated percentage.
    for (qsizetype i = 1; i < Percents.size(); ++i)
        EXPECT_LT(Percents[i - 1], Percents[i]);
    EXPECT_EQ(100, Percents.last());
    EXPECT_EQ(Manager->InstallerFileName(), "QarnSetup2015.dmg");

    const QString script = Download + "update.sh";
    // An ASSERT, because the lines below index three commands.
    ASSERT_EQ(3u, Commands.size());
    EXPECT_EQ("chmod", Commands[0].Program);
    // The "--" ends the options, so a path that begins with a hyphen is not read as one.
    EXPECT_EQ(QStringList({"+x", "--", script}), Commands[0].Arguments);
    EXPECT_EQ("sh", Commands[1].Program);
    EXPECT_EQ(QStringList({script}), Commands[1].Arguments);
    EXPECT_EQ("rm", Commands[2].Program);
    // The folder as it has to stand inside single quotes, with its own quote closed, escaped and
    // reopened.
    const QString folder = Folder.path() + "/it'\\''s here/";
    // Compared byte for byte with the script as it was when sh was run, so a change to the
    // script's wording has to be made here as well.
    EXPECT_EQ(("#!/bin/bash\n"
               "dmgPath='" + folder + "QarnSetup2015.dmg'\n"
               "installerFile='QarnSetup2015'\n"
               "#display the passed in parameter, can be commented in future\n"
               "echo \"DMG Path: $dmgPath\"\n"
               "echo \"Installer File: $installerFile\"\n"
               "installedVersion='2015._.7.488'\n"
               "echo \"Installed Version: $installedVersion\"\n"
               "xdg-open \"$dmgPath\" || exit 1\n"
               "echo \"Done\"\n")
                  .toUtf8(),
              Commands[1].Script);
    QFile installer(Download + "QarnSetup2015.dmg");
    // The file has to outlast the rm command, because the script hands its path to xdg-open.
    ASSERT_TRUE(installer.open(QIODevice::ReadOnly));
    EXPECT_EQ(QarnAgency::DefaultDownload().Content, installer.readAll());

    // A script that fails is reported and the program stays open.
    Lines.clear();
    Events.clear();
    Commands.clear();
    // The download succeeds again and only the script step fails, which is why "success" comes
    // before "failed" below.
    FailingCommand = "sh";
    Run("QarnSetup2015.dmg", checksum);
    // Still the one close of the first run.
    EXPECT_EQ(1, Closes);
    EXPECT_EQ(QStringList({"start", "success", "failed"}), Events);
    EXPECT_TRUE(Lines.contains("The update command \"sh\" ended with status 1"));
}

TEST_F(UpdateTest, DownloadWithoutContentLengthOrThroughHttpsRedirect)
{
    TAgencyDownload chunked = QarnAgency::DefaultDownload();
    chunked.Name = "Chunked.dmg";
    // Without a length no percentage can be worked out, so this download is expected to report
    // none.
    chunked.WithContentLength = false;
    Agency->SetDownload(chunked);
    TAgencyDownload moved;
    moved.Name = "Moved.dmg";
    // The target is the normal installer, reached over https. The status line still uses the
    // requested name, Moved.dmg.
    moved.Redirect = TAgencyDownload::TRedirect::ToHttps;
    moved.RedirectTarget = "QarnSetup2015.dmg";
    Agency->SetDownload(moved);
    // One checksum serves both names: the chunked file is a copy of the default content, and the
    // redirect ends at that same content.
    const QString checksum = QarnAgency::Sha256Hex(chunked.Content);

    for (const char* name : {"Chunked.dmg", "Moved.dmg"}) {
        SCOPED_TRACE(name);
        Lines.clear();
        Events.clear();
        Percents.clear();
        Run(name, checksum);
        EXPECT_EQ(QStringList({"start", "success"}), Events);
        EXPECT_TRUE(Lines.contains(QStringLiteral("Download complete %1").arg(name)));
        EXPECT_EQ(QString(name) == "Chunked.dmg", Percents.isEmpty());
    }
    EXPECT_EQ(2, Closes);
}

TEST_F(UpdateTest, FailureTable)
{
    const QString checksum = QarnAgency::Sha256Hex(QarnAgency::DefaultDownload().Content);
    // Folder missing and not creatable (two levels): raised, nothing else.
    Manager->SetDownloadDirectory(Folder.path() + "/no/such/");
    Manager->SetWebAddress(Agency->DownloadUrl("QarnSetup2015.dmg"));
    try {
        Manager->DoUpdate();
        // Reached only if DoUpdate returns normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const TCustomDownloadError& error) {
        EXPECT_EQ("Download directory \"" + Folder.path() + "/no/such/\" not found", error.Text());
    }
    // The folder is checked before the first status line and the first event.
    EXPECT_TRUE(Lines.isEmpty());
    EXPECT_TRUE(Events.isEmpty());
    Manager->SetDownloadDirectory(Download);

    // Empty address, and a name that is no plain file name: no download at all.
    for (const QString& address : {QString(), Agency->DownloadUrl("x$(id).dmg")}) {
        Lines.clear();
        Events.clear();
        Manager->SetWebAddress(address);
        // No waiting here: the refusal happens within the call, and the line that WaitForEnd looks
        // for is not written.
        Manager->DoUpdate();
        EXPECT_EQ(QStringList({"Cannot download update file"}), Lines);
        EXPECT_EQ(QStringList({"failed"}), Events);
    }
    // Neither address led to a request, and the missing folder did not either.
    EXPECT_EQ(0, Agency->TotalCount());

    // An address ending in "/": the file would be the folder itself.
    Lines.clear();
    Events.clear();
    // The file name is empty, so the failure line ends in a blank with nothing after it.
    Run("", checksum);
    EXPECT_EQ((StartLines("") + QStringList{"Cannot download update file ", "Closed Internet connection"}), Lines);
    EXPECT_EQ(QStringList({"start", "failed"}), Events);

    // A failed download keeps what it wrote.
    Lines.clear();
    Events.clear();
    Run("Missing.dmg", checksum);
    EXPECT_EQ((StartLines("Missing.dmg")
                  + QStringList{"Cannot download update file Missing.dmg", "Closed Internet connection"}),
              Lines);
    EXPECT_TRUE(QFile::exists(Download + "Missing.dmg"));

    // An upper-case checksum never matches: the file goes.
    Lines.clear();
    Events.clear();
    // The comparison minds letter case and the computed digest is in lower case.
    Run("QarnSetup2015.dmg", checksum.toUpper());
    // Here the connection is closed before the checksum is judged, so the closing line is not the
    // last one.
    EXPECT_EQ((StartLines("QarnSetup2015.dmg")
                  + QStringList{"Closed Internet connection",
                                "The downloaded update file cannot be verified and will be deleted."}),
              Lines);
    // "success" stands for the finished transfer, not for a verified file; "checksum" can still
    // follow.
    EXPECT_EQ(QStringList({"start", "success", "checksum"}), Events);
    EXPECT_FALSE(QFile::exists(Download + "QarnSetup2015.dmg"));

    // A redirect to plain http is not followed.
    Agency->AddPlainListener();
    TAgencyDownload insecure;
    insecure.Name = "Insecure.dmg";
    insecure.Redirect = TAgencyDownload::TRedirect::ToHttp;
    insecure.RedirectTarget = "QarnSetup2015.dmg";
    Agency->SetDownload(insecure);
    Lines.clear();
    Events.clear();
    Run("Insecure.dmg", checksum);
    EXPECT_EQ(QStringList({"start", "failed"}), Events);
    // Looks at the requests themselves: none may have arrived at the plain listener.
    for (const QarnAgency::TAgencyRequest& request : Agency->Requests())
        EXPECT_NE(QString::fromLatin1(QarnAgency::TLocalAgency::PlainListener), request.Listener);
    // Covers the whole table: no failure above may have run a command or closed the program.
    EXPECT_TRUE(Commands.empty());
    EXPECT_EQ(0, Closes);
}

TEST_F(UpdateTest, CancelAHeldTransfer)
{
    TAgencyDownload held = QarnAgency::DefaultDownload();
    held.Name = "Held.dmg";
    // Makes the agency hold the transfer open, so it cannot finish before the cancel.
    held.Hold = true;
    Agency->SetDownload(held);
    Manager->SetWebAddress(Agency->DownloadUrl("Held.dmg"));
    Manager->SetChecksum(QarnAgency::Sha256Hex(held.Content));
    Manager->DoUpdate();
    // Cancelling earlier could meet a transfer that has not yet started.
    ASSERT_TRUE(Agency->WaitUntilHeld(1));
    Manager->CancelUpdate();
    WaitForEnd();
    EXPECT_EQ((StartLines("Held.dmg") + QStringList{"Updated cancelled", "Closed Internet connection"}), Lines);
    EXPECT_EQ(QStringList({"start", "cancelled"}), Events);
    // A cancelled download removes its file, whereas a failed one leaves it in place.
    EXPECT_FALSE(QFile::exists(Download + "Held.dmg"));
    EXPECT_EQ(0, Closes);
}

// A cancel after the transfer has ended but before its end is handled still cancels:
// the installer is not run, the file goes, the program stays open.
TEST_F(UpdateTest, CancelBeforeTheEndIsHandled)
{
    Manager->SetWebAddress(Agency->DownloadUrl("QarnSetup2015.dmg"));
    Manager->SetChecksum(QarnAgency::Sha256Hex(QarnAgency::DefaultDownload().Content));
    Manager->DoUpdate();
    // Waits without running the event loop, so the transfer ends while the handling of that end is
    // still waiting. With processEvents here the installer could be started before the cancel.
    while (Manager->IsDownloading())
        QThread::yieldCurrentThread();
    Manager->CancelUpdate();
    WaitForEnd();
    // No "Download complete" line appears, although the transfer had already ended when the cancel
    // came.
    EXPECT_EQ((StartLines("QarnSetup2015.dmg") + QStringList{"Updated cancelled", "Closed Internet connection"}), Lines);
    EXPECT_EQ(QStringList({"start", "cancelled"}), Events);
    EXPECT_FALSE(QFile::exists(Download + "QarnSetup2015.dmg"));
    EXPECT_TRUE(Commands.empty());
    EXPECT_EQ(0, Closes);
}
