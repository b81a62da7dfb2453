/*
 * Draws the menu bar's overflow arrow in code and leaves other standard icons to the desktop's
 * style. TQarnStyle answers the one extension-button icon with an engine that paints two chevrons;
 * pixmap clears a canvas and paints through the same method, so both ways look alike.
 */
#include "shell/QarnStyle.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace QarnStyleUnit {

// Two chevrons pointing on, in the proportions of the desktop style's own arrow (16 by
// 10), in the palette's button text colour; painted at whatever size is asked.
class TOverflowArrowEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The largest 16 by 10 box that fits, centred: a 32 by 32 rectangle gives 32 by 20,
        // starting 6 down.
        const qreal height = std::min<qreal>(rect.height(), rect.width() * 10.0 / 16.0);
        const qreal width = height * 16.0 / 10.0;
        if (height <= 0)
            return;
        const QRectF box(rect.x() + (rect.width() - width) / 2, rect.y() + (rect.height() - height) / 2, width,
                         height);
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        // Softened, as the desktop style's arrow is.
        QColor colour = QGuiApplication::palette().color(group, QPalette::ButtonText);
        colour.setAlphaF(0.75f);
        QPen pen(colour);
        // A sixth of the height, about 3.3 for a height of 20, but at least 1 so that a small
        // arrow stays visible.
        pen.setWidthF(std::max<qreal>(1.0, height / 6.0));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        // Half the pen's width keeps the stroke ends from spilling over the box's top and bottom.
        const qreal inset = pen.widthF() / 2;
        // Starts as parts of the width: the chevrons' points span 0.22 to 0.47 and 0.6 to 0.85.
        for (const qreal start : {0.22, 0.6}) {
            const QPointF points[] = {
                {box.left() + width * start, box.top() + inset},
                {box.left() + width * (start + 0.25), box.center().y()},
                {box.left() + width * start, box.bottom() - inset},
            };
            painter->drawPolyline(points, 3);
        }
        painter->restore();
    }

    // Qt's own would leave the pixmap's first contents under the arrow.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new TOverflowArrowEngine; }
};

} // namespace QarnStyleUnit

QIcon TQarnStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new QarnStyleUnit::TOverflowArrowEngine);
    return QProxyStyle::standardIcon(icon, option, widget);
}

void InstallQarnStyle()
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new TQarnStyle);
}
