// The opening screens as a user meets them: naming and saving a new return file with
// its checks and the overwrite question, the routes between the welcome, guide and
// getting-started pages, the answers to the labels' tags, the guide's two layouts and
// a picture of every page.
#include "ScreenFixture.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/QarnRegistry.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "shell/FirstRunPrompt.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace OpeningScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Adds what the opening pages need: filling in the new-file page, reading a saved file's bytes,
// loading a file again and reading a label.
class OpeningScreensTest : public ScreenTest {
protected:
    // Fills in and submits a new-file page, starting the host on the first call and reusing it
    // later, so it can be called in a loop. It checks nothing itself; the caller looks at the page
    // reached and the messages.
    void NewFile(int page, const QString& name, const QString& tfn)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
        driver->Type(930, name);
        driver->Type(1, tfn);
        driver->Press("btnNext");
    }
    // A missing or unreadable file gives an empty array. A comparison for equal content then
    // fails, but one for different content would pass, so such a check needs a second one beside
    // it.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opens the file again as a user would, with the tax file number.
    static int Reopen(const QString& path, const QString& tfn)
    {
        // The fields are emptied first, so whatever a test reads afterwards must have come from
        // the file and not from memory.
        FreeFields(true);
        ReturnLoaded = false;
        // The number is handed over in a global, which is set just for this load and cleared again
        // so that a later load does not pick it up.
        TypedTFN = tfn;
        const int result = LoadData(path, false);
        TypedTFN.clear();
        return result;
    }
    // A label that is not found gives an empty text, so the caller's check fails with a message
    // rather than the test crashing on a null pointer.
    static QString TextOf(QWidget* screen, const char* label)
    {
        auto* found = screen->findChild<TTextLbl*>(QLatin1String(label));
        return found ? found->GetPlainText() : QString();
    }
};

} // namespace OpeningScreensTestUnit

using namespace OpeningScreensTestUnit;

// Every mistake must give exactly one message, leave the page where it is, put the focus on the
// box to correct and save nothing. The rows share one host and run one after another.
TEST_F(OpeningScreensTest, TheNewFileCheckRefusesEachMistakeWithItsMessageAndSavesNothing)
{
    const struct {
        const char* name;
        const char* tfn;
        // Near neighbours get different texts: "0" and blanks count as no number entered, "000 000
        // 000" is a wrong number, and eight or ten digits are a wrong length.
        const char* message;
        TMsgDlgType type;
        // The object name of the edit box that must have the focus once the message is closed.
        const char* focus;
    } cases[] = {
        {"", "123456789", "A file name must be entered before you can continue.", mtInformation, "txdtFilename"},
        {"smith", "0", "A tax file number must be entered before you can continue.", mtInformation, "txdtTFN"},
        {"smith", "   ", "A tax file number must be entered before you can continue.", mtInformation, "txdtTFN"},
        {"smith", "000 000 000", "The tax file number entered is incorrect.", mtInformation, "txdtTFN"},
        {"smith", "12345678", "The tax file number entered must be nine numbers in length.", mtInformation, "txdtTFN"},
        {"smith", "1234567890", "The tax file number entered must be nine numbers in length.", mtInformation,
         "txdtTFN"},
        {"smith.txt", "123456789", "The file extension must be .TAX", mtWarning, "txdtFilename"},
        {"a&b", "123456789", "Invalid file name.", mtWarning, "txdtFilename"},
        {"../a", "123456789", "Invalid file name.", mtWarning, "txdtFilename"},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.name) + " / " + row.tfn);
        dialogs.Reset();
        // One answer is scripted for each row, matching the single message that is expected.
        dialogs.Answer(mrOk);
        NewFile(1, row.name, row.tfn);
        EXPECT_EQ(driver->Page(), 1);
        ASSERT_EQ(dialogs.Shown().size(), 1);
        EXPECT_EQ(dialogs.Shown()[0].text, row.message);
        EXPECT_EQ(dialogs.Shown()[0].type, row.type);
        EXPECT_EQ(dialogs.Shown()[0].caption, "Qarn 2015");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), row.focus);
        // The folder is checked for files of any name, so a file saved under an unexpected name is
        // caught too.
        EXPECT_TRUE(QDir(GetMyDocumentsDir()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(CurrentFileName.isEmpty());
    }
}

