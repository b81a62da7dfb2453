// The pages before lodging: the value texts of the estimate and checklist, the error
// and review lists driven through the real host with validation doubles, the end of
// the interview and the low income super contribution calculator.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/SaveOpen.h"
#include "core/ReturnFile.h"
#include "core/ValidationHooks.h"
#include "screens/common/QuestionScreen.h"
#include "screens/online/ErrorListScreen.h"
#include "screens/online/EstimateTexts.h"
#include "shell/MenuCommands.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"
#include "validation/VError01.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenuBar>
#include <gtest/gtest.h>

namespace LodgmentCheckScreensTestUnit {

using qarn::test::Dialogs;

constexpr int ErrorsPage = 8201;
constexpr int ReviewPage = 8202;
constexpr int CheckListPage = 8203;
constexpr int DeclarationPage = 8204;
constexpr int FixPageA = 9801;
constexpr int FixPageB = 9802;

// Stands in for the screens the lists jump to and the declaration.
class TQLanding : public TQuestionScreen {
public:
    explicit TQLanding(QWidget* owner) : TQuestionScreen(owner) {}
};

QARN_REGISTER_SCREEN(TestQnLodgmentCheck, TQLanding)

void AddEntry(const QString& line, int screen, int help)
{
    // The row number is taken before the append, so the line, its screen and its help context
    // share one index. Taken afterwards, the screen and help would belong to the row below.
    const int i = int(ErrorList().size());
    ErrorList().append(line);
    ErrorScreenIds()[i] = screen;
    ErrorHelpContexts()[i] = help;
}

// Runs the real list pages against validation hooks whose results each test chooses with Install.
// Visit then brings up a page and lets its delayed work finish, after which the lists can be read.
class LodgmentCheckScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        constexpr const char* L = "TestQnLodgmentCheck.TQLanding";
        // The pages that the tests arrive at but do not examine: the two jump targets, the
        // declaration, and the pages following the estimate (8103) and the repayable amounts
        // (7908).
        ScreenFixtureUnit::LoadDefinition({{FixPageA, L, "Back, Next"},
                                           {FixPageB, L, "Back, Next"},
                                           {DeclarationPage, L, "Back, Next"},
                                           {8103, L, "Back, Next"},
                                           {7908, L, "Back, Next"}});
    }
    void TearDown() override
    {
        // The installed validation hook captures this fixture, so it has to go before the fixture
        // does; a later call would use a destroyed object.
        ValidationHooks() = TValidationHooks();
        ScreenTest::TearDown();
    }

    // Validation passes that leave these errors, and an audit pass with these warnings.
    void Install(int errors, int warnings)
    {
        // The pass clears the list and fills it anew, so running it repeatedly gives the same
        // rows. Install(2, 0) leaves "Error 1" with screen 9801 and help 500, and "Error 2" with
        // screen 9802 and help 501; the result is true when there are no errors.
        ValidationHooks().PassValidation = [this, errors](bool) {
            ++validations;
            ClearErrorList();
            for (int i = 0; i < errors; ++i)
                AddEntry(QStringLiteral("Error %1").arg(i + 1), i == 0 ? FixPageA : FixPageB, 500 + i);
            return errors == 0;
        };
        // The audit pass appends without clearing, so its rows come after whatever is already
        // listed. Help contexts count from 600 here, which tells a warning from an error.
        ValidationHooks().PassAudit = [warnings] {
            for (int i = 0; i < warnings; ++i)
                AddEntry(QStringLiteral("Warning %1").arg(i + 1), i == 0 ? FixPageA : FixPageB, 600 + i);
            return warnings == 0;
        };
    }

    // The host is started on the first visit and reused afterwards, so a test can call this for
    // any page at any point. The page reached may differ from the one asked for, as when an empty
    // error list passes the user on.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
        // The lists are built after the page has been shown, so reading them without this wait
        // would find them empty.
        driver->WaitForAfterShow();
    }

    // Looked up on every call, because moving to another page can replace the list; a pointer kept
    // from an earlier page may no longer be valid.
    QListWidget* List() const { return Named<QListWidget>("ListBox1"); }
    QString LabelText(const char* name) const { return Named<TTextLbl>(name)->GetPlainText(); }

    int validations = 0;
};

} // namespace LodgmentCheckScreensTestUnit

