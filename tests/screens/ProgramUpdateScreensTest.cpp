// The program update pages driven as a user would: the check (51), the download (50) with
// the service and the controller doubled, the demand for a newer version (52) and the
// declined download (53).
#include "ScreenFixture.h"

#include "screens/online/ProgramUpdate.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "online/OnlineConfig.h"
#include "online/UpdateManager.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <thread>

namespace ProgramUpdateScreensTestUnit {

using qarn::test::Dialogs;

// Has the same host as the ClientPatchURL that SetUp writes. The address is accepted on that
// ground, so the two hosts must change together.
const QString Installer = QStringLiteral("https://update.kvo.example/downloads/Qarn-2015.bin");
const QString Available = QStringLiteral("Updates are available for your version of Qarn.\r\nDo you wish to download "
                                         "them from the KVO?");

// SetUp points the online settings at a file in Folder and replaces two steps of the update:
// AskService hands back Answer, and StartDownload just notes the controller and what it was told
// to fetch. A test sets Answer, queues its replies in Dialogs, runs page 50 through ShowDownload
// or RunPatching, then calls the controller's On methods itself to play the part of the download.
class ProgramUpdateScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
        ASSERT_TRUE(Folder.isValid());
        const QString config = Folder.filePath("online.ini");
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Online]\nClientPatchURL=https://update.kvo.example/services/ClientPatch\n");
        file.close();
        LoadOnlineConfig(config);
        // Copied before the steps are replaced. The lambdas below capture this fixture, so
        // TearDown has to put the copy back; a later use of the page would otherwise call into a
        // dead object.
        Saved = ProgramUpdateSteps();
        // Answer is copied out at each call, so a test may change it between two runs of page 50.
        // Asked tells a new question to the service from an answer already held.
        ProgramUpdateSteps().AskService = [this] {
            ++Asked;
            return Answer;
        };
        // No transfer begins here. The controller is kept so that a test can raise its events by
        // hand, in the order and on the thread it wants.
        ProgramUpdateSteps().StartDownload = [this](TUpdateManager& controller) {
            Controller = &controller;
            Fetched << controller.WebAddress();
            Checksums << controller.Checksum();
        };
        Answer = {.Proceed = true, .Available = true, .Location = Installer, .Checksum = "abc123"};
    }
    void TearDown() override
    {
        ProgramUpdateSteps() = Saved;
        LoadOnlineConfig(DefaultOnlineConfigFile());
        ScreenTest::TearDown();
    }

    // Shows page 50 and runs its check.
    void ShowDownload()
    {
        driver->Show(50);
        RunPatching();
    }
    void RunPatching()
    {
        driver->WaitForAfterShow();
        if (driver->Page() != 50)
            return;
        auto* timer = driver->Screen()->findChild<QTimer*>("tmrPatching");
        ASSERT_NE(timer, nullptr);
        qarn::test::HeldTimers::RunThrough(timer);
    }
    // The label's words without the markup that keeps outside text literal.
    QString LabelText(const char* name) const
    {
        return Named<TTextLbl>(name)->text().join("\n").remove("<U>").remove("</U>");
    }

    QTemporaryDir Folder;
    TProgramUpdateSteps Saved;
    TPatchDetails Answer;
    int Asked = 0;
    QStringList Fetched;
    QStringList Checksums;
    // A QPointer turns null when the controller is destroyed, which lets a test tell a controller
    // still awaiting deletion from one that is gone.
    QPointer<TUpdateManager> Controller;
};

} // namespace ProgramUpdateScreensTestUnit

using namespace ProgramUpdateScreensTestUnit;

TEST_F(ProgramUpdateScreensTest, CheckDeclinedLeadsThroughPage53)
{
    StartHost(51);
    qarn::test::SaveScreenshot(&window, "page_51");
    // The question comes up while RunPatching runs, so its answer has to be waiting beforehand.
    Dialogs().Answer(mrNo);
    Named<QPushButton>("btnUpdate")->click();
    EXPECT_EQ(driver->Page(), 50);
    qarn::test::SaveScreenshot(&window, "page_50");
    RunPatching();
    EXPECT_EQ(Asked, 1);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text, Available);
    EXPECT_EQ(Dialogs().Shown().first().caption, "Qarn 2015");
    EXPECT_TRUE(Fetched.isEmpty());
    EXPECT_EQ(driver->Page(), 53);
    qarn::test::SaveScreenshot(&window, "page_53");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 0);

    // Reached from another page, 53 returns there.
    driver->Show(310);
    driver->Show(53);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 310);

    // 51's Next: the welcome page when a return file is in Documents, else a new return.
    QFile file(InDocuments("Mine.TAX"));
    // An empty file will do: the name in Documents decides, not the content. Once it is removed
    // below, the same button leads to page 1 instead of 0.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    driver->Show(51);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 0);
    ASSERT_TRUE(file.remove());
    driver->Show(51);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1);
}

