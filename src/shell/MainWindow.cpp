/*
 * Runs the main window from construction to close. FormCreate sets up the fields, hooks, menu,
 * status bar and timers. The first show event and the screen reader's answer together release
 * FormShow, which picks the first page and makes the interview host through MainHostAccess. Other
 * units reach the window through hooks that InstallHooks sets and EndRun takes back. Two timers
 * drive the autosave and the focus announcements. FormCloseQuery asks its questions in turn and,
 * once a close is settled, lets go of the host and the work files.
 */
#include "shell/MainWindow.h"
#include "core/FieldCatalogue.h"
#include "shell/VariableDisplay.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/GridColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/ExeVersion.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HelpMapping.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/MachineInfo.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/ShownPageStore.h"
#include "shell/AboutForm.h"
#include "shell/AccessibilityCommands.h"
#include "shell/ChildForm.h"
#include "shell/FirstRunPrompt.h"
#include "shell/InterviewForm.h"
#include "shell/MainForm.h"
#include "shell/MenuCommands.h"
#include "shell/MenuBuilder.h"
#include "shell/MenuHooks.h"
#include "shell/UIMenu.h"
#include "shell/ProgramStart.h"
#include "shell/QarnStyle.h"
#include "shell/ScreenReaderStatus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace MainWindowUnit {

constexpr int IncomeYear = 2015;
// The window's size on screens large enough for it, and what smaller screens give up.
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 768;
constexpr int HeightMargin = 150;
constexpr int WidthMargin = 100;
constexpr int MinimumWidthMargin = 125;

constexpr int LodgmentConfirmationPage = 8219;
constexpr int ManagedFundsPage = 305;
constexpr int UpdateCheckPage = 51;
constexpr int GuidePage = 5;
constexpr int VisionImpairedPage = 41;

// The pre-fill, myGov, alerts, download-status and information-only pages of question 3
// and the online lodgment pages: leaving them leaves a return unlodged.
constexpr int UnlodgedQuestionPages[] = {319, 324, 340, 341, 343, 344, 360, 8213, 8240, 8241};

const QString ProceedMessage =
    QStringLiteral("You must proceed to the next screen before you close Qarn. Select Next to continue.");
const QString NotLodgedQuestion =
    QStringLiteral("Your return has not yet been lodged. Are you sure you wish to quit Qarn now? ");
const QString SaveQuestion = QStringLiteral("Do you wish to save your current file?");

const QString NormalScreenNoStyle = QStringLiteral("QLabel { color: black; }");
const QString FailedScreenNoStyle = QStringLiteral("QLabel { color: #C00000; }");
const QString BoxOpenScreenNoStyle = QStringLiteral("QLabel { background-color: yellow; color: black; }");

// Hold the design size until FormCreate has worked out the minimum for the actual screen.
int minimumWindowWidth = DesignWidth;
int minimumWindowHeight = DesignHeight;

// The guarded pointer turns null when the window is destroyed, so MainWindow() needs no reset at
// the end of a run.
QPointer<TfrmMain>& Instance()
{
    static QPointer<TfrmMain> window;
    return window;
}

bool IsUnlodgedQuestionPage(int page)
{
    for (const int p : UnlodgedQuestionPages) {
        if (p == page)
            return true;
    }
    return false;
}

// A status-bar panel of a fixed width holding one widget.
QFrame* StatusPanel(QWidget* parent, const QString& name, int width, QWidget* content, Qt::Alignment alignment)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedSize(width, 21);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(content, 0, alignment);
    return panel;
}

QLabel* StatusLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    label->setFont(font);
    return label;
}

// The grid that a cell editor or grid stands in, if any.
// A menu bar item's least room beside its caption, and what the style's room is cut by.
constexpr int MenuBarItemPadding = 6;
constexpr int MenuBarItemSaving = 12;

// Alt pressed and released alone puts the menu bar in keyboard mode on its first menu,
// whatever the desktop style says.
class TMenuBarStyle : public TQarnStyle {
public:
    using TQarnStyle::TQarnStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    // Tighter items: every menu, Help last, fits a window on a 1024-pixel screen.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Cuts 12 pixels from the style's width but keeps at least 6 beside the caption. A caption
        // of 40 in an item of 60 gets 48; in an item of 50 it gets 46, not 38.
        if (type == CT_MenuBarItem)
            size.setWidth(std::max(contents.width() + MenuBarItemPadding, size.width() - MenuBarItemSaving));
        return size;
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MenuBarItemSpacing)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace MainWindowUnit

// One table for the whole program, made at the first call. InstallInterviewFormHost fills it, and
// InstantiateInterviewForm calls its entries without testing them, so it must be filled before the
// window is shown.
TMainHostAccess& MainHostAccess()
{
    static TMainHostAccess access;
    return access;
}

TfrmMain* MainWindow()
{
    return MainWindowUnit::Instance().data();
}

int MinimumWindowWidth()
{
    return MainWindowUnit::minimumWindowWidth;
}

int MinimumWindowHeight()
{
    return MainWindowUnit::minimumWindowHeight;
}

// Width and height are settled separately. A screen of 1920x1080 gives 1024x768 for both sizes. On
// 1100x800 the window still starts at 1024x768, but its minimum is 975x650. On 1024x768 it starts
// at 924x618 with a minimum of 899x618.
TMainWindowSizes MainWindowSizesFor(const QSize& screen)
{
    using namespace MainWindowUnit;
    const int h = screen.height();
    const int w = screen.width();
    TMainWindowSizes sizes;
    sizes.Initial = QSize(w > DesignWidth ? DesignWidth : w - WidthMargin, h > DesignHeight ? DesignHeight : h - HeightMargin);
    sizes.Minimum = QSize(w < DesignWidth + MinimumWidthMargin ? w - MinimumWidthMargin : DesignWidth,
                          h < DesignHeight + HeightMargin ? h - HeightMargin : DesignHeight);
    return sizes;
}

