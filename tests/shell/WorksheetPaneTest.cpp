// The worksheet list pane beside a worksheet screen in the real host: the titles of the
// kind with the open one selected, switching worksheets (the typed entries of the one
// left are stored), New and Delete with the screen's vetoes, the selection put back when
// a veto or a refused leave check stops a switch, and the blank and multi-delete panes.
#include "HostFixture.h"

#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "shell/ChildForm.h"
#include "shell/NavBlankForm.h"
#include "shell/NavMultiDeleteForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

namespace WorksheetPaneTestUnit {

using HostFixtureUnit::Calls;
using HostFixtureUnit::Record;
using qarn::test::Dialogs;

constexpr int Kind = 7;
// The tag of the note editor and the Field of the note's records are this same number, so typing,
// storing and reading back all meet on it.
constexpr int NoteField = 711;

// One worksheet record: its title and a note.
class TQSheet : public TChildForm {
public:
    explicit TQSheet(QWidget* owner) : TChildForm(owner)
    {
        eTitle = new TTaxEdit(this);
        eTitle->SetTag(WorksheetTitleField);
        eNote = new TTaxEdit(this);
        eNote->SetTag(NoteField);
    }
    // Opening a worksheet runs the show handler again: the worksheet is opened once.
    void FormCreate(QObject*)
    {
        TInterviewForm* host = TInterviewForm::Instance();
        // The pane gets these handlers only while BindOwnEvents is set, and only when the screen
        // is created. A test that turns the flag on later has to show the page again.
        if (TNavNEWStyleWSForm* pane = host->GetWSNavForm(); pane && BindOwnEvents) {
            pane->InitialiseEvents(
                nullptr, nullptr, nullptr, [](int, int no) { Record(QStringLiteral("AfterDelete %1").arg(no)); },
                [](int, int, bool& ok) { ok = AllowNew; },
                [](bool& go) {
                    // Recorded before the answer is given, so a refused click leaves a trace too.
                    Record("ListClick");
                    go = AllowSwitch;
                },
                nullptr, nullptr, true);
        }
        host->PrepareWorksheet(Kind);
    }
    void CheckValid(QObject*, TCloseAction&)
    {
        // Can only turn the screen invalid, never valid again. That is enough to make the leave
        // check refuse while the flag is set.
        if (Refuse)
            ScreenValid = false;
    }
    TTaxEdit* eTitle;
    TTaxEdit* eNote;
    // The host makes the screen itself from its registered name, so a test steers it through
    // statics set beforehand. They outlive the screen and the test, which is why SetUp puts all
    // four back.
    inline static bool BindOwnEvents = false;
    inline static bool AllowNew = true;
    inline static bool AllowSwitch = true;
    inline static bool Refuse = false;
};

// Deletes its grid's ticked rows.
class TQGridRows : public TChildForm {
public:
    using TChildForm::TChildForm;
    // The sender's object name shows which button led here; a null sender is recorded as "(nil)"
    // instead of being dereferenced.
    void DeleteGridRows(QObject* sender) { Record(sender ? sender->objectName() : QStringLiteral("(nil)")); }
};

// The unit and class names given here form the name the pages use, as in "QnPaneTest.TQSheet"; a
// rename has to be made in SetUp's pages too.
QARN_REGISTER_SCREEN(QnPaneTest, TQSheet, QARN_SCREEN_HANDLER(TQSheet, FormCreate),
                     QARN_SCREEN_HANDLER(TQSheet, CheckValid))
QARN_REGISTER_SCREEN(QnPaneTest, TQGridRows, QARN_SCREEN_HANDLER(TQGridRows, DeleteGridRows))

void AddWorksheet(int number, const QString& title, const QString& note = QString())
{
    // InitWorksheet takes no argument, so the kind is handed over through the global
    // OpenWorksheetKind. It is put back afterwards, so that adding records does not look like
    // opening a worksheet.
    const int open = OpenWorksheetKind;
    OpenWorksheetKind = Kind;
    if (!IsWorksheetExist(Kind))
        InitWorksheet();
    OpenWorksheetKind = open;
    const auto add = [number](int field, const QString& text) {
        TWorksheetRec rec;
        rec.Number = uint16_t(number);
        rec.Field = field;
        SetDataRecStr(rec.Cell, text);
        WorksheetList(Kind)->push_back(rec);
    };
    // The title record is written even when the title is empty, the note record only when there is
    // a note. AddWorksheet(1, "One") therefore adds one record, AddWorksheet(1, "One", "kept")
    // two.
    add(WorksheetTitleField, title);
    if (!note.isEmpty())
        add(NoteField, note);
}

QString StoredNote(int number)
{
    // Reads the store, not the editor, so it shows what a switch has really saved. An empty answer
    // means either no note record or an empty one. Call it after AddWorksheet has set up the kind.
    for (const TWorksheetRec& rec : *WorksheetList(Kind))
        if (rec.Number == number && rec.Field == NoteField)
            return GetDataRecStr(rec.Cell);
    return QString();
}

class WorksheetPane : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        TQSheet::BindOwnEvents = false;
        TQSheet::AllowNew = true;
        TQSheet::AllowSwitch = true;
        TQSheet::Refuse = false;
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        // The pane number alone decides what stands beside the screen: 0 gives the blank pane, 3
        // the worksheet list, 5 the multi-delete pane. Pages 100 and 600 share one screen class,
        // so a difference between them comes from the pane.
        HostFixtureUnit::LoadPages({
            Page(100, "QnPaneTest.TQGridRows", StandardUi("<NavigatorPane>0</NavigatorPane>")),
            Page(500, "QnPaneTest.TQSheet", StandardUi("<NavigatorPane>3</NavigatorPane>")),
            Page(600, "QnPaneTest.TQGridRows", StandardUi("<NavigatorPane>5</NavigatorPane>")),
        });
    }

    TNavNEWStyleWSForm* Pane() const { return host->GetWSNavForm(); }
    QListWidget* List() const { return Pane()->WorkSheetsListBox; }
    QStringList Titles() const
    {
        QStringList titles;
        for (int row = 0; row < List()->count(); ++row)
            titles << List()->item(row)->text();
        return titles;
    }
    QString Selected() const { return List()->currentItem() ? List()->currentItem()->text() : QString(); }
    // The cast is unchecked and holds only while page 500 is open; the other pages show a
    // TQGridRows.
    TQSheet* Sheet() const { return static_cast<TQSheet*>(host->CurrentInterviewForm()); }
};

