// The invalid and invalid carer offset (T6) and the spouse super contributions offset
// (T3): the row test, the entry routing, the 18% offset, and the pages driven as a user
// would in the real host.
#include "ScreenFixture.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TableColumnDescriptionForm.h"
#include "Morvik/XGrid.h"
#include "calc/CalcHooksInstall.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "online/ZltPrep.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"
#include "screens/deductions/DependantOffsets.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <cmath>

namespace DependantOffsetScreensTestUnit {

using qarn::test::Dialogs;
using namespace DependantOffsets;

// A screen that adds nothing to the general question screen. It gives the routing somewhere to
// land when the pages around the dependants are reached.
class TQDependantAround : public TQuestionScreen {
public:
    explicit TQDependantAround(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names, joined by a dot, form the class text that SetUp puts into the page definitions,
// so they have to agree with it.
QARN_REGISTER_SCREEN(TestQnDependants, TQDependantAround)

TEST(DependantOffsetRules, RowOffsetByDaysIncomeAndShare)
{
    // A full year without income gives 2535, and 100 days give 2535 * 100 / 365, rounded to 695.
    // An income of 285 still costs nothing, 286 takes off one dollar, and at 10422 nothing is
    // left. 366 days give 0 instead of being cut to 365. The share is applied after the rounding
    // and is not rounded again: half of 695 is 347.5.
    struct TCase {
        double days, ati, share, offset;
    };
    const TCase cases[] = {
        {365, 0, 100, 2535},   {100, 0, 100, 695},     {365, 285, 100, 2535}, {365, 286, 100, 2534},
        {365, 10422, 100, 0},  {365, 10426, 100, 0},   {366, 0, 100, 0},      {365, 0, 50, 1267.5},
        {100, 0, 50, 347.5},   {365, 286, 50, 1267},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(RowOffset(c.days, c.ati, c.share), c.offset) << c.days << " " << c.ati << " " << c.share;

    // Three cells make a row, the name first, and rows count from 1. ShareOf uses the percentage
    // only if the flag is set and the row carries the name asked for. Otherwise, as for row 3
    // beyond the end, the full 100 applies.
    const QStringList shares{QStringLiteral("Mum"), QStringLiteral("50"), QStringLiteral("50"),
                             QStringLiteral("Dad"), QStringLiteral("30"), QStringLiteral("70")};
    EXPECT_EQ(ShareOf(1, QStringLiteral("Mum"), true, &shares), 50);
    EXPECT_EQ(ShareOf(2, QStringLiteral("Mum"), true, &shares), 100); // the row names another
    EXPECT_EQ(ShareOf(1, QStringLiteral("Mum"), false, &shares), 100);
    EXPECT_EQ(ShareOf(3, QStringLiteral("Mum"), true, &shares), 100);
}

TEST(DependantOffsetRules, EntryRoutingByIncome)
{
    struct TCase {
        TATIState state;
        int page;
    };
    // An unknown own income goes to 6409 and an unknown spouse income to 6408. Alone, 150000 is
    // still within the limit and 150001 is not. With a spouse, 6410 is reached when both the own
    // and the combined income are over it. The last row shows that a combined figure is ignored
    // unless it is marked as known.
    const TCase cases[] = {
        {{.taxpayerKnown = false}, 6409},
        {{.taxpayerKnown = true, .taxpayerATI = 150000}, 6402},
        {{.taxpayerKnown = true, .taxpayerATI = 150001}, 6407},
        {{.taxpayerKnown = true, .taxpayerATI = 1000, .spouseEntered = true}, 6408},
        {{.taxpayerKnown = true, .taxpayerATI = 150001, .spouseEntered = true, .spouseKnown = true,
          .combinedKnown = true, .combinedATI = 150001},
         6410},
        {{.taxpayerKnown = true, .taxpayerATI = 150000, .spouseEntered = true, .spouseKnown = true,
          .combinedKnown = true, .combinedATI = 300000},
         6402},
        {{.taxpayerKnown = true, .taxpayerATI = 150001, .spouseEntered = true, .spouseKnown = true,
          .combinedKnown = false, .combinedATI = 300000},
         6402},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(EntryPage(c.state), c.page) << c.state.taxpayerATI;
}

TEST(DependantOffsetRules, SpouseContributionsOffset)
{
    struct TCase {
        double income, contributions, offset;
    };
    // The offset is 18% of the contributions, counted up to 3000 less the income above 10800. At
    // 12000 that limit is 1800, so 2000 paid gives 324, while 1000 paid gives 180. From 13800 on
    // the result is 0 and never negative. Amounts are rounded to whole dollars: 25 gives 4.5,
    // which becomes 5.
    const TCase cases[] = {{10800, 3000, 540}, {10800, 2999, 540}, {12000, 2000, 324}, {12000, 1000, 180},
                           {13800, 3000, 0},   {13801, 3000, 0},   {0, 5000, 540},     {10800, 25, 5}};
    for (const TCase& c : cases)
        EXPECT_EQ(SpouseContributionsOffset(c.income, c.contributions), c.offset) << c.income << " " << c.contributions;
}

// Each test starts with the income fields holding an entered zero, so the taxpayer's income counts
// as known. Left empty, they would send the entry routing to 6409. A test that needs other income
// overwrites the field before its first Visit.
class DependantOffsetScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The hooks are shared by the whole program. They are copied before one is replaced, so
        // that TearDown can put them back.
        savedHooks = SpouseHooks();
        // The recalculation does nothing in these tests, so the amounts they check are left to the
        // pages themselves.
        SpouseHooks().RecalculateT1T8T10 = [](bool, bool, bool, bool) {};
        constexpr const char* A = "TestQnDependants.TQDependantAround";
        constexpr const char* B = "Back, Next";
        // The neighbouring pages get the plain screen with Back and Next, which is enough to see
        // where the routing ends.
        ScreenFixtureUnit::LoadDefinition({{6201, A, B}, {6401, A, B}, {6501, A, B}, {6403, A, B}, {6409, A, B}});
        // The income tests answered: the adjusted taxable income is known.
        for (const int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
            SetFieldVal(field, EnteredZero);
    }
    void TearDown() override
    {
        // Put back before the base class cleans up. Otherwise the empty recalculation would stay
        // in place for later tests.
        SpouseHooks() = savedHooks;
        ScreenTest::TearDown();
    }
    // The first call starts the host on the page, and later calls move the running host. Fields
    // set before the first call are therefore already there when the host starts.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    QLineEdit* Edit(const char* name) const { return Named<QLineEdit>(name); }
    // The store takes over the list only when SetFieldLst returns true. If it returns false the
    // list still belongs to this method, which has to delete it. For field 480 the cells run name,
    // ATI, days.
    static void Rows(int field, const QStringList& cells)
    {
        auto* list = new QStringList(cells);
        if (!SetFieldLst(field, list))
            delete list;
    }

    TSpouseHooks savedHooks;
};

// Box 3 says the taxpayer is not a resident. The entry page is then passed over for 6406, which
// also empties an offset already claimed.
TEST_F(DependantOffsetScreensTest, NonResidentSeesItsOwnPage)
{
    SetFieldChecked(3);
    SetFieldVal(222, 500);
    Visit(6401);
    EXPECT_EQ(driver->Page(), 6406);
    EXPECT_TRUE(IsNULL(222));
}

// A dependant entered while a resident; the user then answers not a resident. Page 6406
// clears the offset, and no totals pass brings it back while the answer stands.
TEST_F(DependantOffsetScreensTest, AnOffsetRuledOutByItsPageStaysOutOfTheTotals)
{
    // This test needs the real calculations, because it asks whether a totals pass brings back an
    // offset that a page has cleared.
    InstallCalcHooks();
    SetFieldChecked(2);
    // No income and a full year give the 2535 expected below, the same figure as in the rule test.
    Rows(480, {"Mum", "0", "365"});
    Visit(6405);
    ASSERT_EQ(driver->Page(), 6405);
    ASSERT_EQ(GetFieldVal(222), 2535);

    // Residency is held in two boxes, so one has to come off as the other goes on.
    SetFieldUnchecked(2);
    SetFieldChecked(3);
    Visit(6401);
    ASSERT_EQ(driver->Page(), 6406);
    EXPECT_TRUE(IsNULL(222));
    Next();
    EXPECT_EQ(driver->Page(), 6501);
    // This totals pass is the critical moment: the row for Mum is still stored and could be turned
    // into an offset again.
    host->UpdateZLTTagData();
    for (const int field : {222, 483, 2888, 2882})
        EXPECT_TRUE(IsNULL(field)) << field;
    // The sign is dropped, so an offset that leaked in is noticed whether it was added or
    // subtracted.
    EXPECT_NE(std::abs(GetFieldVal(EstimateResultAmountField)), 2535);
    PrepZlt();
    // The loop below dereferences the list, so it has to exist.
    ASSERT_NE(GetFieldLst(ZltTextField), nullptr);
    for (const QString& line : *GetFieldLst(ZltTextField))
        EXPECT_FALSE(line.contains(QLatin1String("^BXE"))) << qPrintable(line);

    // A resident again: the rows kept give the offset back.
    SetFieldUnchecked(3);
    SetFieldChecked(2);
    host->UpdateZLTTagData();
    EXPECT_EQ(GetFieldVal(222), 2535);
}

// The page first refuses a row without ATI, then warns about the claim once. The warning also
// holds the user on the page, and only the next press moves on.
TEST_F(DependantOffsetScreensTest, DependantsTableChecksAndWarnsOnce)
{
    Rows(480, {"Mum", "", "365"});
    Visit(6402);
    ASSERT_EQ(driver->Page(), 6402);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_6402"));
    auto* grid = Named<QarnGrid>("XGrid1");
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 6402);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts().first(), QLatin1String("'ATI' must be completed."));
    // The cursor is taken to the cell to fill. Columns count from 0 with the name first, so ATI is
    // column 1, and data rows count from 1.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);

    // A typed 0 counts as completed, and only an empty cell is refused.
    grid->SetCell(1, 1, QStringLiteral("0"));
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 6402);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    const MessageBoxRequest& box = Dialogs().Shown().first();
    EXPECT_EQ(box.caption, QLatin1String("Warning"));
    EXPECT_EQ(box.buttons, mbOK | mbHelp);
    EXPECT_EQ(box.helpContext, 817);
    EXPECT_TRUE(box.text.startsWith(QLatin1String("You have claimed for an invalid or invalid carer.")));
    // Pending events are run before the button is checked, so that anything the page left for
    // later has been done.
    QCoreApplication::processEvents();
    EXPECT_TRUE(host->btnNext->isEnabled());
    Next();
    EXPECT_EQ(driver->Page(), 6403);
    // Still the one warning: the second press raised no new box.
    EXPECT_EQ(Dialogs().Shown().size(), 1);
}

TEST_F(DependantOffsetScreensTest, F8DescribesTheColumn)
{
    Visit(6402);
    auto* grid = Named<QarnGrid>("XGrid1");
    grid->FocusCell(0, 1);
    // The handler is called directly, so that the page knows the current cell whether or not
    // FocusCell reported it.
    if (grid->OnEnterCell)
        grid->OnEnterCell(grid, 0, 1);
    QString heading, text;
    // The runner takes the place of showing the dialog. It copies the two texts and returns at
    // once, so the test does not wait for a user. The cast holds only because F8 opens this form
    // here.
    InstallModalRunner([&](QDialog& dialog) {
        auto& form = static_cast<TTableColumnDescriptionForm&>(dialog);
        heading = form.fColumnHeading;
        text = form.fAttentionText;
        return 0;
    });
    int key = Qt::Key_F8;
    QChar character;
    grid->OnKeyDown(grid, key, character, Qt::NoModifier);
    // The handler gets the key by reference and sets it to 0 to show that it has dealt with it.
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(heading.startsWith(QLatin1String("Name of dependant")));
    EXPECT_TRUE(text.contains(QLatin1String("Enter the name of your dependant.")));
}

TEST_F(DependantOffsetScreensTest, SpouseDetailsNeedAPeriodFirst)
{
    // A spouse with a name but no dates and no full year ticked, so the period is what the page
    // asks for.
    SetFieldStr(262, QStringLiteral("Citizen"));
    Visit(6408);
    ASSERT_EQ(driver->Page(), 6408);
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 6408);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts().first(), QLatin1String("No period has been entered."));
}

