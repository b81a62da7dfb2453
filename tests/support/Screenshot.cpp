#include "Screenshot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPixmap>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace qarn::test {

QString ScreenshotDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

QString SaveScreenshot(QWidget* widget, const QString& name)
{
    if (!widget)
        return QString();
    // Laid out as it would be on screen, also when it was never shown.
    widget->ensurePolished();
    if (widget->layout())
        widget->layout()->activate();
    const QPixmap picture = widget->grab();
    const QString fileName = ScreenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (picture.isNull() || !picture.save(fileName, "PNG"))
        return QString();
    return fileName;
}

} // namespace qarn::test
