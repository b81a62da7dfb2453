/*
 * Turns the flat list of texts in a field into rows and cells and back, and totals columns over
 * them. A TQarnGrid takes its column count and field number from the grid definition; loading cuts
 * the list into rows of numColumns lines and saving writes them out in the same order, so that
 * count must not change in between. Cells hold text. ColSum reads it leniently through
 * NumericFilter, while the TQarnGridUtils totals use AsCurrency, which raises on text that is no
 * number. Those utilities load a fresh model on each call, so they do not see unsaved changes in
 * another TQarnGrid.
 */
#include "core/XMLInterfaceToGridConfig.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/GridDefinitions.h"
#include "core/MoneyMath.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace XMLInterfaceToGridConfigUnit {

// Indexed by the numeric value of TGridId, so the order must match the enum exactly. A new grid
// goes at the same place in both, and GridIdCount grows with it: too many names fail to compile,
// but too few compile and leave null pointers at the end.
constexpr std::array<const char*, GridIdCount> gridNames = {
    "Y5Grid",
    "Y6Grid",
    "T5Grid",
    "T10Grid1",
    "T6StudentDetailsGrid",
    "T6EligibleEducationExpensesGrid",
    "T6SharedCarePercentageGrid",
    "T6AgreedPercentageGrid",
    "ForeignPensionGrid2303",
    "ForeignPensionGrid2305",
    "ForeignEmploymentGrid2307",
    "ForeignEmploymentGrid2308",
    "ForeignGrid2310",
    "ForeignLumpSumSuperGrid2312",
    "ForeignRentalIncomeGrid2313",
    "ForeignOtherIncomeGrid2314",
    "FIFOrFLPGrid2207",
    "DeferredCGTGrid",
    "CGTAssetRegisterGrid",
    "CGTWorksheetsGrid",
    "CGTSimpleWSCostElementGrid",
    "CGTCostElementGrid",
    "AustralianLossGrid5102",
    "CalculationsGrid5102",
    "ESSSummaryGrid",
    "TargetForeignIncomeGrid",
    "TotalReportableFringeBenefitsGrid",
    "PartnershipsGrid",
    "TrustsGrid",
    "GrossInterestGrid",
    "DividendsGrid",
    "DividendDeductionsGrid",
    "SuperCoSummaryGrid",
    "Y1Grid",
    "DNCBLGrid",
    "PrivateHealthInsuranceGrid",
    "PrivateHealthInsuranceOthGrid",
    "M2Grid7502",
    "PersonalSuperContributionDeductionsGrid",
    "DependantRelativePercentageGrid",
    "DependantRelativesGrid",
    "DependantRelativesGridTag480",
    "DependantRelativePercentageGrid481",
    "Y15InstantAssetWriteoffGrid",
    "Y15GeneralSmallBusinessPoolGrid",
};

// The largest amount a currency value holds (ten-thousandths in 64 bits).
constexpr double maxCurrency = 922337203685477.5807;

// Only the characters of a signed decimal number stay: "$1,250.50" -> "1250.50".
QString NumericFilter(const QString& text)
{
    // The separator comes from the settings: where it is a comma, "1.250,50" becomes "1250,50".
    const QChar decimalSeparator = FormatSettings().DecimalSeparator;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // A minus stays wherever it stands, so the result need not be a number: "12-3" comes out
        // unchanged. Callers have to convert with a Try function.
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == decimalSeparator)
            result += c;
    }
    return result;
}

// The cell of column in row; nil when the row has no such column.
const TQarnGridCell* CellAt(const TQarnGridRow& row, int column)
{
    // Tested here because GetItems raises for a bad index. The -1 that GetColumnNum gives for an
    // unknown name also ends here and reads as no cell.
    if (column < 0 || column >= row.Cells.Count())
        return nullptr;
    return row.Cells.GetItems(column);
}

// A missing cell and an empty one look the same to the caller.
QString CellText(const TQarnGridRow& row, int column)
{
    const TQarnGridCell* cell = CellAt(row, column);
    return cell ? cell->FValue : QString();
}

[[noreturn]] void IndexError(int index)
{
    throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
}

} // namespace XMLInterfaceToGridConfigUnit