// An empty result means there is no work folder; callers test for it before they touch the file.
// The two names below follow the same rule.
QString LodgmentTextFileName()
{
    const QString dir = LodgmentWorkDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/QARN%1.ZLT").arg(MainWindowUnit::IncomeYear);
}

QString LodgmentPackageFileName()
{
    const QString dir = LodgmentWorkDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/Lodge.p7m");
}

QString RolloverCopyFileName()
{
    const QString dir = LodgmentWorkDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/qarn%1Rollover.tax").arg(MainWindowUnit::IncomeYear);
}

// Plain routines ----------------------------------------------------------------------

void InstantiateApplication(QWidget* window, int height, int width)
{
    Global::SetQuestionAndScreen(0, 0);
    // The parameters come height first, while QSize takes the width first.
    const TMainWindowSizes sizes = MainWindowSizesFor(QSize(width, height));
    if (window)
        window->resize(sizes.Initial);
    // Label widths follow the screen, not the window: on a screen 1920 wide labels range from 240
    // to 1440 pixels.
    TTextLbl::SetGlobalMaxWidth(width * 3 / 4);
    TTextLbl::SetGlobalMinWidth(width / 8);
    CreateFields();
    InitFields();
    // Cleared after the fields have their starting values, so that a fresh return does not count
    // as changed.
    DataChanged = false;
}

namespace MainWindowUnit {

// The autosave writes the return from this page: one that may be saved from, not
// lodged, and no screen shown that must be completed first (a timer never shows that
// warning).
bool AutosaveMayWrite()
{
    if (FormLodged() || !ScreenAllowedToSave(Global::PageIndex()))
        return false;
    TInterviewHostHooks& host = InterviewHost();
    return !(host.GetIsShowingChild() && host.QuestionMustBeCompleted());
}

} // namespace MainWindowUnit

void SilentSave()
{
    if (!MainWindowUnit::AutosaveMayWrite())
        return;
    // A return without a file yet is named first, as Save As names it.
    if (CurrentFileName.isEmpty()) {
        SaveReturn(true, true);
        return;
    }
    // Moves what is typed on the shown page into the fields first; the file would miss it
    // otherwise.
    StoreCheckedShownPage();
    // After a failed save the return still counts as changed, so a later autosave tries again and
    // closing still offers to save.
    if (SaveData(CurrentFileName, false, true))
        DataChanged = false;
}

// Asks the desktop unless another function is put into Ask before the window is made. With an
// empty Ask, FormCreate takes the state as settled and leaves vision-impaired mode off.
TScreenReaderProbe& ScreenReaderProbe()
{
    static TScreenReaderProbe probe{&TScreenReaderProbe::DesktopSetting};
    return probe;
}

void TScreenReaderProbe::DesktopSetting(QObject* context, const TAnswer& answer)
{
    // The accessibility bus carries the desktop's screen-reader switch: one message on
    // the session bus, answered while the window is made, and no child process to wait
    // for or to leave behind.
    if (!SessionBusAvailable()) {
        // An empty answer still has to be given: it reads as no screen reader, while no answer at
        // all would keep FormShow waiting.
        answer(QString());
        return;
    }
    AskScreenReaderEnabled(QDBusConnection::sessionBus(), context, answer, ScreenReaderProbeBoundMs);
}

// Case and surrounding blanks do not matter, so "True" counts as running; an empty text or another
// word does not.
bool IsVoiceOverRunning(const QString& state)
{
    return state.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The cast finds the TGridCellEvents base whatever the control's own class is. A null control
// gives false, here and in the two tests below.
bool IsControlACell(const QObject* control)
{
    return dynamic_cast<const TGridCellEvents*>(control) != nullptr;
}

bool IsControlAColumn(const QObject* control)
{
    return qobject_cast<const TGridColumn*>(control) != nullptr;
}

bool IsControlAGrid(const QObject* control)
{
    return qobject_cast<const QarnGrid*>(control) != nullptr;
}

// The window ---------------------------------------------------------------------------

TfrmMain::TfrmMain(const QSize& screen, const std::function<void()>& beforeFirstText)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Main"));
    // FormCloseQuery calls this once a close is settled, after the host and the work files have
    // been dealt with.
    OnTerminate = [] { QCoreApplication::quit(); };
    FormCreate(screen, beforeFirstText);
}

TfrmMain::~TfrmMain()
{
    FormDestroy();
}

