// The print module: every use of Qt's print support classes lives in a library of its
// own (src/printmodule/), loaded at the first printout, so that the program starts
// without Qt's print support. The module needs nothing from the program: what it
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

// Shows a dialog modally; answers its result.
using TRunDialog = std::function<int(QDialog& dialog)>;

struct TPrintModule {
    // The program's printer (the system's default, at high resolution), made at the
    // first call.
    QPagedPaintDevice& (*Printer)() = nullptr;
    // The print dialog over the program's printer, its document named title, shown by
    // run; when the user prints, paint paints the pages onto the printer. Answers run's
    // result.
    int (*Print)(const QString& title, QWidget* parent, const TPaintPrinter& paint, const TRunDialog& run) = nullptr;
    // The page setup dialog over the program's printer, shown by run.
    int (*PageSetup)(QWidget* parent, const TRunDialog& run) = nullptr;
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
