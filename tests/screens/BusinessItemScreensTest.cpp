// Item 15 as a user meets it: the entry question and what its No clears, the industry
// code, the status, the PAYG withholding grid, the income, expense and reconciliation
// pages with their checks, totals, drill-downs and routing.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/IndustryCodes.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "online/ZltPrep.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

namespace BusinessItemScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Texts() is compared with these constants whole, so a changed word, line break or quote mark in a
// box's text fails the test that expects it.
const QString DescriptionRequired = QStringLiteral(
    "Description of main business or professional activity is required.\r\nSelect the most appropriate description "
    "of your main business activity from the drop-down list.");
const QString RowIncomplete = QStringLiteral(
    "All columns (other than 'Payer's ABN/WPN') must be completed. \r\n\r\nIf you received a payment from which no "
    "tax was withheld, \r\ndo not enter zero in the ‘Tax withheld’ column. Delete the payment \r\nfrom the table and "
    "enter it at the next screen.");
const QString TaxAboveHalf = QStringLiteral(
    "The amount you entered at 'Tax withheld' cannot exceed 50% of the amount of income shown. Check your payment "
    "summary to ensure that you have entered the correct amounts, or check the amounts with the payer.");
const QString PrimaryProductionForeign =
    QStringLiteral("A Primary Production gross payment cannot be subject to foreign resident withholding.");

// The page tests share these shortcuts. The fixture supplies the window, host and driver. Each
// test sets fields by number, shows a page with Go, acts on its controls and then reads page,
// boxes and fields back.
class BusinessItemTest : public ScreenTest {
protected:
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    // The keys go to whatever widget has the focus, so FocusCell has to come first. Afterwards the
    // cursor moves to another column of the same row, to 1 from column 0 and to 0 from any other,
    // so that the cell is left as a user leaves it before the page is judged.
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        grid->FocusCell(column == 0 ? 1 : 0, row);
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
};

} // namespace BusinessItemScreensTestUnit

using namespace BusinessItemScreensTestUnit;

// Three passes over the same button: with nothing entered, with data cleared on request, and with
// data kept. In each the next page is 1801 and the hooks run, whatever was answered.
TEST_F(BusinessItemTest, NoOnTheEntryQuestionClearsTheItemAndRunsTheTotals)
{
    QList<int> processed;
    int totals = 0;
    // The hooks are swapped for recorders that write to the two locals above. The order of the
    // kinds matters, 11 before 12, while CalcTotals may run more than once.
    CalcHooks().ProcessWorksheet = [&](int kind) { processed.append(kind); };
    CalcHooks().CalcTotals = [&] { ++totals; };
    auto& dialogs = qarn::test::Dialogs();

    // Nothing entered: no box at all.
    Go(1701);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1801);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_EQ(processed, (QList<int>{11, 12}));
    EXPECT_GE(totals, 1);

    // Item 14 holds an amount: the industry fields stay; item 16 is asked about and kept.
    SetFieldVal(131, 500);
    SetFieldStr(274, "Nursery Production (Under Cover)");
    SetFieldVal(984, 1110);
    SetFieldStr(2128, "01110");
    SetFieldVal(305, 900);
    SetFieldVal(1377, 40);
    // Between CreateWorksheet and FreeWorksheet the field calls work on that worksheet's record,
    // so 710 here is the description of worksheet 6 number 1 and not a field of the return.
    CreateWorksheet(6, 1);
    SetFieldStr(710, "Farm");
    FreeWorksheet(6, 1);
    SetFieldVal(227, 100);
    // The low-value pool holds business assets only: it goes with the item.
    CreateWorksheet(5, 1);
    SetFieldChecked(726);
    FreeWorksheet(5, 1);
    SetFieldVal(1334, 70);
    // Answers are queued before the click and used up in the order the boxes appear, so the Yes
    // meets the item 15 question and the No the one about item 16.
    dialogs.Answer(mrYes); // clear item 15
    dialogs.Answer(mrNo);  // keep item 16
    Go(1701);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1801);
    ASSERT_EQ(dialogs.Shown().size(), 2);
    EXPECT_TRUE(dialogs.Shown()[1].text.startsWith("Data exists for item 16"));
    // The Yes shows in 305, 1377 and 1334 being null, not merely zero; the No shows in 227 keeping
    // its 100.
    EXPECT_TRUE(IsNULL(305));
    EXPECT_EQ(GetFieldStr(2128), "01110");
    EXPECT_EQ(GetFieldVal(984), 1110);
    EXPECT_FALSE(GetFieldStr(274).isEmpty());
    EXPECT_EQ(GetFieldVal(227), 100);
    EXPECT_TRUE(IsNULL(1377));
    EXPECT_TRUE(IsNULL(1334));
    // The list was not emptied after the first pass, so it holds both runs: 11, 12 from the empty
    // item and 11, 12 from this one.
    EXPECT_EQ(processed, (QList<int>{11, 12, 11, 12}));

    // Keeping the data still moves on and still runs the totals.
    SetFieldVal(305, 900);
    // Reset drops the two boxes already recorded and any answer left over, so the single No below
    // belongs to the item 15 question of this pass.
    dialogs.Reset();
    dialogs.Answer(mrNo);
    Go(1701);
    // Emptied after the page is shown and just before the click, so that what is recorded comes
    // from the button and not from opening the page.
    processed.clear();
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1801);
    EXPECT_EQ(GetFieldVal(305), 900);
    EXPECT_EQ(processed, (QList<int>{11, 12}));
}

