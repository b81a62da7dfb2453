/*
 * Chooses between the statement page and the table page, and holds the one shared, replaceable set
 * of statement row routines.
 */
#include "screens/deductions/MedicalExpenses.h"

#include "core/FieldStore.h"
#include "prefill/MedicarePrefill.h"
#include "screens/common/PrefillSegments.h"

#include <exception>

TMedicareStatementRows::TMedicareStatementRows()
    : PrefillMedicalExpense(&PrefillStoredMedicalExpense), ClearGridData(&ClearMedicareGridData)
{
}

TMedicareStatementRows& MedicareStatementRows()
{
    static TMedicareStatementRows prefill;
    return prefill;
}

namespace MedicalExpenses {

bool HoldsMedicareData()
{
    const auto& loads = PrefillSegments().SegmentLoads;
    if (!loads)
        return false;
    try {
        return loads(MedicareDataField);
    } catch (const std::exception&) {
        return false;
    }
}

int PageAfterIncomeTests()
{
    // The answer is tested first, so the segment is not loaded unless the disability aids field is
    // checked.
    return FieldChecked(DisabilityAidsField) && HoldsMedicareData() ? StatementPage : TablePage;
}

} // namespace MedicalExpenses
