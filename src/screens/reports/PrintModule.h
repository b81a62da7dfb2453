// The print module: every use of Qt's print support classes lives in a library of its
// own (src/printmodule/), loaded at the first preview or printout, so that the program
// starts without Qt's print support. The module needs nothing from the program: what it
// calls back (painting the pages, showing a window) is handed to it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// Paints the pages onto a printer that prints to the paper's edges.
using TPaintPrinter = std::function<void(QPagedPaintDevice& printer)>;

struct TPrintModule {
    // The program's printer (the system's default, at high resolution), made at the
    // first call.
    QPagedPaintDevice& (*Printer)() = nullptr;
    // The modal preview window over a fresh high-resolution printer named title: paint
    // paints its pages whenever it asks, decorate gets the window and its page view,
    // then run shows it. Answers run's result.
    int (*ShowPreview)(const QString& title, const TPaintPrinter& paint,
                       const std::function<void(QDialog& dialog, QWidget* view)>& decorate,
                       const std::function<int(QDialog& dialog)>& run) = nullptr;
    // A page view inside parent that paints its pages with paint. The other slots take
    // only a view made here.
    QWidget* (*NewPreviewView)(QWidget* parent, TPaintPrinter paint) = nullptr;
    // Shows the pages at the factor (a custom zoom).
    void (*SetZoomFactor)(QWidget& view, double factor) = nullptr;
    double (*ZoomFactor)(const QWidget& view) = nullptr;
    int (*PageCount)(const QWidget& view) = nullptr;
    // Paints the pages afresh.
    void (*UpdatePreview)(QWidget& view) = nullptr;
};

// The module's one entry, defined by the module only.
extern "C" Q_DECL_EXPORT const TPrintModule* qarnPrintModule();

// The outcome of loading: the module when Error is empty.
struct TPrintModuleLoad {
    const TPrintModule* Module = nullptr;
    QString Error;
};

// Opens the file and resolves the entry; on failure Error holds the loader's reason.
TPrintModuleLoad LoadPrintModule(const QString& fileName);

// Where the module is looked for, in order: beside the running program, then where the
// build put it.
QStringList PrintModulePaths();

// The module, loaded once at the first call; null when it cannot be loaded.
const TPrintModule* LoadedPrintModule();
// The same; raises ETextError, saying why, when it cannot be loaded.
const TPrintModule& PrintModule();
