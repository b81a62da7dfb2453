#include "calc/uCalcNetMedicalExpensesTaxOffset.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcATI.h"
#include "calc/CalcAmounts.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace uCalcNetMedicalExpensesTaxOffsetUnit {

namespace A = CalcAmounts;
using A::TAmount;

constexpr TAmount Threshold = 2218 * A::Scale;
// Above the family income threshold only expenses beyond this count.
constexpr TAmount HighIncomeThreshold = 5233 * A::Scale;
constexpr double SingleIncomeThreshold = 90000;
constexpr double FamilyIncomeThreshold = 180000;
constexpr double IncreasePerChild = 1500;

TAmount IncomeThreshold()
{
    const double children = GetFieldVal(DependentChildrenField);
    if (children >= 1)
        return A::ToAmount(FamilyIncomeThreshold + (children - 1) * IncreasePerChild);
    if (SpousePresentEndYear() || FieldChecked(1312))
        return A::ToAmount(FamilyIncomeThreshold);
    return A::ToAmount(SingleIncomeThreshold);
}

// Ten-thousandths x (tenths) over whole dollars, rounded up.
int64_t WholeDollarsUp(int64_t tenthsOfTenThousandths)
{
    return MoneyMath::Divide(tenthsOfTenThousandths, 10 * A::Scale, MoneyMath::TRounding::Ceil);
}

} // namespace uCalcNetMedicalExpensesTaxOffsetUnit

bool SpousePresentEndYear()
{
    if (IsNULL(SpouseFamilyNameField))
        return false;
    const TDateTime yearEnd = TaxYearEnd();
    return FieldChecked(SpouseFullYearField) || GetFieldDateDefault(SpouseToField, yearEnd) == yearEnd;
}

double CalculateNetMedicalExpensesTaxOffsets()
{
    namespace U = uCalcNetMedicalExpensesTaxOffsetUnit;
    namespace A = CalcAmounts;
    const A::TAmount income = A::ToAmount(CalculateAdjustedTaxableIncomeForNetMedicalExpenses());
    const A::TAmount expenses = A::Raw(221);
    const A::TAmount threshold = U::IncomeThreshold();
    // 20 % (2 tenths) at or below the income threshold, 10 % above it.
    if (income <= threshold && expenses > U::Threshold)
        return double(U::WholeDollarsUp((expenses - U::Threshold) * 2));
    if (income > threshold && expenses > U::HighIncomeThreshold)
        return double(U::WholeDollarsUp(expenses - U::HighIncomeThreshold));
    return 0;
}