TEST_F(DependantOffsetScreensTest, SpouseIncomeTypedNowCountsForTheRouting)
{
    // The taxpayer alone is over 150000, so the outcome depends on the spouse. The 20000 is typed
    // on the page and not stored beforehand. Only if Next takes it in is the combined income
    // known, at 170001, and 6410 reached.
    SetFieldVal(96, 150001);
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldStr(265, QStringLiteral("01/01/1970"));
    SetFieldChecked(266);
    Visit(6408);
    ASSERT_EQ(driver->Page(), 6408);
    driver->Type(270, QStringLiteral("20000"));
    Next();
    EXPECT_EQ(driver->Page(), 6410);
    EXPECT_TRUE(FieldChecked(2746));
}

TEST_F(DependantOffsetScreensTest, SpouseIncomeLimitOfTheContributionsOffset)
{
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldChecked(266);
    // One dollar decides: 13799 still leads to the contributions page, 13800 ends the claim. The
    // other two income boxes are typed as 0, so that 856 alone makes the difference. Both offset
    // fields are filled again for each row, and the checks after the loop apply to the 13800 row.
    for (const auto& [assessable, page] : {std::pair{"13799", 6104}, {"13800", 6106}}) {
        SetFieldVal(218, 1000);
        SetFieldVal(219, 180);
        Visit(6103);
        ASSERT_EQ(driver->Page(), 6103);
        driver->Type(270, QStringLiteral("0"));
        driver->Type(808, QStringLiteral("0"));
        driver->Type(856, QLatin1String(assessable));
        Next();
        EXPECT_EQ(driver->Page(), page) << assessable;
    }
    EXPECT_TRUE(IsNULL(218));
    EXPECT_TRUE(IsNULL(219));
}

