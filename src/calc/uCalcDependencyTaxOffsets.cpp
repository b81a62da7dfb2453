#include "calc/uCalcDependencyTaxOffsets.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcAmounts.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <memory>

namespace uCalcDependencyTaxOffsetsUnit {

namespace A = CalcAmounts;
using A::TAmount;

// Row offsets are summed exactly as hundred-millionths of a dollar: cents times a
// percentage in ten-thousandths over 100.
using TWide = __int128;
constexpr TWide Units = 100000000;

constexpr int FullYear = 365;
constexpr int64_t FullYearMaximumCents = 253500;
constexpr int64_t DailyMaximumCents = 695;
// The dependant's ATI from which the maximum is reduced, and the reduction's start.
constexpr TAmount ReductionFrom = A::Dollars(286);
constexpr TAmount ReductionBase = A::Dollars(282);

QString CellText(const TQarnGrid& grid, int row, int column)
{
    if (row < 0 || row >= grid.Rows.Count() || column < 0)
        return QString();
    const TQarnGridRow* cells = grid.Rows.GetItems(row);
    return column < cells->Cells.Count() ? cells->Cells.GetItems(column)->AsString() : QString();
}

// The share in ten-thousandths of a per cent (a percentage, read to four places as an
// amount is).
int64_t Share(const TQarnGrid& shares, int row)
{
    if (!shares.hasData)
        return FieldChecked(2987) ? 0 : 100 * A::Scale;
    const int column =
        TQarnGridColumnDef::GetColumnNum(QStringLiteral("YourPercentage"), TGridId::DependantRelativePercentageGrid481);
    return A::CellAmount(CellText(shares, row, column)).TenThousandths();
}

// x / Units rounded up to a whole number.
int64_t CeilUnits(TWide x) { return MoneyMath::Divide(x, Units, MoneyMath::TRounding::Ceil); }

} // namespace uCalcDependencyTaxOffsetsUnit

double GetPercentageFromDependantRelativesGrid481(int Row)
{
    namespace U = uCalcDependencyTaxOffsetsUnit;
    const std::unique_ptr<TQarnGrid> shares =
        TQarnGridUtils::GenerateQarnGrid(TGridId::DependantRelativePercentageGrid481, cGridDef2015);
    return CalcAmounts::ToDollars(CalcAmounts::TAmount(U::Share(*shares, Row)));
}

double CalcDependantInvalidAndCarerTaxOffset()
{
    namespace U = uCalcDependencyTaxOffsetsUnit;
    namespace A = CalcAmounts;
    const TGridId id = TGridId::DependantRelativesGridTag480;
    const std::unique_ptr<TQarnGrid> dependants = TQarnGridUtils::GenerateQarnGrid(id, cGridDef2015);
    const std::unique_ptr<TQarnGrid> shares =
        TQarnGridUtils::GenerateQarnGrid(TGridId::DependantRelativePercentageGrid481, cGridDef2015);
    const int atiColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("ATI"), id);
    const int daysColumn = TQarnGridColumnDef::GetColumnNum(QStringLiteral("NumberOfDays"), id);

    U::TWide total = 0;
    for (int row = 0; row < dependants->Rows.Count(); ++row) {
        int days = StrToIntDef(U::CellText(*dependants, row, daysColumn), 0);
        // The year has no more days than this.
        if (days > U::FullYear)
            days = U::FullYear;
        const int64_t maximum = days == U::FullYear ? U::FullYearMaximumCents : days * U::DailyMaximumCents;
        const int64_t share = U::Share(*shares, row);
        const A::TAmount ati = A::CellAmount(U::CellText(*dependants, row, atiColumn));
        if (ati < U::ReductionFrom) {
            total += U::TWide(maximum) * share;
            continue;
        }
        // (ATI - 282) / 4 against the maximum, both as ten-thousandths x 4.
        const A::TAmount reductionTimes4 = ati - U::ReductionBase;
        if (reductionTimes4 > A::TAmount(maximum * 100).Times(4))
            continue;
        const int64_t reductionDollars = reductionTimes4.TenThousandths() / (4 * A::Scale);
        total += U::TWide(maximum - reductionDollars * 100) * share;
    }
    return double(U::CeilUnits(total));
}
