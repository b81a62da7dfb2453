// A shown return grid driven as a user drives it: keys go to whatever has the focus,
// clicks land on whatever widget stands under the pointer.
#pragma once

#include "ControlsTestSupport.h"
#include "Morvik/XGrid.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace qarn::test {

class ShownGrid {
public:
    ShownGrid() : grid(new QarnGrid(&form.window))
    {
        form.window.resize(760, 320);
        grid->setGeometry(10, 40, 700, 200);
    }

    // Shows the window and tabs into the grid.
    void Show()
    {
        form.Show();
        ShownForm::FocusOn(grid);
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused)
            QTest::keyClick(focused, key, modifiers);
        ShownForm::Spin();
    }

    static void Type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused)
            QTest::keyClicks(focused, text);
        ShownForm::Spin();
    }

    void Click(int column, int row)
    {
        const QPoint at = grid->CellRect(column, row - 1).center();
        QWidget* target = grid->viewport()->childAt(at);
        if (!target)
            target = grid->viewport();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid->viewport(), at));
        ShownForm::Spin();
    }

    // The current cell as "column/row", and whether its editor holds the focus.
    QString At() const { return QString::number(grid->Col()) + "/" + QString::number(grid->Row()); }
    bool CellHasFocus() const
    {
        const TGridColumn* column = grid->Columns(grid->Col());
        const QWidget* editor = column ? column->CellControlIfCreated() : nullptr;
        return editor && editor->hasFocus() && column->EditorRow() == grid->Selected();
    }

    ShownForm form;
    QarnGrid* grid;
};

} // namespace qarn::test
