// The printed return of a large return (every section filled and 1,000 rental
// properties) through the program's own print path to a PDF file: the snapshot of the
// return, the templates of the print selection prepared into one report, the pages
// painted. Its floor draws the same pages bare: the texts, fonts, boxes and lines the
// real path prepared, put straight onto a QPdfWriter with a QPainter, as a hand-written
// loop would: the font set where it changes, each text drawn into its box. The painting
// alone is measured beside both.
#include "../../tests/validation/FilledReturn.h"
#include "core/FieldStore.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "reports/ReportPainter.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <benchmark/benchmark.h>

namespace PrintedReturnBenchUnit {

constexpr int Rentals = 1000;

// The parts of the print selection such a return prints.
const QStringList Templates = {QStringLiteral("TaxReturn"), QStringLiteral("SupplementarySection"),
                               QStringLiteral("RentalPropertySchedule"), QStringLiteral("TaxCalculation")};

// The other benchmarks of this program fill the store as they need it: built afresh.
void BuildReturn()
{
    CreateFields();
    BuildFilledReturn();
    SetFieldChecked(137);
    AddRentalProperties(Rentals);
}

// The real path: snapshot, preparation, painting; answers the pages printed, and keeps
// them when asked.
size_t PrintReturn(const QString& pdf, std::vector<TPreparedPage>* keep = nullptr)
{
    TReportBase form;
    {
        TFRHelper helper(true);
        SetQarnData(helper.QarnDataXML());
        bool start = true;
        for (const QString& name : Templates) {
            ReportLoad(form.TaxReturnReport(), name, start);
            start = false;
        }
    }
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    if (!SavePreparedPagesPdf(pages, pdf, ReportTitle()))
        throw std::runtime_error("the PDF could not be written");
    if (keep)
        *keep = pages;
    return pages.size();
}

void Count(benchmark::State& state, size_t pages)
{
    state.counters["pages"] = double(pages);
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

const std::vector<TPreparedPage>& PreparedReturn()
{
    static std::vector<TPreparedPage> pages;
    if (pages.empty()) {
        BuildReturn();
        QTemporaryDir dir;
        PrintReturn(dir.filePath(QStringLiteral("return.pdf")), &pages);
    }
    return pages;
}

void PrintedReturn(benchmark::State& state)
{
    BuildReturn();
    QTemporaryDir dir;
    size_t pages = 0;
    for (auto _ : state)
        pages = PrintReturn(dir.filePath(QStringLiteral("return.pdf")));
    Count(state, pages);
}
BENCHMARK(PrintedReturn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The painting alone: the prepared pages of the real path onto the PDF.
void PrintedReturnPaintOnly(benchmark::State& state)
{
    const std::vector<TPreparedPage>& pages = PreparedReturn();
    QTemporaryDir dir;
    for (auto _ : state)
        SavePreparedPagesPdf(pages, dir.filePath(QStringLiteral("paint.pdf")), ReportTitle());
    Count(state, pages.size());
}
BENCHMARK(PrintedReturnPaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: what a hand-written QPainter loop draws for the same pages.
void PrintedReturnBarePainter(benchmark::State& state)
{
    const std::vector<TPreparedPage>& pages = PreparedReturn();
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("bare.pdf")));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const double dotsPerMm = 300 / 25.4;
        QPen pen(Qt::black);
        QFont font(ReportFontFamily);
        painter.setFont(font);
        for (size_t index = 0; index < pages.size(); ++index) {
            if (index > 0)
                writer.newPage();
            for (const TPreparedItem& item : pages[index].Items) {
                const QRectF rect(item.Rect.left() * dotsPerMm, item.Rect.top() * dotsPerMm,
                                  item.Rect.width() * dotsPerMm, item.Rect.height() * dotsPerMm);
                if (const double width = std::max(item.LineWidth * dotsPerMm, 1.0); pen.widthF() != width) {
                    pen.setWidthF(width);
                    painter.setPen(pen);
                }
                switch (item.Kind) {
                case TReportObjectKind::Text: {
                    if (font.pointSizeF() != item.FontSize || font.bold() != item.Bold) {
                        font.setPointSizeF(item.FontSize);
                        font.setBold(item.Bold);
                        painter.setFont(font);
                    }
                    const int align = item.Align == TTextAlign::Right    ? Qt::AlignRight
                                      : item.Align == TTextAlign::Center ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft;
                    painter.drawText(rect, Qt::AlignTop | align | (item.WordWrap ? Qt::TextWordWrap : 0), item.Text);
                    break;
                }
                case TReportObjectKind::Line:
                    painter.drawLine(rect.topLeft(), rect.bottomRight());
                    break;
                case TReportObjectKind::Frame:
                case TReportObjectKind::Check:
                    painter.drawRect(rect);
                    break;
                case TReportObjectKind::Image:
                    break;
                }
            }
        }
    }
    Count(state, pages.size());
}
BENCHMARK(PrintedReturnBarePainter)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace PrintedReturnBenchUnit
