// The simple capital gains worksheets (pages 2126 and 2128) driven as a user: the gain
// and loss panels as the inputs are left, the cost base column, the pick list of the
// other-assets page and the leave check in its order.
#include "ScreenFixture.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "reports/ReportDataBits.h"
#include "screens/cgt/SimpleWorksheet.h"
#include "screens/common/ReportPrinting.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace CGTSimpleWorksheetsTestUnit {

const QString Acquisition = QStringLiteral("Acquisition or purchase cost of the CGT asset");

// Fixture for both simple worksheet pages. Its helpers go through the widgets and move the focus
// on afterwards, because the results are worked out when an input is left and not while it is
// being typed.
class CGTSimpleWorksheetTest : public ScreenFixtureUnit::ScreenTest {
public:
    // The case tables fill the page through these.
    using ScreenTest::TypeInto;
    void TearDown() override
    {
        // Both accessors hand out shared objects whose callbacks some tests replace. They go back
        // to their defaults here, since a print callback that captured a test's locals by
        // reference must not outlive that test.
        SimpleWorksheetComputation() = TSimpleWorksheetComputation();
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // A click is used instead of setting the checked state, so that the button's click handling
    // runs as it does for a user.
    void Check(const char* radio) const { Named<TTaxRadioButton>(radio)->click(); }
    // Types into the cell and leaves it for another cell of the row.
    void TypeCell(int column, int row, const QString& text) const
    {
        // Focusing the cell decides which widget receives the keys, so the text is sent to the
        // application's focus widget and not to the grid itself.
        Grid()->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        // Column 1 is left for column 2 and other columns for column 1, so the focus really
        // changes cell and the typed text is taken over.
        Grid()->FocusCell(column == 1 ? 2 : 1, row);
    }
    // Leaves whatever is focused for the description, so that its exit handler runs.
    void Leave() const { Edit("DescEdit")->setFocus(Qt::OtherFocusReason); }
    // An other-assets worksheet with one cost row, typed as a user does.
    void Fill(const char* type, const QString& acquired, const QString& event, const QString& proceeds,
              const QString& cost = QStringLiteral("1000"))
    {
        Go(2128);
        // An empty type string leaves the asset type unanswered.
        if (*type)
            Check(type);
        TypeInto("DescEdit", "Boat");
        TypeInto("DateofAcqEdit", acquired);
        Grid()->SetCell(0, 1, Acquisition);
        // The cost row carries the acquisition date itself, the earliest date that the leave check
        // accepts for an expense.
        TypeCell(1, 1, acquired);
        TypeCell(2, 1, cost);
        TypeInto("DateofCGTEventEdit", event);
        TypeInto("CapitalProceedsEdit", proceeds);
        // The proceeds edit still has the focus at this point. Without this step its exit handler
        // would not have run and the panels would not yet reflect the proceeds.
        Leave();
    }
    // Shown (enabled) and its value, or blanked.
    void ExpectColumn(const char* proceeds, const char* cost, const char* gain, double p, double c, double g) const
    {
        for (const char* name : {proceeds, cost, gain})
            EXPECT_TRUE(Edit(name)->isEnabled()) << name;
        EXPECT_EQ(Edit(proceeds)->NumValue(), p);
        EXPECT_EQ(Edit(cost)->NumValue(), c);
        EXPECT_EQ(Edit(gain)->NumValue(), g);
    }
    void ExpectBlanked(std::initializer_list<const char*> names) const
    {
        // Blanked means disabled and without text. A panel that shows "0" is therefore not
        // blanked, a difference the loss cases rely on.
        for (const char* name : names) {
            EXPECT_FALSE(Edit(name)->isEnabled()) << name;
            EXPECT_TRUE(Edit(name)->text().isEmpty()) << name;
        }
    }
    static QStringList PickItems(QarnGrid* grid)
    {
        // The cast is unchecked, so column 0 of the grid passed in must be the pick list column.
        return static_cast<TTaxPickListColumn*>(grid->Columns(0))->Items();
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
};

// These lists serve the blanked checks, where order does not matter; the loss list starts with the
// cost base, unlike the gain lists. As namespace-scope objects they keep their backing arrays
// alive for the whole run.
const std::initializer_list<const char*> Indexation = {"ProceedsIndGainEdit", "CostbaseIndGainEdit", "IndGainEdit"};
const std::initializer_list<const char*> Discount = {"ProceedsDisGainEdit", "CostbaseDisGainEdit", "DisGainEdit"};
const std::initializer_list<const char*> Other = {"ProceedsOthGainEdit", "CostbaseOthGainEdit", "OthGainEdit"};
const std::initializer_list<const char*> Loss = {"CostbaseLossEdit", "ProceedsLossEdit", "LossEdit"};

} // namespace CGTSimpleWorksheetsTestUnit

using namespace CGTSimpleWorksheetsTestUnit;

// A shares worksheet left untouched keeps no worksheet; a registered one is kept with
// its type.
TEST_F(CGTSimpleWorksheetTest, AnUntouchedSharesWorksheetIsNotKept)
{
    Go(2126);
    // Next is pressed with nothing entered, so merely visiting the page must not create a record.
    Next();
    EXPECT_EQ(WorkSheetRecCount(1906), 0);

    Go(2126);
    TypeInto("DescEdit", "Shares in Co");
    TypeInto("DateofAcqEdit", "01/07/2010");
    Check("YesRB");
    Next();
    ASSERT_EQ(WorkSheetRecCount(1906), 1);
    // The type is read from the stored worksheet after the page has been left, which shows that
    // the Yes answer was saved as "SN" and not just displayed.
    CreateWorksheet(1906, 1);
    EXPECT_EQ(GetFieldStr(714), QStringLiteral("SN"));
    FreeWorksheet(1906, 1);
}

TEST_F(CGTSimpleWorksheetTest, AGainWithinTwelveMonthsShowsOnlyTheOtherMethod)
{
    // Exactly one year, from 1 July to 1 July, does not yet count as twelve months. The gain of
    // 1500 less 1000, which is 500, therefore lands in the other-method panel.
    Fill("OtherCGTAssetsRB", "01/07/2013", "01/07/2014", "1500");
    qarn::test::SaveScreenshot(&window, "page_2128");
    ExpectBlanked(Indexation);
    ExpectBlanked(Discount);
    ExpectColumn("ProceedsOthGainEdit", "CostbaseOthGainEdit", "OthGainEdit", 1500, 1000, 500);
    ExpectBlanked(Loss);
    EXPECT_EQ(GetFieldStr(714), "ON");

    // A day later the asset was held for twelve months: the discount method.
    TypeInto("DateofCGTEventEdit", "02/07/2014");
    Leave();
    ExpectBlanked(Indexation);
    ExpectColumn("ProceedsDisGainEdit", "CostbaseDisGainEdit", "DisGainEdit", 1500, 1000, 500);
    ExpectBlanked(Other);
    ExpectBlanked(Loss);
}

TEST_F(CGTSimpleWorksheetTest, TheMethodsAndTheLossFollowTheDatesAndTheProceeds)
{
    // The cost is 1000 in each case and the event is in 2014, so the asset was held for over
    // twelve months and the discount panel stays enabled even when there is a loss. Only the
    // acquisition date decides indexation, with 21/09/1999 as the last day that allows it.
    const struct {
        const char* name;
        const char* type;
        const char* acquired;
        const char* proceeds;
        bool indexation, discount, other;
        // Proceeds of 5000 leave a gain, so the loss panel is blanked. Proceeds of 0 give a loss
        // of 1000, and proceeds of 1000 give a shown loss of 0. The personal use asset falls short
        // by 600, yet its loss is shown as 0.
        const char* loss; // the loss edit's text; nullptr: the panel blanked
    } cases[] = {
        {"acquired on the indexation day", "OtherCGTAssetsRB", "21/09/1999", "5000", true, true, false, nullptr},
        {"acquired a day later", "OtherCGTAssetsRB", "22/09/1999", "5000", false, true, false, nullptr},
        {"proceeds typed as nil", "OtherCGTAssetsRB", "22/09/1999", "0", false, true, false, "1000"},
        {"proceeds equal to the cost", "OtherCGTAssetsRB", "22/09/1999", "1000", false, true, false, "0"},
        {"a personal use asset sold at a loss", "PersonalAssetsRB", "22/09/1999", "400", false, true, false, "0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Fill(row.type, row.acquired, "01/07/2014", row.proceeds);
        EXPECT_EQ(Edit("IndGainEdit")->isEnabled(), row.indexation);
        EXPECT_EQ(Edit("DisGainEdit")->isEnabled(), row.discount);
        EXPECT_EQ(Edit("OthGainEdit")->isEnabled(), row.other);
        if (row.loss) {
            EXPECT_TRUE(Edit("LossEdit")->isEnabled());
            // The text is compared instead of the number, so that a displayed 0 is told apart from
            // an empty edit.
            EXPECT_EQ(Edit("LossEdit")->text(), row.loss);
        } else {
            ExpectBlanked(Loss);
        }
    }
    // Proceeds typed as nil are the event's proceeds: its date gives the CPI, and the
    // disposal (its loss) goes on to the choice table.
    Fill("OtherCGTAssetsRB", "22/09/1999", "01/07/2014", "0");
    EXPECT_EQ(GetFieldVal(1122), 68.7);
    EXPECT_TRUE(FieldChecked(1196));
    EXPECT_EQ(Edit("CostbaseLossEdit")->NumValue(), 1000);
}

TEST_F(CGTSimpleWorksheetTest, TheCostBaseColumnFollowsTheAmounts)
{
    Go(2128);
    Check("OtherCGTAssetsRB");
    // Column 2 holds the amount, column 3 the adjustment and column 4 the resulting cost base in
    // whole dollars. 100.40 becomes 100, 0.30 leaves the cell empty instead of showing 0, and 100
    // less 200 gives -100.
    TypeCell(2, 1, "100.40");
    TypeCell(2, 2, "0.30");
    TypeCell(2, 3, "100");
    TypeCell(3, 3, "200");
    EXPECT_EQ(Grid()->GetCell(4, 1), "100");
    EXPECT_EQ(Grid()->GetCell(4, 2), "");
    EXPECT_EQ(Grid()->GetCell(4, 3), "-100");

    qarn::test::Dialogs().Answer(mrOk);
    TypeInto("DescEdit", "Boat");
    TypeInto("DateofAcqEdit", "01/07/2013");
    // The amounts of rows 1 and 2 are removed because those rows have no cost element or date and
    // would be refused as incomplete. Row 3 gets both, so its excessive adjustment is the only
    // thing left to refuse.
    for (int row : {1, 2})
        for (int column : {2})
            Grid()->SetCell(column, row, QString());
    Grid()->SetCell(0, 3, Acquisition);
    Grid()->SetCell(1, 3, "01/07/2013");
    Next();
    EXPECT_EQ(driver->Page(), 2128);
    EXPECT_EQ(Texts(), QStringList{"Check Cost Base adjustment amount entered. Amount entered must not exceed original "
                                   "amount already entered."});
    // The cursor goes to the original amount in column 2 of the offending row, not to the
    // adjustment in column 3.
    EXPECT_EQ(Grid()->Col(), 2);
    EXPECT_EQ(Grid()->Row(), 3);
}

TEST_F(CGTSimpleWorksheetTest, InstalmentPaymentsAreOfferedForUnitsOnly)
{
    Go(2128);
    Check("UnitsRB");
    EXPECT_TRUE(Named<QWidget>("AssetTypeQuestionLbl")->isVisible());
    // The grid is given the focus before its pick list is read, because the entries are matched to
    // the asset type when the grid is entered.
    Grid()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(PickItems(Grid()).contains("Instalment payment"));
    Grid()->SetCell(0, 2, "Instalment payment");
    Check("OtherCGTAssetsRB");
    EXPECT_FALSE(Named<QWidget>("AssetTypeQuestionLbl")->isVisible());
    // Clicking a radio button from code does not move the focus, so the grid may still hold it.
    // The focus has to go elsewhere first for the next call to count as entering the grid again.
    Leave();
    Grid()->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(PickItems(Grid()).contains("Instalment payment"));
    // Changing the type also empties the cell that held the entry no longer offered.
    EXPECT_EQ(Grid()->GetCell(0, 2), "");
    EXPECT_EQ(GetFieldStr(714), "ON");

    // Stored rows always meet the whole list.
    const QStringList stored = {"Instalment payment", "01/07/2013", "10", "", ""};
    Grid()->LoadGrid(&stored);
    EXPECT_EQ(PickItems(Grid()).size(), 4);

    // An instalment on another type is refused.
    qarn::test::Dialogs().Answer(mrOk);
    Leave();
    TypeInto("DescEdit", "Boat");
    TypeInto("DateofAcqEdit", "01/07/2013");
    // The loaded row still holds its instalment, while the list offered for this type no longer
    // has it, so the leave check refuses the row.
    Next();
    EXPECT_EQ(driver->Page(), 2128);
    EXPECT_EQ(Texts(), QStringList{"Your entry must match one of the drop-down entries."});
}

TEST_F(CGTSimpleWorksheetTest, TheLeaveCheckRefusesInItsOrder)
{
    // Nothing entered passes; the shares page still records its type.
    Go(2126);
    qarn::test::SaveScreenshot(&window, "page_2126");
    Next();
    EXPECT_EQ(driver->Page(), 2127);

    // Each case gives the inputs to enter, the single message expected and the widget that should
    // have the focus afterwards. The fills supply what the earlier checks ask for, so that the
    // intended check is the one that answers.
    const struct {
        const char* name;
        std::function<void(CGTSimpleWorksheetTest&)> fill;
        const char* message;
        const char* focus;
    } cases[] = {
        {"no type", [](CGTSimpleWorksheetTest& t) { t.TypeInto("DescEdit", "Boat"); },
         "You must select a CGT asset type or CGT event.", "DescEdit"},
        {"no description",
         [](CGTSimpleWorksheetTest& t) {
             t.Check("OtherCGTAssetsRB");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
         },
         "You must enter a description for this asset/event.", "DescEdit"},
        {"units unanswered",
         [](CGTSimpleWorksheetTest& t) {
             // Description and date are both present, so the unanswered listing question is all
             // that stands in the way.
             t.Check("UnitsRB");
             t.TypeInto("DescEdit", "Units");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
         },
         "You must select whether the units in unit trusts are listed on an Australian securities exchange.",
         "AssetTypeQuestionRBYes"},
        {"event before acquisition",
         [](CGTSimpleWorksheetTest& t) {
             t.Check("OtherCGTAssetsRB");
             t.TypeInto("DescEdit", "Boat");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
             // The event is one day before the acquisition. Proceeds are missing too, but the date
             // order is reported first.
             t.TypeInto("DateofCGTEventEdit", "30/06/2013");
         },
         "The date asset disposed of cannot be earlier than the date an expense was incurred.", "DateofCGTEventEdit"},
        {"event without proceeds",
         [](CGTSimpleWorksheetTest& t) {
             t.Check("OtherCGTAssetsRB");
             t.TypeInto("DescEdit", "Boat");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
             t.TypeInto("DateofCGTEventEdit", "01/07/2014");
         },
         "You must enter the proceeds for this event. If gain or loss is being deferred you can enter 0.",
         "CapitalProceedsEdit"},
        {"proceeds without event",
         [](CGTSimpleWorksheetTest& t) {
             t.Check("OtherCGTAssetsRB");
             t.TypeInto("DescEdit", "Boat");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
             t.TypeInto("CapitalProceedsEdit", "10");
         },
         "You must enter the date of the CGT event.", "DateofCGTEventEdit"},
        {"a row without its date",
         [](CGTSimpleWorksheetTest& t) {
             t.Check("OtherCGTAssetsRB");
             t.TypeInto("DescEdit", "Boat");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
             // Element and amount are set without a date, which makes the row incomplete rather
             // than empty.
             t.Grid()->SetCell(0, 1, Acquisition);
             t.Grid()->SetCell(2, 1, "10");
         },
         "If either cost element, date incurred or amount are present then all must be completed", "XGrid1"},
        {"a row before the acquisition",
         [](CGTSimpleWorksheetTest& t) {
             t.Check("OtherCGTAssetsRB");
             t.TypeInto("DescEdit", "Boat");
             t.TypeInto("DateofAcqEdit", "01/07/2013");
             t.Grid()->SetCell(0, 1, Acquisition);
             // The row is complete this time, but its date is one day before the acquisition.
             t.Grid()->SetCell(1, 1, "30/06/2013");
             t.Grid()->SetCell(2, 1, "10");
         },
         "Check dates. An expense must be incurred no earlier than the acquisition date.", "XGrid1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Go(2128);
        // The dialogs are reset for each case, so the text comparison below sees this case's
        // message alone.
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        row.fill(*this);
        Next();
        EXPECT_EQ(driver->Page(), 2128);
        EXPECT_EQ(Texts(), QStringList{row.message});
        // Pending events are handled first, since the focus may be moved after the message has
        // closed. An empty focus name is accepted too, so the check fails only if a different
        // named widget has the focus.
        QCoreApplication::processEvents();
        EXPECT_TRUE(FocusName() == row.focus || FocusName().isEmpty()) << FocusName().toStdString();
        // The page and the grid are emptied so that entries refused in this case cannot influence
        // the next one.
        EmptyShownPage();
        Grid()->Clear();
    }
}

TEST_F(CGTSimpleWorksheetTest, AFailingComputationEmptiesTheResultsAndKeepsTheInputs)
{
    Fill("OtherCGTAssetsRB", "01/07/2013", "02/07/2014", "1500");
    // A result of 1500 less 1000 is confirmed first; otherwise edits that had never been filled
    // would pass the emptiness checks below.
    ASSERT_EQ(Edit("DisGainEdit")->NumValue(), 500);
    // The replacement goes in after the first successful calculation and takes effect the next
    // time an input is left. The exception has to be absorbed by the page, as it would otherwise
    // end the test.
    SimpleWorksheetComputation().Run = [](TCGTAssetRegister&) { throw std::runtime_error("no register"); };
    TypeInto("CapitalProceedsEdit", "1700");
    Leave();
    for (const char* name : {"IndGainEdit", "DisGainEdit", "OthGainEdit", "LossEdit", "ProceedsDisGainEdit"})
        EXPECT_TRUE(Edit(name)->text().isEmpty()) << name;
    // The new proceeds of 1700 are stored even though no result could be worked out from them.
    EXPECT_EQ(GetFieldVal(742), 1700);
    EXPECT_EQ(GetFieldStr(710), "Boat");
}

TEST_F(CGTSimpleWorksheetTest, ACostRowWithoutADateIsLeftOutOfTheCostBase)
{
    Go(2128);
    Check("OtherCGTAssetsRB");
    TypeInto("DescEdit", "Boat");
    TypeInto("DateofAcqEdit", "01/07/2013");
    Grid()->SetCell(0, 1, Acquisition);
    TypeCell(1, 1, "01/07/2013");
    TypeCell(2, 1, "1000");
    // The second row has an element and an amount of 300 but no date, so the cost base stays at
    // 1000 and does not become 1300.
    Grid()->SetCell(0, 2, Acquisition);
    TypeCell(2, 2, "300");
    TypeInto("DateofCGTEventEdit", "02/07/2014");
    TypeInto("CapitalProceedsEdit", "1500");
    Leave();
    EXPECT_EQ(Edit("CostbaseDisGainEdit")->NumValue(), 1000);
}

TEST_F(CGTSimpleWorksheetTest, EachPrintButtonPrintsItsReportFromFreshResults)
{
    const struct {
        const char* button;
        const char* report;
    } cases[] = {{"PrintAssRegtBtn", "CGTAssetRegister"}, {"PrintCGTWshtBtn", "CGTWorksheetSimple"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        Fill("OtherCGTAssetsRB", "01/07/2013", "02/07/2014", "1500");
        // Typed but not yet left: the print works the results out first.
        TypeInto("CapitalProceedsEdit", "1800");
        // The callback captures these locals by reference and reads the page while printing is
        // under way, which shows whether the results were already fresh at that moment.
        QStringList printed;
        double gainWhilePrinting = 0;
        double proceedsWhilePrinting = 0;
        ReportPrinting().PrintReport = [&](const QString& name, int bits) {
            printed << QStringLiteral("%1/%2").arg(name).arg(bits);
            gainWhilePrinting = Edit("DisGainEdit")->NumValue();
            proceedsWhilePrinting = GetFieldVal(742);
            return true;
        };
        // A click from code leaves the focus in the proceeds edit, so its exit handler has not run
        // when printing is requested.
        Named<QAbstractButton>(row.button)->click();
        EXPECT_EQ(printed, QStringList{QStringLiteral("%1/%2").arg(row.report).arg(int(rdCGTSection))});
        // 1800 less the cost of 1000 gives 800; stale results would still show 500 from the filled
        // proceeds of 1500.
        EXPECT_EQ(gainWhilePrinting, 800);
        EXPECT_EQ(proceedsWhilePrinting, 1800);
    }
}

TEST_F(CGTSimpleWorksheetTest, AnAcquisitionBeforeCGTBeganStopsTheWayOffThePage)
{
    const QString floor = QStringLiteral(
        "Date of acquisition cannot be earlier than 20 September 1985 - assets acquired before this date are generally "
        "not subject to CGT although there is an exception for some shares and trust interests.");
    const auto ways = WaysOffThePage(2001);
    // Three of the ways off the page are tried, picked by position, so this loop depends on the
    // order in which the fixture lists them.
    for (const auto& way : {ways[0], ways[2], ways[3]}) {
        SCOPED_TRACE(way.way);
        Go(2128);
        // The window is made active because the focused widget is compared exactly further down,
        // with no allowance for an empty name.
        QApplication::setActiveWindow(&window);
        TypeInto("DescEdit", "Boat");
        TypeInto("DateofAcqEdit", "01/01/1980");
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        way.leave();
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), 2128);
        EXPECT_EQ(Texts(), QStringList{floor});
        EXPECT_EQ(FocusName(), QStringLiteral("DateofAcqEdit"));
        // The refused date is replaced with an acceptable one, so that the page can be left
        // normally when the next way is tried.
        TypeInto("DateofAcqEdit", "01/07/2013");
        Leave();
    }
}

// The listed answer of a shares worksheet belongs to the record shown: a new worksheet
// picked in the list shows none and Next asks for it; the first shows its own again.
TEST_F(CGTSimpleWorksheetTest, ANewSharesWorksheetShowsNoListedAnswer)
{
    Go(2126);
    TypeInto("DescEdit", "Shares in Co");
    TypeInto("DateofAcqEdit", "01/07/2010");
    // The first record is stored with No, the opposite of what the second one gets later, so an
    // answer carried over between records would show up.
    Check("NoRB");
    Next();
    ASSERT_EQ(driver->Page(), 2127);
    Go(2126);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
    ASSERT_NE(list, nullptr);
    // Gives the row of a title, or -1 if it is absent or occurs more than once. The match ignores
    // case. The row is looked up anew before each selection, because adding a worksheet can shift
    // the positions.
    const auto row = [list](const QString& title) {
        const auto items = list->findItems(title, Qt::MatchFixedString);
        return items.size() == 1 ? list->row(items.first()) : -1;
    };
    ASSERT_GE(row(QStringLiteral("Shares In Co")), 0);
    list->setCurrentRow(row(QStringLiteral("Shares In Co")));
    ASSERT_TRUE(Named<TTaxRadioButton>("NoRB")->isChecked());
    ASSERT_GE(row(NewWorksheetTitle), 0);
    list->setCurrentRow(row(NewWorksheetTitle));
    EXPECT_TRUE(Edit("DescEdit")->text().isEmpty());
    // Both buttons must be off; showing the first record's No here would let an answer nobody gave
    // pass as the new record's own.
    EXPECT_FALSE(Named<TTaxRadioButton>("YesRB")->isChecked());
    EXPECT_FALSE(Named<TTaxRadioButton>("NoRB")->isChecked());
    TypeInto("DescEdit", "Other Co");
    TypeInto("DateofAcqEdit", "01/07/2011");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Reset();
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 2126);
    EXPECT_EQ(Texts(), QStringList{"You must select whether the shares are listed on an\r\nAustralian securities exchange."});

    Check("YesRB");
    // Picking the other record straight after answering also tests that the Yes was kept for the
    // record being left, which is confirmed when it is selected again below.
    list->setCurrentRow(row(QStringLiteral("Shares In Co")));
    EXPECT_TRUE(Named<TTaxRadioButton>("NoRB")->isChecked());
    EXPECT_FALSE(Named<TTaxRadioButton>("YesRB")->isChecked());
    list->setCurrentRow(row(QStringLiteral("Other Co")));
    EXPECT_TRUE(Named<TTaxRadioButton>("YesRB")->isChecked());
    // The page is left before the worksheets are opened directly, so the values read next are the
    // stored ones.
    Go(2001);
    ASSERT_NE(driver->Page(), 2126);
    ASSERT_EQ(WorkSheetRecCount(1906), 2);
    // Records are numbered in the order they were added: 1 is the first company with No, 2 the
    // second with Yes.
    for (const auto& [number, answer] : {std::pair{1, "No"}, std::pair{2, "Yes"}}) {
        CreateWorksheet(1906, number);
        EXPECT_EQ(GetFieldStr(1161), QLatin1String(answer)) << number;
        FreeWorksheet(1906, number);
    }
}
