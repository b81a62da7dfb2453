// The two one-row adjustment grids of the co-contribution item: a "Total" row whose
// amounts are kept as texts in fields of their own, stored by every way off, Next too
// even when an empty cell refuses the page.
#pragma once

#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"

class TSuperCoAdjustmentGrid : public TQuestionScreen {
public:
    // The grid's columns after the first are the fields, in order; the message's lines
    // are shown when a cell is empty.
    TSuperCoAdjustmentGrid(QWidget* owner, std::span<const TControlDef> above, std::span<const TGridColumnDef> columns,
                           QList<int> fields, QStringList message);

    // Fills the row and puts the cursor in the first empty amount (the first amount when
    // none is empty).
    void FormShow(QObject* sender);
    // Stores the cells; on to the next page when every one holds text.
    void UserYesNo(QObject* sender);
    // The page's store step: the cells into their fields.
    void StoreControls(QObject* sender);

protected:
    QarnGrid* fGrid = nullptr;

private:
    // Writes each cell's text, an empty cell clearing its field; a field that already
    // holds what its cell shows is left alone. True when every cell holds text.
    bool StoreCells();

    QList<int> fFields;
    QStringList fMessage;
};
