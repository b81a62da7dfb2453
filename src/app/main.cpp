#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qarn 2015"));
    // The interview shell replaces this window as it arrives.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qarn 2015"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
