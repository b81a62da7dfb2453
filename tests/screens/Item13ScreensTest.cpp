// Item 13 partnerships and trusts as a user meets them: the tables' routing over every
// row, the tidying of the breakdown cells, the name check on leaving, the name guard
// and the trustee credits' additional information dropped when no credit is left.
#include "ScreenFixture.h"

#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "calc/CalcItem13.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "online/ZltPrep.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "core/ReviewLabels.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace Item13ScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;
constexpr int Table = 894;
constexpr int Cells = 23;
constexpr int TrustTable = 895;
constexpr int TrustCells = 22;
const QString NameMessage =
    QStringLiteral("Enter the name of the partnership from which you derived income or made a loss.");

// Rows of the table, each given as (column, text) pairs.
void SetRows(std::initializer_list<std::initializer_list<std::pair<int, const char*>>> rows, int table = Table,
             int cellsPerRow = Cells)
{
    QStringList cells;
    for (const auto& row : rows) {
        QStringList line;
        for (int i = 0; i < cellsPerRow; ++i)
            line << QString();
        for (const auto& [column, text] : row)
            line[column] = QString::fromLatin1(text);
        cells << line;
    }
    SetFieldLst(table, new QStringList(cells));
}

QString Cell(int column, int row, int table = Table, int cellsPerRow = Cells)
{
    const QStringList* cells = GetFieldLst(table);
    const int at = (row - 1) * cellsPerRow + column;
    return cells && at < cells->size() ? cells->at(at) : QString();
}

class Item13ScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
    }
    void Open(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
        ASSERT_EQ(driver->Page(), page);
    }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid"); }
    // Leaves the table page first: its grid would store its rows over the new ones.
    // A breakdown page is left by Back, which its checks let through.
    void Away()
    {
        if (!host)
            return;
        if (driver->Page() >= 1512 && driver->Page() <= 1516)
            PressBack();
        driver->Show(301);
    }
};

} // namespace Item13ScreensTestUnit

using namespace Item13ScreensTestUnit;

TEST_F(Item13ScreensTest, IncomeRoutesOnEveryRowAndChecksNames)
{
    // A name of spaces with an amount stops the page.
    SetRows({{{0, "   "}, {1, "100"}}});
    Open(1503);
    qarn::test::SaveScreenshot(&window, "page_1503");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1503);
    EXPECT_EQ(Texts(), QStringList{NameMessage});

    // "0" everywhere in column 2: no breakdown, its fields cleared.
    dialogs.Reset();
    Grid()->SetCell(0, 1, QStringLiteral("Smith & Co"));
    Grid()->SetCell(2, 1, QStringLiteral("0"));
    Grid()->SetCell(0, 2, QStringLiteral("Jones"));
    Grid()->SetCell(2, 2, QStringLiteral("0"));
    Grid()->SetCell(17, 2, QStringLiteral("5"));
    SetFieldVal(2912, 5);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1504);
    EXPECT_TRUE(IsNULL(2912));
    EXPECT_TRUE(Cell(17, 2).isEmpty());

    // The last row alone has an amount: the breakdown follows.
    Open(1503);
    const int last = Grid()->RowCount();
    Grid()->SetCell(0, last, QStringLiteral("Last"));
    Grid()->SetCell(2, last, QStringLiteral("300"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1512);
    EXPECT_DOUBLE_EQ(GetFieldVal(151), 300);
}

TEST_F(Item13ScreensTest, DeductionsNotAboveZeroLoseTheirBreakdown)
{
    SetRows({{{0, "Smith"}, {2, "100"}, {7, "-5"}, {20, "1"}, {21, "2"}, {22, "3"}}});
    Open(1504);
    qarn::test::SaveScreenshot(&window, "page_1504");
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1505);
    for (int column : {20, 21, 22})
        EXPECT_TRUE(Cell(column, 1).isEmpty()) << column;

    Away();
    SetRows({{{0, "Smith"}, {2, "100"}, {8, "40"}}});
    Open(1504);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1513);
}

TEST_F(Item13ScreensTest, CreditsNameCheckCoversTheirOwnColumns)
{
    for (int column : {14, 16}) {
        SCOPED_TRACE(column);
        qarn::test::Dialogs().Reset();
        Away();
        SetRows({{{0, "   "}, {column, "12.50"}}});
        Open(1505);
        qarn::test::Dialogs().Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), 1505);
        EXPECT_EQ(Texts(), QStringList{NameMessage});
        Grid()->SetCell(0, 1, QStringLiteral("Named"));
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), 1506);
    }
    EXPECT_DOUBLE_EQ(GetFieldVal(2582), 12.5);
}

