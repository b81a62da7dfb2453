// The dialog service: how headless code asks the user something. The shell installs
// the real message boxes at start-up; tests install a scripted responder.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

#include <functional>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// One bit per button, in the order of the button enumeration.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
    mbClose = 1u << 11,
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Modal results as the message boxes return them; mrNone is no answer at all.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

inline const QString QarnCaption = QStringLiteral("Qarn 2015");

struct MessageBoxRequest {
    // The message as the caller gave it.
    QString text;
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons = mbOK;
    QString caption;
    int helpContext = 0;
    TMsgDlgBtn defaultButton = mbOK;
    // The message as the box shows it (CleanMessageText).
    QString displayText;
};

enum class TFileDialogKind { Open, Save };

struct FileDialogRequest {
    TFileDialogKind kind = TFileDialogKind::Open;
    QString title;
    // Name filters as the platform's file dialog takes them ("Qarn files (*.tax *.TAX)");
    // the first is chosen.
    QString filter;
    // Added to a typed name without one.
    QString defaultSuffix;
    // The folder the dialog opens in and the name filled in (no folder).
    QString directory;
    QString fileName;
    // Only an existing file can be chosen.
    bool fileMustExist = false;
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Shows a modal box and answers the button chosen (a TModalResult), mrNone when the
    // box was closed without one.
    virtual int MessageDlg(const MessageBoxRequest& request) = 0;
    // A box of the service's own is on screen.
    virtual bool IsShowingMessageDialog() const = 0;
    // Shows a modal file dialog: true with the chosen full name, false when cancelled.
    // A service without file dialogs cancels.
    virtual bool FileDialog(const FileDialogRequest& request, QString& fileName);
};

// nullptr puts back the default service, which shows nothing and answers mrNone.
void InstallDialogService(IDialogService* service);
IDialogService& DialogService();

// The program-wide state of the message boxes (main thread only).
class TMessageDialogs {
public:
    TMessageDialogs() = delete;

    using TLogHook = std::function<void(const QString& line)>;
    using THelpHook = std::function<void(int helpContext)>;

    // True while a box is entered and not yet left, also a refused nested one, or while
    // the service has a box of its own on screen.
    static bool IsShowingMessageDialog();
    // Boxes entered and not yet left.
    static int OpenCount();
    // When the last box closed (0 until one has); the click guard of the interview reads
    // and moves it.
    static TDateTime LastCloseTime();
    static void SetLastCloseTime(TDateTime time);

    // Records every answer; the main window points it at the general information log.
    static void SetLogHook(TLogHook hook);
    // Opens a help topic when the user chose Help; the main window points it at the host.
    static void SetHelpHook(THelpHook hook);
    // Count 0, nothing showing, no close time, no hooks.
    static void Reset();
};

// While one lives, no box is shown and nothing is logged: qarnMessageDlg answers mrNone
// at once, as for a box the user never saw, and counts the boxes asked for. The autosave
// judges a typed entry so: an entry whose leave step would ask anything is not stored.
class TSilentJudgement {
public:
    TSilentJudgement();
    ~TSilentJudgement();
    TSilentJudgement(const TSilentJudgement&) = delete;
    TSilentJudgement& operator=(const TSilentJudgement&) = delete;
    // Boxes asked for since this judgement began.
    int BoxesAsked() const;

private:
    int fAskedBefore = 0;
};

// Shows the box and logs the answer. Carriage returns inside the text are dropped (line
// feeds break the lines). Close and unknown answers come back as mrOk; Help, or a box
// closed without an answer, as mrHelp (with the help topic opened when the context is
// above 0).
//
// While another box is on screen nothing is shown and the answer is mrNone at once.
// mrNone means the user was never asked: a caller that saves, closes or deletes must
// treat it as Cancel, never as No (IsCancelAnswer).
int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                   TMsgDlgBtn defaultButton, const QString& caption);
// The default button is OK.
int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                   const QString& caption);
// The older form; the two flags have no effect.
int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, bool flag1, bool flag2,
                   const QString& caption, int helpContext);
// A box of the custom type with an OK button and the program's caption.
void qarnShowMessage(const QString& text);
// Asks for a file name through the installed service; false when cancelled.
bool qarnFileDialog(const FileDialogRequest& request, QString& fileName);

// Cancel, or no answer because a box was already open.
bool IsCancelAnswer(int modalResult);

// The text as the box shows it: every carriage return that has a character after it
// removed.
QString CleanMessageText(const QString& text);
