/*
 * Computes forestry managed investment income in two stages. The interest functions fill field 714
 * of the current worksheet; the participant totals then add up 714 over the worksheets of their
 * type into 2463 or 2464 and refresh the combined income field. A total reads the stored 714
 * values and does not recompute them, so the worksheets must be calculated first.
 */
#include "calc/uFMIS.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <cmath>

const std::array<const char*, 2> FMISParticipantTypes = {"Initial participant", "Subsequent participant"};
const std::array<const char*, 2> FMISYesNoTexts = {"No", "Yes"};
const std::array<const char*, 2> FMISCGTEventTexts = {"did not occur", "occurred"};
const std::array<const char*, 2> FMISInterestHeldTexts = {"no longer", "still"};

namespace uFMISUnit {

// The field's number to the whole (halves to even); 0 when the field is empty.
double Amount(int field)
{
    return AllFieldsNull({field}) ? 0 : double(MoneyMath::Round(GetFieldVal(field)));
}

double Positive(int field)
{
    return std::max(0.0, Amount(field));
}

bool IsYes(int field)
{
    return GetFieldStr(field).compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

// Field 714 of every record of the participant type, negatives included.
double ParticipantTotal(const char* participantType)
{
    double total = 0;
    const int count = WorkSheetRecCount(FMISWorksheetKind);
    for (int number = 1; number <= count; ++number) {
        // Fields 711 and 714 are read for the record opened here, so the reads must stay between
        // this call and the matching FreeWorksheet.
        CreateWorksheet(FMISWorksheetKind, number);
        if (GetFieldStr(711) == QLatin1String(participantType) && !AllFieldsNull({714}))
            total += Amount(714);
        FreeWorksheet(FMISWorksheetKind, number);
    }
    return total;
}

} // namespace uFMISUnit

void FMISClacIncomeOnInterestInitial()
{
    SetFieldVal(714, uFMISUnit::Positive(725) + uFMISUnit::Positive(727) + uFMISUnit::Positive(726));
}

void FMISClacIncomeOnInterestSubsequent()
{
    const double thinning = uFMISUnit::Positive(715);
    double income = 0;
    if (uFMISUnit::IsYes(712)) {
        double deductions = uFMISUnit::Positive(720);
        const double receipts = uFMISUnit::Positive(721);
        const double marketValue = uFMISUnit::Positive(716);
        if (thinning + receipts > deductions)
            deductions = 0;
        // Deductions of 10,000 less thinning of 1,000 and receipts of 3,000 give 6,000; a market
        // value of 5,000 would cap that at 5,000.
        income = deductions == 0 ? marketValue : std::min(deductions - (thinning + receipts), marketValue);
        if (uFMISUnit::IsYes(713)) {
            const double share = AllFieldsNull({718}) ? 0 : uFMISUnit::Amount(718) / 100;
            if (share > 0) {
                income *= share;
            } else {
                // Used only when 718 gives no positive percentage. A decrease of 20 from 80 keeps
                // a quarter, so 6,000 becomes 1,500; a zero before-value skips the division and
                // leaves the income whole.
                const double decrease = uFMISUnit::Positive(717);
                const double before = uFMISUnit::Positive(719);
                if (decrease <= before && decrease > 0 && before > 0)
                    income = income * decrease / before;
            }
        }
    }
    // Thinning is added after the scaling, so a partial share never reduces it.
    SetFieldVal(714, double(MoneyMath::Trunc(income + thinning)));
}

void FMISTotalInitialParticipant()
{
    SetFieldVal(2463, uFMISUnit::ParticipantTotal(FMISParticipantTypes[0]));
    FMISTotalIncome();
}

void FMISTotalSubsequentParticipant()
{
    SetFieldVal(2464, uFMISUnit::ParticipantTotal(FMISParticipantTypes[1]));
    FMISTotalIncome();
}

void FMISTotalIncome()
{
    // Each total is floored separately: -500 and 2,000 give 2,000, so a loss of one type does not
    // reduce the other.
    SetFieldVal(ForestryMisIncomeField, uFMISUnit::Positive(2463) + uFMISUnit::Positive(2464));
}
