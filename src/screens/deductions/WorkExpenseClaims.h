// The claims of the work-related items D1 to D4 as plain functions over table rows and
// the field store, so that the screens only bind them to their grids.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// A table's rows, cell texts column by column.
using TTableRows = QList<QStringList>;

// The rows of a list field holding columns cells a row; an empty field has none.
TTableRows TableRowsOf(int listField, int columns);
// Writes the rows back into the list field (an empty table empties the field).
void StoreTableRows(int listField, const TTableRows& rows);

// D1 -----------------------------------------------------------------------------------

constexpr int CarKmLimit = 5000;
constexpr int CarCostLimit = 57466;
constexpr int DaysInYear = 365;

// Method 1, cents per kilometre: description, km, engine type, capacity. A km cell above
// the limit is rewritten as the limit. The running claim is rounded row by row.
double CentsPerKmClaim(TTableRows& rows);
// Method 2, 12% of original value: description, cost, days, km. A cost above the car
// limit and days outside 1..365 are corrected in their cells; capped tells that the
// cost was cut.
double OriginalValueClaim(TTableRows& rows, bool* capped = nullptr);
// Method 3, one-third of actual expenses: description, km, expense, odometer start,
// odometer end, days. shortDistanceRows receives the rows that fell under the limit.
double OneThirdClaim(const TTableRows& rows, QList<int>* shortDistanceRows = nullptr);
// Method 4, logbook: description, expenses, business-use percentage; rounded once.
double LogbookClaim(const TTableRows& rows);

// Field 81 from the four method amounts, the action code 82 and other income.
void CalcReturn();
// Keeps only the chosen methods' data (the method flags, set from fields 831-834).
void ClearMotVehMethods();
// No to either balancing-adjustment question: both amounts cleared, the item recomputed.
void ClearBalancingAdjustment();
// The method flags cleared (No on the item's question).
void ClearCarMethodFlags();

// The page after the table of a car method: the next chosen method's first screen, else
// noneTarget.
int CarMethodNextPage(int method, int noneTarget);
// Table field, amount field and table screen's class of car method 1..4.
int CarMethodTableField(int method);
int CarMethodAmountField(int method);
QString CarMethodScreenClass(int method);
QString CarMethodName(int method);

// A trimmed row whose cells after the first are all filled, or all empty with the
// description; false for a row with some but not all cells filled.
bool RowComplete(const QStringList& row, bool blanksCountAsFilled = false);

// D4 -----------------------------------------------------------------------------------

// Whether category k (1..5) is claimed: its table holds lines (for A and E, either
// table), or it was chosen on the category page of this session.
bool SelfEducationCategoryChosen(int category);
// The deductible total into field 86 from the category totals and the chosen categories.
double CalcRebate();
// The page after the table of category k (1..5), from the chosen categories.
int SelfEducationNextPage(int category);
QString SelfEducationScreenClass(int category);

// D2, D3, D4 tables: round(sum of the amount column).
double AmountColumnTotal(const TTableRows& rows, int column = 1);

// D5: the item's amount from the table total, the decline in value and the D1 balancing
// adjustment deduction; 0.49 carries cents of 0.02 or more to the next dollar.
double OtherWorkExpensesTotal(double table, double decline, double balancing);

// The claim label under a method table.
QString ClaimLabelText(double claim);
