// The program's one window: the menu bar, the status bar, the background panel that
// holds the interview host, the autosave and the close dialogue. Creating it prepares
// the session (exception log, vision-impaired mode, window size, field store, menu,
// machine information); showing it chooses the first page and creates the host.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;
class QThread;
class TQarnPanel;

// What the main window and the menu commands ask of the interview host beyond the
// core's host seam (InterviewHost()). Installed with the host; the defaults answer as
// if no screen were shown.
struct TMainHostAccess {
    // The host frame, created in parent (filling it); it shows the current page.
    std::function<QWidget*(QWidget* parent)> Create = [](QWidget*) { return static_cast<QWidget*>(nullptr); };
    // The host's review strip, which the screens' review labels live in.
    std::function<QWidget*()> ReviewStrip = [] { return static_cast<QWidget*>(nullptr); };
    // The navigator pane's width and height, and the screen area's.
    std::function<QSize()> NavigatorSize = [] { return QSize(); };
    std::function<QSize()> FormAreaSize = [] { return QSize(); };
    std::function<bool()> GetHelpButtonVisible = [] { return false; };
    std::function<int()> GetChildHelpContext = [] { return 0; };
    // A return grid is on the shown screen.
    std::function<bool()> HasGridOnScreen = [] { return false; };
    // Forgets the worksheets that screens meant to return to.
    std::function<void()> ClearWorksheetReturnMarks = [] {};
    // The screen-valid flag of the leave checks.
    std::function<void(bool valid)> SetScreenValid = [](bool) {};
    // Keeps the shown screen's Yes/No handler; the answer puts it back.
    std::function<std::function<void()>()> KeepYesNoHandler = [] { return std::function<void()>([] {}); };
    // Puts the focus on the page's first control (else Next) when it rests on nothing
    // visible.
    std::function<void()> EnsureVisibleFocus = [] {};
    // How many screen objects the host has created in this run.
    std::function<int()> ScreensCreated = [] { return 0; };
};

// The installed access; the program installs the real host at start-up, tests their own.
TMainHostAccess& MainHostAccess();

