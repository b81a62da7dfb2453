// Items 19 and 20 as a user meets them: the questions that clear their lists, the
// grids with their row rules, sums and splits, and the net foreign capital gain.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "core/WorksheetStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace ForeignIncomeScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// The opening test puts data into these fields and then expects each to be null. Adding a number
// here therefore demands that No on page 2301 clears that field too; the order does not matter.
const QList<int> ListA = {
    187,  189,  191,  211,  417,  434,  435,  436,  437,  439,  441,  442,  443,  444,  493,  494,
    495,  807,  835,  836,  837,  843,  844,  845,  861,  862,  863,  864,  865,  866,  867,  868,
    964,  965,  966,  967,  968,  1394, 1398, 1395, 1396, 1397, 1314, 1315, 1316, 1317, 1399, 1324,
    1325, 1326, 1327, 1328, 1329, 1421, 1422, 1423, 1425, 1426, 2006, 2022, 2747, 2179, 2636, 2634,
    2635, 2608, 2633, 2630, 2631, 2632, 2639, 2772, 2773, 2825, 2827, 2826, 2940, 2941};

// Compared in full with the text of the dialog, so a change of one character in the program's
// message has to be made here as well.
const QString Reminder = QStringLiteral(
    "Make sure the amount you show at foreign tax paid is the amount of foreign tax you actually paid. Qarn will "
    "calculate any foreign income tax offset you are entitled to based on the amount of foreign tax you paid. For "
    "more information select 'Help', otherwise select 'OK' to continue.");
const QString NotEqualSplit = QStringLiteral(
    "The total of the 'Net dividend income or managed investment scheme income from foreign companies including "
    "foreign partnerships' and 'Remaining foreign income or loss' columns must equal the 'Amount received' minus the "
    "'Allowable deductions' columns for each source of foreign income.");

// A row of the given width with its first cells filled.
QStringList Row(int width, const QStringList& cells)
{
    // Cells beyond the width are kept, not cut. Lists hold their rows end to end, so the padding
    // matters: Row(5, {"Pension", "", "900", "100"}) gives five cells, the last empty, and a
    // following row would start at index 5.
    QStringList row = cells;
    while (row.size() < width)
        row << QString();
    return row;
}

// One value of any kind, so that the field holds data.
void Fill(int field)
{
    // The type the field holds now wins; a field that holds nothing (dtNone) falls back to its
    // declared kind. Kinds not named in the switch are stored as the number 12.
    const TDataType held = FieldType(field);
    switch (held != dtNone ? held : DeclaredFieldKind(field)) {
    case dtList:
        SetFieldLst(field, new QStringList{QStringLiteral("x")});
        break;
    case dtCheckBox:
        SetFieldChecked(field);
        break;
    case dtString:
    case dtSmallStr:
        SetFieldStr(field, QStringLiteral("x"));
        break;
    default:
        SetFieldVal(field, 12);
        break;
    }
}

// Most tests put lists straight into the field store, go to a page, press a button and then read
// the page number, the dialog texts and the stored fields. Dialog answers are queued before the
// press that opens the dialog.
class ForeignIncomeScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
    }
    // Off the page, even one that refuses to be left: its grid emptied, then a page
    // without checks, so that the next visit shows its page afresh.
    void LeavePage()
    {
        // Some pages have no grid, hence the null check. Rows that break a rule would hold the
        // page, so they are emptied before Go.
        if (QarnGrid* grid = Grid())
            grid->Clear();
        Go(2320);
    }
    // Looked up by name on each call. After a change of page, fetch it again instead of keeping
    // the old pointer.
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // After typing, the cursor moves to another column of the same row (column 0 goes to 1, the
    // others to 0), so the cell is left and its checks have run on return. Old text is not
    // selected here; a test that overwrites a cell does that itself.
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        grid->FocusCell(column == 0 ? 1 : 0, row);
    }
    static QString StoredCell(int field, int index)
    {
        const QStringList* list = GetFieldLst(field);
        return list && index < list->size() ? list->at(index) : QStringLiteral("<none>");
    }
};

} // namespace ForeignIncomeScreensTestUnit

