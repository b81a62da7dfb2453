// A user entering a grid's rows: by keys (typed, Tab) or by the mouse (a click into each
// cell, then typed).
#pragma once

#include "Morvik/XGrid.h"

#include <QtCore/QPoint>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace qarn::test {

// A left click in the middle of the cell, on whatever the user sees there (the cell's
// editor on the current row, the table elsewhere).
inline void ClickInCell(QarnGrid* grid, int column, int row)
{
    QWidget* viewport = grid->viewport();
    const QPoint at = grid->CellRect(column, row - 1).center();
    QWidget* window = grid->window();
    QWidget* target = window->childAt(viewport->mapTo(window, at));
    if (!target || (target != grid && !grid->isAncestorOf(target)))
        target = viewport;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(viewport->mapToGlobal(at)));
}

} // namespace qarn::test
