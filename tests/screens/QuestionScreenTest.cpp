// The shared habits of the question screens, on screens of the test's own in the real
// host: the Yes/No question that clears its item on No, the handler order of a visit,
// Next on a screen without NextClicked, Back past a refusing check, the must-complete
// flag, and the wiring of a grid with downloaded rows.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace QuestionScreenTestUnit {

// Small screens are registered under test names and tied to page numbers by a definition that each
// fixture loads, after which the real host creates and drives them. Since the host makes the
// screens, those that need to report back do so through the static list behind Calls, while the
// grid tests fetch the current screen from the driver. A visit is started with StartHost once and
// with the driver's Show afterwards. Two tests work apart from these pages: one builds controls on
// a screen without a host, the other opens a frame over a real page.
constexpr int YesNoPage = 9001;
constexpr int YesNoNextPage = 9002;
constexpr int PlainPage = 9003;
// Comes straight after PlainPage because the Back test expects Next on PlainPage to arrive here.
constexpr int RefusingPage = 9004;
constexpr int OrderPage = 9005;
// Kept away from the pages that follow the Yes/No pages, so landing here shows the No branch was
// taken and not an ordinary step forward.
constexpr int NoTargetPage = 9010;

// Lives as long as the program, so entries would carry over from one test to the next;
// QuestionScreenTest clears it in SetUp.
QStringList& Calls()
{
    static QStringList calls;
    return calls;
}

// Mixes amounts with a list of lines in 2714, so the check for existing data meets both kinds.
const int ItemFields[] = {2004, 121, 2714, 2682};

// A Yes/No question over an item of four fields, with the review marker of another key.
class TQYesNo : public TQuestionScreen {
public:
    explicit TQYesNo(QWidget* owner) : TQuestionScreen(owner) {}
    // The same key as the one the No test makes visible, which is how that test sees whether
    // clearing the item also hides its marker.
    QString CreateReviewLabelIdentifier() const override { return QStringLiteral("TQEFT_00"); }
    void FormShow(QObject*) { SetMustComplete(true); }
    // Records which button led here before the question acts, because acting on it moves to
    // another page.
    void UserYesNo(QObject* sender)
    {
        Calls() << (sender ? sender->objectName() : QStringLiteral("(nil)"));
        // Yes goes to PlainPage and leaves the fields alone; any other way in, Next included,
        // takes the No branch, which offers to clear ItemFields and goes to NoTargetPage.
        YesNoQuestion(sender, PlainPage, ItemFields, NoTargetPage);
    }
};

// Has no handlers, so it serves as a neutral place to arrive at or leave from.
class TQPlain : public TQuestionScreen {
public:
    explicit TQPlain(QWidget* owner) : TQuestionScreen(owner) {}
};

class TQRefuses : public TQuestionScreen {
public:
    explicit TQRefuses(QWidget* owner) : TQuestionScreen(owner) {}
    void CheckValid(QObject*, TCloseAction&)
    {
        // Refuses only while the user is leaving forward, so Back passes whether or not this
        // handler runs for it.
        if (LeavingForward())
            RefuseLeave(QStringLiteral("Not yet."));
    }
};

// The tag ties the edit to field 2004, the field that Record reads beside the edit's text.
const TControlDef OrderControls[] = {
    {.kind = TCtl::Edit, .name = "eAmount", .tag = 2004, .field = dtCurrency, .text = "Amount", .numeric = ntCurrency},
};

// Records each step of a visit with what its bound edit and field hold then.
class TQOrder : public TQuestionScreen {
public:
    explicit TQOrder(QWidget* owner) : TQuestionScreen(owner)
    {
        // The controls are built in the constructor because Record already reads eAmount in
        // FormCreate.
        BuildForm(OrderControls);
        // The destroy step still reads the edit, so it has to run while the screen's controls
        // exist.
        OnDestroy = [this](QObject*) { Record("destroy"); };
    }
    // Writes the step, the edit's text and the field's value: "create /5" means the edit is still
    // empty while the field already holds 5.
    void Record(const char* step)
    {
        Calls() << QStringLiteral("%1 %2/%3")
                       .arg(QLatin1String(step), Control<TTaxEdit>("eAmount")->text())
                       .arg(GetFieldVal(2004));
    }
    void FormCreate(QObject*) { Record("create"); }
    void FormShow(QObject*) { Record("show"); }
    void AfterFormShow(QObject*) { Record("after-show"); }
    void CheckValid(QObject*, TCloseAction&)
    {
        Record("check");
        // Set after the recording, so the check step still shows 5/5. The 7 can reach the field
        // only if storing comes after the check, which the destroy step then shows as 7/7.
        Control<TTaxEdit>("eAmount")->SetNumValue(7);
    }
};

