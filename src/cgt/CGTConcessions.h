// Gains not taxed in full: the deferred or exempt gains summary (list 802), the small
// business concessions of the candidates of list 801, and their parts of the two
// schedule worksheets. The pages 2105 and 2104 show them.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

// Deferred or exempt gains ------------------------------------------------------------------

constexpr int DeferredGainsCells = 7;

struct TDeferredGains {
    QList<QStringList> rows; // 7 cells: description, type, I, D, O, amount deferred, reason
    double exemptTotal = 0;
    QString exemptCode;
};

// Whether any manual row or CGT worksheet holds a deferred or exempt gain.
bool DeferredGainsExist();
// The rows, manual table first, sorted by the indexed gain, highest first.
TDeferredGains LoadDeferredGains();
// The amount deferred of a row; a row with an indexed gain only defers that gain.
double SelectAmountDeferredValue(double indexed, double discount, double other);
// Worksheet 469 fields 1134/1135 and worksheet 2224 fields 742/743.
void CreateExemptSchedule(double exemptTotal, const QString& code);

// Small business concessions -----------------------------------------------------------------

namespace ConcessionCols {
constexpr int Description = 0;
constexpr int Indexed = 1;
constexpr int Discount = 2;
constexpr int Other = 3;
constexpr int SBAAR = 4;
constexpr int SBRE = 5;
constexpr int SBRO = 6;
constexpr int WorksheetKind = 7;
constexpr int WorksheetNumber = 8;
constexpr int Count = 9;
} // namespace ConcessionCols

// A row of the concession table: its 9 cells.
using TConcessionRow = QStringList;

struct TConcessionProblem {
    QString message;
    int row = 0; // from 0
    int column = ConcessionCols::SBAAR;
};
std::optional<TConcessionProblem> CheckConcessions(const QList<TConcessionRow>& rows);
// Fills the three concession cells of each row from its worksheet's list 719.
void LoadConcessions(QList<TConcessionRow>& rows);
// Stores each row's concessions into list 719 of its worksheet.
void StoreConcessions(const QList<TConcessionRow>& rows);
// Fields 1116 to 1131 of worksheet 469, 737 to 741 of worksheet 2224 and the module's
// net capital gain; no rows gives zero concessions.
void CreateConcessionSchedule(const QList<TConcessionRow>& rows);
// The rows of list 801 as the table shows them.
QList<TConcessionRow> ConcessionRowsFromList();
