// The pages around the two ways of entering capital gains: the foreign-resident
// question, the managed-funds preview gate, the two summaries and the schedule preview.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/WorksheetStore.h"
#include "reports/ReportDataBits.h"
#include "screens/common/ReportPrinting.h"
#include "screens/reports/ReportHelper.h"
#include "screens/reports/ReportPreview.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace CGTItemSummariesTestUnit {

// Fills the field store directly with answers, funds and choice-table rows, opens a page, and
// compares what its grids and labels show as text. The report functions are reached through one
// shared set of hooks, which tests replace to count calls, fail or throw. Those hooks outlive a
// single test, so TearDown puts them back. Tests that loop over several cases keep one store
// throughout, which makes the clearing of fields and the order of the cases matter.
class CGTItemSummariesTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
    }
    void TearDown() override
    {
        // Some hooks capture local variables of a test by reference, and these no longer exist
        // once the test body ends. The hooks are emptied before the base class takes the screen
        // down, so none can be called late.
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    QarnGrid* Grid(const char* name) const { return Named<QarnGrid>(name); }
    // Collects the cells as displayed, in column order, so the expected values include formatting
    // such as "450.00".
    QStringList Row(const char* grid, int row) const
    {
        QStringList cells;
        for (int column = 0; column < Grid(grid)->ColCount(); ++column)
            cells << Grid(grid)->GetCell(column, row);
        return cells;
    }
    QString Totals(const char* label) const { return Named<TTextLbl>(label)->GetPlainText(); }
    static void AddFund(const QString& name, double netGains, double currentGains)
    {
        // Each fund takes the number after the last existing one, so repeated calls add records
        // instead of overwriting the first.
        const int number = WorkSheetRecCount(799) + 1;
        CreateWorksheet(799, number);
        SetFieldStr(739, name);
        SetFieldVal(716, netGains);
        SetFieldVal(717, currentGains);
        FreeWorksheet(799, number);
    }
    // A choice-table row: description, indexed, discount, method, other and net gain.
    static QStringList ChoiceRow(const char* description, const char* indexed, const char* discount,
                                 const char* method, const char* other, const char* net)
    {
        // Every row takes exactly 25 cells, with the unused ones left empty. Rows are joined into
        // one flat list, so the description of the second row lies at index 25 + 1 = 26, and a
        // different length would shift all the rows after it.
        QStringList cells(25);
        cells[1] = QLatin1String(description);
        cells[5] = QLatin1String(indexed);
        cells[6] = QLatin1String(discount);
        cells[8] = QLatin1String(method);
        cells[9] = QLatin1String(other);
        cells[18] = QLatin1String(net);
        return cells;
    }
    static void SetList(int field, const QStringList& lines)
    {
        auto list = std::make_unique<QStringList>(lines);
        // The store owns the list once it reports success, so the pointer is released. If it
        // declines, the list is freed here.
        if (SetFieldLst(field, list.get()))
            list.release();
    }
};

} // namespace CGTItemSummariesTestUnit

using namespace CGTItemSummariesTestUnit;

TEST_F(CGTItemSummariesTest, TheForeignResidentQuestionRoutesToTheEntryMethod)
{
    // Page 2122 needs Yes together with both fields. Dropping either one leads to 2123, and No
    // leads to 2125 even when both are set.
    const struct {
        const char* name;
        const char* button;
        bool fundAnswer, prefilled;
        int page;
    } cases[] = {
        {"Yes with pre-filled fund data", "btnYes", true, true, 2122},
        {"Yes with a fund answer but nothing pre-filled", "btnYes", true, false, 2123},
        {"Yes with pre-filled data but no fund answer", "btnYes", false, true, 2123},
        {"No", "btnNo", true, true, 2125},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Both fields are written or cleared on each pass. Otherwise the third row would still
        // have the fund answer left by the second.
        row.fundAnswer ? SetFieldChecked(2355) : ClearField(2355);
        row.prefilled ? SetFieldChecked(2360) : ClearField(2360);
        Go(2002);
        if (row.page == 2122)
            qarn::test::SaveScreenshot(&window, "page_2002");
        driver->Press(QLatin1String(row.button));
        EXPECT_EQ(driver->Page(), row.page);
    }
}