QString GridIdName(TGridId grid)
{
    // An enum can hold a number without a name, so the range is tested: 0 to 44 have names,
    // anything above gives an empty string.
    const auto index = static_cast<size_t>(grid);
    if (index >= XMLInterfaceToGridConfigUnit::gridNames.size())
        return QString();
    return QLatin1String(XMLInterfaceToGridConfigUnit::gridNames[index]);
}

// Cell -----------------------------------------------------------------------------------

int TQarnGridCell::AsInteger() const
{
    // Only a text of length zero is taken as 0; blanks go on to StrToInt.
    if (FValue.isEmpty())
        return 0;
    return StrToInt(FValue);
}

double TQarnGridCell::AsCurrency() const
{
    if (FValue.isEmpty())
        return 0;
    const double value = StrToFloat(FValue);
    // Written as a negated <= so that NaN is refused too: every comparison with NaN is false, and
    // a plain > would let it through.
    if (!(std::fabs(value) <= XMLInterfaceToGridConfigUnit::maxCurrency))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(FValue));
    return MoneyMath::ToDollars(MoneyMath::FromDollars(value));
}

void TQarnGridCell::SetInteger(int inValue)
{
    FValue = IntToStr(inValue);
}

void TQarnGridCell::SetCurrency(double inValue)
{
    // The pattern keeps one digit before the decimal separator: 0.5 becomes "0.50".
    FValue = FormatFloat(QStringLiteral("0.00"), inValue);
}

void TQarnGridCell::SetDouble(bool ZeroAsZero, double inValue)
{
    // EnteredZero is the marker ColSum returns for a column of typed zeros. Without ZeroAsZero the
    // marker itself is written as the cell's text.
    if (ZeroAsZero && inValue == EnteredZero)
        inValue = 0;
    FValue = FloatToStr(inValue);
}

// Collections ----------------------------------------------------------------------------

template <class T>
T* TQarnCollection<T>::Add()
{
    // Each item has its own allocation, so the returned pointer stays valid while the list grows,
    // until that item is deleted or the list cleared. The list keeps ownership.
    FItems.push_back(std::make_unique<T>());
    return FItems.back().get();
}

template <class T>
T* TQarnCollection<T>::Insert(int index)
{
    if (index < 0 || index > Count())
        XMLInterfaceToGridConfigUnit::IndexError(index);
    // Items from index onwards move up by one number, but pointers to them stay valid.
    const auto it = FItems.insert(FItems.begin() + index, std::make_unique<T>());
    return it->get();
}

template <class T>
void TQarnCollection<T>::Delete(int index)
{
    if (index < 0 || index >= Count())
        XMLInterfaceToGridConfigUnit::IndexError(index);
    // Frees the item and moves the later ones down by one; a loop that deletes by index should run
    // from the end.
    FItems.erase(FItems.begin() + index);
}

template <class T>
T* TQarnCollection<T>::GetItems(int index) const
{
    // The vector access below does no check of its own. The method is const, yet the item it
    // returns can be changed.
    if (index < 0 || index >= Count())
        XMLInterfaceToGridConfigUnit::IndexError(index);
    return FItems[static_cast<size_t>(index)].get();
}

template <class T>
void TQarnCollection<T>::SetItems(int index, const T* value)
{
    // The index is checked first, so a bad one raises even when value is null. Assigning an item
    // to itself has to be skipped because TQarnGridRow::Assign clears the target before it copies.
    T* item = GetItems(index);
    if (value && value != item)
        item->Assign(*value);
}

// The member templates are defined in this file only, so other units link against these two
// instantiations. Another element type needs a line here and its extern counterpart in the header.
template class TQarnCollection<TQarnGridCell>;
template class TQarnCollection<TQarnGridRow>;

void TQarnGridCellCollection::SetItemsFromStringList(const QStringList* strList)
{
    if (!strList)
        return;
    for (const QString& line : *strList)
        Add()->FValue = line;
}

void TQarnGridRow::Assign(const TQarnGridRow& source)
{
    // Clearing first means source must be a different row, or its cells would be gone before the
    // copy. The row ends up with as many cells as source has.
    Cells.Clear();
    for (int i = 0; i < source.Cells.Count(); ++i)
        Cells.Add()->Assign(*source.Cells.GetItems(i));
}