// Runs the same steps from both new-file pages, 1 and 2. The typed "smith" becomes SMITH.TAX, and
// "123 456 789" is stored without its spaces.
TEST_F(OpeningScreensTest, ANewFileIsNamedSavedAndOpensAgainWithItsNineDigits)
{
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        // The first pass leaves this file behind. Unless it is removed, the second pass would meet
        // the overwrite question, for which no answer is scripted.
        QFile::remove(InDocuments("SMITH.TAX"));
        // An earlier page is put in the history so that a count of 1 afterwards proves the old
        // entries were dropped. With an empty history the check would show less.
        HistoryList.AddScreen(0);
        NewFile(page, "smith", "123 456 789");

        const QString path = InDocuments("SMITH.TAX");
        EXPECT_EQ(driver->Page(), 3);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(GetFieldStr(1), "123456789");
        // The field holds the path in capitals, whereas CurrentFileName keeps the path's own case,
        // so the two are compared differently.
        EXPECT_EQ(GetFieldStr(930), path.toUpper());
        EXPECT_EQ(CurrentFileName, path);
        EXPECT_EQ(KeyTFN, "123456789");
        EXPECT_EQ(HistoryList.Count(), 1) << "only the page shown after the new-file screens";
        EXPECT_EQ(HistoryList.GetCurrentPageIdx(), 3);

        EXPECT_EQ(Reopen(path, "123456789"), LoadResultOK);
        EXPECT_EQ(GetFieldStr(1), "123456789");
        EXPECT_EQ(GetFieldStr(930), path.toUpper());
    }
}

TEST_F(OpeningScreensTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysYes)
{
    const QString path = InDocuments("SMITH.TAX");
    {
        // The inner block closes the file at its end, so the old text is on disk before the screen
        // looks for the file.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older return");
    }
    auto& dialogs = qarn::test::Dialogs();
    // After No the page stays and the file must keep its bytes, which shows that the question
    // comes before anything is written.
    dialogs.Answer(mrNo);
    NewFile(1, "smith", "123456789");
    EXPECT_EQ(driver->Page(), 1);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].text, QString::fromUtf8("File exists \u2013 overwrite?"));
    EXPECT_EQ(dialogs.Shown()[0].type, mtConfirmation);
    EXPECT_EQ(FileBytes(path), "an older return");

    // The name and number are still on the page, so pressing Next is enough to get the question
    // again, this time answered with Yes.
    dialogs.Answer(mrYes);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 3);
    // Different bytes alone would also be found if the file were gone. Loading it again on the
    // next line shows that it holds a return.
    EXPECT_NE(FileBytes(path), "an older return");
    EXPECT_EQ(Reopen(path, "123456789"), LoadResultOK);
    EXPECT_EQ(GetFieldStr(1), "123456789");
}

TEST_F(OpeningScreensTest, BackFromTheNewFileScreensChecksNothingAndGoesToTheFilesOrTheUpdates)
{
    // An empty name would fail the check.
    StartHost(1);
    PressBack();
    EXPECT_EQ(driver->Page(), 51) << "no return file: the update check";

    // An empty file is enough here: with a .TAX file in the folder Back leads to page 0, and
    // without one to page 51.
    QFile file(InDocuments("JONES.TAX"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    driver->Show(2);
    PressBack();
    EXPECT_EQ(driver->Page(), 0);
    // Covers both Back presses: neither the empty name nor the missing number brought up a
    // message.
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(OpeningScreensTest, TheWelcomePagesRouteAsAnswered)
{
    // Yes runs the open command, whose dialog decides.
    ScreenFixtureUnit::FillPersonalDetails();
    StartHost(0);
    EXPECT_TRUE(TextOf(driver->Screen(), "lblFound").contains("Existing Qarn files"));
    // The file dialog is scripted to be cancelled before Yes is pressed. It must be shown once,
    // and the welcome page must stay.
    qarn::test::Dialogs().CancelFile();
    driver->Press("btnYes");
    EXPECT_EQ(qarn::test::Dialogs().FileDialogsShown().size(), 1);
    EXPECT_EQ(driver->Page(), 0);

    const struct {
        int from;
        int to;
    } nexts[] = {{3, 4}, {4, 101}, {101, 102}, {102, 201}, {41, 42}};
    // Each starting page is shown directly instead of being reached from the last one, so one
    // wrong route does not upset the pairs after it.
    for (const auto& next : nexts) {
        SCOPED_TRACE(next.from);
        driver->Show(next.from);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), next.to);
    }

    driver->Show(4);
    EXPECT_TRUE(TextOf(driver->Screen(), "lblForeword").contains("1 July 2014 to 30 June 2015"));

    driver->Show(0);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2);
}

TEST_F(OpeningScreensTest, TheGuideIsReachedAndLeftByTheHostsTimer)
{
    ScreenFixtureUnit::FillPersonalDetails();
    StartHost(101);
    // A QPointer turns null when its screen is deleted. A plain pointer would dangle, and a new
    // screen created at the same address could then look like the old one.
    QPointer<QWidget> shown = driver->Screen();
    QTest::mouseClick(shown->findChild<TTaxButton*>("btnGuide"), Qt::LeftButton);
    // The click handler runs inside mouseClick, and the same screen is still up when that returns.
    // The change happens during the wait that follows.
    EXPECT_EQ(driver->Screen(), shown.data()) << "not before the handler has returned";
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 5);
    EXPECT_NE(driver->Screen(), shown.data());

    for (const bool guideAnswer : {false, true}) {
        SCOPED_TRACE(guideAnswer);
        // The stored guide answer decides where Start leads: 51 when it is true and 201 when it is
        // false. It is set before the page is shown.
        TFirstTimePopUp::SetGuideAnswer(guideAnswer);
        driver->Show(5);
        shown = driver->Screen();
        QTest::mouseClick(shown->findChild<TTaxButton*>("btnStart"), Qt::LeftButton);
        EXPECT_EQ(driver->Screen(), shown.data());
        driver->WaitForNewScreen();
        EXPECT_EQ(driver->Page(), guideAnswer ? 51 : 201);
    }

    // What's new goes to the guide at once.
    driver->Show(102);
    // There is no wait after this click, unlike the two buttons above, because the new page is
    // already up when the handler returns.
    QTest::mouseClick(driver->Screen()->findChild<TTaxButton*>("btnExtraInfo"), Qt::LeftButton);
    EXPECT_EQ(driver->Page(), 5);
    EXPECT_NE(driver->Screen()->findChild<QWidget*>("tabsPictures"), nullptr);
}

