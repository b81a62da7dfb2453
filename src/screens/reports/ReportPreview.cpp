/*
 * Lays prepared report pages out as sheets in a scrolling view and wraps that view in a modal
 * window with a toolbar, or in a plain control for embedding. Pages enter through SetPages; LayOut
 * turns them into sheet rectangles at the current zoom, and the canvas calls back into Paint,
 * which renders the sheets when they are exposed. Zooming, fitting, paging and resizing lead back
 * to the same layout and emit PreviewChanged, from which the window refreshes its zoom and page
 * fields. The toolbar is complete before ApplyPreviewButtons runs, because that function finds the
 * actions by their texts.
 */
#include "screens/reports/ReportPreview.h"

#include "screens/reports/PrintModule.h"

#include "Morvik/MorvikModal.h"
#include "core/Folders.h"
#include "core/MessageDlg.h"
#include "platform/TextError.h"
#include "reports/ReportPainter.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QIntValidator>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ReportPreviewUnit {

// Grey around each sheet, in the view's pixels.
constexpr int Gap = 12;
constexpr int Shadow = 3;
constexpr double MinZoom = 0.1;
constexpr double MaxZoom = 8;
// Zooming in multiplies and zooming out divides by this, so 100% goes to 125%, then 156.25%, and
// back the same way unless a limit was hit.
constexpr double ZoomStep = 1.25;
// Percentages offered in the list. Other values can be typed; SetZoomFactor holds them between 10%
// and 800%.
const int ZoomChoices[] = {25, 50, 75, 100, 125, 150, 200, 400};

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
    // Null when the toolbar holds no widget for the action; nothing is changed then.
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

// The contents of the page view: its sheets, painted by the view.
class TPreparedPagesCanvas : public QWidget {
public:
    explicit TPreparedPagesCanvas(TPreparedPagesView& view) : FView(view) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        FView.Paint(painter, event->rect());
    }

private:
    TPreparedPagesView& FView;
};

// Page view ------------------------------------------------------------------------------

