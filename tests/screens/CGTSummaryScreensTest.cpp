// The summaries of calculations driven as a user: the asset sections' summary (its column
// rules, partial disposal, deferral, messages and printing) and the depreciating-asset
// summary (its gain from termination value, cost and use).
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "screens/common/ReportPrinting.h"
#include "../support/Screenshot.h"

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QTabWidget>
#include <gtest/gtest.h>

#include <functional>

namespace CGTSummaryScreensTestUnit {

// The pages pair with worksheet kinds: 2050 with 458, 2040 with 454 and 2016 with 451. Next leads
// from each of these pages to the number after it, which is why the tests expect the constant plus
// 1.
constexpr int DepreciatingPage = 2050;
constexpr int RealEstatePage = 2040;
constexpr int SharesPage = 2016;

// Compared as a whole with the label's plain text. Field 1142 holds the same sentence with a
// newline after it, so the checks on the store append one.
const QString Concession = QStringLiteral(
    "This gain may qualify for a small business concession. You will be asked about this later in the interview.");

// The tests share one sequence: a helper writes the user's answers into worksheet 1 of a kind, Go
// or Show opens the summary page that works on it, and Next stores the results, which the Stored
// helpers then read back. The seeding helpers set their own fields and leave the others as they
// were, so a test that seeds a kind again must clear or overwrite what an earlier case added.
class CGTSummaryScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void TearDown() override
    {
        // A test may install a print hook that captures its own local variables by reference.
        // Putting back a default object here keeps that hook from outliving the test.
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }
    // Worksheet 1 of the kind, open while the function runs.
    static void InWorksheet(int kind, const std::function<void()>& body)
    {
        // Field calls inside the body work on this worksheet. Freeing it does not lose the values:
        // a later call with the same kind reads what an earlier one wrote. A failed ASSERT inside
        // the body returns from the body alone, so the worksheet is still freed.
        CreateWorksheet(kind, 1);
        body();
        FreeWorksheet(kind, 1);
    }
    // A depreciating asset: acquired 01/07/1998 for 10,000, terminated 01/07/2014.
    static void Depreciating(double termination, const std::function<void()>& more = {})
    {
        InWorksheet(458, [&] {
            SetFieldStr(710, QStringLiteral("Truck"));
            SetFieldStr(714, QStringLiteral("ON"));
            SetFieldStr(726, QStringLiteral("01/07/1998"));
            SetFieldVal(715, 10000);
            SetFieldStr(739, QStringLiteral("01/07/2014"));
            SetFieldVal(742, termination);
            // Runs last, so a case can replace a default set above, such as the code ON with P.
            // The test for empty is needed because calling an empty std::function throws.
            if (more)
                more();
        });
    }
    // An asset with a calculated cost base of 1000 of each kind, acquired on the date.
    static void Asset(int kind, const QString& code, const QString& acquired, const QString& event, double proceeds,
                      const std::function<void()>& more = {})
    {
        InWorksheet(kind, [&] {
            SetFieldStr(710, QStringLiteral("Asset"));
            SetFieldStr(714, code);
            SetFieldStr(726, acquired);
            SetFieldStr(729, acquired);
            // With all three bases at 1000 the expected results are easy to follow: proceeds of
            // 5000 give 4000 in whichever gain column applies, and proceeds of 500 give a loss of
            // 500.
            for (int field : {734, 735, 736})
                SetFieldVal(field, 1000);
            SetFieldStr(739, event);
            SetFieldVal(742, proceeds);
            if (more)
                more();
        });
    }
    // Opens the worksheet itself, so it shows what has been stored and not what the page displays.
    // Call it after Next; while a page is open the tests read its current fields with GetFieldVal
    // or GetFieldStr directly.
    static double Stored(int kind, int field)
    {
        double value = 0;
        InWorksheet(kind, [&] { value = GetFieldVal(field); });
        return value;
    }
    // Used for the deferral answer, which is a pair of fields: 1148 is ticked for Yes and 1149 for
    // No.
    static bool StoredChecked(int kind, int field)
    {
        bool checked = false;
        InWorksheet(kind, [&] { checked = FieldChecked(field); });
        return checked;
    }
    static QString StoredText(int kind, int field)
    {
        QString text;
        InWorksheet(kind, [&] { text = GetFieldStr(field); });
        return text;
    }
    // Looks the control up afresh on each call, so no pointer is carried from one page to the
    // next.
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    // The name must belong to a TTaxEdit on the page now shown, because the result of the lookup
    // is used at once.
    double Shown(const char* name) const { return Edit(name)->NumValue(); }
    // ASSERT_NE can stand only in a function returning void. When it fails it leaves this helper,
    // and the calling test carries on.
    void Click(const char* name) const
    {
        auto* button = Named<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        // Clicks near the left edge at half height, where a radio button has its indicator. A
        // radio button ignores clicks outside its indicator and label, so the middle of a wide one
        // could miss.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
};

} // namespace CGTSummaryScreensTestUnit

