// Shared by the item-totals tests: grids stored as flat lists and worksheets with texts.
#pragma once

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <utility>

namespace CalcTotalsTestSupport {

// Each row padded with empty cells to cellsPerRow, stored in the list field.
inline void SetGrid(int field, int cellsPerRow, const QList<QStringList>& rows)
{
    auto* list = new QStringList;
    for (QStringList row : rows) {
        while (row.size() < cellsPerRow)
            row << QString();
        *list << row;
    }
    SetFieldLst(field, list);
}

inline QStringList List(int field)
{
    const QStringList* list = GetFieldLst(field);
    return list ? *list : QStringList();
}

// Appends a worksheet of the kind; its number.
inline int AddRecord(int kind, std::initializer_list<std::pair<int, double>> amounts,
                     std::initializer_list<std::pair<int, const char*>> texts = {},
                     std::initializer_list<int> ticked = {})
{
    const int number = WorkSheetRecCount(kind) + 1;
    CreateWorksheet(kind, number);
    for (const auto& [field, value] : amounts)
        SetFieldVal(field, value);
    for (const auto& [field, text] : texts)
        SetFieldStr(field, QString::fromLatin1(text));
    for (int field : ticked)
        SetFieldChecked(field);
    FreeWorksheet(kind, number);
    return number;
}

// The stored value of a field of one worksheet, read through the scratch fields.
inline double StoredValue(int kind, int number, int field)
{
    CreateWorksheet(kind, number);
    const double value = GetFieldVal(field);
    FreeWorksheet(kind, number);
    return value;
}

inline QString StoredText(int kind, int number, int field)
{
    CreateWorksheet(kind, number);
    const QString text = GetFieldStr(field);
    FreeWorksheet(kind, number);
    return text;
}

} // namespace CalcTotalsTestSupport
