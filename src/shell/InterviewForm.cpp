/*
 * Shows the interview's pages one at a time inside a frame of banner, navigator pane, page area
 * and button row. A request ends in ShowNewScreen, which asks the shown page whether it may be
 * left, follows redirections and passes on to CreateInterviewForm, BuildPage and FinishBuild. The
 * wanted page is not handed along but read from Global, so it is set before the check and put back
 * when the check refuses. A screen's handlers are found by name in its registered class and held
 * in slots, some of them global, which UnloadChild empties before the next screen is bound.
 * Storing reads the controls while the screen still stands, and an open worksheet record is stored
 * along with them.
 */
#include "shell/InterviewForm.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HelpMapping.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "core/Resources.h"
#include "core/ReturnPredicates.h"
#include "platform/Shell.h"
#include "core/ValidationHooks.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"
#include "core/ShownPageStore.h"
#include "core/StoreDigest.h"
#include "shell/ChildForm.h"
#include "shell/ControlBinding.h"
#include "shell/MenuHooks.h"
#include "shell/NavigationTreePane.h"
#include "shell/NavigatorTopics.h"
#include "shell/PageRedirections.h"
#include "shell/ScreenRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QMutexLocker>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>

#include <exception>

// A page's close check reports a refusal by setting this to false. IsChildDialogValid reads it
// after the check and sets it back to true, so that one refusal does not also refuse the next
// attempt.
bool ScreenValid = true;
TNotifyEvent ChildUserYesNo;
TCloseEvent ChildCheckValid;

namespace InterviewFormUnit {

// The capital gains schedule keeps Next and Back as its screen leaves them.
constexpr int CGTSchedulePage = 2111;
// Read in IsWorksheetBlank, where it may hold one of the source words or, on question 3, decide
// alone whether the record is blank.
constexpr int WorksheetLabelField = 739;
constexpr int WorksheetsByLabelField = 2369;
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
// What a date edit holds when nobody has typed in it. The slashes survive trimming, so this text
// has to be compared as a whole to count as empty.
const QString EmptyDateMask = QStringLiteral("  /  /    ");
// Navigator flags: the tree on pane-222 pages, the tree kept on the download pages,
// the return view's mark.
constexpr int ShowTreeOnPageField = 2349;
constexpr int PrefillKeepTreeField = 2296;
constexpr int TaxReturnViewMarkField = 2456;

// The form the program currently works with. The QPointer turns null by itself when that form is
// destroyed, and a form constructed later takes the place over from an earlier one.
QPointer<TInterviewForm>& Host()
{
    static QPointer<TInterviewForm> host;
    return host;
}

// Logs what a handler let through; a silent abort is swallowed without a line.
void LogException(std::exception_ptr error)
{
    // Rethrown so that the catch clauses can sort it by type; the pointer must therefore hold an
    // exception. EAbort stands first, so no later clause can log it.
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QStringLiteral("Unknown exception"));
    }
}

// Runs a screen's handler; false when it raised (the error is logged, never passed on).
template <class F>
bool Guarded(F&& call)
{
    // Variables the call was to set keep their earlier value when it raises, so callers give them
    // the fallback beforehand: ShowNewScreen starts from the page asked for, the leave checks
    // judge by the returned false.
    try {
        call();
        return true;
    } catch (...) {
        LogException(std::current_exception());
        return false;
    }
}

// Every control of that kind on the screen lets the page be left (its MayLeavePage).
template <class TControl>
bool EachMayLeavePage(QWidget* screen)
{
    // The search covers nested controls as well and stops at the first refusal, so the controls
    // after it are not asked. A screen without controls of the kind may be left.
    for (TControl* control : screen->findChildren<TControl*>()) {
        bool mayLeave = true;
        // A check that raises keeps the user on the page.
        if (!Guarded([&] { mayLeave = control->MayLeavePage(); }) || !mayLeave)
            return false;
    }
    return true;
}

// Both ranges include their ends: 710 and 751 belong, 752 does not; 1100 and 1199 belong, 1099
// does not.
bool IsWorksheetField(int field)
{
    return (field >= 710 && field <= 751) || (field >= 1100 && field <= 1199);
}

// The whole text must match, capitals included: "MANUAL" is a source word, "Manual" or "MANUAL "
// is not.
bool IsSourceWord(const QString& text)
{
    return text == QLatin1String("MANUAL") || text == QLatin1String("ROLLOVER") || text == QLatin1String("PRE-FILL");
}

// The first edit, check box, radio button or return grid, depth-first in child order.
QWidget* FirstEntryControl(const QWidget* parent)
{
    // Combo boxes and any item view count too. A widget is tested before its children, so an
    // editable combo box is returned itself and not the line edit inside it. Hidden or disabled
    // controls are returned as well; PageFocusTarget tests for that afterwards.
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QCheckBox*>(widget) ||
            qobject_cast<QRadioButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget))
            return widget;
        if (QWidget* found = FirstEntryControl(widget))
            return found;
    }
    return nullptr;
}

// The button starts explicitly hidden, so it stays out of sight when its row is shown, until
// SetUpButtons or FrameCreate makes it visible.
TTaxButton* MakeButton(const QString& name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* button = new TTaxButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->hide();
    return button;
}

// Never reset: the helpdesk's status bar shows it.
int screensCreated = 0;

} // namespace InterviewFormUnit

// One set for the whole program, built on the first call and not tied to the life of a form.
TInterviewWindowHooks& InterviewWindowHooks()
{
    static TInterviewWindowHooks hooks;
    return hooks;
}

// Creation ------------------------------------------------------------------------------

TInterviewForm::TInterviewForm(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("InterviewForm"));
    // The order counts. The review strip handed to TChildForm is made in CreateParts, and
    // FrameCreate already shows a page, so the parts, the host pointer and the hooks must be in
    // place by then.
    CreateParts();
    TChildForm::SetInterviewReviewPanel(lytReviewLabel);
    InterviewFormUnit::Host() = this;
    InstallHooks();
    FrameCreate();
}

// The hooks go first, and while Host() still names this form, because UninstallHooks does nothing
// otherwise. The screen is deleted directly and not through UnloadChild, so what is typed on the
// page is not stored here. The global slots are emptied afterwards, since they may be bound to
// that screen.
TInterviewForm::~TInterviewForm()
{
    UninstallHooks();
    tAfterChildShowTimer->stop();
    tChildNewScreenTimer->stop();
    // The screen's review labels live in the strip: the screen goes first.
    delete fCurrentInterviewForm.data();
    ChildUserYesNo = nullptr;
    ChildCheckValid = nullptr;
    // Taken back only while it is still this form's strip; another form may have registered its
    // own since.
    if (TChildForm::GetInterviewReviewPanel() == lytReviewLabel)
        TChildForm::SetInterviewReviewPanel(nullptr);
    if (InterviewFormUnit::Host() == this)
        InterviewFormUnit::Host() = nullptr;
}

// Null before a form has been constructed and again after it is gone, so callers have to test the
// result.
TInterviewForm* TInterviewForm::Instance()
{
    return InterviewFormUnit::Host().data();
}

int TInterviewForm::ScreensCreated()
{
    return InterviewFormUnit::screensCreated;
}

