/*
 * Supplies the joint income group totals through a replaceable loader, which by default sums the
 * stored worksheets.
 */
#include "screens/deductions/SuperCoJointTotals.h"

#include "screens/deductions/SuperCoAmountTable.h"

namespace SuperCoJointTotalsUnit {

QHash<int, double> FromWorksheets()
{
    QHash<int, double> totals;
    // Both ends are included, so the map has 15 entries, one for each field.
    for (int field = 723; field <= 737; ++field)
        totals.insert(field, SuperCoJointTotal(field));
    return totals;
}

} // namespace SuperCoJointTotalsUnit

TSuperCoJointTotalsSource& SuperCoJointTotalsSource()
{
    // One source serves the whole program; a Load assigned through the reference stays in force
    // for later callers.
    static TSuperCoJointTotalsSource source{&SuperCoJointTotalsUnit::FromWorksheets};
    return source;
}