void TfrmMain::CreateStatusBar()
{
    using namespace MainWindowUnit;
    QStatusBar* statMain = statusBar();
    statMain->setObjectName(QStringLiteral("statMain"));
    statMain->setFixedHeight(21);
    statMain->setSizeGripEnabled(false);

    lblScreenNo = StatusLabel(statMain, QStringLiteral("lblScreenNo"));
    lblScreenNo->setStyleSheet(NormalScreenNoStyle);
    lblStatus = StatusLabel(statMain, QStringLiteral("lblStatus"));
    MainProgressBar = new QProgressBar(statMain);
    MainProgressBar->setObjectName(QStringLiteral("MainProgressBar"));
    MainProgressBar->setRange(0, 100);
    MainProgressBar->setFixedSize(245, 19);
    MainProgressBar->setTextVisible(false);
    // Stays hidden until one of the progress methods shows it.
    MainProgressBar->hide();
    lblPellinor = StatusLabel(statMain, QStringLiteral("lblPellinor"));
    lblScreenName = StatusLabel(statMain, QStringLiteral("lblScreenName"));

    statMain->addWidget(StatusPanel(statMain, QStringLiteral("PanelScreenNo"), 110, lblScreenNo, Qt::AlignLeft));
    statMain->addWidget(StatusPanel(statMain, QStringLiteral("PanelStatus"), 350, lblStatus, Qt::AlignLeft));
    statMain->addWidget(
        StatusPanel(statMain, QStringLiteral("PanelProgressBar"), 250, MainProgressBar, Qt::AlignCenter));
    statMain->addWidget(StatusPanel(statMain, QStringLiteral("PanelPellinor"), 61, lblPellinor, Qt::AlignLeft));
    // The name takes the room that the four fixed panels leave; together they are 771 pixels wide.
    statMain->addWidget(lblScreenName, 1);
}

void TfrmMain::FormCreate(const QSize& requestedScreen, const std::function<void()>& beforeFirstText)
{
    using namespace MainWindowUnit;
    // Registered first, so that MainWindow() already answers during the rest of the set-up.
    Instance() = this;

    fPrevSelected = -1;
    fPrevIndex = -1;
    fIsPrevFocusedAGridForVI = false;
    fIsPrevFocusedAGridForReentry = false;
    FIsInVIMenuClick = false;

    TQarnApplication::SetExceptionHandler(&TfrmMain::GlobalExceptionHandler);
    // Set when the screen reader's state comes in (asked below, once the menu exists).
    VisionImpairedActive = false;
    FShowMessageOnNewFile = true;

    QSize screen = requestedScreen;
    // An empty size asks for the primary screen. If there is none, 1124x918 is assumed, just large
    // enough for the window to start at 1024x768.
    if (screen.isEmpty()) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->size();
        else
            screen = QSize(DesignWidth + WidthMargin, DesignHeight + HeightMargin);
    }

    pMainBckGnd = new TQarnPanel(this);
    pMainBckGnd->setObjectName(QStringLiteral("pMainBckGnd"));
    auto* backgroundLayout = new QVBoxLayout(pMainBckGnd);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    backgroundLayout->setSpacing(0);
    setCentralWidget(pMainBckGnd);

    tMinutesSinceSave = new QTimer(this);
    tMinutesSinceSave->setObjectName(QStringLiteral("tMinutesSinceSave"));
    tMinutesSinceSave->setInterval(AutosaveTickMs);
    connect(tMinutesSinceSave, &QTimer::timeout, this, &TfrmMain::tMinutesSinceSaveTimer);
    tmrRefreshVIControl = new QTimer(this);
    tmrRefreshVIControl->setObjectName(QStringLiteral("tmrRefreshVIControl"));
    tmrRefreshVIControl->setInterval(RefreshVIControlMs);
    connect(tmrRefreshVIControl, &QTimer::timeout, this, &TfrmMain::tmrRefreshVIControlTimer);

    // A window-wide shortcut rather than a key event, so that F1 works whichever child widget has
    // the focus.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, [this] { FormKeyDown(Qt::Key_F1); });
    addAction(help);
    // F10 opens the menu bar at its first menu, as Linux desktop programs do.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("actMenuBar"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] { FocusMenuBar(); });
    addAction(menuKey);
    // Watches the focus of the whole application, dialogs included, not just this window's
    // children.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FormFocusChanged(now); });

    // Creates the fields before the hooks are installed, since UpdateCaption, reached through one
    // of them, reads fields.
    InstantiateApplication(this, screen.height(), screen.width());

    InstallHooks();
    SetApplicationMainForm(this);

    QMenuBar* menu = menuBar();
    menu->setObjectName(QStringLiteral("mnuMain"));
    auto* menuStyle = new TMenuBarStyle;
    // QWidget::setStyle does not take ownership; as a child of the menu bar the style is deleted
    // with it.
    menuStyle->setParent(menu);
    menu->setStyle(menuStyle);
    TMenuCommands::RegisterMenuCommands();
    // Has to come before the FindMenuItem calls below, which look items up in the finished menu.
    InstantiateMenu(menu);
    if (QAction* accessibility = FindMenuItem(menu, QStringLiteral("accessibility")))
        accessibility->setVisible(VisionImpairedActive);
    // The keys that leave a grid work in either mode, also while the Accessibility menu is
    // hidden; its dialog commands act in vision-impaired mode only.
    for (const char* id : {"tabforwad", "tabbackward"}) {
        if (QAction* item = FindMenuItem(menu, QString::fromLatin1(id)))
            addAction(item);
    }
    QarnGrid::SetLeaveHook([](bool forward) { GoBackNextControl(forward); });
    for (const char* id : {"helpdesk", "screendatalog"}) {
        if (QAction* item = FindMenuItem(menu, QString::fromLatin1(id)))
            item->setVisible(HelpDeskMode);
    }
    // The status bar measures its font as it is made, the window's first text: the menu,
    // which measures nothing until it is shown, is built before it.
    if (beforeFirstText)
        beforeFirstText();
    CreateStatusBar();
    SetIsPellinorVolunteer(false);
    SetToggleVIMenuCaption();
    // Asked once the menu is there, because the answer may arrive inside this call and
    // ScreenReaderAnswered changes the menu. It may also come much later, so the callback holds a
    // guarded pointer.
    if (const TScreenReaderProbe& probe = ScreenReaderProbe(); probe.Ask) {
        const QPointer<TfrmMain> window(this);
        probe.Ask(this, [window](const QString& state) {
            if (window)
                window->ScreenReaderAnswered(state);
        });
    } else {
        // With nothing to ask, the show event need not wait.
        fScreenReaderSettled = true;
    }

    setWindowTitle(QStringLiteral("Qarn %1 No data file loaded").arg(IncomeYear));

    const TMainWindowSizes sizes = MainWindowSizesFor(screen);
    minimumWindowWidth = sizes.Minimum.width();
    minimumWindowHeight = sizes.Minimum.height();
    setMinimumSize(sizes.Minimum);

    // The thread object deletes itself after it has finished; EndRun waits for it if it is still
    // at work.
    auto* thread = new TComputerInfoThread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    fComputerInfoThread = thread;
    thread->start();
    // Runs queued events while the window is still being constructed, so the hooks, menu and
    // status bar that they may use must be in place by now.
    QCoreApplication::processEvents();

    tMinutesSinceSave->start();

    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
             QStringLiteral("==== Start Qarn%1 (%2) ====").arg(IncomeYear).arg(TExeVersion::GetFileVersion()));
    const bool softwareRendering = QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL);
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
             QStringLiteral("Software rendering on: ") + (softwareRendering ? QStringLiteral("True")
                                                                            : QStringLiteral("False")));
}

