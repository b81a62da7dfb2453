#include "shell/ProgramStart.h"
#include "shell/VariableDisplay.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "core/QarnRegistry.h"
#include "core/CoreSettings.h"
#include "core/Globals.h"
#include "core/HelpMapping.h"
#include "core/InterviewHost.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/ReviewManager.h"
#include "core/VariableManager.h"
#include "core/WorksheetCollections.h"
#include "shell/AboutForm.h"
#include "shell/InterviewHostInstall.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/QarnMessageBoxes.h"
#include "shell/QarnStyle.h"
#include "shell/ScreenRegistry.h"
#include "shell/TFNPrompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <exception>

namespace ProgramStartUnit {

const char* const SplashVariable = "QARN_SPLASH_MS";

TQarnApplication::TExceptionHandler& ExceptionHandler()
{
    static TQarnApplication::TExceptionHandler handler;
    return handler;
}

void LogException(const QString& message)
{
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, message);
}

} // namespace ProgramStartUnit

// Application ---------------------------------------------------------------------------

TQarnApplication::TQarnApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TQarnApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}

void TQarnApplication::SetExceptionHandler(TExceptionHandler handler)
{
    ProgramStartUnit::ExceptionHandler() = std::move(handler);
}

void TQarnApplication::HandleException(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    try {
        const TExceptionHandler& handler = ProgramStartUnit::ExceptionHandler();
        if (handler)
            handler(message);
        else
            ProgramStartUnit::LogException(message);
    } catch (...) {
        // The handler's own failure must not leave the event loop either.
    }
}

// Services ---------------------------------------------------------------------------------

void InstallShellServices()
{
    LoadCoreSettings();
    TQarnRegistry::TightenPrivateFiles();
    TVariableManager::InitializeVariables();
    InstallQarnMessageBoxes();
    InstallTFNPrompt();
    TVariableDisplay::Install();

    TMessageDialogs::SetLogHook(&WriteGeneralInfoLog);
    TMessageDialogs::SetHelpHook(
        [](int helpContext) { ShowHelpFile(helpContext, CGTModuleActive ? HelpModuleCGT : HelpModuleQarn); });
    TTextLbl::SetLogHook(&WriteGeneralInfoLog);
    QarnGrid::SetLogHook(&WriteGeneralInfoLog);
    TTaxEdit::SetTFNCheck(&ValidFileNo);
    TTaxStringColumn::SetTFNCheck(&ValidFileNo);

    TReturnFileHooks& returnFile = ReturnFileHooks();
    returnFile.GetReviewLabelListCopy = [] {
        QStringList labels;
        TReviewManager::GetReviewLabelListCopy(labels);
        return labels;
    };
    returnFile.GetReviewLookupListCopy = [] {
        QStringList lookups;
        TReviewManager::GetReviewLookupListCopy(lookups);
        return lookups;
    };
    returnFile.LoadReviewLookups = [](const QStringList& lookups) { TReviewManager::LoadReviewLookups(lookups); };
    returnFile.LoadReviewLabels = [](const QStringList& labels) { TReviewManager::LoadReviewLabels(&labels); };
    returnFile.RemoveReviewLabelVisible = [](const QString& key) { TReviewManager::RemoveReviewLabelVisible(key); };
    returnFile.DelayWhileOpening = [] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        TReturnFileHooks::PauseWhileOpening();
        QGuiApplication::restoreOverrideCursor();
    };

    InstallWorksheetCollections(&WorksheetCollections());

    TInterviewHostHooks& host = InterviewHost();
    host.NewFileExecute = [] { TMenuCommands::NewFileExecute(nullptr); };
    host.TaxReturnViewExecute = [] { TMenuCommands::TaxReturnViewExecute(nullptr); };
    TMenuCommands::RegisterMenuCommands();
    InstallInterviewFormHost();
}

// Start ---------------------------------------------------------------------------------------

TStartOptions StartOptionsFromEnvironment()
{
    TStartOptions options;
    bool ok = false;
    const int splash = qEnvironmentVariableIntValue(ProgramStartUnit::SplashVariable, &ok);
    if (ok && splash >= 0)
        options.SplashMilliseconds = splash;
    return options;
}

TQarnSession::TQarnSession() = default;

TQarnSession::~TQarnSession()
{
    delete fSplash.data();
    fMainWindow.reset();
}

std::unique_ptr<TQarnSession> StartQarn(const TStartOptions& options)
{
    QCoreApplication::setApplicationName(QarnCaption);
    InstallQarnStyle();
    auto session = std::make_unique<TQarnSession>();
    // The interview definition is read before any window is made: the memory its parse
    // takes for a moment then serves the windows, instead of the heap growing for it later.
    TScreenItem::EnsureLoaded();

    auto* splash = new TAboutForm(nullptr);
    splash->tmrSplashScreen->setInterval(options.SplashMilliseconds);
    session->fSplash = splash;
    // The window is made while the splash runs; a splash over before the window exists
    // leaves the showing to the end of this routine.
    auto mainWindow = std::make_shared<QPointer<TfrmMain>>();
    splash->OnSplashClosed = [mainWindow] {
        if (*mainWindow)
            (*mainWindow)->show();
    };

    session->fMainWindow = std::make_unique<TfrmMain>(options.ScreenSize, options.BeforeFirstText);
    *mainWindow = session->fMainWindow.get();
    if (session->fSplash && !session->fSplash->SplashEnded())
        session->fSplash->show();
    else
        session->fMainWindow->show();
    return session;
}

int RunQarn(TQarnApplication& app, std::function<void()> beforeFirstText)
{
    // The program ends when its main window's close is allowed, not when the splash,
    // the last window on screen for a moment, goes.
    app.setQuitOnLastWindowClosed(false);
    TStartOptions options = StartOptionsFromEnvironment();
    options.BeforeFirstText = std::move(beforeFirstText);
    std::unique_ptr<TQarnSession> session = StartQarn(options);
    const int result = app.exec();
    // The run is over: the window settles what it leaves outside the process, and its
    // widgets, screens and field store go with the process rather than being freed one
    // by one. The application object still closes down as usual.
    session->MainWindow()->EndRun();
    static_cast<void>(session.release());
    return result;
}