// Lays out the banner on top and a splitter below it, with the navigator pane on the left and the
// page area over the button row on the right. Each part gets a Qt parent, which frees it, so
// nothing made here is deleted by hand.
void TInterviewForm::CreateParts()
{
    namespace U = InterviewFormUnit;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    eCaption = new QLineEdit(this);
    eCaption->setObjectName(QStringLiteral("eCaption"));
    eCaption->setReadOnly(true);
    eCaption->setFrame(false);
    // The line edit serves as a label. Without a focus policy neither Tab nor a click can bring
    // the user's keys into it.
    eCaption->setFocusPolicy(Qt::NoFocus);
    eCaption->setMinimumHeight(34);
    QFont bannerFont = eCaption->font();
    bannerFont.setPixelSize(18);
    bannerFont.setBold(true);
    eCaption->setFont(bannerFont);
    eCaption->setTextMargins(10, 0, 10, 0);
    root->addWidget(eCaption);

    splNavForm = new QSplitter(Qt::Horizontal, this);
    splNavForm->setObjectName(QStringLiteral("splNavForm"));
    splNavForm->setChildrenCollapsible(false);
    root->addWidget(splNavForm, 1);

    pNavigator = new TQarnPanel(splNavForm);
    pNavigator->setObjectName(QStringLiteral("pNavigator"));
    pNavigator->setMinimumWidth(180);
    pNavigator->hide();

    auto* lytBase = new QWidget(splNavForm);
    lytBase->setObjectName(QStringLiteral("lytBase"));
    auto* baseLayout = new QVBoxLayout(lytBase);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    baseLayout->setSpacing(0);
    // Index 1 is lytBase, the second widget put into the splitter: extra width goes to the page
    // while the navigator keeps its own.
    splNavForm->setStretchFactor(1, 1);

    lytForm = new QWidget(lytBase);
    lytForm->setObjectName(QStringLiteral("lytForm"));
    auto* formLayout = new QVBoxLayout(lytForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    // First in the layout of lytForm; ParentScreen appends the screen after it, so the review
    // labels stand above the page.
    lytReviewLabel = new QWidget(lytForm);
    lytReviewLabel->setObjectName(QStringLiteral("lytReviewLabel"));
    lytReviewLabel->setContentsMargins(8, 6, 8, 6);
    lytReviewLabel->hide();
    formLayout->addWidget(lytReviewLabel);
    baseLayout->addWidget(lytForm, 1);

    pButton = new QWidget(lytBase);
    pButton->setObjectName(QStringLiteral("pButton"));
    auto* buttons = new QHBoxLayout(pButton);
    buttons->setContentsMargins(8, 6, 8, 6);
    btnHelp = U::MakeButton(QStringLiteral("btnHelp"), QStringLiteral("     More"),
                            QStringLiteral("Read more on this item."), pButton);
    btnYes = U::MakeButton(QStringLiteral("btnYes"), QStringLiteral("      Yes"), QString(), pButton);
    btnNo = U::MakeButton(QStringLiteral("btnNo"), QStringLiteral("      No"), QString(), pButton);
    btnPrev = U::MakeButton(QStringLiteral("btnPrev"), QStringLiteral("   Back"),
                            QStringLiteral("Backtrack the interview to the screen previously viewed."), pButton);
    btnNext = U::MakeButton(QStringLiteral("btnNext"), QStringLiteral(" Next"),
                            QStringLiteral("Proceeds to the next stage of the interview."), pButton);
    Layout1 = new QWidget(pButton);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    auto* jump = new QHBoxLayout(Layout1);
    jump->setContentsMargins(0, 0, 0, 0);
    btnJump = U::MakeButton(QStringLiteral("btnJump"), QStringLiteral("Jump"),
                            QStringLiteral("Display a screen by entering a screen number"), Layout1);
    btnMinus = U::MakeButton(QStringLiteral("btnMinus"), QStringLiteral("-"), QString(), Layout1);
    btnMinus->SetTag(-1);
    eQuickJumpDebugOnly = new QLineEdit(Layout1);
    eQuickJumpDebugOnly->setObjectName(QStringLiteral("eQuickJumpDebugOnly"));
    eQuickJumpDebugOnly->setAccessibleName(QStringLiteral("Screen number"));
    eQuickJumpDebugOnly->hide();
    btnPlus = U::MakeButton(QStringLiteral("btnPlus"), QStringLiteral("+"), QString(), Layout1);
    btnPlus->SetTag(1);
    for (QWidget* part : {static_cast<QWidget*>(btnJump), static_cast<QWidget*>(btnMinus),
                          static_cast<QWidget*>(eQuickJumpDebugOnly), static_cast<QWidget*>(btnPlus)})
        jump->addWidget(part);

    buttons->addWidget(btnHelp);
    buttons->addWidget(Layout1);
    buttons->addStretch(1);
    for (TTaxButton* button : {btnYes, btnNo, btnPrev, btnNext})
        buttons->addWidget(button);
    baseLayout->addWidget(pButton);

    // Adding the action to the form lets its shortcut work without a menu or tool bar that holds
    // it. It starts disabled, and SetUpButtons, or FrameCreate for the jump, switches it on.
    auto makeAction = [this](const QString& name) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setEnabled(false);
        addAction(action);
        return action;
    };
    actBtnBack = makeAction(QStringLiteral("actBtnBack"));
    actBtnNext = makeAction(QStringLiteral("actBtnNext"));
    actBtnYes = makeAction(QStringLiteral("actBtnYes"));
    actBtnNo = makeAction(QStringLiteral("actBtnNo"));
    actBtnJump = makeAction(QStringLiteral("actBtnJump"));

    // Single shot, and starting a waiting timer again begins the wait anew, so several requests in
    // quick succession end in one timeout.
    auto makeTimer = [this](const QString& name, int interval) {
        auto* timer = new QTimer(this);
        timer->setObjectName(name);
        timer->setSingleShot(true);
        timer->setInterval(interval);
        return timer;
    };
    tAfterChildShowTimer = makeTimer(QStringLiteral("tAfterChildShowTimer"), AfterShowDelay);
    tChildNewScreenTimer = makeTimer(QStringLiteral("tChildNewScreenTimer"), NewScreenDelay);
    connect(tAfterChildShowTimer, &QTimer::timeout, this, &TInterviewForm::tAfterChildShowTimerTimer);
    connect(tChildNewScreenTimer, &QTimer::timeout, this, &TInterviewForm::tChildNewScreenTimerTimer);

    // Unloaded screens wait here, hidden and out of the screen area, until they are freed.
    fScreenBin = new QWidget(this);
    fScreenBin->setObjectName(QStringLiteral("ScreenBin"));
    fScreenBin->hide();

    ConnectButtons();
    ConnectKeyActions();
    ConnectToolButtons();
    InitWorksheetAndGridPanes();
}

void TInterviewForm::LoadButtonImages()
{
    const std::pair<const char*, TTaxButton*> images[] = {
        {"LEFT_ARROW", btnPrev}, {"RIGHT_ARROW", btnNext}, {"NO_CROSS", btnNo}, {"YES_TICK", btnYes}, {"HELP", btnHelp}};
    // The first image that is not found or does not load ends the loop. With NO_CROSS missing,
    // Back and Next have their icons while No, Yes and Help show their text alone.
    for (const auto& [name, button] : images) {
        const QString path = FindResourcePath(QString::fromLatin1(name));
        QPixmap image;
        if (path.isEmpty() || !image.load(path))
            return;
        button->setIcon(QIcon(image));
    }
}

// Ends by showing the page Global names at this moment, so the state set above it must already
// hold when the first screen is built.
void TInterviewForm::FrameCreate()
{
    ScreenValid = true;
    Layout1->hide();
    // The jump tool is for the helpdesk only.
    if (HelpDeskMode) {
        Layout1->show();
        btnJump->show();
    }
    actBtnJump->setEnabled(HelpDeskMode);
    LoadButtonImages();
    InitialiseReviewLabels();
    fCurrentMode = imNormal;
    fHasGridOnScreen = false;
    ShowNewScreen();
}

void TInterviewForm::InstallHooks()
{
    // The hooks are kept outside the form and can be called after it is gone, so they capture a
    // guarded pointer and test it on each call. Without a form the questions whether a page may be
    // left answer yes, and those whether something is showing answer no, which keeps the caller
    // from being held up.
    const QPointer<TInterviewForm> self(this);
    TInterviewHostHooks& host = InterviewHost();
    host.GetIsShowingChild = [self] { return self && self->GetIsShowingChild(); };
    host.IsChildDialogValid = [self] { return !self || self->IsChildDialogValid(); };
    host.ControlsMayBeLeft = [self] { return !self || !self->GetIsShowingChild() || self->ControlsMayBeLeft(); };
    host.SetIsSaving = [self](bool saving) {
        if (self)
            self->SetIsSaving(saving);
    };
    host.GetMode = [self] { return self ? int(self->CurrentMode()) : int(imNormal); };
    host.SetMode = [self](int mode) {
        if (self)
            self->SetCurrentMode(EInterViewMode(mode));
    };
    host.QuestionMustBeCompleted = [self] { return self && self->MustCompleteQuestion(); };
    host.SetQuestionMustBeCompleted = [self](bool value) {
        if (self)
            self->SetMustCompleteQuestion(value);
    };
    host.IsWorksheetsPanelVisible = [self] { return self && self->IsWorkSheetsPanelVisible(); };
    host.StoreInterviewWorksheet = [self] {
        if (self && self->GetIsShowingChild() && OpenWorksheetKind > 0)
            self->StoreInterviewWorksheet(false);
    };
    // What leaving the page stores (its open worksheet with it), without leaving it.
    StoreShownPageSlot() = [self] {
        if (self)
            self->StoreShownPageControls(false);
    };
    // Unlike the slot above, this one has the entry still being typed judged first and leaves it
    // out of the store when it would be refused.
    StoreCheckedShownPageSlot() = [self] {
        if (self)
            self->StoreShownPageControls(true);
    };
    host.RefreshChildForm = [self] {
        if (self && self->CurrentInterviewForm())
            self->CurrentInterviewForm()->RefreshChildForm();
    };
    host.UnloadChild = [self](bool store) {
        if (self)
            self->UnloadChild(store);
    };
    host.ShowNewScreen = [self] {
        if (self)
            self->ShowNewScreen();
    };
    host.FocusQuickJumpEdit = [self] {
        if (self)
            self->FocusQuickJumpEdit();
    };
    host.SetButtonStates = [self](bool next, bool back) {
        if (self)
            self->SetButtonStates(next, back);
    };
    MenuHostHooks().ShowNewScreen = [self] {
        if (self)
            self->ShowNewScreen();
    };
}