void TQarnGridRowCollection::SetRowsFromStringList(const QStringList* strList, int numCols)
{
    // No columns make no rows (and no division by zero).
    if (!strList || numCols <= 0)
        return;
    const qsizetype rowCount = strList->size() / numCols;
    for (qsizetype r = 0; r < rowCount; ++r) {
        const QStringList scratch = strList->mid(r * numCols, numCols);
        Add()->Cells.SetItemsFromStringList(&scratch);
    }
}

// Grid -----------------------------------------------------------------------------------

TQarnGrid::TQarnGrid(TGridId grid, const QString& sDefinition)
{
    Q_UNUSED(sDefinition);
    if (const TGridDefinition* definition = GridDefinitions().Definition(grid)) {
        numColumns = definition->ColCount;
        tag = definition->Tag;
    }
}

void TQarnGrid::LoadFromFieldsArray()
{
    // Rows is not cleared, so loading twice holds each row twice. hasData speaks of the list, not
    // of Rows: 2 lines in a grid of 3 columns set it to true and give no row.
    hasData = false;
    const QStringList* list = GetFieldLst(tag);
    if (list && !list->isEmpty()) {
        hasData = true;
        Rows.SetRowsFromStringList(list, numColumns);
    }
}

void TQarnGrid::SaveToFieldsArray()
{
    auto list = std::make_unique<QStringList>();
    for (int r = 0; r < Rows.Count(); ++r) {
        const TQarnGridRow& row = *Rows.GetItems(r);
        // Writes exactly numColumns lines per row: a short row is filled up with empty texts and
        // surplus cells are left out. Otherwise all later rows would shift when loaded again.
        for (int c = 0; c < numColumns; ++c)
            list->append(XMLInterfaceToGridConfigUnit::CellText(row, c));
    }
    // The field owns the list from here; a field that takes no list leaves it ours to free.
    if (SetFieldLst(tag, list.get()))
        list.release();
}

void TQarnGrid::InsertRow(int beforeRow)
{
    // Raises for a beforeRow outside 0 to Count, before anything has changed. The cells are
    // created at once so that callers can reach each column by number.
    TQarnGridRow* row = Rows.Insert(beforeRow);
    for (int c = 0; c < numColumns; ++c)
        row->Cells.Add();
}

// Cells "10.10", "", "n/a" and "0.00" give 10.10. Cells "0" and "" give the entered-zero value, or
// 0 with ZeroAsZero; a column of empty cells gives 0 either way.
double TQarnGrid::ColSum(int column, bool ZeroAsZero) const
{
    using namespace XMLInterfaceToGridConfigUnit;
    // Totals are added in ten-thousandths so that cents add up to whole dollars.
    MoneyMath::TAmount sum;
    bool zeroSeen = false;
    for (int r = 0; r < Rows.Count(); ++r) {
        const QString text = NumericFilter(CellText(*Rows.GetItems(r), column));
        if (text.isEmpty())
            continue;
        if (text == QLatin1String("0") || text == QLatin1String("0.00")) {
            zeroSeen = true;
            continue;
        }
        double value = 0;
        // Text that passes the filter but is no number, such as a lone "-", is left out without an
        // error.
        if (TryStrToFloat(text, value))
            sum += MoneyMath::FromDollars(value);
    }
    if (sum.IsZero() && !ZeroAsZero && zeroSeen)
        return EnteredZero;
    return MoneyMath::ToDollars(sum);
}

bool TQarnGrid::ColHasData(int column) const
{
    using namespace XMLInterfaceToGridConfigUnit;
    for (int r = 0; r < Rows.Count(); ++r) {
        // A typed "0" counts as data, while "n/a" does not, since the filter leaves nothing of it.
        if (!NumericFilter(CellText(*Rows.GetItems(r), column)).isEmpty())
            return true;
    }
    return false;
}

int TQarnGrid::ContainsPosOrNegVal(int column) const
{
    using namespace XMLInterfaceToGridConfigUnit;
    int result = 0;
    for (int r = 0; r < Rows.Count(); ++r) {
        const QString text = NumericFilter(CellText(*Rows.GetItems(r), column));
        int value = 0;
        if (text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("0.00") || !TryStrToInt(text, value))
            result = 0;
        else
            result = value > 0 ? 1 : (value < 0 ? -1 : 0);
    }
    return result;
}

