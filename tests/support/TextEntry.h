// The ways text enters a control besides its keys: the context menu's Paste, a drop and a
// mouse pick from an open list.
#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

namespace qarn::test {

// Clicks the row of an open drop-down list, as a user picks a line with the mouse.
inline void ClickListRow(QAbstractItemView* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
}

// The ways a user picks a line of a drop-down list.
enum class TPickWay { Arrows, Typing, Mouse };

// Picks a line the way given: Down pressed downs times, the text typed, or the list opened
// and its row clicked. False when the list would not open for the mouse.
inline bool PickLine(QComboBox* combo, TPickWay way, int downs, const QString& typed, int row)
{
    switch (way) {
    case TPickWay::Arrows:
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        return true;
    case TPickWay::Typing:
        QTest::keyClicks(combo, typed);
        return true;
    case TPickWay::Mouse:
        combo->showPopup();
        if (!combo->view() || !combo->view()->isVisible())
            return false;
        ClickListRow(combo->view(), row);
        return true;
    }
    return false;
}

// Opens the control's context menu as a right click does and chooses the action whose
// text starts with caption ("&Paste", "Cu&t").
inline void ChooseFromContextMenu(QWidget* control, const QString& caption)
{
    // Chosen once the menu is open (it runs its own event loop).
    QMetaObject::invokeMethod(
        control,
        [caption] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            for (QAction* action : popup->actions())
                if (action->text().startsWith(caption))
                    action->trigger();
            popup->close();
        },
        Qt::QueuedConnection);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control, &event);
    // The offscreen platform may leave no window active once the menu has closed; the
    // desktop gives the focus back to the control, without entering it again.
    if (control->isVisible() && QApplication::focusWidget() != control) {
        QApplication::setActiveWindow(control->window());
        control->setFocus(Qt::ActiveWindowFocusReason);
    }
}

inline void PasteFromContextMenu(QWidget* control)
{
    ChooseFromContextMenu(control, QStringLiteral("&Paste"));
}

// Drops the text on the control at its right-hand end, as a drag from another program
// does; true when the control took the drop.
inline bool DropText(QWidget* control, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    const QPointF at(control->width() - 2, control->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &drop);
    return drop.isAccepted();
}

} // namespace qarn::test
