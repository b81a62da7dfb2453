// The manual calculation table (list field 1201, 23 cells a row): the rules of a row
// while it is edited and the check made before the table is left. The screen hands
// its rows over as text; nothing here touches a control.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace ManualTableCols {
constexpr int Grouping = 0;
constexpr int Description = 1;
constexpr int AssetType = 2;
constexpr int Listed = 3;
constexpr int RealEstate = 4;
constexpr int Indexed = 5;
constexpr int Discount = 6;
constexpr int ChoiceRequired = 7;
constexpr int Method = 8;
constexpr int Other = 9;
constexpr int Loss = 10;
constexpr int CanDefer = 11;
constexpr int WantDefer = 12;
} // namespace ManualTableCols

// A refused leave: the message, and the cell to select (row from 1).
struct TManualTableProblem {
    QString message;
    int column = 0;
    int row = 0;
};

// The leave check over rows 1..n (each row 23 cells). A row without a description
// and without visible values is emptied whole in rows; the first failing test is
// answered.
std::optional<TManualTableProblem> CheckManualTable(QList<QStringList>& rows);

// The grouping caption of cell 0 for a row of that type ("" for no type).
QString ManualTableGrouping(const QString& type);

// What leaving one cell of a row does.
struct TManualCellExit {
    // The box to show first (information) and the error box after it; empty for none.
    QString information;
    QString error;
    bool canExit = true;
    // The column to move to when the exit is refused.
    int newColumn = 0;
};

// Leaving cell column of row (23 cells; cells the rules empty or restore change in
// row). typeOnEntry is the type the type cell held when it was entered.
TManualCellExit ManualTableCellExit(QStringList& row, int column, const QString& typeOnEntry);
