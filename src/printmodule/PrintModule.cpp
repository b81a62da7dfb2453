// The program's uses of Qt's print support classes, in a library of their own that the
// program loads at the first printout (screens/reports/PrintModule.h).
#include "screens/reports/PrintModule.h"

#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

namespace PrintModuleUnit {

QPrinter& ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QPagedPaintDevice& Printer()
{
    return ProgramPrinter();
}

int Print(const QString& title, QWidget* parent, const TPaintPrinter& paint, const TRunDialog& run)
{
    QPrinter& printer = ProgramPrinter();
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    const int result = run(dialog);
    if (result == QDialog::Accepted) {
        printer.setFullPage(true);
        paint(printer);
    }
    return result;
}

int PageSetup(QWidget* parent, const TRunDialog& run)
{
    QPageSetupDialog dialog(&ProgramPrinter(), parent);
    return run(dialog);
}

} // namespace PrintModuleUnit

const TPrintModule* qarnPrintModule()
{
    using namespace PrintModuleUnit;
    static const TPrintModule module{&Printer, &Print, &PageSetup};
    return &module;
}
