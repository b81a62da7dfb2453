// The program's own accessible message form: the message as marked-up text (links
// included), up to four buttons, and a screen-reader friendly focus.
#pragma once

#include "core/MessageDlg.h"

#include <QtWidgets/QDialog>

class QGraphicsDropShadowEffect;
class QLabel;
class QTimer;
class TTaxButton;
class TTextLbl;

class TfRQMMsgDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int ButtonPlaces = 4;

    // Shows the message modally and answers the modal result of the button chosen
    // (mrCancel when the form is closed otherwise). The help context is not used.
    static int RQMMessageDlg(const QString& _Message, TMsgDlgType _DialogType, TMsgDlgButtons _Buttons,
                             int _HelpContext, TMsgDlgBtn _DefaultButton, bool _VisionImpaired, bool _UseTLabel);
    // The form while RQMMessageDlg runs, else nullptr.
    static TfRQMMsgDlg* Shown();

    explicit TfRQMMsgDlg(QWidget* owner = nullptr);

    // The modal result the button closes the form with; 0 for a button not placed.
    static int ModalResultOf(const TTaxButton* button);

    QWidget* pMain = nullptr;
    QWidget* Rectangle1 = nullptr;
    QGraphicsDropShadowEffect* ShadowEffect1 = nullptr;
    QWidget* lButtonBar = nullptr;
    // Button1 is the rightmost, Button4 the leftmost.
    TTaxButton* Button1 = nullptr;
    TTaxButton* Button2 = nullptr;
    TTaxButton* Button3 = nullptr;
    TTaxButton* Button4 = nullptr;
    TTextLbl* tMessage = nullptr;
    QLabel* tMessageLabel = nullptr;
    QTimer* tmrHackForVIControl = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    // Gives the next free button place the button; n counts the places used.
    void PlaceButton(TMsgDlgBtn button, int& n, TMsgDlgBtn defaultButton, bool visionImpaired);
    void SetMessage(const QString& message);
    void tmrHackForVIControlTimer();
};
