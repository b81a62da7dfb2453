// An interview grid as a report data set: the grid's list field (cells row after row,
// borrowed from the field store, never copied) walked by its row stride, with named
// columns; and its export as an XML worksheet element for the rollover. TGridTags
// answers seven single texts of return fields.
#pragma once

#include "reports/ReportDataSet.h"

#include <pugixml.hpp>

namespace ReportData {

class TGridBase : public TReportDataSet {
public:
    // columnKeys: one "Name=index" line per exposed column in the member's order, the
    // index counted from 0 within a stored row. An empty worksheetName is never exported.
    TGridBase(const QString& userName, int gridNumber, int gridColumns, const QString& worksheetName,
              const QStringList& columnKeys);

    int GridNumber() const { return FGridNumber; }
    int GridColumns() const { return FGridColumns; }
    const QString& WorksheetName() const { return FWorksheetName; }
    const QStringList& ColumnKeys() const { return FColumnKeys; }
    // The bound list; nullptr when unbound. Binding again replaces it.
    const QStringList* Gridlist() const { return FGridlist; }
    void SetGridlist(const QStringList* list) { FGridlist = list; }

    void First() override { MyFirst(); }
    void Next() override { MyNext(); }
    bool Eof() override { return CheckEOF(); }
    void MyFirst();
    void MyNext();
    bool CheckEOF();

    // Whole rows of the bound list (a trailing incomplete row is none); 0 when unbound.
    int GridGetCount() const;
    // "Name=cell" per column key, for the current row.
    QStringList GridGetValues() const;
    // The current row's cell of that column name (letter case ignored); the empty text
    // for a name without a key.
    QString CellText(const QString& name) const;
    // 0 for the empty text; raises EConvertError for text that is no number.
    static double GetFloat(const QString& value);
    // Appends the worksheet element with "MetaData" and one "Record" per stored row,
    // columns in key order, element names without ( ) / \ , blank and %.
    void AddGridXMLNode(pugi::xml_node worksheetNode) const;

protected:
    int FCurrentRowNo = 0;
    QStringList FCurrentRow;
    const QStringList* FGridlist = nullptr;
    int FGridNumber = 0;
    int FGridColumns = 1;
    QStringList FColumnKeys;
    QString FWorksheetName;
    int FEof = 0;
};

// The user name "GridTags": Tag2115, Tag216, Tag555, Tag557, Tag559, Tag561 and
// Tag2674 (exact names), each the display text of its field when FillGridTags ran.
class TGridTags final : public TReportDataSet {
public:
    TGridTags();
    void GetValue(const QString& varName, QVariant& value) override { GridTagsGet(varName, value); }
    // Any other name leaves value as passed.
    void GridTagsGet(const QString& varName, QVariant& value) const;

    QString FTag2115, FTag216, FTag555, FTag557, FTag559, FTag561, FTag2674;
};

// Points the data set at the list of its field in the field store (none when the field
// holds no list).
void FillGrid(TGridBase& grid);
void FillGridTags(TGridTags& tags);

} // namespace ReportData
