// Amounts of the printed return read back at their labels where a label once named the
// wrong property: the share scheme totals, the declaration's lodgment reference after a
// rollover, the rental properties' headings, the download date of the health details,
// the order of the deductions; and the solely earned income worksheet, which prints once
// its page has been shown.
#include "ScreenFixture.h"

#include "calc/CalcHooksInstall.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/RolloverRules.h"
#include "core/WorksheetStore.h"
#include "model/ModelPrefill.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "reports/ReportDataBits.h"
#include "screens/reports/PrintItems.h"
#include "screens/reports/PrintSelection.h"

#include <QtCore/QScopeGuard>

#include <gtest/gtest.h>

namespace PrintedReturnLabelsTestUnit {

// Each call gathers the field data afresh and hands it over as XML before the report loads, so a
// test that changes a field has to print again to see it. The pages are returned by value and stay
// usable after the local form is gone.
std::vector<TPreparedPage> Print(const QString& name, int bits = rdAllData | rdPrefillItems)
{
    TFRHelper helper;
    LoadData(helper, bits);
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), name, true);
    return form.TaxReturnReport().PreparedPages();
}

// The text of the box on the label's line, right of it; "(no label)" when none prints.
QString AtLabel(const std::vector<TPreparedPage>& pages, const QString& label)
{
    // The first text equal to the label, in page and item order, settles the answer. A label with
    // nothing to its right gives a null string, which compares equal to an empty one, so a test
    // expecting QString() accepts a blank box but still fails when the label itself is absent.
    for (const TPreparedPage& page : pages)
        for (const TPreparedItem& item : page.Items) {
            if (item.Kind != TReportObjectKind::Text || item.Text != label)
                continue;
            // The nearest text to the right wins, whatever order the items come in. With the
            // label's left at 10 and boxes at 120 and then 60, the box at 120 is taken first and
            // then replaced by the one at 60. Tops may differ by less than 0.5 and still count as
            // one line.
            const TPreparedItem* box = nullptr;
            for (const TPreparedItem& other : page.Items)
                if (other.Kind == TReportObjectKind::Text && &other != &item &&
                    std::abs(other.Rect.top() - item.Rect.top()) < 0.5 && other.Rect.left() > item.Rect.left() &&
                    (!box || other.Rect.left() < box->Rect.left()))
                    box = &other;
            return box ? box->Text : QString();
        }
    return QStringLiteral("(no label)");
}

// Every printed text, in order.
QStringList Texts(const std::vector<TPreparedPage>& pages)
{
    QStringList texts;
    for (const TPreparedPage& page : pages)
        for (const TPreparedItem& item : page.Items)
            if (item.Kind == TReportObjectKind::Text)
                texts << item.Text;
    return texts;
}

// The top of the label on the printed page (pages 300 mm apart).
double TopOf(const std::vector<TPreparedPage>& pages, const QString& label)
{
    // The page index is added in so that positions compare across pages: a label 40 from the top
    // of the second page gives 1 * 300 + 40 = 340, below everything on the first.
    for (size_t index = 0; index < pages.size(); ++index)
        for (const TPreparedItem& item : pages[index].Items)
            if (item.Kind == TReportObjectKind::Text && item.Text == label)
                return double(index) * 300 + item.Rect.top();
    // A missing label sorts before every printed one, so an order check that starts at -1 fails on
    // it.
    return -1;
}

} // namespace PrintedReturnLabelsTestUnit

using namespace PrintedReturnLabelsTestUnit;

TEST(PrintedReturnLabels, ShareSchemeTotalsStandAtTheirOwnLabels)
{
    // The two amounts differ, so totals printed at each other's labels would fail both checks.
    SetFieldVal(2578, 1111);
    SetFieldVal(2707, 222);
    const auto pages = Print(QStringLiteral("TaxReturn"));
    EXPECT_EQ(AtLabel(pages, QStringLiteral("12 Share schemes: total assessable discount")), QStringLiteral("1,111.00"));
    EXPECT_EQ(AtLabel(pages, QStringLiteral("12 Share schemes: foreign source discounts")), QStringLiteral("222.00"));
}

TEST(PrintedReturnLabels, TheDeclarationShowsTheLodgmentReferenceNotLastYearsLosses)
{
    // Last year's net capital losses carried forward, rolled into this year's return.
    SetFieldVal(175, 5000);
    RolloverCarriedForwardAmounts();
    ASSERT_EQ(GetFieldVal(1429), 5000);
    const auto before = Print(QStringLiteral("TaxReturn"));
    // An empty string, not "(no label)": the label must print with nothing beside it while field
    // 1429 holds 5000.
    EXPECT_EQ(AtLabel(before, QStringLiteral("Lodgment reference")), QString());
    EXPECT_FALSE(Texts(before).contains(QStringLiteral("5,000.00")));

    SetFieldStr(1479, QStringLiteral("QX7781"));
    const auto lodged = Print(QStringLiteral("TaxReturn"));
    EXPECT_EQ(AtLabel(lodged, QStringLiteral("Lodgment reference")), QStringLiteral("QX7781"));
}