void TInterviewForm::UninstallHooks()
{
    // When another form has since taken over, the hooks are that form's and must stay.
    if (InterviewFormUnit::Host() != this)
        return;
    // A default-constructed set supplies the values to put back. They are restored member by
    // member, which leaves hooks set elsewhere in the program alone; a hook added to InstallHooks
    // needs its line here as well, or it stays bound to this form.
    const TInterviewHostHooks defaults;
    TInterviewHostHooks& host = InterviewHost();
    host.GetIsShowingChild = defaults.GetIsShowingChild;
    host.IsChildDialogValid = defaults.IsChildDialogValid;
    host.ControlsMayBeLeft = defaults.ControlsMayBeLeft;
    host.SetIsSaving = defaults.SetIsSaving;
    host.GetMode = defaults.GetMode;
    host.SetMode = defaults.SetMode;
    host.QuestionMustBeCompleted = defaults.QuestionMustBeCompleted;
    host.SetQuestionMustBeCompleted = defaults.SetQuestionMustBeCompleted;
    host.IsWorksheetsPanelVisible = defaults.IsWorksheetsPanelVisible;
    host.StoreInterviewWorksheet = defaults.StoreInterviewWorksheet;
    StoreShownPageSlot() = nullptr;
    StoreCheckedShownPageSlot() = nullptr;
    host.RefreshChildForm = defaults.RefreshChildForm;
    host.UnloadChild = defaults.UnloadChild;
    host.ShowNewScreen = defaults.ShowNewScreen;
    host.FocusQuickJumpEdit = defaults.FocusQuickJumpEdit;
    host.SetButtonStates = defaults.SetButtonStates;
    MenuHostHooks().ShowNewScreen = TMenuHostHooks().ShowNewScreen;
}

// Showing a page ----------------------------------------------------------------------------

bool TInterviewForm::ShowNewScreen(bool)
{
    namespace U = InterviewFormUnit;
    // The lock has to let the same thread in again: SelectItem already holds it when it calls this
    // method, and RebuildAfterAbort takes it in the middle of a build.
    QMutexLocker lock(&ScreenLock());

    // Chooses, from here on, the navigator's model and the help module, and tells UpdateZLTTagData
    // whether to run the totals.
    CGTModuleActive = PageInCGTRange(Global::PageIndex());
    ClearNavigatorSelection();
    // The helpdesk's stepping runs on from the last screen of a question to the next.
    if (HelpDeskMode && CurrentScreen > TScreenItem::MaximumScreenCountForQuestion(CurrentQuestion) &&
        CurrentQuestion < TScreenItem::MaximumQuestionCount())
        Global::SetQuestionAndScreen(CurrentQuestion + 1, 1);
    // Another page runs the shown one's leave check; the same page shown again stores what
    // is typed there too, so its controls are asked first.
    if (GetIsShowingChild() &&
        (Global::LastQuestionAndScreenDifferent() ? !IsChildDialogValid() : !ControlsMayBeLeft())) {
        // The new page number was set before the shown page was asked, so a refusal has to restore
        // the old number and move the tree's highlight back to it.
        Global::GobacktoLastQandSNos();
        SelectCurrentScreenInNavigator();
        return false;
    }

    fHasGridOnScreen = false;
    // Kept as the fallback: when the redirection check raises, page still holds the number that
    // was asked for.
    const int requested = Global::PageIndex();
    int page = requested;
    U::Guarded([&] { page = TfRedirect::CheckForCodeBaseRedirection(requested); });
    Global::SetPageIndex(page);
    WriteGeneralInfoLog(QStringLiteral("Displayed screen ") + QString::number(Global::PageIndex()));
    // Holds through the whole build; FinishBuild sets the mode back to imNormal however the build
    // ended.
    fCurrentMode = imLoading;
    CreateInterviewForm();
    // The screen area is painted while the pending events run.
    lytForm->update();
    QCoreApplication::processEvents();
    // True means that the shown page could be left. It does not say that the new one was built: an
    // unknown page number or screen class ends in true as well.
    return true;
}

// The number is set before the shown page has agreed to be left; ShowNewScreen() puts the old one
// back on a refusal.
bool TInterviewForm::ShowNewScreen(int pageIndex)
{
    Global::SetPageIndex(pageIndex);
    return ShowNewScreen();
}

bool TInterviewForm::ShowNewScreen(int questionNo, int screenNo)
{
    Global::SetQuestionAndScreen(questionNo, screenNo);
    return ShowNewScreen();
}

// With the timer a screen's handler can return before its own screen is replaced, and repeated
// requests within the delay show one page.
void TInterviewForm::ShowNewScreenFromChild(bool useTimer)
{
    if (useTimer)
        tChildNewScreenTimer->start();
    else
        ShowNewScreen();
}

void TInterviewForm::tChildNewScreenTimerTimer()
{
    tChildNewScreenTimer->stop();
    // There is no caller to take an exception from a timer, so it is logged here and does not
    // reach Qt's event loop.
    InterviewFormUnit::Guarded([this] { ShowNewScreen(); });
}

// Grids are asked first, then edits, then combo boxes, and the first refusal ends the questions.
// Without a screen there is nothing to hold the user back.
bool TInterviewForm::ControlsMayBeLeft()
{
    namespace U = InterviewFormUnit;
    return !fCurrentInterviewForm ||
           (U::EachMayLeavePage<QarnGrid>(fCurrentInterviewForm) && U::EachMayLeavePage<TTaxEdit>(fCurrentInterviewForm) &&
            U::EachMayLeavePage<TQarnComboBox>(fCurrentInterviewForm));
}

// Three things can refuse: an open message box, a control's own leave check and the screen's close
// check. The screen's check runs last, so it works with entries its controls have already
// accepted.
bool TInterviewForm::IsChildDialogValid()
{
    if (TMessageDialogs::IsShowingMessageDialog())
        return false;
    if (!ControlsMayBeLeft())
        return false;
    // A copy: the check may rebind the slot while it runs.
    const TCloseEvent check = ChildCheckValid;
    if (!check)
        return true;
    // The close handler's signature asks for an action, but what the handler puts there is not
    // read; its verdict comes through ScreenValid.
    TCloseAction action = caFree;
    // A check that raises keeps the user on the page.
    const bool ran = InterviewFormUnit::Guarded([&] { RunUnchangedWhenSame([&] { check(nullptr, action); }); });
    const bool valid = ran && ScreenValid;
    ScreenValid = true;
    return valid;
}

void TInterviewForm::CreateInterviewForm()
{
    // Early is the assumption until BuildPage returns something else, so a build that raises is
    // finished like one that stopped. FinishBuild has to run in either case, or the form would
    // stay in loading mode with its buttons off.
    TBuildEnd end = TBuildEnd::Early;
    try {
        // The page's own steps (storing the page left, creating and showing the new one, its
        // calculations) change the return only when they leave it other than they found it.
        RunUnchangedWhenSame([&] { end = BuildPage(); });
    } catch (...) {
        InterviewFormUnit::LogException(std::current_exception());
        end = TBuildEnd::Early;
    }
    FinishBuild(end);
}

