/*
 * Two income figures are built from the same parts: a start made of field 96 and the grid's
 * losses, held at 0 or above, and a set of adjustments added after that floor. The resident and
 * non-resident totals share GetP9Losses and Adjustments and differ just in the start. Sums stay in
 * TAmount throughout.
 */
#include "calc/uCalcNCLIncomeTests.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/XMLInterfaceToGridConfig.h"

namespace uCalcNCLIncomeTestsUnit {

using MoneyMath::TAmount;

// Reportable fringe benefits count from this amount on, in full.
constexpr TAmount FringeBenefitsThreshold = MoneyMath::Dollars(3773);

QString CellText(const TQarnGridRow& row, int column)
{
    // A column number outside the row reads as empty text, which makes GetP9Losses skip the row.
    if (column < 0 || column >= row.Cells.Count())
        return QString();
    return row.Cells.GetItems(column)->AsString();
}

// What both forms add to their start.
TAmount Adjustments()
{
    TAmount amount;
    // The threshold is a switch, not a deduction: 3772 adds nothing and 3773 adds the whole 3773.
    if (FieldAmount(126) >= FringeBenefitsThreshold)
        amount += FieldAmount(126);
    amount += FieldAmountSum({2680, 214, 2683, 2684});
    // What comes off is the part of 2040 beyond 208: 500 against 200 lowers the amount by 300.
    amount -= FieldAmount(2040) - FieldAmount(208);
    amount -= FieldAmount(2041) - FieldAmount(209);
    return amount;
}

} // namespace uCalcNCLIncomeTestsUnit

MoneyMath::TAmount GetP9Losses()
{
    using uCalcNCLIncomeTestsUnit::CellText;
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::DNCBLGrid, cGridDef2015);
    const int typeColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("TypeOfLoss"), TGridId::DNCBLGrid);
    const int lossColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("LossAmount"), TGridId::DNCBLGrid);
    MoneyMath::TAmount losses;
    for (int r = 0; r < grid->Rows.Count(); ++r) {
        const TQarnGridRow& row = *grid->Rows.GetItems(r);
        const QString type = CellText(row, typeColumn);
        const QString loss = CellText(row, lossColumn).trimmed();
        // The first character decides the code, and the test for empty text must come before at(0)
        // reads it.
        if (type.isEmpty() || type.at(0) < QLatin1Char('1') || type.at(0) > QLatin1Char('7') || loss.isEmpty())
            continue;
        losses += MoneyMath::TextAmount(loss);
    }
    return losses;
}

MoneyMath::TAmount CalculateNCLResident()
{
    namespace U = uCalcNCLIncomeTestsUnit;
    // The floor applies before the adjustments: -5000 with losses of 3000 starts at 0, so
    // adjustments of 4000 give 4000, not 2000.
    return MoneyMath::NotBelowZero(FieldAmount(96) + GetP9Losses()) + U::Adjustments();
}

MoneyMath::TAmount CalculateNCLNonResident()
{
    namespace U = uCalcNCLIncomeTestsUnit;
    // The deductions are added back while the income amounts come out, so the start moves by the
    // net of the two.
    const MoneyMath::TAmount start = FieldAmount(96) + GetP9Losses() + FieldAmount(InterestDeductionsField) +
                                     FieldAmount(2686) -
                                     FieldAmountSum({GrossInterestField, UnfrankedDividendsField, FrankedDividendsField,
                                                     FrankingCreditField, 2006});
    return MoneyMath::NotBelowZero(start) + U::Adjustments();
}