// An empty text and an unlisted one are refused with the same box and store no code. A listed text
// is then stored together with its code in two forms.
TEST_F(BusinessItemTest, TheIndustryDescriptionGivesTheCodeAndOnlyAListedOneIsTaken)
{
    InitialiseItemsBusinessAct();
    QString nursery;
    // The description is looked up from the code, so the test does not depend on the wording in
    // the list. The list is initialised first, and a failed lookup ends the test here.
    ASSERT_TRUE(IndustryDescriptionOfCode(1110, nursery));
    auto& dialogs = qarn::test::Dialogs();

    for (const QString& typed : {QString(), QStringLiteral("Selling moonbeams")}) {
        SCOPED_TRACE(typed.toStdString());
        dialogs.Reset();
        Go(1703);
        Named<TQarnComboBox>("cbxBusinessActivity")->SetText(typed);
        dialogs.Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), 1703);
        EXPECT_EQ(Texts(), QStringList{DescriptionRequired});
        // A refused text must leave the code null. A zero would count as a stored value.
        EXPECT_TRUE(IsNULL(984));
    }

    dialogs.Reset();
    Choose("cbxBusinessActivity", nursery);
    Next();
    EXPECT_EQ(driver->Page(), 1704);
    // The same code is kept twice: as the number 1110 in 984 and as the text "01110" in 2128,
    // where the leading zero survives.
    EXPECT_EQ(GetFieldVal(984), 1110);
    EXPECT_EQ(GetFieldStr(2128), "01110");
    EXPECT_EQ(GetFieldStr(274), nursery);
}

TEST_F(BusinessItemTest, TheStatusButtonsSetTheBoxesAndTheCode)
{
    // The rows run in this order on the same fields, so each has to undo the one before:
    // "rbCommenced" must clear the 276 that "rbCeased" set, and "rbNone" must clear 277 and bring
    // the code from 2 back to 0.
    const struct {
        const char* button;
        bool ceased, commenced;
        int code;
    } cases[] = {{"rbCeased", true, false, 1}, {"rbCommenced", false, true, 2}, {"rbNone", false, false, 0}};
    SetFieldChecked(276);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        Go(1704);
        Named<QRadioButton>(row.button)->setChecked(true);
        Next();
        EXPECT_EQ(driver->Page(), 1705);
        EXPECT_EQ(FieldChecked(276), row.ceased);
        EXPECT_EQ(FieldChecked(277), row.commenced);
        EXPECT_EQ(GetFieldVal(393), row.code);
    }
    // The stored answer is selected on the next visit.
    Go(1704);
    // The last row of the loop stored code 0 with both boxes clear, and that must be read back as
    // a choice of its own rather than as no choice.
    EXPECT_TRUE(Named<QRadioButton>("rbNone")->isChecked());
}

