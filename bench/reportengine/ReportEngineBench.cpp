// 2,000 master records of 10 text objects prepared and painted to a PDF, next to the
// floor: the same texts painted bare with QPainter on QPdfWriter.
#include "core/FieldStore.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "reports/GridDataSets.h"
#include "reports/Report.h"
#include "reports/ReportDataSet.h"
#include "reports/ReportPainter.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <benchmark/benchmark.h>

namespace ReportEngineBenchUnit {

constexpr int Records = 2000;
constexpr int Columns = 10;

// Rows without storage: the position is a counter and each value is computed from it, so that
// reading data adds little to the time of the report engine.
class TRows final : public TReportDataSet {
public:
    TRows()
    {
        SetUserName(QStringLiteral("Rows"));
        FRangeEnd = TRangeEnd::Eof;
    }
    // One object serves every pass of the benchmark. After a full walk the counter stands at 2,000
    // and Eof stays true until First sets it back.
    void First() override { FRow = 0; }
    void Next() override { ++FRow; }
    bool Eof() override { return FRow >= Records; }
    void GetValue(const QString& name, QVariant& value) override
    {
        // The column is the number after the first letter of the field name: F3 on row 2 gives 2 *
        // 10 + 3 + 0.25 = 23.25. BarePainter draws the same numbers, so the two must change
        // together.
        value = double(FRow * Columns + name.mid(1).toInt()) + 0.25;
    }

private:
    int FRow = 0;
};

QByteArray Template()
{
    QByteArray xml = "<report name=\"Bench\"><datasets><dataset name=\"Rows\"/></datasets><page name=\"P\">"
                     "<master dataset=\"Rows\" height=\"5\">";
    // The texts stand side by side, 19 wide: the last one starts at 171 and ends at 190, the width
    // of an A4 page less 10 mm on either side.
    for (int c = 0; c < Columns; ++c)
        xml += "<text left=\"" + QByteArray::number(c * 19) +
               "\" top=\"0\" width=\"19\" height=\"5\" decimals=\"2\" align=\"right\">[Rows.\"F" +
               QByteArray::number(c) + "\"]</text>";
    xml += "</master></page></report>";
    return xml;
}

void PrepareAndPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    TRows rows;
    // Parsed once outside the loop, so the time measured covers loading, preparing and painting
    // but not reading the XML.
    const TReportTemplate reportTemplate = ParseReportTemplate(Template());
    for (auto _ : state) {
        TReport report;
        // The finder answers the same rows for whatever name is asked. It holds them by reference,
        // so they must outlive the report.
        report.SetDataSetFinder([&rows](const QString&) { return &rows; });
        report.LoadFromTemplate(reportTemplate);
        report.PrepareReport();
        SavePreparedPagesPdf(report.PreparedPages(), dir.filePath("report.pdf"), QStringLiteral("Bench"));
        state.counters["pages"] = double(report.PreparedPages().size());
    }
}
BENCHMARK(PrepareAndPaint)->Unit(benchmark::kMillisecond);

void BarePainter(benchmark::State& state)
{
    QTemporaryDir dir;
    // The 297 mm of an A4 page less 10 mm at top and bottom, divided as integers: 55 whole rows of
    // 5 mm, so 2,000 rows take 37 pages.
    const int rowsAPage = 277 / 5;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath("bare.pdf"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins the origin is the corner of the paper, and the 10 mm offsets in the loop
        // below make the margin instead.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Declared after the writer, the painter is destroyed first, which ends the painting while
        // its device still exists. Both happen inside the timed pass.
        QPainter painter(&writer);
        const double dotsPerMm = 300 / 25.4;
        QFont font(ReportFontFamily);
        font.setPointSizeF(9);
        painter.setFont(font);
        for (int r = 0; r < Records; ++r) {
            // The writer starts with a page open, so row 0 asks for none. Row 55 is the first to
            // start a new page, and its top falls back to 10 mm.
            if (r > 0 && r % rowsAPage == 0)
                writer.newPage();
            const double top = 10 + (r % rowsAPage) * 5;
            for (int c = 0; c < Columns; ++c)
                painter.drawText(QRectF((10 + c * 19) * dotsPerMm, top * dotsPerMm, 19 * dotsPerMm, 5 * dotsPerMm),
                                 Qt::AlignRight | Qt::AlignTop,
                                 QString::number(r * Columns + c + 0.25, 'f', 2));
        }
    }
}
BENCHMARK(BarePainter)->Unit(benchmark::kMillisecond);

