/*
 * Works out how much of the earlier years' losses is used this year and how much is carried
 * forward, separately for primary production and other losses. CalculatePriorYearLosses fills the
 * input rows of a calculation grid unless told they are current, has AllocatePriorYearLosses split
 * the losses, saves the grid and copies the results into fields. The grid is the shared state:
 * each stage reads the cells the one before it wrote, so the order is fixed.
 */
#include "calc/CalcLosses.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/AmountSums.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <algorithm>
#include <cstdint>

namespace CalcLossesUnit {


// These names look up columns in both the loss grid and the calculation grid, so they must exist
// in both definitions.
const QString PPColumnName = QStringLiteral("PPAmount");
const QString NPPColumnName = QStringLiteral("NPPAmount");
const QString MaximumColumnName = QStringLiteral("Maximum");

int Column(const QString& name) { return TQarnGridColumnDef::GetColumnNum(name, TGridId::CalculationsGrid5102); }

TQarnGridCell& Cell(TQarnGrid& grid, int row, const QString& column)
{
    // The row is dereferenced without a check, so it must already exist; CalculatePriorYearLosses
    // adds the rows before any cell is used.
    return *grid.Rows.GetItems(row)->Cells.GetItems(Column(column));
}

double Get(TQarnGrid& grid, int row, const QString& column) { return Cell(grid, row, column).AsCurrency(); }

void Set(TQarnGrid& grid, int row, const QString& column, double value) { Cell(grid, row, column).SetCurrency(value); }

// A total to the nearest cent, halves to even.
double RoundToCents(double x) { return MoneyMath::ToPlaces(x, 2, MoneyMath::TRounding::Round); }

double NotBelowZero(double x) { return x < 0 ? 0 : x; }

// Rows 0 and 2 and the maximum of row 4 from the loss grid, the net exempt income and
// the income available for losses.
void WorkOutInputRows(TQarnGrid& grid)
{
    // The totals come back in the order of the names given: index 0 is primary production, index 1
    // the rest.
    TQarnGridDoubleArray totals;
    TQarnGridUtils::GetMultipleColumnTotals(TGridId::AustralianLossGrid5102, cGridDef2015, totals,
                                            {PPColumnName, NPPColumnName});
    Set(grid, LossRowEarlierYears, PPColumnName, RoundToCents(totals[0]));
    Set(grid, LossRowEarlierYears, NPPColumnName, RoundToCents(totals[1]));

    // Each column stops at zero on its own: 5000 less 1200 leaves 3800, while 1000 less 1500
    // leaves 0 and the spare 500 does not reduce the other column.
    for (const QString& column : {PPColumnName, NPPColumnName})
        Set(grid, LossRowAvailable, column,
            NotBelowZero(Get(grid, LossRowEarlierYears, column) - Get(grid, LossRowNetExemptIncome, column)));

    // Must be stored before the next statement, which reads 1324 back as an addition to income.
    SetFieldVal(1324, SumOfFields({1325, 1326, 1327, 1328, 1329}));
    const double available = MoneyMath::ToDollars(MoneyMath::NotBelowZero(
        FieldAmount(127) - FieldAmountSum({1318, 1319, 1320, 1321, 1322}) + RawFieldAmount(1324)));
    SetFieldVal(1323, available);

    const double losses =
        SumOfAmounts({Get(grid, LossRowAvailable, PPColumnName), Get(grid, LossRowAvailable, NPPColumnName)});
    // The cap is the smaller of income and losses: income of 3000 against losses of 3800 gives
    // 3000.
    Set(grid, LossRowApplied, MaximumColumnName, std::min(available, losses));
}

} // namespace CalcLossesUnit

void CalculatePriorYearLosses(bool inputRowsUpToDate)
{
    namespace U = CalcLossesUnit;
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::CalculationsGrid5102);
    // A grid with fewer rows is filled up first, since the cell access below relies on every row
    // being there.
    while (grid->Rows.Count() < LossRowCount)
        grid->InsertRow(grid->Rows.Count());

    // When the caller vouches for the input rows, the grid's values are used as they stand and
    // fields 1323 and 1324 are not recomputed.
    if (!inputRowsUpToDate)
        U::WorkOutInputRows(*grid);
    AllocatePriorYearLosses(*grid);
    grid->SaveToFieldsArray();

    const double appliedPP = U::Get(*grid, LossRowApplied, U::PPColumnName);
    const double appliedNPP = U::Get(*grid, LossRowApplied, U::NPPColumnName);
    const double forwardPP = U::NotBelowZero(U::Get(*grid, LossRowCarriedForward, U::PPColumnName));
    const double forwardNPP = U::NotBelowZero(U::Get(*grid, LossRowCarriedForward, U::NPPColumnName));
    SetFieldVal(208, appliedPP);
    SetFieldVal(209, appliedNPP);
    // Applied plus carried forward, added as fixed-point amounts so that binary fractions do not
    // build up.
    const MoneyMath::TAmount totalPP = MoneyMath::FromDollars(appliedPP) + MoneyMath::FromDollars(forwardPP);
    const MoneyMath::TAmount totalNPP = MoneyMath::FromDollars(appliedNPP) + MoneyMath::FromDollars(forwardNPP);
    SetFieldVal(2040, MoneyMath::ToDollars(totalPP));
    SetFieldVal(2041, MoneyMath::ToDollars(totalNPP));
    SetFieldVal(2042, MoneyMath::ToDollars(totalPP + totalNPP));
}

void AllocatePriorYearLosses(TQarnGrid& grid)
{
    namespace U = CalcLossesUnit;
    const double availablePP = U::Get(grid, LossRowAvailable, U::PPColumnName);
    const double availableNPP = U::Get(grid, LossRowAvailable, U::NPPColumnName);
    const double maximum = U::Get(grid, LossRowApplied, U::MaximumColumnName);

    // Primary production losses first; the rest of the maximum to the others.
    U::Set(grid, LossRowApplied, U::PPColumnName, std::min(availablePP, maximum));
    // Read back from the cell, so the remainder and the carried-forward amount follow what the
    // grid actually holds.
    const double appliedPP = U::Get(grid, LossRowApplied, U::PPColumnName);
    // With 2000 and 3800 available and a maximum of 3000, the first column takes 2000, this one
    // the remaining 1000, and 0 and 2800 are carried forward.
    U::Set(grid, LossRowApplied, U::NPPColumnName, std::min(availableNPP, maximum - appliedPP));
    const double appliedNPP = U::Get(grid, LossRowApplied, U::NPPColumnName);

    U::Set(grid, LossRowCarriedForward, U::PPColumnName, availablePP - appliedPP);
    U::Set(grid, LossRowCarriedForward, U::NPPColumnName, availableNPP - appliedNPP);
    // In this row the maximum column holds the sum of both carried-forward amounts, not a cap.
    U::Set(grid, LossRowCarriedForward, U::MaximumColumnName,
           U::Get(grid, LossRowCarriedForward, U::PPColumnName) + U::Get(grid, LossRowCarriedForward, U::NPPColumnName));
}
