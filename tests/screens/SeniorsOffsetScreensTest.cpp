// The seniors and pensioners offset (T1) and the super income stream offset (T2): the
// code from the letters, the stream maximums, and the pages driven as a user would in
// the real host.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "calc/CalcTaxpayerQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"
#include "screens/deductions/SeniorsOffset.h"
#include "screens/deductions/SuperStreamOffset.h"
#include "shell/InterviewForm.h"
#include "shell/PageRedirections.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace SeniorsOffsetScreensTestUnit {

using qarn::test::Dialogs;
using namespace SeniorsOffset;

// Stands in for the pages the items lead to, which are not built here.
class TQSeniorsAround : public TQuestionScreen {
public:
    // Adds no controls, so leaving such a page has nothing of its own to check.
    explicit TQSeniorsAround(QWidget* owner) : TQuestionScreen(owner) {}
};

// The unit and class given here form the name "TestQnSeniors.TQSeniorsAround" that the test pages
// use as their class name.
QARN_REGISTER_SCREEN(TestQnSeniors, TQSeniorsAround)

TEST(SeniorsOffsetCode, LettersGiveTheCode)
{
    struct TCase {
        int letters;
        double spouseIncome;
        const char* code;
    };
    // With A and B the code turns from B to A between 18,333 and 18,334; with A and D it turns
    // between 12,493 and 12,494. Holding C as well gives A even at 100, B alone stays B at 90,000,
    // and no letters give an empty code. Trust income is added first: 18,000 + 334 = 18,334 is
    // already over.
    const TCase cases[] = {
        {LetterA | LetterB, 18333, "B"}, {LetterA | LetterB, 18334, "A"},           {LetterA | LetterD, 12493, "D"},
        {LetterA | LetterD, 12494, "A"}, {LetterA | LetterC | LetterD, 100, "A"},  {LetterB, 90000, "B"},
        {LetterE, 0, "E"},               {0, 0, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CodeOf(c.letters, c.spouseIncome, 0), QLatin1String(c.code)) << c.letters << " " << c.spouseIncome;
    // The trust income counts only with B or D.
    EXPECT_EQ(CodeOf(LetterA | LetterB, 18000, 334), QLatin1String("A"));
    EXPECT_EQ(CodeOf(LetterA | LetterC, 0, 0), QLatin1String("A"));
}

TEST(SuperStreamOffsetRules, MaximumByAgeAndCode)
{
    using namespace SuperStreamOffset;
    struct TCase {
        const char* birth;
        const char* taxed;
        const char* untaxed;
        const char* code;
        double maximum;
    };
    // The figures fit 15% of the taxed and 10% of the untaxed element, plus 1. Born in 1955,
    // 10,000 and 20,000 give 1,500 + 2,000 + 1 = 3,501. Born in 1950, the taxed part gives nothing
    // and 2,001 is left. Born in 1962, code B still gets 750 + 1 = 751 where code A gets 0.
    const TCase cases[] = {
        {"15/03/1957", "10000", "0", "A", 1501},  {"15/03/1955", "10000", "20000", "A", 3501},
        {"15/03/1950", "10000", "", "A", 0},      {"15/03/1950", "10000", "20000", "A", 2001},
        {"15/03/1962", "5000", "", "B", 751},     {"15/03/1962", "5000", "", "A", 0},
        {"15/03/1957", "10000", "20000", "D", 2001},
    };
    for (const TCase& c : cases) {
        // The members go in the order title, taxed, untaxed, code, offset; the offset plays no
        // part in working out the maximum.
        const TStreamRow row{QStringLiteral("Fund"), c.taxed, c.untaxed, c.code, QString()};
        EXPECT_DOUBLE_EQ(MaximumOffset(StrToDate(c.birth, QStringLiteral("dd/mm/yyyy")), row), c.maximum) << c.birth;
    }
    const TDateTime born1957 = StrToDate(QStringLiteral("15/03/1957"), QStringLiteral("dd/mm/yyyy"));
    // The maximum itself is allowed: 1,501 passes and 1,502 is refused.
    TStreamRow row{QStringLiteral("Acme Pension"), QStringLiteral("10000"), QStringLiteral("0"), QStringLiteral("A"),
                   QStringLiteral("1501")};
    EXPECT_EQ(CheckRow(born1957, row), TRowCheck::Passes);
    row.offset = QStringLiteral("1502");
    ASSERT_EQ(CheckRow(born1957, row), TRowCheck::AboveMaximum);
    EXPECT_EQ(RowMessage(TRowCheck::AboveMaximum, row),
              QStringLiteral("The tax offset entered for Acme Pension exceeds the maximum tax offset allowed. Check "
                             "that you have entered the correct information."));
    const TDateTime born1962 = StrToDate(QStringLiteral("15/03/1962"), QStringLiteral("dd/mm/yyyy"));
    // The maximum for this row is 0, so 100 is over it too, yet the result names the preservation
    // age: that reason takes precedence over the amount.
    const TStreamRow young{QStringLiteral("Fund"), QStringLiteral("5000"), QString(), QStringLiteral("A"),
                           QStringLiteral("100")};
    EXPECT_EQ(CheckRow(born1962, young), TRowCheck::PreservationAge);
    // A disability code needs a taxed element before 60.
    const TStreamRow noTaxed{QStringLiteral("Fund"), QStringLiteral("0"), QStringLiteral("500"), QStringLiteral("B"),
                             QString()};
    // The same row is refused for someone born in 1957 and allowed for someone born in 1950, so
    // the need for a taxed element ends with age.
    EXPECT_FALSE(AllowsCodeB(born1957, noTaxed));
    EXPECT_TRUE(AllowsCodeB(StrToDate(QStringLiteral("15/03/1950"), QStringLiteral("dd/mm/yyyy")), noTaxed));
}

// Swaps two process-wide sets of hooks for the length of a test and replaces the neighbouring
// pages with empty ones, so a test can land on them without their real screens.
class SeniorsOffsetScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Copied before the changes below, so that TearDown can put back exactly what was
        // installed.
        savedQueries = RedirectionQueries();
        RedirectionQueries().IsTaxPayerSeniorAustVeteran = &CalcTaxpayerQueries::IsTaxPayerSeniorAustVeteran;
        savedHooks = SpouseHooks();
        // Does nothing, so that leaving the spouse page does not set off a recalculation of other
        // items.
        SpouseHooks().RecalculateT1T8T10 = [](bool, bool, bool, bool) {};
        constexpr const char* A = "TestQnSeniors.TQSeniorsAround";
        constexpr const char* B = "Back, Next";
        ScreenFixtureUnit::LoadDefinition({{5401, A, B}, {5612, A, B}, {6101, A, B}, {6107, A, B}});
        SetFieldChecked(4);
    }
    void TearDown() override
    {
        // Put back before the base class takes the host down.
        RedirectionQueries() = savedQueries;
        SpouseHooks() = savedHooks;
        ScreenTest::TearDown();
    }

    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    // The spouse page with a spouse whose details pass, but for what the test types.
    void SpousePage()
    {
        // Writes its fields on each call, so a test that loops over cases starts from the same
        // spouse again. They are stored before the visit, so the page opens with them.
        SetFieldStr(262, QStringLiteral("Citizen"));
        SetFieldStr(580, QStringLiteral("Jo"));
        SetFieldStr(265, QStringLiteral("01/01/1950"));
        SetFieldChecked(266);
        SetFieldChecked(250);
        for (const int field : {270, 809, 271, 272})
            SetFieldVal(field, 1000);
        SetFieldVal(96, 20000);
        Visit(5606);
        ASSERT_EQ(driver->Page(), 5606);
    }
    void Next()
    {
        driver->Press(QStringLiteral("btnNext"));
    }
    // Null when the shown page has no such edit; callers use it directly, so check the page first.
    QLineEdit* Edit(const char* name) const { return Named<QLineEdit>(name); }

    TRedirectionQueries savedQueries;
    TSpouseHooks savedHooks;
};