TEST_F(CGTItemSummariesTest, TheDownloadNoticeWaitsForThePreviewButton)
{
    // Field 3032 holds the gate closed until the preview button has been used.
    SetFieldChecked(3032);
    Go(2002);
    Go(2122);
    qarn::test::SaveScreenshot(&window, "page_2122");
    auto* button = Named<TTaxButton>("TaxButton1");
    EXPECT_EQ(FocusName(), "TaxButton1");

    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 2122);
    EXPECT_EQ(Texts(), QStringList{"Please preview or print your data before proceeding."});
    EXPECT_EQ(FocusName(), "TaxButton1");

    // A preview that failed still opens the gate, so a report that cannot be shown never
    // keeps the user here; the button is back either way.
    QStringList printed;
    // Stands in for the real printing, notes each call and reports failure. The button is checked
    // from inside the call, because it is disabled only while the report is being produced.
    ReportPrinting().PrintReport = [&](const QString& name, int bits) {
        printed << QStringLiteral("%1/%2").arg(name).arg(bits);
        EXPECT_FALSE(button->isEnabled());
        return false;
    };
    button->click();
    // Comparing the whole list also proves that one click asks for one report.
    EXPECT_EQ(printed, QStringList{QStringLiteral("ManagedFunds/%1").arg(rdAllData | rdPrefillItems)});
    EXPECT_FALSE(FieldChecked(3032));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(LogLinesWith("User selected Preview or Print"), 1);
    // The earlier refusal is removed, so the empty list of texts afterwards shows that Next raised
    // no message of its own.
    qarn::test::Dialogs().Reset();
    Next();
    EXPECT_EQ(driver->Page(), 2123);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(CGTItemSummariesTest, BackLeavesTheDownloadNoticeWithoutAPreview)
{
    SetFieldChecked(3032);
    // Visiting 2002 first gives Back a page to return to.
    Go(2002);
    Go(2122);
    PressBack();
    EXPECT_EQ(driver->Page(), 2002);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(CGTItemSummariesTest, TheDirectEntrySummaryAddsTheFundsToTheItem)
{
    // The totals add the fund to the item: 1200 + 300 = 1500 for the net gain and 2400 + 600 =
    // 3000 for the current year gains. The grids still show the two sources separately.
    SetFieldVal(1578, 1200);
    SetFieldVal(1579, 2400);
    SetFieldVal(175, 0);
    AddFund(QStringLiteral("Growth Fund"), 300, 600);
    Go(2140);
    qarn::test::SaveScreenshot(&window, "page_2140");
    EXPECT_EQ(Row("grdMF", 1), (QStringList{"Growth Fund", "300", "600"}));
    EXPECT_EQ(Row("grdCGT", 1), (QStringList{"", "1200", "2400", "0"}));
    const QString totals = Totals("TextLbl1");
    for (const char* mark : {"18A Net capital gain $ 1500 ", "18H Total current year capital gains $ 3000 ",
                             "later income years $ 0"})
        EXPECT_TRUE(totals.contains(QLatin1String(mark))) << mark << " in " << totals.toStdString();
    Next();
    EXPECT_EQ(driver->Page(), 2201);
}

TEST_F(CGTItemSummariesTest, TheWorksheetSummaryShowsTheGainTheMethodChose)
{
    // The "Indexed" row shows its indexed amount of 500 as the gain. Without a method, NAB shows
    // 0.00 although it has two amounts, while Boat, which has only a discount amount, shows 300.
    // The last row has no description and gets no line of its own.
    SetList(803, ChoiceRow("Shares in BHP", "500", "900", "Indexed", "", "450") +
                     ChoiceRow("Shares in NAB", "500", "900", "", "", "0") +
                     ChoiceRow("Boat", "", "300", "", "", "150") + ChoiceRow("", "", "", "", "70", "70"));
    CreateWorksheet(469, 1);
    SetFieldVal(1133, 250);
    FreeWorksheet(469, 1);
    // The current year total is this stored 1800 as it stands; the fund's 600 is not added to it.
    SetFieldVal(169, 1800);
    AddFund(QStringLiteral("Growth Fund"), 300, 600);
    Go(2130);
    qarn::test::SaveScreenshot(&window, "page_2130");
    EXPECT_EQ(Row("grdCGT", 1), (QStringList{"Shares in BHP", "450.00", "500.00", "0"}));
    EXPECT_EQ(Row("grdCGT", 2), (QStringList{"Shares in NAB", "0.00", "0.00", "0"}));
    EXPECT_EQ(Row("grdCGT", 3), (QStringList{"Boat", "150.00", "300.00", "0"}));
    // The line after the assets carries the 250 from worksheet 469 in the losses column.
    EXPECT_EQ(Row("grdCGT", 4), (QStringList{"Unapplied other losses", "0.00", "0.00", "250"}));
    EXPECT_TRUE(Grid("grdMF")->isVisibleTo(driver->Screen()));
    const QString totals = Totals("lblTotals");
    // The net gain is 450 + 0 + 150 from the assets plus 300 from the fund, which makes 900. The
    // 70 of the row without a description is left out.
    for (const char* mark : {"Net capital gain $ 900 ", "capital gains $ 1800 ", "later income years $ 250"})
        EXPECT_TRUE(totals.contains(QLatin1String(mark))) << mark << " in " << totals.toStdString();
    Next();
    // On to page 2105, which with nothing deferred passes itself over, as 2104 does.
    EXPECT_EQ(driver->Page(), 2112);
    QList<int> history;
    for (int i = 0; i < HistoryList.Count(); ++i)
        history << HistoryList.GetPageIdxAt(i);
    // The summary must remain in the history although the pages straight after it were passed
    // over.
    EXPECT_TRUE(history.contains(2130));
}

TEST_F(CGTItemSummariesTest, AHiddenFundsTableMovesTheItemTableUp)
{
    // The order of the cases matters: the fund added for the second stays in the store, and the
    // first needs a store without one. In the second it is the answer in field 2354 that hides the
    // table, not a lack of funds.
    const struct {
        const char* name;
        int page;
        bool fund, fundAnswer;
        int cgtTop, totalTop;
    } cases[] = {
        {"direct entry without a managed fund", 2140, false, false, 60, 200},
        {"worksheets with a managed-funds answer, though a fund exists", 2130, true, true, 70, 220},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.fund)
            AddFund(QStringLiteral("Growth Fund"), 300, 600);
        if (row.fundAnswer)
            SetFieldChecked(2354);
        Go(row.page);
        EXPECT_FALSE(Grid("grdMF")->isVisibleTo(driver->Screen()));
        EXPECT_EQ(Grid("grdCGT")->y(), row.cgtTop);
        EXPECT_EQ(Named<QWidget>("pnlTotal")->y(), row.totalTop);
    }
}