using namespace LodgmentCheckScreensTestUnit;
using namespace EstimateTexts;

TEST(EstimateTexts, ValueTextsOfTheEstimateChecklistAndOffsets)
{
    struct Case {
        const char* page;
        int tag;
        double value;
        const char* text;
    };
    // The same tag can read differently on the two pages: tag 695 at -1234 ends in /L on 8101 and
    // /l on 8203, and tag 664 at zero is "$0.00" on 8101 but blank on 8203. Tag 695 shows whole
    // dollars, and a negative value appears as its amount with the loss mark instead of a minus
    // sign.
    const Case cases[] = {
        {"8101", 695, 0, "$0"},          {"8101", 695, -1234, "$1,234 /L"}, {"8203", 695, -1234, "$1,234 /l"},
        {"8101", 695, 52345, "$52,345"}, {"8101", 661, 0, ""},              {"8101", 661, 1234.5, "1,234.50"},
        {"8101", 675, 0, "$0.00"},       {"8101", 664, 0, "$0.00"},         {"8101", 671, 0, "$0.00"},
        {"8101", 692, 250, " 250.00"},   {"8101", 692, 0, ""},              {"8101", 675, -80.5, "$80.50 /L"},
        {"8203", 675, 0, "$0.00"},       {"8203", 664, 0, ""},              {"8203", 664, 12, "12.00"},
        {"8203", 695, 0, "$0"},
    };
    for (const Case& c : cases) {
        // The page number picks the function: 8101 is the estimate, and the other rows go to the
        // checklist.
        const QString text = QLatin1String(c.page) == QLatin1String("8101") ? AssessValueText(c.tag, c.value)
                                                                             : CheckListValueText(c.tag, c.value);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.page << " tag " << c.tag << " value " << c.value;
    }
    // A zero offset is left blank, not shown as 0.00.
    EXPECT_EQ(OffsetValueText(0), QString());
    EXPECT_EQ(OffsetValueText(12.3), QStringLiteral("12.30"));
}

// A row is 21 high plus 14 for each full wrap width in its text. With a list of 307 the wrap width
// is 307 - 107 = 200, so 199.9 gives 21, exactly 200 already gives 35, and 400 gives 21 + 2 * 14 =
// 49.
TEST(EstimateTexts, RowHeightsWrapAtTheListWidthLess107)
{
    // A list 307 wide wraps every 200.
    const std::pair<double, int> cases[] = {{0, 21}, {199.9, 21}, {200, 35}, {200.1, 35}, {399, 35}, {400, 49}, {401, 49}};
    for (const auto& [width, height] : cases)
        EXPECT_EQ(ErrorRowHeight(width, 307), height) << width;
    // Here the wrap width would be 100 - 107 = -7, so a division by it must not be allowed to set
    // the height.
    EXPECT_EQ(ErrorRowHeight(500, 100), 21) << "a list narrower than the margin never wraps";
}

TEST_F(LodgmentCheckScreensTest, AValidReturnSkipsBothListsToTheChecklist)
{
    Install(0, 0);
    Visit(ErrorsPage);
    EXPECT_EQ(driver->Page(), CheckListPage);
    // At least one pass is asked for, since the pages may validate more than once on the way to
    // the checklist.
    EXPECT_GE(validations, 1);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8203"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), DeclarationPage);
}

