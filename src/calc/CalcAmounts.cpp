/*
 * Moves amounts between cell text, exact arithmetic and stored fields, and treats a flat list as
 * rows of equal width. ColumnTotal works through RowCount and Cell, so a trailing partial row does
 * not enter a total.
 */
#include "calc/CalcAmounts.h"

#include "core/FieldStore.h"

namespace CalcAmounts {

TAmount CellAmount(const QString& text)
{
    return MoneyMath::TextAmount(text);
}

TAmount WholeDollars(TAmount amount)
{
    return MoneyMath::WholeDollars(amount, MoneyMath::TRounding::Trunc);
}

void SetAmount(int field, TAmount amount)
{
    SetFieldVal(field, ToDollars(amount));
}

void SetAmountOrEnteredZero(int field, TAmount amount)
{
    SetAmount(field, amount.IsZero() ? EnteredZeroAmount : amount);
}

int RowCount(const QStringList* list, int cellsPerRow)
{
    if (!list || cellsPerRow <= 0)
        return 0;
    return int(list->size() / cellsPerRow);
}

QString Cell(const QStringList* list, int row, int column, int cellsPerRow)
{
    if (!list || row < 0 || column < 0)
        return QString();
    // With 7 cells a row, row 2 column 3 is index 17. The caller keeps column below cellsPerRow,
    // or the index falls in a later row.
    const qsizetype index = qsizetype(row) * cellsPerRow + column;
    return index < list->size() ? list->at(index) : QString();
}

TAmount ColumnTotal(const QStringList* list, int cellsPerRow, int column)
{
    TAmount total;
    const int rows = RowCount(list, cellsPerRow);
    for (int row = 0; row < rows; ++row)
        total += CellAmount(Cell(list, row, column, cellsPerRow));
    return total;
}

void StoreList(int field, std::unique_ptr<QStringList> list)
{
    const TDataType kind = FieldType(field);
    if (kind != dtList && kind != dtNone)
        InitField(field, dtList);
    // Ownership passes only when the store reports success; otherwise the pointer still frees the
    // list.
    if (SetFieldLst(field, list.get()))
        list.release();
}

} // namespace CalcAmounts
