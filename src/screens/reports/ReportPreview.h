// The preview of prepared report pages: the modal preview window from which the user
// prints or saves a PDF, and a preview control that a screen embeds. Both paint with
// the report painter, so what is seen is what prints. Qt's print support classes are
// the print module's (PrintModule.h), loaded at the first preview.
#pragma once

#include "reports/Report.h"

#include <QtWidgets/QWidget>

#include <vector>

class QAction;
class QDialog;
class QPagedPaintDevice;

// Paints every prepared page onto the printer, one sheet each, each with its own paper.
void PrintPreparedPages(const std::vector<TPreparedPage>& pages, QPagedPaintDevice& printer);

// Puts the template's preview buttons onto the window's toolbar: print, PDF export,
// zoom, pages and page setup as asked; the designer, load and save buttons have no
// counterpart (the program edits no template). view is the window's page view. Answers
// the PDF export action.
QAction* ApplyPreviewButtons(QDialog& dialog, QWidget* view, const TReport& report);

// Shows the report's prepared pages in the modal preview window (through RunModal, so
// tests drive it); answers its result. Raises when print support cannot be loaded.
int ShowReportPreview(const TReport& report);

// The preview control of a screen: shows the prepared pages of a report at a zoom, in
// the print module's page view that fills it. Without print support it stays empty.
class TReportPreviewControl : public QWidget {
    Q_OBJECT
public:
    explicit TReportPreviewControl(QWidget* parent = nullptr);
    // Takes a copy of the report's prepared pages and shows them; raises when print
    // support cannot be loaded.
    void ShowReport(const TReport& report);
    const std::vector<TPreparedPage>& Pages() const { return FPages; }
    // Shows the pages at the factor (a custom zoom).
    void SetZoomFactor(double factor);
    double ZoomFactor() const;
    int PageCount() const;

private:
    std::vector<TPreparedPage> FPages;
    QWidget* FView = nullptr;
};