// Takes things down in the order of their use: the host goes while the hooks and fields still
// exist, EndRun removes the hooks, and the fields go last.
void TfrmMain::FormDestroy()
{
    tMinutesSinceSave->stop();
    tmrRefreshVIControl->stop();
    if (fInterviewHost) {
        QWidget* host = fInterviewHost.data();
        // Cleared before the deletion, so that a handler running meanwhile finds no host instead
        // of one half destroyed.
        fInterviewHost.clear();
        delete host;
    }
    EndRun();
    // The menu model read the recent files when it was made; a later window reads them anew.
    ReleaseMainMenuModel();
    DestroyFields();
}

// Ends what reaches outside the window: timers, hooks, registration, thread and rollover copy.
// FormDestroy calls it too, and a second run finds the timers stopped, the registration gone and
// the copy removed.
void TfrmMain::EndRun()
{
    tMinutesSinceSave->stop();
    tmrRefreshVIControl->stop();
    UninstallHooks();
    // A window that has registered itself in the meantime keeps its registration.
    if (ApplicationMainForm() == this)
        SetApplicationMainForm(nullptr);
    // The machine facts are gathered in moments; a run that ends sooner waits for them
    // rather than leave a thread behind.
    if (fComputerInfoThread)
        fComputerInfoThread->wait();

    // Asking for the copy's name would make the run's work folder just to find it empty.
    if (LodgmentWorkDirMade()) {
        const QString rolloverCopy = RolloverCopyFileName();
        if (!rolloverCopy.isEmpty() && QFile::exists(rolloverCopy))
            QFile::remove(rolloverCopy);
    }
}

void TfrmMain::InstallHooks()
{
    // The hook tables belong to the program and can outlive the window, so every entry set here
    // holds a guarded pointer. Once the window is gone the calls do nothing and MainMenu gives
    // null.
    const QPointer<TfrmMain> self(this);
    TInterviewHostHooks& host = InterviewHost();
    host.SetStatusText = [self](const QString& text) {
        if (self)
            self->SetStatusText(text);
    };
    host.ShowProgressBar = [self] {
        if (self)
            self->ShowProgressBar();
    };
    host.IncreaseProgress = [self](int step) {
        if (self)
            self->IncreaseProgress(step);
    };
    host.HideProgressBar = [self] {
        if (self)
            self->HideProgressBar();
    };
    host.SetProgressPosition = [self](int position) {
        if (self)
            self->SetProgressPosition(position);
    };
    host.ResetMinuteCount = [self] {
        if (self)
            self->ResetMinuteCount();
    };
    host.RefreshMRUMenuItems = [self] {
        if (self)
            RefreshMRUMenuItems(self->menuBar());
    };
    host.SetShowMessageOnNewFile = [self](bool ask) {
        if (self)
            self->SetShowMessageOnNewFile(ask);
    };
    ReturnFileHooks().UpdateCaption = [self] {
        if (self)
            self->UpdateCaption();
    };
    MenuHostHooks().MainMenu = [self] { return self ? self->menuBar() : static_cast<QMenuBar*>(nullptr); };
}

void TfrmMain::UninstallHooks()
{
    // A fresh table supplies the default entries. Just those that InstallHooks replaced are put
    // back, because the same table also carries entries set elsewhere, such as GetMode. A hook
    // added there needs its line here.
    const TInterviewHostHooks defaults;
    TInterviewHostHooks& host = InterviewHost();
    host.SetStatusText = defaults.SetStatusText;
    host.ShowProgressBar = defaults.ShowProgressBar;
    host.IncreaseProgress = defaults.IncreaseProgress;
    host.HideProgressBar = defaults.HideProgressBar;
    host.SetProgressPosition = defaults.SetProgressPosition;
    host.ResetMinuteCount = defaults.ResetMinuteCount;
    host.RefreshMRUMenuItems = defaults.RefreshMRUMenuItems;
    host.SetShowMessageOnNewFile = defaults.SetShowMessageOnNewFile;
    ReturnFileHooks().UpdateCaption = nullptr;
    MenuHostHooks().MainMenu = TMenuHostHooks().MainMenu;
}