TEST_F(Item13ScreensTest, EmptyingANameOnARowWithDataAsks)
{
    SetRows({{{0, "Smith"}, {1, "100"}}, {{0, "Jones"}, {2, "50"}}});
    Open(1503);
    auto& dialogs = qarn::test::Dialogs();
    QarnGrid* grid = Grid();
    const auto emptyName = [grid] {
        grid->FocusCell(0, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    };
    dialogs.Answer(mrNo);
    emptyName();
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("You have deleted the 'Partnership name'"));
    EXPECT_EQ(grid->GetCell(0, 1), "Smith");
    EXPECT_EQ(grid->Col(), 0);

    dialogs.Answer(mrYes);
    emptyName();
    QApplication::processEvents();
    EXPECT_EQ(grid->GetCell(0, 1), "Jones");
    EXPECT_EQ(grid->GetCell(2, 1), "50");
}

TEST_F(Item13ScreensTest, TrustIncomeRoutesToTheBreakdownsItNeeds)
{
    const struct {
        std::initializer_list<std::pair<int, const char*>> row;
        int next;
    } cases[] = {
        {{{0, "Trust"}, {2, "0"}, {3, "40"}, {16, "1"}, {17, "2"}}, 1515},
        {{{0, "Trust"}, {2, "0"}, {16, "1"}, {17, "2"}}, 1508},
        {{{0, "Trust"}, {2, "100"}, {3, "40"}}, 1514},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        Away();
        SetRows({{{0, "First"}, {1, "5"}}, c.row}, TrustTable, TrustCells);
        Open(1507);
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), c.next);
        if (c.next != 1514) {
            EXPECT_TRUE(Cell(16, 2, TrustTable, TrustCells).isEmpty());
            EXPECT_TRUE(Cell(17, 2, TrustTable, TrustCells).isEmpty());
        }
    }
    qarn::test::SaveScreenshot(&window, "page_1507");
}

TEST_F(Item13ScreensTest, TrustCreditsWithoutTrusteeCreditDropTheAdditionalInformation)
{
    SetRows({{{0, "Trust"}, {2, "100"}, {10, "30"}}}, TrustTable, TrustCells);
    SetFieldLst(1574, new QStringList({"Trust", "Resident", "50", ""}));
    SetFieldVal(1575, 50);
    SetFieldVal(907, 0);
    Open(1509);
    qarn::test::SaveScreenshot(&window, "page_1509");
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1601);
    for (int field : {1574, 1575, 1576, 1577, 410})
        EXPECT_TRUE(IsNULL(field) || (GetFieldLst(field) && GetFieldLst(field)->isEmpty())) << field;
    EXPECT_DOUBLE_EQ(GetFieldVal(1570), 30);

    Away();
    SetRows({{{0, "Trust"}, {2, "100"}, {13, "20"}}}, TrustTable, TrustCells);
    Open(1509);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1510);
}

TEST_F(Item13ScreensTest, KeepingTrustDataStillMovesOn)
{
    SetRows({{{0, "Trust"}, {2, "100"}}}, TrustTable, TrustCells);
    Open(1506);
    qarn::test::Dialogs().Answer(mrNo);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 1601);
    EXPECT_EQ(Cell(2, 1, TrustTable, TrustCells), "100");
}

