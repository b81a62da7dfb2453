/*
 * Keeps a radio button's state in step with its group and makes it usable by keyboard, speech and
 * screen reader. Mouse clicks, Space and Enter end in the platform's clicked signal, which Init
 * routes to Click(), where the focused control is announced again. The host loads state through
 * SetIsChecked, which sends no clicked signal. Focus events pass through FEntry, which decides
 * whether an arrival counts as an entry to be spoken.
 */
#include "Morvik/TaxRadioButton.h"

#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/MorvikStyle.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>

TTaxRadioButton::TTaxRadioButton(QWidget* parent) : QRadioButton(parent)
{
    Init();
}

TTaxRadioButton::TTaxRadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    Init();
}

void TTaxRadioButton::Init()
{
    InstallMorvikAccessibility();
    setFont(ControlFont(12, false));
    // Without tracking, move events come only while a mouse button is held, and the hint would not
    // appear on hovering.
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

// State ------------------------------------------------------------------------------------

void TTaxRadioButton::HandleUnCheckedBug()
{
    TTaxRadioButton* companion = fUnCheckedBugFixButton;
    // isHidden() reads the companion's own hidden state: one that is merely on a page not shown
    // does not count, and nothing happens.
    if (!isChecked() || !companion || !companion->isHidden())
        return;
    try {
        companion->setChecked(true);
    } catch (...) {
        // Handlers of the toggled signal run inside setChecked; if one throws, the companion must
        // still end up hidden.
        companion->hide();
        throw;
    }
    companion->hide();
}

void TTaxRadioButton::SetIsChecked(bool value)
{
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // Exclusivity is lifted just for the one call, since an exclusive group ignores unchecking its
    // checked button. Turning it back on selects nothing, so the group stays without a choice.
    if (QButtonGroup* buttons = group(); buttons && buttons->exclusive()) {
        buttons->setExclusive(false);
        setChecked(false);
        buttons->setExclusive(true);
        return;
    }
    // Outside an exclusive group, the buttons of one parent exclude each other through
    // autoExclusive, which blocks unchecking in the same way; the earlier setting is put back.
    const bool wasAutoExclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(wasAutoExclusive);
}

void TTaxRadioButton::SetAnswerField(int field, const QString& answer)
{
    fAnswerField = field;
    fAnswer = answer;
}

// Speaking ---------------------------------------------------------------------------------

void TTaxRadioButton::SpeakSelf(const QString& hint) const
{
    TMorvikSpeech::Say(QStringLiteral("Radio Button"), QStringLiteral("To change the selection press up or down arrow"),
                       fVIText, hint, isChecked(), QStringLiteral("Checked"), QStringLiteral("Not checked"));
}

QString TTaxRadioButton::GetControlText() const
{
    // With fVIText "GST", caption "Yes" and the button checked, the text is "GST Yes Selected
    // press space radio button ".
    const QString state = isChecked() ? QStringLiteral("Selected") : QStringLiteral("Not selected");
    return fVIText + QLatin1Char(' ') + text() + QLatin1Char(' ') + state +
           QStringLiteral(" press space radio button ");
}

TAccessibleRole TTaxRadioButton::GetRole() const
{
    return TAccessibleRole::RadioButton;
}

QString TTaxRadioButton::AccessibleName() const
{
    return CaptionOf(this, SpokenAndCaption(fVIText, text()));
}

QString TTaxRadioButton::AccessibleDescription() const
{
    return QStringLiteral("press space");
}

// Keys, focus and mouse ----------------------------------------------------------------------

void TTaxRadioButton::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxRadioButton::KeyDown(QKeyEvent* event)
{
    if (MorvikKeys::IsSpeechKey(event)) {
        SpeakSelf(fHint);
        event->accept();
        return;
    }
    if (MorvikKeys::IsEnter(event->key())) {
        // Enter is handed on as Space, keeping modifiers and repeat state. This only presses the
        // button down; keyReleaseEvent must translate the release too, or the click would never
        // follow.
        QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                        quint16(event->count()));
        QRadioButton::keyPressEvent(&space);
        event->setAccepted(space.isAccepted());
        return;
    }
    QRadioButton::keyPressEvent(event);
}

void TTaxRadioButton::keyReleaseEvent(QKeyEvent* event)
{
    // The button is selected when Space comes up; so is it for Enter.
    if (MorvikKeys::IsEnter(event->key())) {
        QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                        quint16(event->count()));
        QRadioButton::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
        return;
    }
    QRadioButton::keyReleaseEvent(event);
}

void TTaxRadioButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    // Depends on focusOutEvent reporting the departures to the same FEntry.
    if (FEntry.Enters(this, event->reason()))
        DoEnter();
}

void TTaxRadioButton::DoEnter()
{
    SpeakSelf(QString());
    AnnounceFocus(this);
}

void TTaxRadioButton::Click()
{
    // The state is part of the control text: let the reader read the focused control again.
    if (parentWidget())
        AnnounceFocus(QApplication::focusWidget());
}

void TTaxRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    QRadioButton::mouseMoveEvent(event);
    // The position is in the button's own coordinates and is passed again on each move.
    if (!fHint.isEmpty()) {
        const QPointF at = event->position();
        IQarnCtrlCommonInterfaceMethods::ShowHint(this, fHint, float(at.x()), float(at.y()));
    }
}

void TTaxRadioButton::leaveEvent(QEvent* event)
{
    QRadioButton::leaveEvent(event);
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
}

void TTaxRadioButton::focusOutEvent(QFocusEvent* event)
{
    FEntry.Exits(this, event->reason());
    QRadioButton::focusOutEvent(event);
}