TEST_F(WorksheetPane, TheHostsPaneListsTheKindAndSwitchingStoresTheWorksheetLeft)
{
    // The titles are chosen so that list order and worksheet numbers disagree: "(PRE-FILL) Beta"
    // is number 2 but row 0, Alpha is number 1 but row 1. A mix-up of row and number would show.
    AddWorksheet(1, "Alpha", "first");
    AddWorksheet(2, "(PRE-FILL) Beta", "second");
    StartHost(500);
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(host->IsWorkSheetsPanelVisible());
    EXPECT_EQ(Titles(), QStringList({"(PRE-FILL) Beta", "Alpha", "** Create new worksheet **"}));
    // Opened without a specific record, the list selects its last entry: a new worksheet.
    EXPECT_EQ(Selected(), "** Create new worksheet **");
    // Numbers 1 and 2 are taken, so the new worksheet opens as 3.
    EXPECT_EQ(OpenWorksheetNo, 3);
    EXPECT_TRUE(host->CreateNewWorksheetSelected());

    // The user picks a title: the host opens its worksheet.
    List()->setCurrentRow(1);
    EXPECT_EQ(Selected(), "Alpha");
    EXPECT_EQ(OpenWorksheetNo, 1);
    EXPECT_EQ(Sheet()->eNote->text(), "first");
    // Alpha is open as worksheet 1 while the loaded number reads 2, so the two values cannot stand
    // in for each other.
    EXPECT_EQ(host->GetLoadedWorksheetNumber(), 2);

    // The driver selects the old text first, so "changed" replaces "first". Nothing here saves it
    // explicitly: moving to row 0 has to store it under worksheet 1 before worksheet 2 is loaded.
    driver->Type(NoteField, "changed");
    List()->setCurrentRow(0);
    EXPECT_EQ(OpenWorksheetNo, 2);
    EXPECT_EQ(Selected(), "(PRE-FILL) Beta");
    EXPECT_EQ(Sheet()->eNote->text(), "second");
    EXPECT_EQ(StoredNote(1), "changed");
    EXPECT_TRUE(host->fWorksheetSelected);

    qarn::test::SaveScreenshot(&window, QStringLiteral("worksheet_list_pane"));
}

