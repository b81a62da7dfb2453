// Every report data set of a print job, one instance each (two of "Deductions" and of
// "SuperCoContributionSummary"), with the grid tags: what the report engine looks up by
// user name and the print screens reach by component name ("Grid448", "GridTags").
#pragma once

#include "reports/GridBase.h"
#include "reports/GridDataSets.h"
#include "reports/ReportDataSet.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace ReportData {

class TReportDataSets {
public:
    TReportDataSets();
    ~TReportDataSets();
    TReportDataSets(const TReportDataSets&) = delete;
    TReportDataSets& operator=(const TReportDataSets&) = delete;

    // The first data set of that user name, letter case ignored; nullptr for none.
    TReportDataSet* Find(const QString& userName) const;
    const std::vector<std::unique_ptr<TReportDataSet>>& All() const { return FDataSets; }
    // A grid member by its component name; nullptr for none.
    TGridDataSet* Grid(const QString& component) const;
    const std::vector<TGridDataSet*>& Grids() const { return FGrids; }
    TGridTags& GridTags() const { return *FGridTags; }

private:
    std::vector<std::unique_ptr<TReportDataSet>> FDataSets;
    std::vector<TGridDataSet*> FGrids;
    TGridTags* FGridTags = nullptr;
};

} // namespace ReportData