using namespace ForeignIncomeScreensTestUnit;

// Covers both opening questions. On page 2301 No has data to clear and must ask first; on page
// 2320 the answers are told apart by their check boxes.
TEST_F(ForeignIncomeScreensTest, NoOnTheOpeningQuestionClearsTheWholeItem)
{
    // Data in each field first, since a field that was empty all along would pass the null check
    // without having been cleared.
    for (const int field : ListA)
        Fill(field);
    qarn::test::Dialogs().Answer(mrYes);
    Go(2301);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2320);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith(QStringLiteral("Data exists for this item.")));
    for (const int field : ListA)
        EXPECT_TRUE(IsNULL(field)) << field;

    qarn::test::SaveScreenshot(&window, "page_2320");
    // Yes and No both lead to page 2401, so the page number proves nothing about the answer. The
    // pair 194 and 193 does: Yes checks the first and unchecks the second, and the later No must
    // swap them.
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 2401);
    EXPECT_TRUE(FieldChecked(194));
    EXPECT_FALSE(FieldChecked(193));
    Go(2320);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2401);
    EXPECT_FALSE(FieldChecked(194));
    EXPECT_TRUE(FieldChecked(193));
}

// Answering No to the dialog keeps the list, yet the page is still left and the sums are still
// worked out.
TEST_F(ForeignIncomeScreensTest, KeptDataIsRecomputedToo)
{
    // Column 2 is 900 and column 3 is 100, so the net amount expected in 2705 is 900 - 100 = 800.
    SetFieldLst(441, new QStringList(Row(5, {"Pension", "", "900", "100"})));
    qarn::test::Dialogs().Answer(mrNo);
    Go(2309);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2306);
    EXPECT_FALSE(IsNULL(441));
    EXPECT_EQ(GetFieldVal(2705), 800) << "the labels follow the grid kept";
}

TEST_F(ForeignIncomeScreensTest, ManagedFundForeignIncomeIsPointedOut)
{
    // The plain state comes first, to show that the notice below is caused by the worksheet amount
    // and is not there from the start.
    Go(2301);
    auto* label = Named<TTextLbl>("lblManagedFunds");
    EXPECT_FALSE(label->GetPlainText().contains(QStringLiteral("has detected")));
    EXPECT_EQ(label->GetKind(), tlkNone);

    // The amount is set between CreateWorksheet and FreeWorksheet, while worksheet 799, number 1,
    // is open.
    CreateWorksheet(799, 1);
    SetFieldVal(718, 250);
    FreeWorksheet(799, 1);
    // A step to another page and back makes page 2301 show itself again with the new amount; the
    // label is then looked up anew.
    Go(2302);
    Go(2301);
    label = Named<TTextLbl>("lblManagedFunds");
    qarn::test::SaveScreenshot(&window, "page_2301");
    EXPECT_TRUE(label->GetPlainText().contains(QStringLiteral("has detected")));
    EXPECT_EQ(label->GetKind(), tlkAttention);
}

