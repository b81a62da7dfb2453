/*
 * Asks the user for one line of text in a modal dialog, with an optional set of allowed
 * characters. InputBox and InputQuery both go through ShowForm, which builds a dialog for the one
 * question, fills it, runs it and reads the edit after OK. While it is open, typed keys pass
 * through eInputKeyDown, pasted or dropped text through OnCheckText, and Tab is held back by the
 * event filter; all three go by fValidChars.
 */
#include "Morvik/RQMInputBox.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"

#include <QtGui/QKeyEvent>

#include <algorithm>
#include <memory>

TfInputBox::TfInputBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Input"));
    setFixedSize(241, 114);

    lytMain = new QWidget(this);
    lytMain->setObjectName(QStringLiteral("lytMain"));
    lytMain->setGeometry(0, 0, 241, 114);

    lWhatToEnter = new TTextLbl(lytMain);
    lWhatToEnter->setObjectName(QStringLiteral("lWhatToEnter"));
    lWhatToEnter->SetMode(tlmVisionImpaired);
    lWhatToEnter->setGeometry(8, 6, 225, 36);

    eInput = new TTaxEdit(lytMain);
    eInput->setObjectName(QStringLiteral("eInput"));
    eInput->setGeometry(8, 44, 225, 24);
    eInput->OnKeyDown = [this](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        eInputKeyDown(sender, key, keyChar, shift);
    };
    // A paste or a drop holds the allowed characters only, as typing does.
    eInput->OnCheckText = [this](QString& text) {
        return fValidChars.isEmpty() ||
               std::all_of(text.begin(), text.end(), [this](QChar c) { return fValidChars.contains(c); });
    };
    eInput->installEventFilter(this);

    bOK = new TTaxButton(QStringLiteral("OK"), lytMain);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setGeometry(72, 80, 75, 26);
    bOK->setDefault(true);
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);

    bCancel = new TTaxButton(QStringLiteral("Cancel"), lytMain);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bCancel->setGeometry(158, 80, 75, 26);
    // Cancel would otherwise become the default button on getting the focus and take Enter away
    // from OK.
    bCancel->setAutoDefault(false);
    connect(bCancel, &QPushButton::clicked, this, &TfInputBox::reject);
}

QString TfInputBox::InputBox(const QString& caption, const QString& question, const QString& defaultText,
                             const QString& validChars)
{
    QString value;
    // Cancel and OK on an empty edit both return empty text; a caller that must tell them apart
    // uses InputQuery.
    if (ShowForm(caption, question, defaultText, value, validChars))
        return value;
    return QString();
}

bool TfInputBox::InputQuery(const QString& caption, const QString& question, QString& value,
                            const QString& validChars)
{
    // The edit opens empty whatever value holds, and value is changed only on OK.
    return ShowForm(caption, question, QString(), value, validChars);
}

bool TfInputBox::ShowForm(const QString& caption, const QString& question, const QString& defaultText,
                          QString& value, const QString& validChars)
{
    const auto dialog = std::make_unique<TfInputBox>();
    dialog->setWindowTitle(caption);
    dialog->lWhatToEnter->FMSetText({question});
    dialog->eInput->setText(defaultText);
    dialog->fValidChars = validChars;
    // With no set given, eInputKeyDown would refuse every character, since an empty string
    // contains none, so the handler is taken off.
    if (validChars.isEmpty())
        dialog->eInput->OnKeyDown = nullptr;
    // The question names the edit for a screen reader in every mode.
    dialog->eInput->SetVIText(question);
    if (!VisionImpairedActive)
        dialog->bOK->setFocus(Qt::OtherFocusReason);
    if (RunModal(*dialog) != mrOk)
        return false;
    value = dialog->eInput->text();
    return true;
}

void TfInputBox::eInputKeyDown(QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    // The comparison is case-sensitive. With "0123456789" allowed, 7 passes, while a letter or an
    // arrow key falls through and is handed back as key 0 with a null character.
    if (!keyChar.isNull() && fValidChars.contains(keyChar))
        return;
    if (key == Qt::Key_Backspace || key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        return;
    key = 0;
    keyChar = QChar(0);
}

bool TfInputBox::eventFilter(QObject* watched, QEvent* event)
{
    // A swallowed Tab cannot move the focus out of the edit. Without a character set Tab works as
    // usual.
    if (watched == eInput && event->type() == QEvent::KeyPress && !fValidChars.isEmpty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfInputBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfInputBox::FormShow()
{
    // The focus rests in the edit also when OK was focused before.
    eInput->setFocus(Qt::OtherFocusReason);
    eInput->DoSetEnabled(true, false);
}

void TfInputBox::keyReleaseEvent(QKeyEvent* event)
{
    QDialog::keyReleaseEvent(event);
    FormKeyUp(event->key());
}

void TfInputBox::FormKeyUp(int key)
{
    // An Escape whose press has not ended the dialog ends it on release, with the same result as
    // Cancel.
    if (key == Qt::Key_Escape)
        done(mrCancel);
}

void TfInputBox::reject()
{
    // QDialog calls reject for an Escape press too, so that and the Cancel button end with the
    // same mrCancel.
    done(mrCancel);
}
