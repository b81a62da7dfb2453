#include "reports/ReportPainter.h"

#include <QtCore/QFile>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

#include <QtCore/QHash>

#include <memory>

namespace ReportPainterUnit {

// Line breaks of a marked-up text stay line breaks, as in the texts the data sets write.
QString MarkedUpText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

Qt::Alignment AlignmentOf(const TPreparedItem& item)
{
    Qt::Alignment alignment = Qt::AlignTop;
    switch (item.Align) {
    case TTextAlign::Left:
        alignment |= Qt::AlignLeft;
        break;
    case TTextAlign::Center:
        alignment |= Qt::AlignHCenter;
        break;
    case TTextAlign::Right:
        alignment |= Qt::AlignRight;
        break;
    }
    return alignment;
}

// One-line texts laid out once for every box that shows them in the same font on the same
// device (the labels of every page of a long report): the painter would lay each out
// again. Only what the painter would draw unclipped on one line is drawn from here, at the
// place the painter gives a text aligned in its box; anything else is left to the painter.
class TTextLayouts {
public:
    bool Draw(QPainter& painter, const QRectF& rect, const TPreparedItem& item)
    {
        if (item.WordWrap || item.Text.isEmpty() || OwnLines(item.Text))
            return false;
        const QString key = QString::number(item.FontSize) + (item.Bold ? u'b' : u'n') + item.Text;
        auto found = FLayouts.find(key);
        if (found == FLayouts.end()) {
            // Bounded: values met once would pile up over a long report.
            if (FLayouts.size() >= 4096)
                FLayouts.clear();
            found = FLayouts.insert(key, LayOut(item.Text, painter.font()));
        }
        QTextLayout& layout = *found.value();
        const QTextLine line = layout.lineAt(0);
        const double width = line.naturalTextWidth();
        const double free = rect.width() - width;
        const double boundsLeft = item.Align == TTextAlign::Right    ? free
                                  : item.Align == TTextAlign::Center ? free / 2
                                                                     : 0;
        // A text that does not fit is clipped to its box by the painter.
        if (width <= 0 || !rect.contains(QRectF(rect.x() + boundsLeft, rect.y(), width, line.ascent() + line.descent())))
            return false;
        const double advance = rect.width() - line.horizontalAdvance();
        const double left = item.Align == TTextAlign::Right    ? advance
                            : item.Align == TTextAlign::Center ? advance / 2
                                                               : 0;
        line.draw(&painter, QPointF(rect.x() + left, rect.y()));
        return true;
    }

private:
    // Line breaks, tabs, text variants and edge spaces, which the painter treats on its own.
    static bool OwnLines(const QString& text)
    {
        for (const QChar c : text)
            if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c))
                return true;
        return text.front().isSpace() || text.back().isSpace();
    }

    static std::shared_ptr<QTextLayout> LayOut(const QString& text, const QFont& font)
    {
        auto layout = std::make_shared<QTextLayout>(text, font);
        layout->setCacheEnabled(true);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        return layout;
    }

    QHash<QString, std::shared_ptr<QTextLayout>> FLayouts;
};

QRectF Scaled(const QRectF& rect, double dotsPerMm)
{
    return QRectF(rect.left() * dotsPerMm, rect.top() * dotsPerMm, rect.width() * dotsPerMm,
                  rect.height() * dotsPerMm);
}