// The first table weighs gain against tax and follows the amounts into the lists 1398 and 2179.
// The second checks which page comes next, 2319 or 2320.
TEST_F(ForeignIncomeScreensTest, TheCapitalGainNeedsItsTaxAndBuildsTheSchedule)
{
    const QString above = QStringLiteral("Check net foreign capital gain amount. Foreign tax paid on net foreign "
                                         "capital gain amount cannot be greater than the net foreign capital gain "
                                         "amount.");
    const QString missing = QStringLiteral("An amount of foreign tax paid on net foreign capital gain must be "
                                           "entered if a net foreign capital gain amount has been entered. Enter '0' "
                                           "if no foreign tax was paid.");
    // An empty refusal means that Next must pass. An empty scheduleTax then means that neither
    // list may hold a row.
    struct TCase {
        const char* gain;
        const char* tax;
        QString refusal;
        QString scheduleTax; // column 2 of the lodged row; empty: no row
    };
    // Tax of 600 on a gain of 500 is too much. An empty tax and a typed "0" differ: with a gain of
    // 500 the first is refused, the second passes and is stored as "0.00".
    const TCase cases[] = {
        {"500", "600", above, {}},
        {"500", "", missing, {}},
        // A typed 0 gain is a gain entered: its tax is asked for.
        {"0", "", missing, {}},
        {"500", "0", {}, QStringLiteral("0.00")},
        {"500", "45.5", {}, QStringLiteral("45.5")},
        {"", "", {}, {}},
        // A typed 0 is no amount to weigh: nothing is lodged.
        {"", "0", {}, {}},
        {"0", "0", {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.gain) + "/" + c.tax);
        // The dialog record is wiped for each case, because Texts() is compared with the one
        // message of this case.
        qarn::test::Dialogs().Reset();
        ClearField(1398);
        Go(2317);
        TypeInto("edtForeignGain", QString::fromLatin1(c.gain));
        TypeInto("edtForeignTax", QString::fromLatin1(c.tax));
        if (!c.refusal.isEmpty())
            qarn::test::Dialogs().Answer(mrOk);
        driver->Press("btnNext");
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(driver->Page(), 2317);
            EXPECT_EQ(Texts(), QStringList{c.refusal});
            continue;
        }
        EXPECT_EQ(driver->Page(), 2320);
        EXPECT_TRUE(Texts().isEmpty());
        if (c.scheduleTax.isEmpty()) {
            // The loop clears 1398 but not 2179. The empty case follows one that stored a row (500
            // with 45.5), so a null 2179 shows that the page itself removed the old row.
            EXPECT_TRUE(IsNULL(2179));
            EXPECT_TRUE(IsNULL(1398));
            continue;
        }
        // The same gain is kept in two forms: "500" in 1398 and "$500" in 2179. The tax 45.5 stays
        // as typed in the first and gets two decimals, "45.50", in the second.
        EXPECT_EQ(StoredCell(1398, 1), QStringLiteral("500"));
        EXPECT_EQ(StoredCell(1398, 2), c.scheduleTax);
        EXPECT_EQ(StoredCell(2179, 1), QStringLiteral("$500"));
        EXPECT_EQ(StoredCell(2179, 3), c.scheduleTax == QLatin1String("0.00") ? QStringLiteral("0.00")
                                                                               : QStringLiteral("45.50"));
    }

    // Gifts are asked about only with exempt foreign employment income or its expenses;
    // a typed 0 of either is an amount.
    const struct {
        int field;
        double stored;
        // A plain 0 in 2639 counts as no amount and the road goes on to 2320; EnteredZero, the
        // mark of a typed 0, leads to 2319 just as 300 does.
        int page;
    } exempt[] = {{2639, 0, 2320}, {2639, EnteredZero, 2319}, {3012, EnteredZero, 2319}, {3012, 300, 2319}};
    for (const auto& c : exempt) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.stored);
        // Both fields are emptied, so that the one set next is alone in deciding the page.
        ClearField(2639);
        ClearField(3012);
        SetFieldVal(c.field, c.stored);
        Go(2317);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), c.page);
    }
    qarn::test::SaveScreenshot(&window, "page_2319");
}

