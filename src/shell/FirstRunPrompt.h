// The first-run prompt: offers the guide to using the program, at start-up and from
// the welcome screen, until the user asks not to be asked again.
#pragma once

#include <QtWidgets/QDialog>

class QCheckBox;
class TTaxButton;
class TTextLbl;

class TFirstTimePopUp : public QDialog {
    Q_OBJECT

public:
    explicit TFirstTimePopUp(QWidget* parent = nullptr);

    // The setting "DisplayFirstTimePopUp": whether the prompt is still to be shown.
    static bool ShowFirstTimeUsingQarnPopUp();
    // Shows the prompt centred on the point when the setting asks for it, records the
    // answer (GuideAnswer) and stores the check box in the setting.
    static void FirstTimeUsingQarnPopUp(int centreTop, int centreLeft);
    // True when the user answered Yes in the last prompt; false at start.
    static bool GuideAnswer();
    static void SetGuideAnswer(bool value);

    TTextLbl* TextLbl1 = nullptr;
    TTaxButton* BtnYes = nullptr;
    TTaxButton* BtnNo = nullptr;
    QCheckBox* cbDontShowAgain = nullptr;
};
