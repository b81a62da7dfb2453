// The preview of prepared report pages: the modal preview window from which the user
// prints or saves a PDF, and a preview control that a screen embeds. Both show the pages
// in one page view that paints them with the report painter, each on its own sheet in
// its own size and orientation, so what is seen is what prints. Qt's print support
// classes are the print module's (PrintModule.h), loaded at the first printout.
#pragma once

#include "reports/Report.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <QtWidgets/QScrollArea>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QToolBar;

// The prepared pages one below the other, each on a sheet of its own size and
// orientation, at a zoom (1 shows them at their real size on the screen).
class TPreparedPagesView : public QScrollArea {
    Q_OBJECT
public:
    explicit TPreparedPagesView(QWidget* parent = nullptr);
    void SetPages(std::vector<TPreparedPage> pages);
    const std::vector<TPreparedPage>& Pages() const { return FPages; }
    int PageCount() const { return int(FPages.size()); }
    // A custom zoom: the view no longer follows its size.
    void SetZoomFactor(double factor);
    double ZoomFactor() const { return FZoom; }
    void ZoomIn();
    void ZoomOut();
    // The current page across the view, or whole in the view, also as the view's size
    // changes.
    void FitToWidth();
    void FitInView();
    // 1 for the first page: the page showing most in the view.
    int CurrentPage() const;
    void SetCurrentPage(int page);
    // The sheet of the page (from 0) in the view's contents.
    QRect SheetRect(int index) const;

signals:
    void PreviewChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class TFit { None, Width, Page };
    friend class TPreparedPagesCanvas;
    double DotsPerMm() const;
    void LayOut();
    // Fits the page (from 0) as the fit asks and brings it into view.
    void ApplyFit(int index);
    void Paint(QPainter& painter, const QRect& exposed);

    std::vector<TPreparedPage> FPages;
    std::vector<QRect> FSheets;
    // The sheets painted last, at the current zoom.
    QHash<int, QImage> FPainted;
    double FZoom = 1;
    TFit FFit = TFit::None;
    int FLastCurrent = 0;
};

// The modal preview window: its toolbar and the page view of the pages.
class TReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    TReportPreviewWindow(const QString& title, std::vector<TPreparedPage> pages, QWidget* parent = nullptr);
    TPreparedPagesView* View() const { return FView; }
    QToolBar* ToolBar() const { return FToolBar; }
    // The print dialog (through RunModal); printed, the pages go to the printer it leaves.
    // Answers whether they were printed.
    bool Print();
    void PageSetup();

private:
    void Update();

    QString FTitle;
    TPreparedPagesView* FView = nullptr;
    QToolBar* FToolBar = nullptr;
    QComboBox* FZoom = nullptr;
    QLineEdit* FPage = nullptr;
    QLabel* FPageCount = nullptr;
};

// Puts the template's preview buttons onto the window's toolbar: print, PDF export,
// zoom, pages and page setup as asked; the designer, load and save buttons have no
// counterpart (the program edits no template). view is the window's page view. Answers
// the PDF export action.
QAction* ApplyPreviewButtons(QDialog& dialog, QWidget* view, const TReport& report);

// Shows the report's prepared pages in the modal preview window (through RunModal, so
// tests drive it); answers its result.
int ShowReportPreview(const TReport& report);

// The preview control of a screen: shows the prepared pages of a report at a zoom, in
// the page view that fills it.
class TReportPreviewControl : public QWidget {
    Q_OBJECT
public:
    explicit TReportPreviewControl(QWidget* parent = nullptr);
    // Takes a copy of the report's prepared pages and shows them.
    void ShowReport(const TReport& report);
    const std::vector<TPreparedPage>& Pages() const { return FView->Pages(); }
    // Shows the pages at the factor (a custom zoom).
    void SetZoomFactor(double factor) { FView->SetZoomFactor(factor); }
    double ZoomFactor() const { return FView->ZoomFactor(); }
    int PageCount() const { return FView->PageCount(); }

private:
    TPreparedPagesView* FView = nullptr;
};
