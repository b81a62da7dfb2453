// The non-assessable payments summaries of the shares and trusts sections, driven as a
// user: what a showing computes and what leaving stores, the stale results cleared, the
// shares page's date check and its tabs.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/WorksheetStore.h"
#include "GridEntry.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace CGTPaymentsSummaryTestUnit {

// The helpers that store or read a record open worksheet 1 of the given kind, reach its fields by
// number and free it again, so CreateWorksheet and FreeWorksheet must stay paired. A record has to
// be in place before Go shows the page that computes from it.
class CGTPaymentsSummaryTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // The first call builds the host on the page; later calls show the page in that same host. A
    // failed assertion ends this helper only, not the test that called it.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
        ASSERT_EQ(driver->Page(), page);
    }
    // The field holds a list as one flat run of cells, row after row, so the lines must be as wide
    // as the payments grid: six cells for shares here, eight for trusts. The list is allocated
    // because the store takes it over when SetFieldLst returns true.
    static void SetList(int field, const QList<QStringList>& lines)
    {
        QStringList cells;
        for (const QStringList& line : lines)
            cells += line;
        ASSERT_TRUE(SetFieldLst(field, new QStringList(cells)));
    }
    // A shares (or trust) record with a section 2 cost base of 1000 of each kind.
    static void Asset(int kind, const QString& acquired, const QList<QStringList>& payments,
                      const std::function<void()>& more = {})
    {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, QStringLiteral("Asset"));
        SetFieldStr(714, kind == 451 ? "SA" : "UN");
        SetFieldStr(726, acquired);
        SetFieldStr(729, acquired);
        for (int field : {734, 735, 736})
            SetFieldVal(field, 1000);
        SetFieldStr(739, QStringLiteral("01/03/2015"));
        SetFieldStr(748, kind == 451 ? "G1" : "E4");
        SetList(738, payments);
        // Runs last and before the worksheet is freed, so a test can overwrite the defaults above,
        // for example set the three cost bases back to 0.
        if (more)
            more();
        FreeWorksheet(kind, 1);
    }
    static QString Stored(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const QString text = GetFieldStr(field);
        FreeWorksheet(kind, 1);
        return text;
    }
    static double StoredNum(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const double value = GetFieldVal(field);
        FreeWorksheet(kind, 1);
        return value;
    }
    static int StoredLines(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        // The list stays with the field, so its cells are counted before the worksheet is freed. A
        // field without a list counts as 0.
        const QStringList* cells = GetFieldLst(field);
        const int count = cells ? int(cells->size()) : 0;
        FreeWorksheet(kind, 1);
        return count;
    }
    static bool StoredChecked(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const bool checked = FieldChecked(field);
        FreeWorksheet(kind, 1);
        return checked;
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
};

} // namespace CGTPaymentsSummaryTestUnit

using namespace CGTPaymentsSummaryTestUnit;

// A payment of 1500 against a cost base of 1000 leaves 500 over, and 1155 is the one amount that
// receives it. With an acquisition in 2005 the indexed edit is closed and the discount edit is
// open.
TEST_F(CGTPaymentsSummaryTest, APaymentAboveTheCostBaseIsStoredAsAGainOfThisYear)
{
    Asset(451, "01/07/2005", {{"01/07/2014", "01/07/2014", "x", "1500", "0", ""}});
    Go(2015);
    qarn::test::SaveScreenshot(&window, "page_2015");
    EXPECT_EQ(Named<TTaxTabControl>("CGTTabControl")->currentIndex(), 1);
    EXPECT_FALSE(Edit("IndCapGainEdt")->isEnabled());
    EXPECT_TRUE(Edit("DisCapGainEdt")->isEnabled());
    auto* grid = Named<QarnGrid>("XGrid1");
    EXPECT_EQ(grid->GetCell(5, 1), "1A");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2016);
    EXPECT_EQ(Stored(451, 1151), "01/07/2014");
    EXPECT_EQ(Stored(451, 1101), "01/07/2005");
    // 1155 is left out of this list because it holds the 500 checked below.
    for (int field : {1152, 1153, 1154, 1156, 1157, 1158, 1159, 1160})
        EXPECT_EQ(StoredNum(451, field), 0) << field;
    EXPECT_EQ(StoredNum(451, 1155), 500);
    EXPECT_TRUE(StoredChecked(451, 1198));
    EXPECT_GE(StoredLines(451, 1199), 23 * 8);
}