// Receives the message of an exception that nothing else handled; it is logged and nothing is
// shown to the user.
void TfrmMain::GlobalExceptionHandler(const QString& message)
{
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, message);
}

// Showing --------------------------------------------------------------------------------

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can be shown again, for instance after being minimised; the first page is started
    // once.
    if (fShown)
        return;
    fShown = true;
    // Once the window is on screen (the first-run prompt is centred on it) and the
    // screen reader's state is known, which decides the first page.
    QTimer::singleShot(0, this, [this] {
        // Two things must have happened before FormShow: this queued call and the screen reader's
        // answer. Whichever comes last starts it, here or in ScreenReaderAnswered.
        if (fScreenReaderSettled)
            FormShow();
        else
            fShowWaitsForScreenReader = true;
    });
}

void TfrmMain::ScreenReaderAnswered(const QString& state)
{
    const bool active = IsVoiceOverRunning(state);
    // An answer that agrees with the current mode changes nothing on screen, but still ends the
    // wait below.
    if (active != VisionImpairedActive) {
        // A late answer switches the mode as the menu's toggle does.
        VisionImpairedActive = active;
        if (QAction* accessibility = FindMenuItem(menuBar(), QStringLiteral("accessibility")))
            accessibility->setVisible(VisionImpairedActive);
        SetToggleVIMenuCaption();
        // Before the host exists there is no page to lay out anew.
        if (fInterviewHost)
            RefreshScreen();
    }
    fScreenReaderSettled = true;
    // The flag is set when the window was shown before the answer came; cleared here, it lets
    // FormShow be queued once.
    if (fShowWaitsForScreenReader) {
        fShowWaitsForScreenReader = false;
        // Out of the answering child's signal first: the first page may ask a question.
        QTimer::singleShot(0, this, [this] { FormShow(); });
    }
}

void TfrmMain::FocusMenuBar()
{
    QMenuBar* menu = menuBar();
    // Takes the first entry the user can open, passing over a hidden Accessibility menu, a
    // disabled entry or a separator.
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            return;
        }
    }
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A dialog that closes hands the focus back to the window; it must land on something
    // the user can see.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && fInterviewHost)
        QTimer::singleShot(0, this, [this] {
            // Tested again, because the host may have gone between queueing and running.
            if (fInterviewHost)
                MainHostAccess().EnsureVisibleFocus();
        });
}

void TfrmMain::FormShow()
{
    using namespace MainWindowUnit;
    // A second call keeps the host already made.
    if (fInterviewHost)
        return;
    // With a screen reader the program starts on page 41 and leaves out the first-run prompt.
    if (VisionImpairedActive) {
        Global::SetQuestionAndScreen(0, VisionImpairedPage);
    } else {
        if (TFirstTimePopUp::ShowFirstTimeUsingQarnPopUp()) {
            const QRect frame = geometry();
            // Passes the window's centre, top first: a window of 1024x768 at left 100 and top 50
            // gives 434 and 612.
            TFirstTimePopUp::FirstTimeUsingQarnPopUp(frame.top() + frame.height() / 2,
                                                     frame.left() + frame.width() / 2);
        }
        // The page must be set before InstantiateInterviewForm, since the host builds its first
        // page while it is being created. The guide answer leads to page 5, otherwise the start is
        // page 51.
        Global::SetQuestionAndScreen(0, TFirstTimePopUp::GuideAnswer() ? GuidePage : UpdateCheckPage);
    }
    // The window is painted once, with its first page, and not empty first while the
    // host's pending events run.
    setUpdatesEnabled(false);
    {
        // The guard turns painting on again even if making the host throws; the window would stay
        // blank otherwise.
        const auto paintOnce = qScopeGuard([this] {
            setUpdatesEnabled(true);
            repaint();
        });
        InstantiateInterviewForm();
    }
    if (HelpDeskMode) {
        qarnMessageDlg(HelpdeskWarning(), mtWarning, mbOK, 0, QarnCaption);
        // The message took the focus, so the control that gets it back is announced anew.
        RefreshVIControl();
    }
}

QString HelpdeskWarning()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("DO NOT LODGE your tax return with this version of Qarn.") + crlf +
           QStringLiteral("This is a helpdesk version ONLY to be used to assist Taxpayers.") + crlf +
           QStringLiteral("To lodge your return, go to ") + AgencyWebsite();
}

void TfrmMain::InstantiateInterviewForm()
{
    const TMainHostAccess& access = MainHostAccess();
    QWidget* host = access.Create(pMainBckGnd);
    // Without a host the window stays empty, and the F1 and activation handlers keep to their test
    // of fInterviewHost.
    if (!host)
        return;
    // Stored before show(), so that handlers that run while the host appears already find it.
    fInterviewHost = host;
    if (host->parentWidget() != pMainBckGnd)
        host->setParent(pMainBckGnd);
    pMainBckGnd->layout()->addWidget(host);
    host->show();
    // The first page was built before the host was on screen.
    access.EnsureVisibleFocus();
    if (QWidget* strip = access.ReviewStrip())
        TChildForm::SetInterviewReviewPanel(strip);
    // Measured after the host has been added to the layout and shown, so that the sizes are those
    // of the placed panes. A missing pane gives -1 for both width and height.
    const QSize navigator = access.NavigatorSize();
    const QSize form = access.FormAreaSize();
    NavWidth = float(navigator.width());
    NavHeight = float(navigator.height());
    NavFormWidth = float(form.width());
    NavFormHeight = float(form.height());
}

// Status bar -------------------------------------------------------------------------------