TEST_F(LodgmentCheckScreensTest, WarningsAloneShowTheReviewPage)
{
    Install(0, 2);
    Visit(ErrorsPage);
    ASSERT_EQ(driver->Page(), ReviewPage);
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("Warning 2"));
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8202"));
    // On the review page Yes carries on to the checklist, while Next jumps to the selected row's
    // screen.
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), CheckListPage);
}

TEST_F(LodgmentCheckScreensTest, ATestFileNumberChecks870)
{
    // One error keeps the user on the errors page, so both visits end there.
    Install(1, 0);
    SetFieldStr(1, QString::number(TestFileNumbers().first()));
    Visit(ErrorsPage);
    EXPECT_TRUE(FieldChecked(870));

    // The second visit must also clear 870 again, not just leave it alone, when the file number is
    // not among the test ones.
    SetFieldStr(1, QStringLiteral("123456782"));
    driver->Show(ErrorsPage);
    EXPECT_FALSE(FieldChecked(870));
}

TEST_F(LodgmentCheckScreensTest, NextOnAnErrorRowJumpsToItsScreenAndEmptiesTheList)
{
    Install(2, 0);
    Visit(ErrorsPage);
    ASSERT_EQ(driver->Page(), ErrorsPage);
    ASSERT_EQ(List()->count(), 2);
    // A row is selected from the start, so Next has somewhere to go before the user has touched
    // the list.
    EXPECT_EQ(List()->currentRow(), 0);
    // The page starts on its list, and has the More button its text tells the user to select.
    EXPECT_EQ(List()->window()->focusWidget(), List());
    EXPECT_TRUE(host->btnHelp->isVisible());
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8201"));
    // The second row is chosen so that arriving at FixPageB proves the selected row was used; the
    // first row leads to FixPageA.
    List()->setCurrentRow(1);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), FixPageB);
    EXPECT_TRUE(ErrorList().isEmpty());
    // The jump logs the text of the row it left by, once.
    EXPECT_EQ(LogLinesWith(QStringLiteral("User reviewed - Error 2")), 1);
}

TEST_F(LodgmentCheckScreensTest, DoubleClickJumpsAfterTheTimer)
{
    Install(2, 0);
    Visit(ErrorsPage);
    QListWidget* list = List();
    QListWidgetItem* item = list->item(0);
    // The signal is sent directly, so the test covers the page's handling of a double click
    // without depending on mouse timing.
    Q_EMIT list->itemDoubleClicked(item);
    EXPECT_EQ(driver->Page(), ErrorsPage) << "the jump waits for the timer";
    // The timer is found by its object name on the current screen. The ASSERT ends the test if it
    // is missing or idle, before it is used.
    auto* timer = driver->Screen()->findChild<QTimer*>(QStringLiteral("tDoubleClickTimer"));
    ASSERT_TRUE(timer && timer->isActive());
    qarn::test::HeldTimers::RunThrough(timer);
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), FixPageA);
    EXPECT_TRUE(ErrorList().isEmpty());
}

TEST_F(LodgmentCheckScreensTest, ReturnAndSpaceJumpAndNeverReachTheList)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // Installing and visiting again refills the list, which the jump of the first round
        // emptied.
        Install(2, 0);
        Visit(ErrorsPage);
        ASSERT_EQ(driver->Page(), ErrorsPage);
        // The jump can destroy the list along with its screen; a QPointer then turns null instead
        // of dangling.
        QPointer<QListWidget> list = List();
        list->setCurrentRow(1);
        int activated = 0;
        // The list widget itself would emit itemActivated on Return. A count of zero shows that
        // the page took the key first, so one press cannot both jump and activate the row.
        QObject::connect(list, &QListWidget::itemActivated, list, [&activated] { ++activated; });
        QTest::keyClick(list, key);
        EXPECT_EQ(activated, 0) << key;
        driver->WaitForNewScreen();
        EXPECT_EQ(driver->Page(), FixPageB) << key;
        EXPECT_TRUE(ErrorList().isEmpty());
    }
}

