// The about form: the splash screen of the start, and the about box of the menu with
// the program's version, release date, copyright, operating system and free memory and
// a button that opens the log viewer.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>

class QAction;
class QLabel;
class QTimer;
class TQarnPanel;
class TTaxButton;
class TTextLbl;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int SplashMs = 6000;

    // Splash mode.
    explicit TAboutForm(QWidget* owner = nullptr);
    TAboutForm(QWidget* owner, bool showAsSplash);

    // The about command's form: not a splash; the caller fills it, shows it modally and
    // frees it.
    static TAboutForm* CreateAsWindow(QWidget* owner, bool showAsSplash);

    // Fills every text from the program's version, the program file and the machine.
    void SetVariables();
    bool ShowAsSplash() const { return FShowAsSplash; }
    // The splash has ended (and is on its way out).
    bool SplashEnded() const { return fSplashEnded; }

    // The splash's end: the timer's tick, or a click on the banner while it runs.
    void tmrSplashScreenTimer();
    void Image1Click();
    void ViewLogBtnClick();

    // The values kept for the lodgment request: the operating-system version
    // ("major.minor.build") and the free physical memory in whole megabytes.
    static QString KeptOSVersion();
    static QString KeptMemoryMB();

    // Run once when the splash has closed (the program shows its main window).
    std::function<void()> OnSplashClosed;

    QTimer* tmrSplashScreen = nullptr;
    TQarnPanel* TopPanel = nullptr;
    QWidget* LefTLayout = nullptr;
    QWidget* MainPanel = nullptr;
    TQarnPanel* BottomPanel = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* ProductNameLabel = nullptr;
    TTextLbl* ProductVersionLabel = nullptr;
    TTextLbl* ProductReleaseDateLabel = nullptr;
    TTextLbl* CopyrightLabel = nullptr;
    TTextLbl* WindowsVersionLabel = nullptr;
    TTextLbl* AvailableMemoryLabel = nullptr;
    TTaxButton* OkBtn = nullptr;
    TTaxButton* ViewLogBtn = nullptr;
    TTextLbl* TextLbl1 = nullptr;
    QAction* actViewLog = nullptr;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CreateParts();

    bool FShowAsSplash = true;
    bool fSplashEnded = false;
};

// The agency's web site for the program; a deployment may point it elsewhere
// (QARN_AGENCY_WEBSITE).
QString AgencyWebsite();
