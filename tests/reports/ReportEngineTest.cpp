/*
 * Tests the report engine from finding and parsing a template, through laying out bands over data
 * sets, to painting the prepared pages as pictures and PDF. Fake data sets supply rows and note
 * the calls made to them, and TFixtureReport lets the report find them by name. LoadFromResource
 * must come before PrepareReport, whose result is a list of pages with positioned items that most
 * checks read as texts. The painting tests at the end fill such pages by hand and compare pictures
 * dot by dot.
 */
#include "../support/TestSupport.h"
#include "reports/Report.h"
#include "reports/ReportDataSet.h"
#include "reports/ReportPainter.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <map>

namespace ReportEngineTestUnit {

// A data set over a few rows that records every call the engine makes.
class TFakeDataSet final : public TReportDataSet {
public:
    // A countRange above 0 tells the engine to stop after that many records. With the default of 0
    // it goes on until Eof answers true.
    TFakeDataSet(const QString& name, std::vector<std::map<QString, QVariant>> rows, int countRange = 0)
        : FRows(std::move(rows))
    {
        SetUserName(name);
        FRangeEnd = countRange > 0 ? TRangeEnd::Count : TRangeEnd::Eof;
        FRangeEndCount = countRange;
    }
    // Also starts the count of Eof questions anew, so EofAsked covers the latest walk, while Calls
    // goes on over all walks.
    void First() override
    {
        Calls << QStringLiteral("First");
        FRow = 0;
        FEofAsked = 0;
    }
    void Next() override
    {
        Calls << QStringLiteral("Next");
        ++FRow;
    }
    bool Eof() override
    {
        Calls << QStringLiteral("Eof");
        ++FEofAsked;
        return FRow >= int(FRows.size());
    }
    // A name the row lacks, or a position behind the last row, leaves the caller's value
    // untouched.
    void GetValue(const QString& name, QVariant& value) override
    {
        if (FRow < int(FRows.size())) {
            const auto found = FRows[size_t(FRow)].find(name);
            if (found != FRows[size_t(FRow)].end())
                value = found->second;
        }
    }
    // Eof questions per walk: the engine must ask once per record and once at the end.
    int EofAsked() const { return FEofAsked; }
    QStringList Calls;
    std::vector<std::map<QString, QVariant>> FRows;
    int FRow = 0;
    int FEofAsked = 0;
};

// Each row has the same amount, 1234.5, which the master and detail template prints as "1,234.50".
std::vector<std::map<QString, QVariant>> Named(const QStringList& names)
{
    std::vector<std::map<QString, QVariant>> rows;
    for (const QString& name : names)
        rows.push_back({{QStringLiteral("Name"), name}, {QStringLiteral("Amount"), 1234.5}});
    return rows;
}

QStringList Accounts(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Account %1").arg(i);
    return names;
}

// Lines, frames and checks are left out. Texts keep the order in which the engine laid them out,
// which the list comparisons rely on.
QStringList Texts(const TPreparedPage& page)
{
    QStringList texts;
    for (const TPreparedItem& item : page.Items)
        if (item.Kind == TReportObjectKind::Text)
            texts << item.Text;
    return texts;
}

// A report over the given data sets, found by name without regard to case.
struct TFixtureReport {
    // Not owned: the tests declare their data sets before the fixture, so that they outlive the
    // report.
    std::vector<TReportDataSet*> DataSets;
    TReport Report;
    explicit TFixtureReport(std::vector<TReportDataSet*> dataSets) : DataSets(std::move(dataSets))
    {
        // The finder captures this object's address, so a fixture must stay where it was built and
        // not be copied or moved. A null answer leaves the band unbound.
        Report.SetDataSetFinder([this](const QString& name) -> TReportDataSet* {
            for (TReportDataSet* dataSet : DataSets)
                if (dataSet->UserName().compare(name, Qt::CaseInsensitive) == 0)
                    return dataSet;
            return nullptr;
        });
    }
};

// Gives an empty string when the program is not installed, which the PDF test uses to decide
// whether it can run.
QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

QString RunTool(const char* name, const QStringList& arguments)
{
    QProcess process;
    process.start(Tool(name), arguments);
    // Waits without a time limit. Only standard output is returned, so a failed run shows as
    // missing text.
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace ReportEngineTestUnit

using namespace ReportEngineTestUnit;

TEST(ReportEngine, MastersWalkDetailsAnewAndAskEofOncePerRecord)
{
    // Three masters with 2, 0 and 1 details: the detail is walked anew per master.
    TFakeDataSet masters(QStringLiteral("Masters"), Named({"Ann", "Bob", "Cy"}));
    // A detail set whose length depends on the master's current row, which it reads straight from
    // the master. This works only if the engine calls First again for each master.
    struct TDetails final : TReportDataSet {
        TFakeDataSet& Master;
        int Row = 0, Asked = 0;
        QStringList Calls;
        explicit TDetails(TFakeDataSet& master) : Master(master) { SetUserName(QStringLiteral("DETAILS")); FRangeEnd = TRangeEnd::Eof; }
        // The master must stand on one of its three rows here, since the row is the index into the
        // array.
        int Count() const { return std::array{2, 0, 1}[size_t(Master.FRow)]; }
        void First() override { Row = 0; Asked = 0; Calls << "First"; }
        void Next() override { ++Row; }
        bool Eof() override { ++Asked; return Row >= Count(); }
        // Answers any name with its row, so the first detail of Ann prints as "d1 of Ann" after
        // the template has added the master's name.
        void GetValue(const QString&, QVariant& value) override { value = QStringLiteral("d%1").arg(Row + 1); }
    } details(masters);
    TFixtureReport fixture({&masters, &details});
    fixture.Report.LoadFromResource(QStringLiteral("fixturemasterdetail"));
    fixture.Report.PrepareReport();

    ASSERT_EQ(fixture.Report.PreparedPages().size(), 1u);
    const QStringList texts = Texts(fixture.Report.PreparedPages()[0]);
    // Bob has no details, so his amount is followed directly by Cy.
    EXPECT_EQ(texts, (QStringList{"Masters", "Ann", "1,234.50", "d1 of Ann", "d2 of Ann", "Bob", "1,234.50", "Cy",
                                  "1,234.50", "d1 of Cy"}));
    // n records: n answers false and one true.
    EXPECT_EQ(masters.EofAsked(), 4);
    EXPECT_EQ(masters.Calls.count("First"), 1);
    // Bob's empty detail list is started too, which makes three starts for three masters.
    EXPECT_EQ(details.Calls.count("First"), 3);
    // The name "Nowhere" binds to nothing: its band prints nothing and nothing fails.
    EXPECT_EQ(fixture.Report.BoundDataSet(QStringLiteral("Nowhere")), nullptr);
}

TEST(ReportEngine, ACountRangeStopsAtItsCount)
{
    // Seven rows with a count of five: "f" and "g" must not print.
    TFakeDataSet masters(QStringLiteral("Masters"), Named({"a", "b", "c", "d", "e", "f", "g"}), 5);
    TFixtureReport fixture({&masters});
    fixture.Report.LoadFromResource(QStringLiteral("fixtureempty"));
    fixture.Report.PrepareReport();
    EXPECT_EQ(Texts(fixture.Report.PreparedPages()[0]), (QStringList{"Worksheet", "a", "b", "c", "d", "e"}));
    // Eof is asked before each of the five records. There is no closing question, because the
    // count ends the walk.
    EXPECT_EQ(masters.EofAsked(), 5);
}

TEST(ReportEngine, TemplatesAreFoundByNameInAnyCaseAndUnknownNamesRaise)
{
    const QString path = FindReportTemplate(QStringLiteral("fixturefourpages"));
    EXPECT_FALSE(path.isEmpty());
    // A different spelling must lead to the same file, not just to some file.
    for (const char* name : {"FixtureFourPages", "FIXTUREFOURPAGES"})
        EXPECT_EQ(FindReportTemplate(QLatin1String(name)), path) << name;
    // Fragments that templates include cannot be loaded as reports of their own.
    EXPECT_TRUE(FindReportTemplate(QStringLiteral("fragments/fixtureheading")).isEmpty());
    TReport report;
    EXPECT_THROW(report.LoadFromResource(QStringLiteral("nosuchreport")), EReportTemplateError);
    // An unknown element is an error and is not skipped.
    EXPECT_THROW(ParseReportTemplate("<report><page><bogus/></page></report>"), EReportTemplateError);
    // A document type's entities are never expanded.
    const TReportTemplate read = ParseReportTemplate(
        "<!DOCTYPE r [<!ENTITY x \"expanded\">]><report><page><master><text>&x;</text></master></page></report>");
    // The page written in the template is at index 1, because the parsed list has an extra entry
    // before it.
    EXPECT_EQ(read.Pages.at(1).Bands.at(0).Objects.at(0).Text, "&x;");
}

TEST(ReportEngine, ClearThenAppendKeepsPagesInOrderAndSkipsInvisiblePages)
{
    TReport report;
    report.LoadFromResource(QStringLiteral("fixtureone"));
    // True empties the list of prepared pages before adding to it, false appends. One page, then
    // two, then one gives the four checked below.
    report.PrepareReport(true);
    report.LoadFromResource(QStringLiteral("fixturetwo"));
    report.PrepareReport(false);
    report.LoadFromResource(QStringLiteral("fixturethree"));
    report.PrepareReport(false);

    const auto& pages = report.PreparedPages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(Texts(pages[0]), (QStringList{"Shared heading", "Report one"}));
    EXPECT_EQ(Texts(pages[1]), QStringList{"Report two, page 1"});
    EXPECT_EQ(Texts(pages[2]), QStringList{"Report two, page 2"});
    EXPECT_EQ(Texts(pages[3]), QStringList{"Report three, landscape"});
    // The width is in millimetres: 297 is the long side of A4, so this page kept its landscape
    // form among portrait ones.
    EXPECT_EQ(pages[3].Width, 297);
    // The text stands on a page that is not visible, which must leave no trace in the output.
    EXPECT_FALSE(DumpPreparedPages(pages).contains("Never printed"));
    // The golden form: the shared heading from its fragment, then the band below it.
    EXPECT_EQ(DumpPreparedPages({pages[0]}), "page 1 210x297\n"
                                             "  text 10.0,10.0 190.0x8.0 \"Shared heading\"\n"
                                             "  text 10.0,20.0 100.0x8.0 \"Report one\"\n");

    // Preparing with clear starts again.
    report.PrepareReport(true);
    // The template loaded last is still the current one, so only its single page is prepared.
    EXPECT_EQ(report.PreparedPages().size(), 1u);
}

TEST(ReportEngine, DoNotPrintWhenEmptyAddsNoPageWithoutARecord)
{
    // No rows, so Eof is true at the first question.
    TFakeDataSet masters(QStringLiteral("Masters"), {});
    TFixtureReport fixture({&masters});
    fixture.Report.LoadFromResource(QStringLiteral("fixtureempty"));
    fixture.Report.PrepareReport();
    EXPECT_TRUE(fixture.Report.PreparedPages().empty());

    // Without the option an empty list still gives its page.
    fixture.Report.Template().DoNotPrintIfEmpty = false;
    fixture.Report.PrepareReport();
    EXPECT_EQ(fixture.Report.PreparedPages().size(), 1u);
}

TEST(ReportEngine, OverflowRepeatsHeadersNumbersPagesAndEndsWithTheSummary)
{
    TFakeDataSet masters(QStringLiteral("Masters"), Named(Accounts(120)));
    TFixtureReport fixture({&masters});
    fixture.Report.LoadFromResource(QStringLiteral("fixtureoverflow"));
    fixture.Report.PrepareReport();

    // 297 - 20 margins - 12 header - 8 footer = 257 mm; the data header (6) and 41 rows
    // of 6 mm fit on a page: 120 rows take 3 pages, the footer and summary follow.
    const auto& pages = fixture.Report.PreparedPages();
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const QStringList texts = Texts(pages[i]);
        EXPECT_EQ(texts.front(), "Interest received");
        EXPECT_EQ(texts[1], "Name") << "data header repeated on page " << i + 1;
        // The total is known only when all pages are laid out, yet it must be right on the first
        // page as well.
        EXPECT_EQ(texts.back(), QStringLiteral("Page %1 of 3").arg(i + 1));
        EXPECT_EQ(texts.contains("Total of the list"), i == 2);
    }
    // After the 6 mm data header 251 mm are left. 41 rows take 246 and a 42nd would need 252, so
    // it moves to page 2. Page 3 gets rows 83 to 120.
    EXPECT_TRUE(Texts(pages[0]).contains("Account 41"));
    EXPECT_TRUE(Texts(pages[1]).contains("Account 42"));
    EXPECT_TRUE(Texts(pages[2]).contains("Account 120"));
    // Nothing is laid below the page footer's top.
    for (const TPreparedPage& page : pages)
        for (const TPreparedItem& item : page.Items)
            EXPECT_LE(item.Rect.top(), 297 - 10 - 5 + 1e-6);
}

TEST(ReportEngine, BeforePrintHandlersOfTheTemplates)
{
    // The date the templates treat as unset: it must print as blank and not as a day in 1899.
    const QVariant empty = QStringLiteral("30/12/1899");
    // Two rows that differ in each field the handlers look at: the amendment letter in capital and
    // small form, income type P and N, and child data shown and hidden. Each handler so meets both
    // of its cases, and the dates are both unset in the first row and half set in the second.
    TFakeDataSet masters(QStringLiteral("Masters"),
                         {{{"Name", "P payer"}, {"AmendmentIndicator", "A"}, {"IncomeType", "P"},
                           {"PaymentPeriodStartDate", empty}, {"PaymentPeriodEndDate", empty}, {"ShowChildData", true}},
                          {{"Name", "Other"}, {"AmendmentIndicator", "a"}, {"IncomeType", "N"},
                           {"PaymentPeriodStartDate", "1/07/2014"}, {"PaymentPeriodEndDate", empty},
                           {"ShowChildData", false}}});
    TFixtureReport fixture({&masters});
    fixture.Report.LoadFromResource(QStringLiteral("fixturescripts"));
    fixture.Report.PrepareReport();
    ASSERT_EQ(fixture.Report.PreparedPages().size(), 1u);
    const TPreparedPage& page = fixture.Report.PreparedPages()[0];
    EXPECT_EQ(Texts(page), (QStringList{"A", "7", "", "<b>Period during which payments were made:</b>",
                                        "Details of P payer", "1", "IT1", "Period 1/07/2014 to ", // an unset date prints blank
                                        "Signed"}));
    // The summary sits at the bottom of the page: its top 1 mm above bottom - height.
    EXPECT_NEAR(page.Items.back().Rect.top(), 297 - 10 - 10 - 1, 1e-6);
    int ticked = 0;
    // Adds 1 for each ticked check item, so exactly one on the page may be ticked.
    for (const TPreparedItem& item : page.Items)
        ticked += item.Kind == TReportObjectKind::Check && item.Checked;
    EXPECT_EQ(ticked, 1);
    // Handlers are looked up by exact name, unlike templates, which are found in any case.
    EXPECT_EQ(FindScriptHandler(QStringLiteral("amendmentindicatoronbeforeprint")), nullptr);
}

TEST(ReportEngine, PdfKeepsPagesTextsTitleAndLandscapeSize)
{
    // The test reads the PDF back with outside programs, and is skipped, not failed, where they
    // are not installed.
    if (Tool("pdfinfo").isEmpty() || Tool("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs it)";
    TReport report;
    report.LoadFromResource(QStringLiteral("fixturetwo"));
    report.PrepareReport(true);
    report.LoadFromResource(QStringLiteral("fixturethree"));
    report.PrepareReport(false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    ASSERT_TRUE(SavePreparedPagesPdf(report.PreparedPages(), pdf, QStringLiteral("Qarn 2015")));

    // Without the page range pdfinfo prints a single size; with it, one for each page up to the
    // third.
    const QString info = RunTool("pdfinfo", {"-l", "3", pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Qarn 2015"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3"))) << info.toStdString();
    // A4 is 210 by 297 mm, which is 595.3 by 841.9 points, so the pattern accepts 841 and 842. On
    // page 3 the two sides are swapped.
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595[.0-9]* x 84[12][.0-9]*"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+3 size:\\s+84[12][.0-9]* x 595[.0-9]*"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Report two, page 2"));
    EXPECT_TRUE(text.contains("Report three, landscape"));

    // The landscape page as the PDF shows it, to look at.
    if (!Tool("pdftoppm").isEmpty()) {
        // This directory stands beside the test program and is kept, while the temporary one above
        // is deleted with the PDF at the end of the test.
        const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir().mkpath(dir);
        RunTool("pdftoppm", {"-png", "-r", "40", "-f", "3", "-l", "3", "-singlefile", pdf, dir + "/report_pdf_landscape"});
        // 297 mm at 40 dots per inch is 297 / 25.4 * 40 = 467.7, rounded to 468 dots.
        EXPECT_EQ(QImage(dir + "/report_pdf_landscape.png").width(), 468);
    }
}

TEST(ReportEngine, PageRenderedToPictureForLooking)
{
    TFakeDataSet masters(QStringLiteral("Masters"), Named(Accounts(10)));
    TFixtureReport fixture({&masters});
    fixture.Report.LoadFromResource(QStringLiteral("fixtureoverflow"));
    fixture.Report.PrepareReport();
    const QImage image = RenderPreparedPage(fixture.Report.PreparedPages()[0], 72);
    // At 72 dots per inch an A4 page has as many dots as points: 595 by 842.
    EXPECT_EQ(image.size(), QSize(595, 842));
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + "/report_overflow_page1.png"));
    // Something dark was drawn in the header's band.
    bool ink = false;
    // One millimetre is about 2.83 dots here, so rows 28 to 49 cover roughly 10 to 17 mm from the
    // top, just below the margin. One dot darker than grey 100 is enough and ends both loops.
    for (int x = 30; x < 300 && !ink; ++x)
        for (int y = 28; y < 50 && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(ink);
}

// Each item is painted in its own font and pen, whatever the items before it used: the
// page matches its items painted one page each, laid over one another.
TEST(ReportEngine, EveryItemPaintsAsItWouldAlone)
{
    auto text = [](double top, const char* words, double size, bool bold, TTextAlign align = TTextAlign::Left,
                   bool html = false) {
        TPreparedItem item;
        item.Rect = QRectF(10, top, 120, 8);
        item.Text = QString::fromLatin1(words);
        item.FontSize = size;
        item.Bold = bold;
        item.Align = align;
        item.Html = html;
        return item;
    };
    // A line has no height; frames and checks get a box of 6 mm.
    auto shape = [](TReportObjectKind kind, double top, double lineWidth) {
        TPreparedItem item;
        item.Kind = kind;
        item.Rect = QRectF(10, top, 120, kind == TReportObjectKind::Line ? 0 : 6);
        item.LineWidth = lineWidth;
        return item;
    };
    TPreparedPage page;
    page.Width = 150;
    page.Height = 130;
    // Neighbours differ in boldness, size, alignment or pen width, so a font or pen carried over
    // from one item to the next would change the picture. The marked-up text stands between plain
    // ones because it is painted in another way.
    page.Items = {text(5, "Bold heading", 12, true),
                  text(15, "Plain small", 7.5, false),
                  text(25, "Plain small again", 7.5, false, TTextAlign::Right),
                  shape(TReportObjectKind::Line, 36, 0.8),
                  shape(TReportObjectKind::Frame, 40, 0.2),
                  text(50, "<b>Marked</b> up", 9, false, TTextAlign::Left, true),
                  text(60, "After the marked text", 9, false, TTextAlign::Center),
                  shape(TReportObjectKind::Check, 70, 0.5),
                  text(80, "Bold once more", 10, true),
                  shape(TReportObjectKind::Line, 92, 0.2),
                  text(100, "Last words", 8, false)};
    // Item 7 is the check, ticked here so that its mark is painted too.
    page.Items[7].Checked = true;

    const QImage whole = RenderPreparedPage(page, 150);
    QImage layered(whole.size(), whole.format());
    layered.fill(Qt::white);
    for (const TPreparedItem& item : page.Items) {
        // A copy of the page with a single item keeps the page size, so that the pictures match
        // dot for dot.
        TPreparedPage alone = page;
        alone.Items = {item};
        const QImage single = RenderPreparedPage(alone, 150);
        for (int y = 0; y < layered.height(); ++y) {
            // The rows are read as 32-bit dots, so the picture format must have that size. The
            // layered picture takes its format from the rendered one.
            auto* out = reinterpret_cast<QRgb*>(layered.scanLine(y));
            const auto* in = reinterpret_cast<const QRgb*>(single.constScanLine(y));
            // The darker dot wins. As the items stand apart on white paper, this lays them over
            // one another without mixing their soft edges.
            for (int x = 0; x < layered.width(); ++x)
                if (qGray(in[x]) < qGray(out[x]))
                    out[x] = in[x];
        }
    }
    EXPECT_EQ(whole, layered);
}

// Texts land on the page exactly where the painter alone puts a text drawn into its box:
// aligned, bold or not, repeated, too wide for the box (clipped), with edge spaces,
// several lines, wrapped or empty.
TEST(ReportEngine, TextsPaintAsThePainterDrawsThemInTheirBoxes)
{
    struct TCase {
        const char* Text;
        double Width;
        double Size;
        bool Bold;
        TTextAlign Align;
        bool WordWrap;
    };
    // The sixth and seventh cases repeat the first two, so that a text painted a second time is
    // checked as well. The others cover boxes that are too narrow under each alignment, spaces at
    // the edges, line breaks, wrapping and an empty text.
    const TCase cases[] = {
        {"Worksheet number", 56, 7.5, false, TTextAlign::Left, false},
        {"12,345.67", 35, 7.5, false, TTextAlign::Right, false},
        {"Rental property 7: 7 Long Street", 120, 10, true, TTextAlign::Left, false},
        {"Page 3 of 1017", 95, 8, false, TTextAlign::Right, false},
        {"Centred title", 120, 12, true, TTextAlign::Center, false},
        {"Worksheet number", 56, 7.5, false, TTextAlign::Left, false},
        {"12,345.67", 35, 7.5, false, TTextAlign::Right, false},
        {"A label far too long for the narrow box it is given", 20, 9, false, TTextAlign::Left, false},
        {"1,234,567,890.00", 12, 9, false, TTextAlign::Right, false},
        {"Too wide to centre in the box", 15, 9, true, TTextAlign::Center, false},
        {" edge spaces ", 60, 9, false, TTextAlign::Right, false},
        {"two\nlines", 60, 9, false, TTextAlign::Left, false},
        {"Words that wrap onto the next line of their box", 40, 8, false, TTextAlign::Left, true},
        {"", 60, 9, false, TTextAlign::Left, false},
        {"Last label", 56, 7.5, false, TTextAlign::Center, false},
    };
    TPreparedPage page;
    page.Width = 150;
    // Each case takes a strip of 9 mm, so 15 cases need 145 mm.
    page.Height = 10 + 9 * std::size(cases);
    double top = 5;
    for (const TCase& c : cases) {
        TPreparedItem item;
        // The box is only 4.2 mm high, lower than two lines of text, while the rest of the strip
        // stays free to show anything that is painted below it.
        item.Rect = QRectF(10, top, c.Width, 4.2);
        item.Text = QString::fromLatin1(c.Text);
        item.FontSize = c.Size;
        item.Bold = c.Bold;
        item.Align = c.Align;
        item.WordWrap = c.WordWrap;
        page.Items.push_back(item);
        top += 9;
    }
    const int dpi = 200;
    const QImage painted = RenderPreparedPage(page, dpi);

    QImage bare(painted.size(), painted.format());
    // Qt turns a font's point size into dots by the resolution of the picture. Without the same
    // setting the bare picture would have letters of another size.
    bare.setDotsPerMeterX(painted.dotsPerMeterX());
    bare.setDotsPerMeterY(painted.dotsPerMeterY());
    bare.fill(Qt::white);
    {
        // The painter lives in its own block, so it has finished with the picture before the
        // comparison reads it.
        QPainter painter(&bare);
        painter.setRenderHint(QPainter::Antialiasing);
        // 200 / 25.4 gives about 7.87 dots for a millimetre.
        const double dotsPerMm = dpi / 25.4;
        for (const TPreparedItem& item : page.Items) {
            QFont font(ReportFontFamily);
            font.setPointSizeF(item.FontSize);
            font.setBold(item.Bold);
            painter.setFont(font);
            QPen pen(Qt::black);
            // The pen is never thinner than one dot. At this resolution 0.2 mm gives about 1.57.
            pen.setWidthF(std::max(0.2 * dotsPerMm, 1.0));
            painter.setPen(pen);
            const int align = item.Align == TTextAlign::Right    ? Qt::AlignRight
                              : item.Align == TTextAlign::Center ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
            painter.drawText(QRectF(item.Rect.left() * dotsPerMm, item.Rect.top() * dotsPerMm,
                                    item.Rect.width() * dotsPerMm, item.Rect.height() * dotsPerMm),
                             Qt::AlignTop | align | (item.WordWrap ? Qt::TextWordWrap : 0), item.Text);
        }
    }
    // Comparing strip by strip lets a failure name the text that differs, which one comparison of
    // the whole picture could not.
    for (size_t index = 0; index < page.Items.size(); ++index) {
        const int y = int(page.Items[index].Rect.top() * dpi / 25.4);
        // A strip of 8 mm is 62 dots high and ends before the next text, which starts 9 mm further
        // down.
        const QRect band(0, y, painted.width(), int(8 * dpi / 25.4));
        EXPECT_EQ(painted.copy(band), bare.copy(band)) << cases[index].Text;
    }
}

// A marked-up value keeps the line breaks of its text, as the texts of the downloaded
// summaries are written (paragraphs apart by blank lines).
TEST(ReportEngine, MarkedUpTextsKeepTheirLineBreaks)
{
    const auto render = [](const QString& text) {
        TPreparedPage page;
        TPreparedItem item;
        item.Text = text;
        item.Html = true;
        item.WordWrap = true;
        item.Rect = QRectF(10, 10, 150, 30);
        page.Items.push_back(item);
        return RenderPreparedPage(page, 72);
    };
    // A carriage return with its line feed counts as one break, so the two pairs equal two <br>
    // and not four. The single line feed equals one.
    const QImage broken = render(QStringLiteral("<b>First</b>\r\n\r\nSecond\nThird"));
    EXPECT_EQ(broken, render(QStringLiteral("<b>First</b><br><br>Second<br>Third")));
    // HTML normally folds line breaks into spaces. This check fails if both pictures above lost
    // their breaks in the same way.
    EXPECT_NE(broken, render(QStringLiteral("<b>First</b> Second Third")));
}