TEST_F(LodgmentCheckScreensTest, NextWhileTheListIsLoadingDoesNothing)
{
    Install(2, 0);
    // StartHost is called directly, not through Visit, because Visit would wait until the list is
    // built and the loading state would be over.
    StartHost(ErrorsPage);
    ASSERT_EQ(driver->Page(), ErrorsPage);
    // Before the list is built the host's buttons are off; Next through the handler is ignored.
    const TScreenHandler* handler = TScreenClasses::Find(QStringLiteral("ValidScr.TValidScr"))->FindHandler(QStringLiteral("UserYesNo"));
    // The handler is looked up by name and bound to the current screen, then called with no
    // sender, which gets round the disabled button.
    handler->BindNotify(static_cast<TChildForm*>(driver->Screen()))(nullptr);
    EXPECT_EQ(driver->Page(), ErrorsPage);
    EXPECT_EQ(ErrorList().size(), 2);
    // Once loading finishes both rows must be there: the ignored Next neither emptied the list nor
    // stopped it from being built.
    driver->WaitForAfterShow();
    EXPECT_EQ(List()->count(), 2);
}

TEST_F(LodgmentCheckScreensTest, VisionImpairedModeShowsTheLongInstructions)
{
    // Set before the visit, so that the page comes up with the mode already on.
    VisionImpairedActive = true;
    Install(1, 0);
    Visit(ErrorsPage);
    // text() gives the lines with their markup, which the comparison below includes; GetPlainText
    // would not do here.
    const QString text = Named<TTextLbl>("TextLbl1")->text().join(QLatin1Char('\n'));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<T1>Qarn has found the following errors:<.>"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("You cannot lodge electronically until you have fixed all errors.")));
}

TEST_F(LodgmentCheckScreensTest, RowsWrapAtTheWidthOfTheWholeListBox)
{
    Install(1, 0);
    Visit(ErrorsPage);
    auto* screen = dynamic_cast<TErrorListScreen*>(driver->Screen());
    ASSERT_NE(screen, nullptr);
    const int width = List()->width();
    const int inner = List()->viewport()->width();
    // The viewport must be narrower than the list box, or both widths would give the same height
    // and the test could tell nothing.
    ASSERT_GT(width, inner);
    // A line that wraps k times in the whole width but more often in the inner one.
    const QFontMetrics metrics(List()->font());
    QString line;
    // The probe grows until it passes k wraps of the inner width and is kept if it still falls
    // short of k wraps of the whole width. With widths 307 and 300 and k = 1, it must lie between
    // 193 and 200, giving heights 21 and 35. One more x may overshoot that gap, but the gap widens
    // with k, so a larger k is tried next.
    for (int k = 1; k <= 60 && line.isEmpty(); ++k) {
        QString probe;
        while (metrics.horizontalAdvance(probe) <= k * (inner - 107))
            probe += QLatin1Char('x');
        if (metrics.horizontalAdvance(probe) < k * (width - 107))
            line = probe;
    }
    ASSERT_FALSE(line.isEmpty());
    // The list is swapped after the page is up and FillList called by hand, so the probe line is
    // the single row measured.
    ClearErrorList();
    AddEntry(line, FixPageA, 500);
    screen->FillList();
    EXPECT_EQ(List()->item(0)->sizeHint().height(), ErrorRowHeight(metrics.horizontalAdvance(line), width));
    EXPECT_NE(List()->item(0)->sizeHint().height(), ErrorRowHeight(metrics.horizontalAdvance(line), inner));
}

TEST_F(LodgmentCheckScreensTest, ReviewRowsJumpAfterTheirOwnAuditPass)
{
    Install(0, 2);
    Visit(ErrorsPage);
    ASSERT_EQ(driver->Page(), ReviewPage);
    List()->setCurrentRow(1);
    // 600 + 1, the help context of the second warning: selecting a row moves the screen's help to
    // that row.
    EXPECT_EQ(static_cast<TChildForm*>(driver->Screen())->HelpContext(), 601);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), FixPageB);
    EXPECT_TRUE(ErrorList().isEmpty());
}

