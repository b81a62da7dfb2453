// The pages after a depreciating asset: its cost elements, indexed against the disposal
// date with the purchase cost always in the first row, and the summary of the kind with
// the rental share and the hand-over of the totals on No.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Runs the depreciation pages on a scripted interview host: a test writes worksheets, tells the
// host which kind and asset it comes from, opens a page and then reads grid cells, stored fields
// or the page that follows. Worksheets are created, filled and freed before the page that reads
// them is opened, and the left-from numbers are set before that too. The pages write their results
// back into the same field store, so several checks compare a seeded figure with what the page
// made of it. The blank screen declared first takes the place of page 1745 in one test, so that
// the figures handed to it can be read unchanged.
class TQDepnSummaryStandIn : public TQuestionScreen {
public:
    explicit TQDepnSummaryStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names here form the string "TestQnDepnPages.TQDepnSummaryStandIn" that LoadDefinition
// gets for page 1745, so renaming either means changing that string as well.
QARN_REGISTER_SCREEN(TestQnDepnPages, TQDepnSummaryStandIn)

namespace DepreciationPagesTestUnit {

using ScreenFixtureUnit::ScreenTest;

constexpr int D5Kind = 10;
// The summary of this kind follows directly: pressing Next here is expected to lead to this number
// plus one, 4005, which other tests open by its number.
constexpr int D5CostElementsPage = 4004;
constexpr int RentalKind = 1725;
constexpr int RentalSummaryPage = 2406;

class DepreciationPagesTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
    }
    // Starts the host on page 1001 if the test has not done so, which lets a loop share one host
    // across its cases. The assertion at the end returns from this helper alone, so after a wrong
    // page the calling test still runs on.
    void Open(int kind, int page)
    {
        if (!host)
            StartHost(1001);
        // The kind goes in ahead of Show, so that the page finds it when it is being shown.
        host->CurrentWorksheetKind = kind;
        driver->Show(page);
        ASSERT_EQ(driver->Page(), page);
    }
    // An asset of 1998 sold in the year at a gain: 500 further assessable before indexation.
    static void OldAsset(int number, const char* acquired, const QStringList& costElements = {})
    {
        CreateWorksheet(D5Kind, number);
        SetFieldStr(710, QStringLiteral("Lathe %1").arg(number));
        SetFieldStr(711, QString::fromLatin1(acquired));
        SetFieldVal(746, 1000);
        SetFieldStr(717, QStringLiteral("01/01/2015"));
        SetFieldStr(1131, QStringLiteral("1"));
        SetFieldVal(1121, 500);
        if (!costElements.isEmpty()) {
            // Field 1118 is set up as a list before a list is put in. An asset without cost
            // elements skips both steps.
            CorrectInitField(1118, dtList);
            SetFieldLst(1118, new QStringList(costElements));
        }
        // Ends the access that CreateWorksheet began; the worksheet itself stays, and the tests
        // open pages on it afterwards.
        FreeWorksheet(D5Kind, number);
    }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // Columns count from 0 and rows from 1, so Cell(0, 1) is the date of the purchase cost. A
    // TTaxStringColumn has its display formatting taken off first; other columns give their text
    // as the grid holds it.
    QString Cell(int column, int row) const
    {
        const QString text = Grid()->GetCell(column, row);
        auto* stringColumn = dynamic_cast<TTaxStringColumn*>(Grid()->Columns(column));
        return stringColumn ? stringColumn->UnFormatStrText(text) : text;
    }
    void ClickCell(int column, int row) const
    {
        // CellRect counts rows from 0, while this fixture and GetCell count from 1: ClickCell(1,
        // 1) asks for the rectangle of row 0.
        const QRect cell = Grid()->CellRect(column, row - 1);
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QVariant Stored(int kind, int number, int field)
    {
        QVariant value;
        // Worksheet numbers start at 1 and this index at 0, so asset 1 is read at 0. The value
        // comes by kind and index, which lets a test check it after the page has been left.
        GetWorkSheetSingletonAttribute(kind, number - 1, field, value);
        return value;
    }
    // A rental schedule and one asset of its kind with every total 101.
    static void RentalWithAsset(const std::function<void()>& ownership, double amount = 101)
    {
        CreateWorksheet(4, 1);
        SetFieldStr(748, QStringLiteral("1 Main St"));
        // Runs while the schedule is still open, so the fields it sets land on the rental schedule
        // and not on the asset created next.
        ownership();
        FreeWorksheet(4, 1);
        CreateWorksheet(RentalKind, 1);
        SetFieldStr(710, QStringLiteral("Oven"));
        // All three totals get the same amount, so any difference between the summary lines comes
        // from how the share is rounded.
        for (const int field : {719, 720, 725})
            SetFieldVal(field, amount);
        FreeWorksheet(RentalKind, 1);
    }
    QStringList SummaryLines() const { return Named<TTextLbl>("SummaryLbl")->GetPlainTextLines(); }
};


// The stored first row (01/01/1990, Stale, 5.00) disagrees on purpose with the asset's own date of
// 01/01/1998 and cost of 1000. The checks can pass only if showing the page replaced that row,
// while the Roof row behind it had to survive.
TEST_F(DepreciationPagesTest, TheFirstRowIsThePurchaseCostRewrittenOnEveryShowAndNeverEntered)
{
    // The stored list holds seven cells a row.
    OldAsset(1, "01/01/1998",
             {"01/01/1990", "Stale", "5.00", "", "", "", "", "01/06/1998", "Roof", "200.00", "", "", "", ""});
    StartHost(1001);
    host->DepnWorksheetLeftFrom = 1;
    Open(D5Kind, D5CostElementsPage);
    // The page number is already right when Open returns; the cells are read only after the
    // after-show step has had its turn.
    driver->WaitForAfterShow();
    EXPECT_EQ(Cell(0, 1), "01/01/1998");
    EXPECT_EQ(Cell(1, 1), "Cost for depreciation");
    EXPECT_EQ(Cell(2, 1), "1000.00");
    EXPECT_EQ(Cell(1, 2), "Roof");
    EXPECT_EQ(Grid()->Row(), 2);
    qarn::test::SaveScreenshot(driver->Screen()->window(), QStringLiteral("depreciation_cost_elements"));

    // Clicking into the purchase cost lands on the next row.
    ClickCell(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid()->Row(), 2);
    // Indexation takes out what was reduced: the remainder is the rest of the 500.
    const double reduction = GetFieldVal(1123);
    // Without this check the next one would also pass with no indexation at all, as 0 taken off
    // leaves 500.
    EXPECT_GT(reduction, 0);
    EXPECT_NEAR(GetFieldVal(1124), 500 - reduction, 0.001);

    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), D5CostElementsPage + 1);
    // The reduction read before Next must also be in the worksheet itself, not just on the page
    // that worked it out.
    EXPECT_EQ(Stored(D5Kind, 1, 1123).toDouble(), reduction);
    // Next keeps the asset number for the summary; the answers Yes and No there are what set it to
    // 0.
    EXPECT_EQ(host->DepnWorksheetLeftFrom, 1);
}

