/*
 * Loads report templates over the data of the return and shows them in the modal preview, or
 * places one in a caller's scroll area. The three print and preview entry points share one
 * routine, which publishes the data, loads the templates into a form's report, runs the preview
 * and turns an exception into a log entry, a message and false. PrintScreen goes another way and
 * draws a widget's picture straight onto a paint device.
 */
#include "screens/reports/ReportHelper.h"

#include "screens/common/ReportPrinting.h"
#include "screens/reports/PrintModule.h"
#include "screens/reports/ReportPreview.h"

#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"

#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <exception>
#include <memory>

namespace ReportHelperUnit {

// A failed print job is told: the user asked for a printout and must learn why none
// came.
void ReportFailure(const QStringList& names, const QString& error)
{
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING,
             QStringLiteral("Printing %1 failed: %2").arg(names.join(QStringLiteral(", ")), error));
    qarnMessageDlg(QObject::tr("The report could not be printed."), mtError, mbOK, 0, QarnCaption);
}

bool Print(const QStringList& names, int bits)
{
    try {
        // The form outlives the helper, which empties the published document; both go
        // on every path.
        auto form = std::make_unique<TReportBase>();
        auto helper = std::make_unique<TFRHelper>();
        LoadData(*helper, bits);
        SetQarnData(helper->QarnDataXML());
        bool start = true;
        // An empty list skips the loop, and the preview still opens, on the form's report with no
        // template loaded.
        for (const QString& name : names) {
            ReportLoad(form->TaxReturnReport(), name, start);
            start = false;
        }
        // Returns when the modal window closes. Its result is dropped, so true also covers a
        // preview closed without printing.
        ShowReportPreview(form->TaxReturnReport());
        helper.reset();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(names, QString::fromUtf8(error.what()));
    } catch (...) {
        ReportFailure(names, QStringLiteral("unknown error"));
    }
    return false;
}

} // namespace ReportHelperUnit

bool PrintReport(const QString& name, int bits)
{
    return ReportHelperUnit::Print(QStringList{name}, bits);
}

void PrintMultipleReports(const QStringList& names, int bits)
{
    ReportHelperUnit::Print(names, bits);
}

bool PreviewMultipleReports(const QStringList& names, int bits)
{
    return ReportHelperUnit::Print(names, bits);
}

QPagedPaintDevice& CurrentPrinter()
{
    return PrintModule().Printer();
}

QRect PrintScreen(QWidget& panel, QPaintDevice& printer)
{
    const QPixmap picture = panel.grab();
    if (picture.isNull() || picture.width() == 0)
        return QRect();
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer could not start the page.");
    painter.setBrush(Qt::black);
    // One factor for both directions keeps the proportions: a picture of 800 x 600 on a printer
    // 4000 dots wide gives 5 and a target of 4000 x 3000. The height is not held to the page.
    const double scale = double(printer.width()) / picture.width();
    const QRect target(0, 0, qRound(picture.width() * scale), qRound(picture.height() * scale));
    painter.drawPixmap(target, picture);
    painter.end();
    return target;
}

QRect PrintScreen(QWidget& panel)
{
    return PrintScreen(panel, CurrentPrinter());
}

void InstallReportPrinting()
{
    TReportPrinting& printing = ReportPrinting();
    printing.PrintReport = &PrintReport;
    printing.PrintMultipleReports = &PrintMultipleReports;
    printing.PreviewMultipleReports = &PreviewMultipleReports;
    printing.PrintScreen = [](QWidget& panel) { PrintScreen(panel); };
    printing.PreviewInArea = &PreviewInArea;
}

void PreviewInArea(QScrollArea& area, const QString& name, double zoom)
{
    TReportBase form;
    {
        const auto helper = std::make_unique<TFRHelper>(true);
        SetQarnData(helper->QarnDataXML());
        // Loading comes before the area is touched, so an exception here leaves the area's old
        // widget in place.
        ReportLoad(form.TaxReturnReport(), name, true);
    }
    auto* preview = new TReportPreviewControl;
    preview->setObjectName(QStringLiteral("ReportPreview"));
    preview->resize(area.viewport()->size());
    area.setWidgetResizable(true);
    // The area takes ownership of the preview and deletes the widget it held before.
    area.setWidget(preview);
    // Set while the control is still empty: this turns off its fit to the page, so the pages are
    // laid out at this zoom when they arrive.
    preview->SetZoomFactor(zoom);
    preview->ShowReport(form.TaxReturnReport());
}
