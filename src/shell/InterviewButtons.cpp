// Next, Back, Yes and No of the interview host.
#include "Morvik/MorvikFocus.h"
#include "shell/InterviewForm.h"

#include "Morvik/TaxButton.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReturnPredicates.h"
#include "core/StoreDigest.h"
#include "core/ValidationHooks.h"
#include "shell/ScreenRegistry.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>

#include <exception>

namespace InterviewButtonsUnit {

// Next moves the guard a tenth of a day into the past.
constexpr double GuardReset = 0.1;
constexpr int ReturnToAssessmentField = 2175;
constexpr int MaxCentrelinkRounds = 21;
const QString FTBStopMessage = QStringLiteral(
    "For data integrity reasons the previous button has been disabled.\r\n\r\n"
    "Please work forward through the screens until you reach navigation screen.");

// A handler's exception ends the click here: logged (a silent abort without a line),
// never passed to the event loop.
template <class F>
bool Guarded(F&& call)
{
    try {
        call();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QStringLiteral("Unknown exception"));
    }
    return false;
}

bool IsLodgmentStartPage(int page)
{
    return page == 8201 || page == 8202 || page == 8203 || page == 8222;
}

bool InLodgmentRange(int page)
{
    return page >= 8201 && page <= 8225;
}

bool SkippedOnBack(int page)
{
    return page == 1720 || page == 1744;
}

bool BackStopsAt(int page)
{
    return page == 50 || page == 1745 || page == 8230 || page == 310 || page == 391 || page == 324;
}

// Question 82, screens 4 to 28 except 22: the page Back goes to; 0 keeps the page.
int LodgmentBackTarget(int screen)
{
    switch (screen) {
    case 4:
        return 8203;
    case 5:
    case 12:
    case 13:
        return 8204;
    case 7:
    case 8:
    case 23:
    case 24:
        return 8205;
    case 10:
        return 8209;
    case 17:
        return 8103;
    default:
        return 0;
    }
}

// A key presses a button as the mouse does: the focus moves to it first, so the control
// being left runs its exit checks; a hidden or disabled button is not pressed.
bool PressButton(QAbstractButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->setFocus(Qt::ShortcutFocusReason);
    // A control that refused to be left kept the focus or is taking it back: the press
    // is not made, as a click on the button would not be. A cell whose exit moved the
    // focus on to another cell refused nothing: the press is made, as the click is.
    if (TTaxButton::FocusTakenBackFrom(button))
        return true;
    button->click();
    return true;
}

} // namespace InterviewButtonsUnit

void TInterviewForm::ConnectButtons()
{
    ConnectNavButtons();
    const QPointer<TInterviewForm> self(this);
    connect(btnYes, &QPushButton::clicked, this,
            [self] { InterviewButtonsUnit::Guarded([&] { self->btnYesClick(self->btnYes); }); });
    connect(btnNo, &QPushButton::clicked, this,
            [self] { InterviewButtonsUnit::Guarded([&] { self->btnNoClick(self->btnNo); }); });
}

void TInterviewForm::ConnectKeyActions()
{
    namespace U = InterviewButtonsUnit;
    // Next and No share their key: it presses whichever of them the page shows.
    actBtnBack->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    actBtnNext->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    actBtnYes->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    actBtnJump->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));
    connect(actBtnBack, &QAction::triggered, this, [this] { U::PressButton(btnPrev); });
    connect(actBtnNext, &QAction::triggered, this, [this] {
        if (!U::PressButton(btnNext))
            U::PressButton(btnNo);
    });
    connect(actBtnYes, &QAction::triggered, this, [this] { U::PressButton(btnYes); });
    connect(actBtnNo, &QAction::triggered, this, [this] { U::PressButton(btnNo); });
    connect(actBtnJump, &QAction::triggered, this, [this] { U::PressButton(btnJump); });
}

void TInterviewForm::ConnectNavButtons()
{
    const QPointer<TInterviewForm> self(this);
    // A handler that raised leaves the page as it stands; the user can go on.
    const auto afterFailure = [self] {
        if (self)
            self->SetNavButtonsEnabled(true, true);
    };
    fNextConnection = connect(btnNext, &QPushButton::clicked, this, [self, afterFailure] {
        if (!InterviewButtonsUnit::Guarded([&] { self->btnNextClick(self->btnNext); }))
            afterFailure();
    });
    fPrevConnection = connect(btnPrev, &QPushButton::clicked, this, [self, afterFailure] {
        if (!InterviewButtonsUnit::Guarded([&] { self->btnPrevClick(self->btnPrev); }))
            afterFailure();
    });
}

