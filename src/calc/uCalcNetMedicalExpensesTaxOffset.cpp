/*
 * The offset is a tenth or a fifth of the expenses beyond a fixed amount. The household decides
 * the income threshold, and the side of it on which the adjusted taxable income falls decides both
 * the fixed amount and the share. SpousePresentEndYear serves this choice and can also be called
 * on its own.
 */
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

constexpr TAmount Threshold = A::Dollars(2218);
// Above the family income threshold only expenses beyond this count.
constexpr TAmount HighIncomeThreshold = A::Dollars(5233);
constexpr double SingleIncomeThreshold = 90000;
constexpr double FamilyIncomeThreshold = 180000;
constexpr double IncreasePerChild = 1500;

TAmount IncomeThreshold()
{
    // Children are looked at before the spouse, since a family with children has the family
    // threshold either way. The first child adds nothing: three give 180000 + 2 * 1500 = 183000.
    const double children = GetFieldVal(DependentChildrenField);
    if (children >= 1)
        return A::FromDollars(FamilyIncomeThreshold + (children - 1) * IncreasePerChild);
    if (SpousePresentEndYear() || FieldChecked(1312))
        return A::FromDollars(FamilyIncomeThreshold);
    return A::FromDollars(SingleIncomeThreshold);
}

// tenths / 10 of the amount, rounded up to whole dollars.
double WholeDollarsUp(TAmount amount, int64_t tenths)
{
    // Two tenths of 101.00 are 20.20, which becomes 21.
    return A::ToDollars(MoneyMath::ShareOf(amount, tenths, 10, MoneyMath::TRounding::Ceil));
}

} // namespace uCalcNetMedicalExpensesTaxOffsetUnit

bool SpousePresentEndYear()
{
    // Without a family name there is no spouse, even if the full-year box is ticked.
    if (IsNULL(SpouseFamilyNameField))
        return false;
    const TDateTime yearEnd = TaxYearEnd();
    return FieldChecked(SpouseFullYearField) || GetFieldDateDefault(SpouseToField, yearEnd) == yearEnd;
}

double CalculateNetMedicalExpensesTaxOffsets()
{
    namespace U = uCalcNetMedicalExpensesTaxOffsetUnit;
    namespace A = CalcAmounts;
    const A::TAmount income = A::FromDollars(CalculateAdjustedTaxableIncomeForNetMedicalExpenses());
    const A::TAmount expenses = A::Raw(221);
    const A::TAmount threshold = U::IncomeThreshold();
    // 20 % (2 tenths) at or below the income threshold, 10 % above it.
    if (income <= threshold && expenses > U::Threshold)
        return U::WholeDollarsUp(expenses - U::Threshold, 2);
    // Expenses equal to the threshold give nothing. Above the income threshold 5000 gives 0 and
    // 6233 gives 10 % of 1000, 100; at or below it 3218 gives 20 % of 1000, 200.
    if (income > threshold && expenses > U::HighIncomeThreshold)
        return U::WholeDollarsUp(expenses - U::HighIncomeThreshold, 1);
    return 0;
}
