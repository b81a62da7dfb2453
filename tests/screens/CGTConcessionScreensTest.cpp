// The concession and deferral pages after the application of choices: the small
// business concessions (page 2104) typed as a user does, and the deferred gains.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "cgt/CGTConcessions.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTSchedule.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace CGTConcessionScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

constexpr int ConcessionPage = 2104;
constexpr int ManualTablePage = 2101;

// Reads one number from worksheet 1 of a kind after the page has been left. Field calls made
// between CreateWorksheet and FreeWorksheet address that worksheet, so the value has to be taken
// before the worksheet is freed.
double WorksheetVal(int kind, int field)
{
    CreateWorksheet(kind, 1);
    const double value = GetFieldVal(field);
    FreeWorksheet(kind, 1);
    return value;
}

// One candidate of list 801 from manual-table row 0.
void SetCandidate(const QString& indexed, const QString& discount)
{
    // Nine strings make one candidate row in a flat list: the name first, then the indexed and the
    // discount gain, with "1201" and the row number "0" at the end. The list is handed over as a
    // raw pointer and is not deleted here.
    SetFieldLst(CGTFields::ConcessionCandidates,
                new QStringList{"Shop", indexed, discount, "", "", "", "", "1201", "0"});
}

class CGTConcessionTest : public ScreenTest {
protected:
    // The host is started on the first call, and later calls move the running one. The page asked
    // for may be stepped over, as the last screen test here shows, so the tests assert Page()
    // before they touch the grid.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // Empty text returns before the grid is touched, so a blank in a case leaves that cell as it
    // was. Otherwise the keys go to whichever widget has the focus after FocusCell, and moving on
    // to the Description column leaves the typed cell as a user would.
    void Type(int column, const QString& text) const
    {
        if (text.isEmpty())
            return;
        Grid()->FocusCell(column, 1);
        QTest::keyClicks(QApplication::focusWidget(), text);
        Grid()->FocusCell(ConcessionCols::Description, 1);
    }
};

} // namespace CGTConcessionScreensTestUnit

using namespace CGTConcessionScreensTestUnit;

// Next and Back alike: the elections go into the worksheets either way.
TEST_F(CGTConcessionTest, ConcessionsBeyondTheGainAreRefusedInTheirColumn)
{
    // In the first case 600 exceeds half of 1000. In the second 450 would fit under 500, but the
    // indexed gain of 800 sets the limit at 400. In the third the SBAA amount of 500 is exactly
    // half and passes, while 300 + 300 = 600 exceeds the 1000 - 500 left. The column is where the
    // cursor must stand after the refusal.
    const struct {
        const char *indexed, *discount, *sbaar, *sbre, *sbro, *message;
        int column;
    } cases[] = {
        {"", "1000", "600", "", "", "The SBAA reduction cannot be greater than 50% of the capital gain shown.", 4},
        {"800", "1000", "450", "", "", "The SBAA reduction cannot be greater than 50% of the capital gain shown.", 4},
        {"", "1000", "500", "300", "300",
         "The total SBRE and SBRO concession applied cannot be greater than the amount of the capital gain shown "
         "less any SBAA reduction applied.",
         5},
    };
    // Back from here returns to the manual table, which is not the history's only page.
    Go(2002);
    for (const char* button : {"btnNext", "btnPrev"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.message);
            // Leaving the page stores its table: set the candidate while elsewhere.
            Go(ManualTablePage);
            SetCandidate(c.indexed, c.discount);
            Go(ConcessionPage);
            ASSERT_EQ(driver->Page(), ConcessionPage);
            Type(ConcessionCols::SBAAR, c.sbaar);
            Type(ConcessionCols::SBRE, c.sbre);
            Type(ConcessionCols::SBRO, c.sbro);
            auto& dialogs = qarn::test::Dialogs();
            // Reset drops the messages of the case before, so Texts() can be compared with exactly
            // one message. The answer has to be queued before the press, because the box opens
            // while the button is being handled.
            dialogs.Reset();
            dialogs.Answer(mrOk);
            driver->Press(QLatin1String(button));
            EXPECT_EQ(driver->Page(), ConcessionPage);
            EXPECT_EQ(Texts(), QStringList{c.message});
            EXPECT_EQ(Grid()->Col(), c.column);
            EXPECT_EQ(Grid()->Row(), 1);
            // Type skips blanks, so amounts left here could show up in a later case: the 300s of
            // the third would spoil the first case of the second button.
            for (int column : {ConcessionCols::SBAAR, ConcessionCols::SBRE, ConcessionCols::SBRO})
                Grid()->SetCell(column, 1, QString());
        }
    }
}