TEST_F(BusinessItemTest, SimplifiedDepreciationEmptiesAndLocksP15ToP18)
{
    // The tick in 2379 is what shuts the four boxes. The amounts are stored beforehand so that the
    // page opens with something to empty.
    SetFieldChecked(2379);
    SetFieldVal(370, 400);
    SetFieldVal(365, 10);
    Go(1728);
    for (const char* name : {"P15Edit", "P16Edit", "P17Edit", "P18Edit"}) {
        EXPECT_TRUE(Edit(name)->text().isEmpty()) << name;
        EXPECT_FALSE(Edit(name)->isEnabled()) << name;
    }
    // A box outside the four stays open, which shows that the lock is not on the whole page.
    EXPECT_TRUE(Edit("P11Edit")->isEnabled());
    qarn::test::SaveScreenshot(&window, "page_1728");
    Next();
    EXPECT_EQ(driver->Page(), 1729);
    // Emptying the boxes on screen is not enough: Next has to carry it to the store, so 370 loses
    // its 400 while 365 keeps its 10.
    EXPECT_TRUE(IsNULL(370));
    EXPECT_EQ(GetFieldVal(365), 10);
}

// The page checks on Back too, but only the foreign resident rule holds Back: a row that
// fails an earlier rule as well is told by that rule on Next only.
TEST_F(BusinessItemTest, PaygRowsFailingTwoRulesAreToldInTheirOrderOnNextAndBack)
{
    // Both rows of the grid are wrong in each case. The first fails the rule named here; the
    // second is a foreign resident payer with a PP amount of 100. Its tax of 10 is well under
    // half, so the foreign rule is the one it breaks.
    const struct {
        const char* name;
        const char* tax; // of the first row, whose payer is a labour hire one
        QString next;
    } cases[] = {
        {"first row incomplete", "", RowIncomplete},
        {"first row above half", "60", TaxAboveHalf},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Reset();
        // An empty list removes the rows of the case before. Page 1705 is then shown ahead of
        // 1706, because the Back at the end of the case must arrive there.
        SetFieldLst(592, new QStringList());
        Go(1705);
        Go(1706);
        auto* grid = Named<QarnGrid>("XGrid1");
        TypeCell(grid, 1, 1, "Acme");
        grid->SetCell(2, 1, "S");
        TypeCell(grid, 3, 1, "100");
        // For an empty tax the cell is never entered, so it stays blank. In the other case 60 is
        // above 50, half of the 100 in column 3.
        if (*c.tax)
            TypeCell(grid, 6, 1, QString::fromLatin1(c.tax));
        TypeCell(grid, 1, 2, "Overseas");
        grid->SetCell(2, 2, "F");
        TypeCell(grid, 3, 2, "100");
        TypeCell(grid, 6, 2, "10");
        dialogs.Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), 1706);
        // Comparing the whole list proves that one box came up and no second one for the foreign
        // row, although that row is wrong as well.
        EXPECT_EQ(Texts(), QStringList{c.next});

        dialogs.Reset();
        dialogs.Answer(mrOk);
        PressBack();
        EXPECT_EQ(driver->Page(), 1706);
        // Back passes over the first row's fault and stops at the second row, so the message
        // differs from the one Next gave for the very same grid.
        EXPECT_EQ(Texts(), QStringList{PrimaryProductionForeign});
        // Column 3 of row 2 is the PP amount that must go, so the cursor stands where the user has
        // to mend it.
        EXPECT_EQ(grid->Col(), 3);
        EXPECT_EQ(grid->Row(), 2);

        // With the foreign row mended Back leaves, the first row as it stands.
        dialogs.Reset();
        // Moving the 100 from the PP column 3 to the NPP column 4 satisfies the foreign rule. The
        // first row is still incomplete or above half, yet Back now leaves without a box.
        grid->SetCell(3, 2, QString());
        TypeCell(grid, 4, 2, "100");
        PressBack();
        EXPECT_EQ(driver->Page(), 1705);
        EXPECT_TRUE(dialogs.Shown().isEmpty());
    }
}