// Unit and class together form the name used in the definitions, such as "TestQnPatterns.TQYesNo".
// Only the handlers listed here are wired up; NextClicked is not among them, which the Next test
// relies on.
QARN_REGISTER_SCREEN(TestQnPatterns, TQYesNo, QARN_SCREEN_HANDLER(TQYesNo, FormShow),
                     QARN_SCREEN_HANDLER(TQYesNo, UserYesNo))
QARN_REGISTER_SCREEN(TestQnPatterns, TQPlain)
QARN_REGISTER_SCREEN(TestQnPatterns, TQRefuses, QARN_SCREEN_HANDLER(TQRefuses, CheckValid))
QARN_REGISTER_SCREEN(TestQnPatterns, TQOrder, QARN_SCREEN_HANDLER(TQOrder, FormCreate),
                     QARN_SCREEN_HANDLER(TQOrder, FormShow), QARN_SCREEN_HANDLER(TQOrder, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQOrder, CheckValid))

class QuestionScreenTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Calls().clear();
        InitialiseReviewLabels();
        // Pages 9001 and 9002 share one class and differ only in their buttons, so the same
        // question can be answered with No or passed with Next.
        ScreenFixtureUnit::LoadDefinition({{YesNoPage, "TestQnPatterns.TQYesNo", "Back, Yes, No"},
                                           {YesNoNextPage, "TestQnPatterns.TQYesNo", "Back, Next"},
                                           {PlainPage, "TestQnPatterns.TQPlain", "Back, Next"},
                                           {RefusingPage, "TestQnPatterns.TQRefuses", "Back, Next"},
                                           {OrderPage, "TestQnPatterns.TQOrder", "Back, Next"},
                                           {NoTargetPage, "TestQnPatterns.TQPlain", "Back, Next"}});
    }
};

const QString DataExists = "Data exists for this item.\r\n\r\nAre you sure you want to delete it?\r\n\r\nIf you "
                           "select 'Yes' all data for this item will be lost. If you select 'No' you will move to "
                           "the next item or section within this item, and all data for this item will remain.";

} // namespace QuestionScreenTestUnit

using namespace QuestionScreenTestUnit;

