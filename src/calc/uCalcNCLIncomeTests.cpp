#include "calc/uCalcNCLIncomeTests.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/XMLInterfaceToGridConfig.h"

namespace uCalcNCLIncomeTestsUnit {

// Reportable fringe benefits count from this amount on, in full.
constexpr double FringeBenefitsThreshold = 3773;

double V(int field) { return GetFieldVal(field, true); }

QString CellText(const TQarnGridRow& row, int column)
{
    if (column < 0 || column >= row.Cells.Count())
        return QString();
    return row.Cells.GetItems(column)->AsString();
}

// What both forms add to their start.
double Adjustments()
{
    double amount = 0;
    if (V(126) >= FringeBenefitsThreshold)
        amount += V(126);
    amount += V(2680) + V(214);
    amount += V(2683) + V(2684);
    amount -= V(2040) - V(208);
    amount -= V(2041) - V(209);
    return amount;
}

double NotBelowZero(double x) { return x > 0 ? x : 0; }

} // namespace uCalcNCLIncomeTestsUnit

double GetP9Losses()
{
    using uCalcNCLIncomeTestsUnit::CellText;
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::DNCBLGrid, cGridDef2015);
    const int typeColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("TypeOfLoss"), TGridId::DNCBLGrid);
    const int lossColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("LossAmount"), TGridId::DNCBLGrid);
    double losses = 0;
    for (int r = 0; r < grid->Rows.Count(); ++r) {
        const TQarnGridRow& row = *grid->Rows.GetItems(r);
        const QString type = CellText(row, typeColumn);
        const QString loss = CellText(row, lossColumn).trimmed();
        if (type.isEmpty() || type.at(0) < QLatin1Char('1') || type.at(0) > QLatin1Char('7') || loss.isEmpty())
            continue;
        losses += StrToFloatDef(loss, 0);
    }
    return losses;
}

double CalculateNCLResident()
{
    namespace U = uCalcNCLIncomeTestsUnit;
    return U::NotBelowZero(U::V(96) + GetP9Losses()) + U::Adjustments();
}

double CalculateNCLNonResident()
{
    namespace U = uCalcNCLIncomeTestsUnit;
    const double start = U::V(96) + GetP9Losses() + U::V(InterestDeductionsField) + U::V(2686) - U::V(GrossInterestField) - U::V(UnfrankedDividendsField) - U::V(FrankedDividendsField) -
                         U::V(FrankingCreditField) - U::V(2006);
    return U::NotBelowZero(start) + U::Adjustments();
}
