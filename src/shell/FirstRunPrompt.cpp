/*
 * Asks once per call whether the user wants to read the guide, and keeps the answer for the rest
 * of the run. FirstTimeUsingQarnPopUp first reads the stored setting, then builds the dialog, runs
 * it modally, and writes both the answer and the setting. The answer lives in a variable of this
 * unit rather than in the dialog, which is gone by the time GuideAnswer is called.
 */
#include "shell/FirstRunPrompt.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/QarnRegistry.h"

#include <memory>

namespace FirstRunPromptUnit {

constexpr int IncomeYear = 2015;
bool guideAnswer = false;

} // namespace FirstRunPromptUnit

// CustomizeWindowHint switches off the default decorations, which leaves the title bar and the
// close button named here.
TFirstTimePopUp::TFirstTimePopUp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FirstTimePopUp"));
    setFixedSize(271, 160);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);

    TextLbl1 = new TTextLbl(this);
    TextLbl1->setObjectName(QStringLiteral("TextLbl1"));
    TextLbl1->setFont(font);
    TextLbl1->SetMode(tlmVisionImpaired);
    TextLbl1->SetLabelMinWidth(250);
    TextLbl1->setGeometry(10, 8, 251, 80);
    TextLbl1->FMSetText({QStringLiteral("If you are new to <@qarn>, you can read the <bold>Guide to using <@qarn></bold> "
                                        "for more information."),
                         QString(), QStringLiteral("Would you like to read this information?")});

    BtnYes = new TTaxButton(QStringLiteral("Yes"), this);
    BtnYes->setObjectName(QStringLiteral("BtnYes"));
    BtnYes->setGeometry(56, 96, 75, 26);
    BtnYes->setDefault(true);
    connect(BtnYes, &QPushButton::clicked, this, [this] { done(mrYes); });

    BtnNo = new TTaxButton(QStringLiteral("No"), this);
    BtnNo->setObjectName(QStringLiteral("BtnNo"));
    BtnNo->setGeometry(140, 96, 75, 26);
    // Keeps No from taking over the default role of Yes when it receives the focus.
    BtnNo->setAutoDefault(false);
    connect(BtnNo, &QPushButton::clicked, this, [this] { done(mrNo); });

    cbDontShowAgain = new TTaxCheckBox(QStringLiteral("Do not show this message again"), this);
    cbDontShowAgain->setObjectName(QStringLiteral("cbDontShowAgain"));
    cbDontShowAgain->setFont(font);
    cbDontShowAgain->setGeometry(10, 132, 251, 20);
}

bool TFirstTimePopUp::ShowFirstTimeUsingQarnPopUp()
{
    return TQarnRegistry::GetDisplayFirstTimePopUpFromRegistry();
}

bool TFirstTimePopUp::GuideAnswer()
{
    return FirstRunPromptUnit::guideAnswer;
}

void TFirstTimePopUp::SetGuideAnswer(bool value)
{
    FirstRunPromptUnit::guideAnswer = value;
}

// The vertical coordinate comes first. When the setting is off, the function returns at once and
// GuideAnswer keeps its earlier value.
void TFirstTimePopUp::FirstTimeUsingQarnPopUp(int centreTop, int centreLeft)
{
    if (!ShowFirstTimeUsingQarnPopUp())
        return;
    const auto form = std::make_unique<TFirstTimePopUp>();
    // The constructor has fixed the size, so it is known before the window is shown. For the point
    // 400 across and 300 down, the 271 by 160 window goes to x = 400 - 135 = 265 and y = 300 - 80
    // = 220.
    form->move(centreLeft - form->width() / 2, centreTop - form->height() / 2);
    if (VisionImpairedActive) {
        // The text becomes a tab stop and starts with the focus, ahead of the buttons.
        form->TextLbl1->SetTabStop(true);
        form->TextLbl1->setFocus(Qt::OtherFocusReason);
    } else {
        form->BtnYes->setFocus(Qt::OtherFocusReason);
    }
    form->setWindowTitle(QStringLiteral("Qarn %1").arg(FirstRunPromptUnit::IncomeYear));
    // Closing the window counts as No.
    FirstRunPromptUnit::guideAnswer = RunModal(*form) == mrYes;
    // The box says "do not show" while the setting says "show", hence the negation. It is saved
    // after No or a closed window too.
    TQarnRegistry::SaveDisplayFirstTimePopUpToRegistry(!form->cbDontShowAgain->isChecked());
}
