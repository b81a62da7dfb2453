// A user entering a grid's rows: by keys (typed, Tab) or by the mouse (a click into each
// cell, then typed), with a value of each column's kind.
#pragma once

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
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

// A column a user types into (text and pick-list cells; a tick is no typing).
inline bool TypedColumn(QarnGrid* grid, int index)
{
    TGridColumn* column = grid->Columns(index);
    if (!column || !column->Visible() || column->Width() <= 0 || column->ReadOnly() || !column->Enabled()
        || !column->CanFocus() || grid->ColCalculated(index) || !grid->IsColFocussable(index))
        return false;
    if (auto* text = dynamic_cast<TTaxStringColumn*>(column))
        return !text->Calculated() && text->ColType() != ctSource;
    if (auto* pick = dynamic_cast<TTaxPickListColumn*>(column)) {
        auto* editor = qobject_cast<QComboBox*>(pick->CellControl());
        return !pick->Calculated() && editor && editor->count() > 0;
    }
    return false;
}

// What a user types into the column on the row: a value of its kind, another on each row;
// a date as its digits alone where digits is set, with slashes otherwise.
inline QString RowValue(QarnGrid* grid, int index, int row, bool digits = false)
{
    TGridColumn* column = grid->Columns(index);
    if (auto* pick = dynamic_cast<TTaxPickListColumn*>(column)) {
        auto* editor = qobject_cast<QComboBox*>(pick->CellControl());
        const int item = editor->count() > 1 ? 1 : 0;
        return pick->CellValueOf(editor->itemText(item));
    }
    auto* text = static_cast<TTaxStringColumn*>(column);
    const QString r = QString::number(row);
    QStringList candidates;
    switch (text->ColType()) {
    case ctNumeric: candidates = {r + QStringLiteral("2"), r}; break;
    case ctDate:
        candidates = {QStringLiteral("1") + r + (digits ? QStringLiteral("082014") : QStringLiteral("/08/2014"))};
        break;
    case ctAbn: candidates = {QStringLiteral("51824753556")}; break;
    case ctTFN: candidates = {QStringLiteral("123456782")}; break;
    default:
        candidates = {QStringLiteral("Row") + r, QStringLiteral("Abc"), QStringLiteral("A"), QStringLiteral("R"),
                      QStringLiteral("O"), QStringLiteral("Y"), r};
        break;
    }
    for (const QString& value : candidates) {
        if (!text->MayHold(value) || (text->MaxLength() > 0 && value.size() > text->MaxLength()))
            continue;
        if (text->ColType() == ctNumeric && text->MaxValue() > 0 && value.toDouble() > text->MaxValue())
            continue;
        return value;
    }
    return candidates.value(0);
}

} // namespace qarn::test