TEST_F(ProgramUpdateScreensTest, DemandedUpdateSavesNoticesOnceAndDownloadsAtOnce)
{
    ScreenFixtureUnit::FillPersonalDetails();
    StartHost(0);
    CurrentFileName = Folder.filePath("Return.TAX");
    // Checksum first, then address, the reverse of their order in TPatchDetails. The checks on
    // Fetched and Checksums below would show a swap.
    StoreRequiredInstaller("abc123", Installer);
    // The padding shows that the notice is trimmed for the box. The field is emptied afterwards,
    // so a second pass through page 52 has nothing to repeat.
    SetFieldStr(2297, "  Read this first.  ");
    driver->Show(52);
    qarn::test::SaveScreenshot(&window, "page_52");
    Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_TRUE(QFile::exists(CurrentFileName));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text, "Read this first.");
    EXPECT_EQ(Dialogs().Shown().first().helpContext, 85);
    EXPECT_EQ(GetFieldStr(2297), "");
    EXPECT_EQ(driver->Page(), 50);
    RunPatching();
    // No question, no call: this run's answer is downloaded.
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Asked, 0);
    EXPECT_EQ(Fetched, QStringList{Installer});
    EXPECT_EQ(Checksums, QStringList{"abc123"});
    ASSERT_TRUE(Controller);
    EXPECT_TRUE(Named<QPlainTextEdit>("memoStatus")->isVisible());

    // The progress raised on the download thread reaches the labels on the main thread.
    std::thread worker([this] { Controller->OnInstallerDownloadProgress(1500000, 512000, 34, 0.0, 65.0 / 86400.0); });
    // join returns although the main thread is handling no events, so the report must be queued;
    // one that waited for the main thread would hang here.
    worker.join();
    // Queued to the main thread: nothing changed before the events run.
    EXPECT_TRUE(LabelText("lblDownloadtime").endsWith("Estimated time to download"));
    while (LabelText("lblDownloadtime").endsWith("Estimated time to download"))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // 65.0 / 86400.0 is 65 seconds as a fraction of a day, hence 00:01:05. The sizes are bytes
    // divided by 1024: 512000 gives 500, and 1500000 gives 1464.8, which is cut to 1,464 and not
    // rounded up.
    EXPECT_EQ(LabelText("lblDownloadtime"), "Estimated time left 00:01:05 ( 500 KB of 1,464 KB)");
    EXPECT_EQ(LabelText("lblWebUpdates"), "Downloading file :");
    qarn::test::SaveScreenshot(&window, "page_50_downloading");

    // The checksum differs: the box names the last status line; page 0, program running.
    Controller->OnStatusUpdate("Closed Internet connection");
    Controller->OnStatusUpdate("The downloaded update file cannot be verified and will be deleted.");
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    Controller->OnChecksumFailed(Controller.data());
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text,
              "Error checking web updates:\r\nThe downloaded update file cannot be verified and will be deleted.");
    EXPECT_EQ(driver->Page(), 0);

    // Late reports after the page was left touch nothing; the controller is freed later.
    ASSERT_TRUE(Controller);
    // No answer is queued for these calls. A box raised by any of them would add to the count of
    // one checked at the end.
    Controller->OnStatusUpdate("Closed Internet connection");
    Controller->OnUpdateFailed(Controller.data());
    Controller->OnUpdateSuccess(Controller.data());
    std::thread late([this] { Controller->OnInstallerDownloadProgress(1500000, 1500000, 100, 0.0, 0.0); });
    late.join();
    QCoreApplication::processEvents();
    // The screen first; its controller is handed to the event loop as it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first pass destroys the screen, which posts the controller's deletion; this second pass
    // carries that out. The processEvents call above does not deliver these DeferredDelete events
    // by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Controller);
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(driver->Page(), 0);
}

