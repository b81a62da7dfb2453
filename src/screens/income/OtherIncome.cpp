/*
 * Chooses the page that follows in the other income question from a bit mask of selected
 * categories, and clears the fields and review markers of a single category.
 */
#include "screens/income/OtherIncome.h"

#include "calc/CalcIncomeTotals.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <QtCore/QString>

namespace OtherIncomeUnit {
constexpr int Question = 26;
constexpr int IncomeSummaryPage = 2701;
constexpr int MaskField = 552;
} // namespace OtherIncomeUnit

void CalcOtherIncomeReturn()
{
    CalculateOtherIncome();
    CalcHooks().CalcTotals();
}

int NextOtherIncomePage(int screen)
{
    using namespace OtherIncomeUnit;
    // Drops the flags of screens already passed; screen must be at least 5. With mask 10 (flags 2
    // and 8), screen 5 leads to 2607, screen 7 to 2609, and screen 9 to the summary because
    // nothing is left.
    const auto rest = static_cast<uint64_t>(GetFieldNum(MaskField)) >> (screen - 5);
    if (rest == 0)
        return IncomeSummaryPage;
    int position = 1;
    while (position < 17 && !(rest & (uint64_t(1) << (position - 1))))
        ++position;
    const int next = screen + position;
    // Flag 4 would be screen 8, which has no page.
    return next == 8 ? IncomeSummaryPage : Question * 100 + next;
}

void ClearOtherIncomeCategory(int flag)
{
    // Takes one flag per call: a combined value such as 3 clears nothing.
    switch (flag) {
    case 1:
        for (const int field : {LumpSumInArrearsGrid::Field, 848, 849})
            ClearField(field);
        RemoveReviewLabelVisible(QStringLiteral("TQ19_04"));
        break;
    case 2:
        ClearField(Category1OtherIncomeGrid::Field);
        ClearField(852);
        RemoveReviewLabelVisible(QStringLiteral("TQ19_08"));
        break;
    case 4:
        for (const int field : {846, 850, 851})
            ClearField(field);
        break;
    case 8:
        RemoveReviewLabelVisible(QStringLiteral("TQ19_10"));
        ClearField(Category2OtherIncomeGrid::Field);
        ClearField(542);
        break;
    default:
        break;
    }
}
