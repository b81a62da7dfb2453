/*
 * Checks how the report helper loads data through a converter, publishes it as an XML document and
 * loads report templates into a report. A recording converter stands in for the real loads, so the
 * tests see which loads ran, in what order and with which capital gains flag. The flag, the page
 * index and the published document are global, and destroying a helper changes the flag and the
 * document, so the tests watch the helper's lifetime closely.
 */
#include "ReportsTestSupport.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "model/QarnData.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"

#include <gtest/gtest.h>

namespace FRHelperTestUnit {

// Records the converter's loads in the order they run.
class TRecordingConverter final : public IReportConverter {
public:
    // Keeps a reference to the caller's list. The tests declare the list before the helper that
    // owns the converter, so the list outlives it.
    explicit TRecordingConverter(QStringList& calls) : FCalls(calls) {}
    void LoadFromFieldsArray(TQarnData&) override { FCalls << "all"; }
    // Also records the capital gains flag at the moment of the load, which shows whether the
    // helper had switched it on by then.
    void LoadCGTStuff(TQarnData&) override { FCalls << (CGTModuleActive ? "cgt in module" : "cgt"); }
    void LoadPrefillItemsFromFieldsArray(TQarnData&) override { FCalls << "prefill"; }
    void LoadInfoOnlyItemsFromFieldsArray(TQarnData&) override { FCalls << "infoonly"; }
    void LoadPersonalDataFromFieldsArray(TQarnData&) override { FCalls << "personal"; }

private:
    QStringList& FCalls;
};

} // namespace FRHelperTestUnit

using FRHelperTestUnit::TRecordingConverter;

TEST(FRHelper, LoadDataRunsTheBitsInTableOrderThenSerializes)
{
    // The bits are 1 for all, 2 for capital gains, 4 for prefill, 8 for information only and 16
    // for personal data. So 20 is 4 + 16 and 9 is 1 + 8, while 32, 64 and 128 load nothing.
    const struct {
        int Bits;
        QStringList Calls;
    } cases[] = {
        {20, {"prefill", "personal"}},
        {0, {}},
        {255, {"all", "cgt in module", "prefill", "infoonly", "personal"}},
        {9, {"all", "infoonly"}},
        {32 | 64 | 128, {}},
    };
    for (const auto& c : cases) {
        QStringList calls;
        TFRHelper helper(std::make_unique<TRecordingConverter>(calls));
        // There is no document until LoadData has run.
        EXPECT_EQ(helper.QarnDataXML(), nullptr);
        LoadData(helper, c.Bits);
        EXPECT_EQ(calls, c.Calls) << c.Bits;
        // Also without a bit the (empty) snapshot is written.
        ASSERT_NE(helper.QarnDataXML(), nullptr) << c.Bits;
        EXPECT_STREQ(helper.QarnDataXML()->document_element().name(), "QarnDataStore");
        EXPECT_TRUE(helper.QarnDataXML()->document_element().child("TQarnData")) << c.Bits;
    }
}

TEST(FRHelper, PreloadingCreatesAllThenInformationOnlyThenPrefillData)
{
    QStringList calls;
    // With true as first argument the constructor does the loads itself. Information only runs
    // before prefill here, the reverse of the order LoadData uses.
    TFRHelper helper(true, std::make_unique<TRecordingConverter>(calls));
    EXPECT_EQ(calls, (QStringList{"all", "infoonly", "prefill"}));
    EXPECT_NE(helper.QarnDataXML(), nullptr);
}

TEST(FRHelper, DestroyingEmptiesThePublishedDocumentAndRestoresTheCapitalGainsFlag)
{
    PublishSections("<PersonalDetails><Surname type=\"TQarnStringField\">Smith</Surname></PersonalDetails>");
    for (const int page : {2010, 105}) {
        Global::SetPageIndex(page);
        // Starts each case with the opposite of the flag expected at the end. The helper's
        // destruction sets the flag from the page index, on for page 2010 and off for 105, and
        // does not bring back the value found.
        CGTModuleActive = page != 2010;
        {
            QStringList calls;
            TFRHelper helper(std::make_unique<TRecordingConverter>(calls));
            LoadData(helper, rdCGTSection);
            // Publishes the helper's own document, so its destruction at the end of this block
            // must not leave the old content reachable.
            SetQarnData(helper.QarnDataXML());
            EXPECT_TRUE(CGTModuleActive);
            EXPECT_TRUE(QarnDataElement());
        }
        EXPECT_EQ(CGTModuleActive, page == 2010) << page;
        // The published pointer stays usable after the helper is gone; it leads to a document
        // without a root element.
        ASSERT_NE(GetQarnData(), nullptr);
        EXPECT_FALSE(GetQarnData()->document_element());
        EXPECT_FALSE(QarnDataElement());
    }
    TReportBase form;
    // Starts with a text, so that a data set that left the value alone would fail the check. The
    // surname published at the top must be gone and the value set to null.
    QVariant value = QStringLiteral("as passed");
    form.DataSets().Find(QStringLiteral("PersonalDetails"))->GetValue(QStringLiteral("Surname"), value);
    EXPECT_TRUE(value.isNull());
}

