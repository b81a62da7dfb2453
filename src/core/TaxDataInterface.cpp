/*
 * Stores grid rows in two parts: fRowData owns the cells by physical index, and fSortOrder maps
 * each display position to such an index. Inserting and swapping rearrange only the map, while
 * cell access goes through it. SaveGrid flattens the non-empty rows in display order, and LoadGrid
 * refills the store and resets the map to the identity. Both vectors and fRowsCount must always
 * agree in length, so every method that adds or removes a row changes all three.
 */
#include "core/TaxDataInterface.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"

namespace TaxDataInterfaceUnit {

// Empty text counts as blank, since the loop then finds no character to object to.
bool TextIsBlank(const QString& text)
{
    for (const QChar c : text) {
        if (!IsBlankOrControl(c))
            return false;
    }
    return true;
}

bool CellFilled(const TCellValue& value)
{
    // Booleans are judged before the text test: false has the text "False", which is not blank and
    // would make a row of cleared boxes count as filled.
    if (value.IsBool())
        return value.AsBool();
    if (value.IsNull())
        return false;
    return !TextIsBlank(value.AsText());
}

} // namespace TaxDataInterfaceUnit

QString TCellValue::AsText() const
{
    if (const auto* text = std::get_if<QString>(&fValue))
        return *text;
    if (const auto* flag = std::get_if<bool>(&fValue))
        return *flag ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* number = std::get_if<int32_t>(&fValue))
        return IntToStr(*number);
    return QString();
}

// ---------------------------------------------------------------------------------------

TDIrow::TDIrow(int columns) : fCells(size_t(std::max(columns, 0)), TCellValue(QString())) {}

QString TDIrow::Text() const
{
    QString text;
    for (const TCellValue& cell : fCells) {
        if (!cell.IsNull())
            text += cell.AsText();
    }
    return text;
}

// ---------------------------------------------------------------------------------------

TTaxDataInterface::TTaxDataInterface(int columns, int rows) : fColumns(columns)
{
    for (int i = 0; i < rows; ++i)
        AddRow();
}

TTaxDataInterface::~TTaxDataInterface() = default;

// Builds the message text LoadGrid raises; static, so it can be had without a store.
QString TTaxDataInterface::MismatchText(int itemCount, int columnCount)
{
    return QStringLiteral("Grid columns and stored data mismatch, data items count: ") + IntToStr(itemCount) +
           QStringLiteral(" column count: ") + IntToStr(columnCount);
}

void TTaxDataInterface::AddRow()
{
    fRowData.push_back(std::make_unique<TDIrow>(fColumns));
    fSortOrder.push_back(fRowsCount);
    ++fRowsCount;
}

void TTaxDataInterface::InsertRow(int position)
{
    // The new row is always appended physically, then its index is moved within the map. With
    // three rows in order 0,1,2, InsertRow(1) gives 0,3,1,2. A negative position leaves the row
    // last.
    AddRow();
    const int newRow = fSortOrder.back();
    if (position < 0 || position >= fRowsCount)
        return;
    fSortOrder.pop_back();
    fSortOrder.insert(fSortOrder.begin() + position, newRow);
}

void TTaxDataInterface::DeleteRow(int position)
{
    if (position < 0 || position >= fRowsCount)
        return;
    const int physical = fSortOrder[size_t(position)];
    // Erasing the physical row shifts the later ones down by one, so indexes above it must follow.
    // With order 2,0,1, deleting position 1 removes physical row 0 and leaves 1,0.
    for (int& entry : fSortOrder) {
        if (entry > physical)
            --entry;
    }
    fSortOrder.erase(fSortOrder.begin() + position);
    fRowData.erase(fRowData.begin() + physical);
    --fRowsCount;
}

bool TTaxDataInterface::SwapRows(int position1, int position2)
{
    if (position1 < 0 || position1 >= fRowsCount || position2 < 0 || position2 >= fRowsCount)
        return false;
    std::swap(fSortOrder[size_t(position1)], fSortOrder[size_t(position2)]);
    return true;
}

TCellValue TTaxDataInterface::GetCell(int column, int position) const
{
    if (column < 0 || column >= fColumns || position < 0 || position >= fRowsCount)
        return TCellValue(QString());
    return fRowData[size_t(fSortOrder[size_t(position)])]->GetCells(column);
}

void TTaxDataInterface::SetCell(int column, int position, const TCellValue& value)
{
    if (column < 0 || column >= fColumns || position < 0)
        return;
    // Growing happens before the comparison, so writing empty text beyond the end adds rows
    // without raising fModified.
    while (position >= fRowsCount)
        AddRow();
    TDIrow& row = *fRowData[size_t(fSortOrder[size_t(position)])];
    if (row.fCells[size_t(column)] == value)
        return;
    row.fCells[size_t(column)] = value;
    ++fModified;
}

TDIrow* TTaxDataInterface::GetRows(int position) const
{
    if (position < 0 || position >= fRowsCount)
        return nullptr;
    // The store keeps ownership; the pointer dies when DeleteRow removes that row. Writing through
    // it bypasses fModified.
    return fRowData[size_t(fSortOrder[size_t(position)])].get();
}

QStringList TTaxDataInterface::GetRowsAsStringList(int position) const
{
    QStringList texts;
    const TDIrow* row = GetRows(position);
    if (!row)
        return texts;
    texts.reserve(fColumns);
    for (const TCellValue& cell : row->fCells)
        texts.append(cell.AsText());
    return texts;
}

bool TTaxDataInterface::RowEmpty(const TDIrow& row)
{
    for (const TCellValue& cell : row.fCells) {
        if (TaxDataInterfaceUnit::CellFilled(cell))
            return false;
    }
    return true;
}

void TTaxDataInterface::SaveGrid(QStringList*& list) const
{
    if (!list)
        list = new QStringList;
    else
        list->clear();
    list->reserve(qsizetype(fRowsCount) * fColumns);
    for (int position = 0; position < fRowsCount; ++position) {
        if (!RowEmpty(*GetRows(position)))
            list->append(GetRowsAsStringList(position));
    }
}

void TTaxDataInterface::ClearRow(TDIrow& row) const
{
    for (TCellValue& cell : row.fCells)
        cell = TCellValue(QString());
}

int TTaxDataInterface::LoadGrid(const QStringList* list)
{
    // The check stands before the first AddRow or cell write, which is what keeps a refused list
    // from touching the store. With 3 columns, 6 items fill two rows and 7 raise.
    const int itemCount = list ? int(list->size()) : 0;
    // A store without columns can hold no item at all.
    if (itemCount > 0 && (fColumns <= 0 || itemCount % fColumns != 0))
        throw EGridDataMismatch(MismatchText(itemCount, fColumns));

    const int loaded = itemCount > 0 ? itemCount / fColumns : 0;
    while (fRowsCount < loaded)
        AddRow();
    // Rows past the loaded ones are cleared but stay, so the row count never shrinks here. Every
    // loaded cell is text, whatever kind it had when saved.
    for (int physical = 0; physical < fRowsCount; ++physical) {
        TDIrow& row = *fRowData[size_t(physical)];
        if (physical < loaded) {
            const qsizetype first = qsizetype(physical) * fColumns;
            for (int column = 0; column < fColumns; ++column)
                row.fCells[size_t(column)] = TCellValue(list->at(first + column));
        } else {
            ClearRow(row);
        }
        fSortOrder[size_t(physical)] = physical;
    }
    return loaded;
}