// Window size on a screen of the given size: the size the window starts with and the
// size below which it is never made.
struct TMainWindowSizes {
    QSize Initial;
    QSize Minimum;
};
TMainWindowSizes MainWindowSizesFor(const QSize& screen);

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int AutosaveTickMs = 60000;
    static constexpr int AutosaveMinutes = 5;
    static constexpr int RefreshVIControlMs = 200;

    // Creates the window hidden; screen: the screen size to fit (empty: the primary
    // screen's). beforeFirstText runs just before the window's first text is measured
    // (its status bar), once the work that measures no text is done.
    explicit TfrmMain(const QSize& screen = QSize(), const std::function<void()>& beforeFirstText = {});
    ~TfrmMain() override;
    // The end of the program's run: settles what the window leaves outside the process
    // (timers stopped, hooks taken back, the machine facts gathered, the rollover copy
    // removed) and keeps its objects, which the process's end takes with it. The
    // destructor does the same and frees them.
    void EndRun();

    // Operations of the host and the commands ----------------------------------------
    void SetScreenNumber(const QString& screenClass);
    void SetStatusText(const QString& text);
    void ShowProgressBar();
    void IncreaseProgress(int step, bool processEvents = true);
    void SetProgressPosition(int position, bool processEvents = true);
    void HideProgressBar(bool withDelay = false, bool processEvents = true);
    void UpdateCaption();
    void SetEnableMenu(bool enabled, const QString& itemId);
    void SetEnableFileMenu(bool enabled);
    void SetEnableSubMenu(bool enabled);
    void SetEnableHelpMenu(bool enabled);
    void SetEnableAdditionalInfoMenu(bool enabled);
    void SetShowPellinorVolunteer(bool visible);
    bool IsPellinorVolunteer() const;
    void SetIsPellinorVolunteer(bool value);
    void RefreshVIControl();
    // Tells the screen reader which control has the focus.
    void UpdateFocusedControl();
    void RefreshScreen();
    // Opens the menu bar's first menu (F10).
    void FocusMenuBar();
    void ResetMinuteCount();
    void InstantiateInterviewForm();
    // The screen-number label turns red until the next page's number.
    void MarkScreenNumberFailed();
    // In helpdesk mode, a page built while a message box is open: the screen number
    // turns yellow, unless it is already red.
    void MarkScreenNumberBoxOpen();

    int MinutesSinceSave() const { return fMinutesSinceSave; }
    bool AdditionalInfoEnabled() const { return fAdditionalInfoEnabled; }
    void SetAdditionalInfoEnabled(bool value) { fAdditionalInfoEnabled = value; }
    bool ShowMessageOnNewFile() const { return FShowMessageOnNewFile; }
    void SetShowMessageOnNewFile(bool value) { FShowMessageOnNewFile = value; }
    bool IsInVIMenuClick() const { return FIsInVIMenuClick; }
    void SetIsInVIMenuClick(bool value) { FIsInVIMenuClick = value; }
    float NavPanelWidth() const { return NavWidth; }

    // The interview host; nullptr before the window was shown and after the close.
    QWidget* InterviewHostFrame() const { return fInterviewHost.data(); }
    TQarnPanel* BackgroundPanel() const { return pMainBckGnd; }

    // The handlers ---------------------------------------------------------------------
    // The first page and the host; the first showing of the window runs it.
    void FormShow();
    // The close dialogue; true when the window may close (the program then ends).
    bool FormCloseQuery();
    // One autosave tick (the timer's).
    void tMinutesSinceSaveTimer();
    void tmrRefreshVIControlTimer();
    // F1: the help topic of the shown screen.
    void FormKeyDown(int key);
    void FormFocusChanged(QWidget* focused);
    // Logs an exception that reached the event loop.
    static void GlobalExceptionHandler(const QString& message);

    // Ends the program once the close is allowed; quits the event loop unless replaced.
    std::function<void()> OnTerminate;

    QLabel* lblScreenNo = nullptr;
    bool FScreenNoBoxOpen = false;
    QLabel* lblStatus = nullptr;
    QLabel* lblPellinor = nullptr;
    QLabel* lblScreenName = nullptr;
    QProgressBar* MainProgressBar = nullptr;
    QTimer* tMinutesSinceSave = nullptr;
    QTimer* tmrRefreshVIControl = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Applies the screen reader's state, whenever it comes.
    void ScreenReaderAnswered(const QString& state);
    void FormCreate(const QSize& screen, const std::function<void()>& beforeFirstText);
    void FormDestroy();
    void CreateStatusBar();
    void InstallHooks();
    void UninstallHooks();
    void DeleteWorkFiles();
    void ProcessEvents(bool processEvents);

    TQarnPanel* pMainBckGnd = nullptr;
    QPointer<QWidget> fInterviewHost;
    QPointer<QThread> fComputerInfoThread;

    bool fIsPrevFocusedAGridForVI = false;
    QPointer<QWidget> fPrevControl;
    bool fIsPrevFocusedAGridForReentry = false;
    int fPrevSelected = -1;
    int fPrevIndex = -1;
    int fMinutesSinceSave = 0;
    bool fAdditionalInfoEnabled = false;
    bool FShowMessageOnNewFile = true;
    bool FIsInVIMenuClick = false;
    bool fShown = false;
    // The screen reader's state came; the first page waits for it.
    bool fScreenReaderSettled = false;
    bool fShowWaitsForScreenReader = false;
    bool fClosed = false;
    float NavWidth = 0;
    float NavFormWidth = 0;
    float NavHeight = 0;
    float NavFormHeight = 0;
};

// The program's main window; nullptr when there is none.
TfrmMain* MainWindow();
// The box a helpdesk copy shows once its first page is up: it must not be used to lodge.
QString HelpdeskWarning();

// Plain routines of the window --------------------------------------------------------

// The window's starting size, the labels' drawing widths, a new field store; the
// current page 0/0 and nothing changed. height and width: the screen's.
void InstantiateApplication(QWidget* window, int height, int width);
// The autosave: a return that has its file is saved to it unless it is lodged, the page
// may not be saved from or the shown screen must be completed first.
void SilentSave();
// Whether the screen reader's state text says it runs (vision-impaired mode).
bool IsVoiceOverRunning(const QString& state);
// The longest the desktop's setting is waited for; the window's first page waits for it.
constexpr int ScreenReaderProbeBoundMs = 500;
// Where the main window learns the screen reader's state. Ask calls answer once with the
// text to look in (empty when it cannot be read): at once, or later on the main thread
// while context lives. The desktop's setting by default, asked of the accessibility bus
// without a child process and given up at the bound; tests answer with a text.
struct TScreenReaderProbe {
    using TAnswer = std::function<void(const QString&)>;
    std::function<void(QObject* context, const TAnswer& answer)> Ask;
    static void DesktopSetting(QObject* context, const TAnswer& answer);
};
TScreenReaderProbe& ScreenReaderProbe();

bool IsControlACell(const QObject* control);
bool IsControlAColumn(const QObject* control);
bool IsControlAGrid(const QObject* control);

// The window's minimum size (1024 x 768 until a small screen lowers it).
int MinimumWindowWidth();
int MinimumWindowHeight();

// The lodgment work files the close deletes, and the rollover copy, live in the run's
// private folder; these are their full names there.
QString LodgmentTextFileName();
QString LodgmentPackageFileName();
QString RolloverCopyFileName();