using namespace CGTSummaryScreensTestUnit;

// The unscaled gain is 12000 - 10000 = 2000 in both cases. A taxable use of 60% leaves 40%, so
// 2000 x 0.40 = 800; reductions of 3000 out of 12000 are 25%, so 2000 x 0.25 = 500.
TEST_F(CGTSummaryScreensTest, TheDepreciatingAssetsGainIsScaledByTheNonTaxableUse)
{
    const struct {
        const char* name;
        std::function<void()> use;
        double percent;
        double gain;
    } cases[] = {
        {"taxable use 60 %", [] { SetFieldStr(711, QStringLiteral("60.00%")); }, 40, 800},
        {"reductions 3,000 of a decline of 12,000",
         [] {
             SetFieldVal(712, 3000);
             SetFieldVal(713, 12000);
         },
         25, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Depreciating(12000, c.use);
        Go(DepreciatingPage);
        if (c.percent == 40)
            qarn::test::SaveScreenshot(&window, "page_2050");
        // The Tmp edits hold the gain before scaling, so they stay at 2000 whatever the use; the
        // edits without the prefix hold the scaled amount.
        for (const char* name : {"TmpIndGainEdit", "TmpDisGainEdit"})
            EXPECT_EQ(Shown(name), 2000) << name;
        EXPECT_EQ(Shown("CostbaseIndComEdit"), 0);
        EXPECT_EQ(Shown("NonTaxGainEdit"), c.percent);
        EXPECT_EQ(Shown("IndGainEdit"), c.gain);
        EXPECT_EQ(Shown("DisGainEdit"), c.gain);
        // A column that does not apply is disabled and blank. The text is checked as well as the
        // state because a displayed 0 would mean a result of nil.
        for (const char* name : {"OthGainEdit", "LossEdit", "TmpOthGainEdit", "TmpLossEdit"}) {
            EXPECT_FALSE(Edit(name)->isEnabled()) << name;
            EXPECT_TRUE(Edit(name)->text().isEmpty()) << name;
        }
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), DepreciatingPage + 1);
        // Bound twice, field 1132 ends with the indexed capital gain.
        EXPECT_EQ(Stored(458, 1132), c.gain);
        EXPECT_EQ(Stored(458, 1131), 10000);
        EXPECT_EQ(Stored(458, 1137), 0);
        // Depreciating does not touch field 711, so the percentage of the first case would still
        // be there when the second case tries the two amounts in 712 and 713.
        InWorksheet(458, [] { ClearField(711); });
    }
}

TEST_F(CGTSummaryScreensTest, TheDepreciatingAssetsMarkersAndPersonalUseLosses)
{
    // Termination value equal to cost: no gain or loss in any column.
    Depreciating(10000);
    Go(DepreciatingPage);
    // Compares the text and not the number, so that a blank edit does not pass for a shown 0.
    for (const char* name : {"TmpIndGainEdit", "TmpDisGainEdit", "TmpLossEdit"})
        EXPECT_EQ(Edit(name)->text(), "0") << name;
    auto* message = Named<TTextLbl>("MsgLabel1");
    EXPECT_TRUE(message->isVisibleTo(driver->Screen()));
    EXPECT_EQ(message->GetPlainText(), "You have no gain or loss in respect of this CGT event.");
    EXPECT_EQ(GetFieldStr(1142), "You have no gain or loss in respect of this CGT event.\n");

    // A personal use asset keeps a loss of 1; a larger one becomes the entered zero.
    const struct {
        double termination;
        // With a cost of 10000, a termination value of 9999 is a loss of 1 and is shown, while
        // 9998 is a loss of 2 and is shown as 0.
        const char* shown;
    } losses[] = {{9999, "1"}, {9998, "0"}};
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.termination);
        Depreciating(loss.termination, [] { SetFieldStr(714, QStringLiteral("P")); });
        driver->Show(DepreciatingPage);
        EXPECT_EQ(Edit("LossEdit")->text(), loss.shown);
    }
}

