// One painting routine for prepared pages, whatever the device: a PDF file, a printer,
// the preview or a picture. Texts use the report font, a metric-compatible sans that
// the setup installs, so that pages lay out alike everywhere.
#pragma once

#include "reports/Report.h"

#include <QtGui/QImage>
#include <QtGui/QPageLayout>

class QPagedPaintDevice;
class QPainter;

inline const QString ReportFontFamily = QStringLiteral("Liberation Sans");

// The paper of a prepared page, without margins.
QPageLayout PreparedPageLayout(const TPreparedPage& page);
// Paints the page with the painter's device origin at the paper's top left corner.
void PaintPreparedPage(QPainter& painter, const TPreparedPage& page);
// Paints the pages one after another onto the device (a PDF file or a printer), each on
// its own paper; false when the device cannot be painted on.
bool PaintPreparedPages(QPagedPaintDevice& device, const std::vector<TPreparedPage>& pages);
// Writes the pages to a PDF file with that title; false when it cannot be written.
bool SavePreparedPagesPdf(const std::vector<TPreparedPage>& pages, const QString& fileName, const QString& title);
// The height (mm) the text item takes when laid out across the width of its box, as the
// painter lays it out.
double PreparedTextHeight(const TPreparedItem& item);
// The page as a picture at dpi dots per inch, on white.
QImage RenderPreparedPage(const TPreparedPage& page, int dpi);
