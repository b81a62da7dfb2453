// What the menus need of the main window and the interview host. Those install the
// slots when they are created; until then the defaults do nothing visible.
#pragma once

#include <QtCore/QRecursiveMutex>

#include <functional>

class QMenuBar;

struct TMenuHostHooks {
    // The main window's menu bar; none while there is no main window.
    std::function<QMenuBar*()> MainMenu = [] { return static_cast<QMenuBar*>(nullptr); };
    // Shows the page of the current position (the host's ShowNewScreen). The host may
    // refuse to leave the shown screen or redirect; it may raise.
    std::function<void()> ShowNewScreen = [] {};
};

// The installed hooks; assign a slot to install it, assign TMenuHostHooks() to reset them.
TMenuHostHooks& MenuHostHooks();

// The one re-entrant lock that serialises page changes, navigator selections and the
// menu's section jumps. Main thread only; re-entered by a jump started while a page is
// being shown.
QRecursiveMutex& ScreenLock();
