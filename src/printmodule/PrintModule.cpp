// The program's uses of Qt's print support classes, in a library of their own that the
// program loads at the first preview or printout (screens/reports/PrintModule.h).
#include "screens/reports/PrintModule.h"

#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>

namespace PrintModuleUnit {

void Paint(const TPaintPrinter& paint, QPrinter& printer)
{
    printer.setFullPage(true);
    paint(printer);
}

QPagedPaintDevice& Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

int ShowPreview(const QString& title, const TPaintPrinter& paint,
                const std::function<void(QDialog& dialog, QWidget* view)>& decorate,
                const std::function<int(QDialog& dialog)>& run)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { Paint(paint, *target); });
    decorate(dialog, dialog.findChild<QPrintPreviewWidget*>());
    return run(dialog);
}

QWidget* NewPreviewView(QWidget* parent, TPaintPrinter paint)
{
    auto* view = new QPrintPreviewWidget(parent);
    QObject::connect(view, &QPrintPreviewWidget::paintRequested, view,
                     [paint = std::move(paint)](QPrinter* target) { Paint(paint, *target); });
    return view;
}

QPrintPreviewWidget& View(QWidget& view)
{
    return static_cast<QPrintPreviewWidget&>(view);
}

const QPrintPreviewWidget& View(const QWidget& view)
{
    return static_cast<const QPrintPreviewWidget&>(view);
}

void SetZoomFactor(QWidget& view, double factor)
{
    View(view).setZoomMode(QPrintPreviewWidget::CustomZoom);
    View(view).setZoomFactor(factor);
}

double ZoomFactor(const QWidget& view)
{
    return View(view).zoomFactor();
}

int PageCount(const QWidget& view)
{
    return View(view).pageCount();
}

void UpdatePreview(QWidget& view)
{
    View(view).updatePreview();
}

} // namespace PrintModuleUnit

const TPrintModule* qarnPrintModule()
{
    using namespace PrintModuleUnit;
    static const TPrintModule module{&Printer,       &ShowPreview, &NewPreviewView, &SetZoomFactor,
                                     &ZoomFactor,    &PageCount,   &UpdatePreview};
    return &module;
}