TEST_F(CGTSummaryScreensTest, TheDepreciatingAssetsWorksheetTakesItsAdjustmentsThroughTheSharedBuild)
{
    const struct {
        const char* code;
        // Whether the 3A row reaches the worksheet grid: it does for code ON, and is left out for
        // P and A. The 6C row counts for all three codes.
        bool ownershipCostShown;
    } cases[] = {{"ON", true}, {"P", false}, {"A", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Depreciating(12000, [&] {
            SetFieldStr(714, QLatin1String(c.code));
            // Field 720 ticked is what brings up the deferral question answered at the end of this
            // test.
            SetFieldChecked(720);
            // A flat list with eight strings to a row. The first row is 300 with 100 to take off,
            // giving the 200.00 expected in the grid; the second is a capital reduction of 500,
            // giving the 500 in both balancing edits.
            SetFieldLst(737, new QStringList{"3A - Costs of owning", "01/07/2010", "", "Rates", "300", "100", "", "",
                                             "6C - Capital reduction", "01/08/2010", "", "Return", "500", "", "", ""});
        });
        Go(DepreciatingPage);
        auto* grid = Named<QarnGrid>("CGTWorksheetXGrid");
        // GetCell takes the column first and then the row. Comparing two booleans checks both
        // directions: Rates must be in the first data row for ON and must not be there for P or A.
        EXPECT_EQ(grid->GetCell(1, 1) == "Rates", c.ownershipCostShown);
        if (c.ownershipCostShown) {
            EXPECT_EQ(grid->GetCell(4, 1).trimmed(), "200.00");
            EXPECT_EQ(grid->GetCell(9, 1).trimmed(), "200.00");
        }
        EXPECT_EQ(Shown("BalAdjEdit1"), 500);
        EXPECT_EQ(Shown("BalAdjEdit2"), 500);
    }
    // The page still open is that of the last case, code A. The first tab is selected again after
    // the screenshots because a widget on a tab page that is not current does not count as
    // visible.
    Named<QTabWidget>("CGTTabControl")->setCurrentIndex(2);
    qarn::test::SaveScreenshot(&window, "page_2050_worksheet");
    Named<QTabWidget>("CGTTabControl")->setCurrentIndex(1);
    qarn::test::SaveScreenshot(&window, "page_2050_register");
    Named<QTabWidget>("CGTTabControl")->setCurrentIndex(0);
    // Answering the deferral question works the event out again, from no adjustment.
    ASSERT_TRUE(Named<QGroupBox>("pnlDefer")->isVisibleTo(driver->Screen()));
    Click("rbDeferNo");
    Click("rbDeferYes");
    // If the adjustment were added to the earlier result at each answer, the two clicks would
    // raise it above 500.
    EXPECT_EQ(Shown("BalAdjEdit1"), 500);
    EXPECT_EQ(Shown("BalAdjEdit2"), 500);
}

TEST_F(CGTSummaryScreensTest, AFirstVisitWithALossOffersNoDeferral)
{
    // A loss of 2,000 of which the whole use was not taxable; no earlier visit stored it.
    Depreciating(8000, [] { SetFieldChecked(720); });
    Go(DepreciatingPage);
    EXPECT_GT(Shown("LossEdit"), 0);
    EXPECT_FALSE(Named<QGroupBox>("pnlDefer")->isVisibleTo(driver->Screen()));
    EXPECT_FALSE(Named<TTextLbl>("lblAttnDefer")->isVisibleTo(driver->Screen()));
    driver->Press("btnNext");
    // The question was not shown, yet Next stores an answer: No is ticked and Yes is not.
    EXPECT_TRUE(StoredChecked(458, 1149));
    EXPECT_FALSE(StoredChecked(458, 1148));
}

TEST_F(CGTSummaryScreensTest, TheColumnRulesOfTheAssetSummary)
{
    // No event date: nothing in any column, no event date shown and the no-date CPI.
    Asset(454, "RA", "01/07/2005", "", 5000);
    Go(RealEstatePage);
    for (const char* name : {"IndGainEdit", "DisGainEdit", "OthGainEdit", "LossEdit"})
        EXPECT_EQ(Shown(name), 0) << name;
    EXPECT_TRUE(Edit("DateCgtEventEdit1")->text().isEmpty());
    EXPECT_EQ(Edit("CPIEventQtrEdit")->text(), "123.40");

    // An event on the anniversary of the base date: held under a year, only the other gain.
    Asset(454, "RA", "01/07/2013", "01/07/2014", 5000);
    driver->Show(RealEstatePage);
    EXPECT_FALSE(Edit("IndGainEdit")->isEnabled());
    EXPECT_FALSE(Edit("DisGainEdit")->isEnabled());
    // Held from 01/07/2013 to 01/07/2014, the asset gets neither the indexed nor the discount
    // column. The gain is 5000 - 1000 = 4000 in the remaining gain column.
    EXPECT_EQ(Shown("OthGainEdit"), 4000);
    EXPECT_FALSE(Edit("LossEdit")->isEnabled());
    qarn::test::SaveScreenshot(&window, "page_2040");

    // Part of the asset disposed of: the remaining share of each adjusted base.
    const struct {
        double percent;
        // The panel appears for a true part of the asset. Neither 0 nor 100 percent leaves a share
        // to carry forward separately, so both hide it.
        bool shown;
    } parts[] = {{40, true}, {0, false}, {100, false}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.percent);
        Asset(454, "RA", "01/07/2005", "01/03/2015", 5000, [&] { SetFieldVal(743, part.percent); });
        driver->Show(RealEstatePage);
        EXPECT_EQ(Named<QWidget>("pnlPartialDisposal")->isVisibleTo(driver->Screen()), part.shown);
        if (part.shown) {
            // With 40% disposed of, 60% of each base of 1000 is carried forward, which is 600.
            for (const char* name : {"IndCostbaseCFEdit", "DisCostbaseCFEdit", "RedCostbaseCFEdit"})
                EXPECT_EQ(Shown(name), 600) << name;
        }
    }
}

