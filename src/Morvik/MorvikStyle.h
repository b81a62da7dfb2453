// The look the controls share: their colours for focus, required, read-only and
// disabled states, and their font.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtGui/QRgb>

class QWidget;

namespace MorvikColours {
constexpr QRgb Focused = 0xFFFAFAD2;   // an entry control with the focus
constexpr QRgb Required = 0xFFFFFF90;  // required and not focused
constexpr QRgb Normal = 0xFFFFFFFF;
constexpr QRgb Disabled = 0xFFD3D3D3;  // also the default read-only colour
constexpr QRgb Text = 0xFF000000;
constexpr QRgb Link = 0xFF0000FF;
} // namespace MorvikColours

// The controls' font: Arial at a pixel size, so that texts fit the designed heights.
QFont ControlFont(int pixelSize, bool bold);

// Colours one role of a control's palette in every state (enabled, disabled, inactive):
// Base is an entry control's background, Window a panel's, Text the text.
void SetControlColour(QWidget* control, QPalette::ColorRole role, QRgb colour);
QRgb ControlColour(const QWidget* control, QPalette::ColorRole role);