TPreparedPagesView::TPreparedPagesView(QWidget* parent)
    : QScrollArea(parent)
{
    // The scroll area owns the canvas and leaves its size alone, as widgetResizable is off by
    // default; LayOut sizes it to the sheets.
    setWidget(new TPreparedPagesCanvas(*this));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::StrongFocus);
    ReportPreviewUnit::NamePageView(*this);
    FFit = TFit::Page;
    const auto scrolled = [this] {
        // The scroll bar reports each small movement. Comparing with the last page passes the
        // signal on just when another page becomes the current one.
        const int current = CurrentPage();
        if (current != FLastCurrent) {
            FLastCurrent = current;
            emit PreviewChanged();
        }
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

void TPreparedPagesView::SetPages(std::vector<TPreparedPage> pages)
{
    FPages = std::move(pages);
    // Comes before the scroll bar is moved, since moving it runs CurrentPage, which must find the
    // sheets of the new pages and not those of the old.
    LayOut();
    FLastCurrent = FPages.empty() ? 0 : 1;
    verticalScrollBar()->setValue(0);
    // With a fit on, this lays out again at the zoom that fits the first page; with a custom zoom
    // it just scrolls to the top, so the zoom survives a change of pages.
    ApplyFit(0);
    emit PreviewChanged();
}

// Whole dots an inch: the sheet and what the painter draws on it agree to the dot.
double TPreparedPagesView::DotsPerMm() const
{
    // At 96 dots an inch a zoom of 1.25 gives 120 dots, and 0.333 gives 31.97, rounded to 32. At
    // least one dot is kept, so the result stays above zero.
    return std::max(1L, std::lround(logicalDpiX() * FZoom)) / 25.4;
}

void TPreparedPagesView::LayOut()
{
    using ReportPreviewUnit::Gap;
    FSheets.clear();
    // The kept pictures belong to the old pages or the old zoom and are keyed by index alone, so
    // they must go with the old layout.
    FPainted.clear();
    const double dotsPerMm = DotsPerMm();
    int top = Gap;
    int widest = 0;
    for (const TPreparedPage& page : FPages) {
        // Rounds to the nearest pixel, with at least one: at 96 dots an inch a page of 210 x 297
        // mm becomes 794 x 1123. The first sheet then starts at 12 and the next at 12 + 1123 + 12
        // = 1147.
        const QSize size(std::max(1, int(page.Width * dotsPerMm + 0.5)),
                         std::max(1, int(page.Height * dotsPerMm + 0.5)));
        FSheets.emplace_back(QPoint(0, top), size);
        top += size.height() + Gap;
        widest = std::max(widest, size.width());
    }
    // Centring needs a second pass because the widest sheet is known after the first. Beside a
    // sheet 1123 wide, one of 794 moves to 12 + 329 / 2 = 176.
    for (QRect& sheet : FSheets)
        sheet.moveLeft(Gap + (widest - sheet.width()) / 2);
    // Done after the sheets are final: resizing can move the scroll bar, which asks CurrentPage
    // for them at once.
    widget()->resize(widest + 2 * Gap, top);
    widget()->update();
}

void TPreparedPagesView::ApplyFit(int index)
{
    using ReportPreviewUnit::Gap;
    // An empty view reports current page 0, so the fit commands pass -1 here and end without
    // effect.
    if (FPages.empty() || index < 0 || index >= PageCount())
        return;
    if (FFit != TFit::None) {
        const TPreparedPage& page = FPages[size_t(index)];
        const double dotsPerMm = logicalDpiX() / 25.4;
        // The room inside the gaps divided by the page's size at zoom 1. For a page of 210 x 297
        // mm at 96 dots an inch in a viewport of 1000 x 824, across is 976 / 793.7 = 1.23 and down
        // is 800 / 1122.5 = 0.713.
        const double across = (viewport()->width() - 2 * Gap) / (page.Width * dotsPerMm);
        const double down = (viewport()->height() - 2 * Gap) / (page.Height * dotsPerMm);
        // Down to whole dots an inch, so that the page fits.
        const double zoom = FFit == TFit::Width ? across : std::min(across, down);
        const int wholeDots = int(logicalDpiX() * zoom); // a positive zoom: toward zero is down
        // In that example fitting the page gives 68.4 dots, cut to 68, and a zoom of 68 / 96 =
        // 0.708. The limits win over the fit, so in a very small viewport the page can still be
        // larger than the room.
        FZoom = std::clamp(double(wholeDots) / logicalDpiX(), ReportPreviewUnit::MinZoom, ReportPreviewUnit::MaxZoom);
        LayOut();
    }
    // Runs without a fit too, which is how SetCurrentPage scrolls at a custom zoom. The gap above
    // the sheet stays in sight.
    verticalScrollBar()->setValue(FSheets[size_t(index)].top() - Gap);
}

void TPreparedPagesView::SetZoomFactor(double factor)
{
    // The middle of the view stays where it was in the pages.
    const double height = std::max(1, widget()->height());
    // The middle is kept as a share of the contents' height: at position 500 in a viewport 600
    // high over contents of 2000 it is 800 / 2000 = 0.4. If the contents grow to 4000, the new
    // position is 1600 - 300 = 1300.
    const double middle = (verticalScrollBar()->value() + viewport()->height() / 2.0) / height;
    // Must precede LayOut: a scroll bar that appears or goes resizes the viewport, and resizeEvent
    // would fit again and overwrite the new zoom.
    FFit = TFit::None;
    FZoom = std::clamp(factor, ReportPreviewUnit::MinZoom, ReportPreviewUnit::MaxZoom);
    LayOut();
    verticalScrollBar()->setValue(int(middle * widget()->height() - viewport()->height() / 2.0));
    emit PreviewChanged();
}

void TPreparedPagesView::ZoomIn()
{
    SetZoomFactor(FZoom * ReportPreviewUnit::ZoomStep);
}

void TPreparedPagesView::ZoomOut()
{
    SetZoomFactor(FZoom / ReportPreviewUnit::ZoomStep);
}

void TPreparedPagesView::FitToWidth()
{
    FFit = TFit::Width;
    ApplyFit(CurrentPage() - 1);
    emit PreviewChanged();
}

void TPreparedPagesView::FitInView()
{
    FFit = TFit::Page;
    ApplyFit(CurrentPage() - 1);
    emit PreviewChanged();
}

int TPreparedPagesView::CurrentPage() const
{
    if (FSheets.empty())
        return 0;
    // The canvas moves to negative positions as the view scrolls, so the negated position turns
    // the viewport's rectangle into canvas coordinates, the ones the sheets use.
    const QRect seen = viewport()->rect().translated(-widget()->pos());
    int current = 0;
    long most = 0;
    for (size_t index = 0; index < FSheets.size(); ++index) {
        const QRect shown = FSheets[index] & seen;
        const long area = long(shown.width()) * shown.height();
        // The strict comparison gives a tie to the earlier page. When no sheet is in sight, the
        // answer is page 1.
        if (area > most) {
            most = area;
            current = int(index);
        }
    }
    return current + 1;
}

void TPreparedPagesView::SetCurrentPage(int page)
{
    if (FPages.empty())
        return;
    // Takes any number, so the toolbar can pass current - 1 or current + 1 at either end and stay
    // on that page. With a fit on, the zoom is worked out again, as this page may differ in size.
    ApplyFit(std::clamp(page, 1, PageCount()) - 1);
    emit PreviewChanged();
}

QRect TPreparedPagesView::SheetRect(int index) const
{
    return index >= 0 && index < int(FSheets.size()) ? FSheets[size_t(index)] : QRect();
}

void TPreparedPagesView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (FFit != TFit::None) {
        // Without sheets CurrentPage is 0; the index is held at 0 and ApplyFit then returns on the
        // empty page list.
        ApplyFit(std::max(0, CurrentPage() - 1));
        emit PreviewChanged();
    }
}

