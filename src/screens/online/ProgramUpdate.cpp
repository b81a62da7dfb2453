// Pages 50 to 53: the program update. 51 offers the check, 50 asks the client-patch service
// and downloads the installer, 52 follows a service's demand for a newer version, 53 is
// where a declined download lands.
#include "screens/online/ProgramUpdate.h"

#include "screens/common/QuestionScreen.h"
#include "screens/online/ShownScreen.h"

#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/Folders.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "online/ServerCommunicationCommon.h"
#include "online/UpdateManager.h"
#include "shell/FirstRunPrompt.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace ProgramUpdateUnit {

const QString Caption = QStringLiteral("Qarn 2015");
constexpr int UpdatesHelp = 85;
constexpr int NoticeField = 2297;
constexpr int CheckPage = 51;
constexpr int DownloadPage = 50;
constexpr int DeclinedPage = 53;

const QStringList Sections = {
    QStringLiteral("Checking for updates"),
    QStringLiteral("Updates are available for your version of Qarn."),
    QStringLiteral("No updates were found for your version of Qarn."),
    QStringLiteral("Downloading updates"),
    QStringLiteral("An error occurred while updating Qarn."),
    QStringLiteral("Update cancelled"),
};

const TControlDef AutoUpdateControls[] = {
    {.kind = TCtl::Text,
     .name = "lblWhy",
     .text = "Before you pre-fill or lodge your return online, Qarn must be the current version.\n"
             "Updates correct errors and keep Qarn in step with the KVO's online services."},
    {.kind = TCtl::Button, .name = "btnUpdate", .text = "Check for updates"},
};

const TControlDef DownloadControls[] = {
    {.kind = TCtl::Text, .name = "tlbDisplayUpdates"},
    {.kind = TCtl::Text, .name = "lblWebUpdates", .text = "File Download Progress"},
    {.kind = TCtl::Text, .name = "lblDownloadtime", .text = "Estimated time to download"},
};

const TControlDef ProceedControls[] = {
    {.kind = TCtl::Text,
     .name = "lblProceed",
     .text = "A newer version of Qarn is required before you can continue online.\n"
             "Click Next: your return is saved and the update is downloaded and checked. Qarn then closes and the "
             "installer starts."},
};

const TControlDef CommunicationErrorControls[] = {
    {.kind = TCtl::Text,
     .name = "lblNoUpdate",
     .text = "Qarn has not been updated.\n"
             "You cannot pre-fill or lodge your return online until Qarn is the current version. You can check for "
             "updates again at any time."},
};

} // namespace ProgramUpdateUnit

TProgramUpdateSteps& ProgramUpdateSteps()
{
    static TProgramUpdateSteps steps{.StartDownload = [](TUpdateManager& controller) { controller.DoUpdate(); }};
    return steps;
}

QString DownloadTimeText(double timeLeft, int64_t position, int64_t contentLength)
{
    return QStringLiteral("Estimated time left %1 ( %2 KB of %3 KB)")
        .arg(FormatDateTime(QStringLiteral("hh:nn:ss"), timeLeft),
             FormatFloat(QStringLiteral("#,###"), double(position / 1024)),
             FormatFloat(QStringLiteral("#,###"), double(contentLength / 1024)));
}

class TAutoUpdate : public TQuestionScreen {
public:
    explicit TAutoUpdate(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(ProgramUpdateUnit::AutoUpdateControls);
        OnClick("btnUpdate", [this] { btnUpdateClick(); });
    }

    void FormShow(QObject*)
    {
        TFirstTimePopUp::SetGuideAnswer(false);
        if (VisionImpairedActive && Host() && Host()->btnPrev)
            Host()->btnPrev->show();
    }

    void UserYesNo(QObject* sender)
    {
        if (!IsNext(sender))
            return;
        SetTarget(NoDataFilesExist() ? 1 : 0);
        ShowPage();
    }

    void btnUpdateClick()
    {
        if (Host())
            Host()->GoToCheckForUpdates();
    }
};

class TWebDownload_50 : public TQuestionScreen {
public:
    explicit TWebDownload_50(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(ProgramUpdateUnit::DownloadControls);
        memoStatus = new QPlainTextEdit(this);
        memoStatus->setObjectName(QStringLiteral("memoStatus"));
        memoStatus->setReadOnly(true);
        memoStatus->setAccessibleName(QStringLiteral("Update status"));
        memoStatus->hide();
        AddFullWidthRow(memoStatus);
        tmrPatching = new QTimer(this);
        tmrPatching->setObjectName(QStringLiteral("tmrPatching"));
        tmrPatching->setSingleShot(true);
        tmrPatching->setInterval(300);
        connect(tmrPatching, &QTimer::timeout, this, [this] { DoPatching(); });
    }

    // The controller may still be reporting: it is freed from the event loop, and the
    // handlers it holds check that this screen still exists.
    ~TWebDownload_50() override
    {
        if (FUpdateManager)
            FUpdateManager->deleteLater();
    }

    void FormShow(QObject*)
    {
        ShowSection(1);
        ResetForm();
    }

    void AfterFormShow(QObject*)
    {
        tmrPatching->start();
    }

