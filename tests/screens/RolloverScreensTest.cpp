// Rolling last year's return over from the screens: finding and copying the file, the
// number check, the rollover itself and what a failure leaves behind.
#include "ScreenFixture.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/RolloverDriver.h"
#include "core/SaveOpen.h"
#include "core/WorksheetKinds.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "screens/income/RolloverFiles.h"
#include "../support/Screenshot.h"
#include "../support/ReturnFiles.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace RolloverScreensTestUnit {

using qarn::test::Dialogs;
using ScreenFixtureUnit::ScreenTest;

// The number this year's return carries in each test here; `OtherTfn` stands in for a different
// person's number, either in last year's file or typed on the change page.
const QString Tfn = QStringLiteral("123456782");
const QString OtherTfn = QStringLiteral("876543210");

// A file that cannot be opened gives the text `<missing>` instead of no bytes, so a file that has
// vanished does not compare equal to an empty one, and a failing comparison shows the reason.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class RolloverScreensTest : public ScreenTest {
protected:
    // The rollover steps are shared by the whole program and some tests replace one, so they are
    // put back both before and after each test. The replacements capture the fixture or a local
    // variable by reference and must not outlive their test.
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(files.isValid());
        Rollover::ResetRolloverSteps();
    }
    void TearDown() override
    {
        Rollover::ResetRolloverSteps();
        ScreenTest::TearDown();
    }

    // A return of the year, with last year's header when year is 2014, written by the
    // file layer under the number.
    void WriteReturn(const QString& path, const QString& tfn, int year, const std::function<void()>& fill)
    {
        // Empties the fields in memory, so the written return holds just the number and what
        // `fill` sets. This year's return is no longer open afterwards, which is why the tests
        // call `OpenThisYear` again after writing last year's file.
        FreeFields(true);
        SetFieldStr(1, tfn);
        fill();
        qarn::test::WriteReturnOfYear(path, tfn, year);
    }

    // This year's return with an entry typed, saved and open, outside Documents.
    void OpenThisYear(const QString& path = QString())
    {
        // The default path lies in the temporary directory, which the scan of Documents does not
        // reach, so this year's own file is not among the candidates unless a test passes a path
        // in Documents.
        current = path.isEmpty() ? files.filePath("THIS.TAX") : path;
        FreeFields(true);
        SetFieldStr(1, Tfn);
        SetFieldStr(16, "typed this year");
        // The globals that make up an open return are set by hand before the save: both numbers,
        // the file name and the loaded flag. A test that needs no typed number clears `TypedTFN`
        // after this call.
        KeyTFN = Tfn;
        TypedTFN = Tfn;
        CurrentFileName = current;
        ReturnLoaded = true;
        SaveData(current, false, true);
    }

    // Page 13 listing the files, the first one selected; the return saved there, as the
    // user may have done.
    void SelectFirst(const QStringList& paths)
    {
        auto* list = new QStringList(paths);
        // The field is set up as a list before the list is put into it, and both happen before
        // page 13 is shown, because the grid is filled from this field.
        CorrectInitField(Rollover::CandidatesField, dtList);
        SetFieldLst(Rollover::CandidatesField, list);
        Go(Rollover::SelectPage);
        // Saved again now that the candidates and the page have changed, and only then are the
        // bytes taken. A later comparison with `before` therefore shows what the press of Yes did
        // to the file, not what this helper did.
        SaveData(current, false, true);
        before = FileBytes(current);
        auto* grid = Named<QTreeWidget>("XGrid1");
        // A failed ASSERT in a helper ends the helper alone; the calling test goes on to its next
        // line.
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->topLevelItemCount(), 0);
        grid->setCurrentItem(grid->topLevelItem(0));
    }

    // The text of the first column of each row, in the order shown. A page without the grid gives
    // an empty list instead of a crash.
    QStringList Rows() const
    {
        QStringList rows;
        auto* grid = Named<QTreeWidget>("XGrid1");
        for (int i = 0; grid && i < grid->topLevelItemCount(); ++i)
            rows << grid->topLevelItem(i)->text(0);
        return rows;
    }

    // `files` is removed with its contents when the fixture goes. `current` is the path of this
    // year's return, and `before` holds its bytes as `SelectFirst` left them.
    QTemporaryDir files;
    QString current;
    QByteArray before;
};

} // namespace RolloverScreensTestUnit

