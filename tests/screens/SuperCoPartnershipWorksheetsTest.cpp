// The co-contribution partnership worksheets: how they follow item 13, the partnership
// loss, and the two pages as a user meets them.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHooksInstall.h"
#include "core/FieldStore.h"
#include "core/QarnDataPartnerships.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "screens/deductions/SuperCoPartnerships.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"

#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

namespace SuperCoPartnershipWorksheetsTestUnit {

namespace P = SuperCoPartnerships;

// One item 13 row as a test states it. The amounts are text because the grid keeps its cells as
// strings, so a row can carry cents, as "1200.40" does.
struct TRow {
    const char* name;
    const char* pp;
    const char* npp;
};

// Puts the given rows in place of whatever item 13 held. The grid is stored as one flat list, row
// after row, so cell c of row r sits at r * 23 + c and two rows make 46 strings.
void SetItem13(std::initializer_list<TRow> rows)
{
    // The columns are looked up by name in the grid's definition, so their order is not fixed
    // here; each must stay below 23.
    const int name = TQarnGridColumnDef::GetColumnNum(QStringLiteral("Name"), TGridId::PartnershipsGrid);
    const int pp = TQarnGridColumnDef::GetColumnNum(QStringLiteral("PPAmount"), TGridId::PartnershipsGrid);
    const int npp = TQarnGridColumnDef::GetColumnNum(QStringLiteral("NPPAmount"), TGridId::PartnershipsGrid);
    auto* list = new QStringList;
    for (const TRow& row : rows) {
        // A full row has to be appended although three cells are filled, because a shorter one
        // would shift the cells of the rows after it.
        QStringList cells(23);
        cells[name] = QString::fromLatin1(row.name);
        cells[pp] = QString::fromLatin1(row.pp);
        cells[npp] = QString::fromLatin1(row.npp);
        *list += cells;
    }
    SetFieldLst(894, list);
}

// A copy of one worksheet's fields, so the tests can compare them after the worksheet has been
// closed again.
struct TRecord {
    QString name;
    double pp = 0;
    double npp = 0;
    bool autoFilled = false;
    bool reviewed = false;
};

// Opens the worksheets one at a time, from number 1 up, and copies their fields. The result is in
// worksheet order, so records[0] is worksheet 1.
std::vector<TRecord> Records()
{
    std::vector<TRecord> records;
    for (int number = 1; number <= WorkSheetRecCount(P::Kind); ++number) {
        CreateWorksheet(P::Kind, number);
        // The field functions take no worksheet number: they read the open worksheet, so this has
        // to stand between CreateWorksheet and FreeWorksheet.
        records.push_back({GetFieldStr(P::NameField), GetFieldVal(P::PPField, true), GetFieldVal(P::NPPField, true),
                           FieldChecked(P::AutoFilledField), FieldChecked(P::ReviewedField)});
        FreeWorksheet(P::Kind, number);
    }
    return records;
}

using qarn::test::Dialogs;

// Appends a worksheet numbered one above the present count, filled as if it had been entered
// earlier.
void AddRecord(const QString& name, bool autoFilled, bool reviewed, double pp = 0,
               std::initializer_list<std::pair<int, double>> values = {})
{
    const int number = WorkSheetRecCount(P::Kind) + 1;
    CreateWorksheet(P::Kind, number);
    for (const auto& [field, value] : values) {
        // The fields from BusinessField to LinkedField are ticks, so the value given is ignored:
        // {P::LinkedField, 1} ticks the field. PortionField is excepted because it holds an
        // amount: {P::PortionField, -400} must be stored as -400.
        if (field >= P::BusinessField && field <= P::LinkedField && field != P::PortionField)
            SetFieldChecked(field);
        else
            SetFieldVal(field, value);
    }
    // Written after the values, so the name and the two amounts set here win over entries for the
    // same fields.
    SetFieldStr(P::NameField, name);
    // A pp of 0, the default, is stored as EnteredZero instead of a plain 0.
    SetFieldVal(P::PPField, pp == 0 ? EnteredZero : pp);
    SetFieldVal(P::NPPField, EnteredZero);
    if (autoFilled)
        SetFieldChecked(P::AutoFilledField);
    if (reviewed)
        SetFieldChecked(P::ReviewedField);
    FreeWorksheet(P::Kind, number);
}

// Item 13 is read afresh on each call, so SetItem13 has to come first.
void Reconcile() { P::Reconcile(P::ReadItem13()); }

// Reads a saved value by its cell, so no worksheet has to be opened for it.
double Stored(int kind, int number, int field)
{
    return CalcFieldQueries::CellValue(CalcFieldQueries::WorksheetCell(kind, number, field));
}
// Tells a blank cell from one that holds 0.
bool StoredNull(int number, int field)
{
    return !CalcFieldQueries::CellHasValue(CalcFieldQueries::WorksheetCell(P::Kind, number, field));
}

// Gives the pages known return amounts and finds their controls. Tests of the matching alone call
// Reconcile and Records and start no host; the page tests go through Visit.
class SuperCoPartnershipWorksheetsTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
        // The page takes the return's amounts from this replaceable function: 500 turns up in box
        // 711 and 300 belongs to box 712. A test may put its own function here before it visits a
        // page.
        SuperCoContributionsTotals() = [] { return TSuperCoContributionsTotals{500, 300}; };
    }
    void TearDown() override
    {
        // The function outlives the test object, so it is taken out again here, also when a test
        // has put in its own.
        SuperCoContributionsTotals() = nullptr;
        ScreenTest::TearDown();
    }
    // The first call builds the host and later ones move the same host on. A page may refuse to be
    // left, so the tests check driver->Page() afterwards.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    // findChild gives null when the window has no such list, so the page is checked before the
    // result is used.
    QListWidget* List() const { return window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox")); }
    TTaxButton* Button(const char* name) const { return window.findChild<TTaxButton*>(QLatin1String(name)); }
    TTaxEdit* Box(int tag) const { return driver->ControlAs<TTaxEdit>(tag); }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    // Presses Tab in the box that has the focus and lets the events run, so that the check made on
    // leaving the box has happened on return. Something must have the focus.
    static void Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST_F(SuperCoPartnershipWorksheetsTest, NewItem13RowBecomesAnUnreviewedAutoFilledRecord)
{
    SetItem13({{"Smith & Co", "1200.40", "300"}});
    Reconcile();
    const std::vector<TRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, QStringLiteral("Smith & Co"));
    // The cents are dropped on the way in: 1200.40 is kept as 1200.
    EXPECT_DOUBLE_EQ(records[0].pp, 1200);
    EXPECT_DOUBLE_EQ(records[0].npp, 300);
    EXPECT_TRUE(records[0].autoFilled);
    EXPECT_FALSE(records[0].reviewed);
}

