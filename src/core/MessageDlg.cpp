#include "core/MessageDlg.h"

namespace MessageDlgUnit {

class SilentDialogService final : public IDialogService {
public:
    int MessageDlg(const MessageBoxRequest&) override { return mrNone; }
    bool IsShowingMessageDialog() const override { return false; }
};

SilentDialogService silentService;
IDialogService* installed = nullptr;

struct TState {
    int openCount = 0;
    bool showing = false;
    TDateTime lastClose = 0;
    TMessageDialogs::TLogHook logHook;
    TMessageDialogs::THelpHook helpHook;
    // Silent judgements under way, and the boxes they were asked for.
    int silent = 0;
    int silentAsked = 0;
};

TState& State()
{
    static TState state;
    return state;
}

// Leaving a box, on every path: the close time moves and the count goes down.
class TOpenBox {
public:
    TOpenBox() { ++State().openCount; }
    ~TOpenBox()
    {
        State().lastClose = Now();
        --State().openCount;
    }
    TOpenBox(const TOpenBox&) = delete;
    TOpenBox& operator=(const TOpenBox&) = delete;
};

class TShowing {
public:
    TShowing() { State().showing = true; }
    ~TShowing() { State().showing = false; }
    TShowing(const TShowing&) = delete;
    TShowing& operator=(const TShowing&) = delete;
};

void Log(const QString& line)
{
    if (!State().logHook)
        return;
    try {
        State().logHook(line);
    } catch (...) {
        // The log never disturbs the box's caller.
    }
}

QString AnswerWord(int result)
{
    switch (result) {
    case mrOk:
        return QStringLiteral("Ok");
    case mrCancel:
        return QStringLiteral("Cancel");
    case mrAbort:
        return QStringLiteral("Abort");
    case mrRetry:
        return QStringLiteral("Retry");
    case mrIgnore:
        return QStringLiteral("Ignore");
    case mrYes:
        return QStringLiteral("Yes");
    case mrNo:
        return QStringLiteral("No");
    case mrHelp:
        return QStringLiteral("Help");
    default:
        return QStringLiteral("Unknown");
    }
}

int OpenHelp(int helpContext)
{
    if (!State().helpHook || helpContext <= 0)
        return mrHelp;
    try {
        State().helpHook(helpContext);
    } catch (...) {
        Log(QStringLiteral("Unexpected Exit while displaying dialog"));
        return mrCancel;
    }
    return mrHelp;
}

// The service's answer as callers see it.
int MapAnswer(int answer, int helpContext)
{
    if (answer == mrNone || answer == mrHelp)
        return OpenHelp(helpContext);
    if (answer >= mrOk && answer <= mrNo)
        return answer;
    return mrOk;
}

bool BoxOnScreen()
{
    return State().showing || DialogService().IsShowingMessageDialog();
}

} // namespace MessageDlgUnit

void InstallDialogService(IDialogService* service)
{
    MessageDlgUnit::installed = service;
}

IDialogService& DialogService()
{
    return MessageDlgUnit::installed ? *MessageDlgUnit::installed : MessageDlgUnit::silentService;
}

bool TMessageDialogs::IsShowingMessageDialog()
{
    return MessageDlgUnit::State().openCount > 0 || DialogService().IsShowingMessageDialog();
}

int TMessageDialogs::OpenCount()
{
    return MessageDlgUnit::State().openCount;
}

TDateTime TMessageDialogs::LastCloseTime()
{
    return MessageDlgUnit::State().lastClose;
}

void TMessageDialogs::SetLastCloseTime(TDateTime time)
{
    MessageDlgUnit::State().lastClose = time;
}

void TMessageDialogs::SetLogHook(TLogHook hook)
{
    MessageDlgUnit::State().logHook = std::move(hook);
}

void TMessageDialogs::SetHelpHook(THelpHook hook)
{
    MessageDlgUnit::State().helpHook = std::move(hook);
}

TSilentJudgement::TSilentJudgement() : fAskedBefore(MessageDlgUnit::State().silentAsked)
{
    ++MessageDlgUnit::State().silent;
}

TSilentJudgement::~TSilentJudgement()
{
    --MessageDlgUnit::State().silent;
}

int TSilentJudgement::BoxesAsked() const
{
    return MessageDlgUnit::State().silentAsked - fAskedBefore;
}

void TMessageDialogs::Reset()
{
    MessageDlgUnit::State() = MessageDlgUnit::TState();
}

QString CleanMessageText(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size())
            continue;
        cleaned.append(text.at(i));
    }
    return cleaned;
}

int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                   TMsgDlgBtn defaultButton, const QString& caption)
{
    using namespace MessageDlgUnit;
    if (State().silent > 0) {
        ++State().silentAsked;
        return mrNone;
    }
    const TOpenBox openBox;
    const QString text = CleanMessageText(msg);
    int result = mrNone;
    // Without a service nobody can answer: the same as a refused box.
    if (installed && !BoxOnScreen()) {
        const TShowing showing;
        const int answer = DialogService().MessageDlg({msg, type, buttons, caption, helpContext, defaultButton, text});
        result = MapAnswer(answer, helpContext);
    }
    QString logged = text;
    logged.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    Log(QStringLiteral("User chose \"") + AnswerWord(result) + QStringLiteral("\" for \"") + logged
        + QLatin1Char('"'));
    return result;
}

int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                   const QString& caption)
{
    return qarnMessageDlg(msg, type, buttons, helpContext, mbOK, caption);
}

int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, bool, bool,
                   const QString& caption, int helpContext)
{
    return qarnMessageDlg(msg, type, buttons, helpContext, mbOK, caption);
}

void qarnShowMessage(const QString& text)
{
    qarnMessageDlg(text, mtCustom, mbOK, 0, mbOK, QarnCaption);
}

bool IsCancelAnswer(int modalResult)
{
    return modalResult == mrNone || modalResult == mrCancel;
}

bool IDialogService::FileDialog(const FileDialogRequest&, QString&)
{
    return false;
}

bool qarnFileDialog(const FileDialogRequest& request, QString& fileName)
{
    return DialogService().FileDialog(request, fileName);
}
