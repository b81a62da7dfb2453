/*
 * A push button that speaks on entry and on the speech key, and gives the screen reader its name
 * and description from the caption and fVIText. Focus-in and focus-out share FEntry, which decides
 * whether a focus change counts as an entry and so whether anything is said. Keys other than the
 * speech key go on to QPushButton, as do mouse presses unless another control has taken the focus
 * back.
 */
#include "Morvik/TaxButton.h"

#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

TTaxButton::TTaxButton(QWidget* parent) : QPushButton(parent)
{
    Init();
}

TTaxButton::TTaxButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    Init();
}

void TTaxButton::Init()
{
    InstallMorvikAccessibility();
    // Family and size are the button's own; the weight follows the screen.
    QFont shown = font();
    shown.setFamily(QStringLiteral("Arial"));
    shown.setPixelSize(11);
    setFont(shown);
    // Without tracking, Qt sends move events only while a mouse button is down, and the hint would
    // not show on hovering.
    setMouseTracking(true);
}

void TTaxButton::SpeakSelf(const QString& hint) const
{
    TMorvikSpeech::Say(QStringLiteral("Button"), QStringLiteral("To activate press space bar"), fVIText, text(), hint);
}

QString TTaxButton::GetControlText() const
{
    return text() + QStringLiteral(" Press space ") + fVIText;
}

TAccessibleRole TTaxButton::GetRole() const
{
    return TAccessibleRole::Button;
}

QString TTaxButton::AccessibleName() const
{
    QString caption = text();
    // Drops an ampersand that no other one follows: "&Save" is read as "Save", and "A && B" as "A
    // & B", the same as it looks on screen.
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return AccessibleLine(caption);
}

QString TTaxButton::AccessibleDescription() const
{
    return AccessibleLine(QStringLiteral("Press space ") + fVIText);
}

void TTaxButton::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxButton::KeyDown(QKeyEvent* event)
{
    if (MorvikKeys::IsSpeechKey(event)) {
        // Asked for by key, the speech includes the hint; DoEnter passes an empty one to keep the
        // entry short.
        SpeakSelf(fHint);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TTaxButton::focusInEvent(QFocusEvent* event)
{
    // Speaks before the platform's own entry handling.
    if (FEntry.Enters(this, event->reason()))
        DoEnter();
    QPushButton::focusInEvent(event);
}

void TTaxButton::DoEnter()
{
    SpeakSelf(QString());
    AnnounceFocus(this);
}

bool TTaxButton::FocusTakenBackFrom(const QWidget* control)
{
    return QarnGrid::CellKeptFocusFrom(control) || TTaxEdit::EditKeptFocusFrom(control);
}

void TTaxButton::mousePressEvent(QMouseEvent* event)
{
    // The click gave this button the focus and a control that refused to be left took
    // it back: the button is not pressed, so no click follows.
    if (event->button() == Qt::LeftButton && FocusTakenBackFrom(this)) {
        // An ignored press would go on to the parent widget, so it is accepted although nothing is
        // done with it.
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void TTaxButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (!fHint.isEmpty()) {
        const QPointF at = event->position();
        IQarnCtrlCommonInterfaceMethods::ShowHint(this, fHint, float(at.x()), float(at.y()));
    }
}

void TTaxButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
}

void TTaxButton::focusOutEvent(QFocusEvent* event)
{
    // FEntry must hear of each exit with its reason, because the next focusInEvent asks it whether
    // the focus really enters.
    FEntry.Exits(this, event->reason());
    QPushButton::focusOutEvent(event);
}
