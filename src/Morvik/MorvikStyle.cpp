/*
 * Builds the controls' font and reads or writes one palette colour of a widget, alpha included.
 */
#include "Morvik/MorvikStyle.h"

#include <QtWidgets/QWidget>

QFont ControlFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetControlColour(QWidget* control, QPalette::ColorRole role, QRgb colour)
{
    // Changing a copy of the current palette leaves its other roles as they were.
    QPalette palette = control->palette();
    palette.setColor(role, QColor::fromRgba(colour));
    control->setPalette(palette);
}

QRgb ControlColour(const QWidget* control, QPalette::ColorRole role)
{
    return control->palette().color(QPalette::Active, role).rgba();
}