// Normal means the screen stands and takes the focus. Early means the build stopped, or a handler
// showed another page, whose own build then did the work. Redirected means the screen was not
// required and was not created; FinishBuild then leaves Next and Back as they are.
TInterviewForm::TBuildEnd TInterviewForm::BuildPage()
{
    namespace U = InterviewFormUnit;

    fReviewLabelFocused = false;
    const int page = Global::PageIndex();
    const TScreenItem* entry = TScreenItem::FindByPageIndex(page);
    if (!entry) {
        // Only the helpdesk tools can ask for a page outside the definition; the user
        // stays where they were.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Page Index ") + QString::number(page) + QStringLiteral(" out of range"));
        Global::GobacktoLastQandSNos();
        SelectCurrentScreenInNavigator();
        return TBuildEnd::Early;
    }

    // Comes after the page number has been found, so an unknown number leaves the present screen
    // standing, and before the navigator is chosen, since that reads fields the page just left may
    // be storing.
    UnloadChild(true);
    lytForm->setCursor(Qt::WaitCursor);
    // Covers the early returns and exceptions below. The normal path takes the wait cursor off
    // sooner, as soon as the screen stands.
    const auto normalCursor = qScopeGuard([this] { lytForm->unsetCursor(); });
    QCoreApplication::processEvents();

    QString banner = entry->BannerText();
    // The definition writes a variable as [@X@], while ReplaceVariables is given <X>: "Income of
    // [@X@]" is passed on as "Income of <X>". A banner without "[@" is used as it stands.
    if (banner.contains(QLatin1String("[@"))) {
        banner.replace(QLatin1String("[@"), QLatin1String("<")).replace(QLatin1String("@]"), QLatin1String(">"));
        banner = TVariableManager::ReplaceVariables(banner);
    }
    SetCaptionText(banner);

    pNavigator->hide();
    btnHelp->hide();
    // Nothing in the row can be pressed until SetUpButtons has matched it to the new page. On page
    // 2111 neither SetUpButtons nor FinishBuild turns Next and Back on again, so there they stay
    // off until the screen itself changes them.
    for (TTaxButton* button : {btnNext, btnPrev, btnYes, btnNo})
        button->setEnabled(false);
    for (QAction* action : {actBtnNext, actBtnBack, actBtnYes, actBtnNo})
        action->setEnabled(false);

    // This is the definition's type. CreateNavigatorForm may settle on another, turning 222 into 2
    // or 0 for instance, and keeps the result in fCurrentNavType, which is why the section menus
    // ask that one.
    const int navigatorType = entry->NavigatorType();
    CreateNavigatorForm(navigatorType);
    InterviewWindowHooks().SetEnableFileMenu(navigatorType != 3 && navigatorType != 4);
    // The section menus are on while the navigation tree (pane type 2) is shown.
    InterviewWindowHooks().SetEnableSubMenu(entry->NavigatorVisible() && fCurrentNavType == 2);

    // Only classes of the registry are ever created; any other name shows nothing.
    const TScreenClass* screenClass = TScreenClasses::Find(entry->ScreenType());
    if (!screenClass) {
        // The page's frame still stands, so the user can move on from it.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("No screen class ") + entry->ScreenType() + QStringLiteral(" for page ") +
                     QString::number(page));
        SetUpButtons(*entry);
        return TBuildEnd::Early;
    }
    // Asked before the screen is created, so a page that is not required has no handlers run and
    // no controls loaded.
    if (TfRedirect::ScreenNotRequired(*screenClass, *this))
        return TBuildEnd::Redirected;

    SetUpButtons(*entry);
    // Puts the focus on a button for the time being; FocusActiveControl moves it into the screen
    // later if there is a control to take it. isHidden() is asked because isVisible() would also
    // be false while a parent is not yet on show. In vision-impaired mode the focus is left where
    // it is.
    if (!VisionImpairedActive) {
        if (!btnYes->isHidden() && btnYes->isEnabled())
            btnYes->setFocus(Qt::OtherFocusReason);
        else if (!btnNext->isHidden())
            btnNext->setFocus(Qt::OtherFocusReason);
    }

    TChildForm* screen = screenClass->Create(this);
    ++InterviewFormUnit::screensCreated;
    DeclareShownFieldKinds(DeclaredFieldKinds(screen));
    screen->hide();
    // Set before the create handler runs, so that code the handler calls finds its screen as the
    // current one. The local pointer remains for the comparisons below, which show whether a
    // handler has replaced the screen.
    fCurrentInterviewForm = screen;
    // FormCreate is looked up first and ChildFormCreate only when the class has none. A screen
    // with OnCreate already bound gets neither from here.
    if (!screen->OnCreate) {
        const TScreenHandler* create = screenClass->FindHandler(QStringLiteral("FormCreate"));
        if (!create)
            create = screenClass->FindHandler(QStringLiteral("ChildFormCreate"));
        if (const TNotifyEvent handler = create ? create->BindNotify(screen) : TNotifyEvent())
            handler(screen);
    }
    // The create handler may have shown another page itself.
    if (fCurrentInterviewForm != screen)
        return TBuildEnd::Early;

    // Must follow the create handler, which may fill slots of its own that BindHandlers then
    // respects. The controls are loaded before ChildOnShow, so the show handler finds them ready.
    BindHandlers(*screenClass, screen, navigatorType);
    LoadScreenControls(screen);

    // Remembered to notice a show handler that moves the page number. If the load was aborted or
    // something raised and the number differs, the page now named is built instead; if the number
    // is the same, an exception simply ends the build.
    const int shownPage = Global::PageIndex();
    try {
        InterviewWindowHooks().MarkScreenNumberBoxOpen();
        ChildOnShow();
        // The show handler may have shown another page itself.
        if (fCurrentInterviewForm != screen)
            return TBuildEnd::Early;
        ParentScreen(screen);
        InterviewWindowHooks().ShowScreenType(entry->ScreenType());
        lytForm->unsetCursor();
        if (screen->LoadAborted() && Global::PageIndex() != shownPage) {
            // ChildOnShow may have started it for the screen that is about to be replaced.
            tAfterChildShowTimer->stop();
            RebuildAfterAbort();
            return TBuildEnd::Early;
        }
    } catch (...) {
        tAfterChildShowTimer->stop();
        InterviewWindowHooks().MarkScreenNumberFailed();
        U::LogException(std::current_exception());
        if (Global::PageIndex() != shownPage)
            RebuildAfterAbort();
        return TBuildEnd::Early;
    }

    // The show handler may have moved the page number on without aborting, and then this entry's
    // help topic would belong to a different page.
    if (Global::PageIndex() == entry->PageIndex())
        screen->SetHelpContext(entry->HelpTopicId());
    FocusActiveControl(screen, Global::PageIndex());
    RemoveButtonAccelerators();
    // Going back, showing the same page again and pages the definition excludes add nothing to the
    // history. The comparison with the last page has to come before SaveLastQandSNos below.
    if (!IsPreviousClicked && Global::LastQuestionAndScreenDifferent() && entry->IncludeInHistoryList())
        HistoryList.AddScreen();
    InterviewWindowHooks().ScreenShown();
    Global::SaveLastQandSNos(-1, -1);
    SetBannerColour(entry->GetBannerColour());
    return TBuildEnd::Normal;
}

void TInterviewForm::RebuildAfterAbort()
{
    // Runs inside the build that was abandoned. The inner BuildPage unloads the abandoned screen
    // and the inner FinishBuild completes the new page; the outer build then returns Early and so
    // does not place the focus in the screen a second time. The leave check of ShowNewScreen is
    // not repeated.
    QMutexLocker lock(&ScreenLock());
    CreateInterviewForm();
}

void TInterviewForm::FinishBuild(TBuildEnd end)
{
    lytForm->setVisible(true);
    if (end != TBuildEnd::Redirected && Global::PageIndex() != InterviewFormUnit::CGTSchedulePage)
        SetNavButtonsEnabled(true, true);
    if (VisionImpairedActive)
        InterviewWindowHooks().RefreshVIFocus();
    fCurrentMode = imNormal;
    // Holds for one page change. BuildPage has already used it for the history list, so it can be
    // dropped here and the next move counts as a forward one.
    IsPreviousClicked = false;
    EnsureVisibleFocus();
    // A build that stopped early may have no screen, or one that another build has already given
    // the focus.
    if (end == TBuildEnd::Normal) {
        FocusFirstQuestion();
        InterviewWindowHooks().UpdateFocusedControl();
    }
}