TEST_F(CGTPaymentsSummaryTest, TheGainsStandInATableOfMethodsByIncomeYear)
{
    Asset(451, "01/07/2005", {{"01/07/2014", "01/07/2014", "x", "1500", "0", ""}});
    Go(2015);
    // The label in the table's cell at (row, column).
    auto* table = Named<QWidget>("pnlGains");
    ASSERT_NE(table, nullptr);
    auto* layout = qobject_cast<QGridLayout*>(table->layout());
    ASSERT_NE(layout, nullptr);
    // An empty table cell gives null here and an empty text in the next helper, so a moved label
    // ends in a failed comparison and not in a crash.
    auto at = [&](int row, int column) -> QWidget* {
        QLayoutItem* item = layout->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    };
    auto text = [&](int row, int column) {
        auto* label = qobject_cast<QLabel*>(at(row, column));
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text(0, 1), "Indexed gain");
    EXPECT_EQ(text(0, 2), "Discount gain");
    EXPECT_EQ(text(0, 3), "Other gain");
    EXPECT_EQ(text(1, 0), "Capital gain this income year");
    EXPECT_EQ(text(2, 0), "Capital gain for prior income year");
    const char* const edits[2][3] = {{"IndCapGainEdt", "DisCapGainEdt", "OthCapGainEdt"},
                                     {"PYIndCapGainEdt", "PYDisCapGainEdt", "PYOthCapGainEdt"}};
    // Row 0 and column 0 hold the headings, hence the offset of 1. Comparing pointers shows that
    // the named edit itself stands in the cell: DisCapGainEdt, at [0][1] in the array, belongs at
    // (1, 2) in the table.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(at(row + 1, column + 1), Edit(edits[row][column])) << edits[row][column];
    EXPECT_EQ(Edit("DisCapGainEdt")->NumValue(), 500);
}

TEST_F(CGTPaymentsSummaryTest, PaymentsThatChangeNothingLeaveTheResultsEmpty)
{
    // Results of an earlier visit, now stale.
    Asset(451, "01/07/2005", {{"01/07/2013", "01/07/2013", "x", "0", "0", ""}}, [] {
        // Cost bases of 0 and a payment of 0 leave nothing to compute, so the date, the 999 and
        // the tick planted below must be cleared by the visit itself.
        for (int field : {734, 735, 736})
            SetFieldVal(field, 0);
        SetFieldStr(1151, "01/07/2012");
        SetFieldVal(1155, 999);
        SetFieldChecked(1198);
    });
    Go(2015);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2016);
    for (int field = 1151; field <= 1160; ++field)
        EXPECT_EQ(StoredNum(451, field), 0) << field;
    EXPECT_TRUE(Stored(451, 1151).isEmpty());
    EXPECT_FALSE(StoredChecked(451, 1198));
}

TEST_F(CGTPaymentsSummaryTest, ADateBefore1985KeepsTheUserOnTheSharesPage)
{
    auto& dialogs = qarn::test::Dialogs();
    Asset(451, "01/01/1984", {{"01/07/2014", "01/07/2014", "x", "100", "0", ""}});
    // Gives Back a page to return to at the end of the test.
    HistoryList.AddScreen(2014);
    Go(2015);
    // Queued before the press, because the message box opens and is answered while Press is still
    // running.
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2015);
    EXPECT_EQ(Texts(), QStringList{"The date of acquisition cannot be earlier than 20 September 1985 - assets "
                                   "acquired before this date are generally not subject to CGT although there is an "
                                   "exception for some shares and trust interests."});
    auto* grid = Named<QarnGrid>("XGrid1");
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->GetCell(0, 1), "01/01/1984");

    // The tabs move the focus to their first edit.
    auto* tabs = Named<TTaxTabControl>("CGTTabControl");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), Edit("DateCostBaseEdt"));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), Edit("BaseDateEdit"));

    // Back leaves although the 1984 date still stands, and the count stays at the one message from
    // Next: the date check does not hold the user on the way back.
    PressBack();
    EXPECT_NE(driver->Page(), 2015);
    EXPECT_EQ(dialogs.Shown().size(), 1);
}