// Column lookups -------------------------------------------------------------------------

int TQarnGridColumnDef::GetColumnNum(const QString& inName, TGridId gridOrder)
{
    const TGridDefinition* definition = GridDefinitions().Definition(gridOrder);
    // The lookup gives a pointer so that column 0 can be told from a column that does not exist.
    const int* number = definition ? definition->ColumnNumber(inName) : nullptr;
    return number ? *number : -1;
}

QString TQarnGridColumnDef::GetColumnName(int inNumber, TGridId gridOrder)
{
    const TGridDefinition* definition = GridDefinitions().Definition(gridOrder);
    return definition ? definition->ColumnNames.value(inNumber) : QString();
}

// Utilities ------------------------------------------------------------------------------

std::unique_ptr<TQarnGrid> TQarnGridUtils::GenerateQarnGrid(TGridId grid, const QString& sDefinition)
{
    auto model = std::make_unique<TQarnGrid>(grid, sDefinition);
    model->LoadFromFieldsArray();
    return model;
}

double TQarnGridUtils::GetSumOfColumn(TGridId grid, const QString& sDefinition, const QString& columnName)
{
    const std::unique_ptr<TQarnGrid> model = GenerateQarnGrid(grid, sDefinition);
    const int column = TQarnGridColumnDef::GetColumnNum(columnName, grid);
    MoneyMath::TAmount sum;
    if (column < 0)
        return 0;
    // One cell such as "$1,250" raises and ends the whole call without a total, where ColSum would
    // count it as 1250.
    for (int r = 0; r < model->Rows.Count(); ++r) {
        if (const TQarnGridCell* cell = XMLInterfaceToGridConfigUnit::CellAt(*model->Rows.GetItems(r), column))
            sum += MoneyMath::FromDollars(cell->AsCurrency());
    }
    return MoneyMath::ToDollars(sum);
}

// Looks at the cells' text, not at a sum: a single "0" gives false, and so do 5 and -5, which add
// up to zero.
bool TQarnGridUtils::IsSumOfColumnNull(TGridId grid, const QString& sDefinition, const QString& columnName)
{
    const std::unique_ptr<TQarnGrid> model = GenerateQarnGrid(grid, sDefinition);
    const int column = TQarnGridColumnDef::GetColumnNum(columnName, grid);
    for (int r = 0; r < model->Rows.Count(); ++r) {
        if (!XMLInterfaceToGridConfigUnit::CellText(*model->Rows.GetItems(r), column).isEmpty())
            return false;
    }
    return true;
}

void TQarnGridUtils::GetMultipleColumnTotals(TGridId grid, const QString& sDefinition, TQarnGridDoubleArray& totals,
                                             const QStringList& columnNames)
{
    // Earlier content of totals is dropped. From here on totals, columns and sums share the index
    // of columnNames, so a name given twice gets its total in both places.
    totals.assign(static_cast<size_t>(columnNames.size()), 0.0);
    std::vector<int> columns;
    columns.reserve(static_cast<size_t>(columnNames.size()));
    for (const QString& name : columnNames)
        columns.push_back(name.isEmpty() ? -1 : TQarnGridColumnDef::GetColumnNum(name, grid));
    // The grid is loaded once and walked once for all the names, instead of once for each as with
    // GetSumOfColumn.
    const std::unique_ptr<TQarnGrid> model = GenerateQarnGrid(grid, sDefinition);
    std::vector<MoneyMath::TAmount> sums(columns.size());
    for (int r = 0; r < model->Rows.Count(); ++r) {
        const TQarnGridRow& row = *model->Rows.GetItems(r);
        for (size_t k = 0; k < columns.size(); ++k) {
            if (const TQarnGridCell* cell = XMLInterfaceToGridConfigUnit::CellAt(row, columns[k]))
                sums[k] += MoneyMath::FromDollars(cell->AsCurrency());
        }
    }
    // Filled only after the last row, so when a cell raises, totals holds zeros and no partial
    // sums.
    for (size_t k = 0; k < columns.size(); ++k)
        totals[k] = MoneyMath::ToDollars(sums[k]);
}