// Crosses each page with the same row cases, since the pages share two rules and differ in width,
// columns, next page and wording. Rule 1 is about deductions without an amount, rule 2 about tax
// without an amount above 0.
TEST_F(ForeignIncomeScreensTest, EveryRowIsCheckedByItsPagesRules)
{
    struct TPage {
        int page;
        int field;
        int width;
        int amount; // the amount column; deductions and tax follow it
        int next;
        QString deductionsWithoutAmount;
        QString taxWithoutAmount;
    };
    const QString pension1 = QStringLiteral(
        "An amount must be entered into the 'Amount received before tax' column when an amount has been entered into "
        "the 'Deductions claimed' column. Enter $0 if there was no amount received before tax.");
    const QString pension2 = QStringLiteral("The 'Amount received before tax' column must have a value greater than "
                                            "$0 when an amount has been entered into the 'Foreign tax withheld' "
                                            "column.");
    const QString gross2 = QStringLiteral("An amount greater than $0 must be entered into the 'Gross amount "
                                          "received' column when an amount has been entered into the 'Foreign tax "
                                          "paid' column.");
    const TPage pages[] = {
        {2303, 441, 5, 2, 2304, pension1, pension2},
        {2305, 442, 6, 2, 2306, pension1, pension2},
        {2308, 444, 4, 1, 2311,
         QStringLiteral("An amount must be entered into the 'Foreign employment income' column when an amount has "
                        "been entered into the 'Deductible expenses' column. Enter $0 if there was no foreign "
                        "employment income."),
         QStringLiteral("An amount greater than $0 must be entered into the 'Foreign employment income' column when "
                        "an amount has been entered into the 'Foreign tax paid' column.")},
        {2312, 844, 4, 1, 2313,
         QStringLiteral("An amount must be entered into the 'Gross amount received' column when an amount has been "
                        "entered into the 'Allowable deductions' column. Enter $0 if there was no gross amount "
                        "received."),
         gross2},
        {2313, 2630, 4, 1, 2314,
         QStringLiteral("An amount must be entered into the 'Gross amount received' column when an amount has been "
                        "entered into the 'Deductible expenses' column. Enter $0 if there was no gross amount "
                        "received."),
         gross2},
        {2314, 2631, 8, 1, 2317,
         QStringLiteral("An amount must be entered into the 'Amount received' column when an amount has been entered "
                        "into the 'Allowable deductions' column. Enter $0 if there was no amount received."),
         QStringLiteral("An amount greater than $0 must be entered into the 'Amount received' column when an amount "
                        "has been entered into the 'Foreign tax paid' column.")},
    };
    // The three texts of a row are put into the page's own columns, so one case serves pages with
    // different layouts.
    struct TRows {
        const char* name;
        QList<QStringList> amounts; // amount, deductions, tax of each row
        int rule;                   // 0 passes, 1 or 2 the rule refused
    };
    // In the third case the first row (900 with tax 10) is in order and the second (no amount, tax
    // 5) is not: the check must go past the first row. An amount of 0 is enough for deductions but
    // not for tax.
    const TRows rows[] = {
        {"deductions without an amount, one row", {{"", "100", ""}}, 1},
        {"foreign tax on an amount of 0, one row", {{"0", "", "10"}}, 2},
        {"the second row breaks a rule", {{"900", "", "10"}, {"", "", "5"}}, 2},
        {"an amount of 0 without tax", {{"0", "", ""}}, 0},
    };
    for (const TPage& p : pages) {
        for (const TRows& r : rows) {
            SCOPED_TRACE(std::to_string(p.page) + ": " + r.name);
            qarn::test::Dialogs().Reset();
            QStringList cells;
            for (const QStringList& amounts : r.amounts) {
                QStringList row = Row(p.width, {QStringLiteral("Source")});
                // Amount, deductions and tax land in neighbouring columns: on page 2303 (amount
                // column 2) in cells 2, 3 and 4 of 5, on page 2308 (amount column 1) in 1, 2 and 3
                // of 4.
                for (int i = 0; i < 3; ++i)
                    row[p.amount + i] = amounts[i];
                cells += row;
            }
            // Stored before Go, so that the page is filled from the list when it is shown.
            SetFieldLst(p.field, new QStringList(cells));
            Go(p.page);
            if (r.rule != 0)
                qarn::test::Dialogs().Answer(mrOk);
            driver->Press("btnNext");
            if (r.rule == 0) {
                EXPECT_EQ(driver->Page(), p.next);
                EXPECT_TRUE(Texts().isEmpty());
                // Needed after a pass as well as after a refusal: the next case stores its own
                // list and must find the page freshly shown.
                LeavePage();
                continue;
            }
            EXPECT_EQ(driver->Page(), p.page);
            EXPECT_EQ(Texts(), QStringList{r.rule == 1 ? p.deductionsWithoutAmount : p.taxWithoutAmount});
            LeavePage();
        }
    }
    // Back is held by the same rules (page 2310 alone lets it pass).
    qarn::test::Dialogs().Reset();
    // Deductions of 100 with no amount, which breaks rule 1. PressBack has to be stopped on the
    // page with one message, as Next was.
    SetFieldLst(444, new QStringList(Row(4, {"Employer", "", "100"})));
    Go(2308);
    qarn::test::Dialogs().Answer(mrOk);
    PressBack();
    EXPECT_EQ(driver->Page(), 2308);
    EXPECT_EQ(Texts().size(), 1);
}