TEST(FRHelper, SinglePageLeavesOnlyThatReportPageVisibleAndPreparesWhenAsked)
{
    TReportBase form;
    TReport& report = form.TaxReturnReport();
    ReportLoadSinglePage(report, QStringLiteral("FixtureFourPages"), 3, false);
    const std::vector<TReportPage>& pages = report.Template().Pages;
    // A template of four pages gives five entries. Entry 0 is an extra one that stays visible, so
    // page number 3 is also index 3.
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_TRUE(pages[0].Visible);
    EXPECT_EQ((std::vector<bool>{pages[1].Visible, pages[2].Visible, pages[3].Visible, pages[4].Visible}),
              (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(report.PreparedPages().empty());
    EXPECT_EQ(report.ReportName, "Qarn 2015");

    // The name is found in any case, and the last argument now asks for the pages to be prepared,
    // which gives just the one visible page.
    ReportLoadSinglePage(report, QStringLiteral("fixturefourpages"), 3, true);
    ASSERT_EQ(report.PreparedPages().size(), 1u);
    EXPECT_TRUE(DumpPreparedPages(report.PreparedPages()).contains("\"Sheet 3\""));

    // The pages hidden above are hidden in that report's copy only.
    report.LoadFromResource(QStringLiteral("FixtureFourPages"));
    for (const TReportPage& page : report.Template().Pages)
        EXPECT_TRUE(page.Visible) << page.Name.toStdString();
}

TEST(FRHelper, ReportLoadPreparesAndNamesTheReport)
{
    TReportBase form;
    // The template has two pages. True clears the prepared pages first and false appends, so the
    // two calls leave 2 + 2 pages.
    ReportLoad(form.TaxReturnReport(), QStringLiteral("fixturetwo"), true);
    ReportLoad(form.TaxReturnReport(), QStringLiteral("fixturetwo"), false);
    EXPECT_EQ(form.TaxReturnReport().PreparedPages().size(), 4u);
    EXPECT_EQ(form.TaxReturnReport().ReportName, "Qarn 2015");
    EXPECT_FALSE(form.TaxReturnReport().ShowProgress);
    EXPECT_THROW(ReportLoad(form.TaxReturnReport(), QStringLiteral("missing"), true), EReportTemplateError);
    EXPECT_NE(form.Grid(QStringLiteral("448")), nullptr);
    // The grid number and the data set name with its DS ending lead to the same object.
    EXPECT_EQ(form.Grid(QStringLiteral("448")), form.DataSets().Find(QStringLiteral("Grid448DS")));
}

TEST(FRHelper, GridTagsTakeTheDisplayTextsOfTheirFields)
{
    const struct {
        int Field;
        const char* Tag;
    } tags[] = {{2115, "Tag2115"}, {216, "Tag216"}, {555, "Tag555"}, {557, "Tag557"},
                {559, "Tag559"},   {561, "Tag561"}, {2674, "Tag2674"}};
    // Each field gets its own number plus one, such as "2116" in 2115, so a tag that answered with
    // its field number would be noticed.
    for (const auto& tag : tags)
        SetFieldStr(tag.Field, QString::number(tag.Field + 1));
    TReportBase form;
    TFRHelper::FillGridTags(form.GridTags());
    for (const auto& tag : tags) {
        QVariant value;
        form.GridTags().GetValue(QLatin1String(tag.Tag), value);
        EXPECT_EQ(value.toString(), GetFieldAll(tag.Field)) << tag.Tag;
        // Without this check, a tag and a field that were both empty would pass the comparison
        // above.
        EXPECT_FALSE(value.toString().isEmpty()) << tag.Tag;
    }
}