TEST_F(SeniorsOffsetScreensTest, EnteringTheItemByAgeAndPension)
{
    // The two dates sit on either side of the limit: 60 must be reached by 30/06/2015 itself. The
    // redirection is worked out again at each showing, so changing the date in the store is
    // enough.
    SetFieldStr(27, QStringLiteral("01/07/1955")); // 59 on 30/06/2015
    Visit(5601);
    EXPECT_EQ(driver->Page(), 5611);
    SetFieldStr(27, QStringLiteral("30/06/1955")); // 60 that day
    driver->Show(5601);
    EXPECT_EQ(driver->Page(), 5601);
}

TEST_F(SeniorsOffsetScreensTest, FromTheValidationListBackToTheOverview)
{
    // An amount in field 67 is the pension that opens this item whatever the age; no birth date is
    // set here.
    SetFieldVal(67, 500);
    // Asking for 5301 shows 5601 and checks 2893, which remembers where the user came from. Next
    // then goes to 5401 instead of further into the item, and clears the mark.
    Visit(5301);
    ASSERT_EQ(driver->Page(), 5601);
    EXPECT_TRUE(FieldChecked(2893));
    Next();
    EXPECT_EQ(driver->Page(), 5401);
    EXPECT_FALSE(FieldChecked(2893));
}