TEST_F(WorksheetPane, EqualTitlesAreToldApartByTheirDuplicateIndex)
{
    for (int number : {1, 2, 3})
        AddWorksheet(number, "Same");
    StartHost(500);
    // The index counts the equal titles above the row: row 2 has two, row 0 none. With three
    // identical texts, the title alone could not lead to worksheet 3.
    EXPECT_EQ(TNavNEWStyleWSForm::DuplicateIndex(Titles(), 2), 2);
    EXPECT_EQ(TNavNEWStyleWSForm::DuplicateIndex(Titles(), 0), 0);
    List()->setCurrentRow(2);
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_EQ(OpenWorksheetNo, 3);
    EXPECT_EQ(Pane()->WSNavigatorSelected(), 3);
    // A refill without a specific record selects the last entry.
    EXPECT_EQ(Pane()->ShowWorkSheetsListBox(Kind, false, 1), 3);
}

TEST_F(WorksheetPane, NewTakesTheNextFreeNumberUnlessTheScreenSaysNo)
{
    AddWorksheet(1, "One");
    AddWorksheet(2, "Two");
    // The gap matters: three worksheets exist, but WorkSheetRecCount answers 5, the highest
    // number. New therefore takes 6 and leaves 3 and 4 unused.
    AddWorksheet(5, "Five");
    TQSheet::BindOwnEvents = true;
    StartHost(500);
    // With the screen's own events bound, the New button does the creating, and the list has no
    // "** Create new worksheet **" entry.
    ASSERT_TRUE(Pane()->ShowCreate());
    EXPECT_EQ(Titles(), QStringList({"One", "Two", "Five"}));

    TQSheet::AllowNew = false;
    Pane()->bNew->click();
    EXPECT_EQ(WorkSheetRecCount(Kind), 5);
    EXPECT_EQ(Titles().size(), 3);

    TQSheet::AllowNew = true;
    Pane()->bNew->click();
    EXPECT_EQ(WorkSheetRecCount(Kind), 6);
    EXPECT_EQ(OpenWorksheetNo, 6);
    EXPECT_EQ(Titles().last(), "** New worksheet **");
    EXPECT_EQ(Selected(), "** New worksheet **");
    EXPECT_EQ(Sheet()->eNote->text(), "");
}