// Tries the screen's active control, then its first entry control, then Next, Yes, Back and Help.
// If the first entry control is hidden or disabled, the search goes on to the buttons and not to
// the second entry. Null when none of them can take the focus.
QWidget* TInterviewForm::PageFocusTarget() const
{
    const auto usable = [](QWidget* widget) {
        return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
    };
    if (TChildForm* screen = fCurrentInterviewForm.data()) {
        if (usable(screen->ActiveControl()))
            return screen->ActiveControl();
        QWidget* first = InterviewFormUnit::FirstEntryControl(screen);
        if (usable(first))
            return first;
    }
    for (QWidget* button : {static_cast<QWidget*>(btnNext), static_cast<QWidget*>(btnYes),
                            static_cast<QWidget*>(btnPrev), static_cast<QWidget*>(btnHelp)}) {
        if (button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

// Moves the focus into the screen and not to a button: when PageFocusTarget had to fall back on
// the button row, the focus stays where EnsureVisibleFocus left it.
void TInterviewForm::FocusFirstQuestion()
{
    TChildForm* screen = fCurrentInterviewForm.data();
    QWidget* target = PageFocusTarget();
    if (!screen || !target || !screen->isAncestorOf(target))
        return;
    // A screen that placed the focus itself keeps it.
    const QWidget* focused = window()->focusWidget();
    if (focused && screen->isAncestorOf(focused) && focused->isVisible())
        return;
    target->setFocus(Qt::OtherFocusReason);
}

void TInterviewForm::EnsureVisibleFocus()
{
    // The window is asked and not QApplication, because it remembers its focus widget even while
    // another window is active. A focus left on a hidden or disabled widget, or on the window
    // itself, counts as none.
    QWidget* top = window();
    QWidget* focused = top->focusWidget();
    if (focused && focused->isVisible() && focused->isEnabled() && focused != top)
        return;
    QWidget* target = PageFocusTarget();
    if (!target)
        return;
    target->setFocus(Qt::OtherFocusReason);
}

void TInterviewForm::SetUpButtons(const TScreenItem& entry)
{
    if (Global::PageIndex() != InterviewFormUnit::CGTSchedulePage)
        SetNavButtonsEnabled(true, true);
    pNavigator->setVisible(entry.NavigatorVisible());
    btnHelp->setVisible(entry.HelpButtonVisible());
    TInterviewWindowHooks& window = InterviewWindowHooks();
    window.SetHelpMenuEnabled(entry.HelpButtonVisible());
    window.SetAdditionalInfoMenuEnabled(entry.EnableAdditionalInfoMenu());
    window.SetVolunteerMenuVisible(entry.ShowPellinorVolunteer());

    btnPrev->setVisible(entry.PrevButtonVisible());
    actBtnBack->setEnabled(entry.PrevButtonVisible());
    btnNext->setVisible(entry.NextButtonVisible());
    // On a page with a No button the action is on even when the Next button is hidden, so the key
    // and the button do not always go together.
    actBtnNext->setEnabled(entry.NextButtonVisible() || entry.NoButtonVisible());
    btnYes->setVisible(entry.YesButtonVisible());
    btnYes->setEnabled(entry.YesButtonVisible());
    actBtnYes->setEnabled(entry.YesButtonVisible());
    btnNo->setVisible(entry.NoButtonVisible());
    btnNo->setEnabled(entry.NoButtonVisible());
    actBtnNo->setEnabled(entry.NoButtonVisible());
}

// Looks the handlers up by name; a name the class does not have gives an empty slot, which the
// callers test for. UnloadChild has emptied the shared slots, so one that is filled here was
// filled while this screen was being created.
void TInterviewForm::BindHandlers(const TScreenClass& screenClass, TChildForm* screen, int navigatorType)
{
    const auto notify = [&](const char* name) {
        const TScreenHandler* handler = screenClass.FindHandler(QString::fromLatin1(name));
        return handler ? handler->BindNotify(screen) : TNotifyEvent();
    };
    const auto close = [&](const char* name) {
        const TScreenHandler* handler = screenClass.FindHandler(QString::fromLatin1(name));
        return handler ? handler->BindClose(screen) : TCloseEvent();
    };

    // A slot the screen has already bound for itself stays as it is.
    if (!DoChildActOn_PrevClk)
        DoChildActOn_PrevClk = notify("PrevClicked");
    if (!DoChildActOn_NextClk)
        DoChildActOn_NextClk = notify("NextClicked");
    if (!ChildUserYesNo)
        ChildUserYesNo = notify("UserYesNo");
    // The delete command is bound for pane types 4 and 5 alone; with other panes the slot stays as
    // the screen left it.
    if ((navigatorType == 4 || navigatorType == 5) && !DeleteGridRowsClick)
        DeleteGridRowsClick = notify("DeleteGridRows");
    // CheckValid is preferred and ChildFormClose is the fallback. Whichever is found becomes the
    // last step of IsChildDialogValid.
    if (!ChildCheckValid) {
        ChildCheckValid = close("CheckValid");
        if (!ChildCheckValid)
            ChildCheckValid = close("ChildFormClose");
    }
    // Assigned without a test, unlike the slots above, so a value from an earlier screen cannot
    // remain. FormShow goes before ChildFormShow.
    fChildOnShow = notify("FormShow");
    if (!fChildOnShow)
        fChildOnShow = notify("ChildFormShow");
    fAfterChildShow = notify("AfterFormShow");
    fChildOnStore = notify("StoreControls");
}

void TInterviewForm::LoadScreenControls(TChildForm* screen)
{
    // The strip's labels are not children of the screen, so they need a second pass. The result of
    // that pass is dropped: the active control comes from the screen's own controls, and if those
    // offer none the screen keeps what it had, or nothing when the strip is in use outside
    // vision-impaired mode.
    QWidget* first = InitialiseChildControls(screen, screen->allowTabOrderChange());
    if (!lytReviewLabel->isHidden()) {
        InitialiseChildControls(lytReviewLabel, false);
        if (!VisionImpairedActive)
            screen->SetActiveControl(nullptr);
    }
    if (first)
        screen->SetActiveControl(first);
}

void TInterviewForm::ParentScreen(TChildForm* screen)
{
    screen->resize(InterviewFormUnit::ScreenWidth, InterviewFormUnit::ScreenHeight);
    screen->setParent(lytForm);
    // The cast holds because CreateParts gives lytForm a QVBoxLayout. Stretch 1 hands the screen
    // the height left under the review strip, and show() has to follow because setParent() hides a
    // widget.
    static_cast<QBoxLayout*>(lytForm->layout())->addWidget(screen, 1);
    screen->show();
    if (!screen->ActiveControl())
        screen->SetActiveControl(InterviewFormUnit::FirstEntryControl(screen));
}

void TInterviewForm::FocusActiveControl(TChildForm* screen, int pageIndex)
{
    QWidget* control = screen->ActiveControl();
    if (!control)
        return;
    // A grid takes the focus directly and skips the text cursor handling below, which suits edits
    // and combo boxes alone.
    if (auto* grid = qobject_cast<QarnGrid*>(control)) {
        grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A control outside this form, or a form without a parent, cannot be given the focus here; the
    // page stays usable and the failure is logged.
    if (!isAncestorOf(control) || !parentWidget()) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Failed to set focus on screen ") + QString::number(pageIndex));
        return;
    }
    try {
        if (auto* label = qobject_cast<TTextLbl*>(control))
            label->update();
        if (!fReviewLabelFocused)
            control->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Failed to set active control ") + QString::number(pageIndex));
    }
    // Leaves the cursor behind the last character with nothing selected, so the first key typed
    // adds to the entry and does not replace it.
    if (auto* edit = qobject_cast<TTaxEdit*>(control)) {
        edit->setCursorPosition(0);
        if (edit->StyleLookup().isEmpty())
            edit->SetStyleLookup(QStringLiteral("TaxEditDefault"));
        edit->end(false);
    } else if (auto* combo = qobject_cast<TQarnComboBox*>(control); combo && combo->lineEdit()) {
        combo->lineEdit()->setCursorPosition(0);
        combo->lineEdit()->end(false);
    }
}

// An '&' in a button's text makes the next letter an Alt shortcut. "&Add" becomes "Add" and no
// longer answers to Alt+A. The first '&' of each text is removed, and only buttons inside the page
// area are touched, not the row below it.
void TInterviewForm::RemoveButtonAccelerators()
{
    for (QPushButton* button : lytForm->findChildren<QPushButton*>()) {
        QString text = button->text();
        const int amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0) {
            text.remove(amp, 1);
            button->setText(text);
        }
    }
}

// The shown screen's handlers -------------------------------------------------------------

void TInterviewForm::ChildOnShow()
{
    // A show handler that leads back here does not start itself again.
    if (fChildCurrentlyShowing)
        return;
    fChildCurrentlyShowing = true;
    // Lowers the flag even when the handler raises; the exception itself goes on to BuildPage,
    // which logs it.
    const auto done = qScopeGuard([this] { fChildCurrentlyShowing = false; });
    // A copy: the handler may unload its own screen, which clears the slot.
    const TNotifyEvent show = fChildOnShow;
    if (show)
        show(fCurrentInterviewForm.data());
    // Started only when there is something to do: an after-show handler to run or a worksheet list
    // that should get the focus back.
    if (fAfterChildShow || IsWorkSheetsPanelVisible())
        tAfterChildShowTimer->start();
}

void TInterviewForm::tAfterChildShowTimerTimer()
{
    tAfterChildShowTimer->stop();
    // Done on each timeout, with or without an after-show handler, since a visible worksheet pane
    // alone also starts the timer.
    FocusWorksheetListAfterSelect();
    fWorksheetSelected = false;
    const TNotifyEvent afterShow = fAfterChildShow;
    if (!afterShow)
        return;
    setCursor(Qt::WaitCursor);
    // The handler may bring about the end of this form, so the cursor is reset only if the form
    // still exists.
    const QPointer<TInterviewForm> self(this);
    InterviewFormUnit::Guarded([&] { RunUnchangedWhenSame([&] { afterShow(fCurrentInterviewForm.data()); }); });
    if (self)
        unsetCursor();
}

// Unloading -------------------------------------------------------------------------------

void TInterviewForm::UnloadChild(bool doUpdateTaxFieldsFromForm)
{
    // Lets pending events run before the pointer is read, because one of them may replace or
    // remove the screen.
    QCoreApplication::processEvents();
    TChildForm* screen = fCurrentInterviewForm;
    if (!screen)
        return;
    // Has to happen while the screen stands: whether the record is blank, and what goes into it,
    // is read from the screen's controls.
    CloseOpenWorksheet(doUpdateTaxFieldsFromForm);
    if (doUpdateTaxFieldsFromForm)
        UpdateTaxFieldsFromForm();

    // Cleared before OnDestroy runs, so code called from there sees no page showing and does not
    // start to store or unload this one again.
    fCurrentInterviewForm = nullptr;
    if (const TNotifyEvent destroyed = screen->OnDestroy)
        InterviewFormUnit::Guarded([&] { RunUnchangedWhenSame([&] { destroyed(screen); }); });
    ForgetShownFieldKinds();
    DisposeScreen(screen);

    // BuildPage unloads with storing and sets the buttons up itself afterwards. When the page is
    // thrown away they are switched on here, so the user is not left with a dead row.
    if (!doUpdateTaxFieldsFromForm && Global::PageIndex() != InterviewFormUnit::CGTSchedulePage)
        SetNavButtonsEnabled(true, true);
    // These slots are bound to the screen just disposed of. Besides calling into it, a slot left
    // filled would make BindHandlers keep it and pass over the next screen's own handler.
    ChildUserYesNo = nullptr;
    ChildCheckValid = nullptr;
    DoChildActOn_PrevClk = nullptr;
    DoChildActOn_NextClk = nullptr;
    // Bound to the freed screen, the delete button would never be bound again.
    DeleteGridRowsClick = nullptr;
    fChildOnShow = nullptr;
    fAfterChildShow = nullptr;
    fChildOnStore = nullptr;
    // A show handler may have unloaded its own screen. With the flag still up, the next screen's
    // ChildOnShow would return at once and its show handler would not run.
    fChildCurrentlyShowing = false;
}

void TInterviewForm::DisposeScreen(TChildForm* screen)
{
    // Hidden first, so that a focused edit leaves without its exit checks.
    screen->hide();
    // The labels belong to this screen though they live in the strip. They are hidden at once
    // because deleteLater() frees them only in the event loop, and until then they would stand
    // among the next screen's labels.
    for (TReviewLabel* label : lytReviewLabel->findChildren<TReviewLabel*>(Qt::FindDirectChildrenOnly)) {
        label->hide();
        label->deleteLater();
    }
    // Takes the screen out of lytForm, so that walks over the page area, such as the one that
    // stores the controls, no longer meet it while it waits to be freed.
    screen->setParent(fScreenBin);
    // One of the screen's own handlers may still be running: it is freed once control is
    // back in the event loop.
    screen->deleteLater();
}

void TInterviewForm::UpdateTaxFieldsFromForm()
{
    StorePageControls(nullptr);
}

void TInterviewForm::StorePageControls(const QWidget* leaveOut)
{
    // Starts at lytForm and not at the screen, so controls in the review strip are stored too. The
    // control given as leaveOut, if any, is the one whose entry is not to be taken over.
    UpdateComponentLayer(lytForm, leaveOut);
    // The answers the page keeps in controls bound to no field, stored by every way off
    // as the bound ones are.
    if (const TNotifyEvent store = fChildOnStore; store && fCurrentInterviewForm)
        InterviewFormUnit::Guarded([&] { store(fCurrentInterviewForm.data()); });
}

void TInterviewForm::StoreShownPageControls(bool silently)
{
    if (!GetIsShowingChild())
        return;
    // Null when the caller wants no judgement or when nothing is half typed; both cases store the
    // whole page as it is.
    QWidget* unchecked = silently ? UncheckedControl() : nullptr;
    // An open worksheet goes through its own store, which takes the page's controls over first and
    // then writes the record.
    const auto store = [this](const QWidget* leaveOut) {
        if (OpenWorksheetKind > 0)
            StoreInterviewWorksheet(false, leaveOut);
        else
            StorePageControls(leaveOut);
    };
    if (!unchecked) {
        store(nullptr);
        return;
    }
    // The control's leave step judges its entry with no box shown; an entry it would
    // refuse, or ask about, stays out of the store. The user goes on typing where they were.
    const TSilentJudgement quiet;
    // Starts as a refusal, so that a check that raises, or is not run at all, keeps the entry out
    // of the store.
    bool mayLeave = false;
    // A check that passes but would have shown a box does not count as passed, because nobody has
    // answered the question. It is evaluated after the check has run, when the number of boxes is
    // known.
    const auto judged = [&] { return mayLeave && quiet.BoxesAsked() == 0; };
    if (auto* edit = qobject_cast<TTaxEdit*>(unchecked)) {
        // The leave step may rewrite the text, so what was typed is kept. The store comes between
        // the check and the restoring: the accepted form is what gets stored, and the user still
        // sees the unfinished entry.
        const TTaxEdit::TTypedEntry typed = edit->TypedEntry();
        InterviewFormUnit::Guarded([&] { mayLeave = edit->MayLeavePage(true); });
        store(judged() ? nullptr : edit);
        edit->RestoreTypedEntry(typed);
    } else if (auto* grid = qobject_cast<QarnGrid*>(unchecked)) {
        InterviewFormUnit::Guarded([&] { mayLeave = grid->MayLeavePage(true); });
        store(judged() ? nullptr : grid);
    } else if (auto* combo = qobject_cast<TQarnComboBox*>(unchecked)) {
        // A text naming no item would be emptied: it stays as typed and out of the store.
        QLineEdit* line = combo->lineEdit();
        // Text, cursor and selection are noted before the check, which may move them while the
        // user is in the middle of typing.
        const QString shown = line->text();
        const int caret = line->cursorPosition();
        const int selectionStart = line->selectionStart();
        const int selectionLength = line->selectionLength();
        // With no matching item the check is skipped and mayLeave stays false, so the combo box is
        // left out of the store with its text untouched.
        if (combo->MatchingItem() >= 0)
            InterviewFormUnit::Guarded([&] { mayLeave = combo->MayLeavePage(); });
        store(judged() ? nullptr : combo);
        // The noted positions fit only the text they were taken from; if the check changed it, the
        // cursor stays where the check put it.
        if (line->text() == shown) {
            if (selectionStart >= 0)
                line->setSelection(selectionStart, selectionLength);
            else
                line->setCursorPosition(caret);
        }
    }
}

QWidget* TInterviewForm::UncheckedControl() const
{
    // QApplication's focus widget is null while the program is not active, and then nothing counts
    // as half typed. The focused widget must lie inside the screen; an entry in the navigator or
    // the button row is not the page's.
    QWidget* focused = QApplication::focusWidget();
    if (!fCurrentInterviewForm || !focused || !fCurrentInterviewForm->isAncestorOf(focused))
        return nullptr;
    if (auto* edit = qobject_cast<TTaxEdit*>(focused))
        return edit->HasUncheckedEntry() ? edit : nullptr;
    // In a grid or an editable combo box the focus sits on an inner editor, so the parents are
    // climbed up to the screen. The nearest grid or combo box decides, even when its answer is
    // that nothing is unchecked.
    for (QWidget* w = focused; w && w != fCurrentInterviewForm; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<QarnGrid*>(w))
            return grid->HasUncheckedCell() ? grid : nullptr;
        if (auto* combo = qobject_cast<TQarnComboBox*>(w))
            return combo->HasUncheckedChoice() ? combo : nullptr;
    }
    return nullptr;
}

QWidget* TInterviewForm::InitialiseChildControls(QWidget* baseParent, bool setTxtLbltoVIModeRead)
{
    fMustCompleteQuestion = false;
    TLoadContext context;
    // The labels keep this callback for later clicks, so it must not hold a bare pointer to the
    // form.
    const QPointer<TInterviewForm> self(this);
    context.OnJumpClick = [self](TTextLbl* sender, int jumpId, const QString& linkURL) {
        if (self)
            self->TextLblJumpClick(sender, jumpId, linkURL);
    };
    context.VisionImpaired = VisionImpairedActive;
    context.SetTxtLbltoVIModeRead = setTxtLbltoVIModeRead;
    context.ReviewStripVisible = !lytReviewLabel->isHidden();
    InitComponentLayer(baseParent, 0, context);
    // Raised here but not lowered: the strip is loaded after the screen, and a strip without a
    // grid must not undo what the screen's pass found. ShowNewScreen lowers it for the next page.
    if (context.HasGrid)
        fHasGridOnScreen = true;
    if (context.ReviewLabelFocused)
        fReviewLabelFocused = true;
    if (OpenWorksheetKind > 0)
        fMustCompleteQuestion = true;
    // The candidate is accepted only if its tab order is 0, the very start of the page. Otherwise
    // null tells the caller to keep the active control as it is.
    if (context.Candidate && ControlTabOrder(context.Candidate) == 0)
        return context.Candidate;
    return nullptr;
}

// Worksheets ------------------------------------------------------------------------------

void TInterviewForm::CloseOpenWorksheet(bool store)
{
    if (OpenWorksheetKind <= 0)
        return;
    // Clears the mark on each way out, so a store or close that raises does not leave a worksheet
    // counted as open. It runs last because both calls still need the kind and number.
    const auto closed = qScopeGuard([] {
        OpenWorksheetKind = 0;
        OpenWorksheetNo = 0;
    });
    if (store)
        StoreInterviewWorksheet(false);
    CloseWorksheet(OpenWorksheetKind);
}

void TInterviewForm::StoreInterviewWorksheet(bool checkForWorksheetTagsOnly, const QWidget* leaveOut)
{
    // Judged before anything is stored, from the controls as the user left them.
    const bool blank = IsWorksheetBlank(checkForWorksheetTagsOnly);
    StorePageControls(leaveOut);
    // StoreWorksheet is not asked whether it removed the record; the count before and after shows
    // it.
    const int before = WorkSheetRecCount(OpenWorksheetKind);
    StoreWorksheet(OpenWorksheetKind, OpenWorksheetNo, blank);
    if (!blank || OpenWorksheetNo <= 0 || WorkSheetRecCount(OpenWorksheetKind) >= before)
        return;
    // The blank record is gone and the later ones moved up into its number: the page now
    // stands for a new record, so that storing it again takes no other record with it.
    fBlankRecordsGone.append(OpenWorksheetNo);
    // With three records and number 2 blank, the count falls to 2, the old record 3 becomes 2, and
    // the page now stands for number 3. Had it kept number 2, the next blank store would have
    // removed the record that moved up.
    OpenWorksheetNo = WorkSheetRecCount(OpenWorksheetKind) + 1;
}

// Works from the nearest evidence outwards: the page's edits, then its grids, then the record's
// fields that the page does not show. One entry found in any of them makes the record not blank;
// the rule for question 3 at the end overrides them all.
bool TInterviewForm::IsWorksheetBlank(bool checkForWorksheetTagsOnly)
{
    namespace U = InterviewFormUnit;
    // Without a screen this stands, unless the rule for question 3 decides otherwise.
    bool blank = true;
    if (TChildForm* screen = fCurrentInterviewForm) {
        // On page 302 a source word in an edit or another field does not count as an entry, unless
        // field 739 itself holds such a word. A record with nothing but "MANUAL" in one edit is
        // therefore still blank there.
        const bool sourcePage = Global::PageIndex() == 302;
        const bool labelIsSource = U::IsSourceWord(GetFieldStr(U::WorksheetLabelField));
        // Only the edits can tell that the record is blank. A page that asks in boxes or
        // in a table only (the cost elements of an asset) cannot: judged blank with its
        // table empty, the record typed on the pages before it would be deleted on leaving.
        // An edit the page hides cannot be emptied by the user either: alone, empty, it
        // judges nothing (the D6 pool summary hides its percentages).
        bool judged = false;
        for (TTaxEdit* edit : screen->findChildren<TTaxEdit*>()) {
            if (checkForWorksheetTagsOnly && !U::IsWorksheetField(edit->Tag()))
                continue;
            // A read-only edit bound to no field only shows something (a return amount
            // beside the record's boxes): it holds nothing of the record.
            if (edit->Tag() <= 0 && edit->isReadOnly())
                continue;
            // What a download keeps in its record (the hidden record id) is not an entry.
            if (edit->isHidden() && IsDownloadBookkeeping(OpenWorksheetKind, edit->Tag()))
                continue;
            // A hidden edit does not make the page fit to judge, but text found in it below still
            // counts as an entry.
            judged = judged || !edit->isHidden();
            const QString text = edit->text();
            // An untouched date mask counts as empty, whereas "  /07/    " already counts as an
            // entry.
            if (text.isEmpty() || text == U::EmptyDateMask || text.trimmed().isEmpty())
                continue;
            if (sourcePage && U::IsSourceWord(text) && !labelIsSource)
                continue;
            blank = false;
            break;
        }
        // A page whose entries are a grid's rows (an asset's cost elements) holds data too.
        for (QarnGrid* grid : screen->findChildren<QarnGrid*>()) {
            if (!blank || grid->Tag() <= 0 || (checkForWorksheetTagsOnly && !U::IsWorksheetField(grid->Tag())))
                continue;
            // Grid rows are numbered from 1 to RowCount, both included; the first filled row ends
            // the search.
            for (int row = 1; row <= grid->RowCount() && blank; ++row)
                blank = grid->RowIsEmpty(row);
        }
        if (!judged)
            blank = false;
        // The record's other fields were entered on the other pages that show it (an
        // asset's description and date on its registration, for its cost base page):
        // a page judges only the fields it shows, and the record is blank only when
        // every other field is empty too.
        if (blank && OpenWorksheetKind > 0) {
            // Collects the field numbers of the controls on the page, hidden ones included,
            // because those have been judged above. Buttons are left out, as their Tag need not be
            // a field. If the page shows 712 and 713 and field 715 holds a value, the record is
            // not blank.
            QSet<int> shown;
            for (QWidget* control : screen->findChildren<QWidget*>()) {
                const QVariant tag = control->property("Tag");
                if (tag.isValid() && !qobject_cast<TTaxButton*>(control))
                    shown.insert(tag.toInt());
            }
            ForEachScratchField([&](int field) {
                if (!blank || shown.contains(field) || IsNULL(field) || IsDownloadBookkeeping(OpenWorksheetKind, field))
                    return;
                if (sourcePage && U::IsSourceWord(GetFieldStr(field)) && !labelIsSource)
                    return;
                blank = false;
            });
        }
    }
    // On question 3 with field 2369 checked, field 739 alone decides: an empty label means blank
    // whatever else was typed, and a label means the record is kept.
    if (CurrentQuestion == 3 && FieldChecked(U::WorksheetsByLabelField))
        blank = GetFieldStr(U::WorksheetLabelField).isEmpty();
    return blank;
}

bool TInterviewForm::IsWorkSheetsPanelVisible() const
{
    return GetWSNavForm() != nullptr;
}

// State, banner and buttons ----------------------------------------------------------------

int TInterviewForm::GetChildHelpContext() const
{
    return fCurrentInterviewForm ? fCurrentInterviewForm->HelpContext() : 0;
}

void TInterviewForm::SetActiveControl(QWidget* control)
{
    if (fCurrentInterviewForm)
        fCurrentInterviewForm->SetActiveControl(control);
}

// The mode is a single value, so ending the closing state goes to imNormal and not to the mode
// that held before. SetIsSaving does the same.
void TInterviewForm::SetIsClosing(bool closing)
{
    fCurrentMode = closing ? imClosing : imNormal;
}

void TInterviewForm::SetIsSaving(bool saving)
{
    fCurrentMode = saving ? imSaving : imNormal;
}

bool TInterviewForm::GetSpouseDetailsEntered() const
{
    return !GetFieldStr(SpouseFamilyNameField).isEmpty();
}

void TInterviewForm::SetCaptionText(const QString& text)
{
    eCaption->setText(text);
    // A line edit shows the part around its cursor; at 0 a banner too long for the window shows
    // its beginning.
    eCaption->setCursorPosition(0);
    // The page is named by its banner: a table without its own caption takes this name.
    if (lytForm)
        lytForm->setAccessibleName(text.simplified());
}

QString TInterviewForm::CaptionText() const
{
    return eCaption->text();
}

// The colour is read as ARGB, so the top byte matters: 0xFF204060 is solid, while 0x00204060 would
// be fully transparent. The text is white for each page, which takes a fairly dark banner to read
// well.
void TInterviewForm::SetBannerColour(uint32_t colour)
{
    fBannerColour = colour;
    QPalette palette = eCaption->palette();
    palette.setColor(QPalette::Base, QColor::fromRgba(colour));
    palette.setColor(QPalette::Text, Qt::white);
    eCaption->setPalette(palette);
}

// Changes the two buttons alone. The key actions for Next and Back keep the state SetUpButtons
// gave them.
void TInterviewForm::SetNavButtonsEnabled(bool next, bool prev)
{
    btnNext->setEnabled(next);
    btnPrev->setEnabled(prev);
}

void TInterviewForm::SetButtonStates(bool btnNextState, bool btnPrevState)
{
    SetNavButtonsEnabled(btnNextState, btnPrevState);
}

// The third argument has no effect; the call does the same as the form with two.
void TInterviewForm::SetButtonStates(bool btnNextState, bool btnPrevState, bool)
{
    SetNavButtonsEnabled(btnNextState, btnPrevState);
}

void TInterviewForm::ShowPrevButton()
{
    btnPrev->setVisible(true);
    btnPrev->setEnabled(true);
}

bool TInterviewForm::GetHelpButtonVisible() const
{
    // isHidden() gives the page's own choice; isVisible() would also be false while the window as
    // a whole is not on show.
    return !btnHelp->isHidden();
}

bool TInterviewForm::IsNavPanelEnabled() const
{
    return pNavigator->isEnabled();
}

void TInterviewForm::ShowHelpContext(int helpCtx)
{
    ShowHelpFile(helpCtx, CGTModuleActive ? HelpModuleCGT : HelpModuleQarn);
}

void TInterviewForm::btnHelpClick(QObject* sender)
{
    const THelpModule module =
        PageInCGTRange(Global::PageIndex()) ? HelpModuleCGT : HelpModuleQarn;
    // The help button opens the shown page's topic and a screen as sender opens its own. Any other
    // sender is asked for its HelpContext property, which gives 0 when it has none, as does a null
    // sender.
    int context = GetChildHelpContext();
    if (sender != btnHelp) {
        if (const auto* screen = qobject_cast<const TChildForm*>(sender))
            context = screen->HelpContext();
        else
            context = sender ? sender->property("HelpContext").toInt() : 0;
    }
    ShowHelpFile(context, module);
}

void TInterviewForm::TextLblJumpClick(TTextLbl* sender, int jumpID, const QString& linkURL)
{
    // A label with a link opens the link and nothing else; its jump number is then not looked at.
    if (!linkURL.isEmpty()) {
        // A link names a web page: nothing else is opened, and never through a shell.
        if (!qarn::platform::OpenUrl(linkURL))
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                     QStringLiteral("The link was not opened: ") + linkURL);
        return;
    }
    // The help is opened with the program's folder as the current one. The earlier folder is put
    // back afterwards, because the current folder holds for the whole process and relative paths
    // elsewhere depend on it.
    const QString previous = QDir::currentPath();
    QString folder = QCoreApplication::applicationDirPath();
    // "/opt/app/" becomes "/opt/app", while a lone "/" stays, since cutting it would leave an
    // empty path.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!QDir::setCurrent(folder)) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Cannot change the current folder to ") + folder);
        return;
    }
    // A label that forces the capital gains module wins over everything else. Otherwise the active
    // module decides, except that jump 80 goes to the general help even while the capital gains
    // module is active.
    THelpModule module = HelpModuleQarn;
    if (sender && sender->ForceCGT())
        module = HelpModuleCGT;
    else if (CGTModuleActive)
        module = jumpID == 80 ? HelpModuleQarn : HelpModuleCGT;
    ShowHelpFile(QString::number(jumpID), module);
    QDir::setCurrent(previous);
}