TEST_F(LodgmentCheckScreensTest, EstimateNavigation)
{
    // The estimate is worked out when the page shows: a resident's salary of $41,000
    // with $6,541.50 withheld leaves tax of $5,307 and a refund of $1,234.50.
    SetFieldChecked(2);
    ScreenFixtureUnit::EnterSalary(41000, 6541.5);
    Visit(8101);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8101"));
    const QString top = LabelText("lblResult");
    EXPECT_TRUE(top.contains(QStringLiteral("$41,000"))) << top.toStdString();
    EXPECT_TRUE(top.contains(QStringLiteral("$1,234.50")));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 8103);

    Visit(8101);
    // Page 8102 is a side page opened by a link from the estimate. Its Next returns to 8101 and
    // does not go on to 8103 as the estimate's own Next does.
    TQuestionScreen::ShowLinkedPage(8102);
    EXPECT_EQ(driver->Page(), 8102);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8102"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 8101);
}

// Working the estimate out again changes nothing: a return saved there and opened again
// is not asked about on Quit.
TEST_F(LodgmentCheckScreensTest, AReturnSavedOnTheEstimateAndOpenedAgainIsUnchanged)
{
    SetFieldChecked(2);
    SetFieldStr(1, QStringLiteral("123456782"));
    ScreenFixtureUnit::EnterSalary(41000, 6541.5);
    // The estimate is visited before saving, so the totals it works out are already in the file
    // and the later visits have nothing new to store.
    Visit(8101);
    const QString path = InDocuments(QStringLiteral("estimate.tax"));
    ASSERT_TRUE(SaveData(path, false, true));
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    // Cleared after the return is opened, so that what is checked below comes from the page visits
    // alone.
    DataChanged = false;
    // Going to 8103 and back covers leaving the estimate and working it out a second time, as well
    // as showing it.
    for (const int page : {8101, 8103, 8101}) {
        Visit(page);
        EXPECT_FALSE(DataChanged) << page;
    }
}

// The pages that work the totals out when shown or left (the summaries, the estimate, the
// losses and the offsets) leave a return opened again unchanged: shown, left by Next or
// for another page, none of them has Quit ask about saving.
TEST_F(LodgmentCheckScreensTest, PagesThatWorkTheTotalsOutLeaveAReturnOpenedAgainUnchanged)
{
    SetFieldChecked(2);
    SetFieldStr(1, QStringLiteral("123456782"));
    ScreenFixtureUnit::EnterSalary(41000, 6541.5);
    const int pages[] = {2701, 3205, 4502, 5002, 5102, 5201, 6405, 8101, 8103};
    for (const int page : pages) {
        // Both ways off a page are tried because they can store different things. Every round
        // saves and opens the return again, so a change left by one page cannot hide or cause a
        // failure in the next.
        for (const bool next : {false, true}) {
            SCOPED_TRACE(testing::Message() << page << (next ? " left by Next" : " left for another page"));
            // Saved as a user saves: the page stored on the way off it.
            Visit(page);
            Visit(301);
            const QString path = InDocuments(QStringLiteral("totals.tax"));
            ASSERT_TRUE(SaveData(path, false, true));
            ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
            DataChanged = false;
            Visit(page);
            EXPECT_FALSE(DataChanged) << "shown";
            if (next)
                driver->Press(QStringLiteral("btnNext"));
            else
                Visit(301);
            // Visit has already waited, but Press has not; work the next page does after showing
            // must be finished before the flag is read.
            driver->WaitForAfterShow();
            EXPECT_FALSE(DataChanged) << "left, now on page " << driver->Page();
        }
    }
}