using namespace RolloverScreensTestUnit;

// Runs the introduction twice, first with no file of last year in Documents and then with two,
// since the same button leads to different pages in the two cases.
TEST_F(RolloverScreensTest, YesOnTheIntroductionScansDocumentsForLastYearsFiles)
{
    OpenThisYear();
    StartHost(11);
    EXPECT_TRUE(CheckRolloverPTRKAnswered());
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), Rollover::NotFoundPage);

    for (const char* name : {"A.TAX", "B.TAX"})
        WriteReturn(InDocuments(name), Tfn, 2014, [] {});
    OpenThisYear();
    // The host is already running, so the page is shown through the driver instead of being
    // started a second time.
    driver->Show(11);
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), Rollover::SelectPage);
    QStringList rows = Rows();
    // Sorted because the order in which the scan lists the files is not part of what is tested.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{InDocuments("A.TAX"), InDocuments("B.TAX")}));
    qarn::test::SaveScreenshot(&window, "page_13");

    // The answer is queued before the press, since the message box opens and must be answered
    // while the press is still running. Two files are listed but no row is selected, so Yes stays
    // on the page.
    Dialogs().Answer(mrOk);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_EQ(Texts(),
              QStringList{"You must select the tax file you wish to roll over from the list of files displayed."});
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), Rollover::NotFoundPage);
}

// A typed key picks no file: Yes still asks for a choice.
TEST_F(RolloverScreensTest, AKeyTypedIntoTheFileListPicksNoFile)
{
    for (const char* name : {"A.TAX", "B.TAX"})
        WriteReturn(InDocuments(name), Tfn, 2014, [] {});
    OpenThisYear();
    StartHost(11);
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), Rollover::SelectPage);
    auto* grid = Named<QTreeWidget>("XGrid1");
    ASSERT_NE(grid, nullptr);
    // Every listed path begins with the typed character.
    grid->setFocus();
    // By default a Qt item view answers typed characters by moving to a row that begins with them,
    // which would select a file the user never picked.
    QTest::keyClicks(grid, QStringLiteral("/"));
    EXPECT_TRUE(grid->selectedItems().isEmpty());

    Dialogs().Answer(mrOk);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_EQ(Texts(),
              QStringList{"You must select the tax file you wish to roll over from the list of files displayed."});
}