void TInterviewForm::FocusQuickJumpEdit()
{
    // Takes the focus away from the closed prompt; a hidden edit never keeps it, or it
    // would take the user's keys unseen.
    if (eQuickJumpDebugOnly->isVisible())
        eQuickJumpDebugOnly->setFocus(Qt::OtherFocusReason);
    else if (QWidget* target = PageFocusTarget())
        target->setFocus(Qt::OtherFocusReason);
}

// Navigator ---------------------------------------------------------------------------------

void TInterviewForm::CreateNavigatorForm(int navigatorType)
{
    namespace U = InterviewFormUnit;
    int type = navigatorType;
    // Type 222 stands for "tree or nothing": it becomes 2 for the helpdesk or when field 2349 is
    // checked, and 0 otherwise. The rules below see the resulting type.
    if (type == 222)
        type = HelpDeskMode || FieldChecked(U::ShowTreeOnPageField) ? 2 : 0;
    // The tree pane checks 2296 so that the download pages keep the tree once.
    if (FieldChecked(U::PrefillKeepTreeField))
        SetFieldUnchecked(U::PrefillKeepTreeField);
    else if (type == 2 && (Global::PageIndex() == 310 || Global::PageIndex() == 324))
        type = 0;
    SetFieldUnchecked(U::TaxReturnViewMarkField);
    // These panes are left alone when the type has not changed. The others are put up anew for
    // each page, so the tree gets fresh results and the right selection even from one tree page to
    // the next.
    if ((type == 0 || type == 1 || type == 5) && type == fCurrentNavType)
        return;

    fCurrentNavType = type;
    UnParentNavigatorPanelFrames();
    switch (type) {
    case 2:
        if (!fNavFormTree)
            fNavFormTree = new TNavNavigationTreeForm(this);
        // Must come before InitNavigator and the selection: both ask GetNavForm, which answers
        // null until the tree sits in the pane.
        PutIntoNavigatorPanel(fNavFormTree);
        UpdateZLTTagData();
        InitNavigator();
        SelectCurrentScreenInNavigator();
        // Lays the tree out again once the page has its size.
        fNavFormTree->EnableHackTimer();
        break;
    default:
        PutUpWorksheetOrPlainPane(type);
        break;
    }
}

