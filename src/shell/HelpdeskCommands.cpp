/*
 * Static handlers for support staff's menu commands, which work on state shared with the rest of
 * the program: the current question and screen, the page history, the field store and the main
 * window. The navigation commands first set the position through Global and then call one helper,
 * which asks the interview host to show the page; setting the position alone does not call that
 * helper. Modal tools live on the stack for one run, while the field window is kept between calls.
 */
#include "shell/HelpdeskCommands.h"

#include "Morvik/RQMInputBox.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "Morvik/MorvikModal.h"
#include "shell/Gettag.h"
#include "shell/MainWindow.h"
#include "shell/MenuBuilder.h"
#include "shell/ScreenRegistry.h"
#include "shell/VariableDisplay.h"
#include "shell/XVarForm.h"
#include "shell/ZltTagView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenuBar>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace HelpdeskCommandsUnit {

constexpr int ShownScreens = 10;
constexpr int DefaultWidth = 1024;
constexpr int DefaultHeight = 768;
// Kept free round the window on a smaller screen.
constexpr int ResetMargin = 50;
// Lodgment reference, receipt token, date, time and the lodged mark.
constexpr int LodgmentFields[] = {LodgmentReferenceField, LodgmentReceiptTokenField, LodgmentDateField,
                                  LodgmentTimeField, LodgedMarkerField};

// Runs after the position has been set. The hook may be unset, and then the new position stands
// but no page is shown from here.
void ShowCurrentPage()
{
    if (InterviewHost().ShowNewScreen)
        InterviewHost().ShowNewScreen();
}

// The QPointer turns null by itself if the window is destroyed, so the next ShowTagsExecute builds
// a new one instead of using a dead pointer.
QPointer<TfrmGetTag>& GetTagWindow()
{
    static QPointer<TfrmGetTag> window;
    return window;
}

} // namespace HelpdeskCommandsUnit

void THelpdeskCommands::CreateZLTExecute(QObject*)
{
    TfrmZltTag view;
    RunModal(view);
}

void THelpdeskCommands::InternalsExecute(QObject*)
{
    TXVarForm window;
    RunModal(window);
}

void THelpdeskCommands::ShowTagsExecute(QObject*)
{
    QPointer<TfrmGetTag>& window = HelpdeskCommandsUnit::GetTagWindow();
    if (!window) {
        window = new TfrmGetTag();
    }
    // Both calls are needed on a repeat: show() brings back a hidden window, raise() lifts one
    // that is already open behind others.
    window->show();
    window->raise();
}

void THelpdeskCommands::ToggleSystemParamExecute(QObject*)
{
    TfrmMain* main = MainWindow();
    if (HelpDeskMode) {
        // Set before the switch and only in helpdesk mode; outside it the command merely repaints
        // the main window.
        TVariableDisplay::NewScreen = true;
        ShowSystemParams = !ShowSystemParams;
        // The text is chosen after the flag has flipped, so it names what the next click will do.
        // A missing window or menu item skips only the relabelling.
        if (QAction* item = main ? FindMenuItem(main->menuBar(), QStringLiteral("showsysparams")) : nullptr)
            item->setText(ShowSystemParams ? QStringLiteral("Hide system &parameters")
                                           : QStringLiteral("Show system &parameters"));
    }
    if (main)
        main->update();
}

void THelpdeskCommands::JumpExecute(QObject*)
{
    if (!HelpDeskMode)
        return;
    const QString answer = TfInputBox::InputBox(QStringLiteral("Jump"), QStringLiteral("Enter screen number to jump to: "),
                                                QString(), QStringLiteral("0123456789"));
    if (answer.isEmpty())
        return;
    // The page index is a 16-bit number: larger answers wrap round. One beyond an integer
    // raises, ending the command before any move.
    Global::SetPageIndex(int(quint16(StrToInt(answer))));
    HelpdeskCommandsUnit::ShowCurrentPage();
}

