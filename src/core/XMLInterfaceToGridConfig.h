// The grid model: an interview grid read and changed as rows and cells without a grid
// control. A grid lives in one list field, cell after cell, row after row; its list
// field and column count come from the grid definitions ("GRIDCONFIG"), and its columns
// are found by their descriptors, a fixed name per column.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The grids the model serves; a value's name is the id of its Grid element.
enum class TGridId : uint8_t {
    Y5Grid,
    Y6Grid,
    T5Grid,
    T10Grid1,
    T6StudentDetailsGrid,
    T6EligibleEducationExpensesGrid,
    T6SharedCarePercentageGrid,
    T6AgreedPercentageGrid,
    ForeignPensionGrid2303,
    ForeignPensionGrid2305,
    ForeignEmploymentGrid2307,
    ForeignEmploymentGrid2308,
    ForeignGrid2310,
    ForeignLumpSumSuperGrid2312,
    ForeignRentalIncomeGrid2313,
    ForeignOtherIncomeGrid2314,
    FIFOrFLPGrid2207,
    DeferredCGTGrid,
    CGTAssetRegisterGrid,
    CGTWorksheetsGrid,
    CGTSimpleWSCostElementGrid,
    CGTCostElementGrid,
    AustralianLossGrid5102,
    CalculationsGrid5102,
    ESSSummaryGrid,
    TargetForeignIncomeGrid,
    TotalReportableFringeBenefitsGrid,
    PartnershipsGrid,
    TrustsGrid,
    GrossInterestGrid,
    DividendsGrid,
    DividendDeductionsGrid,
    SuperCoSummaryGrid,
    Y1Grid,
    DNCBLGrid,
    PrivateHealthInsuranceGrid,
    PrivateHealthInsuranceOthGrid,
    M2Grid7502,
    PersonalSuperContributionDeductionsGrid,
    DependantRelativePercentageGrid,
    DependantRelativesGrid,
    DependantRelativesGridTag480,
    DependantRelativePercentageGrid481,
    Y15InstantAssetWriteoffGrid,
    Y15GeneralSmallBusinessPoolGrid,
};

constexpr int GridIdCount = 45;

// The value's name, the id of its Grid element ("Y1Grid").
QString GridIdName(TGridId grid);

// The definition versions callers name; the model reads this edition's whatever they pass.
inline const QString cGridDef2015 = QStringLiteral("GridDef2015");
inline const QString cGridDef2014 = QStringLiteral("GridDef2014");

using TQarnGridDoubleArray = std::vector<double>;

// One cell; every value is kept as text and converted on reading and writing.
class TQarnGridCell {
public:
    QString AsString() const { return FValue; }
    // 0 for an empty cell; raises EConvertError for a text that is no integer.
    int AsInteger() const;
    // 0 for an empty cell; else the amount to four decimals. Raises EConvertError for a
    // text that is no plain number ("$1,250" is none).
    double AsCurrency() const;
    void SetString(const QString& inValue) { FValue = inValue; }
    void SetInteger(int inValue);
    // Two decimals, no thousands separators: 1234.5 -> "1234.50".
    void SetCurrency(double inValue);
    // Shortest text of up to 15 digits; with ZeroAsZero the entered-zero value becomes 0.
    void SetDouble(bool ZeroAsZero, double inValue);
    void Clear() { FValue.clear(); }
    void Assign(const TQarnGridCell& source) { FValue = source.FValue; }

    QString FValue;
};

// An owning, ordered list of items, numbered from 0. An index outside the list raises
// std::out_of_range ("List index out of bounds (n)").
template <class T>
class TQarnCollection {
public:
    TQarnCollection() = default;
    TQarnCollection(const TQarnCollection&) = delete;
    TQarnCollection& operator=(const TQarnCollection&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* Add();
    // index equal to Count appends.
    T* Insert(int index);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    T* GetItems(int index) const;
    // Copies value's content into the item at index.
    void SetItems(int index, const T* value);

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// The cells of one row, in column order.
class TQarnGridCellCollection : public TQarnCollection<TQarnGridCell> {
public:
    // One new cell per line, appended; nothing for no list.
    void SetItemsFromStringList(const QStringList* strList);
};

class TQarnGridRow {
public:
    void Assign(const TQarnGridRow& source);

    TQarnGridCellCollection Cells;
};

// The rows of a grid, in row order.
class TQarnGridRowCollection : public TQarnCollection<TQarnGridRow> {
public:
    // Appends line count div numCols rows of numCols cells; lines after the last whole
    // row are dropped.
    void SetRowsFromStringList(const QStringList* strList, int numCols);
};

extern template class TQarnCollection<TQarnGridCell>;
extern template class TQarnCollection<TQarnGridRow>;

// A snapshot of one grid: created, loaded from its list field, read or changed,
// optionally saved back, and freed, all within one operation of its caller.
class TQarnGrid {
public:
    // An id missing from the definitions gives 0 columns and list field 0 (outside the
    // field store: loading finds nothing and saving is ignored). sDefinition is not read.
    explicit TQarnGrid(TGridId grid, const QString& sDefinition = cGridDef2015);
    TQarnGrid(const TQarnGrid&) = delete;
    TQarnGrid& operator=(const TQarnGrid&) = delete;

    // Appends the rows of the list field; hasData tells whether it held a line.
    void LoadFromFieldsArray();
    // Every row (empty ones too) times numColumns lines into the list field.
    void SaveToFieldsArray();
    // A row of numColumns empty cells at beforeRow (Count appends).
    void InsertRow(int beforeRow);
    // Sum of the column's amounts (see the numeric filter). A column whose only entries
    // are zeros sums to the entered-zero value unless ZeroAsZero. A column outside the
    // grid reads as empty cells.
    double ColSum(int column, bool ZeroAsZero) const;
    // Whether any row's cell keeps a character after the numeric filter.
    bool ColHasData(int column) const;
    // The sign (1, -1, 0) of the last row's cell read as an integer; 0 for no rows.
    int ContainsPosOrNegVal(int column) const;

    int numColumns = 0;
    int tag = 0;
    bool hasData = false;
    TQarnGridRowCollection Rows;
};

// Column lookups over a grid's definition.
class TQarnGridColumnDef {
public:
    TQarnGridColumnDef() = delete;
    // The number of the first column whose descriptor equals inName exactly (letter
    // case counts); -1 when the grid or the column is unknown.
    static int GetColumnNum(const QString& inName, TGridId gridOrder);
    // The descriptor of column inNumber; empty when the grid or the column is unknown.
    static QString GetColumnName(int inNumber, TGridId gridOrder);
};

class TQarnGridUtils {
public:
    TQarnGridUtils() = delete;
    // A model loaded from its list field.
    static std::unique_ptr<TQarnGrid> GenerateQarnGrid(TGridId grid, const QString& sDefinition = cGridDef2015);
    // The sum of the named column's AsCurrency over all rows; 0 for no rows or a name the
    // grid lacks. A cell that is no number raises EConvertError.
    static double GetSumOfColumn(TGridId grid, const QString& sDefinition, const QString& columnName);
    // Whether the named column is empty in every row; true for no rows or an unknown name.
    static bool IsSumOfColumnNull(TGridId grid, const QString& sDefinition, const QString& columnName);
    // One total per name (AsCurrency summed over the rows); an empty or unknown name's
    // total stays 0.
    static void GetMultipleColumnTotals(TGridId grid, const QString& sDefinition, TQarnGridDoubleArray& totals,
                                        const QStringList& columnNames);
};