    void UserYesNo(QObject*)
    {
        if (Global::PageIndex() != ProgramUpdateUnit::DownloadPage)
            return;
        SetTarget(ProgramUpdateUnit::DeclinedPage);
        ShowPage();
    }

    void DoPatching()
    {
        // Only what a service answer of this run stored is trusted; a file's values are not.
        if (RequiredInstallerFromThisRun())
            DownloadPatch(GetFieldStr(RequiredInstallerLocationField), GetFieldStr(RequiredInstallerChecksumField),
                          true);
        else
            GetPatchDetails();
    }

    void GetPatchDetails()
    {
        update();
        const QPointer<TWebDownload_50> self(this);
        const TPatchDetails details = ProgramUpdateSteps().AskService();
        if (!self)
            return;
        if (!details.Proceed) {
            InterviewHost().HideProgressBar();
            GoTo(0);
            return;
        }
        switch (details.ErrorCode) {
        case 0:
            DownloadPatch(details.Location, details.Checksum, details.Available);
            break;
        case 5041:
            qarnMessageDlg(details.ErrorMessage, mtWarning, mbOK, 0, ProgramUpdateUnit::Caption);
            break;
        default:
            ProcessServerError(details.ErrorCode, details.ErrorMessage, QStringLiteral("clientpatch"), true);
            InterviewHost().SetProgressPosition(0);
            GoTo(0);
        }
    }

    void DownloadPatch(const QString& location, const QString& checksum, bool available)
    {
        using namespace ProgramUpdateUnit;
        if (!available) {
            qarnMessageDlg(QStringLiteral("There are no updates available for your system."), mtWarning, mbOK, 0,
                           Caption);
            GoTo(0);
            return;
        }
        // Page 50 is not recorded: the newest entry is the page the user came from.
        if (HistoryList.GetCurrentPageIdx() == CheckPage
            && qarnMessageDlg(QStringLiteral("Updates are available for your version of Qarn.\r\nDo you wish to "
                                             "download them from the KVO?"),
                              mtConfirmation, mbYesNo, 0, Caption)
                   != mrYes) {
            GoTo(DeclinedPage);
            return;
        }
        if (!IsAcceptedInstaller(location, checksum)) {
            LastStatusDisplay = QStringLiteral("The update address or checksum given is not accepted.");
            FailAndLeave();
            return;
        }
        InterviewHost().SetStatusText(QStringLiteral("Update in progress"));
        InterviewHost().SetProgressPosition(0);
        memoStatus->show();
        ShowSection(4);
        Label("lblDownloadtime")->show();
        if (!FUpdateManager)
            FUpdateManager = new TUpdateManager();
        FUpdateManager->SetWebAddress(location);
        FUpdateManager->SetDownloadDirectory(DownloadFolder());
        FUpdateManager->SetChecksum(checksum);
        BindHandlers(*FUpdateManager);
        try {
            ProgramUpdateSteps().StartDownload(*FUpdateManager);
        } catch (const std::exception& error) {
            LastStatusDisplay = QString::fromUtf8(error.what());
            FailAndLeave();
        }
    }

    void DoUpdateStart()
    {
        InterviewHost().ShowProgressBar();
        InterviewHost().SetProgressPosition(5);
    }

    void DoStatusUpdates(const QString& text)
    {
        memoStatus->appendPlainText(text);
        LastStatusDisplay = text;
        QCoreApplication::processEvents();
    }

    void DoInstallerDownloadProgress(double timeLeft, int64_t percent, int64_t position, int64_t contentLength)
    {
        Label("lblWebUpdates")->show();
        Label("lblWebUpdates")->FMSetText(
            {TTextLbl::EscapeMarkup(QStringLiteral("Downloading file : %1").arg(InstallerName()))});
        Label("lblDownloadtime")->show();
        Label("lblDownloadtime")->FMSetText({TTextLbl::EscapeMarkup(DownloadTimeText(timeLeft, position, contentLength))});
        InterviewHost().SetProgressPosition(int(percent));
    }

    void DoUpdateSuccess()
    {
        InterviewHost().SetStatusText(QString());
        InterviewHost().SetProgressPosition(100);
        QTimer::singleShot(1000, [] { InterviewHost().HideProgressBar(); });
    }

    void DoUpdateFailed() { FailAndLeave(); }
    void DoChecksumFailed() { FailAndLeave(); }

    void DoUpdateCancelled()
    {
        ShowSection(6);
        InterviewHost().SetProgressPosition(100);
        QTimer::singleShot(1000, [] { InterviewHost().HideProgressBar(); });
        ResetForm();
    }

    QString LastStatusDisplay;

private:
    TTextLbl* Label(const char* name) const { return Control<TTextLbl>(name); }

    QString InstallerName() const
    {
        return FUpdateManager ? FUpdateManager->InstallerFileName() : QString();
    }

    static QString DownloadFolder()
    {
        QString folder = GetWindowsTempPath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    }

    void ShowSection(int section)
    {
        Label("tlbDisplayUpdates")->FMSetText({TTextLbl::EscapeMarkup(ProgramUpdateUnit::Sections.at(section - 1))});
    }

