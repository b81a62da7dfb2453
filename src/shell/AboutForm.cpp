/*
 * Builds one set of widgets at fixed pixel positions and uses it either as a timed splash or as an
 * about box. The constructor places the parts first; FormCreate then cuts them down for a splash,
 * fills the texts and starts the timer. The timer's tick and a click on the banner lead to done,
 * which ends a splash once, runs OnSplashClosed and queues the form for deletion. Filling the
 * texts also stores the system version and memory size in strings that outlive the form.
 */
#include "shell/AboutForm.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/ExeVersion.h"
#include "core/MachineInfo.h"
#include "core/Resources.h"
#include "core/VariableManager.h"
#include "shell/LogViewer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <memory>

namespace AboutFormUnit {

// The parts are placed by arithmetic on these sizes, so a change here moves the panels but not the
// labels, whose offsets within MainPanel are mostly literal.
constexpr int ClientWidth = 422;
constexpr int ClientHeight = 392;
constexpr int SplashClientHeight = 240;
constexpr int TopHeight = 24;
constexpr int LeftWidth = 88;
constexpr int BottomHeight = 49;

// The agency's web site under the about box; a deployment may point it elsewhere.
const char* const AgencyWebsiteVariable = "QARN_AGENCY_WEBSITE";
const QString DefaultAgencyWebsite = QStringLiteral("https://www.kvo.example/");

// Written by SetVariables and read through the static getters, so the values remain available
// after the form that measured them is gone.
QString osVersion;
QString memoryMB;

// A resource image; an image that cannot be read stays empty.
QPixmap ResourceImage(const QString& name)
{
    // Both a missing resource and bytes that do not decode end in a null pixmap; the caller sees
    // no exception for either.
    QPixmap image;
    try {
        image.loadFromData(ReadResourceBytes(name));
    } catch (const EResNotFound&) {
    }
    return image;
}

// Minimum and maximum width are set to the same value, which pins the label's width: a rectangle
// 120 wide gives 117 for both.
TTextLbl* InfoLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new TTextLbl(parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    label->setFont(font);
    label->SetMode(tlmVisionImpaired);
    label->setGeometry(geometry);
    // The splash exists before the main window sets the labels' program-wide widths.
    label->SetLabelMinWidth(geometry.width() - 3);
    label->SetLabelMaxWidth(geometry.width() - 3);
    return label;
}

} // namespace AboutFormUnit

TAboutForm::TAboutForm(QWidget* owner)
    : TAboutForm(owner, true)
{
}

