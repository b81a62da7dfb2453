/*
 * Asks the user to confirm before the program goes online and turns the answer into a bool.
 * ConnectedToInternet creates the dialog and runs it modally; the constructor builds the text and
 * the two buttons, then calls FormCreate for the title and the starting focus. Each button closes
 * the dialog with its own result code, and reject gives Escape the same code as Cancel.
 */
#include "screens/online/ConnectToInternet.h"

#include "screens/common/AgencyAddress.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/VariableManager.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace ConnectToInternetUnit {

// One entry per paragraph; the empty second entry leaves a gap between the prompt and the safety
// advice.
QStringList Text()
{
    const QString address = AgencyAddress(QStringLiteral("OnlineSafetyURL"), QStringLiteral("https://www.staysmartonline.gov.au"));
    return {QStringLiteral("Qarn will now connect to the KVO. Select OK to continue."), QString(),
            QStringLiteral("<bold>Keep your computer safe online</bold>"),
            QStringLiteral("Before you go online, install the latest updates for your operating system, your web "
                           "browser and your security software."),
            QStringLiteral("For more on staying safe online, visit %1.").arg(AgencyLink(address, QStringLiteral("Stay Smart Online")))};
}

} // namespace ConnectToInternetUnit

// CustomizeWindowHint with only the title hint asks for a title bar without the usual close
// button, so the user answers with a button or the keyboard.
TConnectToInternetForm::TConnectToInternetForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ConnectToInternetForm"));
    auto* layout = new QVBoxLayout(this);
    TextLbl = new TTextLbl(this);
    TextLbl->setObjectName(QStringLiteral("TextLbl"));
    TextLbl->setFixedWidth(440);
    TextLbl->SetCalculateHeight(true);
    TextLbl->FMSetText(ConnectToInternetUnit::Text());
    layout->addWidget(TextLbl);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkayButton = new TTaxButton(QStringLiteral("OK"), this);
    OkayButton->setObjectName(QStringLiteral("OkayButton"));
    OkayButton->setDefault(true);
    connect(OkayButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    CancelButton = new TTaxButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // With auto-default off, Cancel does not take over as the default button when it gets the
    // focus; OK keeps that role.
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
    buttons->addWidget(OkayButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Comes last because FormCreate uses the label and both buttons.
    FormCreate();
}

void TConnectToInternetForm::FormCreate()
{
    setWindowTitle(TVariableManager::ReplaceVariables(QStringLiteral("Qarn <@TaxYear>")));
    if (VisionImpairedActive) {
        // The screen reader reads the text before the buttons.
        TextLbl->setFocusPolicy(Qt::StrongFocus);
        // Each call places its second widget after its first, so the two calls chain text, OK and
        // Cancel in that order.
        setTabOrder(TextLbl, OkayButton);
        setTabOrder(OkayButton, CancelButton);
        TextLbl->setFocus(Qt::OtherFocusReason);
    } else {
        OkayButton->setFocus(Qt::OtherFocusReason);
    }
}

// QDialog calls this for Escape. The override closes with mrCancel in place of Qt's own Rejected
// code.
void TConnectToInternetForm::reject()
{
    done(mrCancel);
}

bool ConnectedToInternet()
{
    const auto dialog = std::make_unique<TConnectToInternetForm>();
    // Any result other than mrOk counts as a refusal.
    return RunModal(*dialog) == mrOk;
}
