/*
 * Holds the one printing object all callers share, created on first use.
 */
#include "screens/common/ReportPrinting.h"

TReportPrinting& ReportPrinting()
{
    static TReportPrinting printing;
    return printing;
}
