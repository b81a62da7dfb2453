// The preview of prepared report pages: the modal preview window from which the user
// prints or saves a PDF, and a preview control that a screen embeds. Both paint with
// the report painter, so what is seen is what prints.
#pragma once

#include "reports/Report.h"

#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>

class QPrintPreviewDialog;

// Paints every prepared page onto the printer, one sheet each, each with its own paper.
void PrintPreparedPages(const std::vector<TPreparedPage>& pages, QPrinter& printer);

// Puts the template's preview buttons onto the window's toolbar: print, PDF export,
// zoom, pages and page setup as asked; the designer, load and save buttons have no
// counterpart (the program edits no template). Answers the PDF export action.
QAction* ApplyPreviewButtons(QPrintPreviewDialog& dialog, const TReport& report);

// Shows the report's prepared pages in the modal preview window (through RunModal, so
// tests drive it); answers its result.
int ShowReportPreview(const TReport& report);

// The preview control of a screen: shows the prepared pages of a report at a zoom.
class TReportPreviewControl : public QPrintPreviewWidget {
public:
    explicit TReportPreviewControl(QWidget* parent = nullptr);
    // Takes a copy of the report's prepared pages and shows them.
    void ShowReport(const TReport& report);
    const std::vector<TPreparedPage>& Pages() const { return FPages; }

private:
    std::vector<TPreparedPage> FPages;
};
