/*
 * Shows the program's message boxes on QMessageBox and passes file requests on to the platform's
 * file dialog. A request's button flags pick rows of one table, and each button made carries its
 * modal result as a property. When the box closes, MessageDlg reads the answer from the clicked
 * button, so exec's own return value is not used. One static object, installed as the dialog
 * service, holds the flag that tells whether a box is up.
 */
#include "shell/QarnMessageBoxes.h"

#include "shell/QarnFileDialogs.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <memory>

namespace QarnMessageBoxesUnit {

const char* const ModalResultProperty = "ModalResult";

struct TButtonSpec {
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard; // NoButton: the platform has none of its own
    int modalResult;
};

// In the order of the button enumeration.
const TButtonSpec Buttons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
    {mbAll, QMessageBox::NoButton, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbHelp, QMessageBox::Help, mrHelp},
    {mbClose, QMessageBox::Close, mrClose},
};

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    // There is no default label: mtCustom and a value outside the enumeration both end at NoIcon.
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace QarnMessageBoxesUnit

QString TQarnMessageBoxes::TitleOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QStringLiteral("Warning");
    case mtError:
        return QStringLiteral("Error");
    case mtInformation:
        return QStringLiteral("Information");
    case mtConfirmation:
        return QStringLiteral("Confirmation");
    case mtCustom:
        // A custom box has no kind to name, so it carries the program's caption.
        break;
    }
    return QarnCaption;
}

QMessageBox* TQarnMessageBoxes::CreateBox(const MessageBoxRequest& request)
{
    using namespace QarnMessageBoxesUnit;
    auto* box = new QMessageBox(QApplication::activeWindow());
    box->setIcon(IconOf(request.type));
    box->setWindowTitle(TitleOf(request.type));
    // Messages quote what the user typed and downloaded: shown as it is, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(request.displayText);
    for (const TButtonSpec& spec : Buttons) {
        // The buttons are a set of flags: Yes | Cancel makes two buttons, and a bit without a row
        // in the table makes none.
        if (!(request.buttons & spec.button))
            continue;
        // QMessageBox has no standard "All" button, so that row adds one by text and role.
        QAbstractButton* button = spec.standard != QMessageBox::NoButton
                                      ? box->addButton(spec.standard)
                                      : box->addButton(QStringLiteral("All"), QMessageBox::AcceptRole);
        button->setProperty(ModalResultProperty, spec.modalResult);
        if (spec.button == request.defaultButton)
            if (auto* push = qobject_cast<QPushButton*>(button))
                box->setDefaultButton(push);
    }
    // With no known button in the request, QMessageBox would add an OK of its own when shown,
    // without the property, and its click would read as 0; this one answers mrOk.
    if (box->buttons().isEmpty()) {
        QAbstractButton* ok = box->addButton(QMessageBox::Ok);
        ok->setProperty(ModalResultProperty, int(mrOk));
    }
    // The row of buttons would pass its focus on to the default one and so claim the focus
    // beside it: the reader is to hear one focused button.
    if (auto* row = box->findChild<QDialogButtonBox*>())
        row->setFocusProxy(nullptr);
    return box;
}

int TQarnMessageBoxes::MessageDlg(const MessageBoxRequest& request)
{
    const std::unique_ptr<QMessageBox> box(CreateBox(request));
    // Set just around exec, whose event loop lets other code ask IsShowingMessageDialog while the
    // box is up.
    fShowing = true;
    box->exec();
    fShowing = false;
    const QAbstractButton* clicked = box->clickedButton();
    // Closed without a button of ours: no answer.
    return clicked ? clicked->property(QarnMessageBoxesUnit::ModalResultProperty).toInt() : int(mrNone);
}

void InstallQarnMessageBoxes()
{
    // Static, since the service is installed by address and must outlive this call.
    static TQarnMessageBoxes boxes;
    InstallDialogService(&boxes);
}

bool TQarnMessageBoxes::FileDialog(const FileDialogRequest& request, QString& fileName)
{
    return ShowQarnFileDialog(request, fileName);
}