TEST_F(CGTSummaryScreensTest, ADeferrableGainAsksAndAnsweringNoExplainsTheConcession)
{
    Asset(451, "SA", "01/07/2005", "01/03/2015", 5000, [] { SetFieldChecked(720); });
    Go(SharesPage);
    qarn::test::SaveScreenshot(&window, "page_2016");
    EXPECT_GE(Shown("DisGainEdit"), 1);
    EXPECT_TRUE(Named<QGroupBox>("pnlDefer")->isVisibleTo(driver->Screen()));
    // Yes is already selected when the page opens, so the concession message stays hidden until
    // the user answers No.
    EXPECT_TRUE(Named<TTaxRadioButton>("rbDeferYes")->isChecked());
    EXPECT_FALSE(Named<TTextLbl>("MsgLabel1")->isVisibleTo(driver->Screen()));

    Click("rbDeferNo");
    auto* message = Named<TTextLbl>("MsgLabel1");
    EXPECT_TRUE(message->isVisibleTo(driver->Screen()));
    EXPECT_EQ(message->GetPlainText(), Concession);
    // Read while the page is open: the click alone has put the message into the field. The later
    // check through StoredText shows that it also survives Next.
    EXPECT_EQ(GetFieldStr(1142), Concession + "\n");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), SharesPage + 1);
    EXPECT_EQ(StoredText(451, 1142), Concession + "\n");
    EXPECT_TRUE(StoredChecked(451, 1149));
}