// FShowAsSplash is set before the body runs because FormCreate branches on it, and CreateParts
// comes first because FormCreate hides and resizes the widgets it makes.
TAboutForm::TAboutForm(QWidget* owner, bool showAsSplash)
    : QDialog(owner, showAsSplash ? Qt::SplashScreen | Qt::FramelessWindowHint
                                  : Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , FShowAsSplash(showAsSplash)
{
    setObjectName(QStringLiteral("AboutForm"));
    CreateParts();
    FormCreate();
}

TAboutForm* TAboutForm::CreateAsWindow(QWidget* owner, bool showAsSplash)
{
    // The form stays allocated after it closes when showAsSplash is false, since done queues only
    // a splash for deletion.
    return new TAboutForm(owner, showAsSplash);
}

void TAboutForm::CreateParts()
{
    using namespace AboutFormUnit;
    setFixedSize(ClientWidth, ClientHeight);

    TopPanel = new TQarnPanel(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->SetPanelBg(TQarnPanel::pbKVOColors);
    TopPanel->setGeometry(0, 0, ClientWidth, TopHeight);

    // What is left between the top and bottom panels: 392 - 24 - 49 = 319. The main panel beside
    // the left strip is 422 - 88 = 334 wide.
    const int middleHeight = ClientHeight - TopHeight - BottomHeight;
    LefTLayout = new QWidget(this);
    LefTLayout->setObjectName(QStringLiteral("LefTLayout"));
    LefTLayout->setGeometry(0, TopHeight, LeftWidth, middleHeight);
    Image2 = new QLabel(LefTLayout);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAccessibleName(QStringLiteral("Qarn"));
    Image2->setGeometry(21, 30, 45, 45);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setGeometry(LeftWidth, TopHeight, ClientWidth - LeftWidth, middleHeight);
    const int mainWidth = ClientWidth - LeftWidth;

    Image1 = new QLabel(MainPanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("KVO"));
    Image1->setGeometry(0, 0, mainWidth, 105);
    // A QLabel has no clicked signal, so mouse presses on the banner are caught in eventFilter.
    Image1->installEventFilter(this);

    ProductNameLabel = new QLabel(MainPanel);
    ProductNameLabel->setObjectName(QStringLiteral("ProductNameLabel"));
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPixelSize(23);
    nameFont.setBold(true);
    ProductNameLabel->setFont(nameFont);
    ProductNameLabel->setAlignment(Qt::AlignCenter);
    ProductNameLabel->setGeometry(0, 108, mainWidth, 32);

    ProductVersionLabel = InfoLabel(MainPanel, QStringLiteral("ProductVersionLabel"), QRect(8, 142, 120, 22));
    // With mainWidth 334 this label is 198 wide and ends at 326, which leaves the same margin of 8
    // as on the left.
    ProductReleaseDateLabel =
        InfoLabel(MainPanel, QStringLiteral("ProductReleaseDateLabel"), QRect(128, 142, mainWidth - 136, 22));
    CopyrightLabel = InfoLabel(MainPanel, QStringLiteral("CopyrightLabel"), QRect(8, 166, mainWidth - 16, 40));
    WindowsVersionLabel = InfoLabel(MainPanel, QStringLiteral("WindowsVersionLabel"), QRect(8, 214, mainWidth - 16, 40));
    AvailableMemoryLabel =
        InfoLabel(MainPanel, QStringLiteral("AvailableMemoryLabel"), QRect(8, 258, mainWidth - 16, 22));

    BottomPanel = new TQarnPanel(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setGeometry(0, ClientHeight - BottomHeight, ClientWidth, BottomHeight);
    TextLbl1 = InfoLabel(BottomPanel, QStringLiteral("TextLbl1"), QRect(10, 15, 230, 22));
    // InfoLabel has put the label in vision-impaired mode; the link goes back to the standard mode
    // before its text is set. The address is read once, when the form is built.
    TextLbl1->SetMode(tlmStandard);
    TextLbl1->FMSetText({QStringLiteral("<H") + AgencyWebsite() + QStringLiteral(">Korrin Fiscal Revenue Hall<.>")});
    ViewLogBtn = new TTaxButton(QStringLiteral("View log"), BottomPanel);
    ViewLogBtn->setObjectName(QStringLiteral("ViewLogBtn"));
    ViewLogBtn->setGeometry(250, 12, 80, 26);
    // Push buttons in a dialog are auto-default, so a focused View log button would otherwise take
    // Enter away from OK.
    ViewLogBtn->setAutoDefault(false);
    connect(ViewLogBtn, &QPushButton::clicked, this, &TAboutForm::ViewLogBtnClick);
    OkBtn = new TTaxButton(QStringLiteral("OK"), BottomPanel);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setGeometry(337, 12, 75, 26);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    actViewLog = new QAction(this);
    actViewLog->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    // A shortcut works only once its action belongs to a widget; without this line Alt+V would do
    // nothing.
    addAction(actViewLog);
    connect(actViewLog, &QAction::triggered, this, &TAboutForm::ViewLogBtnClick);

    tmrSplashScreen = new QTimer(this);
    tmrSplashScreen->setObjectName(QStringLiteral("tmrSplashScreen"));
    // Only the interval of 6000 ms is set here. FormCreate starts the timer for a splash, so in an
    // about box it never runs.
    tmrSplashScreen->setInterval(SplashMs);
    connect(tmrSplashScreen, &QTimer::timeout, this, &TAboutForm::tmrSplashScreenTimer);
}

void TAboutForm::FormCreate()
{
    using namespace AboutFormUnit;
    if (!FShowAsSplash)
        return;
    // Filled already at creation, so the kept version and memory values exist even if the splash
    // is never shown.
    SetVariables();
    BottomPanel->hide();
    WindowsVersionLabel->hide();
    AvailableMemoryLabel->hide();
    setFixedSize(ClientWidth, SplashClientHeight);
    LefTLayout->setFixedHeight(SplashClientHeight - TopHeight);
    MainPanel->setFixedHeight(SplashClientHeight - TopHeight);
    tmrSplashScreen->start();
}

// May run repeatedly: at creation for a splash and again at each show. Each run measures the
// machine anew and overwrites both the labels and the kept values.
void TAboutForm::SetVariables()
{
    using namespace AboutFormUnit;
    const QString name = TVariableManager::ReplaceVariables(QStringLiteral("Qarn <@TaxYear>"));
    const QString version = TExeVersion::GetProductVersion();
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // The date comes from the program file's modification time, so anything that changes that time
    // changes the date displayed.
    const QString releaseDate =
        FormatDateTime(QStringLiteral("d mmmm yyyy"), QDateTimeToDateTime(program.lastModified()));
    const TExeVersion exeVersion(QCoreApplication::applicationFilePath());

    int major = 0;
    int minor = 0;
    int build = 0;
    QString servicePack;
    GetWindowsVersionInfo(major, minor, build, servicePack);
    const int64_t memoryKb = GetMemoryStatus();
    osVersion = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build);
    // Integer division drops the fraction: 2000000 KB is kept as 1953, while the label below shows
    // the figure in KB.
    memoryMB = QString::number(memoryKb / 1024);

    setWindowTitle(QStringLiteral("About ") + name);
    ProductNameLabel->setText(name);
    ProductVersionLabel->FMSetText({QStringLiteral("Version ") + version});
    ProductReleaseDateLabel->FMSetText({QStringLiteral("Release date: ") + releaseDate});
    // Escaped because the label reads its text as markup, and a character with a meaning there
    // would otherwise be taken as a tag.
    CopyrightLabel->FMSetText({TTextLbl::EscapeMarkup(exeVersion.LegalCopyright())});
    WindowsVersionLabel->FMSetText({TTextLbl::EscapeMarkup(WindowsVersion())});
    AvailableMemoryLabel->FMSetText(
        {Format(QStringLiteral("Physical memory available to Mac: %.0n KB"), {double(memoryKb)})});
}

// Empty until SetVariables has run for some form in this process; the same holds for KeptMemoryMB.
QString TAboutForm::KeptOSVersion()
{
    return AboutFormUnit::osVersion;
}

QString TAboutForm::KeptMemoryMB()
{
    return AboutFormUnit::memoryMB;
}

void TAboutForm::showEvent(QShowEvent* event)
{
    // Decoded when first shown: a splash cut short before it appears never needs them.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(AboutFormUnit::ResourceImage(QStringLiteral("KVOINLINE")));
    if (Image2->pixmap().isNull())
        Image2->setPixmap(AboutFormUnit::ResourceImage(QStringLiteral("QARNICON")));
    QDialog::showEvent(event);
    // Measured again at each show, so an about box opened later reports the memory of that moment.
    SetVariables();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1Click();
        // The press is consumed even when no splash timer is running and the click has no effect.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::Image1Click()
{
    // The running timer is the sign of a live splash; in an about box, or after the splash has
    // ended, the click is ignored.
    if (tmrSplashScreen->isActive())
        tmrSplashScreenTimer();
}

void TAboutForm::tmrSplashScreenTimer()
{
    // QTimer repeats by default, so it is stopped before anything else can let a second tick in.
    tmrSplashScreen->stop();
    hide();
    close();
    // A splash that was never on screen has no close to run.
    if (FShowAsSplash && !fSplashEnded)
        done(QDialog::Accepted);
}

// Escape reaches this method too, through reject, so it ends a splash just as the timer does. An
// about box gets only the base's handling.
void TAboutForm::done(int result)
{
    QDialog::done(result);
    if (!FShowAsSplash || fSplashEnded)
        return;
    // Set before the callback, so that a further call to done from inside it returns early and
    // OnSplashClosed cannot run twice.
    fSplashEnded = true;
    tmrSplashScreen->stop();
    if (OnSplashClosed)
        OnSplashClosed();
    // Deferred, because this call can come from the form's own timer or event filter, which must
    // still return into a live object.
    deleteLater();
}

void TAboutForm::ViewLogBtnClick()
{
    setCursor(Qt::WaitCursor);
    OkBtn->setEnabled(false);
    ViewLogBtn->setEnabled(false);
    // Declared before the viewer, so it is destroyed after it: the buttons and cursor come back
    // once the viewer is gone, also when an exception leaves this method.
    const auto restore = qScopeGuard([this] {
        OkBtn->setEnabled(true);
        ViewLogBtn->setEnabled(true);
        unsetCursor();
    });
    const auto viewer = std::make_unique<TLogViewerForm>(this);
    // The viewer is a child of this form, which shows the wait cursor, so it is given an arrow of
    // its own.
    viewer->setCursor(Qt::ArrowCursor);
    RunModal(*viewer);
}

QString AgencyWebsite()
{
    // An unset variable and one holding only blanks both trim to an empty string and select the
    // default.
    const QString configured = qEnvironmentVariable(AboutFormUnit::AgencyWebsiteVariable).trimmed();
    return configured.isEmpty() ? AboutFormUnit::DefaultAgencyWebsite : configured;
}
