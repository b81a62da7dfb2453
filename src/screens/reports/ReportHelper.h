// What other screens call to preview and print: one template or several as one report
// over the current return, and a picture of a panel straight onto the printer.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QPagedPaintDevice;
class QPaintDevice;
class QScrollArea;
class QWidget;

// Previews the template filled with the data of the bits; the user prints from the
// preview. A failure is logged and told in one message; nothing is left behind.
// True when the preview was shown.
bool PrintReport(const QString& name, int bits);
// The templates in list order as one report (the first clears, the others append).
void PrintMultipleReports(const QStringList& names, int bits);
// The same; true when the preview was shown.
bool PreviewMultipleReports(const QStringList& names, int bits);

// Prepares the template over the whole return and shows its pages in a preview control
// (named "ReportPreview") that fills the scroll area, at the zoom. The job's data goes
// on every path; a failure raises to the caller, whose page stays as it was.
void PreviewInArea(QScrollArea& area, const QString& name, double zoom);

// The program's printer (the system's default); raises when print support cannot be
// loaded.
QPagedPaintDevice& CurrentPrinter();
// Draws a picture of the panel across the page width on one page of the printer;
// answers the rectangle drawn in device pixels. Printer errors go to the caller.
QRect PrintScreen(QWidget& panel, QPaintDevice& printer);
QRect PrintScreen(QWidget& panel);

// Installs these as the screens' printing (ReportPrinting()).
void InstallReportPrinting();