TEST_F(CGTSummaryScreensTest, EachPrintButtonStoresThePageFirst)
{
    QStringList printed;
    // Stands in for the printing itself: it records the report name and returns true. It runs
    // inside the button's click, so its field checks see the worksheet as it is at the moment of
    // printing.
    ReportPrinting().PrintReport = [&](const QString& name, int bits) {
        EXPECT_EQ(bits, 2);
        // The page's results are in the worksheet by then.
        EXPECT_EQ(GetFieldVal(1135), 4000) << name.toStdString();
        printed << name;
        return true;
    };
    Asset(451, "SA", "01/07/2005", "01/03/2015", 5000, [] {
        SetFieldLst(738, new QStringList{"01/07/2014", "01/07/2014", "x", "0", "0", ""});
        // A value that cannot be the result. The hook expects 4000, so it passes only if the page
        // has stored its own figure before printing.
        SetFieldVal(1135, 1);
    });
    Go(SharesPage);
    qarn::test::SaveScreenshot(&window, "page_2016_payments");
    EXPECT_TRUE(Edit("DisCapGainEdt")->isVisibleTo(driver->Screen()));
    auto* nonAssessable = Named<TTaxButton>("PrintNonAssBtn");
    EXPECT_TRUE(nonAssessable->isEnabled());
    EXPECT_TRUE(nonAssessable->isVisibleTo(driver->Screen()));
    for (const char* name : {"PrintCGTWshtBtn", "PrintAssRegtBtn", "PrintNonAssBtn"})
        Click(name);
    // Comparing the whole list also proves the order and that each click printed exactly once.
    EXPECT_EQ(printed, (QStringList{"CGTWorksheet", "CGTAssetRegister", "NonAssessablePaymentsWorksheet"}));

    // Real estate has no such worksheet; without payments the button is hidden.
    driver->Press("btnNext");
    const struct {
        int kind;
        int page;
        bool payments;
        bool enabled;
        // Enabled and visible are separate rules. Real estate with payments shows the button but
        // disables it; shares without payments keep it enabled but hidden.
        bool visible;
    } cases[] = {{454, RealEstatePage, true, false, true}, {451, SharesPage, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Asset(c.kind, "SA", "01/07/2005", "01/03/2015", 5000, [&] {
            if (c.payments)
                SetFieldLst(738, new QStringList{"01/07/2014", "01/07/2014", "x", "0", "0", ""});
            else
                ClearField(738);
        });
        driver->Show(c.page);
        nonAssessable = Named<TTaxButton>("PrintNonAssBtn");
        EXPECT_EQ(nonAssessable->isEnabled(), c.enabled);
        EXPECT_EQ(nonAssessable->isVisibleTo(driver->Screen()), c.visible);
        EXPECT_FALSE(Edit("DisCapGainEdt")->isVisibleTo(driver->Screen()));
        driver->Press("btnNext");
    }
}

TEST_F(CGTSummaryScreensTest, UnreadableDatesCountAsNoDateAndTheWholeResultIsStored)
{
    Asset(454, "RA", "01/07/2005", "01/03/2015", 5000, [] {
        // There is no month 13, and the row below has a letter in its day. Neither date may stop
        // the calculation: the gain is still 5000 - 1000 = 4000, unaffected by the 700 of the
        // undated row.
        SetFieldStr(1151, QStringLiteral("31/13/2014"));
        SetFieldLst(737, new QStringList{"1 - Acquisition", "3x/02/2014", "", "Bad date", "700", "", "", ""});
    });
    Go(RealEstatePage);
    EXPECT_EQ(Shown("DisGainEdit"), 4000);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), RealEstatePage + 1);
    EXPECT_EQ(Stored(454, 1135), 4000);
    EXPECT_EQ(Stored(454, 1134), 1000);
    InWorksheet(454, [] {
        // Field 1102 is the asset register as a flat list of cells, so finding the row's caption
        // in it shows that the register was stored along with the figures.
        const QStringList* registerRows = GetFieldLst(1102);
        ASSERT_NE(registerRows, nullptr);
        EXPECT_TRUE(registerRows->contains("Capital proceeds"));
    });
}

TEST_F(CGTSummaryScreensTest, LeavingAnOtherAssetsSummaryCopiesItIntoTheCombinedWorksheet)
{
    Asset(1869, "OA", "01/07/2005", "01/03/2015", 5000);
    Go(2070);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2071);
    // The test writes to kind 1869 alone, so the name and the gain found in kind 456 come from
    // leaving the page.
    InWorksheet(456, [] {
        EXPECT_EQ(GetFieldStr(710), "Asset");
        EXPECT_EQ(GetFieldVal(1135), 4000);
    });
}