void TPreparedPagesView::Paint(QPainter& painter, const QRect& exposed)
{
    using ReportPreviewUnit::Shadow;
    painter.fillRect(exposed, palette().color(QPalette::Dark));
    // Painted at the screen's own dots, sharp where a pixel is more than one dot.
    const qreal ratio = devicePixelRatioF();
    // The same dots as the layout times the device's pixel ratio: 96 dots at ratio 2 render at
    // 192, and drawImage fits the picture into the sheet's logical rectangle.
    const int dpi = int(std::lround(DotsPerMm() * 25.4 * ratio));
    const QRect seen = viewport()->rect().translated(-widget()->pos());
    for (size_t index = 0; index < FSheets.size(); ++index) {
        const QRect& sheet = FSheets[index];
        // Only the sheets in sight are kept painted: a long report would fill the memory.
        const bool inSight = sheet.intersects(seen);
        // Stands before the exposure test so that a sheet scrolled away loses its picture even
        // though it needs no painting.
        if (!inSight)
            FPainted.remove(int(index));
        // The shadow counts as part of the sheet here; otherwise exposing just that edge would
        // leave it undrawn.
        if (!sheet.adjusted(0, 0, Shadow, Shadow).intersects(exposed))
            continue;
        QImage picture = FPainted.value(int(index));
        if (picture.isNull()) {
            picture = RenderPreparedPage(FPages[index], dpi);
            // A sheet that is exposed but outside the viewport is rendered for this one painting
            // and not kept.
            if (inSight)
                FPainted.insert(int(index), picture);
        }
        // Drawn before the picture, which covers all but a strip of 3 pixels to the right and
        // below.
        painter.fillRect(sheet.translated(Shadow, Shadow), palette().color(QPalette::Shadow));
        painter.drawImage(sheet, picture);
    }
}

// Preview window ---------------------------------------------------------------------------