TEST_F(SuperCoPartnershipWorksheetsTest, ChangedAmountIsStoredAndTakesTheReviewedMark)
{
    AddRecord(QStringLiteral("Jones"), true, true, 500);
    AddRecord(QStringLiteral("Brown"), true, true, 700);
    // "JONES" finds the record "Jones" whatever the case. Its 500 becomes 650, so it has to be
    // reviewed again; Brown's 700 is unchanged and keeps its mark.
    SetItem13({{"JONES", "650", "0"}, {"Brown", "700", "0"}});
    Reconcile();
    const std::vector<TRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_DOUBLE_EQ(records[0].pp, 650);
    EXPECT_FALSE(records[0].reviewed);
    EXPECT_DOUBLE_EQ(records[1].pp, 700);
    EXPECT_TRUE(records[1].reviewed);
}

TEST_F(SuperCoPartnershipWorksheetsTest, RenamedPartnershipReplacesItsRecordAndManualOnesStay)
{
    AddRecord(QStringLiteral("Old name"), true, true, 100);
    AddRecord(QStringLiteral("Overseas LP"), false, true);
    // No row carries "Old name" any more, so its auto-filled record goes; the equal amount of 100
    // does not make a match. "Overseas LP" has no row either, but it is not auto-filled and is
    // left alone.
    SetItem13({{"New name", "100", "0"}});
    Reconcile();
    const std::vector<TRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    // With worksheet 1 removed the manual one moves up to its number, and the new record is added
    // at the end.
    EXPECT_EQ(records[0].name, QStringLiteral("Overseas LP"));
    EXPECT_FALSE(records[0].autoFilled);
    EXPECT_TRUE(records[0].reviewed);
    EXPECT_EQ(records[1].name, QStringLiteral("New name"));
    EXPECT_TRUE(records[1].autoFilled);
    EXPECT_FALSE(records[1].reviewed);
}

TEST_F(SuperCoPartnershipWorksheetsTest, TwoPartnershipsOfOneNameKeepTheirOwnAmounts)
{
    // The names are equal when case is ignored, so matching by name alone would send both rows to
    // one record. A record already taken by a row must not be taken again.
    SetItem13({{"Smith & Co", "100", "10"}, {"SMITH & CO", "200", "20"}});
    Reconcile();
    std::vector<TRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_DOUBLE_EQ(records[0].pp, 100);
    EXPECT_DOUBLE_EQ(records[1].pp, 200);
    EXPECT_DOUBLE_EQ(records[1].npp, 20);
    EXPECT_EQ(records[1].name, QStringLiteral("SMITH & CO"));

    // A second visit changes nothing; dropping the second row drops only its record.
    Reconcile();
    EXPECT_EQ(Records().size(), 2u);
    SetItem13({{"Smith & Co", "100", "10"}});
    Reconcile();
    records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_DOUBLE_EQ(records[0].pp, 100);
}

