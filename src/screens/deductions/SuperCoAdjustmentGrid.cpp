/*
 * Shows one grid row of amounts whose columns after the first are copied from separate fields on
 * show and written back by the store step. Next uses the same write and goes on if no cell was
 * empty; otherwise it shows the message, with the filled cells already stored.
 */
#include "screens/deductions/SuperCoAdjustmentGrid.h"

#include "screens/common/BoundGrid.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

namespace SuperCoAdjustmentGridUnit {
constexpr int Row = 1;
} // namespace SuperCoAdjustmentGridUnit

// columns must have one more entry than fields, since field i belongs to column i + 1.
TSuperCoAdjustmentGrid::TSuperCoAdjustmentGrid(QWidget* owner, std::span<const TControlDef> above,
                                               std::span<const TGridColumnDef> columns, QList<int> fields,
                                               QStringList message)
    : TQuestionScreen(owner), fFields(std::move(fields)), fMessage(std::move(message))
{
    BuildForm(above);
    fGrid = NewBoundGrid(this, "XGrid1", columns, 0, 90);
    FixGridRows(fGrid, 1);
    fGrid->SetMustSupplyCol1(false);
    fGrid->SetColReadOnly(0, true, false);
    AddFullWidthRow(fGrid);
}

void TSuperCoAdjustmentGrid::FormShow(QObject*)
{
    namespace U = SuperCoAdjustmentGridUnit;
    fGrid->SetCell(0, U::Row, QStringLiteral("Total"));
    // 0 can stand for "no empty amount found" because column 0 holds the Total caption. With the
    // texts 5, empty, empty the cursor goes to column 2.
    int cursor = 0;
    for (int i = 0; i < fFields.size(); ++i) {
        const QString text = GetFieldStr(fFields[i]);
        fGrid->SetCell(i + 1, U::Row, text);
        if (!cursor && Trim(text).isEmpty())
            cursor = i + 1;
    }
    fGrid->SetRow(U::Row);
    fGrid->FocusCell(cursor ? cursor : 1, U::Row);
}

bool TSuperCoAdjustmentGrid::StoreCells()
{
    namespace U = SuperCoAdjustmentGridUnit;
    // The loop does not stop at an empty cell, so the cells after it are stored too.
    bool complete = true;
    for (int i = 0; i < fFields.size(); ++i) {
        const QString text = Trim(fGrid->GetCell(i + 1, U::Row));
        if (text.isEmpty()) {
            if (IsNotNULL(fFields[i]))
                ClearField(fFields[i]);
            complete = false;
        } else if (!IsNotNULL(fFields[i]) || GetFieldStr(fFields[i]) != text) {
            SetFieldStr(fFields[i], text);
        }
    }
    return complete;
}

void TSuperCoAdjustmentGrid::StoreControls(QObject*) { StoreCells(); }

void TSuperCoAdjustmentGrid::UserYesNo(QObject*)
{
    if (StoreCells())
        SetTarget(NextScreen);
    else
        MessageDlg(fMessage.join(QStringLiteral("\r\n")), mtError, mbOK, 0);
}