TReportPreviewWindow::TReportPreviewWindow(const QString& title, std::vector<TPreparedPage> pages, QWidget* parent)
    : QDialog(parent)
    , FTitle(title)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FToolBar = new QToolBar(this);
    FView = new TPreparedPagesView(this);
    layout->addWidget(FToolBar);
    layout->addWidget(FView, 1);

    const auto add = [this](const QString& text, const char* icon, auto&& triggered) {
        QAction* action = FToolBar->addAction(QIcon::fromTheme(QLatin1String(icon)), text);
        connect(action, &QAction::triggered, this, triggered);
        return action;
    };
    auto* fit = new QActionGroup(this);
    // Optional exclusivity lets both fits be off, as a custom zoom needs. It would also let a
    // click on the active fit switch it off, which the extra handler below undoes.
    fit->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QAction* fitWidth = add(tr("Fit width"), "zoom-fit-width", [this] { FView->FitToWidth(); });
    QAction* fitPage = add(tr("Fit page"), "zoom-fit-best", [this] { FView->FitInView(); });
    for (QAction* action : {fitWidth, fitPage}) {
        action->setCheckable(true);
        fit->addAction(action);
        // Chosen again, a fit stays on.
        connect(action, &QAction::triggered, action, [action] { action->setChecked(true); });
    }
    // Matches the page fit the view starts with. setChecked does not emit triggered, so no fitting
    // runs here, before there are pages.
    fitPage->setChecked(true);
    FZoom = new QComboBox(this);
    FZoom->setEditable(true);
    FZoom->setInsertPolicy(QComboBox::NoInsert);
    for (const int percent : ReportPreviewUnit::ZoomChoices)
        FZoom->addItem(QStringLiteral("%1%").arg(percent));
    {
        // Wide enough for the widest zoom it can show, a fit's tenth of a percent with it.
        QStyleOptionComboBox option;
        option.initFrom(FZoom);
        option.editable = true;
        const QFontMetrics metrics(FZoom->lineEdit()->font());
        const QSize text(metrics.horizontalAdvance(QStringLiteral("888.8%")) + 2 * metrics.averageCharWidth(),
                         metrics.height());
        FZoom->setMinimumWidth(FZoom->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, FZoom).width());
    }
    // The text is not shown for an embedded widget; it is the name by which ApplyPreviewButtons
    // finds the action to show or hide it.
    FToolBar->addWidget(FZoom)->setText(tr("Zoom"));
    // A zoom typed or picked; a field only left keeps the fit.
    const auto zoomTyped = [this, fit] {
        bool ok = false;
        // "150 %" gives 150 and a factor of 1.5. Text that is no number, zero or a negative number
        // changes nothing, and Update writes the current zoom back.
        const double percent = FZoom->currentText().remove(QLatin1Char('%')).trimmed().toDouble(&ok);
        if (ok && percent > 0) {
            if (QAction* checked = fit->checkedAction())
                checked->setChecked(false);
            FView->SetZoomFactor(percent / 100);
        }
        // Update leaves a modified field alone, so the flag is cleared first; otherwise the typed
        // text would stay instead of the zoom really in use.
        FZoom->lineEdit()->setModified(false);
        Update();
    };
    connect(FZoom->lineEdit(), &QLineEdit::editingFinished, this, [this, zoomTyped] {
        if (FZoom->lineEdit()->isModified())
            zoomTyped();
    });
    connect(FZoom, &QComboBox::textActivated, this, zoomTyped);
    const auto zoomBy = [this, fit](bool in) {
        // The view drops its fit on a custom zoom, and the buttons must follow. Unchecking emits
        // no triggered signal, so it does not start a fit.
        if (QAction* checked = fit->checkedAction())
            checked->setChecked(false);
        in ? FView->ZoomIn() : FView->ZoomOut();
    };
    add(tr("Zoom out"), "zoom-out", [zoomBy] { zoomBy(false); });
    add(tr("Zoom in"), "zoom-in", [zoomBy] { zoomBy(true); });
    FToolBar->addSeparator();
    add(tr("First page"), "go-first", [this] { FView->SetCurrentPage(1); });
    add(tr("Previous page"), "go-previous", [this] { FView->SetCurrentPage(FView->CurrentPage() - 1); });
    FPage = new QLineEdit(this);
    FPage->setAlignment(Qt::AlignRight);
    FPage->setMaximumWidth(FPage->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    FToolBar->addWidget(FPage)->setText(tr("Page number"));
    FPageCount = new QLabel(this);
    FToolBar->addWidget(FPageCount)->setText(tr("Page count"));
    connect(FPage, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus. Without this test, leaving
        // it would scroll the view back to the top of the current page.
        if (FPage->isModified())
            FView->SetCurrentPage(FPage->text().toInt());
        FPage->setModified(false);
        Update();
    });
    add(tr("Next page"), "go-next", [this] { FView->SetCurrentPage(FView->CurrentPage() + 1); });
    add(tr("Last page"), "go-last", [this] { FView->SetCurrentPage(FView->PageCount()); });
    FToolBar->addSeparator();
    add(tr("Page setup"), "document-page-setup", [this] { PageSetup(); });
    add(tr("Print"), "document-print", [this] { Print(); });

    // Connected after both fields exist, because Update uses them, and before SetPages, whose
    // signal then fills them.
    connect(FView, &TPreparedPagesView::PreviewChanged, this, &TReportPreviewWindow::Update);
    FView->SetPages(std::move(pages));
    // The range needs the page count, hence after SetPages. An empty report still gets the valid
    // range 1 to 1.
    FPage->setValidator(new QIntValidator(1, std::max(1, FView->PageCount()), FPage));
    FPageCount->setText(QStringLiteral(" / %1 ").arg(FView->PageCount()));
    QSize size(900, 1000);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableSize() * 9 / 10);
    resize(size);
    // The window opens with the focus on its page view.
    FView->setFocus();
    Update();
}

void TReportPreviewWindow::Update()
{
    // What the user is typing is left alone.
    if (!FZoom->lineEdit()->isModified())
        FZoom->lineEdit()->setText(QStringLiteral("%1%").arg(std::round(FView->ZoomFactor() * 1000) / 10));
    if (!FPage->isModified())
        FPage->setText(QString::number(FView->CurrentPage()));
}