// The amount is typed twice, before and after the name. The first time it must vanish when the
// cell is left; the second time it must stay.
TEST_F(ForeignIncomeScreensTest, AnAmountNeedsADescription)
{
    // Each pair is a page and its amount column, which is 2 on the first two pages and 1 on the
    // others.
    const std::pair<int, int> pages[] = {{2303, 2}, {2305, 2}, {2312, 1}, {2313, 1}};
    for (const auto& [page, amount] : pages) {
        SCOPED_TRACE(page);
        Go(page);
        TypeCell(Grid(), amount, 1, QStringLiteral("500"));
        EXPECT_TRUE(Grid()->GetCell(amount, 1).isEmpty());
        TypeCell(Grid(), 0, 1, QStringLiteral("Pension"));
        TypeCell(Grid(), amount, 1, QStringLiteral("500"));
        EXPECT_EQ(Grid()->GetCell(amount, 1), QStringLiteral("500"));
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page).toLatin1().constData());
    }
}

// Three parts on page 2310: the reminder about foreign tax, the question asked when no salary is
// found, and the emptying of the tax together with its income.
TEST_F(ForeignIncomeScreensTest, PaymentSummaryIncomeRemindsOfTheTaxAndAsksForSalary)
{
    auto& dialogs = qarn::test::Dialogs();
    // With an amount in 2708 the salary question stays away, so the reminder is the one dialog of
    // this part.
    SetFieldVal(2708, 5000);
    Go(2310);
    QarnGrid* grid = Grid();
    TypeCell(grid, 0, 1, QStringLiteral("Employer"));
    TypeCell(grid, 1, 1, QStringLiteral("1000"));
    TypeCell(grid, 3, 1, QStringLiteral("100"));
    qarn::test::SaveScreenshot(&window, "page_2310");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2310);
    EXPECT_EQ(Texts(), QStringList{Reminder});
    // The reminder leaves the cursor on the tax cell, row 1 and column 3, where the user can
    // correct it.
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 3);
    // The second press passes without a new reminder: the count of texts is still 1, from the
    // first press.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2307);
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_FALSE(FieldChecked(2856));
    EXPECT_EQ(GetFieldVal(2772), 1000);
    EXPECT_EQ(GetFieldVal(2700), 1000);

    // Income here needs salary at item 1 or a lump sum in arrears at item 24.
    dialogs.Reset();
    // Without the amount in 2708 the same kind of row raises the question. No keeps the user on
    // the page.
    ClearField(2708);
    SetFieldLst(2747, new QStringList(Row(9, {"Employer", "1000", "", "", "N", "2"})));
    Go(2310);
    dialogs.Answer(mrNo);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2310);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith(QStringLiteral("You have entered amounts relating to foreign employment")));

    // Clearing the income empties its foreign tax.
    SetFieldLst(2747, new QStringList(Row(9, {"Employer", "1000", "", "50", "N", "2"})));
    Go(2310);
    grid = Grid();
    // Ctrl+A and Delete empty the income as a user would. The tax of 50 in column 3 has to be gone
    // once the cursor has moved from the income to column 0.
    grid->FocusCell(1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    grid->FocusCell(0, 1);
    EXPECT_TRUE(grid->GetCell(3, 1).isEmpty());
}