void TInterviewForm::UnParentNavigatorPanelFrames()
{
    for (QObject* child : pNavigator->children()) {
        if (!child->isWidgetType())
            continue;
        auto* frame = static_cast<QWidget*>(child);
        if (pNavigator->layout())
            pNavigator->layout()->removeWidget(frame);
        frame->hide();
        frame->setParent(this);
        frame->hide();
    }
}

void TInterviewForm::PutIntoNavigatorPanel(QWidget* frame)
{
    // The layout is made for the first frame and used again for later ones. show() is needed
    // because setParent() leaves the frame hidden.
    if (!pNavigator->layout()) {
        auto* layout = new QVBoxLayout(pNavigator);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    frame->setParent(pNavigator);
    pNavigator->layout()->addWidget(frame);
    frame->show();
}

TNavNavigationTreeForm* TInterviewForm::GetNavForm() const
{
    // The tree outlives its stay in the pane and is used again, so its existence says nothing. It
    // counts only while the pane is its parent, and callers take null to mean that no tree is
    // shown.
    if (fNavFormTree && fNavFormTree->parentWidget() == pNavigator)
        return fNavFormTree;
    return nullptr;
}

void TInterviewForm::UpdateZLTTagData()
{
    setCursor(Qt::BusyCursor);
    const auto normalCursor = qScopeGuard([this] { unsetCursor(); });
    // Working values the pass recomputes are no change of the user's: an untouched
    // return stays unchanged.
    const bool changedBefore = DataChanged;
    const auto keepChanged = qScopeGuard([changedBefore] { DataChanged = changedBefore; });
    // The totals and the estimate are skipped in the capital gains module; the steps after them
    // run in both modules.
    if (!CGTModuleActive) {
        CalcHooks().CalcTotals();
        CalcHooks().Estimate();
    }
    CalcHooks().LodgmentPreProcess();
    // The validation pass empties the error list before it runs.
    ValidationHooks().PassValidation(false);
    // Has to follow the validation pass, since whatever was on the error list before that pass
    // would be emptied by it.
    ValidationHooks().PassAudit();
}

void TInterviewForm::InitNavigator()
{
    TNavNavigationTreeForm* tree = GetNavForm();
    if (!tree)
        return;
    TCustomNavigatorData* model = CGTModuleActive ? static_cast<TCustomNavigatorData*>(TCGTNavigatorData::Instance())
                                                  : static_cast<TCustomNavigatorData*>(TQarnNavigatorData::Instance());
    // The tree is filled again only on a change between the two models; going from page to page
    // within one module keeps it as it is.
    if (model != tree->Data()) {
        const QPointer<TInterviewForm> self(this);
        tree->InitializeNavigator(
            model,
            [self](QObject* sender, int pageIndex) {
                if (self)
                    self->SelectItem(sender, pageIndex);
            },
            pNavigator->height(), pNavigator->width());
    }
    ClientPanelResize();
}

void TInterviewForm::ClientPanelResize()
{
    TNavNavigationTreeForm* tree = GetNavForm();
    if (!tree)
        return;
    // Selection is off while the form is moved, so the move cannot be taken for the user choosing
    // an entry.
    tree->SetSelectionEnabled(false);
    move(0, 0);
    tree->SetSelectionEnabled(true);
}

void TInterviewForm::SelectItem(QObject* sender, int pageIndex)
{
    QMutexLocker lock(&ScreenLock());
    WriteGeneralInfoLog(QStringLiteral("User selected nav ") + QString::number(pageIndex));
    // The cell or edit being typed into is checked before the screen's Yes/No handler works
    // with it.
    if (GetIsShowingChild() && !ControlsMayBeLeft()) {
        SelectCurrentScreenInNavigator();
        return;
    }
    // The handler runs only where the Next button is shown and before the full leave check, so
    // that the check judges what the handler has done. The copy keeps it alive if it rebinds the
    // slot while running.
    if (!btnNext->isHidden() && ChildUserYesNo) {
        const TNotifyEvent yesNo = ChildUserYesNo;
        InterviewFormUnit::Guarded([&] { RunUnchangedWhenSame([&] { yesNo(sender); }); });
    }
    if (!GetIsShowingChild() || IsChildDialogValid()) {
        // The check has just passed. Left in place, ShowNewScreen would run it a second time; now
        // it asks only the controls again.
        ChildCheckValid = nullptr;
        // An entry with number 0 names no page of its own, so the page Global holds is shown,
        // which the Yes/No handler may have changed. If setting a number raises, the error is
        // logged and the page is likewise the one Global still holds.
        if (pageIndex != 0) {
            ChildUserYesNo = nullptr;
            InterviewFormUnit::Guarded([&] { Global::SetPageIndex(pageIndex); });
        }
        ShowNewScreen();
    } else {
        // The Yes/No handler may already have moved the page number, so a refusal here restores it
        // as ShowNewScreen does.
        Global::GobacktoLastQandSNos();
        SelectCurrentScreenInNavigator();
    }
}

void TInterviewForm::ClearNavigatorSelection()
{
    if (TNavNavigationTreeForm* tree = GetNavForm())
        tree->ClearNavigatorSelection();
}

// Also called after a refused move, when the tree's highlight may already be on the entry the user
// clicked. Without a tree in the pane it does nothing.
void TInterviewForm::SelectCurrentScreenInNavigator()
{
    if (TNavNavigationTreeForm* tree = GetNavForm())
        tree->SelectItemByScreenId(Global::PageIndex());
}