QString THelpdeskCommands::Last10ScreensText()
{
    const int count = HistoryList.Count();
    if (count == 0)
        return QStringLiteral("No Screens in History list");
    // With 25 entries first is 15 and rows 24 down to 15 are listed; with 3 entries it is 0 and
    // the heading says 3.
    const int first = qMax(0, count - HelpdeskCommandsUnit::ShownScreens);
    const QString crlf = QStringLiteral("\r\n");
    QString text = crlf + QStringLiteral("The last %1 screens are: ").arg(count - first) + crlf;
    for (int i = count - 1; i >= first; --i)
        text += crlf + QStringLiteral("%1: %2").arg(i).arg(HistoryList.GetPageIdxAt(i));
    return text + crlf + crlf;
}

void THelpdeskCommands::Last10ScreensExecute(QObject*)
{
    qarnShowMessage(Last10ScreensText());
}

// Steps forward one screen and passes from the last screen of a question to screen 1 of the next.
// On the last screen of the last question the number is pulled back, so the same page is shown
// again.
void THelpdeskCommands::LoadNextScreenExecute(QObject*)
{
    if (!HelpDeskMode)
        return;
    int question = CurrentQuestion;
    int screen = CurrentScreen + 1;
    if (screen > TScreenItem::MaximumScreenCountForQuestion(question)) {
        if (question < TScreenItem::MaximumQuestionCount()) {
            ++question;
            screen = 1;
        } else {
            screen = TScreenItem::MaximumScreenCountForQuestion(question);
        }
    }
    Global::SetQuestionAndScreen(question, screen);
    HelpdeskCommandsUnit::ShowCurrentPage();
}

// From screen 3 this goes to screen 2; from screen 1 of question 5 it goes to the last screen of
// question 4. At question 0, screen 1 or lower, the position stays and the page is shown again.
void THelpdeskCommands::LoadPrevScreenExecute(QObject*)
{
    if (!HelpDeskMode)
        return;
    if (CurrentScreen >= 2)
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen - 1);
    else if (CurrentQuestion > 0)
        Global::SetQuestionAndScreen(CurrentQuestion - 1,
                                     TScreenItem::MaximumScreenCountForQuestion(CurrentQuestion - 1));
    HelpdeskCommandsUnit::ShowCurrentPage();
}

void THelpdeskCommands::ScreenDumpExecute(QObject*)
{
    qarnShowMessage(QStringLiteral("  ScreenDumpExecute"));
}

void THelpdeskCommands::PrintScreenExecute(QObject*)
{
    qarnShowMessage(QStringLiteral("  PrintScreenExecute"));
}

void THelpdeskCommands::ToggleScreenDataLogExecute(QObject*)
{
    // The item is there for the support staff's habit; screen data is not logged.
}

void THelpdeskCommands::ClearLodgDetailsExecute(QObject*)
{
    // The fields are cleared before the save, so that the file is rewritten from the changed
    // store. A return without a file name is changed in memory only.
    for (const int field : HelpdeskCommandsUnit::LodgmentFields)
        ClearField(field);
    if (!CurrentFileName.isEmpty())
        SaveData(CurrentFileName, true, true);
    if (ReturnFileHooks().UpdateCaption)
        ReturnFileHooks().UpdateCaption();
}

// Width and height are decided separately: a 1366 by 768 screen gives 1024 by 718, because 768 is
// not above the default height and so loses the margin.
QSize THelpdeskCommands::ResetSizeFor(const QSize& screen)
{
    namespace U = HelpdeskCommandsUnit;
    return QSize(screen.width() > U::DefaultWidth ? U::DefaultWidth : screen.width() - U::ResetMargin,
                 screen.height() > U::DefaultHeight ? U::DefaultHeight : screen.height() - U::ResetMargin);
}

void THelpdeskCommands::ResetAppSizeExecute(QObject*)
{
    TfrmMain* window = MainWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    // The window's minimum size still holds.
    window->resize(ResetSizeFor(screen->size()));
    window->update();
}

void THelpdeskCommands::SaveWithoutRolloverXMLExecute(QObject*)
{
    SaveReturn(true, false);
}
