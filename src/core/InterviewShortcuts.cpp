/*
 * Gathers small routines that act on the shared interview position, the open return's globals and
 * the lodgment work folder. Jumps change only the position, and values owned elsewhere are reached
 * through hook sets that do nothing until they are installed. The work folder is made by the first
 * LodgmentWorkDir call; the other folder routines work with what is there and never make it.
 */
#include "core/InterviewShortcuts.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <memory>

namespace InterviewShortcutsUnit {

// Identity verification, pre-fill sign-in, the Medicare download and the myGov errors;
// the alerts sign-in; the lodgment sign-in and start; the capital gains summaries and
// conflict page; the low-value pool worksheet.
constexpr int PagesNotToSaveFrom[] = {317,  319,  322,  340,  341,  343,  344,  392,  393,
                                      8211, 8213, 8230, 8240, 8241, 2130, 2131, 2140, 4102};
// These pages also stand in PagesNotToSaveFrom, so neither saving nor exiting is allowed on them.
constexpr int PagesNotToExitFrom[] = {2130, 2131, 2140};

// CleanTempFiles goes by this list: a work file under another name stays until the folder itself
// is removed.
const char* const LodgmentWorkFiles[] = {"KEY.BFC", "KEY.BFP", "KEY.HEX", "LODGE.VX3", "LODGE.HEX"};

// The static owner lives until the program ends; its destruction then removes the folder with
// whatever is still in it.
std::unique_ptr<QTemporaryDir>& WorkDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

template <size_t N>
bool Contains(const int (&pages)[N], int pageIndex)
{
    return std::find(std::begin(pages), std::end(pages), pageIndex) != std::end(pages);
}

} // namespace InterviewShortcutsUnit

// Page indexes and jumps ------------------------------------------------------------------

int GenerateScreenId(int question, int screen)
{
    // The same formula as Global::CalcPageIndex. The page lists above hold indexes of this form,
    // so the two have to stay alike.
    return question * 100 + screen;
}

int CurrentScreenId()
{
    return GenerateScreenId(CurrentQuestion, CurrentScreen);
}

void GotoPostalAddress()
{
    Global::SetQuestionAndScreen(2, 3);
}

void GotoSalaryAndWages()
{
    Global::SetQuestionAndScreen(5, 1);
}

void GotoForeignEntities()
{
    Global::SetQuestionAndScreen(22, 1);
}

void GotoA1Under18()
{
    Global::SetQuestionAndScreen(70, 1);
}

void ExitPersonalDetails()
{
    Global::SetQuestionAndScreen(3, FieldChecked(2349) ? 10 : 50);
}

// The way back has to be stored before the jump overwrites the position. From question 8, screen
// 2, the fields get 8 and 2; from any screen of question 2 they get 4 and 1.
void GotoDownloadSection()
{
    // From the personal details the way back leads on to the first income question.
    if (CurrentQuestion == 2) {
        SetFieldNum(2213, 4);
        SetFieldNum(2224, 1);
    } else {
        SetFieldNum(2213, CurrentQuestion);
        SetFieldNum(2224, CurrentScreen);
    }
    Global::SetQuestionAndScreen(3, 10);
}

int GetCLCallingQuestion()
{
    // Both Centrelink entries come back to question 8; nothing records another one.
    return 8;
}

bool ScreenAllowedToSave(int pageIndex)
{
    return !InterviewShortcutsUnit::Contains(InterviewShortcutsUnit::PagesNotToSaveFrom, pageIndex);
}

bool ScreenNotAllowedToExit(int pageIndex)
{
    return InterviewShortcutsUnit::Contains(InterviewShortcutsUnit::PagesNotToExitFrom, pageIndex);
}

// Run-time state ---------------------------------------------------------------------------

TReturnStateHooks& ReturnStateHooks()
{
    static TReturnStateHooks hooks;
    return hooks;
}

