// The section and collection data sets as two tables. A section data set's user name is
// its section's element name; a collection data set's is the element name followed by
// "Collection". Two kinds of collection have behaviour of their own (DataSetBase.h).
#pragma once

#include "reports/ReportDataSet.h"

#include <memory>
#include <span>

namespace ReportData {

struct TSectionDataSetEntry {
    const char* UserName; // = the section's element under "TQarnData"
    // The element is a collection: the data set reads the collection's own fields.
    bool OfCollection;
    int Instances;
};

enum class TCollectionKind { Plain, Salary, RentalHeader };

struct TCollectionDataSetEntry {
    const char* UserName;
    const char* Element;
    TCollectionKind Kind;
};

std::span<const TSectionDataSetEntry> SectionDataSets();
std::span<const TCollectionDataSetEntry> CollectionDataSets();

std::unique_ptr<TReportDataSet> CreateSectionDataSet(const TSectionDataSetEntry& entry);
std::unique_ptr<TReportDataSet> CreateCollectionDataSet(const TCollectionDataSetEntry& entry);

} // namespace ReportData
