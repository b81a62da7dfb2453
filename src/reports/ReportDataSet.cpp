/*
 * Walks a data set from its first record, calling back for each one and counting them.
 */
#include "reports/ReportDataSet.h"

TReportDataSet::~TReportDataSet() = default;

int WalkRecords(TReportDataSet& dataSet, const std::function<void()>& perRecord)
{
    dataSet.First();
    int shown = 0;
    // The count is tested first, so a full Count range never asks Eof() again, which counts its
    // questions.
    while (!(dataSet.RangeEnd() == TRangeEnd::Count && shown >= dataSet.RangeEndCount())) {
        if (dataSet.Eof())
            break;
        if (perRecord)
            perRecord();
        ++shown;
        dataSet.Next();
    }
    return shown;
}
