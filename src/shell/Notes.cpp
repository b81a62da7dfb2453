/*
 * Shows a modal notepad whose text lives in a list field. Showing the form runs FormShow, which
 * joins the list into the memo; ending it runs done, where FormClose splits the memo back into the
 * list. The modified flag covers only edits made after loading, and decides whether the return is
 * marked as changed, not whether the text is written.
 */
#include "shell/Notes.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace NotesUnit {

// The memo's lines: an empty memo has none.
QStringList MemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    // Splitting an empty string would give one empty entry, so without this test an empty memo
    // would be stored as one blank line.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

} // namespace NotesUnit

TNotesForm::TNotesForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NotesForm"));
    setWindowTitle(QStringLiteral("Your Notes"));
    resize(597, 320);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TopPanel = new TQarnPanel(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(49);
    layout->addWidget(TopPanel);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    TextLbl1 = new TTextLbl(TopPanel);
    TextLbl1->setObjectName(QStringLiteral("TextLbl1"));
    TextLbl1->setFont(font);
    TextLbl1->SetMode(tlmVisionImpaired);
    TextLbl1->setGeometry(8, 6, 490, 38);
    TextLbl1->FMSetText(
        {QStringLiteral("Use the following notepad to jot down anything you want to remember while using this"),
         QStringLiteral("application. This will <bold>NOT</bold> be sent to the KVO.")});

    BtnCancel = new TTaxButton(QStringLiteral("Close"), TopPanel);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(510, 12, 75, 26);
    BtnCancel->setAutoDefault(false);
    // mrCancel discards nothing: done writes the notes back whatever the result.
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    Notes = new QPlainTextEdit(this);
    Notes->setObjectName(QStringLiteral("Notes"));
    // The label above explains the pad; the pad itself is named like the window.
    Notes->setAccessibleName(QStringLiteral("Your Notes"));
    layout->addWidget(Notes, 1);
    // Filling the memo in FormShow emits this signal too; fLoading keeps that from counting as an
    // edit.
    connect(Notes, &QPlainTextEdit::textChanged, this, [this] {
        if (!fLoading)
            modified = true;
    });
}

void TNotesForm::Execute(QWidget* parent)
{
    const auto form = std::make_unique<TNotesForm>(parent);
    RunModal(*form);
}

void TNotesForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TNotesForm::FormShow()
{
    Notes->setFocus(Qt::OtherFocusReason);
    fLoading = true;
    if (FieldType(NotesField) == dtList) {
        // A list field may still have no list; it gets an empty one so that the join below has
        // something to read.
        if (!GetFieldLst(NotesField))
            SetFieldLst(NotesField, new QStringList);
        Notes->setPlainText(GetFieldLst(NotesField)->join(QLatin1Char('\n')));
    } else {
        Notes->clear();
    }
    fLoading = false;
    modified = false;
    // Runs last so that the explanatory label, not the memo, ends up with the focus.
    if (VisionImpairedActive) {
        TextLbl1->SetTabStop(true);
        TextLbl1->setFocus(Qt::OtherFocusReason);
        AnnounceFocus(TextLbl1);
    }
}

void TNotesForm::FormClose()
{
    if (modified)
        DataChanged = true;
    // FormShow leaves a field of another type alone, so the list may have to be set up here before
    // it is filled.
    if (FieldType(NotesField) != dtList || !GetFieldLst(NotesField)) {
        InitField(NotesField, dtList);
        SetFieldLst(NotesField, new QStringList);
    }
    QStringList* lines = GetFieldLst(NotesField);
    lines->clear();
    lines->append(NotesUnit::MemoLines(Notes));
}

void TNotesForm::done(int result)
{
    // The title bar's close button and Escape also end in done, so they save as well.
    FormClose();
    QDialog::done(result);
}