// Equal amounts are the boundary: 1000 against 1000 passes with a net of 0, while 1200 against an
// income of 1000 is refused.
TEST_F(ForeignIncomeScreensTest, ExemptExpensesMayNotExceedTheIncome)
{
    struct TCase {
        const char* income;
        const char* expenses;
        bool leaves;
        double net;
    };
    const TCase cases[] = {{"1200", "1000", true, 200}, {"1000", "1000", true, 0}, {"1000", "1200", false, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.income) + "/" + c.expenses);
        qarn::test::Dialogs().Reset();
        SetFieldLst(1394, new QStringList(Row(8, {"Defence", c.income, c.expenses, "", "N", "2"})));
        Go(2307);
        if (!c.leaves)
            qarn::test::Dialogs().Answer(mrOk);
        driver->Press("btnNext");
        if (!c.leaves) {
            EXPECT_EQ(driver->Page(), 2307);
            EXPECT_EQ(Texts(),
                      QStringList{QStringLiteral("Deductions claimed cannot be greater than income received.")});
            continue;
        }
        EXPECT_EQ(driver->Page(), 2308);
        // Two results are kept: 1395 has the net amount and 2639 the full income. For 1200 and
        // 1000 these are 200 and 1200.
        EXPECT_DOUBLE_EQ(GetFieldVal(1395), c.net);
        EXPECT_DOUBLE_EQ(GetFieldVal(2639), QString::fromLatin1(c.income).toDouble());
    }
    qarn::test::SaveScreenshot(&window, "page_2308");
}

TEST_F(ForeignIncomeScreensTest, OtherForeignIncomeIsSplitAndTheSplitMustAddUp)
{
    // The one row has an amount of 0 and 40 in column 5. There is nothing to divide, so Next skips
    // the split page 2315.
    SetFieldLst(2631, new QStringList(Row(8, {"Attributed", "0", "", "", "", "40"})));
    Go(2314);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2317) << "an amount of 0 needs no split";

    // Now 16 cells in two rows of 8. The first row still needs no split; the second has 500 - 50 =
    // 450 to divide.
    SetFieldLst(2631,
                new QStringList(Row(8, {"Attributed", "0", "", "", "", "40"}) + Row(8, {"Dividends", "500", "50"})));
    Go(2314);
    qarn::test::SaveScreenshot(&window, "page_2314");
    // Tax on previously attributed income stands alone on its row.
    qarn::test::Dialogs().Answer(mrOk);
    // A real Tab key, from column 4 to column 5 of the second row, is what brings up the message.
    // The cursor still arrives in column 5.
    Grid()->FocusCell(4, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith(QStringLiteral("If you have paid foreign tax on previously attributed")));
    EXPECT_EQ(Grid()->Col(), 5);
    qarn::test::Dialogs().Reset();
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 2315);
    QarnGrid* grid = Grid();
    // The split page lists just the rows that need it, so "Dividends", second in the stored list,
    // is row 1 here.
    ASSERT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->GetCell(0, 1), QStringLiteral("Dividends"));
    // 300 + 100 = 400 falls short of the 450 to be divided, so Next is refused.
    TypeCell(grid, 3, 1, QStringLiteral("300"));
    TypeCell(grid, 4, 1, QStringLiteral("100"));
    qarn::test::SaveScreenshot(&window, "page_2315");
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2315);
    EXPECT_EQ(Texts(), QStringList{NotEqualSplit});
    // Row 1 of this grid is the second stored row, which starts at index 8, and grid columns 3 and
    // 4 are stored in its cells 6 and 7.
    EXPECT_EQ(StoredCell(2631, 8 + 6), QStringLiteral("300")) << "a refused split is still stored";
    EXPECT_EQ(StoredCell(2631, 8 + 7), QStringLiteral("100"));

    // The old 100 is selected first so that 150 replaces it; 300 + 150 = 450 then adds up. Moving
    // to column 3 leaves the cell before Next is pressed.
    grid->FocusCell(4, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
    grid->FocusCell(3, 1);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2317);
    EXPECT_EQ(StoredCell(2631, 8 + 7), QStringLiteral("150"));
    // Still the one text of the earlier refusal: the corrected split passed without a message.
    EXPECT_EQ(Texts().size(), 1);
}

