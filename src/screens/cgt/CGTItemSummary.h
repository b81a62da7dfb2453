// The two capital gains summaries (pages 2130 and 2140): the managed-fund amounts and the
// item's own amounts in two read-only tables, and the three item 18 labels they give.
// Rebuilt from the field store each time they are shown; they store nothing.
#pragma once

#include "screens/common/QuestionScreen.h"

class QarnGrid;

class TCGTItemSummary : public TQuestionScreen {
public:
    // totalsLabel: the name of the totals label, which differs between the two pages.
    TCGTItemSummary(QWidget* owner, const QString& explanation, const char* totalsLabel);

protected:
    // Fills grdMF from the managed-fund worksheets, or hides it (hide: the screen's own
    // reason) and moves the tables up to the positions given.
    void LoadManageFunds(bool hide, int cgtTop, int totalTop);
    // Appends a row to grdCGT, growing the table when the row would not fit.
    void InsertCGTRow(const QStringList& cells);
    // Fills the value marks 1 to 3 of the totals label (whole numbers).
    void ShowTotals(double netGains, double currentGains, double losses);
    // A stored amount as a plain number, the entered zero as 0.
    static QString Plain(double value);

    QarnGrid* fMF = nullptr;
    QarnGrid* fCGT = nullptr;

private:
    static void Place(QWidget* control, int top);
    static void SetRow(QarnGrid* grid, int row, const QStringList& cells);

    int fCGTRows = 0;
};