TEST_F(Item13ScreensTest, BreakdownPartsMustAddUpAndAreWrittenBack)
{
    auto& dialogs = qarn::test::Dialogs();
    // 1512: a loss split into three equal losses.
    SetRows({{{0, "Smith"}, {2, "-300"}}});
    Open(1512);
    qarn::test::SaveScreenshot(&window, "page_1512");
    QarnGrid* grid = Named<QarnGrid>("PartnershipsXGrid");
    ASSERT_EQ(grid->RowCount(), 1);
    for (int column : {2, 3, 4})
        grid->SetCell(column, 1, QStringLiteral("-100"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1504);
    EXPECT_EQ(Cell(17, 1), "-100");
    EXPECT_EQ(Cell(19, 1), "-100");

    // 1513: NCL 40 and other 60 need parts of 100.
    Away();
    SetRows({{{0, "Smith"}, {2, "100"}, {7, "40"}, {8, "60"}, {17, "50"}, {18, "50"}, {19, "0"}}});
    Open(1513);
    grid = Named<QarnGrid>("PartnershipsXGrid");
    for (int column : {3, 4, 5})
        grid->SetCell(column, 1, QStringLiteral("30"));
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1513);
    EXPECT_TRUE(Texts().last().startsWith("The total of the 'Partnership financial investment deductions'"));
    // A deduction part against an income part of 0 asks; No stays on that cell.
    grid->SetCell(3, 1, QStringLiteral("40"));
    grid->SetCell(5, 1, QStringLiteral("30"));
    dialogs.Reset();
    dialogs.Answer(mrNo);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1513);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.contains("'Remaining partnership deductions'"));
    EXPECT_TRUE(dialogs.Shown().first().text.contains("for Smith."));
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(Cell(22, 1), "30");

    // 1514: the total message, focus on the first part, the parts kept all the same.
    Away();
    SetRows({{{0, "Trust"}, {2, "500"}}}, TrustTable, TrustCells);
    Open(1514);
    grid = Named<QarnGrid>("TrustsXGrid");
    grid->SetCell(2, 1, QStringLiteral("200"));
    grid->SetCell(3, 1, QStringLiteral("200"));
    dialogs.Reset();
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1514);
    EXPECT_EQ(Texts(), QStringList{"The total of the 'Managed investment scheme income' and 'Remaining non-primary "
                                   "production trust amount' must equal the 'Trust non-primary production amount' for "
                                   "each trust."});
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(Cell(16, 1, TrustTable, TrustCells), "200");

    // 1516 without a row to split: one empty row, and Next moves on.
    Away();
    SetRows({{{0, "Trust"}, {2, "500"}, {7, "0"}}}, TrustTable, TrustCells);
    Open(1516);
    grid = Named<QarnGrid>("TrustsXGrid");
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_FALSE(grid->AllowEditing());
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 1509);
}

TEST_F(Item13ScreensTest, BreakdownPartsTakeTheirWholeDollarDigits)
{
    // Ten digits on the partnership and trust amounts (1503, 1507), on 1512 and 1514,
    // eight on the others; a minus is no digit.
    const struct {
        int page;
        const char* grid;
        int column;
        const char* fits;
        const char* tooLong;
        int digits;
    } cases[] = {
        {1503, "XGrid", 1, "-1234567890", "-12345678901", 10},
        {1503, "XGrid", 2, "1234567890", "12345678901", 10},
        {1507, "XGrid", 1, "-1234567890", "-12345678901", 10},
        {1507, "XGrid", 2, "1234567890", "12345678901", 10},
        {1512, "PartnershipsXGrid", 2, "-1234567890", "-12345678901", 10},
        {1513, "PartnershipsXGrid", 5, "-12345678", "-123456789", 8},
        {1514, "TrustsXGrid", 3, "1234567890", "12345678901", 10},
        {1515, "TrustsXGrid", 3, "12345678", "123456789", 8},
        {1516, "TrustsXGrid", 2, "-12345678", "-123456789", 8},
    };
    auto& dialogs = qarn::test::Dialogs();
    Open(301); // Back from each page returns here
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Away();
        const bool partnerships = c.page == 1503 || c.page == 1512 || c.page == 1513;
        SetRows({{{0, "Smith"}, {2, "100"}, {3, "100"}, {7, "100"}}}, partnerships ? Table : TrustTable,
                partnerships ? Cells : TrustCells);
        Open(c.page);
        QarnGrid* grid = Named<QarnGrid>(c.grid);
        ASSERT_TRUE(grid);
        auto* column = dynamic_cast<TTaxStringColumn*>(grid->Columns(c.column));
        ASSERT_TRUE(column);
        bool valid = false;
        dialogs.Reset();
        column->FormatAndValidate(QString::fromLatin1(c.fits), valid, false, 0);
        EXPECT_TRUE(valid);
        dialogs.Answer(mrOk);
        column->FormatAndValidate(QString::fromLatin1(c.tooLong), valid, false, 0);
        EXPECT_FALSE(valid);
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(Texts().first().endsWith(QStringLiteral("exceeds allowed number of digits (%1).").arg(c.digits)));
    }
}

