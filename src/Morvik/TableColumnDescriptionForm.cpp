/*
 * Builds a short text, shows it in a modal dialog and moves the focus to it a moment later. Both
 * static entry points follow one order: create the dialog, set its fields, call UpdateDisplay,
 * then run it modally. The label is thus filled and the timer already running when the modal loop
 * starts, and the timer's tick does the focusing from within that loop.
 */
#include "Morvik/TableColumnDescriptionForm.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/MessageDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <memory>

QString CleanString(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // "A\r\nB" becomes "A B": the first control character is appended as a blank, the second
        // is dropped because the result already ends in one. A single leading or trailing blank
        // stays.
        const QChar next = c.unicode() < 32 ? QLatin1Char(' ') : c;
        if (next == QLatin1Char(' ') && result.endsWith(QLatin1Char(' ')))
            continue;
        result.append(next);
    }
    return result;
}

TTableColumnDescriptionForm::TTableColumnDescriptionForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TableColumnDescriptionForm"));
    setWindowTitle(QStringLiteral("Table Column Description Dialog"));
    resize(574, 360);

    lblColumnDesc = new TTextLbl(this);
    lblColumnDesc->setObjectName(QStringLiteral("lblColumnDesc"));
    lblColumnDesc->setGeometry(16, 12, 542, 300);
    lblColumnDesc->SetMode(tlmStandard);
    lblColumnDesc->SetLineSpacing(10);
    lblColumnDesc->SetCalculateHeight(true);
    lblColumnDesc->SetTabStop(true);

    btnClose = new TTaxButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(474, 326, 84, 26);
    // Without this QDialog could take Close as its default button, and Enter on the label would
    // close the dialog.
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrClose); });

    tmrLabelFocus = new QTimer(this);
    tmrLabelFocus->setObjectName(QStringLiteral("tmrLabelFocus"));
    tmrLabelFocus->setInterval(LabelFocusDelay);
    connect(tmrLabelFocus, &QTimer::timeout, this, &TTableColumnDescriptionForm::tmrLabelFocusTimer);
}

void TTableColumnDescriptionForm::Execute(const QString& heading, const QString& attentionText)
{
    const auto dialog = std::make_unique<TTableColumnDescriptionForm>();
    dialog->fColumnHeading = CleanString(heading);
    dialog->fAttentionText = CleanString(attentionText);
    dialog->UpdateDisplay();
    RunModal(*dialog);
}

void TTableColumnDescriptionForm::ExecuteCustom(const QString& title, const QString& text)
{
    const auto dialog = std::make_unique<TTableColumnDescriptionForm>();
    dialog->setWindowTitle(title);
    dialog->fCustomText = text;
    dialog->fCustom = true;
    dialog->UpdateDisplay();
    RunModal(*dialog);
}

void TTableColumnDescriptionForm::UpdateDisplay()
{
    QStringList lines;
    if (fCustom) {
        lines << QLatin1Char('\r') + fCustomText;
    } else {
        const QString name =
            fColumnHeading.isEmpty() ? QStringLiteral("unknown") : QLatin1Char('"') + fColumnHeading + QLatin1Char('"');
        QString text = QLatin1Char('\r') + QStringLiteral("The heading for this column is ") + name + QLatin1Char('.');
        // The length counts the leading carriage return, the quotes and the full stop, 35
        // characters beside the heading. A heading of 60 characters gives 95 and stays whole; one
        // of 61 gives 96 and is wrapped.
        if (text.size() > LineWidth) {
            QStringList wrapped;
            LongStringFormat(text, LineWidth, &wrapped);
            text = wrapped.join(QLatin1Char('\r'));
        }
        lines << text;
        if (!fAttentionText.isEmpty())
            lines << QStringLiteral("The following text is associated with this column:") << fAttentionText;
    }
    lblColumnDesc->FMSetText(lines);
    // Pending events are handled before the timer starts, so the time they take does not eat into
    // the delay.
    QCoreApplication::processEvents();
    tmrLabelFocus->start();
}

void TTableColumnDescriptionForm::reject()
{
    // QDialog calls this for Escape and for closing the window; going straight to done gives both
    // the result mrClose instead of Rejected.
    done(mrClose);
}

void TTableColumnDescriptionForm::tmrLabelFocusTimer()
{
    // The timer repeats by default. Left running, it would pull the focus back to the label every
    // 300 ms and the user could not stay on Close.
    tmrLabelFocus->stop();
    lblColumnDesc->setFocus(Qt::OtherFocusReason);
    AnnounceFocus(lblColumnDesc);
}