TEST(SuperCoPartnershipLossTest, LossFollowsTheSourceTotalAndPortion)
{
    using S = P::TSource;
    // A mixture's loss is the portion's, but no more than the total's: -1000 with -400 gives 400,
    // -300 with -400 gives 300. A business takes the whole total, so -250 gives 250. A profit or
    // investment income gives 0, and a positive portion within a loss gives EnteredZero.
    struct TCase {
        S source;
        double total;
        double portion;
        double loss;
    } const cases[] = {
        {S::Mixture, -1000, -400, 400},   {S::Mixture, -1000, 400, EnteredZero}, {S::Mixture, -300, -400, 300},
        {S::Business, -250, 0, 250},      {S::Business, 250, 0, 0},              {S::Mixture, 1000, -400, 0},
        {S::Investment, -1000, 0, 0},     {S::None, -100, -50, 50},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(P::PartnershipLoss(c.source, c.total, c.portion), c.loss)
            << int(c.source) << " " << c.total << " " << c.portion;
}

TEST_F(SuperCoPartnershipWorksheetsTest, ChoosingInvestmentIncomeAsksBeforeDroppingTheDeductions)
{
    SetItem13({{"Smith & Co", "1000", "0"}});
    // The record starts with saved results, 100 in 722 and 50 in 725 adding up to 150 in 726, so
    // there is something to lose.
    AddRecord(QStringLiteral("Smith & Co"), true, false, 1000,
              {{P::ForeignField, EnteredZero}, {P::BusinessField, 1}, {P::LinkedField, 1}, {722, 100}, {725, 50},
               {726, 150}});
    Visit(7813);
    ASSERT_EQ(driver->Page(), 7813);
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Smith & Co (AUTO-FILL)"));
    // The record was given no total, so the page works it out: 1000 with a zero NPPField and
    // ForeignField.
    EXPECT_EQ(Box(P::TotalField)->text(), QStringLiteral("1000"));
    auto* investment = driver->Screen()->findChild<TTaxRadioButton*>(QStringLiteral("rbInvestmentIncome"));
    auto* business = driver->Screen()->findChild<TTaxRadioButton*>(QStringLiteral("rbBusiness"));
    ASSERT_TRUE(business->isChecked());

    // The answer is queued before the click because the question is put while the click is being
    // handled. No must leave the business choice standing.
    Dialogs().Answer(mrNo);
    investment->click();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("Choosing 'All investment income'")));
    EXPECT_TRUE(business->isChecked());

    // Forgets the first question, so the count of 1 below belongs to the second click.
    Dialogs().Reset();
    Dialogs().Answer(mrYes);
    investment->click();
    EXPECT_EQ(Texts().size(), 1);
    Next();
    EXPECT_EQ(driver->Page(), 7815);
    EXPECT_TRUE(CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(P::Kind, 1, P::InvestmentField)));
    // After a yes the link and the results must be blank, not merely 0.
    for (int field = P::LinkedField; field <= P::LastResultField; ++field)
        EXPECT_TRUE(StoredNull(1, field)) << field;
}

TEST_F(SuperCoPartnershipWorksheetsTest, DataWithoutANameIsRefusedAndUnlinked)
{
    Visit(7813);
    ASSERT_EQ(driver->Page(), 7813);
    // No auto-filled worksheet waits: a new manual one is open at once.
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->item(0)->text(), TNavNEWStyleWSForm::NewWorksheetText);
    EXPECT_TRUE(Box(P::NameField)->text().isEmpty());
    // The amount and the income type make this a worksheet with data, while its name is still
    // empty.
    driver->Type(P::ForeignField, QStringLiteral("250"));
    driver->Screen()->findChild<TTaxRadioButton*>(QStringLiteral("rbBusiness"))->click();
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 7813);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], QStringLiteral("You must enter a name for the Partnership."));
    EXPECT_EQ(FocusName(), QStringLiteral("edPartnershipName"));
    // The refused page is still open, so its worksheet's field can be read directly.
    EXPECT_FALSE(FieldChecked(P::LinkedField));
    qarn::test::SaveScreenshot(&window, "page_7813");
}