TEST_F(DependantOffsetScreensTest, ContributionsMustBeEntered)
{
    // The contributions are left empty at first. Zero would be accepted, but it has to be typed.
    SetFieldStr(262, QStringLiteral("Citizen"));
    Visit(6104);
    Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 6104);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts().first(), QLatin1String("Enter the total contributions you have made.  If it is zero, enter '0'"));
    driver->Type(218, QStringLiteral("2999"));
    // An income of 10800 is the highest that does not reduce the limit, so 18% of 2999 is 539.82,
    // rounded to 540.
    SetFieldVal(856, 10800);
    Next();
    EXPECT_EQ(driver->Page(), 6105);
    EXPECT_EQ(GetFieldVal(219), 540);
}

// Page 6408 judges the To date against the year before it asks for the From date.
TEST_F(DependantOffsetScreensTest, ASpouseToDateOutsideTheYearIsToldBeforeTheMissingFrom)
{
    SetFieldStr(262, QStringLiteral("Citizen"));
    // The spouse's income is filled in, so that the dates are what the page has to complain about.
    SetFieldVal(270, 20000);
    const struct {
        const char* to;
        const char* message;
        const char* focus;
    } cases[] = {
        {"01/01/2016", "If Date To is entered then it must be within the current year.", "toTaxEdit"},
        {"01/01/2015",
         "If Date To is entered then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, "
         "enter 01/07/2014.",
         "fromTaxEdit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Dialogs().Reset();
        Visit(6408);
        ASSERT_EQ(driver->Page(), 6408);
        // Both boxes are typed anew in each row, so the date from the row before cannot remain.
        TypeInto("fromTaxEdit", QString());
        TypeInto("toTaxEdit", QString::fromLatin1(c.to));
        Dialogs().Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), 6408);
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(FocusName(), QLatin1String(c.focus));
    }
}

} // namespace DependantOffsetScreensTestUnit