void PaintPage(QPainter& painter, const TPreparedPage& page, TTextLayouts& layouts)
{
    const double dotsPerMm = painter.device()->logicalDpiX() / 25.4;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The pen and the font change only where the items differ: a painter that is handed
    // a new font resolves it for the device again, for every text on the page.
    QPen pen(Qt::black);
    double penWidth = -1;
    QFont font(ReportFontFamily);
    bool fontSet = false;
    for (const TPreparedItem& item : page.Items) {
        const QRectF rect = Scaled(item.Rect, dotsPerMm);
        if (const double width = std::max(item.LineWidth * dotsPerMm, 1.0); width != penWidth) {
            penWidth = width;
            pen.setWidthF(width);
            painter.setPen(pen);
        }
        switch (item.Kind) {
        case TReportObjectKind::Text: {
            if (!fontSet || font.pointSizeF() != item.FontSize || font.bold() != item.Bold) {
                font.setPointSizeF(item.FontSize);
                font.setBold(item.Bold);
                painter.setFont(font);
                fontSet = true;
            }
            if (item.Html) {
                QTextDocument document;
                // Points measured on the page's device, as for plain texts.
                document.documentLayout()->setPaintDevice(painter.device());
                document.setDefaultFont(font);
                document.setHtml(MarkedUpText(item.Text));
                document.setTextWidth(rect.width());
                painter.save();
                painter.translate(rect.topLeft());
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = QRectF(QPointF(0, 0), rect.size());
                document.documentLayout()->draw(&painter, context);
                painter.restore();
            } else if (!layouts.Draw(painter, rect, item)) {
                const int flags = int(AlignmentOf(item)) | (item.WordWrap ? int(Qt::TextWordWrap) : 0);
                painter.drawText(rect, flags, item.Text);
            }
            break;
        }
        case TReportObjectKind::Line:
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case TReportObjectKind::Frame:
            painter.drawRect(rect);
            break;
        case TReportObjectKind::Check:
            painter.drawRect(rect);
            if (item.Checked) {
                const QRectF inner = rect.adjusted(rect.width() * 0.2, rect.height() * 0.2, -rect.width() * 0.2,
                                                   -rect.height() * 0.2);
                painter.drawLine(inner.topLeft(), inner.bottomRight());
                painter.drawLine(inner.topRight(), inner.bottomLeft());
            }
            break;
        case TReportObjectKind::Image: {
            const QImage image(QStringLiteral(":/qarn/") + item.Image);
            if (!image.isNull())
                painter.drawImage(rect, image);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace ReportPainterUnit

QPageLayout PreparedPageLayout(const TPreparedPage& page)
{
    const double shortSide = std::min(page.Width, page.Height);
    const double longSide = std::max(page.Width, page.Height);
    const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size,
                       page.Orientation == TPageOrientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PaintPreparedPage(QPainter& painter, const TPreparedPage& page)
{
    ReportPainterUnit::TTextLayouts layouts;
    ReportPainterUnit::PaintPage(painter, page, layouts);
}

bool PaintPreparedPages(QPagedPaintDevice& device, const std::vector<TPreparedPage>& pages)
{
    // Each page's paper is set before the page starts: the first before the painter
    // begins, every later one before the new page.
    if (!pages.empty())
        device.setPageLayout(PreparedPageLayout(pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    ReportPainterUnit::TTextLayouts layouts;
    for (size_t index = 0; index < pages.size(); ++index) {
        if (index > 0) {
            device.setPageLayout(PreparedPageLayout(pages[index]));
            device.newPage();
        }
        ReportPainterUnit::PaintPage(painter, pages[index], layouts);
    }
    return painter.end();
}

bool SavePreparedPagesPdf(const std::vector<TPreparedPage>& pages, const QString& fileName, const QString& title)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Qarn"));
    writer.setResolution(300);
    return PaintPreparedPages(writer, pages);
}

double PreparedTextHeight(const TPreparedItem& item)
{
    // Laid out on a fine device, where the layout follows the font's design metrics.
    constexpr double Dpi = 1200;
    constexpr double DotsPerMm = Dpi / 25.4;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(DotsPerMm * 1000 + 0.5));
    device.setDotsPerMeterY(int(DotsPerMm * 1000 + 0.5));
    QFont font(ReportFontFamily);
    font.setPointSizeF(item.FontSize);
    font.setBold(item.Bold);
    // Coarse devices (a preview on screen) lay a line out wider than the font's design:
    // measured a little narrower, the text fits there too.
    const double width = item.Rect.width() * DotsPerMm * 0.92;
    if (item.Html) {
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(font);
        document.setHtml(ReportPainterUnit::MarkedUpText(item.Text));
        document.setTextWidth(width);
        return document.size().height() / DotsPerMm;
    }
    const QFontMetricsF metrics(font, &device);
    const int flags = int(Qt::AlignLeft | Qt::AlignTop) | (item.WordWrap ? int(Qt::TextWordWrap) : 0);
    // Their lines also round up to whole dots: one line to spare.
    return (metrics.boundingRect(QRectF(0, 0, width, 1e9), flags, item.Text).height() + metrics.lineSpacing()) /
           DotsPerMm;
}

QImage RenderPreparedPage(const TPreparedPage& page, int dpi)
{
    const double dotsPerMm = dpi / 25.4;
    QImage image(int(page.Width * dotsPerMm + 0.5), int(page.Height * dotsPerMm + 0.5), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerMm * 1000 + 0.5));
    image.setDotsPerMeterY(int(dotsPerMm * 1000 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPreparedPage(painter, page);
    return image;
}