// A page's step that only marks its item reviewed changes the return all the same: the
// review labels are saved with it, so Quit asks about saving.
TEST_F(LodgmentCheckScreensTest, AReviewLabelRemovedByAPageIsAChange)
{
    // The review labels go into the file and come back as the program's start has them.
    TReturnFileHooks& file = ReturnFileHooks();
    // The getters fill a list passed to them, while the file hooks return one, so these wrappers
    // adapt one form to the other. Both the labels and the lookups are connected, for saving and
    // for loading.
    file.GetReviewLabelListCopy = [] {
        QStringList labels;
        TReviewManager::GetReviewLabelListCopy(labels);
        return labels;
    };
    file.GetReviewLookupListCopy = [] {
        QStringList lookups;
        TReviewManager::GetReviewLookupListCopy(lookups);
        return lookups;
    };
    file.LoadReviewLookups = [](const QStringList& lookups) { TReviewManager::LoadReviewLookups(lookups); };
    file.LoadReviewLabels = [](const QStringList& labels) { TReviewManager::LoadReviewLabels(&labels); };
    SetFieldChecked(2);
    SetFieldStr(1, QStringLiteral("123456782"));
    Visit(301);
    MakeReviewLabelVisible(QStringLiteral("TQPSI_11"));
    const QString path = InDocuments(QStringLiteral("review.tax"));
    ASSERT_TRUE(SaveData(path, false, true));
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    // Confirms that the label survived saving and opening; otherwise its absence after Next would
    // prove nothing.
    ASSERT_TRUE(DisplayReviewLabel(QStringLiteral("TQPSI_11")));
    Visit(1612);
    // Cleared after page 1612 is up, so that the flag can be set by the Next step and not by
    // showing the page.
    DataChanged = false;
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1613);
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQPSI_11")));
    EXPECT_TRUE(DataChanged);
}

// The commands chosen from the menu are judged as the pages' own steps are: the return
// view and back, and the estimate, over a return opened again leave it unchanged.
TEST_F(LodgmentCheckScreensTest, MenuCommandsLeaveAReturnOpenedAgainUnchanged)
{
    TMenuCommands::RegisterMenuCommands();
    QMenuBar bar;
    TNavigationAction holder(&bar);
    // Runs a command as the menu does, by its registered name, so odd spellings such as
    // "RetrunToInterviewExecute" must match the registration exactly. Pending events are processed
    // before returning, so that work the command posts is done when DataChanged is read.
    const auto choose = [&holder](const char* command) {
        const TNavigationAction::TMethodEntry* entry = TNavigationAction::GetMethodAddress(QLatin1String(command));
        ASSERT_NE(entry, nullptr) << command;
        entry->Method(holder, nullptr);
        QApplication::processEvents();
    };
    SetFieldChecked(2);
    SetFieldStr(1, QStringLiteral("123456782"));
    ScreenFixtureUnit::EnterSalary(41000, 6541.5);
    Visit(301);
    // The view is opened and left once before the save, so that anything these commands store is
    // already in the file.
    choose("TaxReturnViewExecute");
    choose("RetrunToInterviewExecute");
    const QString path = InDocuments(QStringLiteral("menu.tax"));
    ASSERT_TRUE(SaveData(path, false, true));
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    Visit(301);
    DataChanged = false;
    for (const char* command : {"TaxReturnViewExecute", "RetrunToInterviewExecute", "TaxEstimateExecute"}) {
        choose(command);
        EXPECT_FALSE(DataChanged) << command;
    }
}

TEST_F(LodgmentCheckScreensTest, EndPagesLeadToTheEstimate)
{
    for (int page : {8001, 8002}) {
        Visit(page);
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page));
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), 8101) << page;
    }
    // Unlike 8001 and 8002, page 8104 leads on to 8103 and not to the estimate.
    Visit(8104);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 8103);
}

