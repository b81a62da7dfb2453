// The row store of a return grid and the stored grid list format. The grid control
// keeps its cells here, not in the view; the list field of the grid, the return file,
// the rollover and the lodgment text all carry the list that SaveGrid writes.
//
// Stored grid list: with C columns (hidden ones included), the cells of every row that
// is not empty, row after row in display order, C items a row; booleans "True" and
// "False", integers in decimal digits, null as empty text. A row is empty when no cell
// is filled: a cell is filled when it holds true, or a value that is not a boolean and
// whose text is not blank once trimmed of blanks and control characters.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

// One cell: null, text, boolean or 32-bit integer. Two values are equal only when they
// are of the same kind and hold the same value.
class TCellValue {
public:
    TCellValue() = default;
    explicit TCellValue(const QString& text) : fValue(text) {}
    explicit TCellValue(const char* text) : fValue(QString::fromUtf8(text)) {}
    explicit TCellValue(bool value) : fValue(value) {}
    explicit TCellValue(int32_t value) : fValue(value) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(fValue); }
    bool IsText() const { return std::holds_alternative<QString>(fValue); }
    bool IsBool() const { return std::holds_alternative<bool>(fValue); }
    bool IsInteger() const { return std::holds_alternative<int32_t>(fValue); }

    // The stored text of the value: the text itself, "True"/"False", decimal digits,
    // empty for null.
    QString AsText() const;
    // Only meaningful for a boolean; false otherwise.
    bool AsBool() const { return IsBool() && std::get<bool>(fValue); }
    // Only meaningful for an integer; 0 otherwise.
    int32_t AsInteger() const { return IsInteger() ? std::get<int32_t>(fValue) : 0; }

    bool operator==(const TCellValue& other) const { return fValue == other.fValue; }
    bool operator!=(const TCellValue& other) const { return !(*this == other); }

private:
    std::variant<std::monostate, QString, bool, int32_t> fValue;
};

// Raised when a stored list does not fit the columns of the store.
class EGridDataMismatch : public std::runtime_error {
public:
    explicit EGridDataMismatch(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// One row: one cell per column, fixed at creation.
class TDIrow {
public:
    explicit TDIrow(int columns);

    TCellValue GetCells(int index) const { return fCells[size_t(index)]; }
    void SetCells(int index, const TCellValue& value) { fCells[size_t(index)] = value; }
    int CellCount() const { return int(fCells.size()); }
    // The texts of the non-null cells run together; screens treat a row whose trimmed
    // text is empty as an empty row.
    QString Text() const;

private:
    friend class TTaxDataInterface;
    std::vector<TCellValue> fCells;
};

class TTaxDataInterface {
public:
    TTaxDataInterface(int columns, int rows);
    ~TTaxDataInterface();
    TTaxDataInterface(const TTaxDataInterface&) = delete;
    TTaxDataInterface& operator=(const TTaxDataInterface&) = delete;

    // Row positions below are display positions from 0; sorting and inserting only
    // change which physical row a position shows.
    void AddRow();
    // At or beyond the row count the new row goes last.
    void InsertRow(int position);
    // At or beyond the row count nothing happens.
    void DeleteRow(int position);
    bool SwapRows(int position1, int position2);

    // Outside the store: empty text.
    TCellValue GetCell(int column, int position) const;
    // Grows the store to the row first; counts a change only when the kind or the value
    // differs. A column outside the store or a negative row is ignored.
    void SetCell(int column, int position, const TCellValue& value);
    TDIrow* GetRows(int position) const;

    // Fills the list (cleared first), or creates one for the caller when it is null.
    // Changes neither the cells nor the modified counter.
    void SaveGrid(QStringList*& list) const;
    // The number of rows filled from the list; a null or empty list clears every row.
    // Raises EGridDataMismatch, with the store unchanged, when the item count is not a
    // multiple of the column count. Loading is not counted as a change.
    int LoadGrid(const QStringList* list);

    // The C texts of the row at that position.
    QStringList GetRowsAsStringList(int position) const;
    // True when no cell of the row is filled (see the format above).
    static bool RowEmpty(const TDIrow& row);

    // Real cell changes made through SetCell since the store was created; only grows.
    int Modified() const { return fModified; }
    int RowCount() const { return fRowsCount; }
    int ColumnCount() const { return fColumns; }
    // The physical row shown at a display position (for tests of the permutation).
    int PhysicalIndex(int position) const { return fSortOrder[size_t(position)]; }

    static QString MismatchText(int itemCount, int columnCount);

private:
    void ClearRow(TDIrow& row) const;

    std::vector<int> fSortOrder;
    std::vector<std::unique_ptr<TDIrow>> fRowData;
    int fColumns = 0;
    int fRowsCount = 0;
    int fModified = 0;
};