// Back skips the split's checks but keeps what was typed: the split is there on the way
// in again, whether it was finished, half done or did not add up.
TEST_F(ForeignIncomeScreensTest, BackFromTheSplitKeepsTheTypedColumns)
{
    // With 450 to divide, the cases are a split that adds up (300 + 150), one half done and one
    // that is short (300 + 100).
    const struct {
        const char* dividend;
        const char* other;
    } cases[] = {{"300", "150"}, {"300", ""}, {"300", "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dividend) + "/" + c.other);
        qarn::test::Dialogs().Reset();
        SetFieldLst(2631, new QStringList(Row(8, {"Dividends", "500", "50"})));
        Go(2314);
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 2315);
        TypeCell(Grid(), 3, 1, QString::fromLatin1(c.dividend));
        // For the half done case nothing is typed at all, so column 4 must come back empty.
        if (*c.other)
            TypeCell(Grid(), 4, 1, QString::fromLatin1(c.other));
        PressBack();
        EXPECT_EQ(driver->Page(), 2314);
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_EQ(StoredCell(2631, 6), QLatin1String(c.dividend));
        EXPECT_EQ(StoredCell(2631, 7), QLatin1String(c.other));
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 2315);
        EXPECT_EQ(Grid()->GetCell(3, 1), QLatin1String(c.dividend));
        EXPECT_EQ(Grid()->GetCell(4, 1), QLatin1String(c.other));
        // Off the item, so that the next case starts from its own rows.
        PressBack();
        Go(2320);
    }
}

// The cases run in order on one row, and each value replaces the one before in its column. What is
// left at the end, -50 and 500, must add up for Next to pass.
TEST_F(ForeignIncomeScreensTest, TheSplitColumnsTakeWholeAmountsWithALeadingMinusOnly)
{
    SetFieldLst(2631, new QStringList(Row(8, {"Dividends", "500", "50"})));
    Go(2315);
    ASSERT_EQ(driver->Page(), 2315);
    QarnGrid* grid = Grid();
    // Keyboard focus belongs to the active window, so the grid's window is made active before the
    // editors are used.
    QApplication::setActiveWindow(grid->window());
    auto& dialogs = qarn::test::Dialogs();
    const struct {
        int column;
        const char* typed;
        const char* kept;
        const char* message;
    } cases[] = {
        {3, "5-00", "500", ""},
        {3, "-50", "-50", ""},
        // A point is a key the column refuses.
        {4, "4.5", "45", ""},
        {4, "10000000000", "10000000000", "Value must be between -9999999999 and 9999999999."},
        {4, "500", "500", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.Reset();
        grid->FocusCell(c.column, 1);
        // The editor is asked for after FocusCell because this call returns it only if it has been
        // created. The cast gives null when the control is no line edit.
        auto* editor = qobject_cast<QLineEdit*>(grid->Columns(c.column)->CellControlIfCreated());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(c.typed));
        if (*c.message)
            dialogs.Answer(mrOk);
        QTest::keyClick(editor, Qt::Key_Tab);
        // Lets events still waiting in the queue run before the cell and the messages are read.
        QApplication::processEvents();
        EXPECT_EQ(grid->GetCell(c.column, 1), c.kept);
        EXPECT_EQ(Texts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    }
    // -50 + 500 = 450 equals 500 - 50, so a negative share is accepted as long as the sum fits.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2317);
    EXPECT_EQ(StoredCell(2631, 6), QStringLiteral("-50"));
    EXPECT_EQ(StoredCell(2631, 7), QStringLiteral("500"));
}

// Follows the foreign entity questions: No to them together, a trust typed in and totalled,
// companies cleared after Yes and then No, and the total saved by Back.
TEST_F(ForeignIncomeScreensTest, ForeignEntitiesAreAnsweredAndTotalled)
{
    Go(2201);
    qarn::test::SaveScreenshot(&window, "page_2201");
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2301);
    EXPECT_TRUE(Texts().isEmpty());
    // One No on page 2201 checks the No box of three questions at once and leaves their Yes boxes
    // unchecked.
    for (const int field : {178, 181, 184})
        EXPECT_TRUE(FieldChecked(field)) << field;
    for (const int field : {179, 182, 185})
        EXPECT_FALSE(FieldChecked(field)) << field;

    Go(2205);
    QarnGrid* grid = Grid();
    TypeCell(grid, 0, 1, QStringLiteral("Island Trust"));
    // The income is typed while column 1 is still empty and must not be kept. Once both names are
    // there, the same 700 stays.
    TypeCell(grid, 2, 1, QStringLiteral("700"));
    EXPECT_TRUE(grid->GetCell(2, 1).isEmpty()) << "an income needs the trustee too";
    TypeCell(grid, 1, 1, QStringLiteral("Island Trustee"));
    TypeCell(grid, 2, 1, QStringLiteral("700"));
    qarn::test::SaveScreenshot(&window, "page_2205");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2301);
    for (const int field : {183, 1463, 1603})
        EXPECT_EQ(GetFieldVal(field), 700) << field;

    // Yes, then No to the companies (clearing them), then Yes to the trusts.
    SetFieldLst(839, new QStringList{QStringLiteral("Holdings"), QStringLiteral("300")});
    // Both the list of companies and its total are filled, so that No has two things to clear.
    SetFieldVal(3039, 300);
    Go(2201);
    driver->Press("btnYes");
    // Queued after Yes and before No, because No is the press that asks whether the data may go.
    qarn::test::Dialogs().Answer(mrYes);
    driver->Press("btnNo");
    ASSERT_EQ(driver->Page(), 2204);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 2205);
    EXPECT_TRUE(FieldChecked(178));
    EXPECT_FALSE(FieldChecked(179));
    EXPECT_TRUE(FieldChecked(182));
    EXPECT_FALSE(FieldChecked(181));
    EXPECT_TRUE(IsNULL(839) && IsNULL(3039));

    // The list is set again but the total 3039 is not; it was null just above, so the 300 found
    // after Back was worked out from the list.
    SetFieldLst(839, new QStringList{QStringLiteral("Holdings"), QStringLiteral("300")});
    Go(2203);
    qarn::test::SaveScreenshot(&window, "page_2203");
    PressBack();
    EXPECT_EQ(GetFieldVal(3039), 300) << "Back saves the total too";
    EXPECT_EQ(GetFieldVal(1462), 300);
}

