#include "validation/SchedulePasses.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"

#include <QtCore/QStringList>

namespace AdditionalInformationUnit {

using PassNotation::GridCell;
using PassNotation::GridRows;

constexpr int InvalidTextMsg = 5109;
constexpr int InvalidTextAlt = 15350;

struct TTextList {
    int Field;
    int Page;
};

// Lists checked line by line as they stand.
const TTextList CheckedLists[] = {{410, 1502}, {840, 2201}, {841, 2201}, {540, 2501}};
// Lists emptied first when they hold nothing but empty lines.
const TTextList EmptiedLists[] = {{541, 4401}, {553, 5501}, {926, 201}};

// The health insurance statement lines.
using OtherGrid = HealthInsuranceStatementGrid;
constexpr int OtherGridField = OtherGrid::Field;
constexpr int OtherGridCells = OtherGrid::Cells;

void Fail(int page)
{
    AddErrStr(InvalidTextMsg, page, HelpContextOfMessage(InvalidTextMsg), InvalidTextAlt);
}

void CheckLines(const TTextList& list)
{
    if (const QStringList* lines = GetFieldLst(list.Field)) {
        for (const QString& line : *lines) {
            if (InvalidText(line))
                Fail(list.Page);
        }
    }
}

// The first "OTH" row whose text fails gives the one line.
void CheckOtherGrid()
{
    const QStringList* grid = GetFieldLst(OtherGridField);
    for (int row = 0; row < GridRows(grid, OtherGridCells); ++row) {
        if (GridCell(grid, OtherGridCells, row, OtherGrid::HealthFundID) != QLatin1String("OTH"))
            continue;
        const int page = GridCell(grid, OtherGridCells, row, OtherGrid::BenefitCode) == QLatin1String("T5") ? 5801 : 7501;
        if (InvalidText(GridCell(grid, OtherGridCells, row, OtherGrid::RebateReceived))) {
            Fail(page);
            return;
        }
    }
}

} // namespace AdditionalInformationUnit

void PassValidationSchedA()
{
    using namespace AdditionalInformationUnit;
    for (const TTextList& list : CheckedLists)
        CheckLines(list);
    CheckOtherGrid();
    for (const TTextList& list : EmptiedLists) {
        PassNotation::ClearBlankList(list.Field);
        CheckLines(list);
    }
}

void PassValidationSchedC()
{
    // Amendments are made on another form type; the individual return has nothing here.
}