void TInterviewForm::DisconnectNavButtons()
{
    disconnect(fNextConnection);
    disconnect(fPrevConnection);
}

bool TInterviewForm::UnderClickGuard() const
{
    return Now() < TMessageDialogs::LastCloseTime();
}

// Next -------------------------------------------------------------------------------------

void TInterviewForm::btnNextClick(QObject* sender)
{
    // The cell or edit being typed into is checked before the screen's handler works with it.
    if (UnderClickGuard() || !ControlsMayBeLeft())
        return;
    SetNavButtonsEnabled(false, false);
    const int page = Global::PageIndex();
    WriteButtonClickLog(sender);

    // Copies: the handler may show another page, which unbinds the slots.
    // The page's step changes the return only when it leaves it other than it found it.
    if (const TNotifyEvent next = DoChildActOn_NextClk)
        RunUnchangedWhenSame([&] { next(sender); });
    else if (const TNotifyEvent yesNo = ChildUserYesNo)
        RunUnchangedWhenSame([&] { yesNo(sender); });
    else
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + 1);

    TMessageDialogs::SetLastCloseTime(Now() - InterviewButtonsUnit::GuardReset);
    RollOverToNextQuestion();
    IsPreviousClicked = false;

    if (Global::PageIndex() == page) {
        SetNavButtonsEnabled(true, true);
        if (auto* button = qobject_cast<QWidget*>(sender))
            button->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!ShowNewScreen())
        SetNavButtonsEnabled(true, true);
}

void TInterviewForm::RollOverToNextQuestion()
{
    int question = CurrentQuestion;
    int screen = CurrentScreen;
    if (screen <= TScreenItem::MaximumScreenCountForQuestion(question))
        return;
    const int last = TScreenItem::MaximumQuestionCount();
    if (question < last) {
        if (question == 20 || question == 21) {
            // Screens 99 and 100 land on screen 1, 101 on screen 2.
            screen -= 99;
            if (screen < 1)
                screen = 1;
        } else {
            screen = 1;
        }
        do
            ++question;
        while (TScreenItem::MaximumScreenCountForQuestion(question) < 1 && question < last);
    }
    if (question >= last)
        screen = TScreenItem::MaximumScreenCountForQuestion(question);
    Global::SetQuestionAndScreen(question, screen);
}

void TInterviewForm::GotoScreen(int question, int screen)
{
    Global::SetQuestionAndScreen(question, screen);
    btnNextClick(nullptr);
}

void TInterviewForm::GoToCheckForUpdates()
{
    ShowNewScreen(0, 50);
}

// Yes and No -------------------------------------------------------------------------------

void TInterviewForm::btnYesClick(QObject*)
{
    btnYesNoClick(btnYes);
}

void TInterviewForm::btnNoClick(QObject*)
{
    btnYesNoClick(btnNo);
}

void TInterviewForm::btnYesNoClick(QObject* sender)
{
    if (UnderClickGuard() || !ControlsMayBeLeft())
        return;
    btnYes->setEnabled(false);
    btnNo->setEnabled(false);
    const int page = Global::PageIndex();
    WriteButtonClickLog(sender);
    const QPointer<TInterviewForm> self(this);
    const auto reenable = qScopeGuard([&] {
        // The handler has shown the new page itself, or will.
        if (!self || Global::PageIndex() != page)
            return;
        btnYes->setEnabled(true);
        btnNo->setEnabled(true);
        if (auto* button = qobject_cast<QWidget*>(sender))
            button->setFocus(Qt::OtherFocusReason);
    });
    if (const TNotifyEvent yesNo = ChildUserYesNo)
        RunUnchangedWhenSame([&] { yesNo(sender); });
}

// Back -------------------------------------------------------------------------------------