TEST_F(SuperCoPartnershipWorksheetsTest, AnAutoFilledWorksheetCannotBeDeleted)
{
    // No Reconcile is called here: arriving at the page makes the Jones worksheet from this row.
    SetItem13({{"Jones", "400", "0"}});
    Visit(7813);
    ASSERT_EQ(driver->Page(), 7813);
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Jones (AUTO-FILL)"));
    EXPECT_FALSE(Button("bDelete")->isEnabled());
    EXPECT_FALSE(Box(P::NameField)->isEnabled());
    // Asked for all the same, the request goes without a word.
    if (TNavNEWStyleWSForm* pane = host->GetWSNavForm())
        pane->bDeleteClick();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(WorkSheetRecCount(P::Kind), 1);

    // Once reviewed, the next arrival opens a new manual worksheet at once.
    driver->Type(P::ForeignField, QStringLiteral("0"));
    driver->Screen()->findChild<TTaxRadioButton*>(QStringLiteral("rbInvestmentIncome"))->click();
    Next();
    EXPECT_EQ(driver->Page(), 7815);
    // Leaving the page with Next is what sets the reviewed mark.
    EXPECT_TRUE(CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(P::Kind, 1, P::ReviewedField)));
    Visit(7813);
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(List()->item(1)->text(), TNavNEWStyleWSForm::NewWorksheetText);
    EXPECT_TRUE(Box(P::NameField)->isEnabled());
}

TEST_F(SuperCoPartnershipWorksheetsTest, BusinessDeductionsAreHeldToTheReturnAndWrittenBack)
{
    SetItem13({{"Alpha", "-1000", "0"}, {"Beta", "800", "0"}});
    // A total of -1000 with a portion of -400 is a loss of 400, the figure expected in box 713.
    AddRecord(QStringLiteral("Alpha"), true, true, -1000,
              {{P::ForeignField, EnteredZero}, {P::TotalField, -1000}, {P::MixtureField, 1}, {P::PortionField, -400},
               {P::LinkedField, 1}});
    AddRecord(QStringLiteral("Beta"), true, true, 800,
              {{P::ForeignField, EnteredZero}, {P::TotalField, 800}, {P::BusinessField, 1}, {P::LinkedField, 1}});
    // Holds the number, counted from 1, of the worksheet page 7814 opens: 1 is Alpha and 2 is
    // Beta.
    SetFieldVal(P::SelectedField, 1);
    Visit(7814);
    ASSERT_EQ(driver->Page(), 7814);
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(Box(711)->text(), QStringLiteral("500"));
    EXPECT_EQ(Box(713)->text(), QStringLiteral("400"));
    // The first box gets the focus after the page is shown, so the focus is not read before this.
    driver->WaitForAfterShow();
    EXPECT_EQ(FocusName(), QStringLiteral("edLandcare"));
    qarn::test::SaveScreenshot(&window, "page_7814");

    driver->Type(714, QStringLiteral("300"));
    driver->Type(715, QStringLiteral("100"));
    // Box 716 is still empty. A blank is refused while a typed 0 is accepted, so the same Next
    // passes further down.
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 7814);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], QStringLiteral("If there is no deduction amount for this, enter '0'."));
    EXPECT_EQ(FocusName(), QStringLiteral("edDistributions"));
    driver->Type(716, QStringLiteral("0"));
    Next();
    EXPECT_EQ(driver->Page(), 7815);
    EXPECT_EQ(Stored(P::Kind, 1, 722), 300);
    EXPECT_EQ(Stored(P::Kind, 1, 723), 100);
    EXPECT_EQ(Stored(P::Kind, 1, 725), 400);
    // 726 is the sum of the parts: 300 + 100 + 0 + the loss of 400 = 800.
    EXPECT_EQ(Stored(P::Kind, 1, 726), 800);

    // Each partnership alone is within the return's landcare amount, both together are not.
    Dialogs().Reset();
    SetFieldVal(P::SelectedField, 2);
    Visit(7814);
    ASSERT_EQ(driver->Page(), 7814);
    EXPECT_EQ(Box(710)->text(), QStringLiteral("Beta"));
    // Beta's 300 is within the return's 500, so leaving the box says nothing. With Alpha's saved
    // 300 it makes 600, which is refused on Next.
    driver->Type(714, QStringLiteral("300"));
    Tab();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    driver->Type(715, QStringLiteral("0"));
    driver->Type(716, QStringLiteral("0"));
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 7814);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("The total amount entered for all worksheets")));
    EXPECT_EQ(FocusName(), QStringLiteral("edLandcare"));
}