TEST_F(QuestionScreenTest, NoClearsTheItemOnlyWhenConfirmedAndMovesOnEitherWay)
{
    auto& dialogs = qarn::test::Dialogs();
    const struct {
        const char* name;
        std::function<void()> fill;
        int answer; // 0: no box expected
        bool cleared;
        const char* logLine;
    } cases[] = {
        {"nothing entered", [] {}, 0, true, nullptr},
        {"five lines and an entered zero count as nothing",
         [] {
             // Neither the five lines nor an entered zero counts as data, so no box may appear and
             // the item is treated as cleared.
             SetFieldLst(2714, new QStringList{"1", "2", "3", "4", "5"});
             SetFieldVal(2682, EnteredZero);
         },
         0, true, nullptr},
        {"confirmed", [] { SetFieldVal(2004, 300); }, mrYes, true, "User asked to delete existing data, confirmed"},
        {"declined", [] { SetFieldVal(121, 40); }, mrNo, false, "User asked to delete existing data, declined"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The cases share one store; a value left by the previous case would raise a box that this
        // case doesn't expect.
        for (const int field : ItemFields)
            ClearField(field);
        row.fill();
        // Made visible in every case so that its state after the press tells whether the item was
        // cleared: hidden when nothing was entered or Yes was given, still shown after a No.
        MakeReviewLabelVisible(QStringLiteral("TQEFT_00"));
        dialogs.Reset();
        if (row.answer)
            dialogs.Answer(row.answer);
        // The log may already hold such lines, so the case counts them first and expects exactly
        // one more.
        const int linesBefore = row.logLine ? LogLinesWith(row.logLine) : 0;
        // The host is started once, by the first case; later cases only show the page again in it.
        if (!host)
            StartHost(YesNoPage);
        else
            driver->Show(YesNoPage);
        driver->Press("btnNo");

        EXPECT_EQ(driver->Page(), NoTargetPage) << "the interview moves on whatever the answer";
        // Asserted rather than expected because the lines below index the first box.
        ASSERT_EQ(dialogs.Shown().size(), row.answer ? 1 : 0);
        if (row.answer) {
            EXPECT_EQ(dialogs.Shown()[0].text, DataExists);
            EXPECT_EQ(dialogs.Shown()[0].caption, "Warning");
            EXPECT_EQ(LogLinesWith(row.logLine), linesBefore + 1);
        }
        EXPECT_EQ(DisplayReviewLabel(QStringLiteral("TQEFT_00")), !row.cleared);
        if (row.answer == mrYes) {
            EXPECT_TRUE(IsNULL(2004));
        }
        if (row.answer == mrNo) {
            EXPECT_EQ(GetFieldVal(121), 40);
        }
    }
}

TEST_F(QuestionScreenTest, YesGoesToItsTargetAndTheMustCompleteFlagLastsOneScreen)
{
    StartHost(YesNoPage);
    EXPECT_TRUE(host->MustCompleteQuestion());
    // The page after 9001 is 9002, so reaching PlainPage shows that the target came from the
    // question itself.
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), PlainPage);
    EXPECT_FALSE(host->MustCompleteQuestion()) << "the host clears it for every new screen";
}

TEST_F(QuestionScreenTest, NextWithoutNextClickedTakesTheNoBranchOfUserYesNo)
{
    StartHost(YesNoNextPage);
    driver->Press("btnNext");
    // A single entry shows that the handler ran once, with the Next button as its sender.
    EXPECT_EQ(Calls(), QStringList{"btnNext"});
    EXPECT_EQ(driver->Page(), NoTargetPage);
}

TEST_F(QuestionScreenTest, BackPassesACheckThatRefusesNext)
{
    // Starts one page earlier so that Back has a page to return to.
    StartHost(PlainPage);
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), RefusingPage);
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), RefusingPage);
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "Not yet.");
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].caption, "Qarn 2015");

    PressBack();
    EXPECT_EQ(driver->Page(), PlainPage);
    // The count of boxes is still the one from the refused Next.
    EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1) << "Back runs no check";
}

TEST_F(QuestionScreenTest, AVisitRunsCreateLoadShowAfterShowCheckStoreDestroyInOrder)
{
    // Stored before the host starts, so that loading the page has a value to put in the edit.
    SetFieldVal(2004, 5);
    StartHost(OrderPage);
    // The after-show step comes later than show itself; leaving at once could miss it.
    driver->WaitForAfterShow();
    driver->Show(PlainPage);
    // Carries out deletions Qt has put off, so the old screen is gone and its destroy step
    // recorded before the list is compared.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Loaded after create and before show; stored after the check and before destroy.
    EXPECT_EQ(Calls(), (QStringList{"create /5", "show 5/5", "after-show 5/5", "check 5/5", "destroy 7/7"}));
}

// The pre-fill grid wiring --------------------------------------------------------------------