TEST_F(BusinessItemTest, PaygRowsAreCheckedTypedCellByCell)
{
    // The limit is inclusive: 500 of 1000 is exactly half and passes, 501 does not. A typed tax of
    // 0 counts as incomplete, as does a missing type. Type F passes with an NPP amount of 800 and
    // is refused with a PP amount of 100.
    const struct {
        const char* pp;
        const char* npp;
        const char* tax;
        const char* type;
        QString message; // empty: passes
    } cases[] = {
        {"1000", "", "500", "V", {}},
        {"1000", "", "501", "V", TaxAboveHalf},
        {"", "800", "0", "S", RowIncomplete},
        {"", "800", "100", "", RowIncomplete},
        {"", "800", "100", "F", {}},
        {"100", "", "10", "F", PrimaryProductionForeign},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.pp) + "/" + row.npp + "/" + row.tax + "/" + row.type);
        dialogs.Reset();
        SetFieldLst(592, new QStringList());
        Go(1706);
        auto* grid = Named<QarnGrid>("XGrid1");
        // With an empty list the grid still offers rows to type in; its count is 6 before anything
        // is entered.
        EXPECT_EQ(grid->RowCount(), 6);
        TypeCell(grid, 1, 1, "Acme");
        if (*row.type)
            grid->SetCell(2, 1, row.type);
        // The amounts go to columns 3, 4 and 6. An empty text is skipped, so "not entered" and
        // "entered as 0" remain different inputs.
        for (const auto& [column, text] : {std::pair{3, row.pp}, {4, row.npp}, {6, row.tax}})
            if (*text)
                TypeCell(grid, column, 1, QString::fromLatin1(text));
        // An answer is queued just for the rows expected to fail, so no spare one is left waiting
        // when a row passes.
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        Next();
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 1707);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        EXPECT_EQ(driver->Page(), 1706);
        EXPECT_EQ(Texts(), QStringList{row.message});
        if (row.message == PrimaryProductionForeign) {
            // Held on Back too, with the cursor on the PP amount.
            EXPECT_EQ(grid->Col(), 3);
            dialogs.Answer(mrOk);
            PressBack();
            EXPECT_EQ(driver->Page(), 1706);
            // There was no Reset after Next, so the list holds two boxes: the one from Next and
            // the one from Back.
            EXPECT_EQ(Texts().size(), 2);
        }
        // The refused row is taken out of the grid before the next case shows the page again.
        grid->Clear();
    }
}

TEST_F(BusinessItemTest, PaygRowsAddUpByPaymentType)
{
    // Seven texts make a row: the payer is at 1, the type at 2, PP at 3, NPP at 4, the row's total
    // at 5 and the tax at 6. The totals are left blank here for the page to work out.
    const QStringList rows = {"", "Payer V", "V", "100", "200", "", "30",   //
                              "", "Payer S", "S", "1000", "", "", "100",    //
                              "", "Payer N", "N", "", "50", "", "20",       //
                              "", "Payer F", "F", "", "400", "", "40",      //
                              "", "Payer V2", "V", "1", "2", "", "1"};
    SetFieldLst(592, new QStringList(rows));
    SetFieldVal(285, 999); // stale from an earlier visit
    Go(1706);
    Next();
    EXPECT_EQ(driver->Page(), 1707);
    // The two V rows are added together: PP 100 + 1 = 101, NPP 200 + 2 = 202 and tax 30 + 1 = 31.
    // A type without an amount in a column gets 0, which is how the stale 999 in 285 has to
    // disappear.
    const struct {
        int field;
        double value;
    } expected[] = {{288, 101}, {289, 202}, {166, 31}, {593, 1000}, {594, 0},  {168, 100}, {285, 0},
                    {286, 50},  {165, 20},  {2039, 400}, {2043, 40}, {2047, 400}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(GetFieldVal(field), value) << field;
    // The hidden column holds each row's total.
    EXPECT_EQ(GetFieldLst(592)->at(5), "300");
}

TEST_F(BusinessItemTest, IncomePageStoresItsPaymentsAndOtherIncome)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldVal(1359, 70);
    Go(1706);
    Next();
    ASSERT_EQ(driver->Page(), 1707);
    qarn::test::SaveScreenshot(&window, "page_1707");
    // A box only the depreciation summary fills.
    dialogs.Answer(mrOk);
    TypeInto("edtProfitOnSale1", "5");
    EXPECT_EQ(Texts(), QStringList{"Depreciation amounts can only be entered via the Depreciation Summary.\r\nClick "
                                   "'PP' to access the summary."});
    // The typed 5 is dropped and the 70 that came from field 1359 stays, so the refusal does not
    // damage the amount.
    EXPECT_EQ(Edit("edtProfitOnSale1")->NumValue(), 70);

    // Typed industry payments survive Back and the next visit.
    TypeInto("edtIndPaym1", "1200");
    TypeInto("edtIndPaym2", "300");
    // 1200 typed plus the 70 already on the page. The 300 in the second box belongs to the other
    // column and is not in this total.
    EXPECT_EQ(Edit("TaxEditTotal1")->NumValue(), 1270);
    PressBack();
    EXPECT_EQ(driver->Page(), 1706);
    EXPECT_EQ(GetFieldVal(291), 1200);
    EXPECT_EQ(GetFieldVal(293), 300);
    Go(1707);
    EXPECT_EQ(Edit("edtIndPaym1")->NumValue(), 1200);

    // An other-income "0" alone still answers the PP column.
    TypeCell(Named<QarnGrid>("XGrid1"), 0, 1, "Sundry");
    TypeCell(Named<QarnGrid>("XGrid1"), 1, 1, "0");
    Next();
    EXPECT_EQ(driver->Page(), 1708);
    // EnteredZero marks a zero the user typed and differs from a plain 0. The PP total takes the
    // mark from the "0" in its column, while the NPP total, where nothing was typed, stays a plain
    // 0.
    EXPECT_EQ(GetFieldVal(497), EnteredZero);
    EXPECT_TRUE(GetFieldVal(498) == 0);
    EXPECT_EQ(GetFieldVal(291), 1200);
}