// Browses for the same file twice and expects one candidate: the copy in the private folder, not
// the path chosen and not a second copy.
TEST_F(RolloverScreensTest, ABrowsedFileIsCopiedOnceIntoThePrivateFolder)
{
    OpenThisYear();
    const QString chosen = files.filePath("OLD.TAX");
    WriteReturn(chosen, Tfn, 2014, [] {});
    OpenThisYear();
    StartHost(Rollover::NotFoundPage);
    qarn::test::SaveScreenshot(&window, "page_12");
    for (int time = 0; time < 2; ++time) {
        // Each round needs two answers: the path for the file dialog, then OK for the message that
        // tells where the copy went.
        Dialogs().AnswerFile(chosen);
        Dialogs().Answer(mrOk);
        driver->Press("btnBrowse");
        driver->WaitForNewScreen();
        ASSERT_EQ(driver->Page(), Rollover::SelectPage);
        // Goes back to the page with the Browse button, so that the second round starts where the
        // first one did.
        driver->Show(Rollover::NotFoundPage);
    }
    const QString copy = Rollover::CopyFolder() + "/OLD.TAX";
    EXPECT_EQ(*GetFieldLst(Rollover::CandidatesField), QStringList{copy});
    EXPECT_EQ(Texts().last(), "Qarn has copied the file OLD.TAX to " + Rollover::CopyFolder() + ".");
    EXPECT_TRUE(Rollover::CopyFolder().startsWith(LodgmentWorkDir()));
    // The copy folder lies below this directory, whose read permission must be off for both the
    // group and others; either bit set makes the masked value nonzero.
    EXPECT_EQ(QFile(LodgmentWorkDir()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(RolloverScreensTest, AListedPathOutsideTheScanAndTheCopyFolderIsNotOffered)
{
    OpenThisYear();
    // A proper return of 2014 under the right number, so its location is the only reason left to
    // keep it off the list. The second entry covers a path that is not absolute.
    const QString foreign = files.filePath("ELSEWHERE.TAX");
    WriteReturn(foreign, Tfn, 2014, [] {});
    OpenThisYear();
    auto* list = new QStringList{foreign, QStringLiteral("relative.TAX")};
    CorrectInitField(Rollover::CandidatesField, dtList);
    SetFieldLst(Rollover::CandidatesField, list);
    StartHost(Rollover::SelectPage);
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(RolloverScreensTest, AReturnOfThisYearIsRefusedAndTheCurrentFileIsUntouched)
{
    const QString other = InDocuments("NEW.TAX");
    // Same number and a listed folder, so only the year 2015 can cause the refusal.
    WriteReturn(other, Tfn, 2015, [] {});
    OpenThisYear();
    Dialogs().Answer(mrOk);
    SelectFirst({other});
    driver->Press("btnYes");

    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_TRUE(Texts().contains("The file selected for rollover is not a valid 2014 tax file"));
    // Compares the whole file, so even a save that changed no entry but rewrote other bytes would
    // be noticed.
    EXPECT_EQ(FileBytes(current), before);
    EXPECT_EQ(GetFieldStr(16), "typed this year");
}

// A return made or opened this session has no typed number left: a file that cannot be
// rolled over leaves it loaded, reopened under its own number, and no box blames it.
TEST_F(RolloverScreensTest, AFileThatCannotBeRolledOverLeavesTheCurrentReturnLoaded)
{
    const QString junk = InDocuments("JUNK.TAX");
    {
        // The inner block closes the file, so its bytes are on disk before the rollover reads
        // them.
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a return at all");
    }
    const struct {
        const char* name;
        // `own` selects this year's own file as the one to roll over; otherwise the junk file is
        // used. Both cases expect the mismatch page and, with `texts` empty, no message box, so no
        // answer is queued either.
        bool own;
        int page;
        QStringList texts;
    } cases[] = {
        {"not a return", false, Rollover::MismatchPage, {}},
        {"the return's own file", true, Rollover::MismatchPage, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs().Reset();
        // The return's own file is listed when it lies in Documents.
        OpenThisYear(c.own ? InDocuments("THIS.TAX") : QString());
        // Has to follow `OpenThisYear`, which sets the typed number.
        TypedTFN.clear();
        for (int i = 0; i < c.texts.size(); ++i)
            Dialogs().Answer(mrOk);
        SelectFirst({c.own ? current : junk});
        driver->Press("btnYes");
        EXPECT_EQ(driver->Page(), c.page);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_TRUE(ReturnLoaded);
        EXPECT_EQ(CurrentFileName, current);
        EXPECT_EQ(KeyTFN, Tfn);
        EXPECT_EQ(GetFieldStr(16), "typed this year");
        EXPECT_EQ(FileBytes(current), before);
        // Comes last because it reads the file over the fields that the lines above check.
        EXPECT_EQ(LoadData(current, false), LoadResultOK);
    }
}

// Field 11 is filled only in last year's file and is carried over; field 16 is filled in both, and
// this year's entry must win.
TEST_F(RolloverScreensTest, TheSameNumberRollsOverAndTypedEntriesWin)
{
    const QString last = InDocuments("LAST.TAX");
    WriteReturn(last, Tfn, 2014, [] {
        SetFieldStr(11, "1 Main St");
        SetFieldStr(16, "last year");
    });
    OpenThisYear();
    SelectFirst({last});
    driver->Press("btnYes");

    ASSERT_EQ(driver->Page(), Rollover::DonePage) << Texts().join('|').toStdString();
    EXPECT_EQ(GetFieldStr(11), "1 Main St");
    EXPECT_EQ(GetFieldStr(16), "typed this year");
    EXPECT_TRUE(PrefillDataExists(pdkRollover));
    // A completed rollover leaves no working folder behind.
    EXPECT_FALSE(QFileInfo::exists(Rollover::WorkFolder()));
    EXPECT_TRUE(ReadLog().contains("|INFO|ROLLOVER|Rollover successful"));
    qarn::test::SaveScreenshot(&window, "page_14");

    // With the fields emptied first, the address found after the load can only have come from the
    // saved file.
    FreeFields(true);
    TypedTFN = Tfn;
    ASSERT_EQ(TQarnFile(current).Load(), LoadResultOK);
    EXPECT_EQ(GetFieldStr(11), "1 Main St");
}

namespace RolloverScreensTestUnit {

// A rental property whose depreciating asset is a worksheet of its own asset kind.
void AddPropertyWithAsset(const QString& property, int assetKind, const QString& asset)
{
    // One past the present count, so the property is appended. `Flat` with the first asset kind in
    // an empty return becomes property 1, and `Oven` becomes asset 1 of that kind.
    const int number = WorkSheetRecCount(RentalPropertyWorksheetKind) + 1;
    CreateWorksheet(RentalPropertyWorksheetKind, number);
    SetFieldStr(710, property);
    SetFieldStr(748, property + " Street");
    SetFieldChecked(741);
    // This number is the only link between a property and its assets: whatever worksheets exist of
    // the kind named here belong to the property.
    SetFieldVal(744, assetKind);
    FreeWorksheet(RentalPropertyWorksheetKind, number);
    const int assetNumber = WorkSheetRecCount(assetKind) + 1;
    CreateWorksheet(assetKind, assetNumber);
    SetFieldStr(710, asset);
    SetFieldStr(711, "01/07/2012");
    SetFieldChecked(745);
    SetFieldVal(746, 1000);
    SetFieldStr(1120, "4");
    SetFieldVal(726, 500);
    SetFieldVal(727, 500);
    FreeWorksheet(assetKind, assetNumber);
}

// Each property's title with the titles of the assets of its kind.
QStringList PropertiesAndAssets()
{
    // Two properties sharing a kind would each list both assets, such as `Flat: Oven, Fridge`, so
    // a wrong link shows up directly in the text compared.
    QStringList shown;
    for (int number = 1; number <= WorkSheetRecCount(RentalPropertyWorksheetKind); ++number) {
        CreateWorksheet(RentalPropertyWorksheetKind, number);
        const QString title = GetFieldStr(710);
        // Read while the property's worksheet is still open, since it must be closed before the
        // asset worksheets are opened in the loop below.
        const int kind = int(GetFieldVal(744));
        FreeWorksheet(RentalPropertyWorksheetKind, number);
        QStringList assets;
        for (int asset = 1; asset <= WorkSheetRecCount(kind); ++asset) {
            CreateWorksheet(kind, asset);
            assets << GetFieldStr(710);
            FreeWorksheet(kind, asset);
        }
        // A kind outside the range set aside for rental depreciation is marked in the text, so it
        // fails the comparison even if the asset titles happen to match.
        const bool ownKind = kind >= FirstRentalDepreciationWorksheetKind && kind <= LastRentalDepreciationWorksheetKind;
        shown << title + ": " + assets.join(", ") + (ownKind ? "" : " (no asset kind)");
    }
    return shown;
}

} // namespace RolloverScreensTestUnit

// Last year's property and this year's had both been given the first asset kind: after
// the rollover each property keeps a kind of its own with only its own assets, in the
// rolled return and in the file saved.
TEST_F(RolloverScreensTest, EachRentalPropertyKeepsItsOwnAssets)
{
    const QString last = InDocuments("LAST.TAX");
    WriteReturn(last, Tfn, 2014, [] { AddPropertyWithAsset("Flat", FirstRentalDepreciationWorksheetKind, "Oven"); });
    OpenThisYear();
    AddPropertyWithAsset("Unit", FirstRentalDepreciationWorksheetKind, "Fridge");
    SelectFirst({last});
    driver->Press("btnYes");

    ASSERT_EQ(driver->Page(), Rollover::DonePage) << Texts().join('|').toStdString();
    // The property from last year comes first, and both it and its asset carry the prefix; this
    // year's entries keep their titles.
    const QStringList expected = {"(ROLLOVER) Flat: (ROLLOVER) Oven", "Unit: Fridge"};
    EXPECT_EQ(PropertiesAndAssets(), expected);
    CreateWorksheet(RentalPropertyWorksheetKind, 2);
    // Record 2 is `Unit`, which started with the first asset kind and must have been moved to
    // another one.
    EXPECT_NE(GetFieldVal(744), FirstRentalDepreciationWorksheetKind);
    FreeWorksheet(RentalPropertyWorksheetKind, 2);

    FreeFields(true);
    TypedTFN = Tfn;
    ASSERT_EQ(TQarnFile(current).Load(), LoadResultOK);
    EXPECT_EQ(PropertiesAndAssets(), expected);
}

// Last year's file keeps its own page; this year's file is saved on the rollover's
// pages, so that a return closed without saving reopens on the page after the rollover.
TEST_F(RolloverScreensTest, TheRolledReturnIsSavedOnTheRolloverPagesNotLastYearsPage)
{
    const QString last = InDocuments("LAST.TAX");
    WriteReturn(last, Tfn, 2014, [] {
        SetFieldStr(11, "1 Main St");
        Global::SetQuestionAndScreen(80, 1);
    });
    OpenThisYear();
    // No page has this number, so the check below also fails if the merge never runs.
    int pageAtMerge = -1;
    // Notes the current page and then runs the real merge, so the rollover itself goes on as
    // usual. Page 80 from last year's file must not be the current one at this moment.
    Rollover::RolloverSteps().Merge = [&pageAtMerge](TDataArray& store) {
        pageAtMerge = Global::PageIndex();
        return MergeRolloverFields(store);
    };
    SelectFirst({last});
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), Rollover::DonePage) << Texts().join('|').toStdString();
    EXPECT_EQ(pageAtMerge, Rollover::SelectPage);

    FreeFields(true);
    // Moves away from the rollover's pages, so that the page found after the load must come from
    // the file.
    Global::SetQuestionAndScreen(5, 5);
    TypedTFN = Tfn;
    ASSERT_EQ(TQarnFile(current).Load(), LoadResultOK);
    EXPECT_EQ(Global::PageIndex(), Rollover::DonePage);
    EXPECT_EQ(GetFieldStr(11), "1 Main St");
}

TEST_F(RolloverScreensTest, AMergeThatThrowsPutsTheEntriesBack)
{
    const QString last = InDocuments("LAST.TAX");
    WriteReturn(last, Tfn, 2014, [] { SetFieldStr(11, "1 Main St"); });
    OpenThisYear();
    // The return type has to be spelled out: a lambda that only throws would otherwise return void
    // and not fit a step that returns bool.
    Rollover::RolloverSteps().Merge = [](TDataArray&) -> bool { throw std::runtime_error("merge broke"); };
    Dialogs().Answer(mrOk);
    SelectFirst({last});
    driver->Press("btnYes");

    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_EQ(Texts(), QStringList{"Rollover from the selected 2014 tax file was unsuccessful due to an unexpected "
                                   "error. Select another file or cancel rollover."});
    // The text of the exception goes to the log, while the user is shown a general sentence.
    EXPECT_TRUE(ReadLog().contains("|ERROR|ROLLOVER|merge broke"));
    EXPECT_EQ(FileBytes(current), before);
    EXPECT_EQ(GetFieldStr(16), "typed this year");
    // Field 11 exists only in last year's file, so an empty one shows that nothing of the merge
    // stayed behind.
    EXPECT_TRUE(IsNULL(11));
}

// A rolled return that does not open again is no rollover: this year's file goes back
// byte for byte to what it was.
TEST_F(RolloverScreensTest, ARolledReturnThatDoesNotOpenPutsThisYearsFileBack)
{
    const QString last = InDocuments("LAST.TAX");
    WriteReturn(last, Tfn, 2014, [] { SetFieldStr(11, "1 Main St"); });
    OpenThisYear();
    // This merge does not throw. It overwrites this year's file with text that is no return, so
    // the failure comes from opening the file.
    Rollover::RolloverSteps().Merge = [this](TDataArray&) {
        QFile file(current);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("no return");
        return false;
    };
    // The open's own message, then the rollover's.
    Dialogs().Answer(mrOk);
    Dialogs().Answer(mrOk);
    SelectFirst({last});
    driver->Press("btnYes");

    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_EQ(Texts().last(), "Rollover from the selected 2014 tax file was unsuccessful due to an unexpected "
                              "error. Select another file or cancel rollover.");
    // `before` was taken ahead of the merge, so equality proves that the overwritten file was put
    // back.
    EXPECT_EQ(FileBytes(current), before);
    EXPECT_EQ(CurrentFileName, current);
    EXPECT_EQ(GetFieldStr(16), "typed this year");
    EXPECT_TRUE(IsNULL(11));
}

// Follows both answers on the mismatch page: Yes, the number is right, ends in the failed page,
// while No leads to the page for changing it and from there back to the file list.
TEST_F(RolloverScreensTest, AnotherNumberAsksWhetherThisYearsNumberIsRight)
{
    const QString last = InDocuments("LAST.TAX");
    WriteReturn(last, OtherTfn, 2014, [] {});
    OpenThisYear();
    SelectFirst({last});
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), Rollover::MismatchPage) << Texts().join('|').toStdString();
    qarn::test::SaveScreenshot(&window, "page_15");
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), Rollover::FailedPage);

    driver->Show(Rollover::MismatchPage);
    driver->Press("btnNo");
    ASSERT_EQ(driver->Page(), Rollover::ChangeTFNPage);
    // The number is left as it is, and Next still returns to the list without a message.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_TRUE(Texts().isEmpty());
}


TEST_F(RolloverScreensTest, ANewNumberWithADownloadedStatementIsAskedAbout)
{
    OpenThisYear();
    SetFieldStr(27, "01/01/1970");
    // A value here is what makes Next ask before it accepts a new number; the answer decides
    // whether it is kept or emptied.
    SetFieldStr(2013, "statement");
    StartHost(Rollover::ChangeTFNPage);
    qarn::test::SaveScreenshot(&window, "page_17");
    driver->Type(1, OtherTfn);
    Dialogs().Answer(mrNo);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), Rollover::ChangeTFNPage);
    // After No the box shows the old number again. Spaces are removed because the number may be
    // shown in groups.
    EXPECT_EQ(Named<QLineEdit>("edTFN")->text().remove(' '), Tfn);
    EXPECT_FALSE(IsNULL(2013));

    driver->Type(1, OtherTfn);
    Dialogs().Answer(mrYes);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), Rollover::SelectPage);
    EXPECT_TRUE(IsNULL(2013));
    EXPECT_EQ(GetFieldStr(1).remove(' '), OtherTfn);
}
