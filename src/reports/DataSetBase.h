// The data sets over the report data document: a section of the return snapshot as one
// record (TDataSetBase), a collection as its "Record" elements (TCollectionBase) with
// the master-detail filter of four pairs, and the two collections with behaviour of
// their own. Every value request starts again at the document element.
//
// The collection data sets share their names with the snapshot's collection classes,
// hence the namespace.
#pragma once

#include "reports/ReportDataSet.h"

#include <pugixml.hpp>

#include <memory>

namespace ReportData {

// One section: the handler answers Get(UserName() + "." + varName).
class TDataSetBase : public TReportDataSet {
public:
    explicit TDataSetBase(const QString& userName);

    // Two parts (section, field) or three (section, object, field) below "TQarnData";
    // null when an element on the path is missing, the empty text for any other count
    // of parts.
    static QVariant Get(const QString& path);
    void GetValue(const QString& varName, QVariant& value) override;
};

class TCollectionBase : public TReportDataSet {
public:
    // element: the collection's element under "TQarnData"; the user name is element +
    // "Collection".
    explicit TCollectionBase(const QString& element);

    const QString& NodeName() const { return FNodeName; }
    // The current record's field name converted by its type; the empty text when there
    // is no current record or no such field.
    QVariant Get(const QString& name) const;
    void GetValue(const QString& varName, QVariant& value) override;

    void First() override { MyFirst(); }
    void Next() override { MyNext(); }
    bool Eof() override { return CheckEOF(); }

    virtual void MyFirst();
    void MyNext();
    bool CheckEOF();

    // Whether a "Record" element belongs to the data set under the current master key.
    bool UseNode(pugi::xml_node record) const;
    int CollectionGetCount() const;
    // The used record numbered FCurrentRowNo (from 1); a null node when there are fewer.
    pugi::xml_node CollectionGetValues() const;

protected:
    // The master's key field read on the current record into its master key, for the
    // masters of the master-detail pairs; nothing for other collections.
    void SetMasterKey(bool inNext);

    // Positions on the used record numbered FCurrentRowNo of the published document.
    void SetCurrentRow();

    int FCurrentRowNo = 0;
    pugi::xml_node FCurrentRow;
    int FEof = 0;

private:
    // The document FCurrentRow lies in, kept alive with it: a row of a document that is
    // no longer published is no current record.
    std::shared_ptr<pugi::xml_document> FDocument;
    QString FNodeName;
};

// Always five records: the first five salary items, rows past the last item without a
// current record.
class TSalaryCollection final : public TCollectionBase {
public:
    TSalaryCollection();
    void MyFirst() override;
};

// Reading "RentalHeader" (exact case) makes the current header's "WorksheetID" the key
// of the rental depreciation rows.
class TDepreciationRentalHeaderCollection final : public TCollectionBase {
public:
    TDepreciationRentalHeaderCollection();
    void GetValue(const QString& varName, QVariant& value) override;
};

} // namespace ReportData