namespace QuestionScreenTestUnit {

constexpr int GridPage = 9020;
// Payer | Amount | flag (hidden) | Details | Source | Select to delete
const TPrefillGridColumns GridColumns{.first = 0, .lastData = 1, .flag = 2, .source = 4, .deleteCheck = 5};
// Lies outside the first to lastData range of GridColumns, yet must be guarded in a downloaded row
// as well.
constexpr int DetailsCol = 3;

// A grid page with one row of the user's own and one downloaded row. The constructor builds the
// columns and installs the wiring, FormShow loads the rows and then lets the wiring act on them,
// and CheckValid gives it its turn before the page is left forward.
class TQGrid : public TQuestionScreen {
public:
    explicit TQGrid(QWidget* owner) : TQuestionScreen(owner)
    {
        grid = new QarnGrid(this);
        grid->setObjectName("grdTest");
        grid->setGeometry(10, 10, 600, 200);
        // Creation order gives the column numbers: these four are 0 to 3, followed by source as 4
        // and the delete tick as 5. Changing the order would break GridColumns.
        for (const char* header : {"Payer", "Amount", "Marker", "Details"}) {
            auto* column = new TTaxStringColumn(grid);
            column->SetHeader(header);
            column->SetWidth(110);
        }
        // Width 0 hides the marker from the user while its cells can still be read and written.
        grid->Columns(GridColumns.flag)->SetWidth(0);
        new TTaxSourceStrColumn(grid);
        new TTaxCheckColumn(grid);
        // The callback marks the row it is given as entered by hand: flag N and source MANUAL.
        wiring.Install(grid, GridColumns, [this](int row) {
            grid->SetCell(GridColumns.flag, row, "N");
            grid->SetCell(GridColumns.source, row, "MANUAL");
        });
    }
    void FormShow(QObject*)
    {
        // A flat list of six cells to a row. Shop has flag N and source 2, Bank has flag Y and
        // source 0, so the downloaded row is deliberately loaded second.
        const QStringList rows = {"Shop", "30", "N", "", "2", "", "Bank", "120", "Y", "interest", "0", ""};
        grid->SetRowCount(1);
        grid->LoadGrid(&rows);
        // Must follow LoadGrid, since the wiring sorts the loaded rows and reports whether any of
        // them is downloaded.
        downloaded = wiring.OnShow();
    }
    void CheckValid(QObject*, TCloseAction&)
    {
        // Going back skips the wiring's leave step, so it doesn't ask about ticked rows then.
        if (LeavingForward())
            wiring.OnLeave();
    }

    QarnGrid* grid;
    TPrefillGrid wiring;
    bool downloaded = false;
};

QARN_REGISTER_SCREEN(TestQnGrid, TQGrid, QARN_SCREEN_HANDLER(TQGrid, FormShow), QARN_SCREEN_HANDLER(TQGrid, CheckValid))

class PrefillGridTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void Start(int page)
    {
        // Loads the page together with a plain one after it, so Next has somewhere to go. The page
        // number is a parameter because the guard's message depends on it.
        ScreenFixtureUnit::LoadDefinition(
            {{page, "TestQnGrid.TQGrid", "Back, Next"}, {page + 1, "TestQnPatterns.TQPlain", "Back, Next"}});
        if (host)
            driver->Show(page);
        else
            StartHost(page);
        // The cast holds because the definition above names TQGrid for this page. The pointer is
        // good only until another page is shown, so each Start fetches it again.
        screen = static_cast<TQGrid*>(driver->Screen());
    }
    // Clicks a cell and presses a key there, as the user does.
    void KeyAt(int column, int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        screen->grid->FocusCell(column, row);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    TQGrid* screen = nullptr;
};

} // namespace QuestionScreenTestUnit

TEST_F(PrefillGridTest, DownloadedRowsAreSortedFirstAndGuardedWithThePagesMessages)
{
    const QString readOnlyStart = "You cannot edit this field as it is for information purposes only.\r\n";
    const QString readOnlyEnd = "You can delete the entire row by holding down Ctrl and pressing the Delete key.";
    // Only the middle sentence varies with the page number; for 802 it is empty and the start and
    // end meet directly.
    const struct {
        int page;
        QString middle;
    } pages[] = {
        {802, ""},
        {504, "Make any necessary adjustments to the remaining columns.\r\n"},
        {GridPage, "Make any necessary adjustments to the Your Share columns.\r\n"},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : pages) {
        SCOPED_TRACE(row.page);
        Start(row.page);
        EXPECT_TRUE(screen->downloaded);
        // Bank was loaded as row 2; its source 0 sorts before Shop's 2, which brings it to row 1.
        EXPECT_EQ(screen->grid->GetCell(0, 1), "Bank") << "sorted by source, then payer";

        dialogs.Reset();
        dialogs.Answer(mrOk);
        // Delete without Ctrl on a guarded cell must bring the message and leave "interest" in
        // place.
        KeyAt(DetailsCol, 1, Qt::Key_Delete);
        ASSERT_EQ(dialogs.Shown().size(), 1);
        EXPECT_EQ(dialogs.Shown()[0].text, readOnlyStart + row.middle + readOnlyEnd);
        EXPECT_EQ(screen->grid->GetCell(DetailsCol, 1), "interest");
    }
}

