/*
 * Serves a worksheet grid to reports as records, although its cells come as one flat list, row
 * after row. Each column key has the form "name=index", with index counted from 0 within a row.
 * FillGrid supplies the list, MyFirst fixes the row count and loads row 1, then CheckEOF and
 * MyNext alternate while CellText reads the current row. AddGridXMLNode writes the same cells as
 * XML without moving that position. TGridTags holds single field texts beside the grids.
 */
#include "reports/GridBase.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <utility>
#include <vector>

namespace GridBaseUnit {
// The characters an element name cannot keep.
QString CleanedName(QString name)
{
    // For example, "Cost (net) %" becomes "Costnet".
    for (const QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(','),
                          QLatin1Char(' '), QLatin1Char('%')})
        name.remove(c);
    return name;
}
} // namespace GridBaseUnit

namespace ReportData {

// FGridColumns is kept at 1 or more because the cell count is divided by it.
TGridBase::TGridBase(const QString& userName, int gridNumber, int gridColumns, const QString& worksheetName,
                     const QStringList& columnKeys)
    : FGridNumber(gridNumber), FGridColumns(gridColumns > 0 ? gridColumns : 1), FColumnKeys(columnKeys),
      FWorksheetName(worksheetName)
{
    SetUserName(userName);
    FRangeEnd = TRangeEnd::Eof;
    FRangeEndCount = 0;
    for (const QString& key : FColumnKeys)
        FFields.append(key.section(QLatin1Char('='), 0, 0));
}

int TGridBase::GridGetCount() const
{
    // Counts whole rows only: 10 cells in 4 columns are 2 rows.
    return FGridlist ? int(FGridlist->size()) / FGridColumns : 0;
}

QStringList TGridBase::GridGetValues() const
{
    QStringList row;
    if (!FGridlist)
        return row;
    // Rows count from 1 and cells from 0: with 4 columns, row 3 starts at cell 8, so the key
    // "Amount=2" reads cell 10. Past the end of the list, value() gives empty text.
    const int start = (FCurrentRowNo - 1) * FGridColumns;
    for (const QString& key : FColumnKeys) {
        const int separator = int(key.indexOf(QLatin1Char('=')));
        const int index = key.mid(separator + 1).toInt();
        row.append(key.left(separator) + QLatin1Char('=') + FGridlist->value(start + index));
    }
    return row;
}

void TGridBase::MyFirst()
{
    // An empty list changes nothing here; CheckEOF tests the list itself and still ends the walk.
    if (!FGridlist || FGridlist->isEmpty())
        return;
    FCurrentRowNo = 1;
    FRangeEndCount = GridGetCount();
    FCurrentRow = GridGetValues();
    FEof = 0;
}

void TGridBase::MyNext()
{
    ++FCurrentRowNo;
    // Past the last row the record stays empty, so CellText finds nothing.
    FCurrentRow.clear();
    if (FCurrentRowNo <= FRangeEndCount)
        FCurrentRow = GridGetValues();
}

bool TGridBase::CheckEOF()
{
    // Each call counts as one record, so call it once per record. With 2 rows it answers false,
    // false, true; an extra call would end the walk a row early.
    const bool eof = FEof >= FRangeEndCount || !FGridlist || FGridlist->isEmpty();
    ++FEof;
    return eof;
}

// Splits at the first "=", so a cell holding "a=b" comes back whole. An unknown name gives a null
// string.
QString TGridBase::CellText(const QString& name) const
{
    for (const QString& line : FCurrentRow) {
        const int separator = int(line.indexOf(QLatin1Char('=')));
        if (QStringView(line).left(separator).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(separator + 1);
    }
    return QString();
}

double TGridBase::GetFloat(const QString& value)
{
    if (value.isEmpty())
        return 0;
    return StrToFloat(value);
}

void TGridBase::AddGridXMLNode(pugi::xml_node worksheetNode) const
{
    if (FWorksheetName.isEmpty())
        return;
    pugi::xml_node grid = worksheetNode.append_child(FWorksheetName.toUtf8().constData());
    std::vector<std::pair<QByteArray, int>> columns;
    for (const QString& key : FColumnKeys) {
        const int separator = int(key.indexOf(QLatin1Char('=')));
        columns.emplace_back(GridBaseUnit::CleanedName(key.left(separator)).toUtf8(), key.mid(separator + 1).toInt());
    }
    // Column names are written even when there is no list, so the element still shows which
    // columns the grid has.
    pugi::xml_node metaData = grid.append_child("MetaData");
    for (const auto& column : columns)
        metaData.append_child(column.first.constData());
    if (!FGridlist)
        return;
    const int rows = int(FGridlist->size()) / FGridColumns;
    for (int r = 0; r < rows; ++r) {
        pugi::xml_node record = grid.append_child("Record");
        for (const auto& [name, index] : columns)
            record.append_child(name.constData())
                .text()
                .set(FGridlist->value(r * FGridColumns + index).toUtf8().constData());
    }
}

TGridTags::TGridTags()
{
    SetUserName(QStringLiteral("GridTags"));
    FFields = {QStringLiteral("Tag2115"), QStringLiteral("Tag216"), QStringLiteral("Tag555"),
               QStringLiteral("Tag557"),  QStringLiteral("Tag559"), QStringLiteral("Tag561"),
               QStringLiteral("Tag2674")};
}

// Names match in exact case, unlike in CellText; an unknown name leaves value as the caller passed
// it.
void TGridTags::GridTagsGet(const QString& varName, QVariant& value) const
{
    const std::pair<const char*, const QString*> tags[] = {
        {"Tag2115", &FTag2115}, {"Tag216", &FTag216}, {"Tag555", &FTag555},   {"Tag557", &FTag557},
        {"Tag559", &FTag559},   {"Tag561", &FTag561}, {"Tag2674", &FTag2674},
    };
    for (const auto& [name, text] : tags)
        if (varName == QLatin1String(name)) {
            value = *text;
            return;
        }
}

void FillGrid(TGridBase& grid)
{
    // Call MyFirst after this, since it takes the row count for the walk.
    grid.SetGridlist(GetFieldLst(grid.GridNumber()));
}

void FillGridTags(TGridTags& tags)
{
    // The texts are taken now; later changes in the field store show only after another call.
    tags.FTag2115 = GetFieldAll(2115);
    tags.FTag216 = GetFieldAll(ElectionExpensesField);
    tags.FTag555 = GetFieldAll(555);
    tags.FTag557 = GetFieldAll(557);
    tags.FTag559 = GetFieldAll(559);
    tags.FTag561 = GetFieldAll(561);
    tags.FTag2674 = GetFieldAll(2674);
}

} // namespace ReportData
