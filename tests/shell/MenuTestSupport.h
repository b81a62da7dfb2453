// A main window with the menu built from the shipped menu model, for the menu tests.
#pragma once

#include "core/LogManager.h"
#include "shell/MenuBuilder.h"
#include "shell/UIMenu.h"

#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <gtest/gtest.h>

namespace MenuTestSupport {

struct TBuiltMenu {
    QMainWindow window;
    QMenuBar* bar = nullptr;

    TBuiltMenu()
    {
        bar = window.menuBar();
        InstantiateMenu(bar);
    }

    // The built item of the id; fails the test when there is none.
    QAction* Item(const QString& id) const
    {
        QAction* item = FindMenuItem(bar, id);
        EXPECT_NE(item, nullptr) << "no built item " << id.toStdString();
        return item;
    }

    QMenu* Menu(const QString& id) const
    {
        QAction* item = Item(id);
        return item ? item->menu() : nullptr;
    }
};

// The texts of a menu's items, separators as "-".
inline QStringList Texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : MenuItemCaption(action));
    return texts;
}

// What the log gained since it held `before`.
inline QString LogSince(const QString& before)
{
    return ReadLog().mid(before.size());
}

} // namespace MenuTestSupport