// Every value of a new snapshot filled, five payers: the eleven pages of the tax return
// prepared and painted to a PDF (compare ms per page with BarePainter's per page).
void FillValues(pugi::xml_node node)
{
    // An element with one of the three field types gets its text replaced; anything else counts as
    // a container and is searched further down.
    for (pugi::xml_node child : node.children()) {
        const QByteArray type = child.attribute("type").value();
        if (type == "TQarnDoubleField" || type == "TQarnIntegerField")
            child.text().set("123456.78");
        else if (type == "TQarnStringField")
            child.text().set("Filled text");
        else
            FillValues(child);
    }
}

void TaxReturnPrepareAndPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    TFRHelper helper;
    LoadData(helper, 0);
    pugi::xml_node data = helper.QarnDataXML()->document_element().child("TQarnData");
    // The existing fields are filled before the payers are added. The other way round, the typed
    // amounts below would be overwritten with 123456.78.
    FillValues(data);
    pugi::xml_node salary = data.child("Salary");
    for (int i = 0; i < 5; ++i) {
        pugi::xml_node record = salary.prepend_child("Record");
        for (const char* name : {"PayerABN", "PayerName"})
            record.append_child(name).text().set("Payer");
        for (const char* name : {"TaxWithheld", "GrossSalary"}) {
            pugi::xml_node value = record.append_child(name);
            value.append_attribute("type").set_value("TQarnDoubleField");
            value.text().set("54321.5");
        }
    }
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    for (auto _ : state) {
        ReportLoad(form.TaxReturnReport(), QStringLiteral("TaxReturn"), true);
        SavePreparedPagesPdf(form.TaxReturnReport().PreparedPages(), dir.filePath("taxreturn.pdf"), ReportTitle());
        state.counters["pages"] = double(form.TaxReturnReport().PreparedPages().size());
    }
}
BENCHMARK(TaxReturnPrepareAndPaint)->Unit(benchmark::kMillisecond);

// The worksheets template over its 64 grids with 50 rows each: preparation alone
// (compare with PrepareAndPaint and its floor BarePainter).
void WorksheetsPrepare(benchmark::State& state)
{
    static const char* const grids[] = {"2430", "405", "401", "402", "102", "403", "2712", "2713", "2714", "2715",
        "409", "508", "894B", "894A", "895A", "895B", "466", "474", "380", "425", "426", "582", "433", "839", "441",
        "442", "1394", "444", "2747", "807", "844", "2630", "2631", "429", "554", "556", "558", "560", "449", "450",
        "564", "566", "568", "570", "572", "453", "830", "459", "461", "516", "2662", "509", "408", "813", "492",
        "500", "480", "481", "447", "448", "847", "2640", "2899", "2711"};
    CreateFields();
    FreeFields(true);
    InitFields();
    TReportBase form;
    // Grids that share a field share its list: every list is stored before any grid binds one.
    for (const char* name : grids) {
        const ReportData::TGridDataSet& grid = *form.Grid(QString::fromLatin1(name));
        // A grid whose number already has a list is skipped, so a list shared by several grids is
        // stored once and not replaced.
        if (GetFieldLst(grid.GridNumber()))
            continue;
        QStringList cells;
        // The list is flat, row after row: row 3, column 2 holds "32.50", at index 3 * columns +
        // 2.
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < grid.GridColumns(); ++c)
                cells << QString::number(r * 10 + c + 0.5, 'f', 2);
        SetFieldLst(grid.GridNumber(), new QStringList(cells));
    }
    int rows = 0;
    // Filling the grids and their tags is done once, ahead of the timed loop, which then measures
    // loading and preparing the template alone.
    for (const char* name : grids) {
        ReportData::TGridDataSet& grid = *form.Grid(QString::fromLatin1(name));
        TFRHelper::FillGrid(grid);
        // Counted for each grid, so rows of a shared list count once for every grid that shows
        // them.
        rows += grid.GridGetCount();
    }
    TFRHelper::FillGridTags(form.GridTags());
    for (auto _ : state) {
        ReportLoad(form.TaxReturnReport(), QStringLiteral("worksheets"), true);
        state.counters["pages"] = double(form.TaxReturnReport().PreparedPages().size());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(WorksheetsPrepare)->Unit(benchmark::kMillisecond);

} // namespace ReportEngineBenchUnit

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed.
    // The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