TEST_F(OpeningScreensTest, TheScreenReaderPagesOfferTheGuideOnNextOnly)
{
    VisionImpairedActive = true;
    StartHost(42);
    // A navigator selection reaches the handler with another sender: nothing happens.
    QObject navigatorItem;
    // The handler is called directly with an object that is not one of the page's buttons, and the
    // page must not move.
    ChildUserYesNo(&navigatorItem);
    EXPECT_EQ(driver->Page(), 42);

    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(true);
    int prompts = 0;
    // The runner takes the place of showing the dialog. It counts the prompt and answers Yes at
    // once, so Next goes on to the guide at page 5.
    InstallModalRunner([&](QDialog&) {
        ++prompts;
        return int(mrYes);
    });
    driver->Press("btnNext");
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(driver->Page(), 5);

    // With the prompt turned off the count stays at 1, and the stored answer, false here, sends
    // Next to page 51.
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(false);
    TFirstTimePopUp::SetGuideAnswer(false);
    driver->Show(42);
    driver->Press("btnNext");
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(driver->Page(), 51);
}

// Both boxes are ticked before every pass, a state the question must resolve: btnNo has to clear
// 30 and leave 32 ticked. Yes comes twice so that the change back from No is covered as well.
TEST_F(OpeningScreensTest, TheLastReturnQuestionTicksExactlyOneBox)
{
    for (const char* button : {"btnYes", "btnNo", "btnYes"}) {
        SCOPED_TRACE(button);
        SetFieldChecked(30);
        SetFieldChecked(32);
        if (!host)
            StartHost(218);
        else
            driver->Show(218);
        driver->Press(button);
        EXPECT_EQ(driver->Page(), 230);
        const bool yes = QLatin1String(button) == QLatin1String("btnYes");
        EXPECT_EQ(FieldChecked(30), yes);
        EXPECT_EQ(FieldChecked(32), !yes);
    }
}

TEST_F(OpeningScreensTest, TheGuideShowsPicturesOrTextAloneInScreenReaderMode)
{
    StartHost(5);
    QWidget* screen = driver->Screen();
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents, which
    // is what the choice between the two layouts sets.
    EXPECT_FALSE(screen->findChild<QWidget*>("pnlPictures")->isHidden());
    EXPECT_TRUE(screen->findChild<QWidget*>("pnlTextOnly")->isHidden());
    auto* tabs = screen->findChild<TTaxTabControl*>("tabsPictures");
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(1), "Confirm your identity");
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Only labels named img... that hold a pixmap are counted, so a picture that failed to load
    // lowers the total below 15.
    int pictures = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        if (label->objectName().startsWith("img") && !label->pixmap().isNull())
            ++pictures;
    EXPECT_EQ(pictures, 15);
    qarn::test::SaveScreenshot(&window, "page_5");

    // The mode is switched before the page is shown again, so that the second showing picks the
    // text layout.
    VisionImpairedActive = true;
    driver->Show(5);
    // Showing the page again may replace the screen, so the pointer is fetched anew before the
    // panels are looked up.
    screen = driver->Screen();
    EXPECT_TRUE(screen->findChild<QWidget*>("pnlPictures")->isHidden());
    EXPECT_FALSE(screen->findChild<QWidget*>("pnlTextOnly")->isHidden());
    EXPECT_FALSE(static_cast<TChildForm*>(screen)->allowTabOrderChange());
    EXPECT_EQ(screen->findChild<TTaxTabControl*>("tabsTextOnly")->currentIndex(), 0);
    qarn::test::SaveScreenshot(&window, "page_5_vi");
}

TEST_F(OpeningScreensTest, EveryOpeningPageIsPictured)
{
    StartHost(0);
    // Pages 1 and 2 come last because of how they are left: page 1 by Back in the loop, while page
    // 2 ends the list and is not left at all.
    for (const int page : {0, 3, 4, 41, 42, 101, 102, 218, 1, 2}) {
        driver->Show(page);
        EXPECT_EQ(driver->Page(), page);
        // An empty result from SaveScreenshot counts as a picture that was not saved.
        EXPECT_FALSE(qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page)).isEmpty());
        // The new-file screens are left by Back, which checks nothing.
        if (page == 1)
            PressBack();
    }
}