TEST_F(BusinessItemTest, DrillDownSetsTheReturnPageAndTheWorksheetKind)
{
    // Each row opens a page, presses one button and names the page it must lead to. Buttons for
    // the same target start from different pages, so the return page is tested along with the
    // target.
    const struct {
        int page;
        const char* button;
        int target;
        int kind;
    } cases[] = {{1707, "PPDepnButton", 1745, 11},
                 {1707, "NPPPoolButton", 1739, 605},
                 {1708, "NPPDepnButton2", 1745, 12},
                 {1727, "btnPPProjPool", 1734, 602},
                 {1727, "btnNPPExpDep", 1745, 12}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        Go(row.page);
        Named<QAbstractButton>(row.button)->click();
        // The new screen may appear only after the click has returned, so the page number is read
        // once the wait is over.
        driver->WaitForNewScreen();
        EXPECT_EQ(driver->Page(), row.target);
        EXPECT_EQ(host->ReturnPage, row.page);
        // The summary serves the general depreciation worksheets (kind 12) once shown.
        EXPECT_EQ(host->CurrentWorksheetKind, row.target == 1745 ? 12 : row.kind);
    }
}

TEST_F(BusinessItemTest, ExpensePageChecksCodesAndLineLimits)
{
    auto& dialogs = qarn::test::Dialogs();
    const QString stockCode = QStringLiteral("Closing stock code required.");
    const struct {
        const char* field;
        double stock;
        bool refused;
    } stockCases[] = {{"entered zero", EnteredZero, false}, {"one dollar", 1, true}}; // the refused one last
    // The second row ends on page 1708 with a closing stock of 1 and no code. The lines after the
    // loop carry on from exactly there, which is why the refused row has to be last.
    for (const auto& row : stockCases) {
        SCOPED_TRACE(row.field);
        dialogs.Reset();
        SetFieldVal(308, row.stock);
        Go(1708);
        if (row.refused)
            dialogs.Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), row.refused ? 1708 : 1727);
        EXPECT_EQ(!dialogs.Shown().isEmpty() && dialogs.Shown()[0].text.startsWith(stockCode), row.refused);
    }
    dialogs.Reset();
    // The code satisfies the closing stock check, so that Next gets as far as the limit on the
    // expense line.
    TypeInto("edtType3", "C");
    qarn::test::SaveScreenshot(&window, "page_1708");
    // Both columns of one line are filled with 99999999, together 199999998, and the refusal names
    // that line.
    TypeInto("edtPP4", "99999999");
    TypeInto("edtNPP4", "99999999");
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 1708);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown()[0].text.endsWith("The amounts entered for 'Contractors and commission' are greater "
                                                 "than this amount."));
    // A depreciation button leaves without the line check.
    Named<QAbstractButton>("PPDepnButton")->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 1745);
    // The amount Next had just refused is stored all the same when the page is left by the button.
    EXPECT_EQ(GetFieldVal(315), 99999999);

    // Next stores the cost of sales and the other expenses.
    SetFieldVal(315, 10);
    SetFieldVal(316, 10);
    SetFieldVal(302, 100);
    SetFieldVal(308, 0);
    SetFieldVal(305, 50);
    SetFieldVal(309, 30);
    SetFieldStr(311, "C");
    SetFieldLst(426, new QStringList({"Phone", "120", "", "80", "Rates", "5", "", ""}));
    dialogs.Reset();
    Go(1708);
    // Cost of sales is 100 + 50 less a closing stock of 0, that is 150. The page's total adds the
    // 10 of field 315 and the other expenses of 120 + 5 = 125, giving 285.
    EXPECT_EQ(Edit("edtPPSales")->text(), "150");
    EXPECT_EQ(Edit("TotalPP")->NumValue(), 150 + 10 + 125);
    Next();
    EXPECT_EQ(driver->Page(), 1727);
    EXPECT_EQ(GetFieldVal(314), 120);
    EXPECT_EQ(GetFieldVal(1465), 125);
    // Four texts make a row of the other expenses table: the second feeds 1465 and the fourth
    // 1466, so the PP sum is 125 and the NPP sum is 80.
    EXPECT_EQ(GetFieldVal(1466), 80);
}

