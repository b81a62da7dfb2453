/*
 * Totals the share scheme grid into return fields, then tests an income built from those fields to
 * decide how much discount counts as income. The scenario functions take no arguments and read the
 * field store, so their answers are only as current as the last totals written.
 * CalculateESSDiscount therefore writes the totals first, picks a scenario next and refreshes the
 * foreign income amounts last.
 */
#include "calc/uCalcEmployeeShareScheme.h"

#include "calc/CalcAmounts.h"
#include "calc/uCalcForeignIncome.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <QtCore/QStringList>

#include <iterator>

namespace uCalcEmployeeShareSchemeUnit {

namespace A = CalcAmounts;
using A::TAmount;

constexpr TAmount ReductionCap = A::Dollars(1000);
constexpr TAmount IncomeLimit = A::Dollars(180000);
constexpr TAmount FringeBenefitsThreshold = A::Dollars(3773);

// Summary grid column -> return field.
struct TColumnTotal {
    const char* Column;
    int Field;
};
const TColumnTotal ColumnTotals[] = {
    {"EligibleReduction", 2693}, {"NotEligibleReduction", 2694}, {"DeferralDiscount", 2695}, {"AssDiscount", 2696},
    {"Withheld", 2698},          {"ForeignDiscount", 2707},      {"ForeignTaxPaid", 2743},
};

// Compared in ten-thousandths, so that 180,000.01 is above the limit and 180,000 is not.
TAmount IncomeForTest()
{
    TAmount income = A::V(2903) + A::V(EmployeeShareEligibleForReductionField) + A::V(2694) + A::V(2695) + A::V(2696);
    // The floor applies before the extras below are added, so a negative subtotal cannot absorb
    // them.
    income = MoneyMath::NotBelowZero(income);
    // All or nothing: 3,772 adds nothing, while 3,773 adds the full 3,773 and not just the excess.
    if (A::V(126) >= FringeBenefitsThreshold)
        income += A::V(126);
    return income + A::V(2680) + A::V(2683) + A::V(2684) + A::V(214);
}

} // namespace uCalcEmployeeShareSchemeUnit

double CalculateESSIncomeTest()
{
    return CalcAmounts::ToDollars(uCalcEmployeeShareSchemeUnit::IncomeForTest());
}

bool IsScenario1()
{
    return IsNULL(EmployeeShareEligibleForReductionField) || GetFieldVal(EmployeeShareEligibleForReductionField) == 0;
}

bool IsScenario2()
{
    namespace U = uCalcEmployeeShareSchemeUnit;
    return U::IncomeForTest() > U::IncomeLimit;
}

bool IsScenario3()
{
    namespace U = uCalcEmployeeShareSchemeUnit;
    return U::IncomeForTest() <= U::IncomeLimit &&
           CalcAmounts::Raw(EmployeeShareEligibleForReductionField) < U::ReductionCap;
}

bool IsScenario4()
{
    namespace U = uCalcEmployeeShareSchemeUnit;
    return U::IncomeForTest() <= U::IncomeLimit &&
           CalcAmounts::Raw(EmployeeShareEligibleForReductionField) >= U::ReductionCap;
}

void CalculateESSDiscount()
{
    namespace U = uCalcEmployeeShareSchemeUnit;
    namespace A = CalcAmounts;

    QStringList columns;
    for (const U::TColumnTotal& total : U::ColumnTotals)
        columns << QString::fromLatin1(total.Column);
    TQarnGridDoubleArray totals;
    TQarnGridUtils::GetMultipleColumnTotals(TGridId::ESSSummaryGrid, cGridDef2015, totals, columns);
    // totals[i] belongs to ColumnTotals[i] because the column names were collected in table order.
    for (size_t i = 0; i < std::size(U::ColumnTotals); ++i)
        A::SetAmount(U::ColumnTotals[i].Field, A::FromDollars(totals[i]));

    const A::TAmount eligible = A::Raw(EmployeeShareEligibleForReductionField);
    const A::TAmount others = A::Raw(2694) + A::Raw(2695) + A::Raw(2696);
    A::TAmount discount;
    // Scenarios 2, 3 and 4 exclude one another. With others at 200, an eligible discount of 1,500
    // gives 1,700 over the income limit and 700 within it; an eligible 600 within the limit drops
    // out and leaves 200.
    if (IsScenario1())
        discount = others;
    else if (IsScenario2())
        discount = eligible + others;
    else if (IsScenario3())
        discount = others;
    else if (IsScenario4())
        discount = eligible + others - U::ReductionCap;
    A::SetAmount(EmployeeShareDiscountTotalField, discount);

    // Reads 2707 and 2743, so it has to follow the loop that writes them.
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
}