// Some values are globals reset here, others belong to other owners and are reset through their
// hooks. A per-return value added later needs its reset here as well, or it carries over into the
// next return.
void ClearAllGlobals()
{
    TReturnStateHooks& hooks = ReturnStateHooks();
    hooks.ClearDepreciationStartPage();
    CalcHooks().ClearWorksheetProcessingFlags();
    hooks.ClearReturnPage();
    hooks.ClearLowValuePoolPage();
    OpenWorksheetKind = 0;
    DataChanged = false;
    OpenWorksheetNo = 0;
    hooks.ClearWorksheetListPosition();
    hooks.ClearRolloverMode();
    hooks.ClearImportedDepreciationName();
    ShowSystemParams = false;
    // The next return must not inherit the labels rollover raised in this one.
    ClearRolloverReviewLblLst();
}

QString LodgmentWorkDir()
{
    std::unique_ptr<QTemporaryDir>& dir = InterviewShortcutsUnit::WorkDir();
    if (!dir) {
        // A fresh folder only this user can enter (mkdtemp), so no other user can plant
        // or read the work files.
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qarn-lodgment-XXXXXX"));
        // On failure dir stays null, so the next call tries again and LodgmentWorkDirMade keeps
        // answering false. Callers have to check for the empty path.
        if (!made->isValid())
            return QString();
        dir = std::move(made);
    }
    return dir->path();
}

bool LodgmentWorkDirMade()
{
    // Asks without making the folder, which a call of LodgmentWorkDir would do.
    return InterviewShortcutsUnit::WorkDir() != nullptr;
}

void CleanTempFiles()
{
    // The folder itself stays, so a path already handed out by LodgmentWorkDir remains usable for
    // the next work files.
    const std::unique_ptr<QTemporaryDir>& dir = InterviewShortcutsUnit::WorkDir();
    if (!dir)
        return;
    for (const char* name : InterviewShortcutsUnit::LodgmentWorkFiles) {
        const QString path = dir->filePath(QString::fromLatin1(name));
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

// Service information ----------------------------------------------------------------------

bool processInformation(const QString& information)
{
    const qsizetype bar = information.indexOf(QLatin1Char('|'));
    bool proceed = true;
    QString message = information;
    if (bar >= 0) {
        // "Information Continue|Done" shows "Done" and answers true; "Stop|Failed" shows "Failed"
        // and answers false. The kind has to match exactly, letter case included, and bars after
        // the first belong to the message.
        proceed = information.left(bar) == QLatin1String("Information Continue");
        message = information.mid(bar + 1);
    }
    // An empty message answers true whatever the kind, so "Stop|" lets the flow go on without a
    // dialog.
    if (message.isEmpty())
        return true;
    qarnMessageDlg(message, mtWarning, mbOK, false, false, QarnCaption, 0);
    return proceed;
}

void qarnShowErrorMessage(const QString& text)
{
    qarnMessageDlg(text, mtError, mbOK, false, false, QarnCaption, 0);
}

// Label walk ---------------------------------------------------------------------------------

TVariableDisplayHooks& VariableDisplayHooks()
{
    static TVariableDisplayHooks hooks;
    return hooks;
}

// Does not test whether the object is a marked-up label; TestChild does so before calling, and a
// direct caller has to do the same.
void ModifyLabel(QObject* label)
{
    if (!HelpDeskMode || !label)
        return;
    if (ShowSystemParams)
        VariableDisplayHooks().PrepTextLblForAtVariableDisplay(label);
    else
        VariableDisplayHooks().ResetTextLblToOriginal(label);
}

int TestChild(QObject* control)
{
    if (!control)
        return 0;
    if (VariableDisplayHooks().IsTextLbl(control))
        ModifyLabel(control);
    // Taken after ModifyLabel, so children its hook adds are walked too. The loop runs over a copy
    // of the list, which later additions to the control do not disturb.
    const QObjectList children = control->children();
    for (QObject* child : children)
        TestChild(child);
    return 0;
}

void BuildSelfEducation()
{
}