// Runs page 50 four times. The first three answers have one thing wrong each: plain http, another
// host, no checksum. The last has none of these and is the one that reaches StartDownload.
TEST_F(ProgramUpdateScreensTest, FileValuesAreIgnoredAndOnlyTheUpdateHostOverHttpsIsFetched)
{
    StartHost(0);
    struct TCase {
        QString Location;
        QString Checksum;
        bool Fetched;
    };
    for (const TCase& c : {TCase{"http://update.kvo.example/downloads/Qarn-2015.bin", "abc123", false},
                           TCase{"https://elsewhere.example/Qarn-2015.bin", "abc123", false},
                           TCase{Installer, "", false}, TCase{Installer, "abc123", true}}) {
        // As opened from a return file: never stored by this run's answer.
        SetFieldStr(2862, "f00d");
        // Planted afresh each round. Asked being 1 shows that these fields do not stand in for the
        // service's answer, unlike the values given through StoreRequiredInstaller in the test
        // above.
        SetFieldStr(2863, "https://elsewhere.example/evil.bin");
        Answer.Location = c.Location;
        Answer.Checksum = c.Checksum;
        Asked = 0;
        Fetched.clear();
        Dialogs().Reset();
        if (!c.Fetched)
            Dialogs().Answer(mrOk);
        ShowDownload();
        EXPECT_EQ(Asked, 1);
        EXPECT_FALSE(Fetched.contains("https://elsewhere.example/evil.bin"));
        EXPECT_EQ(Fetched.size(), c.Fetched ? 1 : 0) << c.Location.toStdString();
        if (!c.Fetched) {
            ASSERT_EQ(Dialogs().Shown().size(), 1);
            EXPECT_TRUE(Dialogs().Shown().first().text.startsWith("Error checking web updates:\r\n"));
            EXPECT_EQ(driver->Page(), 0);
        }
    }
}

// Each case is one answer, the box it should bring up and the page it should end on. Proceed false
// ends on page 0 in silence, nothing available says so first, and code 5041 shows the service's
// own words and stays on page 50.
TEST_F(ProgramUpdateScreensTest, ServiceAnswersAndDownloadFailure)
{
    StartHost(0);
    struct TCase {
        TPatchDetails Answer;
        QString Box; // empty: no box
        int Page;
    };
    for (const TCase& c :
         {TCase{{.Proceed = true, .Available = false}, "There are no updates available for your system.", 0},
          TCase{{.Proceed = true, .ErrorCode = 5041, .ErrorMessage = "Come back later"}, "Come back later", 50},
          TCase{{.Proceed = false}, "", 0}}) {
        Answer = c.Answer;
        Dialogs().Reset();
        if (!c.Box.isEmpty())
            Dialogs().Answer(mrOk);
        ShowDownload();
        EXPECT_EQ(driver->Page(), c.Page) << c.Box.toStdString();
        ASSERT_EQ(Dialogs().Shown().size(), c.Box.isEmpty() ? 0 : 1);
        if (!c.Box.isEmpty()) {
            EXPECT_EQ(Dialogs().Shown().first().text, c.Box);
        }
        EXPECT_TRUE(Fetched.isEmpty());
    }

    // Another code (5010 among them) goes through the server error box, then page 0.
    Answer = {.Proceed = true, .ErrorCode = 5010, .ErrorMessage = "Locked"};
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    Dialogs().Answer(mrOk);
    ShowDownload();
    EXPECT_EQ(driver->Page(), 0);
    EXPECT_GE(Dialogs().Shown().size(), 1);

    // A failed download: the box names the last status line; page 0.
    Answer = {.Proceed = true, .Available = true, .Location = Installer, .Checksum = "abc123"};
    Dialogs().Reset();
    // Page 50 is opened directly here, not through btnUpdate on page 51, and goes on to the
    // download without asking. That is why the failure box below is the single one shown.
    ShowDownload();
    ASSERT_TRUE(Controller);
    Controller->OnUpdateStart(Controller.data());
    Controller->OnStatusUpdate("Cannot download update file Qarn-2015.bin");
    Dialogs().Answer(mrOk);
    Controller->OnUpdateFailed(Controller.data());
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text, "Error checking web updates:\r\nCannot download update file Qarn-2015.bin");
    EXPECT_EQ(driver->Page(), 0);
}
