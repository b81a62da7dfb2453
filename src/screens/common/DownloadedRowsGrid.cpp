/*
 * Helps item grids that mix downloaded and typed rows: it places a bound grid on the screen,
 * supplies the handler that fills a typed row's defaults, and gives the total and text checks run
 * over a column.
 */
#include "screens/common/DownloadedRowsGrid.h"

#include "screens/common/BoundGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "core/FieldQueries.h"
#include "core/MoneyMath.h"
#include "validation/VError01.h"


const QString InvalidTableTextMessage = QStringLiteral(
    "There are invalid characters. Valid characters for this table are:\rA...Z a...z 0...9 ! @ $ % & * ( ) - = [ ] ; "
    ": ' \" , . ? / or a space character.");

QarnGrid* AddBoundGrid(TQuestionScreen& screen, const char* name, int listField,
                       std::span<const TGridColumnDef> columns)
{
    auto* grid = NewBoundGrid(&screen, name, columns, listField, 200);
    screen.AddFullWidthRow(grid);
    return grid;
}

TNewRowHandler TypedRowDefaults(QarnGrid* grid, const TPrefillGridColumns& columns, int firstInfo, int lastInfo)
{
    // The numbers are copied because the handler runs later, when the caller's columns may be
    // gone.
    const int flag = columns.flag;
    const int source = columns.source;
    return [grid, flag, source, firstInfo, lastInfo](int row) {
        grid->SetCell(flag, row, QStringLiteral("N"));
        for (int column = firstInfo; column <= lastInfo; ++column)
            grid->SetCell(column, row, QStringLiteral("N/A"));
        grid->SetCell(source, row, GetSourceTypeString(itManual));
    };
}

double WholeDollarSum(const QarnGrid& grid, int column)
{
    // The cut comes after the adding: 10.60 and 10.60 give 21, not 20.
    return double(MoneyMath::Trunc(grid.GetColumnSum(column)));
}

int RowWithInvalidText(const QarnGrid& grid, int column)
{
    // Grid rows count from 1, which leaves 0 free to mean that no row failed.
    for (int row = 1; row <= grid.RowCount(); ++row) {
        if (InvalidText(grid.GetCell(column, row)))
            return row;
    }
    return 0;
}
