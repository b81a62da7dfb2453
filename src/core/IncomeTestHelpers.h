// The derived amounts of the income tests IT4 (target foreign income), IT5 (net
// financial investment loss) and IT6 (net rental property loss), the confirmation of a
// zero, the delete question, whether every test is answered, and the category amounts
// of the other-income (847) and other-deductions (462) grids.
#pragma once

#include <QtCore/QString>

// IT4 from item 20 (191) and grid 2714: the first row is the autofill row.
void CheckAndPopulateAutoFillDataAtIT4();
// IT5 into 2683: the loss as a positive amount, or an entered zero.
void CheckAndPopulateAutoFillDataAtIT5();
// IT6 into 2684: the loss as a positive amount, or an entered zero.
void CheckAndPopulateAutoFillDataAtIT6();

// Whole rows of grid 2714 (5 cells a row).
int GetRowCountAtIt4();
// With fewer than two rows, the grid and the amount (unless an entered zero) go.
void ClearTargetForeignIncome();

// True when the field holds an answer; otherwise asks whether 0 may be written (OK
// writes the entered zero and answers true; Cancel leaves the field null).
bool IncomeTestConfirmNo(const QString& itemLabel, int field);
void IncomeTestDeleteMessage(const QString& itemLabel, QString& text);
// None of the seven income-test amounts is null (an entered zero is an answer).
bool IncomeTestsReviewed();

// The amount of row (from 0) of grid 847 when its category matches the tag ("KFN" with
// "IT5", "KFO" with "O"); 0 otherwise.
double GetCategory2IncomeOther(int row, const QString& tag);
// The amount of row (from 0) of grid 462 when its category matches the tag ("KFP" with
// "IT5", "KFQ" with "IT6", "KFR" with "O"); 0 otherwise.
double GetOtherDeduction(int row, const QString& tag);
// The column summed over the whole rows of a list field; a cell that is no number is 0.
double SumListColumn(int listField, int column, int cellsPerRow);