TEST_F(CGTConcessionTest, AcceptedConcessionsLowerTheNetGainAndComeBackFromTheWorksheet)
{
    // The amounts are chosen so that one subtraction proves the result: 5000 - 1000 - 2000 leaves
    // 2000 before concessions, and the 1500 typed below brings it to 500.
    CreateWorksheet(CGTScheduleFields::TotalsKind, 1);
    SetFieldVal(720, 5000);
    SetFieldVal(733, 1000);
    SetFieldVal(736, 2000);
    FreeWorksheet(CGTScheduleFields::TotalsKind, 1);
    SetCandidate("", "3000");
    Go(ConcessionPage);
    ASSERT_EQ(driver->Page(), ConcessionPage);
    qarn::test::SaveScreenshot(&window, "page_2104");
    // 1500 is exactly half of the 3000 gain, the largest amount the 50% rule lets through.
    Type(ConcessionCols::SBAAR, "1500");
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), ConcessionPage);
    // The same concession is checked in each place it is written to: the totals worksheet, the
    // calculation worksheet and, through the net gain of 500, the field outside the worksheets.
    EXPECT_DOUBLE_EQ(WorksheetVal(2224, 740), 1500);
    EXPECT_DOUBLE_EQ(WorksheetVal(2224, 741), 500);
    EXPECT_DOUBLE_EQ(GetFieldVal(CGTFields::NetCapitalGain), 500);
    EXPECT_DOUBLE_EQ(WorksheetVal(469, 1117), 1500);

    // The concession lives in worksheet 0 of the manual table's kind.
    CreateWorksheet(CGTFields::ManualTable, 0);
    ASSERT_NE(GetFieldLst(CGTFields::SmallBusinessConcessions), nullptr);
    // The two columns that were not typed in are kept as empty strings, not as zeros.
    EXPECT_EQ(*GetFieldLst(CGTFields::SmallBusinessConcessions), (QStringList{"SBAA concessions", "1500", "", ""}));
    FreeWorksheet(CGTFields::ManualTable, 0);
    // The candidate carries the gain of 3000 and no concession, so the 1500 found in the grid
    // below must have come from the stored list.
    SetCandidate("", "3000");
    Go(ConcessionPage);
    ASSERT_EQ(driver->Page(), ConcessionPage);
    EXPECT_EQ(Grid()->GetCell(ConcessionCols::SBAAR, 1), "1500");
}

TEST_F(CGTConcessionTest, TheAssetAndItsGainsStayInSightWhenTheTableScrollsSideways)
{
    QStringList rows;
    // Twelve rows of nine cells. Together with the small fixed size set below they give the grid
    // something to scroll in both directions.
    for (int r = 0; r < 12; ++r)
        rows += QStringList{QStringLiteral("Shop %1").arg(r), "", "1000", "", "", "", "", "1201", QString::number(r)};
    SetFieldLst(CGTFields::ConcessionCandidates, new QStringList(rows));
    Go(ConcessionPage);
    ASSERT_EQ(driver->Page(), ConcessionPage);
    QarnGrid* grid = Grid();
    grid->setFixedSize(600, 180);
    QTableView* frozen = grid->FrozenView();
    ASSERT_NE(frozen, nullptr);
    ASSERT_TRUE(frozen->isVisible());
    // The fixed view covers the first four columns. Its width is their sum, cut to the viewport
    // when the grid is narrower than that.
    int fixedWidth = 0;
    for (int column = 0; column < 4; ++column)
        fixedWidth += grid->columnWidth(column);
    EXPECT_EQ(frozen->width(), std::min(fixedWidth, grid->viewport()->width()));
    // The fixed view has the other columns too, but hidden, so column numbers mean the same in
    // both views.
    for (int column = 4; column < grid->ColCount(); ++column)
        EXPECT_TRUE(frozen->isColumnHidden(column)) << column;

    // Scrolled to the far right and down: the grid's first columns have gone, the fixed
    // view still shows them, on the rows the grid shows.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    // Without a real sideways scroll the comparisons that follow would prove nothing, hence an
    // assertion that ends the test.
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    // A negative position means that the column starts to the left of the visible area. In the
    // fixed view the same column must still start at 0.
    EXPECT_LT(grid->columnViewportPosition(0), 0);
    EXPECT_EQ(frozen->columnViewportPosition(0), 0);
    EXPECT_EQ(frozen->rowAt(0), grid->rowAt(0));
    EXPECT_EQ(frozen->verticalScrollBar()->value(), grid->verticalScrollBar()->value());

    // A concession moved to keeps clear of the fixed columns.
    grid->FocusCell(ConcessionCols::SBRE, 1);
    // A position smaller than the width of the fixed view would put the cell being edited
    // underneath it.
    EXPECT_GE(grid->columnViewportPosition(ConcessionCols::SBRE), frozen->width());

    // A click on a fixed cell selects that row of the grid.
    const int lastRow = grid->RowCount();
    // Model rows count from 0 and the grid's Row() from 1, so the last row is lastRow - 1 here and
    // lastRow in the check below. It is scrolled into view first because the click needs a
    // rectangle inside the viewport.
    static_cast<QTableView*>(grid)->scrollTo(grid->model()->index(lastRow - 1, 0));
    const QRect cell = frozen->visualRect(frozen->model()->index(lastRow - 1, 0));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->Row(), lastRow);
}

