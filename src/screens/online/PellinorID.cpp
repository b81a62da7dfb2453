#include "screens/online/PellinorID.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/MessageDlg.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace PellinorIDUnit {

TTaxEdit* NewIdEdit(const char* name, QWidget* parent)
{
    auto* edit = new TTaxEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->SetValidChars(QStringLiteral("A..Z,a..z,0..9"));
    edit->setMaxLength(10);
    return edit;
}

} // namespace PellinorIDUnit

TPellinorIDForm::TPellinorIDForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PellinorIDForm"));
    setWindowTitle(QStringLiteral("Pellinor volunteer"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("If you are a Pellinor volunteer, please enter both your volunteer ID and centre ID."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    edtVolunteerId = PellinorIDUnit::NewIdEdit("edtVolunteerId", this);
    edtCentreId = PellinorIDUnit::NewIdEdit("edtCentreId", this);
    form->addRow(QStringLiteral("Volunteer ID"), edtVolunteerId);
    form->addRow(QStringLiteral("Centre ID"), edtCentreId);
    layout->addLayout(form);
    auto* notVolunteer = new QLabel(QStringLiteral("If you are not a Pellinor volunteer, click Cancel and then unselect "
                                                   "'Pellinor volunteer' option from the Tools menu."),
                                    this);
    notVolunteer->setWordWrap(true);
    layout->addWidget(notVolunteer);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new TTaxButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    btnCancel = new TTaxButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    for (TTaxEdit* edit : {edtVolunteerId, edtCentreId})
        connect(edit, &QLineEdit::textChanged, this, [this] { edtVolunteerIdChange(); });
    btnOk->setEnabled(false);
}

void TPellinorIDForm::edtVolunteerIdChange()
{
    btnOk->setEnabled(!edtVolunteerId->text().isEmpty() && !edtCentreId->text().isEmpty());
}

bool TPellinorIDForm::Execute(QString& volunteerId, QString& centreId)
{
    const auto dialog = std::make_unique<TPellinorIDForm>();
    if (RunModal(*dialog) != mrOk)
        return false;
    volunteerId = dialog->edtVolunteerId->text();
    centreId = dialog->edtCentreId->text();
    return true;
}