namespace Item13ScreensTestUnit {

// An amount of one table page, entered earlier and worked into its item field.
struct TTableAmount {
    int page;
    int table;
    int column;
    int field;
    // The tag the return lodges the amount under; empty when not checked here.
    const char* lodged;
};

const TTableAmount TableAmounts[] = {
    {1503, Table, 1, 146, nullptr},
    {1504, Table, 5, 419, nullptr},
    {1505, Table, 11, 898, "^AFA"},
    {1507, TrustTable, 2, 1568, nullptr},
    {1508, TrustTable, 7, 1569, nullptr},
    {1509, TrustTable, 13, 907, "^AFN"},
};

// The item totals as the table pages write them from the stored table.
void WriteStoredTotals(int table)
{
    if (table == TrustTable) {
        SetTrustsFields();
        return;
    }
    const auto sum = [](int column) {
        double total = 0;
        for (int row = 1; !Cell(0, row).isEmpty(); ++row)
            total += Cell(column, row).toDouble();
        return total;
    };
    SetPartnershipsFields(sum(1), sum(2), sum(3), sum(4), sum(5), sum(6), sum(7), sum(8), sum(9), sum(11), sum(12),
                          sum(14), sum(16));
}

} // namespace Item13ScreensTestUnit

// An amount deleted on a table page counts for nothing by every way off the page: the
// page's leave check and its totals work from the table as shown, so the item's field,
// the totals and the lodged return lose it; the trustee credit takes its additional
// information with it. File > Save and the autosave store the page and stay: the file
// they write holds the totals of the table it holds, as does Exit after a Save.
TEST_F(Item13ScreensTest, AnAmountDeletedOnATablePageIsGoneByEveryWayOff)
{
    const struct {
        const char* way;
        std::function<void()> leave;
        // The way writes the return file.
        bool saves;
        // The return is left unchanged since the save: Quit asks nothing.
        bool unchanged = false;
    } ways[] = {
        {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }, false},
        // Back has a page to go back to.
        {"Back by mouse", [this] { PressBack(); }, false},
        {"Next by key",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier); },
         false},
        {"another page shown", [this] { driver->Show(301); }, false},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, 301); }, false},
        {"the tax return view", [] { TMenuCommands::TaxReturnViewExecute(nullptr); }, false},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
        {"the autosave", [] { SilentSave(); }, true},
        {"File > Save, then File > Exit",
         [] {
             TMenuCommands::SaveFileExecute(nullptr);
             TMenuCommands::ExitFileExecute(nullptr);
         },
         true, true},
    };
    Open(301);
    for (const TTableAmount& a : TableAmounts) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << a.page << ", " << way.way);
            Away();
            ScreenFixtureUnit::FillPersonalDetails();
            CurrentFileName = InDocuments(QStringLiteral("item13.tax"));
            const int cells = a.table == Table ? Cells : TrustCells;
            SetRows({{{0, "Smith"}, {a.column, "100"}}}, a.table, cells);
            WriteStoredTotals(a.table);
            SetFieldLst(1574, new QStringList({"Smith", "Resident", "100", ""}));
            SetFieldVal(1575, 100);
            ASSERT_DOUBLE_EQ(GetFieldVal(a.field, true), 100);
            Open(a.page);
            Grid()->FocusCell(a.column, 1);
            QWidget* cell = QApplication::focusWidget();
            QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(cell, Qt::Key_Delete);
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            if (way.unchanged)
                EXPECT_FALSE(DataChanged);

            const auto expectGone = [&](const char* where) {
                SCOPED_TRACE(where);
                EXPECT_TRUE(Cell(a.column, 1, a.table, cells).isEmpty());
                EXPECT_DOUBLE_EQ(GetFieldVal(a.field, true), 0);
                if (a.page == 1509) {
                    EXPECT_TRUE(IsNULL(1575));
                    EXPECT_DOUBLE_EQ(GetFieldVal(160, true), 0);
                }
                CalcTotals();
                EXPECT_DOUBLE_EQ(GetFieldVal(a.field, true), 0);
                if (a.lodged) {
                    PrepZlt();
                    const QStringList* zlt = GetFieldLst(ZltTextField);
                    ASSERT_NE(zlt, nullptr);
                    for (const QString& line : *zlt)
                        EXPECT_FALSE(line.startsWith(QLatin1String(a.lodged))) << line.toStdString();
                }
            };
            expectGone("in the store");
            if (way.saves) {
                ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
                expectGone("in the file reopened");
            }
            qarn::test::Dialogs().Reset();
        }
    }
}