TEST_F(CGTPaymentsSummaryTest, TheTrustPageSumsPaymentsOfOneEventDate)
{
    // Both payments carry the event date 30/06/2015, so they reduce the cost base together: 1000 -
    // 100 - 150 = 750. The date shown is the later payment date, 01/09/2014.
    Asset(452, "01/07/2005",
          {{"01/08/2014", "30/06/2015", "a", "", "", "", "", "100"},
           {"01/09/2014", "30/06/2015", "b", "", "", "", "", "150"}});
    Go(2028);
    qarn::test::SaveScreenshot(&window, "page_2028");
    EXPECT_EQ(Named<TTaxTabControl>("CGTTabControl")->currentIndex(), 0);
    EXPECT_EQ(Edit("DateCostBaseEdt")->text(), "01/09/2014");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2029);
    EXPECT_EQ(StoredNum(452, 1152), 750);
    EXPECT_EQ(StoredNum(452, 1154), 750);
}

TEST_F(CGTPaymentsSummaryTest, TrustPaymentsTypedByKeysOrClickedInGiveOneSummary)
{
    // Two 2014 payments with a concession amount (not asked for after June 2001) and their
    // deferred amounts, entered cell by cell.
    const QList<QStringList> rows = {{"01/08/2014", "", "a", "", "40", "", "", "100"},
                                     {"01/09/2014", "", "b", "", "40", "", "", "150"}};
    enum class TWay { Keys, Mouse, KeysAndNext };
    for (const TWay way : {TWay::Keys, TWay::Mouse, TWay::KeysAndNext}) {
        const bool mouse = way == TWay::Mouse;
        SCOPED_TRACE(mouse ? "clicked into each cell"
                     : way == TWay::Keys ? "typed with Tab"
                                         : "typed with Tab, a concession typed again and left by Next");
        Asset(452, "01/07/2005", {});
        HistoryList.AddScreen(2024);
        Go(2025);
        auto* grid = Named<QarnGrid>("XGrid1");
        // The keys below go to whatever widget has the focus, and Qt gives focus only inside the
        // active window.
        QApplication::setActiveWindow(grid->window());
        auto& dialogs = qarn::test::Dialogs();
        dialogs.Reset();
        dialogs.Answer(mrOk);
        dialogs.Answer(mrOk);
        grid->FocusCell(0, 1);
        for (int r = 0; r < rows.size(); ++r) {
            for (int column = 0; column < rows[r].size(); ++column) {
                // Tab passes over such columns too, so skipping them here keeps the loop in step
                // with the grid; the assertions on Col and Row would catch a difference.
                if (!grid->IsColFocussable(column))
                    continue;
                if (mouse)
                    qarn::test::ClickInCell(grid, column, r + 1);
                ASSERT_EQ(grid->Col(), column);
                ASSERT_EQ(grid->Row(), r + 1);
                if (!rows[r][column].isEmpty())
                    QTest::keyClicks(QApplication::focusWidget(), rows[r][column]);
                if (!mouse)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
        for (int row : {1, 2}) {
            EXPECT_EQ(grid->GetCell(1, row), "30/06/2015") << "the date of CGT event of row " << row;
            EXPECT_EQ(grid->GetCell(4, row), "") << "no concession amount after June 2001, row " << row;
        }
        // The note on the concession column, once for each row the user comes to it on.
        EXPECT_EQ(dialogs.Shown().size(), 2);
        // Coming back to the concession cell brings the note again, so a third answer is queued.
        // The 40 is typed without a Tab, which leaves it to Next to finish the cell while it is
        // still being edited.
        if (way == TWay::KeysAndNext) {
            dialogs.Answer(mrOk);
            grid->FocusCell(4, 2);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
        }
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 2026);
        host->UnloadChild(false);
        Go(2028);
        driver->Press("btnNext");
        EXPECT_EQ(StoredNum(452, 1152), 750);
        // Empties the store so that the next way of typing starts without the record, payments and
        // results of this one.
        FreeFields(true);
        InitFields();
    }
}
