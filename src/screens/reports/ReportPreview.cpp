#include "screens/reports/ReportPreview.h"

#include "screens/reports/PrintModule.h"

#include "Morvik/MorvikModal.h"
#include "core/MessageDlg.h"
#include "reports/ReportPainter.h"

#include <QtGui/QAction>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace ReportPreviewUnit {

// The standard actions of the preview window's toolbar, by their texts.
bool NamedOneOf(const QAction* action, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        if (action->text().remove(QLatin1Char('&')).compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A toolbar's buttons take no focus by default; the keyboard must reach this one.
void TakeTabFocus(QToolBar& toolbar, QAction* action)
{
    if (QWidget* button = toolbar.widgetForAction(action)) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
    }
}

// The page view takes the focus: the reader names it and its scrolling parts.
void NamePageView(QWidget& view)
{
    view.setAccessibleName(QObject::tr("Print preview"));
    for (QWidget* part : view.findChildren<QAbstractScrollArea*>())
        part->setAccessibleName(view.accessibleName());
}

} // namespace ReportPreviewUnit

void PrintPreparedPages(const std::vector<TPreparedPage>& pages, QPagedPaintDevice& printer)
{
    if (!pages.empty())
        printer.setPageLayout(PreparedPageLayout(pages.front()));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    PaintPreparedPages(painter, printer, pages);
    painter.end();
}

QAction* ApplyPreviewButtons(QDialog& dialog, QWidget* view, const TReport& report)
{
    using ReportPreviewUnit::NamedOneOf;
    const unsigned buttons = report.Template().PreviewButtons;
    // The dialog opens with the focus on its page view.
    if (view)
        ReportPreviewUnit::NamePageView(*view);
    QToolBar* toolbar = dialog.findChild<QToolBar*>();
    if (!toolbar)
        return nullptr;
    // The zoom and page number fields take the focus too: each says what it is.
    for (QLineEdit* field : toolbar->findChildren<QLineEdit*>()) {
        auto* zoom = qobject_cast<QComboBox*>(field->parentWidget());
        field->setAccessibleName(zoom ? QObject::tr("Zoom") : QObject::tr("Page number"));
        if (zoom)
            zoom->setAccessibleName(field->accessibleName());
    }
    for (QAction* action : toolbar->actions()) {
        if (NamedOneOf(action, {"Print"})) {
            action->setVisible(buttons & pbPrint);
            action->setShortcut(QKeySequence::Print);
            ReportPreviewUnit::TakeTabFocus(*toolbar, action);
        } else if (NamedOneOf(action, {"Page setup"}))
            action->setVisible(buttons & pbPageSetup);
        else if (NamedOneOf(action, {"Zoom in", "Zoom out", "Fit width", "Fit page"}))
            action->setVisible(buttons & pbZoom);
        else if (NamedOneOf(action, {"First page", "Previous page", "Next page", "Last page"}))
            action->setVisible(buttons & pbNavigator);
        else if (NamedOneOf(action, {"Show single page", "Show facing pages", "Show overview of all pages"}))
            action->setVisible(buttons & pbThumbnails);
    }
    if (!(buttons & pbExport))
        return nullptr;
    QAction* exportPdf = toolbar->addAction(QObject::tr("Export to PDF"));
    exportPdf->setObjectName(QStringLiteral("exportPdf"));
    ReportPreviewUnit::TakeTabFocus(*toolbar, exportPdf);
    // Wide enough for every button: none may hide behind the toolbar's overflow arrow.
    dialog.setMinimumWidth(toolbar->sizeHint().width());
    const std::vector<TPreparedPage> pages = report.PreparedPages();
    const QString title = report.ReportName;
    QObject::connect(exportPdf, &QAction::triggered, &dialog, [pages, title] {
        FileDialogRequest request;
        request.kind = TFileDialogKind::Save;
        request.title = QObject::tr("Export to PDF");
        request.filter = QObject::tr("PDF files (*.pdf)");
        request.defaultSuffix = QStringLiteral("pdf");
        request.fileName = title + QStringLiteral(".pdf");
        QString fileName;
        if (qarnFileDialog(request, fileName) && !SavePreparedPagesPdf(pages, fileName, title))
            qarnMessageDlg(QObject::tr("The PDF file could not be written."), mtError, mbOK, 0, QarnCaption);
    });
    return exportPdf;
}

int ShowReportPreview(const TReport& report)
{
    const TPrintModule& module = PrintModule();
    const std::vector<TPreparedPage>& pages = report.PreparedPages();
    return module.ShowPreview(
        report.ReportName, [&pages](QPagedPaintDevice& printer) { PrintPreparedPages(pages, printer); },
        [&report](QDialog& dialog, QWidget* view) { ApplyPreviewButtons(dialog, view, report); }, &RunModal);
}

TReportPreviewControl::TReportPreviewControl(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Print support is loaded with the first control; when it cannot be, ShowReport
    // says why.
    if (const TPrintModule* module = LoadedPrintModule()) {
        FView = module->NewPreviewView(this, [this](QPagedPaintDevice& printer) { PrintPreparedPages(FPages, printer); });
        layout->addWidget(FView);
        // The control is its page view to the keyboard and the reader.
        setFocusProxy(FView);
        ReportPreviewUnit::NamePageView(*FView);
    }
}

void TReportPreviewControl::ShowReport(const TReport& report)
{
    const TPrintModule& module = PrintModule();
    FPages = report.PreparedPages();
    if (FView)
        module.UpdatePreview(*FView);
}

void TReportPreviewControl::SetZoomFactor(double factor)
{
    if (FView)
        PrintModule().SetZoomFactor(*FView, factor);
}

double TReportPreviewControl::ZoomFactor() const
{
    return FView ? PrintModule().ZoomFactor(*FView) : 0.0;
}

int TReportPreviewControl::PageCount() const
{
    return FView ? PrintModule().PageCount(*FView) : 0;
}