TEST_F(CGTConcessionTest, WithoutCandidatesThePageIsPassedAndTheConcessionsAreZero)
{
    // Old amounts of 700 are planted so that the zeros expected below show that the fields were
    // overwritten, not merely left unset.
    CreateWorksheet(CGTScheduleFields::CalculationKind, 1);
    SetFieldVal(1117, 700);
    FreeWorksheet(CGTScheduleFields::CalculationKind, 1);
    CreateWorksheet(CGTScheduleFields::TotalsKind, 1);
    SetFieldVal(720, 900);
    SetFieldVal(737, 700);
    SetFieldVal(740, 700);
    FreeWorksheet(CGTScheduleFields::TotalsKind, 1);
    Go(ConcessionPage);
    EXPECT_NE(driver->Page(), ConcessionPage);
    for (int field = 1116; field <= 1124; ++field)
        EXPECT_DOUBLE_EQ(WorksheetVal(469, field), 0) << field;
    for (int field = 737; field <= 740; ++field)
        EXPECT_DOUBLE_EQ(WorksheetVal(2224, field), 0) << field;
    // With the concessions at zero, the 900 in field 720 comes through whole.
    EXPECT_DOUBLE_EQ(WorksheetVal(2224, 741), 900);
}

TEST(CGTDeferredGains, TheAmountDeferredFollowsTheGains)
{
    // The rows pin down the choice. 400 is taken over 1000 because it is below half of it, 500;
    // 600 is above that half, so 1000 is taken. A first value of 0 counts as absent, which is why
    // 0 beside 1000 gives 1000 and not 0. With one value present, that value is the answer.
    const struct {
        double i, d, o, amount;
    } cases[] = {{0, 1000, 0, 1000}, {400, 1000, 0, 400}, {600, 1000, 0, 1000}, {0, 0, 300, 300}, {800, 0, 0, 800}};
    for (const auto& c : cases)
        EXPECT_EQ(SelectAmountDeferredValue(c.i, c.d, c.o), c.amount) << c.i << "/" << c.d << "/" << c.o;
}

TEST(CGTDeferredGains, RowsFromTheManualTableAndTheWorksheets)
{
    // One row of the manual table, with the cells not set below left as null strings. The gain of
    // 1000 stands in cell 6.
    QStringList manual(CGTFields::ManualTableCells);
    manual[1] = "Boat";
    manual[2] = "ON";
    manual[6] = "1000";
    manual[12] = "Yes";
    SetFieldLst(CGTFields::ManualTable, new QStringList(manual));
    // A typed zero loss leaves the worksheet out.
    CreateWorksheet(CGTFields::RealEstateKind, 1);
    SetFieldStr(CGTFields::Description, "Flat");
    SetFieldStr(CGTFields::AssetType, "RN");
    SetFieldChecked(CGTFields::DeferGainYes);
    // EnteredZero records a zero the user typed, as distinct from a field left alone. Flat is
    // marked for deferral, so the typed loss is what keeps it out of the rows.
    SetFieldVal(CGTFields::CapitalLoss, EnteredZero);
    FreeWorksheet(CGTFields::RealEstateKind, 1);
    CreateWorksheet(CGTFields::RealEstateKind, 2);
    SetFieldStr(CGTFields::Description, "Shop");
    SetFieldStr(CGTFields::AssetType, "RA");
    SetFieldChecked(CGTFields::FifteenYearExemption);
    SetFieldVal(CGTFields::IndexationGain, 2000);
    FreeWorksheet(CGTFields::RealEstateKind, 2);

    const TDeferredGains gains = LoadDeferredGains();
    // Flat is missing, and Shop comes ahead of Boat although the manual table was filled first.
    ASSERT_EQ(gains.rows.size(), 2);
    EXPECT_EQ(gains.rows[0][0], "Shop");
    EXPECT_EQ(gains.rows[0][5].trimmed(), "2000");
    EXPECT_EQ(gains.rows[0][6], "Small business 15-year exemption");
    // The amount is padded on the left to ten characters, so 1000 has six spaces before it.
    EXPECT_EQ(gains.rows[1][5], "      1000");
    EXPECT_EQ(gains.rows[1][6], "Other");
    // The exempt total takes in the 2000 of Shop but not the 1000 of Boat, whose reason is
    // "Other".
    EXPECT_EQ(gains.exemptTotal, 2000);
    EXPECT_EQ(gains.exemptCode, "O");
}
