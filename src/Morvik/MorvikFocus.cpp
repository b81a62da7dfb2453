#include "Morvik/MorvikFocus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace MorvikFocusUnit {

QPointer<QWidget> pending;
bool requested = false;
// The request came from a control's exit handling, that is from a focus change.
bool requestedOnExit = false;
int exitDepth = 0;

void GiveBack()
{
    QPointer<QWidget> control = pending;
    if (control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
    pending = nullptr;
    requested = false;
    requestedOnExit = false;
}

} // namespace MorvikFocusUnit

void TFocusKeeper::KeepFocus(QWidget* control)
{
    using namespace MorvikFocusUnit;
    if (!control || requested)
        return;
    pending = control;
    requested = true;
    requestedOnExit = exitDepth > 0;
    // Queued on the application, so the request is settled even if the control goes.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &MorvikFocusUnit::GiveBack, Qt::QueuedConnection);
}

bool TFocusKeeper::IsPassingThrough(const QWidget* control)
{
    using namespace MorvikFocusUnit;
    return requested && pending && pending != control;
}

bool TFocusKeeper::IsReturning(const QWidget* control)
{
    using namespace MorvikFocusUnit;
    return requested && pending && pending == control;
}

bool TFocusKeeper::FocusKeptFrom(const QWidget* control)
{
    if (!control)
        return false;
    // Taken back from the focus change that brought it here (a request made elsewhere,
    // by a handler, is no refusal of this press).
    if (IsPassingThrough(control))
        return MorvikFocusUnit::requestedOnExit;
    // A control that a click does not focus never had the focus to lose.
    if ((control->focusPolicy() & Qt::ClickFocus) != Qt::ClickFocus)
        return false;
    const QWidget* focused = QApplication::focusWidget();
    return focused && focused != control && !control->isAncestorOf(focused) && control->isActiveWindow() &&
           focused->window() == control->window();
}

QWidget* TFocusKeeper::Returning()
{
    using namespace MorvikFocusUnit;
    return requested ? pending.data() : nullptr;
}

TFocusMove TFocusKeeper::Classify(const QWidget* control, Qt::FocusReason reason)
{
    if (IsReturning(control))
        return TFocusMove::Return;
    if (IsPassingThrough(control))
        return TFocusMove::PassThrough;
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return TFocusMove::WindowSwitch;
    return TFocusMove::Real;
}

TFocusKeeper::TExitScope::TExitScope()
{
    ++MorvikFocusUnit::exitDepth;
}

TFocusKeeper::TExitScope::~TExitScope()
{
    --MorvikFocusUnit::exitDepth;
}

bool TFocusKeeper::ExitUnderWay()
{
    return MorvikFocusUnit::exitDepth > 0;
}