// A typed 0 is an amount: a motor vehicle expense of 0 needs its code, while the
// closing stock asks for one only above the typed 0.
TEST_F(BusinessItemTest, ATypedZeroMotorVehicleExpenseNeedsItsCode)
{
    auto& dialogs = qarn::test::Dialogs();
    const QString vehicleCode = QStringLiteral("Motor vehicle expense type required.");
    const QString stockCode = QStringLiteral("Closing stock code required.");
    // A null message means that Next goes through. The same typed "0" is refused in the two boxes
    // ending in 12 and accepted in the two ending in 3; a "1" is refused in both kinds as long as
    // no code is given.
    const struct {
        const char* box;
        const char* typed;
        double stored; // the amount already in the box's field when the page opens
        const QString* message;
    } cases[] = {
        {"edtPP12", "0", 0, &vehicleCode}, {"edtNPP12", "0", 0, &vehicleCode}, {"edtPP12", "", EnteredZero, &vehicleCode},
        {"edtPP12", "1", 0, &vehicleCode}, {"edtPP12", "", 0, nullptr},         {"edtPP3", "0", 0, nullptr},
        {"edtNPP3", "0", 0, nullptr},      {"edtPP3", "1", 0, &stockCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        // Off the page first, so that leaving it stores nothing over the fields set here.
        Go(1707);
        // Amounts and codes of both checks are cleared, so a code or amount from the case before
        // cannot decide this one.
        for (const int field : {308, 309, 311, 339, 340, 342})
            ClearField(field);
        // The field follows from the box's name: an ending of 12 means 339, anything else 308.
        // EnteredZero is not equal to 0, so a stored typed zero is written while a plain 0 leaves
        // the field cleared.
        if (c.stored != 0)
            SetFieldVal(QByteArray(c.box).endsWith("12") ? 339 : 308, c.stored);
        dialogs.Reset();
        Go(1708);
        ASSERT_EQ(driver->Page(), 1708);
        // Where nothing is typed, the page has to judge the amount it loaded. That covers a typed
        // zero kept from an earlier visit.
        if (*c.typed)
            TypeInto(c.box, QString::fromLatin1(c.typed));
        if (c.message)
            dialogs.Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), c.message ? 1708 : 1727);
        EXPECT_EQ(dialogs.Shown().size(), c.message ? 1 : 0);
        if (c.message && !dialogs.Shown().isEmpty())
            EXPECT_TRUE(dialogs.Shown()[0].text.startsWith(*c.message)) << qPrintable(dialogs.Shown()[0].text);
        // Refused: the box emptied again, so that leaving stores nothing of it.
        if (driver->Page() == 1708)
            TypeInto(c.box, QString());
    }
    // With its code the typed 0 passes and is stored as a typed 0; the totals keep the
    // code beside it, the page shows it again and both are lodged.
    Go(1708);
    TypeInto("edtPP12", "0");
    TypeInto("edtType12", "B");
    Next();
    EXPECT_EQ(driver->Page(), 1727);
    EXPECT_EQ(GetFieldVal(339), EnteredZero);
    // The totals are run between storing and lodging, and the code must still be there afterwards
    // even though the expense beside it is zero.
    host->UpdateZLTTagData();
    EXPECT_EQ(GetFieldStr(MotorVehicleExpensesCodeField), QStringLiteral("B"));
    PrepZlt();
    ASSERT_NE(GetFieldLst(ZltTextField), nullptr);
    const QStringList& lodged = *GetFieldLst(ZltTextField);
    // Both the zero and its code must be in the lodged list; a zero treated as no amount would be
    // left out.
    EXPECT_TRUE(lodged.contains(QStringLiteral("^LCX0"))) << qPrintable(lodged.join(QLatin1Char(' ')));
    EXPECT_TRUE(lodged.contains(QStringLiteral("^LCZB"))) << qPrintable(lodged.join(QLatin1Char(' ')));
    dialogs.Reset();
    Go(1708);
    // Nothing is typed this time: the stored zero and the stored code have to pass the check by
    // themselves.
    Next();
    EXPECT_EQ(driver->Page(), 1727);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    // Emptied again, the expense takes its code away with it.
    Go(1708);
    TypeInto("edtPP12", QString());
    Next();
    host->UpdateZLTTagData();
    EXPECT_TRUE(IsNULL(MotorVehicleExpensesCodeField));
}