TEST_F(LodgmentCheckScreensTest, TheContributionEstimateFollowsEveryKey)
{
    Visit(8104);
    EXPECT_TRUE(host->btnHelp->isVisible());
    auto* edit = Named<TTaxEdit>("edtConcssionalContributions");
    auto* label = Named<TTextLbl>("lblLISCEstimate");
    // Trimmed so that blanks after the amount do not upset the endsWith checks.
    const auto shown = [label] { return label->GetPlainText().trimmed(); };
    EXPECT_TRUE(shown().endsWith(QStringLiteral("$"))) << shown().toStdString();
    // The estimate is 15 percent of the amount, held between 10 and 500: 1000 gives 150; 50 would
    // give 7.50 and shows 10; 4000 would give 600 and shows 500.
    const std::pair<const char*, const char*> cases[] = {{"50", "$10.00"}, {"1000", "$150.00"}, {"4000", "$500.00"}};
    for (const auto& [typed, estimate] : cases) {
        edit->setFocus();
        edit->selectAll();
        // The old amount is removed and the new one typed with real key events, since it is the
        // response to keys that is being tested.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QLatin1String(typed));
        EXPECT_TRUE(shown().endsWith(QLatin1String(estimate))) << typed << ": " << shown().toStdString();
    }
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8104"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Emptying the box takes the label back to a bare dollar sign, as it was at the start, and not
    // to $0.00 or the minimum.
    EXPECT_TRUE(shown().endsWith(QStringLiteral("$"))) << shown().toStdString();
}

TEST_F(LodgmentCheckScreensTest, NoOnTheDebtQuestionAsksOnlyWhenThereAreAmounts)
{
    SetFieldVal(3022, 1500);
    // Queued in advance for the question that pressing No on the page brings up. Answering No to
    // it keeps the amounts.
    Dialogs().Answer(mrNo);
    Visit(7901);
    MakeReviewLabelVisible(QStringLiteral("TQHECS_01"));
    ASSERT_TRUE(DisplayReviewLabel(QStringLiteral("TQHECS_01")));
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_7901"));
    driver->Press(QStringLiteral("btnNo"));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown().first().text.startsWith(QStringLiteral("Data exists for this item.")));
    EXPECT_EQ(driver->Page(), 8001);
    // Refusing to clear still moves on to 8001, but both the amount and the review label stay.
    EXPECT_EQ(GetFieldVal(3022), 1500.0);
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQHECS_01")));

    Dialogs().Reset();
    // With no amount left there is nothing to ask: no dialog appears, and the same button now
    // removes the review label.
    ClearFields({3022}, false);
    Visit(7901);
    MakeReviewLabelVisible(QStringLiteral("TQHECS_01"));
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(driver->Page(), 8001);
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQHECS_01")));
}

TEST_F(LodgmentCheckScreensTest, RepayableAmountsRouteOnNext)
{
    struct Case {
        const char* typed;
        int page;
    };
    // An amount above zero leads to 7908; blank and zero go to 8001. "1,000" is read with its
    // comma as a thousand, and "abc" counts as no amount and must not raise an exception.
    const Case cases[] = {{"", 8001}, {"0", 8001}, {"1,000", 7908}, {"abc", 8001}, {"250", 7908}};
    for (const Case& c : cases) {
        Visit(7902);
        auto* edit = Named<TTaxEdit>("edt1");
        edit->setText(QLatin1String(c.typed));
        EXPECT_NO_THROW(driver->Press(QStringLiteral("btnNext"))) << c.typed;
        EXPECT_EQ(driver->Page(), c.page) << c.typed;
        // The amounts are cleared after each case, so that one typed earlier cannot decide where
        // the next case goes.
        ClearFields({3022, 3023, 3024}, false);
    }
    Visit(7902);
    EXPECT_TRUE(host->btnHelp->isVisible());
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_7902"));
    EXPECT_FALSE(Named<TTextLbl>("AttentionTextLblK")->isVisible());
}