// The 21 stored cells make three rows: the first for the purchase cost, an empty second one to
// type into, and a third whose date is 99/99/9999.
TEST_F(DepreciationPagesTest, TypedElementsAreIndexedAndADateThatIsNoDateCountsAsToday)
{
    // An older file may hold a date cell that is no date.
    OldAsset(1, "01/01/1998",
             {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "99/99/9999", "Roof", "200.00", "", "", "", ""});
    StartHost(1001);
    host->DepnWorksheetLeftFrom = 1;
    Open(D5Kind, D5CostElementsPage);
    driver->WaitForAfterShow();
    // The cell keeps the index with two decimals; the column shows one.
    EXPECT_EQ(Cell(4, 3), FormatFloat(QStringLiteral("0.00"), CPI(Date())));

    // A cost of 2000 is not indexed.
    const auto retype = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    Grid()->FocusCell(0, 2);
    retype(QStringLiteral("01/06/2000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    retype(QStringLiteral("Deck"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    retype(QStringLiteral("300"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(1, 2), "Deck");
    // A factor of 1.000 leaves the typed 300 as 300.00 in the indexed column.
    EXPECT_EQ(Cell(5, 2), "1.000");
    EXPECT_EQ(Cell(6, 2), "300.00");
    // The impossible date has to be accepted silently; if a message did appear, its text is
    // printed with the failure.
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DepreciationPagesTest, IndexationIsTakenOffTheAssetsTotalAssessable)
{
    // 551 assessable and 500 further assessable, less 51 of offsets.
    const struct {
        const char* name;
        int kind;
        int page;
        bool fbaNo;
    } cases[] = {
        {"NotExcluded", D5Kind, D5CostElementsPage, true},
        {"Unanswered", D5Kind, D5CostElementsPage, false},
        {"BusinessSplit", 12, 1752, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateWorksheet(c.kind, 1);
        SetFieldStr(710, QStringLiteral("Lathe"));
        SetFieldStr(711, QStringLiteral("01/01/1998"));
        SetFieldVal(746, 1000);
        SetFieldStr(717, QStringLiteral("01/01/2015"));
        SetFieldStr(1131, QStringLiteral("1"));
        SetFieldVal(1129, 551);
        SetFieldVal(728, 51);
        SetFieldVal(1112, 500);
        SetFieldVal(1121, 500);
        // Starts at 551 + 500 - 51 = 1000, the total before indexation, so a page that did not
        // recalculate would leave 1000 and fail the check that takes the reduction off.
        SetFieldVal(719, 1000);
        if (c.fbaNo)
            SetFieldChecked(1114);
        SetFieldStr(1141, QStringLiteral("60.00%"));
        SetFieldStr(1142, QStringLiteral("40.00%"));
        FreeWorksheet(c.kind, 1);
        if (!host)
            StartHost(1001);
        host->DepnWorksheetLeftFrom = 1;
        Open(c.kind, c.page);
        driver->WaitForAfterShow();
        const double reduction = GetFieldVal(1123);
        EXPECT_GT(reduction, 0);
        // With 1114 left unchecked the expected total is 500, which is 551 less 51: neither the
        // further 500 nor the reduction enters it.
        const double total = c.fbaNo ? 551 + 500 - 51 - reduction : 500;
        EXPECT_EQ(GetFieldVal(719), total);
        if (c.kind == 12) {
            EXPECT_EQ(GetFieldVal(1143), double(MoneyMath::PercentOf(total, 60, MoneyMath::TRounding::Round)));
            // The 40 % share must be exactly what the rounded 60 % share leaves, so the split adds
            // up to the total.
            EXPECT_EQ(GetFieldVal(1143) + GetFieldVal(1144), total);
        }
        // The page is left before its worksheet is deleted, and the next case can then create
        // number 1 again.
        driver->Show(1001);
        DeleteWorksheet(c.kind, 1);
    }
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DepreciationPagesTest, WithoutAnAssetHandedOverTheFirstAssetsCostElementsOpen)
{
    OldAsset(1, "01/01/1998");
    OldAsset(2, "01/01/1997");
    StartHost(1001);
    // 0 means that no asset was handed over. The two assets differ in their dates, so the date in
    // the first row tells which one was opened.
    host->DepnWorksheetLeftFrom = 0;
    Open(D5Kind, D5CostElementsPage);
    driver->WaitForAfterShow();
    EXPECT_EQ(Cell(0, 1), "01/01/1998");
}

TEST_F(DepreciationPagesTest, TheRentalSummaryShowsTheTaxpayersShare)
{
    // Builds the setter that RentalWithAsset runs later: it checks 1132 and stores the percentage
    // as text, with or without the percent sign. The lambda keeps just the pointer, which is fine
    // for the string literals passed here.
    const auto share = [](const char* percentage) {
        return [percentage] {
            SetFieldChecked(1132);
            SetFieldStr(745, QString::fromLatin1(percentage));
        };
    };
    // The assessable share is rounded down, the deductible ones half up, each from the
    // exact share: 29 % of $100 is 29, not 28.999...
    const struct {
        const char* name;
        std::function<void()> ownership;
        double amount;
        // In the order of the captions below: assessable, deductible, decline in value. For
        // HalfDollar, 29 % of 50 is 14.5, giving 14 for the first and 15 for the others; for
        // Negative, 23 % of -10 is -2.3, giving -3 and then -2.
        const char* shares[3];
    } cases[] = {
        {"Half", share("50%"), 101, {"$50", "$51", "$51"}},
        {"NotShared", [] { SetFieldChecked(1131); }, 101, {"$101", "$101", "$101"}},
        {"Unanswered", [] {}, 101, {"$0", "$0", "$0"}},
        {"TwentyNine", share("29%"), 100, {"$29", "$29", "$29"}},
        {"FiftySeven", share("57"), 12000, {"$6,840", "$6,840", "$6,840"}},
        {"HalfDollar", share("29%"), 50, {"$14", "$15", "$15"}},
        // A negative deductible share is cut toward zero, as the rental header's.
        {"Negative", share("23%"), -10, {"-$3", "-$2", "-$2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RentalWithAsset(c.ownership, c.amount);
        if (!host)
            StartHost(1001);
        host->WorksheetLeftFrom = 1;
        Open(RentalKind, RentalSummaryPage);
        // Field 927 holds the full amount, before the taxpayer's share is taken.
        EXPECT_EQ(GetFieldVal(927), c.amount);
        const QStringList lines = SummaryLines();
        const char* const captions[] = {"Total assessable adjustments:", "Total deductible adjustments:",
                                        "Total decline in value:"};
        for (int i = 0; i < 3; ++i) {
            const QString expected =
                QLatin1String(captions[i]) + QLatin1Char(' ') + FormatCurr(c.amount, 0) + QLatin1Char(' ') +
                QLatin1String(c.shares[i]);
            EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << " in "
                                                  << lines.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(host->CaptionText(), QStringLiteral("Depreciation \u2013 Rental property"));
        // Turned into a std::string so that the text is compared and not the addresses of two
        // literals.
        if (c.shares[0] == std::string("$50"))
            qarn::test::SaveScreenshot(driver->Screen()->window(), QStringLiteral("depreciation_rental_summary"));
        driver->Show(1001);
        ClearField(755);
        DeleteWorksheet(4, 1);
        DeleteWorksheet(RentalKind, 1);
    }
    qarn::test::Dialogs().Reset();
}

TEST_F(DepreciationPagesTest, NoHandsTheTotalsToTheItemThatOpenedTheWorksheets)
{
    // The business summary works the totals out again from complete worksheets when it
    // opens; standing in for it shows what this page handed over.
    ScreenFixtureUnit::LoadDefinition({{1745, "TestQnDepnPages.TQDepnSummaryStandIn", "Back, Next"}});
    // Kind 10: D5 with the deductible and decline together.
    CreateWorksheet(D5Kind, 1);
    SetFieldStr(710, QStringLiteral("Laptop"));
    SetFieldVal(719, 7);
    SetFieldVal(720, 20);
    SetFieldVal(725, 300);
    FreeWorksheet(D5Kind, 1);
    StartHost(1001);
    host->DepnWorksheetLeftFrom = 1;
    Open(D5Kind, 4005);
    driver->Press("btnNo");
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 4002);
    // Kind 10 adds the two together: 20 + 300 = 320. The amounts all differ, so a figure sent to
    // the wrong field would show.
    EXPECT_EQ(GetFieldVal(951), 320);
    EXPECT_EQ(GetFieldVal(549), 7);
    EXPECT_EQ(host->DepnWorksheetLeftFrom, 0);

    // Kind 12: the business depreciation lines.
    CreateWorksheet(12, 1);
    SetFieldStr(710, QStringLiteral("Press"));
    SetFieldVal(719, 9);
    SetFieldVal(720, 40);
    SetFieldVal(725, 500);
    FreeWorksheet(12, 1);
    // Set again because the No above put it back to 0.
    host->DepnWorksheetLeftFrom = 1;
    Open(12, 1753);
    driver->Press("btnNo");
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 1745);
    // Kind 12 keeps decline and deductible apart: 500 goes to one pair of fields, 40 to the next
    // and 9 to the last, both fields of a pair holding the same figure.
    for (const int field : {1363, 1364})
        EXPECT_EQ(GetFieldVal(field), 500) << field;
    for (const int field : {1365, 1366})
        EXPECT_EQ(GetFieldVal(field), 40) << field;
    for (const int field : {952, 953})
        EXPECT_EQ(GetFieldVal(field), 9) << field;
    EXPECT_EQ(host->DepnWorksheetLeftFrom, 0);

    // Yes goes back to the asset page for another asset.
    host->DepnWorksheetLeftFrom = 1;
    Open(D5Kind, 4005);
    driver->Press("btnYes");
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 4003);
    EXPECT_EQ(host->DepnWorksheetLeftFrom, 0);
}

TEST_F(DepreciationPagesTest, NoOnARentalKindReturnsToTheScheduleWithTheResults)
{
    RentalWithAsset([] { SetFieldChecked(1131); });
    StartHost(1001);
    host->WorksheetLeftFrom = 1;
    // Both numbers are needed here, the schedule to return to and the asset being left; No clears
    // the asset number.
    host->DepnWorksheetLeftFrom = 1;
    Open(RentalKind, RentalSummaryPage);
    driver->Press("btnNo");
    driver->WaitForNewScreen();
    ASSERT_EQ(driver->Page(), 2403);
    EXPECT_EQ(host->DepnWorksheetLeftFrom, 0);
    // The asset is not shared, so the schedule gets the whole 101.
    EXPECT_EQ(driver->ControlAs<TTaxEdit>(742)->NumValue(), 101);
    EXPECT_TRUE(driver->ControlAs<TTaxEdit>(725)->isReadOnly());
}

} // namespace DepreciationPagesTestUnit