TEST_F(BusinessItemTest, EveryCodeEditKeepsItsCodeInCapitalsTypedOrPasted)
{
    const struct {
        int page;
        int field;
        const char* entered;
    } cases[] = {
        {1707, 292, "d"}, {1707, 294, "d"}, {1708, ClosingStockCodeField, "m"},
        {1708, MotorVehicleExpensesCodeField, "b"}, {1728, SalaryWageExpensesCodeField, "o"},
    };
    // Pasting does not go through single key presses, so it could miss a conversion tied to
    // typing. Each field is therefore tried both ways.
    for (const bool pasted : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "field " << c.field << (pasted ? " pasted" : " typed"));
            // Cleared before the page opens, so that the code found at the end is the one entered
            // in this round.
            ClearField(c.field);
            Go(c.page);
            auto* edit = driver->ControlAs<TTaxEdit>(c.field);
            ASSERT_NE(edit, nullptr);
            if (pasted) {
                edit->setFocus(Qt::OtherFocusReason);
                // With everything selected the paste replaces the content instead of adding to it.
                edit->selectAll();
                QGuiApplication::clipboard()->setText(QLatin1String(c.entered));
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                driver->Type(c.field, QLatin1String(c.entered));
            }
            const QString code = QString::fromLatin1(c.entered).toUpper();
            EXPECT_EQ(edit->text(), code);
            PressBack();
            // The capital must be in the store as well as on the screen, so the page is left with
            // Back and the field is read again.
            EXPECT_EQ(GetFieldStr(c.field), code);
        }
    }
}

TEST_F(BusinessItemTest, ReconciliationRoutesByTheNPPAmounts)
{
    // The three fields are filled first so that the null check after Next proves they were removed
    // and not just never set.
    for (const int field : {2921, 2922, 2923})
        SetFieldVal(field, 5);
    SetFieldVal(1371, 100);
    Go(1727);
    qarn::test::SaveScreenshot(&window, "page_1727");
    // The 100 of field 1371 is the one amount in the first column, and Next stores that total in
    // 163. With no NPP amount entered, the route goes on to 1728.
    EXPECT_EQ(Edit("txtTotal1")->NumValue(), 100);
    Next();
    EXPECT_EQ(driver->Page(), 1728);
    EXPECT_EQ(GetFieldVal(163), 100);
    for (const int field : {2921, 2922, 2923})
        EXPECT_TRUE(IsNULL(field)) << field;

    Go(1727);
    TypeInto("edtNPPSec40880", "1");
    // The NPP amount is deducted, so 1 typed gives a total of -1. Having an NPP amount also
    // changes the next page from 1728 to 1731.
    EXPECT_EQ(Edit("txtTotal2")->NumValue(), -1);
    Next();
    EXPECT_EQ(driver->Page(), 1731);

    // A minus sign typed after the digits starts the adjustment afresh.
    PressBack();
    Go(1727);
    Edit("PPIncAdj")->setText("25-10");
    EXPECT_EQ(Edit("PPIncAdj")->text(), "-10");
}

TEST_F(BusinessItemTest, BackFromReconciliationReturnsToTheExpensesAfterTheDepreciationPages)
{
    // The history is laid down by hand as a user would have built it, with the depreciation pages
    // 1751 and 1752 last. Back must pass over both and stop at 1708.
    HistoryList.AddScreen(1707);
    HistoryList.AddScreen(1708);
    HistoryList.AddScreen(1751);
    HistoryList.AddScreen(1752);
    Go(1727);
    PressBack();
    EXPECT_EQ(driver->Page(), 1708);
}