TEST_F(SeniorsOffsetScreensTest, ConditionOneButtonsFollowThePension)
{
    // One button is open at a time: a pension leaves Yes, while no pension and a birth date in
    // 1960 leave No.
    SetFieldVal(67, 500);
    Visit(5602);
    EXPECT_FALSE(host->btnNo->isEnabled());
    EXPECT_TRUE(host->btnYes->isEnabled());
    ClearField(67);
    SetFieldStr(27, QStringLiteral("01/01/1960"));
    driver->Show(5602);
    EXPECT_TRUE(host->btnNo->isEnabled());
    EXPECT_FALSE(host->btnYes->isEnabled());
    // An entered zero is not a pension, so Yes stays disabled.
    SetFieldVal(67, EnteredZero);
    driver->Show(5602);
    EXPECT_FALSE(host->btnYes->isEnabled());
}

TEST_F(SeniorsOffsetScreensTest, IncomeNoWithAPensionWarnsAndGoesOn)
{
    SetFieldVal(67, 500);
    Visit(5603);
    // No spouse: the single limit, with thousands separators.
    EXPECT_TRUE(Named<TTextLbl>("lblQuestion")->GetPlainText().contains(QLatin1String("50,119")));
    // Queued before the press, because the box opens and wants its answer while the press is still
    // running.
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNo"));
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith(QLatin1String("There is an amount at item 6")));
    // The pension overrides the No: 815 gets 1, the value it also has when the combined income is
    // within the limit.
    EXPECT_EQ(GetFieldNum(815), 1);
    // The income tests are not answered yet.
    EXPECT_EQ(driver->Page(), 5612);
}

TEST_F(SeniorsOffsetScreensTest, VeteranCodeIsChosenFromTheList)
{
    SetFieldVal(67, 500);
    Visit(5608);
    // Nothing is chosen yet, so the first Next brings up the box and stays on the page.
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 5608);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts().first(), QLatin1String("Select the veteran code from the drop-down list."));
    // The whole list text is picked, but just its leading letter is stored in 1311.
    Choose("cbxVeteranCode", QStringLiteral("X - both V and W apply to you"));
    Next();
    EXPECT_EQ(driver->Page(), 5609);
    EXPECT_EQ(GetFieldStr(1311), QLatin1String("X"));
}

