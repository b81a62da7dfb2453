// The program's start: the application object that logs what escapes an event handler,
// the services the shell puts behind the headless folders' seams, the splash and the
// main window behind it, and the event loop.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include "shell/AboutForm.h"

#include <functional>
#include <memory>

class TfrmMain;

class TQarnApplication : public QApplication {
    Q_OBJECT

public:
    TQarnApplication(int& argc, char** argv);

    // An exception a handler lets through is logged here and the program goes on; the
    // silent abort is swallowed without a line.
    bool notify(QObject* receiver, QEvent* event) override;

    using TExceptionHandler = std::function<void(const QString& message)>;
    // The main window installs its handler; until then the message is logged as ERROR.
    static void SetExceptionHandler(TExceptionHandler handler);
    // What notify does with an exception in flight (std::current_exception()).
    static void HandleException(std::exception_ptr error);
};

// Puts the shell's services behind the seams of the headless folders (message boxes and
// file dialogs, tax file number prompt and checks, label and message logs, review
// labels of the return file, worksheet collections, the menu commands, the interview
// host). Run once, before StartQarn.
void InstallShellServices();

struct TStartOptions {
    // How long the splash stays.
    int SplashMilliseconds = 6000;
    // The screen the main window is fitted to; empty: the primary screen.
    QSize ScreenSize;
    // Runs once the splash and the main window's menu are made, just before the window's
    // first text is measured.
    std::function<void()> BeforeFirstText;
};

// The options of this run: QARN_SPLASH_MS shortens (or lengthens) the splash.
TStartOptions StartOptionsFromEnvironment();

// One run of the program: the splash, and the main window it hands over to.
class TQarnSession {
public:
    TQarnSession();
    ~TQarnSession();
    TQarnSession(const TQarnSession&) = delete;
    TQarnSession& operator=(const TQarnSession&) = delete;

    TfrmMain* MainWindow() const { return fMainWindow.get(); }
    // The splash while it is there.
    TAboutForm* Splash() const { return fSplash.data(); }

private:
    friend std::unique_ptr<TQarnSession> StartQarn(const TStartOptions& options);
    std::unique_ptr<TfrmMain> fMainWindow;
    QPointer<TAboutForm> fSplash;
};

// Sets the application title, shows the splash and creates the main window hidden; the
// main window shows itself (and its first page) when the splash ends. The event loop
// is the caller's.
std::unique_ptr<TQarnSession> StartQarn(const TStartOptions& options);

// The program: StartQarn, then the event loop until the main window closes.
// beforeFirstText: as TStartOptions::BeforeFirstText.
int RunQarn(TQarnApplication& app, std::function<void()> beforeFirstText = {});