void TInterviewForm::btnPrevClick(QObject* sender)
{
    namespace U = InterviewButtonsUnit;
    if (UnderClickGuard() || !ControlsMayBeLeft())
        return;
    SetNavButtonsEnabled(false, false);
    // A second click while Back runs does nothing.
    DisconnectNavButtons();
    const QPointer<TInterviewForm> self(this);
    const auto reattach = qScopeGuard([self] {
        if (self)
            self->ConnectNavButtons();
    });
    WriteButtonClickLog(sender);

    const bool fromLodgmentStart = U::IsLodgmentStartPage(Global::PageIndex());
    if (const TNotifyEvent prev = DoChildActOn_PrevClk)
        RunUnchangedWhenSame([&] { prev(sender); });

    // A page that refuses to be left keeps the history and the "came by Back" mark that
    // Back found.
    const THistList historyAtBack = HistoryList;
    const bool previousClickedAtBack = IsPreviousClicked;
    const auto refused = [&] {
        HistoryList = historyAtBack;
        IsPreviousClicked = previousClickedAtBack;
        if (Global::LastQuestionAndScreenDifferent())
            Global::GobacktoLastQandSNos();
        SetNavButtonsEnabled(true, true);
    };

    // Fixed steps on the page as the screen left it. From 203 Back goes to 201 when the
    // history holds it; a history without it is kept whole, so that Back still works.
    const int shownPage = Global::PageIndex();
    int page = shownPage;
    if (page == 203 && HistoryList.GetCurrentPageIdx() != 201) {
        bool holds201 = false;
        for (int i = 0; i < HistoryList.Count() && !holds201; ++i)
            holds201 = HistoryList.GetPageIdxAt(i) == 201;
        while (holds201 && HistoryList.Count() > 0 && HistoryList.GetCurrentPageIdx() != 201)
            HistoryList.GoBackScreen(0);
    }
    if (page == 53)
        page = 50;
    else if (page == 1720 || page == 1744)
        page = 1745;
    else if (page == 2122)
        SetFieldVal(U::ReturnToAssessmentField, 1);
    Global::SetPageIndex(page);

    const int question = CurrentQuestion;
    const int screen = CurrentScreen;
    if (page == 319) {
        Global::SetPageIndex(310);
    } else if (page == 328) {
        Global::SetPageIndex(311);
    } else if (question == 82 && screen >= 4 && screen <= 28 && screen != 22) {
        if (const int target = U::LodgmentBackTarget(screen))
            Global::SetPageIndex(target);
    } else if (page == 1 || page == 2) {
        if (VisionImpairedActive && HistoryList.Count() > 0)
            HistoryList.GoBackScreen(0);
        // The choice of return files that follows starts in the Documents folder.
        QDir::setCurrent(GetMyDocumentsDir());
        Global::SetPageIndex(NoDataFilesExist() ? 51 : 0);
    } else if (page == 0) {
        if (HistoryList.Count() >= 2)
            Global::SetPageIndex(HistoryList.GoBackScreen(0));
    } else {
        bool stepBack;
        if (VisionImpairedActive) {
            stepBack = page != 41;
        } else {
            stepBack = HistoryList.Count() >= 2 && !U::BackStopsAt(page);
            if (stepBack && question == 78 && GetFTBPrevScreenStop() == screen) {
                qarnMessageDlg(U::FTBStopMessage, mtInformation, mbOK, 0, QarnCaption);
                stepBack = false;
            }
        }
        if (stepBack) {
            // Back with nowhere to go keeps the page and the history as they are.
            int centrelinkRounds = 0;
            do {
                const TScreenItem* leaving = TScreenItem::FindByPageIndex(Global::PageIndex());
                if (leaving && leaving->PrevValidate()) {
                    if (!IsChildDialogValid()) {
                        refused();
                        return;
                    }
                    // The coming page change must not run the check a second time.
                    ChildCheckValid = nullptr;
                }
                if (HistoryList.GetCurrentPageIdx() == Global::PageIndex())
                    HistoryList.GoBackScreen(0);
                int target = HistoryList.Count() > 0 ? HistoryList.GetCurrentPageIdx() : -1;
                while (U::SkippedOnBack(target)) {
                    HistoryList.GoBackScreen(0);
                    target = HistoryList.Count() > 0 ? HistoryList.GetCurrentPageIdx() : -1;
                }
                if (target < 0) {
                    refused();
                    return;
                }
                bool centrelinkRound = false;
                if (target / 100 == 8 && target % 100 >= 10 && CentrelinkDownloaded()) {
                    target = Global::CalcPageIndex(GetCLCallingQuestion(), 1);
                    centrelinkRound = true;
                }
                Global::SetPageIndex(target);
                if (centrelinkRound && ++centrelinkRounds >= U::MaxCentrelinkRounds)
                    break;
            } while (Global::PageIndex() == Global::LastPageIndex());

            const int target = Global::PageIndex();
            if (U::InLodgmentRange(target) && !fromLodgmentStart) {
                UpdateTaxFieldsFromForm();
                if (!ValidationHooks().PassValidation(true))
                    Global::SetPageIndex(8201);
                else if (!ValidationHooks().PassAudit())
                    Global::SetPageIndex(8202);
            }
        }
    }

    // Back that finds nowhere to go shows the page again with the history it found.
    if (Global::PageIndex() == shownPage)
        HistoryList = historyAtBack;
    IsPreviousClicked = true;
    if (!ShowNewScreen())
        refused();
}