TEST_F(SeniorsOffsetScreensTest, SpousePeriodChecks)
{
    SpousePage();
    // Takes the spouse off the full-year setting, so that the dates are checked.
    Named<QAbstractButton>("chkSpouseFullYear")->click();
    struct TCase {
        const char* from;
        const char* to;
        const char* message;
    };
    // In the second case the end date is before the start as well as before the year, and the year
    // message appears, so that check comes first.
    const TCase cases[] = {
        {"01/09/2014", "01/08/2014", "The Date To must be after the Date From."},
        {"01/07/2014", "30/06/2014", "If Date To is entered then it must be within the current year."},
    };
    for (const TCase& c : cases) {
        // Clears the boxes of the previous case, so the count of one belongs to this case.
        Dialogs().Reset();
        Edit("fromTaxEdit")->setText(QLatin1String(c.from));
        Edit("toTaxEdit")->setText(QLatin1String(c.to));
        Dialogs().Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), 5606) << c.from;
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_EQ(Texts().first(), QLatin1String(c.message));
    }
    // The refused date may be kept or emptied; both are accepted.
    EXPECT_TRUE(Edit("toTaxEdit")->text().isEmpty() || Edit("toTaxEdit")->text() == QLatin1String("30/06/2014"));
    // Equal dates pass, so a period of one day is allowed even though the message says "after".
    Edit("fromTaxEdit")->setText(QStringLiteral("01/07/2014"));
    Edit("toTaxEdit")->setText(QStringLiteral("01/07/2014"));
    Next();
    EXPECT_EQ(driver->Page(), 5607);
    EXPECT_TRUE(FieldChecked(267));
}

TEST_F(SeniorsOffsetScreensTest, ZeroIncomeIsQuestionedOnce)
{
    SpousePage();
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_5606"));
    // Types over the 1,000 that SpousePage stored.
    driver->Type(270, QStringLiteral("0"));
    Dialogs().Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 5606);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith(QLatin1String("You have entered '0' as your spouse's taxable income")));
    EXPECT_EQ(FocusName(), QLatin1String("edtTaxableIncome"));
    // The zero is accepted the second time: no answer is queued for another box, and the count
    // stays at one.
    Next();
    EXPECT_EQ(driver->Page(), 5607);
    EXPECT_EQ(Texts().size(), 1);
}

TEST_F(SeniorsOffsetScreensTest, CombinedIncomeDecidesTheClaim)
{
    struct TCase {
        const char* spouseIncome;
        bool liveApart;
        int page;
    };
    // 20,000 of the taxpayer's and 1,000 of trust income.
    const TCase cases[] = {{"62580", false, 5607}, {"62581", false, 5611}, {"74198", true, 5607},
                           {"74199", true, 5611}};
    for (const TCase& c : cases) {
        SpousePage();
        driver->Type(270, QLatin1String(c.spouseIncome));
        // A click toggles, so the box is clicked only when it differs from what the case wants.
        if (c.liveApart != Named<QAbstractButton>("chkLivedApart")->isChecked())
            Named<QAbstractButton>("chkLivedApart")->click();
        Next();
        EXPECT_EQ(driver->Page(), c.page) << c.spouseIncome;
        // The outcome is stored as well: 1 when the claim goes on to 5607, 2 when it ends at 5611.
        EXPECT_EQ(GetFieldNum(815), c.page == 5607 ? 1 : 2);
    }
}

// T2 -----------------------------------------------------------------------------------

class SuperStreamOffsetScreensTest : public SeniorsOffsetScreensTest {
protected:
    static void Stream(int number, const QString& title, double offset)
    {
        // The fields that follow belong to this numbered record until FreeWorksheet. StreamOffset
        // makes the same call to read a record back, so it must open an existing one with its
        // values kept.
        CreateWorksheet(1675, number);
        SetFieldStr(710, title);
        SetFieldVal(713, 10000);
        SetFieldVal(716, offset);
        FreeWorksheet(1675, number);
    }
    static QString StreamOffset(int number)
    {
        CreateWorksheet(1675, number);
        // Tells a cleared offset from a stored zero, which a plain number would not.
        const QString text = IsNULL(716) ? QStringLiteral("null") : QString::number(GetFieldVal(716));
        FreeWorksheet(1675, number);
        return text;
    }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // Takes one flat list with five cells to a stream: title, taxed, untaxed, code, offset. The
    // same offsets are also held in the worksheets, so a test has to fill both alike. A list the
    // store refuses is deleted here.
    static void Rows(const QStringList& cells)
    {
        auto* list = new QStringList(cells);
        if (!SetFieldLst(408, list))
            delete list;
    }
};

