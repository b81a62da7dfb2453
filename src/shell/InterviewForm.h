// The interview host: the frame inside the main window that shows exactly one question
// screen at a time, with the banner above it, the navigator panel beside it, the review
// strip over it and the button bar below. Showing a page looks the page up in the
// screen registry, unloads the old screen (its controls go to the field store), creates
// the new screen by class name, binds its handlers by name, loads its controls, runs its
// show handler, records the page in the history and runs its after-show handler 300 ms
// later.
//
// Screens never outlive their page by more than the handler that changed the page: an
// unloaded screen is hidden at once and freed when control is back in the event loop.
// No exception of a screen's handler leaves the host.
#pragma once

#include "Morvik/MorvikInterfaces.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QLineEdit;
class QSplitter;
class QTimer;
class TChildForm;
class TNavBlankForm;
class TNavMultiDeleteForm;
class TNavNEWStyleWSForm;
class TNavNavigationTreeForm;
class TQarnPanel;
class TScreenItem;
class TTaxButton;
class TTextLbl;

enum EInterViewMode { imNormal, imLoading, imClosing, imSaving };

// The process-wide handler slots of the shown screen, which a screen may rebind while
// it is shown: its Yes/No handler and its leave check. The leave check refuses by
// clearing ScreenValid (after telling the user why); the host sets it back.
extern bool ScreenValid;
extern TNotifyEvent ChildUserYesNo;
extern TCloseEvent ChildCheckValid;

// What the host needs of the main window. The main window installs the slots; until
// then they do nothing.
struct TInterviewWindowHooks {
    // File menu items, and the page-dependent state of the section menus.
    std::function<void(bool enable)> SetEnableFileMenu = [](bool) {};
    std::function<void(bool enable)> SetEnableSubMenu = [](bool) {};
    std::function<void(bool enable)> SetHelpMenuEnabled = [](bool) {};
    std::function<void(bool enable)> SetAdditionalInfoMenuEnabled = [](bool) {};
    std::function<void(bool visible)> SetVolunteerMenuVisible = [](bool) {};
    // The status bar's screen number, from the screen's qualified class name.
    std::function<void(const QString& screenType)> ShowScreenType = [](const QString&) {};
    // A screen failed while it was being shown: the screen number turns red.
    std::function<void()> MarkScreenNumberFailed = [] {};
    // Helpdesk mode: a page is built while a message box is open.
    std::function<void()> MarkScreenNumberBoxOpen = [] {};
    // The screen reader's idea of the focused control follows the focus.
    std::function<void()> UpdateFocusedControl = [] {};
    // Vision-impaired mode: the focused control is announced again.
    std::function<void()> RefreshVIFocus = [] {};
    // A page has been shown (the variable display repaints it).
    std::function<void()> ScreenShown = [] {};
};
TInterviewWindowHooks& InterviewWindowHooks();

class TInterviewForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int AfterShowDelay = 300;
    static constexpr int NewScreenDelay = 300;

    // Creates the frame in owner, registers its review strip with the screen base and
    // shows the current page (set before the host is created).
    explicit TInterviewForm(QWidget* owner);
    ~TInterviewForm() override;

    // The host of the program; nullptr when there is none.
    static TInterviewForm* Instance();
    // The screen objects created by any host in this run.
    static int ScreensCreated();

    // Page changes ----------------------------------------------------------------------
    // Shows the current page; false when the shown screen refused to be left (the page
    // is then the last shown one again). The argument has no effect.
    bool ShowNewScreen(bool instant = false);
    bool ShowNewScreen(int pageIndex);
    bool ShowNewScreen(int questionNo, int screenNo);
    // From a screen's handler: now, or (useTimer) once the handler has returned.
    void ShowNewScreenFromChild(bool useTimer);
    // The shown screen's leave check; false while a message box is open. The grids'
    // cells and the typed edit being typed into are checked first (ControlsMayBeLeft).
    bool IsChildDialogValid();
    // The gate of every way off the shown page (Next, Back, Yes, No, the navigator, the
    // page-changing menu commands, Save, Save As, New, Open, a recent file, Quit, closing):
    // every control that may hold an entry not yet left runs the leave step moving the
    // focus would run (its checks and message, its formatting, the choice of a typed item,
    // the screen's exit handler), while the focus stays (QarnGrid::MayLeavePage,
    // TTaxEdit::MayLeavePage, TQarnComboBoxBase::MayLeavePage). False when one refuses,
    // with at most the one message of that refusal; the page, the focus and the history
    // are then as they were.
    bool ControlsMayBeLeft();
    // Frees the shown screen, storing its controls first when asked.
    void UnloadChild(bool doUpdateTaxFieldsFromForm);
    // What leaving the page stores, without leaving it (its open worksheet with it).
    // silently (the autosave): the control still being typed into runs its leave step
    // with no box shown; an entry it refuses or would ask about is left out, a good one
    // is stored as leaving stores it, and the user's typing is put back as it was.
    void StoreShownPageControls(bool silently);
    // The page's one store step: its bound controls (but leaveOut), then the screen's own
    // StoreControls handler.
    void StorePageControls(const QWidget* leaveOut);
    // The grid, typed edit or combo box of the shown screen holding the focus with an
    // entry typed since its last check; nullptr when none.
    QWidget* UncheckedControl() const;
    // Writes every bound control of the screen area into the field store.
    void UpdateTaxFieldsFromForm();
    // Loads every bound control below baseParent; answers the control to focus first
    // (a vision-impaired text label) or nullptr. Sets the must-complete mark.
    QWidget* InitialiseChildControls(QWidget* baseParent, bool setTxtLbltoVIModeRead);
    // Runs the screen's show handler (once at a time) and arms the after-show timer.
    void ChildOnShow();

    // Worksheets on the shown screen ------------------------------------------------------
    // Stores the open worksheet record from the screen (without the control leaveOut).
    void StoreInterviewWorksheet(bool checkForWorksheetTagsOnly, const QWidget* leaveOut = nullptr);
    // Runs store (the page's checks and stores, which delete the open record when it is
    // blank) and answers what record number of the open kind, named before, is numbered
    // after it: 0 when it was the blank record deleted.
    int NumberAfterStoring(int number, const std::function<void()>& store);
    // The screen's typed edits hold no worksheet data.
    bool IsWorksheetBlank(bool checkForWorksheetTagsOnly);
    bool IsWorkSheetsPanelVisible() const;
    // (InterviewWorksheets.cpp) Opens record no of kind id on the shown screen; a refused
    // leave check (saveCurrent) ends the caller silently (EAbort).
    void PrepareSpecificWorksheet(int16_t id, int16_t no, bool saveCurrent, bool showSpecific);
    void PrepareWorksheet(int16_t id);
    // Deletes a record of the open kind (wsId -1 or the open kind) while the list is shown.
    void DeleteInterviewWorkSheet(int wsId, int wsNo);
    void SelectWorkSheet(int wsNo);
    // The worksheet list pane's selection event.
    void SelectWorkSheet(int wsId, int wsNo, bool isNewStyleWorkSheet_NewItem);
    void ClearWorksheet();
    int GetLoadedWorksheetNumber() const;
    bool CreateNewWorksheetSelected() const;
    // The worksheet list pane while the page shows it (navigator type 3 or 4), else nullptr.
    TNavNEWStyleWSForm* GetWSNavForm() const;
    void ClearPETODetails();

    // The buttons (InterviewButtons.cpp) ---------------------------------------------------
    // sender: the pressed button, nullptr when the program moves on by itself.
    void btnNextClick(QObject* sender);
    void btnPrevClick(QObject* sender);
    void btnYesClick(QObject* sender);
    void btnNoClick(QObject* sender);
    void btnYesNoClick(QObject* sender);
    // Makes the page current, then moves on as Next does without a sender.
    void GotoScreen(int question, int screen);
    void GoToCheckForUpdates();

    // State -----------------------------------------------------------------------------
    bool GetIsShowingChild() const { return fCurrentInterviewForm != nullptr; }
    TChildForm* CurrentInterviewForm() const { return fCurrentInterviewForm; }
    int GetChildHelpContext() const;
    void SetActiveControl(QWidget* control);
    EInterViewMode CurrentMode() const { return fCurrentMode; }
    void SetCurrentMode(EInterViewMode mode) { fCurrentMode = mode; }
    void SetIsClosing(bool closing);
    void SetIsSaving(bool saving);
    bool getIsClosing() const { return fCurrentMode == imClosing; }
    bool getIsSaving() const { return fCurrentMode == imSaving; }
    bool HasGridOnScreen() const { return fHasGridOnScreen; }
    bool MustCompleteQuestion() const { return fMustCompleteQuestion; }
    void SetMustCompleteQuestion(bool value) { fMustCompleteQuestion = value; }
    bool ReviewLabelFocused() const { return fReviewLabelFocused; }
    bool GetSpouseDetailsEntered() const;

    // Banner and buttons ------------------------------------------------------------------
    void SetCaptionText(const QString& text);
    QString CaptionText() const;
    // The banner's background colour (ARGB).
    uint32_t getTitleLabelColor() const { return fBannerColour; }
    void SetButtonStates(bool btnNext, bool btnPrev);
    void SetButtonStates(bool btnNext, bool btnPrev, bool ignored);
    void ShowPrevButton();
    bool GetHelpButtonVisible() const;
    bool IsNavPanelEnabled() const;
    // Opens the help topic in the capital gains help while that module is active.
    void ShowHelpContext(int helpCtx);

    // Navigator -------------------------------------------------------------------------
    // Puts up the navigator pane of a page; the navigation tree (type 2, or 222 while
    // field 2349 is checked) after the totals pass.
    void CreateNavigatorForm(int navigatorType);
    // (InterviewWorksheets.cpp) The blank (0), worksheet list (3 made afresh, 4 as last
    // set up) and multi-delete (5) panes into the emptied panel.
    void PutUpWorksheetOrPlainPane(int navigatorType);
    int CurrentNavType() const { return fCurrentNavType; }
    // The navigation tree when it is the pane in the navigator panel, else nullptr.
    TNavNavigationTreeForm* GetNavForm() const;
    // The tree's selection event: shows the page when the shown screen may be left.
    void SelectItem(QObject* sender, int pageIndex);
    // Item totals, estimate, lodgment pre-processing, validation and audit, in order.
    void UpdateZLTTagData();
    // Hides every pane of the navigator panel (the host keeps owning them).
    void UnParentNavigatorPanelFrames();
    // Puts the pane into the navigator panel, filling it.
    void PutIntoNavigatorPanel(QWidget* frame);
    void ClientPanelResize();
    // The jump handler of every marked-up label: a web address or a help topic.
    void TextLblJumpClick(TTextLbl* sender, int jumpID, const QString& linkURL);

    // Help, links and the page-jump tool (InterviewTools.cpp) ---------------------------------
    // Keeps the navigator panel between 180 and a third of the main window; sender: a
    // real resize, after which the screen reader hears the focused control again.
    void pNavigatorResize(QObject* sender);
    // The More button opens the shown screen's help; another sender opens its own.
    void btnHelpClick(QObject* sender);
    // The links of the shown screen in a list; the chosen one is followed.
    void ShowHyperlinks();
    // Moves the focus to the page's focus target when it rests on nothing, on a hidden
    // or on a disabled control (a closed dialog hands it back here).
    void EnsureVisibleFocus();
    // A new page starts on its first question, unless its screen placed the focus itself.
    void FocusFirstQuestion();
    // Enter in the jump edit shows the page typed there.
    void eQuickJumpDebugOnlyKeyDown(int key);
    // "-" and "+": the page before or after the current one, as if typed and entered.
    void SpeedButtonClick(QObject* sender);
    void BtnMinusClick(QObject* sender);
    void BtnPlusClick(QObject* sender);
    // Runs the menu's jump command.
    void btnJumpClick(QObject* sender);

    // The screen's own handlers, bound by name ------------------------------------------------
    TNotifyEvent DoChildActOn_PrevClk;
    TNotifyEvent DoChildActOn_NextClk;
    // The delete button of the multi-delete pane.
    TNotifyEvent DeleteGridRowsClick;

    // Public state the screens read and write -------------------------------------------------
    // The page change comes from Back.
    bool IsPreviousClicked = false;
    // The user picked a worksheet in the worksheet list pane.
    bool fWorksheetSelected = false;
    // The blank records of the open kind a store deleted, in order (see NumberAfterStoring).
    QList<int> fBlankRecordsGone;
    // Where worksheet screens remember a worksheet to return to; the host only holds them.
    bool ReturnFromCGTWsheet = false;
    int16_t CGTWorksheet = 0;
    int CGTWorksheetLeftFrom = 0;
    bool fReturnFromLossWsheet = false;
    int WorksheetLeftFrom = 0;
    // The worksheet kind shared worksheet pages (depreciation, project pools) serve; the
    // calling screen sets it before it shows their first page.
    int CurrentWorksheetKind = 0;
    bool ReturnFromDepreciation = false;
    int DepnWorksheetLeftFrom = 0;
    // The page a business screen opened the depreciation summary or a project pool
    // question from (it sets CurrentWorksheetKind to 11, 12, 602 or 605).
    int ReturnPage = 0;

    // The frame's parts -----------------------------------------------------------------
    QLineEdit* eCaption = nullptr;
    QSplitter* splNavForm = nullptr;
    TQarnPanel* pNavigator = nullptr;
    QWidget* lytForm = nullptr;
    QWidget* lytReviewLabel = nullptr;
    QWidget* pButton = nullptr;
    TTaxButton* btnYes = nullptr;
    TTaxButton* btnNo = nullptr;
    TTaxButton* btnNext = nullptr;
    TTaxButton* btnPrev = nullptr;
    TTaxButton* btnHelp = nullptr;
    QAction* actBtnBack = nullptr;
    QAction* actBtnNext = nullptr;
    QAction* actBtnYes = nullptr;
    QAction* actBtnNo = nullptr;
    QAction* actBtnJump = nullptr;
    // Hidden page-jump tool.
    QWidget* Layout1 = nullptr;
    TTaxButton* btnJump = nullptr;
    TTaxButton* btnMinus = nullptr;
    TTaxButton* btnPlus = nullptr;
    QLineEdit* eQuickJumpDebugOnly = nullptr;
    QTimer* tAfterChildShowTimer = nullptr;
    QTimer* tChildNewScreenTimer = nullptr;
    TNavBlankForm* fNavFormBlank = nullptr;
    QPointer<TNavNEWStyleWSForm> fNavFormNewWS;
    // The list and the delete panes are made the first time a page asks for them.
    TNavMultiDeleteForm* fNavFormMultiDel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TBuildEnd { Normal, Early, Redirected };

    void FrameCreate();
    void CreateParts();
    void LoadButtonImages();
    void InstallHooks();
    void UninstallHooks();

    // The page build; its closing steps run however the build ends.
    void CreateInterviewForm();
    TBuildEnd BuildPage();
    void FinishBuild(TBuildEnd end);
    void SetUpButtons(const TScreenItem& entry);
    void BindHandlers(const TScreenClass& screenClass, TChildForm* screen, int navigatorType);
    void LoadScreenControls(TChildForm* screen);
    void ParentScreen(TChildForm* screen);
    void FocusActiveControl(TChildForm* screen, int pageIndex);
    void RemoveButtonAccelerators();
    void RebuildAfterAbort();

    void CloseOpenWorksheet(bool store);
    void DisposeScreen(TChildForm* screen);
    void SetBannerColour(uint32_t colour);
    void SetNavButtonsEnabled(bool next, bool prev);
    void ClearNavigatorSelection();
    void SelectCurrentScreenInNavigator();
    void InitNavigator();

    void tAfterChildShowTimerTimer();
    void tChildNewScreenTimerTimer();
    void FocusQuickJumpEdit();
    // The control a page gives the focus: the screen's first usable control, else the
    // first visible and enabled of Next, Yes, Back and More; nullptr when there is none.
    QWidget* PageFocusTarget() const;

    // (InterviewTools.cpp)
    void ConnectToolButtons();
    // (InterviewButtons.cpp)
    void ConnectButtons();
    // The host's keys: Ctrl+Alt+B, N (Next, or No where No stands instead), Y and J.
    void ConnectKeyActions();
    void ConnectNavButtons();
    void DisconnectNavButtons();
    bool UnderClickGuard() const;
    void RollOverToNextQuestion();
    QMetaObject::Connection fNextConnection;
    QMetaObject::Connection fPrevConnection;
    // (InterviewWorksheets.cpp)
    void InitWorksheetAndGridPanes();
    TNavMultiDeleteForm* MultiDeletePane();
    void FocusWorksheetListAfterSelect();

    QPointer<TChildForm> fCurrentInterviewForm;
    QWidget* fScreenBin = nullptr;
    EInterViewMode fCurrentMode = imNormal;
    TNotifyEvent fChildOnShow;
    TNotifyEvent fAfterChildShow;
    // The screen's StoreControls handler: its part of the page's store step.
    TNotifyEvent fChildOnStore;
    bool fChildCurrentlyShowing = false;
    int fCurrentNavType = 0;
    TNavNavigationTreeForm* fNavFormTree = nullptr;
    bool fHasGridOnScreen = false;
    bool fMustCompleteQuestion = false;
    bool fReviewLabelFocused = false;
    uint32_t fBannerColour = 0;
};