bool TReportPreviewWindow::Print()
{
    bool printed = false;
    try {
        const std::vector<TPreparedPage>& pages = FView->Pages();
        // Two outcomes are kept apart: result is the dialog's answer, while printed is set by the
        // callback that paints the pages. A cancelled dialog therefore ends without a message.
        const int result = PrintModule().Print(
            FTitle, this, [&](QPagedPaintDevice& printer) { printed = PaintPreparedPages(printer, pages); },
            &RunModal);
        if (result != QDialog::Accepted)
            return false;
    } catch (const ETextError& error) {
        qarnMessageDlg(error.Text(), mtError, mbOK, 0, QarnCaption);
        return false;
    }
    // A printer that would not print is told, and the preview stays for another try.
    if (!printed) {
        qarnMessageDlg(tr("The report could not be printed."), mtError, mbOK, 0, QarnCaption);
        return false;
    }
    // Printed, the preview has done its job.
    accept();
    return true;
}

void TReportPreviewWindow::PageSetup()
{
    try {
        PrintModule().PageSetup(this, &RunModal);
    } catch (const ETextError& error) {
        qarnMessageDlg(error.Text(), mtError, mbOK, 0, QarnCaption);
    }
}

QAction* ApplyPreviewButtons(QDialog& dialog, QWidget* view, const TReport& report)
{
    using ReportPreviewUnit::NamedOneOf;
    // A mask with one bit for each group of buttons; the actions of a group are shown or hidden
    // together.
    const unsigned buttons = report.Template().PreviewButtons;
    // The dialog opens with the focus on its page view.
    if (view)
        ReportPreviewUnit::NamePageView(*view);
    QToolBar* toolbar = dialog.findChild<QToolBar*>();
    if (!toolbar)
        return nullptr;
    // The zoom and page number fields take the focus too: each says what it is.
    for (QLineEdit* field : toolbar->findChildren<QLineEdit*>()) {
        // A combo box is the parent of its own edit field, which tells the zoom field from the
        // page number field.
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
        else if (NamedOneOf(action, {"Zoom in", "Zoom out", "Fit width", "Fit page", "Zoom"}))
            action->setVisible(buttons & pbZoom);
        else if (NamedOneOf(action,
                            {"First page", "Previous page", "Next page", "Last page", "Page number", "Page count"}))
            action->setVisible(buttons & pbNavigator);
    }
    if (!(buttons & pbExport))
        return nullptr;
    QAction* exportPdf = toolbar->addAction(QObject::tr("Export to PDF"));
    exportPdf->setObjectName(QStringLiteral("exportPdf"));
    ReportPreviewUnit::TakeTabFocus(*toolbar, exportPdf);
    // Wide enough for every button: none may hide behind the toolbar's overflow arrow.
    dialog.setMinimumWidth(toolbar->sizeHint().width());
    // Copied here and captured by value, so the export works from its own pages and does not reach
    // back to the report when the button is clicked.
    const std::vector<TPreparedPage> pages = report.PreparedPages();
    const QString title = report.ReportName;
    QObject::connect(exportPdf, &QAction::triggered, &dialog, [pages, title] {
        FileDialogRequest request;
        request.kind = TFileDialogKind::Save;
        request.title = QObject::tr("Export to PDF");
        request.filter = QObject::tr("PDF files (*.pdf)");
        request.defaultSuffix = QStringLiteral("pdf");
        // Where the user keeps the returns, as Save As.
        request.directory = GetMyDocumentsDir();
        request.fileName = title + QStringLiteral(".pdf");
        QString fileName;
        if (!qarnFileDialog(request, fileName))
            return;
        if (SavePreparedPagesPdf(pages, fileName, title))
            qarnMessageDlg(QObject::tr("The report was saved as %1.").arg(QDir::toNativeSeparators(fileName)),
                           mtInformation, mbOK, 0, QarnCaption);
        else
            qarnMessageDlg(QObject::tr("The PDF file could not be written."), mtError, mbOK, 0, QarnCaption);
    });
    return exportPdf;
}

int ShowReportPreview(const TReport& report)
{
    TReportPreviewWindow window(report.ReportName, report.PreparedPages());
    // Needs the finished window, because it looks up the toolbar and its actions among the
    // dialog's children.
    ApplyPreviewButtons(window, window.View(), report);
    return RunModal(window);
}

// Embedded control ---------------------------------------------------------------------------

TReportPreviewControl::TReportPreviewControl(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FView = new TPreparedPagesView(this);
    layout->addWidget(FView);
    // The control is its page view to the keyboard and the reader.
    setFocusProxy(FView);
}

void TReportPreviewControl::ShowReport(const TReport& report)
{
    FView->SetPages(report.PreparedPages());
}