TEST_F(CGTSummaryScreensTest, WorthlessSharesWithProceedsTypedAsZeroKeepTheirLossUpToTheSchedule)
{
    // Written without the Asset helper because the cost must come from the purchase row in field
    // 737, not from ready-made bases in 734 to 736.
    InWorksheet(451, [] {
        SetFieldStr(710, QStringLiteral("Worthless shares"));
        SetFieldStr(714, QStringLiteral("SN"));
        SetFieldStr(726, QStringLiteral("01/07/1995"));
        SetFieldLst(737, new QStringList{"1 - Purchase/Acquisition cost", "15/02/1996", "", "Shares", "10000", "", "",
                                         ""});
    });
    // The proceeds typed as 0 on the event page are the entered zero.
    Go(2013);
    driver->Type(739, QStringLiteral("01/07/2014"));
    driver->Type(742, QStringLiteral("0"));
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 2014);
    // A typed 0 is stored as EnteredZero, so the later pages can tell it from proceeds that were
    // never filled in.
    EXPECT_EQ(Stored(451, 742), EnteredZero);

    driver->Show(SharesPage);
    ASSERT_EQ(driver->Page(), SharesPage);
    // Cost of 10000 less proceeds of nil. The same 10000 is followed from here through field 1141
    // and the choice table to the schedule record.
    EXPECT_EQ(Shown("LossEdit"), 10000);
    EXPECT_EQ(Edit("CPIEventQtrEdit")->text(), "68.70");
    driver->Press("btnNext");
    EXPECT_TRUE(StoredChecked(451, 1196));
    EXPECT_EQ(Stored(451, 1141), 10000);
    InWorksheet(451, [] {
        // The lists the printed worksheet and register show.
        const QStringList* worksheet = GetFieldLst(1105);
        ASSERT_NE(worksheet, nullptr);
        // The match is on a whole list entry, so the five leading spaces of the padded number are
        // part of what is expected.
        EXPECT_TRUE(worksheet->contains(QStringLiteral("     1.038"))) << worksheet->join('|').toStdString();
        const QStringList* assetRegister = GetFieldLst(1102);
        ASSERT_NE(assetRegister, nullptr);
        EXPECT_TRUE(assetRegister->contains(QStringLiteral("Capital proceeds")));
    });

    // The disposal's loss is a row of the choice table.
    driver->Show(2103);
    ASSERT_EQ(driver->Page(), 2103);
    auto* grid = Named<QarnGrid>("XGrid1_Dsgn");
    ASSERT_NE(grid, nullptr);
    // Grid rows are searched from 1, so 0 can mean not found. The loop ends at the first match
    // because row is then no longer 0.
    int row = 0;
    for (int r = 1; r <= grid->RowCount() && !row; ++r)
        if (grid->GetCell(1, r) == QLatin1String("Worthless shares - Disposal"))
            row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetCell(10, row).toDouble(), 10000);
    // Leaving the table puts the loss into the schedule record of the return.
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), 2103);
    EXPECT_EQ(Stored(2224, 729), 10000);
}

TEST_F(CGTSummaryScreensTest, TheRegistersGainDeferredCodeIsTheSameOnEveryVisit)
{
    // A loss after a marriage breakdown rollover: the summary settles its own deferral
    // answer to No on the first visit. The depreciating-asset register goes by the
    // rollover answers alone; the other assets' register counts that No as well.
    const auto rollover = [] {
        SetFieldChecked(720);
        SetFieldChecked(722);
    };
    const struct {
        // Both records are losses: 8000 against a cost of 10000, and 500 against a base of 1000.
        // With the same rollover answers the code is Y in the first register and N in the second.
        int page, kind;
        std::function<void()> record;
        const char* code;
    } cases[] = {
        {DepreciatingPage, 458, [&] { Depreciating(8000, rollover); }, "Y"},
        {RealEstatePage, 454, [&] { Asset(454, "RA", "01/07/2005", "01/07/2014", 500, rollover); }, "N"},
    };
    for (const auto& c : cases) {
        // Seeded once, outside the visit loop, so the second visit starts from the answers the
        // first one stored. Seeding on each visit would hide a code that changes once No has been
        // saved.
        c.record();
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(testing::Message() << "page " << c.page << ", visit " << visit);
            Go(c.page);
            auto* grid = Named<QarnGrid>("AssetRegisterXGrid");
            int row = 1;
            while (row < grid->RowCount() && grid->GetCell(3, row) != "Capital proceeds")
                ++row;
            // The search stops on the last row, so reaching RowCount means that no earlier row had
            // the caption.
            ASSERT_LT(row, grid->RowCount());
            EXPECT_EQ(grid->GetCell(9, row), c.code);
            driver->Press("btnNext");
            // The stored register is read next, so the page must really have been left; otherwise
            // the check would look at older contents.
            ASSERT_NE(driver->Page(), c.page);
            InWorksheet(c.kind, [&] {
                const QStringList* stored = GetFieldLst(1102);
                ASSERT_TRUE(stored);
                // The caption is in column 3 of the grid and the code in column 9, hence 6 places
                // further on in the flat list. QStringList::value returns an empty string past the
                // end, so a list cut short fails the comparison instead of reading out of range.
                EXPECT_EQ(stored->value(stored->indexOf("Capital proceeds") + 6), c.code) << "the stored register";
                EXPECT_TRUE(FieldChecked(1149));
            });
        }
    }
}