// Both deductions above the return's amounts (the return's amounts lowered since they
// were entered): leaving one refuses with one message and keeps its box, without the
// refusal of the other box it was leaving for taking the focus back in turn.
TEST_F(SuperCoPartnershipWorksheetsTest, TwoDeductionsAboveTheReturnRefuseOnceAndKeepTheFocus)
{
    SetItem13({{"Beta", "800", "0"}});
    AddRecord(QStringLiteral("Beta"), true, true, 800,
              {{P::ForeignField, EnteredZero}, {P::TotalField, 800}, {P::BusinessField, 1}, {P::LinkedField, 1}});
    SetFieldVal(P::SelectedField, 1);
    Visit(7814);
    ASSERT_EQ(driver->Page(), 7814);
    driver->WaitForAfterShow();
    // Focus changes reach the boxes only while their window is the active one.
    QApplication::setActiveWindow(&window);
    // The text is set directly so that both boxes are over the limit of 500 and 300 before either
    // is left.
    Box(714)->setText(QStringLiteral("90000"));
    Box(715)->setText(QStringLiteral("90000"));
    Box(714)->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // One answer is queued because one message is expected: Tab leaves box 714, and taking the
    // focus back also leaves box 715.
    Dialogs().Answer(mrOk);
    Tab();
    QCoreApplication::processEvents();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("The amount entered cannot exceed")));
    EXPECT_EQ(FocusName(), QStringLiteral("edLandcare"));
    EXPECT_EQ(Box(714)->text(), QStringLiteral("90000"));
    EXPECT_EQ(Box(715)->text(), QStringLiteral("90000"));
}

// A portion is asked for only where the return shows an amount for it: a return amount of
// 0 shows "0" and leaves its portion closed; the partnership distributions are always asked.
TEST_F(SuperCoPartnershipWorksheetsTest, APortionIsAskedOnlyWhereTheReturnShowsAnAmount)
{
    struct TCase {
        double landcare;
        double other;
        bool landcareOpen;
        bool otherOpen;
    };
    const TCase cases[] = {
        {500, 300, true, true},
        {0, 300, false, true},
        {500, 0, true, false},
        {0, 0, false, false},
    };
    SetItem13({{"Beta", "800", "0"}});
    AddRecord(QStringLiteral("Beta"), true, true, 800,
              {{P::ForeignField, EnteredZero}, {P::TotalField, 800}, {P::BusinessField, 1}, {P::LinkedField, 1}});
    SetFieldVal(P::SelectedField, 1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "return amounts " << c.landcare << ", " << c.other);
        // The case is captured by value, since the function is kept beyond this turn of the loop.
        SuperCoContributionsTotals() = [c] { return TSuperCoContributionsTotals{c.landcare, c.other}; };
        // The page from the previous case is unloaded, so that Visit builds it again with the new
        // amounts.
        if (host && driver->Screen())
            host->UnloadChild(false);
        Visit(7814);
        ASSERT_EQ(driver->Page(), 7814);
        EXPECT_EQ(Box(711)->text(), QString::number(c.landcare));
        EXPECT_EQ(Box(712)->text(), QString::number(c.other));
        EXPECT_EQ(Box(714)->isEnabled(), c.landcareOpen);
        EXPECT_EQ(Box(715)->isEnabled(), c.otherOpen);
        EXPECT_TRUE(Box(716)->isEnabled());
    }
}

// The return's partnership deductions (landcare and water facilities, and the other
// deductions relating to distributions) are the amounts the page apportions, as the
// program's calculation gives them.
TEST_F(SuperCoPartnershipWorksheetsTest, TheReturnsPartnershipDeductionsReachThePage)
{
    // Called after SetUp, so the program's own calculation takes the place of the fixed 500 and
    // 300.
    InstallCalcHooks();
    // Fields 820 and 821 are added for box 711, 600 + 50 = 650, while 2820 alone gives the 250 in
    // box 712.
    SetFieldVal(820, 600);
    SetFieldVal(821, 50);
    SetFieldVal(2820, 250);
    SetItem13({{"Beta", "800", "0"}});
    AddRecord(QStringLiteral("Beta"), true, true, 800,
              {{P::ForeignField, EnteredZero}, {P::TotalField, 800}, {P::BusinessField, 1}, {P::LinkedField, 1}});
    SetFieldVal(P::SelectedField, 1);
    Visit(7814);
    ASSERT_EQ(driver->Page(), 7814);
    EXPECT_EQ(Box(711)->text(), QStringLiteral("650"));
    EXPECT_EQ(Box(712)->text(), QStringLiteral("250"));
    EXPECT_TRUE(Box(714)->isEnabled());
    EXPECT_TRUE(Box(715)->isEnabled());
}

} // namespace SuperCoPartnershipWorksheetsTestUnit