void TfrmMain::SetScreenNumber(const QString&)
{
    // The box-open mark colours the next number written and is then spent, so the number after
    // that is plain again. A failure colour from the previous page is wiped here too.
    lblScreenNo->setStyleSheet(FScreenNoBoxOpen ? MainWindowUnit::BoxOpenScreenNoStyle
                                                : MainWindowUnit::NormalScreenNoStyle);
    FScreenNoBoxOpen = false;
    QString text = QStringLiteral("Screen: %1").arg(Global::PageIndex());
    // The helpdesk also sees the count of screens created: page 51 with a count of 12 reads
    // "Screen: 51 (12)".
    if (HelpDeskMode)
        text += QStringLiteral(" (%1)").arg(MainHostAccess().ScreensCreated());
    lblScreenNo->setText(text);
}

void TfrmMain::MarkScreenNumberFailed()
{
    lblScreenNo->setStyleSheet(MainWindowUnit::FailedScreenNoStyle);
}

void TfrmMain::MarkScreenNumberBoxOpen()
{
    // Marks the number for the helpdesk alone, and just while a message box is open.
    if (!HelpDeskMode || TMessageDialogs::OpenCount() <= 0)
        return;
    // Failure outranks an open box. It is recognised by its style sheet text, so the failed colour
    // must be set through the same constant.
    if (lblScreenNo->styleSheet() == MainWindowUnit::FailedScreenNoStyle)
        return;
    lblScreenNo->setStyleSheet(MainWindowUnit::BoxOpenScreenNoStyle);
    FScreenNoBoxOpen = true; // the page's number keeps the mark
}

void TfrmMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Comes after the base class, so that it draws on top of the window's normal painting.
    TVariableDisplay::CustomPaint(this);
}

void TfrmMain::SetStatusText(const QString& text)
{
    lblStatus->setText(text + QStringLiteral("..."));
}

// Lets the screen catch up during long work. User input is handled as well, so a caller that
// passes true must cope with other handlers running before this returns.
void TfrmMain::ProcessEvents(bool processEvents)
{
    if (processEvents)
        QCoreApplication::processEvents();
}

void TfrmMain::ShowProgressBar()
{
    MainProgressBar->setValue(0);
    MainProgressBar->show();
    ProcessEvents(true);
}

void TfrmMain::IncreaseProgress(int step, bool processEvents)
{
    MainProgressBar->show();
    // Cut at the maximum because QProgressBar ignores a value out of range: 95 plus 10 gives 100,
    // where passing 105 would leave the bar at 95.
    MainProgressBar->setValue(std::min(MainProgressBar->maximum(), MainProgressBar->value() + step));
    ProcessEvents(processEvents);
}

void TfrmMain::SetProgressPosition(int position, bool processEvents)
{
    MainProgressBar->show();
    // Not limited here: a position outside 0 to 100 leaves the bar where it was.
    MainProgressBar->setValue(position);
    // Draws the bar at once, so that it moves even when the caller lets no events run.
    MainProgressBar->repaint();
    ProcessEvents(processEvents);
}

void TfrmMain::HideProgressBar(bool withDelay, bool processEvents)
{
    // The full bar stays in sight a moment; no user action may start meanwhile.
    if (withDelay)
        QThread::msleep(1000);
    MainProgressBar->hide();
    MainProgressBar->setValue(0);
    // The status text belongs to the progress just finished and goes with the bar.
    lblStatus->clear();
    ProcessEvents(processEvents);
}

// Rebuilds the whole title: program and year, then the file name if there is one, and for a lodged
// return its date, time and reference from the fields. It must be called again when one of these
// changes.
void TfrmMain::UpdateCaption()
{
    QString caption = QStringLiteral("Qarn %1").arg(MainWindowUnit::IncomeYear);
    if (!CurrentFileName.isEmpty())
        caption += QStringLiteral(" - ") + CurrentFileName;
    if (FormLodged()) {
        caption += QStringLiteral(" (Lodged on ") + Trim(GetFieldStr(LodgmentDateField)) + QStringLiteral(" at ")
                   + Trim(GetFieldStr(LodgmentTimeField)) + QStringLiteral(".  Ref: Qarn ")
                   + Trim(GetFieldStr(LodgmentReferenceField)) + QStringLiteral(")");
    }
    setWindowTitle(caption);
}

// Menu state ---------------------------------------------------------------------------------

void TfrmMain::SetEnableMenu(bool enabled, const QString& itemId)
{
    SetMenuItemEnabled(FindMenuItem(menuBar(), itemId), enabled);
}

// Exit belongs to this group, so switching the file menu off switches Exit off too;
// SetEnableSubMenu then decides on Exit again.
void TfrmMain::SetEnableFileMenu(bool enabled)
{
    for (const char* id : {"save", "saveas", "new", "open", "exit"})
        SetEnableMenu(enabled, QString::fromLatin1(id));
    ShowMRUMenuItems(menuBar(), enabled);
}

