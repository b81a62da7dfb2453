// The table screens of the work-related items D1 to D4: a grid bound to the item's list
// field between the screen's labels, an attention label whose sections follow the grid's
// column, and the rows read and written as plain rows for the claims
// (WorkExpenseClaims.h).
#pragma once

#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/WorkExpenseClaims.h"

#include <functional>
#include <span>

class TWorkExpenseTable : public TQuestionScreen {
public:
    TWorkExpenseTable(QWidget* owner, std::span<const TControlDef> above, std::span<const TGridColumnDef> columns,
                      int listField, std::span<const TControlDef> below);

protected:
    // The grid's rows as the claims read them (empty trailing rows left out).
    TTableRows Rows() const;
    // Writes back the cells the claim changed.
    void PutRows(const TTableRows& rows);
    // The first row, 1-based, with some but not all cells filled; 0 when none.
    int IncompleteRow(bool blanksCountAsFilled = false) const;
    // The attention label "lblAttention": its section n, shown.
    void ShowAttentionSection(int section);
    // The claim label "lblClaim" under the table.
    void ShowClaim(double claim);
    // The F9 note "stxF9Msg" shown only to a vision-impaired user.
    void ShowF9NoteWhenVisionImpaired();
    // The claim follows every edit after the description and every deleted row, and the
    // attention label follows the column entered.
    void RecalculateOnEdits(std::function<void()> recalculate);
    // The item's amount := the amount column's total of the table as left; the table
    // pages call it from their store step, so every way off writes it.
    void StoreItemAmount(int amountField) const;
    // The table's claim worked out again (the car method tables).
    virtual void Recalculate() {}
    // Next on the table of a car method: the claim recomputed, then the next chosen
    // method or noneTarget.
    void CarMethodNext(int method, int noneTarget);
    // The store step of a car method's table: D1's total and code from the methods'
    // claims, so that every way off writes them.
    static void CarMethodStore() { CalcReturn(); }
    // The leave check of a table that must be complete: true when it passes.
    bool TableComplete(const char* message, bool blanksCountAsFilled = false);

    QarnGrid* fGrid = nullptr;
};

// The occupation label "lblOccupation" of the first screens of D1 to D4: shown only
// when help exists for the occupation entered; its links open that help.
void ShowOccupationLabel(TQuestionScreen& screen);
extern const TControlDef OccupationLabel;
// Field 38, the occupation code, shows a value.
bool OccupationEntered();
