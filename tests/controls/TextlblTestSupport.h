// What the marked-up label tests share: wide drawing limits (so a label wraps to its
// own width), recorders for the beep and the log, and the metrics of the label's font.
#pragma once

#include "Morvik/Textlbl.h"
#include "core/VariableManager.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace qarn::test {

class TextlblTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TVariableManager::InitializeVariables();
        TTextLbl::SetGlobalMinWidth(0);
        TTextLbl::SetGlobalMaxWidth(100000);
        TTextLbl::SetBeepHook([this] { ++beeps; });
        TTextLbl::SetLogHook([this](const QString& text) { log.append(text); });
    }
    void TearDown() override
    {
        TTextLbl::SetBeepHook(nullptr);
        TTextLbl::SetLogHook(nullptr);
        TTextLbl::SetGlobalMinWidth(500);
        TTextLbl::SetGlobalMaxWidth(1500);
    }

    // The font every label draws with unless its text says otherwise.
    static QFont LabelFont()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        return font;
    }
    static double Width(const QString& text) { return QFontMetricsF(LabelFont()).horizontalAdvance(text); }
    // One line's advance at the default spacing, and at a spacing in tenths.
    static double Line() { return LineAt(10); }
    static double LineAt(int spacing) { return std::round(QFontMetricsF(LabelFont()).height() * spacing / 10.0); }
    // The top of the first line and the height of a label without lines.
    static constexpr double Top = 6;

    // Paints the label once (also when it is not shown), as the screen would.
    static void Paint(TTextLbl& label) { (void)label.grab(); }

    int beeps = 0;
    QStringList log;
};

} // namespace qarn::test