// The sums of every table of items 19 and 20 (and of the attributed foreign income) are written by the page's store step: File >
// Save and the autosave stay on the page and write a file that holds the sum of the row
// typed, as leaving the page does.
TEST_F(ForeignIncomeScreensTest, EveryTablesSumsAreSavedByFileSaveAndTheAutosave)
{
    // Each table is run with each way of saving. Page 2205 takes its amount in column 2 and needs
    // two names, columns 0 and 1; the others keep the default of one.
    const struct {
        int page;
        // The amount column typed and the field that sums it.
        int column;
        int field;
        // The name columns the amount needs first.
        int names = 1;
    } tables[] = {
        {2203, 1, 3039}, {2205, 2, 183, 2}, {2303, 2, 434}, {2305, 2, 835}, {2307, 1, 2639},
        {2308, 1, 437},  {2312, 1, 865},    {2313, 1, 2633}, {2314, 1, 2634},
    };
    for (const auto& t : tables) {
        for (const auto& s : ScreenFixtureUnit::SaveWays) {
            SCOPED_TRACE(testing::Message() << "page " << t.page << ", " << s.name);
            // There may be no host on the first pass, and then there is no page to leave. Later
            // passes start from an emptied grid.
            if (host)
                LeavePage();
            ScreenFixtureUnit::FillPersonalDetails();
            CurrentFileName = InDocuments(QStringLiteral("foreign.tax"));
            // The file of the pass before is removed, so a save that writes nothing cannot be
            // hidden by an older file with the same 250 in it.
            QFile::remove(CurrentFileName);
            Go(t.page);
            ASSERT_EQ(driver->Page(), t.page);
            for (int column = 0; column < t.names; ++column)
                TypeCell(Grid(), column, 1, QStringLiteral("Abc"));
            TypeCell(Grid(), t.column, 1, QStringLiteral("250"));
            s.save();
            QApplication::processEvents();
            EXPECT_EQ(driver->Page(), t.page);
            // Checked twice: here the sum is in the field without the page having been left, and
            // after ReopenReturn it must have come back from the file.
            EXPECT_DOUBLE_EQ(GetFieldVal(t.field), 250);
            ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
            EXPECT_DOUBLE_EQ(GetFieldVal(t.field), 250) << "in the file reopened";
            qarn::test::Dialogs().Reset();
        }
    }
}
