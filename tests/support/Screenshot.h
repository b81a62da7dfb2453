// Pictures of windows for looking at what a test built: a widget rendered offscreen to
// a PNG file under the build folder (<test program's folder>/screenshots/).
#pragma once

#include <QtCore/QString>

class QWidget;

namespace qarn::test {

// The folder the pictures go to; created when missing.
QString ScreenshotDir();
// Renders the widget with its children into <ScreenshotDir>/<name>.png; the full file
// name, empty when it could not be written.
QString SaveScreenshot(QWidget* widget, const QString& name);

} // namespace qarn::test