void TfrmMain::SetEnableSubMenu(bool enabled)
{
    using namespace MainWindowUnit;
    // Later lines override earlier ones, so their order carries the rules: first the general
    // state, then the limits on saving, then those of the CGT module, and last Exit and the two
    // special pages.
    QMenuBar* menu = menuBar();
    const int page = Global::PageIndex();
    EnableDisableSubMenuItems(menu, enabled, CurrentMenuModule());
    ShowMRUMenuItems(menu, true);
    SetEnableMenu(enabled || CGTModuleActive, QStringLiteral("18"));
    SetEnableMenu(page == UpdateCheckPage, QStringLiteral("checkforupdates"));
    // The helpdesk may look at the return from any page.
    SetEnableMenu(enabled || HelpDeskMode, QStringLiteral("taxreturnview"));
    SetEnableMenu(false, QStringLiteral("returntointerview"));
    SetEnableMenu(enabled, QStringLiteral("taxestimate"));
    // A page that may not be saved from, or one with the worksheet list up, loses the whole file
    // menu.
    if (!ScreenAllowedToSave(page) || InterviewHost().IsWorksheetsPanelVisible())
        SetEnableFileMenu(false);
    // Starting or opening another return is off while the CGT module is active, and the recent
    // files go with it.
    if (CGTModuleActive) {
        SetEnableMenu(false, QStringLiteral("new"));
        SetEnableMenu(false, QStringLiteral("open"));
        ShowMRUMenuItems(menu, false);
    }
    // Set after the file menu, which may just have switched Exit off. Exit is on where the page
    // allows leaving, except in the CGT module while the menus are disabled.
    SetEnableMenu(!ScreenNotAllowedToExit(page) && !(CGTModuleActive && !enabled), QStringLiteral("exit"));
    if (page == LodgmentConfirmationPage || page == ManagedFundsPage) {
        SetEnableFileMenu(false);
        // On these two pages Exit is on whatever the rule above decided. A close from page 8219
        // still has to pass FormCloseQuery.
        SetEnableMenu(true, QStringLiteral("exit"));
    }
}

void TfrmMain::SetEnableHelpMenu(bool enabled)
{
    SetEnableMenu(enabled, QStringLiteral("helpforcurrentscr"));
}

void TfrmMain::SetEnableAdditionalInfoMenu(bool enabled)
{
    SetEnableMenu(enabled, QStringLiteral("additionalinfo"));
}

void TfrmMain::SetShowPellinorVolunteer(bool visible)
{
    if (QAction* item = FindMenuItem(menuBar(), QStringLiteral("pellinorvolunteer")))
        item->setVisible(visible);
}

// The state is kept in the menu item's check mark and nowhere else; without the item the answer is
// false.
bool TfrmMain::IsPellinorVolunteer() const
{
    const QAction* item = FindMenuItem(menuBar(), QStringLiteral("pellinorvolunteer"));
    return item && item->isChecked();
}

void TfrmMain::SetIsPellinorVolunteer(bool value)
{
    if (QAction* item = FindMenuItem(menuBar(), QStringLiteral("pellinorvolunteer"))) {
        item->setCheckable(true);
        item->setChecked(value);
    }
    // The panel shows the value given, so a change should go through this method to keep it and
    // the check mark alike.
    lblPellinor->setText(value ? QStringLiteral("Pellinor") : QString());
}

// Screen reader and drawing -----------------------------------------------------------------

void TfrmMain::RefreshVIControl()
{
    // Starting a running timer restarts it, so several calls in quick succession end in one
    // announcement after the last.
    tmrRefreshVIControl->start();
}

void TfrmMain::tmrRefreshVIControlTimer()
{
    // The timer repeats by nature; stopping it here makes it fire once for a request.
    tmrRefreshVIControl->stop();
    UpdateFocusedControl();
}

void TfrmMain::UpdateFocusedControl()
{
    // Nothing is announced while no widget of the program has the focus.
    if (QWidget* focused = QApplication::focusWidget())
        AnnounceFocus(focused);
}

// Drops the window's cached layout sizes, has the background laid out again if needed, and queues
// a repaint.
void TfrmMain::RefreshScreen()
{
    if (QLayout* own = layout())
        own->invalidate();
    if (QLayout* background = pMainBckGnd->layout())
        background->activate();
    update();
}

// Autosave ---------------------------------------------------------------------------------

void TfrmMain::ResetMinuteCount()
{
    // Stopping and starting also drops the part of a tick already run, so the count begins with a
    // full interval.
    tMinutesSinceSave->stop();
    fMinutesSinceSave = 0;
    tMinutesSinceSave->start();
}

void TfrmMain::tMinutesSinceSaveTimer()
{
    ++fMinutesSinceSave;
    // The count is not reset when there is nothing to save. Once the limit is passed, each further
    // tick looks again, and a late change is saved at the next tick that may write.
    if (FormLodged() || fMinutesSinceSave < AutosaveMinutes)
        return;
    // What is typed on the shown page changes nothing until the page is stored.
    if (!DataChanged && MainWindowUnit::AutosaveMayWrite())
        StoreCheckedShownPage();
    // Tested a second time, since storing the page above may have turned it true.
    if (!DataChanged)
        return;
    // A save that asks for a file name can run an event loop, and a tick in it would start a
    // second save inside the first.
    tMinutesSinceSave->stop();
    // Starts the count afresh however the save ends, also after a cancelled one.
    const auto restart = qScopeGuard([this] { ResetMinuteCount(); });
    try {
        SilentSave();
    } catch (const EAbort&) {
        // The failed save has already been reported.
    }
}

// Keys and focus -----------------------------------------------------------------------------

void TfrmMain::FormKeyDown(int key)
{
    if (key != Qt::Key_F1)
        return;
    const TMainHostAccess& access = MainHostAccess();
    // F1 answers where the page offers its help button; without a host there is no page to ask.
    if (!fInterviewHost || !access.GetHelpButtonVisible())
        return;
    // The context number comes from the shown page, and the active module decides which help it is
    // looked up in.
    ShowHelpFile(access.GetChildHelpContext(), CGTModuleActive ? HelpModuleCGT : HelpModuleQarn);
}