TEST_F(PrefillGridTest, TheFirstColumnOfADownloadedRowKeepsItsTextAndCtrlDeleteRemovesTheRow)
{
    Start(GridPage);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    screen->grid->FocusCell(0, 1);
    QTest::keyClicks(QApplication::focusWidget(), "X");
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].text, GetPreFilledMessage());
    EXPECT_EQ(screen->grid->GetCell(0, 1), "Bank");

    dialogs.Answer(mrOk);
    KeyAt(DetailsCol, 1, Qt::Key_Delete, Qt::ControlModifier);
    // The list of boxes wasn't reset, so the row question is the second one, at index 1.
    ASSERT_EQ(dialogs.Shown().size(), 2);
    EXPECT_EQ(dialogs.Shown()[1].text, "Are you sure you want to delete this row?");
    // Once the Bank row is gone Shop moves up to row 1, and no row with flag Y is left.
    EXPECT_EQ(screen->grid->GetCell(0, 1), "Shop");
    EXPECT_FALSE(GridContainsDownloadedData(*screen->grid, GridColumns.flag));
}

TEST_F(PrefillGridTest, CancellingTheTickedRowsQuestionKeepsThePageWithTheFocusOnTheFirstCell)
{
    Start(GridPage);
    // Row 2 is Shop after the sort, so the ticked row is not the one the focus has to end on.
    screen->grid->SetCell(GridColumns.deleteCheck, 2, "True");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrCancel);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), GridPage);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(screen->grid->Row(), 1);
    EXPECT_EQ(screen->grid->Col(), 0);
}

// Needs no host or pages: the screen is built directly from the rows.
TEST(QuestionScreenBuild, RowsBecomeNamedBoundControlsAndAMissingPictureLeavesItsPlaceEmpty)
{
    const TControlDef rows[] = {
        {.kind = TCtl::Text, .name = "lblText", .text = "Made with <V1>"},
        {.kind = TCtl::Edit, .name = "txdtName", .tag = 7, .field = dtString, .text = "Name", .validChars = "a..z",
         .maxLength = 5},
        {.kind = TCtl::Picture, .name = "imgGone", .text = "NOSUCHPICTURE"},
        {.kind = TCtl::Picture, .name = "imgThere", .text = "checktab_jpg"},
    };
    TQuestionScreen screen;
    screen.BuildForm(rows);
    // Fills placeholder number 1, the <V1> in the label's text.
    screen.AnswerScreenTag(1, "Qarn");
    EXPECT_EQ(screen.Control<TTextLbl>("lblText")->GetPlainText(), "Made with Qarn");
    auto* edit = screen.Control<TTaxEdit>("txdtName");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(ControlTag(edit), 7);
    EXPECT_EQ(edit->maxLength(), 5);
    EXPECT_EQ(edit->ValidChars(), "a..z");
    // An unknown picture name still gives a label, only without a pixmap, and no message box is
    // raised for it.
    EXPECT_TRUE(screen.Control<QLabel>("imgGone")->pixmap().isNull());
    EXPECT_FALSE(screen.Control<QLabel>("imgThere")->pixmap().isNull());
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(QuestionScreenTest, ThePrefillPromptFrameTakesTheUserToThePrefillSection)
{
    StartHost(101);
    TChildForm* frame = TScreenClasses::CreateScreen("NagFrameUnit.TNagFrame", &window);
    ASSERT_NE(frame, nullptr);
    frame->show();
    auto* label = frame->findChild<TTextLbl*>("lblAttention");
    EXPECT_EQ(label->CurrentSection(), 1);
    auto* button = frame->findChild<QAbstractButton*>("btnPrefill");
    // Moving the focus into the frame is what switches the label from section 1 to section 2; the
    // button isn't pressed until later.
    button->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(label->CurrentSection(), 2) << "entering the frame offers to try again";

    button->click();
    EXPECT_EQ(driver->Page(), 310);
    EXPECT_EQ(GetFieldVal(2213), 1) << "where the user came from";
    EXPECT_EQ(GetFieldVal(2224), 1);
    delete frame;
}
