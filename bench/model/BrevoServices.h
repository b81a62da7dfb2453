// The data block's services with the program's own validation and report grids, for
// the benchmarks that build the real block.
#pragma once

#include "model/BrevoExport.h"
#include "reports/GridDataSets.h"
#include "validation/ValidationDriver.h"

inline TBrevoExport& BenchBrevoServices()
{
    static TBrevoExport services([] {
        TBrevoExportNeighbours neighbours;
        neighbours.PassValidation = [] { return PassValidation(false); };
        neighbours.AddGridXMLNode = &ReportData::AddReportGridXMLNode;
        return neighbours;
    }());
    return services;
}
