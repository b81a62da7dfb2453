// The dialog service: how headless code asks the user something. The shell installs
// the real message boxes at start-up; tests install a scripted responder.
#pragma once

#include <QtCore/QString>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned { mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3 };
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Modal results as the message boxes return them.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

inline const QString QarnCaption = QStringLiteral("Qarn 2015");

struct MessageBoxRequest {
    QString text;
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons = mbOK;
    QString caption;
    int helpContext = 0;
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Shows a modal box and answers the button chosen (a TModalResult).
    virtual int MessageDlg(const MessageBoxRequest& request) = 0;
    virtual bool IsShowingMessageDialog() const = 0;
};

// nullptr puts back the default service, which shows nothing and answers mrNone.
void InstallDialogService(IDialogService* service);
IDialogService& DialogService();

// While another box is open the answer is mrNone at once and nothing is shown.
int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, bool flag1, bool flag2,
                   const QString& caption, int helpContext);
// A box of the custom type with an OK button and the program's caption.
void qarnShowMessage(const QString& text);