    void ResetForm()
    {
        InterviewHost().SetStatusText(QString());
        InterviewHost().HideProgressBar();
        Label("lblWebUpdates")->hide();
        Label("lblDownloadtime")->hide();
    }

    void FailAndLeave()
    {
        qarnMessageDlg(QStringLiteral("Error checking web updates:\r\n") + LastStatusDisplay, mtError, mbOK, 0,
                       ProgramUpdateUnit::Caption);
        InterviewHost().HideProgressBar();
        GoTo(0);
    }

    static void GoTo(int page)
    {
        Global::SetQuestionAndScreen(0, page);
        InterviewHost().ShowNewScreen();
    }

    // Every handler reaches the screen only while it exists; progress raised on another
    // thread is queued to the controller's (the main) thread first.
    void BindHandlers(TUpdateManager& controller)
    {
        const QPointer<TWebDownload_50> self(this);
        const auto call = [self](void (TWebDownload_50::*handler)()) {
            return [self, handler](TUpdateManager*) {
                if (Attached(self))
                    (self.data()->*handler)();
            };
        };
        controller.OnUpdateStart = call(&TWebDownload_50::DoUpdateStart);
        controller.OnUpdateSuccess = call(&TWebDownload_50::DoUpdateSuccess);
        controller.OnUpdateFailed = call(&TWebDownload_50::DoUpdateFailed);
        controller.OnUpdateCancelled = call(&TWebDownload_50::DoUpdateCancelled);
        controller.OnChecksumFailed = call(&TWebDownload_50::DoChecksumFailed);
        controller.OnStatusUpdate = [self](const QString& text) {
            if (Attached(self))
                self->DoStatusUpdates(text);
        };
        QPointer<TUpdateManager> context(&controller);
        controller.OnInstallerDownloadProgress = [self, context](int64_t contentLength, int64_t position,
                                                                 int64_t percent, double, double left) {
            QMetaObject::invokeMethod(
                context.data(),
                [self, contentLength, position, percent, left] {
                    if (Attached(self))
                        self->DoInstallerDownloadProgress(left, percent, position, contentLength);
                },
                Qt::AutoConnection);
        };
    }

    // Only the shown page 50 takes the controller's reports; a left one is freed later.
    static bool Attached(const QPointer<TWebDownload_50>& screen)
    {
        return IsShownScreen(screen.data());
    }

    QPlainTextEdit* memoStatus = nullptr;
    QTimer* tmrPatching = nullptr;
    QPointer<TUpdateManager> FUpdateManager;
};

class TfrmProceedWithPatching : public TQuestionScreen {
public:
    explicit TfrmProceedWithPatching(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(ProgramUpdateUnit::ProceedControls);
    }

    void FormShow(QObject*)
    {
        if (!Host())
            return;
        if (Host()->btnNext)
            Host()->btnNext->setEnabled(true);
        SetYesNoHandler(&TfrmProceedWithPatching::UserYesNo);
        if (VisionImpairedActive && Host()->btnPrev) {
            Host()->btnPrev->setEnabled(true);
            Host()->btnPrev->show();
        }
    }

    void UserYesNo(QObject* sender)
    {
        using namespace ProgramUpdateUnit;
        if (!IsNext(sender))
            return;
        SaveData(CurrentFileName, true, true);
        const QString notice = GetFieldStr(NoticeField).trimmed();
        if (!notice.isEmpty()) {
            qarnMessageDlg(notice, mtInformation, mbOK | mbHelp, UpdatesHelp, Caption);
            SetFieldStr(NoticeField, QString());
        }
        SetTarget(DownloadPage);
        ShowPage();
    }
};

class TfrmCommunicationError : public TQuestionScreen {
public:
    explicit TfrmCommunicationError(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(ProgramUpdateUnit::CommunicationErrorControls);
    }

    void UserYesNo(QObject* sender)
    {
        if (!IsNext(sender))
            return;
        const int previous = HistoryList.GetPreviousPageIdx();
        SetTarget(previous == ProgramUpdateUnit::CheckPage ? 0 : previous);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(AutoUpdate, TAutoUpdate, QARN_SCREEN_HANDLER(TAutoUpdate, FormShow),
                     QARN_SCREEN_HANDLER(TAutoUpdate, UserYesNo))
QARN_REGISTER_SCREEN(WebDownload_50, TWebDownload_50, QARN_SCREEN_HANDLER(TWebDownload_50, FormShow),
                     QARN_SCREEN_HANDLER(TWebDownload_50, AfterFormShow),
                     QARN_SCREEN_HANDLER(TWebDownload_50, UserYesNo))
QARN_REGISTER_SCREEN(frmProceedWithPatching, TfrmProceedWithPatching,
                     QARN_SCREEN_HANDLER(TfrmProceedWithPatching, FormShow),
                     QARN_SCREEN_HANDLER(TfrmProceedWithPatching, UserYesNo))
QARN_REGISTER_SCREEN(frmCommunicationError, TfrmCommunicationError,
                     QARN_SCREEN_HANDLER(TfrmCommunicationError, UserYesNo))