TEST_F(SuperStreamOffsetScreensTest, NoClearsEveryStreamOffset)
{
    Stream(1, QStringLiteral("First"), 100);
    Stream(2, QStringLiteral("Second"), 200);
    Rows({"First", "10000", "", "A", "100", "Second", "10000", "", "A", "200"});
    Visit(5706);
    // Two answers are queued because No first asks about the existing data and then reports the
    // update.
    Dialogs().Answer(mrYes); // the data-exists question
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNo"));
    // The offsets have to be null, not zero, in both records.
    EXPECT_EQ(StreamOffset(1), QLatin1String("null"));
    EXPECT_EQ(StreamOffset(2), QLatin1String("null"));
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts().last().endsWith(QLatin1String("has been updated.   ")));
    EXPECT_EQ(driver->Page(), 6107);
}

TEST_F(SuperStreamOffsetScreensTest, CellsWriteBackAndRefuseCodeB)
{
    SetFieldStr(27, QStringLiteral("15/03/1957"));
    Stream(1, QStringLiteral("First"), 100);
    Stream(2, QStringLiteral("Second"), 200);
    Rows({"First", "10000", "", "A", "100", "Second", "0", "500", "B", "200"});
    Visit(5707);
    // The grid is examined only after the work that follows the showing of the page is done.
    driver->WaitForAfterShow();
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_5707"));
    QarnGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->RowCount(), 2);

    Dialogs().Answer(mrOk);
    ASSERT_TRUE(grid->OnCanExitCell);
    // Starts at true, so a refusal has to be written by the handler; the loop below starts at
    // false for the opposite reason.
    bool canExit = true;
    int column = 3, row = 2;
    // Leaves the code cell of the second stream: columns count from 0 and rows from 1. That stream
    // has no taxed element and its user is 58, so code B is refused and the cell emptied.
    grid->OnCanExitCell(grid, 3, 2, column, row, canExit);
    EXPECT_FALSE(canExit);
    EXPECT_TRUE(grid->GetCell(3, 2).isEmpty());
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts().first(), SuperStreamOffset::CodeBMessage);

    // A typed zero is stored as 0.0011, which keeps it apart from an emptied cell, stored as null.
    for (const auto& [typed, stored] : {std::pair{"0", "0.0011"}, {"", "null"}, {"1200", "1200"}}) {
        // The cell is entered before it is changed, in the order the grid would follow for a user.
        grid->OnEnterCell(grid, 4, 1);
        grid->SetCell(4, 1, QLatin1String(typed));
        Dialogs().Answer(mrOk);
        canExit = false;
        grid->OnCanExitCell(grid, 4, 1, column, row, canExit);
        EXPECT_TRUE(canExit);
        EXPECT_EQ(StreamOffset(1), QLatin1String(stored)) << typed;
    }
}

TEST_F(SuperStreamOffsetScreensTest, OffsetAboveTheMaximumIsRefused)
{
    SetFieldStr(27, QStringLiteral("15/03/1957"));
    // One more than the 1,501 allowed on 10,000 taxed at age 58, so Next stays on the page and the
    // message names the stream.
    Stream(1, QStringLiteral("First"), 1502);
    Rows({"First", "10000", "0", "A", "1502"});
    Visit(5707);
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 5707);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts().first(), QStringLiteral("The tax offset entered for First exceeds the maximum tax offset "
                                              "allowed. Check that you have entered the correct information."));
}

} // namespace SeniorsOffsetScreensTestUnit
