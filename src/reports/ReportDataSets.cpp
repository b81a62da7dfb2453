/*
 * Builds the data sets of a print job from the tables and owns them in one list, which Find
 * searches in order. Grids and tags are also kept as plain pointers into that list, valid as long
 * as this object lives.
 */
#include "reports/ReportDataSets.h"

#include "reports/DataSetTables.h"

namespace ReportData {

TReportDataSets::TReportDataSets()
{
    // With Instances 2, Find answers only the first of the pair; the second is reached through
    // All().
    for (const TSectionDataSetEntry& entry : SectionDataSets())
        for (int i = 0; i < entry.Instances; ++i)
            FDataSets.push_back(CreateSectionDataSet(entry));
    for (const TCollectionDataSetEntry& entry : CollectionDataSets())
        FDataSets.push_back(CreateCollectionDataSet(entry));
    for (const TGridMember& member : GridMembers()) {
        auto grid = std::make_unique<TGridDataSet>(member);
        // Taken before the move below, which leaves grid null.
        FGrids.push_back(grid.get());
        FDataSets.push_back(std::move(grid));
    }
    auto tags = std::make_unique<TGridTags>();
    FGridTags = tags.get();
    FDataSets.push_back(std::move(tags));
}

TReportDataSets::~TReportDataSets() = default;

TReportDataSet* TReportDataSets::Find(const QString& userName) const
{
    for (const auto& dataSet : FDataSets)
        if (dataSet->UserName().compare(userName, Qt::CaseInsensitive) == 0)
            return dataSet.get();
    return nullptr;
}

TGridDataSet* TReportDataSets::Grid(const QString& component) const
{
    // Unlike in Find, letter case counts here.
    for (TGridDataSet* grid : FGrids)
        if (grid->ComponentName() == component)
            return grid;
    return nullptr;
}

} // namespace ReportData