TEST_F(WorksheetPane, DeleteAsksAndRenumbersTheLaterWorksheets)
{
    AddWorksheet(1, "One");
    AddWorksheet(2, "Two");
    AddWorksheet(3, "Three");
    TQSheet::BindOwnEvents = true;
    StartHost(500);
    host->PrepareSpecificWorksheet(Kind, 2, false, true);

    // The answer is queued before the click, because the question is asked and answered inside it.
    Dialogs().Answer(mrNo);
    Pane()->bDelete->click();
    EXPECT_EQ(Titles(), QStringList({"One", "Two", "Three"}));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text, "Are you sure you want to delete the selected worksheet?");

    Dialogs().Answer(mrYes);
    Pane()->bDelete->click();
    EXPECT_EQ(Titles(), QStringList({"One", "Three"}));
    // The count falls from 3 to 2 because "Three" moves down to number 2. The handler still gets 2
    // as the number of the worksheet deleted.
    EXPECT_EQ(WorkSheetRecCount(Kind), 2);
    EXPECT_EQ(Calls().last(), "AfterDelete 2");

    // With nothing selected there is nothing to delete.
    {
        // Without the blocker, clearing the row would itself run the list's selection handling.
        const QSignalBlocker quiet(List());
        List()->setCurrentRow(-1);
    }
    Pane()->bDeleteClick();
    // Still the two questions from the No and the Yes above; no third was asked.
    EXPECT_EQ(Dialogs().Shown().size(), 2);
}

TEST_F(WorksheetPane, AStoppedSwitchPutsTheSelectionBackOnTheOpenWorksheet)
{
    AddWorksheet(1, "One", "kept");
    AddWorksheet(2, "Two", "other");
    StartHost(500);
    List()->setCurrentRow(0);
    ASSERT_EQ(OpenWorksheetNo, 1);

    // The screen's leave check refuses: the host's select event stops silently.
    TQSheet::Refuse = true;
    List()->setCurrentRow(1);
    EXPECT_EQ(Selected(), "One");
    EXPECT_EQ(OpenWorksheetNo, 1);
    EXPECT_EQ(Sheet()->eNote->text(), "kept");

    // The screen's list-click event refuses: no select event runs.
    TQSheet::Refuse = false;
    // Must be set before the page is shown again, since the screen binds its handlers while being
    // created.
    TQSheet::BindOwnEvents = true;
    TQSheet::AllowSwitch = false;
    driver->Show(500);
    host->PrepareSpecificWorksheet(Kind, 1, false, true);
    // Drops whatever opening the page and the worksheet recorded. The single "ListClick" below
    // then also proves that putting the selection back does not raise a second click event.
    Calls().clear();
    List()->setCurrentRow(1);
    EXPECT_EQ(Calls(), QStringList({"ListClick"}));
    EXPECT_EQ(Selected(), "One");
    EXPECT_EQ(OpenWorksheetNo, 1);
}

TEST_F(WorksheetPane, DeletingAnotherKindOrWithoutTheListChangesNothing)
{
    AddWorksheet(1, "One");
    StartHost(500);
    host->DeleteInterviewWorkSheet(Kind + 1, 1);
    EXPECT_EQ(WorkSheetRecCount(Kind), 1);
    driver->Show(100);
    EXPECT_FALSE(host->IsWorkSheetsPanelVisible());
    // Set by hand after the list page is left, so the kind matches and the hidden list is what
    // remains to stop the deletion.
    OpenWorksheetKind = Kind;
    host->DeleteInterviewWorkSheet(-1, 1);
    EXPECT_EQ(WorkSheetRecCount(Kind), 1);
}

TEST_F(WorksheetPane, BlankAndMultiDeletePanesFollowThePage)
{
    StartHost(600);
    // Visibility is asked relative to the navigator, so the answer does not depend on whether the
    // window itself is on screen.
    ASSERT_TRUE(host->fNavFormMultiDel->isVisibleTo(host->pNavigator));
    host->fNavFormMultiDel->bMultiDelete->click();
    EXPECT_EQ(Calls(), QStringList({"bMultiDelete"}));
    qarn::test::SaveScreenshot(&window, QStringLiteral("multi_delete_pane"));

    driver->Show(100);
    EXPECT_TRUE(host->fNavFormBlank->isVisibleTo(host->pNavigator));
    EXPECT_FALSE(host->fNavFormMultiDel->isVisibleTo(host->pNavigator));
}

} // namespace WorksheetPaneTestUnit