TEST_F(CGTItemSummariesTest, TheSchedulePreviewOpensTheWayOnOnceBuilt)
{
    SetFieldChecked(2668);
    InstallReportPrinting();
    Go(2111);
    // Next stays disabled until the step that runs after the page is shown has built the preview,
    // so the state is checked on both sides of the wait.
    EXPECT_FALSE(host->btnNext->isEnabled());
    driver->WaitForAfterShow();
    EXPECT_TRUE(host->btnNext->isEnabled());
    EXPECT_TRUE(host->btnPrev->isEnabled());
    auto* preview = Named<TReportPreviewControl>("ReportPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->PageCount(), 1);
    EXPECT_DOUBLE_EQ(preview->ZoomFactor(), 0.95);
    EXPECT_FALSE(Named<QWidget>("lblEarnout")->isVisibleTo(driver->Screen()));
    qarn::test::SaveScreenshot(&window, "page_2111");
    Next();
    EXPECT_EQ(driver->Page(), 2201);
    // Field 2668 was checked at the start and is cleared by the time the page has been left.
    EXPECT_FALSE(FieldChecked(2668));
}

TEST_F(CGTItemSummariesTest, AScheduleThatCannotBePreparedStillOpensTheWayOn)
{
    // One line in field 2873 is enough to show the earn-out label, which stays hidden in the test
    // above where the field is unset.
    SetList(2873, {QStringLiteral("Earnout")});
    ReportPrinting().PreviewInArea = [](QScrollArea&, const QString&, double) {
        // The exception must be caught on the page's side: it ends as one dialog and one log line,
        // and both navigation buttons are still enabled.
        throw std::runtime_error("template gone");
    };
    // Queued before the page opens, because the message comes up during the after-show step and
    // needs an answer waiting.
    qarn::test::Dialogs().Answer(mrOk);
    Go(2111);
    EXPECT_TRUE(Named<QWidget>("lblEarnout")->isVisibleTo(driver->Screen()));
    driver->WaitForAfterShow();
    EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_TRUE(host->btnNext->isEnabled());
    EXPECT_TRUE(host->btnPrev->isEnabled());
    EXPECT_EQ(LogLinesWith("template gone"), 1);
}
