/*
 * A check box that speaks its state, toggles on Enter as well as Space and colours itself when an
 * answer is required. Enter is turned into a Space event for both press and release, so QCheckBox
 * does the toggling and sends its usual signals. Each click by the user then ends in Click, which
 * has the focused control announced again with its new state. CheckYesNoCheckBoxes works apart
 * from the class, on any check boxes that share a parent.
 */
#include "Morvik/TaxCheckBox.h"

#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/MorvikStyle.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

TTaxCheckBox::TTaxCheckBox(QWidget* parent) : QCheckBox(parent)
{
    Init();
}

TTaxCheckBox::TTaxCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    Init();
}

void TTaxCheckBox::Init()
{
    InstallMorvikAccessibility();
    // Only the size is the control's own; family and weight follow the screen.
    QFont shown = font();
    shown.setPixelSize(12);
    setFont(shown);
    setMouseTracking(true);
    // The clicked signal comes from the user's mouse or keys, not from setChecked, so filling a
    // screen by code does not set off announcements.
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TTaxCheckBox::SetRequiredField(bool value)
{
    if (FRequiredField == value)
        return;
    FRequiredField = value;
    StartRequiredTrigger();
}

void TTaxCheckBox::StartRequiredTrigger()
{
    SetControlColour(this, QPalette::Base, FRequiredField ? MorvikColours::Required : MorvikColours::Normal);
}

void TTaxCheckBox::ApplyStyle()
{
    // A style or enabled change can undo the required colour, so it is set again here. A focused
    // or disabled box is left as it is, and so is one that is not required.
    if (FRequiredField && isEnabled() && !hasFocus())
        StartRequiredTrigger();
}

void TTaxCheckBox::changeEvent(QEvent* event)
{
    // The base class handles the change first, so that the colour is applied on top of the new
    // style.
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::EnabledChange)
        ApplyStyle();
}

// Speaking ---------------------------------------------------------------------------------

void TTaxCheckBox::SpeakSelf(bool onEntry, const QString& hint) const
{
    if (fActsAsRadioButton_VI) {
        TMorvikSpeech::Say(onEntry ? QStringLiteral("Radio Combo") : QStringLiteral("Radio Button"),
                           QStringLiteral("To change the state press space"), fVIText, hint, isChecked(),
                           QStringLiteral("Selected"), QStringLiteral("Unselected"));
    } else {
        TMorvikSpeech::Say(QStringLiteral("ComboBox"), QStringLiteral("To change the state press space"), fVIText,
                           hint, isChecked(), QStringLiteral("Checked"), QStringLiteral("Unchecked"));
    }
}

QString TTaxCheckBox::GetControlText() const
{
    const QString state = isChecked() ? QStringLiteral("Checked") : QStringLiteral("Not Checked");
    return fVIText + QLatin1Char(' ') + text() + QLatin1Char(' ') + state + QStringLiteral(" press space check box ");
}

TAccessibleRole TTaxCheckBox::GetRole() const
{
    // A box of a choose-one set speaks as a radio button.
    return fActsAsRadioButton_VI ? TAccessibleRole::RadioButton : TAccessibleRole::CheckBox;
}

QString TTaxCheckBox::AccessibleName() const
{
    const QString own = SpokenAndCaption(fVIText, text());
    // An answer box ("Yes", "No") is read after the question it answers, else a bare
    // "Yes" tells the listener nothing.
    const auto* question = dynamic_cast<const IMorvikAccessible*>(fLabelControl.data());
    // With a label named "Are you married?" and a box "Yes" the result is "Are you married? Yes".
    // The cast gives null both for a missing label and for one that is not accessible in this way;
    // CaptionOf then finds the name.
    if (question && !own.isEmpty()) {
        const QString asked = question->AccessibleName();
        if (!asked.isEmpty())
            return asked + QLatin1Char(' ') + own;
    }
    return CaptionOf(this, own, fLabelControl.data());
}

QString TTaxCheckBox::AccessibleDescription() const
{
    return QStringLiteral("press space");
}

// Keys, focus and mouse ----------------------------------------------------------------------

void TTaxCheckBox::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxCheckBox::KeyDown(QKeyEvent* event)
{
    if (MorvikKeys::IsSpeechKey(event)) {
        SpeakSelf(false, fHint);
        event->accept();
        return;
    }
    if (MorvikKeys::IsEnter(event->key())) {
        // The copy keeps type, modifiers and repeat state, so holding Enter down behaves like
        // holding Space down.
        QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                        quint16(event->count()));
        QCheckBox::keyPressEvent(&space);
        // The base class judged the copy, so its verdict is carried over to the real event;
        // otherwise the parent could get a key that was already used.
        event->setAccepted(space.isAccepted());
        return;
    }
    QCheckBox::keyPressEvent(event);
}

void TTaxCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    // The box toggles when Space comes up; so does it for Enter.
    if (MorvikKeys::IsEnter(event->key())) {
        QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                        quint16(event->count()));
        // QCheckBox marks the box as pressed on the key press and clicks it on the release.
        // Translating only one of the two would leave it pressed or never toggle it.
        QCheckBox::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
        return;
    }
    QCheckBox::keyReleaseEvent(event);
}

void TTaxCheckBox::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    if (FEntry.Enters(this, event->reason()))
        DoEnter();
}

void TTaxCheckBox::DoEnter()
{
    // The empty hint keeps the entry speech short; the speech key gives the hint in full.
    SpeakSelf(true, QString());
    AnnounceFocus(this);
}

void TTaxCheckBox::Click()
{
    // The state is part of the control text: let the reader read the focused control again.
    if (parentWidget())
        AnnounceFocus(QApplication::focusWidget());
}

void TTaxCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QCheckBox::mouseMoveEvent(event);
    if (!fHint.isEmpty()) {
        const QPointF at = event->position();
        IQarnCtrlCommonInterfaceMethods::ShowHint(this, fHint, float(at.x()), float(at.y()));
    }
}

void TTaxCheckBox::leaveEvent(QEvent* event)
{
    QCheckBox::leaveEvent(event);
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
}

void TTaxCheckBox::focusOutEvent(QFocusEvent* event)
{
    FEntry.Exits(this, event->reason());
    QCheckBox::focusOutEvent(event);
}

void CheckYesNoCheckBoxes(QObject* checkBox, bool mirror)
{
    const QCheckBox* box = qobject_cast<QCheckBox*>(checkBox);
    if (!box || !box->parent())
        return;
    // The state is read once before the loop, because setChecked sends toggled, and a handler of
    // it could change this box halfway through.
    const bool checked = box->isChecked();
    for (QObject* child : box->parent()->children()) {
        QCheckBox* other = qobject_cast<QCheckBox*>(child);
        if (!other || other == box)
            continue;
        // With mirror, unticking Yes ticks No. Without it, unticking Yes leaves No alone, so both
        // can be empty. As setChecked does not send clicked, a clicked handler that calls this
        // function is not started again for the siblings.
        if (mirror)
            other->setChecked(!checked);
        else if (checked)
            other->setChecked(false);
    }
}