TEST(PrintedReturnLabels, RentalPropertiesAreHeadedByTheirNumber)
{
    // The kind 1725 cannot be mistaken for property number 1 or 2, so a heading that took its
    // number from field 744 would show up as "Rental property 1725".
    const struct {
        const char* street;
        int depreciationKind; // 0: none
    } properties[] = {{"1 Long Street", 0}, {"2 Long Street", 1725}};
    int number = 0;
    for (const auto& property : properties) {
        // The number runs 1, 2 and must be the same in CreateWorksheet and FreeWorksheet within a
        // pass. The report is printed only after both passes, so each property's fields have to
        // outlast its FreeWorksheet call.
        CreateWorksheet(4, ++number);
        SetFieldStr(748, QLatin1String(property.street));
        SetFieldStr(712, QStringLiteral("HOBART"));
        if (property.depreciationKind)
            SetFieldVal(744, property.depreciationKind);
        SetFieldVal(717, 100 * number);
        FreeWorksheet(4, number);
    }
    const QStringList texts = Texts(Print(QStringLiteral("RentalPropertySchedule")));
    // The list's contains compares whole texts, so the double space and the two trailing spaces
    // are part of what is expected.
    EXPECT_TRUE(texts.contains(QStringLiteral("Rental property 1: 1 Long Street  HOBART  "))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Rental property 2: 2 Long Street  HOBART  "))) << texts.join('|').toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("Rental property 1725")).size(), 0);
    // Here filter counts texts containing the words; two are expected although only the second
    // property sets field 744.
    EXPECT_EQ(texts.filter(QStringLiteral("Depreciation worksheet number")).size(), 2);
}

TEST(PrintedReturnLabels, HealthDetailsShowTheDateTheyWereDownloaded)
{
    // The prefill hooks are shared state, so the guard clears them even if the test leaves early;
    // otherwise later tests would see this health fund.
    const auto reset = qScopeGuard([] { ModelPrefill() = TModelPrefill(); });
    // Both returns spell out the same optional type because the lambda's return type is deduced
    // from them. Any other id or list gets an empty optional.
    ModelPrefill().LoadList = [](const QString& id, const QString& list) {
        if (id != QLatin1String("MLS") || list != QLatin1String("MLSPolicies"))
            return std::optional<QList<TModelPrefillItem>>();
        return std::optional<QList<TModelPrefillItem>>(
            QList<TModelPrefillItem>{{{"FundDetails", ""}, {"FundDetails/FundCode", "HCF"}}});
    };
    ModelPrefill().LastDownloaded = [](const QString& id) {
        return id == QLatin1String("MLS") ? QStringLiteral("3/07/2014 9:15:00") : QString();
    };
    const auto pages = Print(QStringLiteral("TaxReturn"));
    EXPECT_TRUE(AtLabel(pages, QStringLiteral("Private health details downloaded on")).startsWith(QStringLiteral("3/07/2014")))
        << AtLabel(pages, QStringLiteral("Private health details downloaded on")).toStdString();

    // Cleared before the guard does it, so that the second print runs without a download date: the
    // label stays and its box is blank.
    ModelPrefill() = TModelPrefill();
    EXPECT_EQ(AtLabel(Print(QStringLiteral("TaxReturn")), QStringLiteral("Private health details downloaded on")), QString());
}

TEST(PrintedReturnLabels, DeductionsPrintInTheOrderOfTheirItems)
{
    const struct {
        const char* report;
        QStringList labels;
    } lists[] = {
        {"TaxReturn",
         {"D9 Gifts or donations", "D10 Cost of managing tax affairs", "D11 Deductible amount of undeducted purchase price"}},
        {"PriorYearDeductions",
         {"D9 Gifts or donations", "D10 Cost of managing tax affairs", "D11 Foreign pension: deductible UPP",
          "D12 Personal super contributions", "D13 Deduction for project pool", "D14 Forestry managed investments",
          "D15 Other deductions"}},
    };
    for (const auto& list : lists) {
        const auto pages = Print(QLatin1String(list.report), rdAllData | rdPrefillItems | rdInformationOnly);
        double last = -1;
        for (const QString& label : list.labels) {
            const double top = TopOf(pages, label);
            EXPECT_GT(top, last) << list.report << ": " << label.toStdString();
            // Keeping the largest top stops one misplaced label from lowering the bar. With tops
            // 100, 80, 90 both 80 and 90 fail, and a missing label's -1 leaves the mark at 100.
            last = std::max(last, top);
        }
    }
}

namespace PrintedReturnLabelsTestUnit {

// Records the templates a print asks for.
class TTemplateNames final : public IPrintSelectionJob {
public:
    // Only the template name is kept; the other overrides do nothing, so a print run here leaves
    // just the list of names.
    void Load(const QString& name, bool) override { Loaded << name; }
    void FillGrids(const QStringList&) override {}
    void FillGridTags() override {}
    void LoadCGTSectionData() override {}
    void Show() override {}
    QStringList Loaded;
};

class SolelyEarnedWorksheetTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
        InstallCalcHooks();
    }
};

} // namespace PrintedReturnLabelsTestUnit

TEST_F(SolelyEarnedWorksheetTest, PrintsOnceItsPageHasBeenShown)
{
    // Eligible, with interest the solely earned income worksheet splits.
    SetFieldStr(27, QStringLiteral("01/01/1970"));
    SetFieldChecked(4);
    SetFieldVal(73, 1000);
    CalcTotals();
    // A new job for each call keeps names from the earlier run out of the later answer.
    auto printed = [] {
        TTemplateNames job;
        TPrintRun(job).PrintItem(QStringLiteral("SCCWorksheets"), QString());
        return job.Loaded.contains(QStringLiteral("SuperCoContributionSolelyEarnedIncome"));
    };
    // The calculated totals alone must not bring the worksheet into the print or preselect it.
    EXPECT_FALSE(printed());
    EXPECT_FALSE(PrintItemPreSelected(QStringLiteral("SCCWorksheets")));

    StartHost(7809);
    ASSERT_EQ(driver->Page(), 7809);
    // The test never sets field 2830 itself; it is expected to be checked, as a check box, once
    // page 7809 has been shown.
    EXPECT_TRUE(FieldChecked(2830));
    EXPECT_EQ(FieldType(2830), dtCheckBox);
    EXPECT_TRUE(printed());
    EXPECT_TRUE(PrintItemPreSelected(QStringLiteral("SCCWorksheets")));
}
