/*
 * Adds speech, a host key handler and list-based text to a plain text editor. Keys pass through
 * KeyDown, where the speech key comes first, then the host's handler, then the editor itself.
 * Focus changes go through FEntry, which decides whether gaining the focus counts as an entry to
 * be spoken and announced.
 */
#include "Morvik/TaxMemo.h"

#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikSpeech.h"

#include <QtGui/QKeyEvent>

TTaxMemo::TTaxMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    InstallMorvikAccessibility();
}

// Two lines that each end in a break split into three parts, and the empty last one is dropped. A
// lone break gives one empty line.
QStringList TTaxMemo::Lines() const
{
    const QString text = toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TTaxMemo::SetLines(const QStringList& lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    // Keeps a last empty line, which Lines would otherwise read as a trailing break.
    if (!lines.isEmpty() && lines.last().isEmpty())
        text += QLatin1Char('\n');
    setPlainText(text);
}

std::unique_ptr<QStringList> TTaxMemo::MakeFieldList() const
{
    return std::make_unique<QStringList>(Lines());
}

QString TTaxMemo::GetControlText() const
{
    return fVIText + QStringLiteral("\r\n");
}

TAccessibleRole TTaxMemo::GetRole() const
{
    return isReadOnly() ? TAccessibleRole::StaticText : TAccessibleRole::Text;
}

QString TTaxMemo::AccessibleName() const
{
    return CaptionOf(this, fVIText);
}

QString TTaxMemo::AccessibleValue() const
{
    return toPlainText();
}

void TTaxMemo::SpeakSelf(const QString& hint) const
{
    TMorvikSpeech::Say(QStringLiteral("Memo"), QStringLiteral("Type in text"), fVIText, toPlainText(), hint);
}

void TTaxMemo::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxMemo::KeyDown(QKeyEvent* event)
{
    if (MorvikKeys::IsSpeechKey(event)) {
        SpeakSelf(fHint);
        event->accept();
        return;
    }
    if (OnKeyDown) {
        int key = event->key();
        QChar keyChar = MorvikKeys::TypedChar(event);
        OnKeyDown(this, key, keyChar, MorvikKeys::ShiftState(event));
        // The key is consumed only when both values are cleared. Changing them otherwise has no
        // effect on the memo, because the editor receives the original event.
        if (key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TTaxMemo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (FEntry.Enters(this, event->reason()))
        DoEnter();
}

void TTaxMemo::DoEnter()
{
    // Entry is spoken without the hint; the speech key adds it.
    SpeakSelf(QString());
    AnnounceFocus(this);
}

void TTaxMemo::focusOutEvent(QFocusEvent* event)
{
    FEntry.Exits(this, event->reason());
    QPlainTextEdit::focusOutEvent(event);
}