TEST_F(BusinessItemTest, ImportedDepreciationRaisesTheExpensePagesMarker)
{
    ScreenFixtureUnit::LoadDefinition({{1745, "TestQnBusiness.TQBusinessStandIn", "Back, Next"}});
    for (const bool imported : {false, true}) {
        SCOPED_TRACE(imported);
        // The labels are initialised again in each round and the marker is raised before the page
        // is shown, since the state is read from the page just opened.
        InitialiseReviewLabels();
        if (imported)
            MakeReviewLabelVisible(QStringLiteral("TQ11_05.depr"));
        Go(1708);
        auto* screen = qobject_cast<TChildForm*>(driver->Screen());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->IsReviewLabelVisible(), imported);
        // Leaving 1708 makes the next round open it afresh with the other state of the label.
        driver->Show(1707);
    }
}

// The income and expense pages' totals are written by their store step: File > Save and
// the autosave stay on the page and write a file holding the totals of the row typed and
// the industry payment typed, as leaving the page does.
TEST_F(BusinessItemTest, TheIncomeAndExpenseTotalsAreSavedByFileSaveAndTheAutosave)
{
    const struct {
        int page;
        const char* grid;
        // The PP total of the table.
        int field;
    } pages[] = {{1707, "XGrid1", 497}, {1708, "OtherExpensesXGrid", 1465}};
    for (const auto& p : pages) {
        for (const auto& s : ScreenFixtureUnit::SaveWays) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << ", " << s.name);
            // From the second round on a page is still open. It is left before the fields are
            // freed, so that its store step cannot write old values into the new return.
            if (host)
                Go(1706);
            FreeFields(true);
            InitFields();
            ScreenFixtureUnit::FillPersonalDetails();
            CurrentFileName = InDocuments(QStringLiteral("business.tax"));
            // With the older file removed, whatever is reopened below was written by this round's
            // save.
            QFile::remove(CurrentFileName);
            Go(p.page);
            ASSERT_EQ(driver->Page(), p.page);
            if (p.page == 1707)
                TypeInto("edtIndPaym1", "1200");
            TypeCell(Named<QarnGrid>(p.grid), 0, 1, "Sundry");
            TypeCell(Named<QarnGrid>(p.grid), 1, 1, "250");
            s.save();
            // Work still waiting in the event queue is done before the page and the boxes are
            // looked at.
            QApplication::processEvents();
            EXPECT_EQ(driver->Page(), p.page);
            EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            // The fields are loaded again from the file, so the values below come from the disk
            // and not from what memory still held.
            ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
            EXPECT_DOUBLE_EQ(GetFieldVal(p.field), 250) << "in the file reopened";
            if (p.page == 1707)
                EXPECT_DOUBLE_EQ(GetFieldVal(291), 1200) << "in the file reopened";
            qarn::test::Dialogs().Reset();
        }
    }
}

// The PAYG payment sums and each row's total are written by the page's store step: the
// rows the page shows are in the file File > Save and the autosave write, totalled.
TEST_F(BusinessItemTest, ThePaymentSumsAreSavedByFileSaveAndTheAutosave)
{
    for (const auto& s : ScreenFixtureUnit::SaveWays) {
        SCOPED_TRACE(s.name);
        // The payments page is left for 1707 before the fields are freed, so its rows are not
        // stored into the fresh return.
        if (host)
            Go(1707);
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        CurrentFileName = InDocuments(QStringLiteral("payments.tax"));
        QFile::remove(CurrentFileName);
        // The row totals at index 5 are blank on the way in. Nothing is typed on the page, so the
        // "300" found later can come only from the store step run by the save.
        SetFieldLst(592, new QStringList({"", "Payer V", "V", "100", "200", "", "30", //
                                          "", "Payer S", "S", "1000", "", "", "100"}));
        Go(1706);
        ASSERT_EQ(driver->Page(), 1706);
        s.save();
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), 1706);
        ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
        // Each type has a single row here, so the sums equal the row's own amounts: 100, 200 and
        // 30 for V, and 1000 and 100 for S.
        for (const auto& [field, value] : {std::pair{288, 100.0}, {289, 200.0}, {166, 30.0}, {593, 1000.0}, {168, 100.0}})
            EXPECT_EQ(GetFieldVal(field), value) << field;
        EXPECT_EQ(GetFieldLst(592)->at(5), "300");
        qarn::test::Dialogs().Reset();
    }
}