void TfrmMain::FormFocusChanged(QWidget* focused)
{
    // A null widget means the focus left the program. The marks then stay as they were, so coming
    // back to the same grid does not count as entering it.
    if (!focused || !MainHostAccess().HasGridOnScreen())
        return;
    const bool inGrid = IsControlACell(focused) || IsControlAColumn(focused) || IsControlAGrid(focused);
    if (VisionImpairedActive) {
        if (IsControlACell(focused)) {
            if (QarnGrid* grid = GetParentGrid(focused)) {
                const int row = grid->Selected();
                const int column = grid->GetColumnIndexAlias();
                // The entry notice is on when the focus comes from outside a grid or lands again
                // on the same cell. From row 2, column 3 a move to column 4 turns it off, while a
                // return to column 3 straight from there also finds it off.
                grid->SetVINotifyGridEntry(!fIsPrevFocusedAGridForVI || (row == fPrevSelected && column == fPrevIndex));
                fPrevControl = focused;
                fPrevSelected = row;
                fPrevIndex = column;
            }
        }
        // Set after its use above, where it still describes the control that had the focus before.
        fIsPrevFocusedAGridForVI = inGrid;
    }
    // Entering a grid opens the editor of its current cell; the grid's own focus
    // handling does that, so here only the mark is kept.
    fIsPrevFocusedAGridForReentry = inGrid;
}

// Closing ------------------------------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // After a settled close, further close events pass without asking the questions again.
    if (fClosed || FormCloseQuery()) {
        event->accept();
        return;
    }
    event->ignore();
}

// Runs its checks in a fixed order and skips the rest after the first refusal, which puts the mode
// back and keeps the window. When it returns true, the work files have been dealt with and the
// host is on its way out, so a caller cannot take the close back.
bool TfrmMain::FormCloseQuery()
{
    using namespace MainWindowUnit;
    TInterviewHostHooks& host = InterviewHost();
    constexpr int modeNormal = 0;
    constexpr int modeClosing = 2;
    // The message boxes below run an event loop in which another close request can arrive; the
    // mode set next turns that one away.
    if (host.GetMode() != modeNormal)
        return false;

    bool canClose = true;
    host.SetMode(modeClosing);
    const int page = Global::PageIndex();

    if (host.GetIsShowingChild() && (CGTModuleActive || host.QuestionMustBeCompleted())) {
        qarnMessageDlg(MustCompleteSectionMessage, mtWarning, mbOK, 0, QarnCaption);
        canClose = false;
    }
    // A grid cell or typed edit that refuses to be left keeps the program open, as it
    // keeps the page.
    if (TInterviewForm* interview = TInterviewForm::Instance();
        canClose && interview && host.GetIsShowingChild() && !interview->ControlsMayBeLeft())
        canClose = false;
    // On the confirmation page the user is sent on to the next screen instead of being asked.
    if (canClose && page == LodgmentConfirmationPage) {
        qarnShowMessage(ProceedMessage);
        canClose = false;
    }
    // Only a close still under way is questioned further.
    if (canClose && !FormLodged() && !CurrentFileName.isEmpty() && IsUnlodgedQuestionPage(page)) {
        // Yes is the default and goes on with the close; No, or dismissing the box, keeps the
        // program open.
        const int answer = qarnMessageDlg(NotLodgedQuestion, mtConfirmation, mbYes | mbNo, 0, mbYes, QarnCaption);
        if (answer != mrYes)
            canClose = false;
    }
    // What is typed on the shown page is a change too, as it is when the page is left.
    if (canClose && host.GetIsShowingChild() && !FormLodged())
        StoreShownPage();
    // Unsaved changes are offered for saving, also when the return has no file yet.
    if (canClose && DataChanged && !FormLodged()) {
        // Yes closes if the save succeeds, No closes without saving, and Cancel keeps the program
        // open.
        const int answer = qarnMessageDlg(SaveQuestion, mtConfirmation, mbYes | mbNo | mbCancel, 0, mbYes, QarnCaption);
        if (answer == mrYes) {
            bool saved = false;
            // A save given up by an abort counts as not saved, so the program stays open.
            try {
                saved = SaveReturn(false, true);
            } catch (const EAbort&) {
                saved = false;
            }
            canClose = saved;
        } else if (answer != mrNo) {
            canClose = false;
        }
    }

    if (!canClose) {
        // Back to normal, so that work goes on and the next close request is heard.
        host.SetMode(modeNormal);
        return false;
    }

    DeleteWorkFiles();
    if (fInterviewHost) {
        QWidget* hostFrame = fInterviewHost.data();
        // Cleared before the frame is hidden, so that the activation and F1 handlers no longer
        // reach it.
        fInterviewHost.clear();
        hostFrame->hide();
        // A handler of the host may still be on the stack.
        hostFrame->deleteLater();
    }
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
             QStringLiteral("==== Close Qarn%1 ====").arg(IncomeYear));
    // Set before OnTerminate, which may bring another close event. The mode is left at closing, so
    // FormCloseQuery would refuse that one; closeEvent lets it through by this flag.
    fClosed = true;
    if (OnTerminate)
        OnTerminate();
    return true;
}

void TfrmMain::DeleteWorkFiles()
{
    CleanTempFiles();
    // Removes the lodgment text and package; the rollover copy is left to EndRun. An empty name
    // means there is no work folder to look in.
    for (const QString& name : {LodgmentTextFileName(), LodgmentPackageFileName()}) {
        if (!name.isEmpty() && QFile::exists(name))
            QFile::remove(name);
    }
}
