// The amount tables of the co-contribution worksheet pages: one row per amount of the
// return, with a read-only box showing the return's amount and one or two entry boxes
// bound to the worksheet's fields. Rows are declared as data; handlers reach a row's
// boxes through the table, never by control names.
#pragma once

#include "calc/uCalcSCCIncomeTests.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <span>

class QWidget;
class TTaxEdit;

// One row: its caption, the return amount it is measured against, the stem of its boxes'
// names ("Interest": "edReturnInterest" and the columns' prefixes), and the fields of the
// entry columns (0: the row has no box in that column).
struct TSuperCoRow {
    const char* label;
    double TSuperCoContributionsCalc::*amount;
    const char* stem;
    int first = 0;
    int second = 0;
    int maxLength = 8;
    bool minus = false;
};

class TSuperCoAmountTable {
public:
    // Builds the boxes into a widget of the parent; headers: the captions of the return
    // column and of the two entry columns; prefixes: the entry columns' name prefixes.
    TSuperCoAmountTable(QWidget* parent, std::span<const TSuperCoRow> rows, const QStringList& headers,
                        const char* firstPrefix, const char* secondPrefix);

    QWidget* Widget() const { return fWidget; }
    int Count() const { return int(fRows.size()); }
    const TSuperCoRow& Row(int row) const { return fRows[size_t(row)]; }
    TTaxEdit* Return(int row) const { return fReturn[row]; }
    // The entry box of the column (0 or 1); nullptr when the row has none there.
    TTaxEdit* Entry(int row, int column) const { return column == 0 ? fFirst[row] : fSecond[row]; }
    // The row holding the box; -1 when none does.
    int RowOf(const TTaxEdit* box) const;
    // The row's field in the column; 0 for none.
    int Field(int row, int column) const { return column == 0 ? Row(row).first : Row(row).second; }
    double Amount(const TSuperCoContributionsCalc& snapshot, int row) const { return snapshot.*(Row(row).amount); }

    // Each return box shows its amount when it is not zero, else nothing; the boxes are
    // read-only and disabled (enabled for the screen reader in vision-impaired mode).
    void FillReturnBoxes(const TSuperCoContributionsCalc& snapshot);
    void ClearReturnBoxes();
    // An entry box whose return box is empty is emptied, its field cleared, read-only and
    // disabled (in vision-impaired mode enabled and read-only); with restore, the others
    // get the normal style back.
    void ApplyReturnStates(bool restore);
    // Every entry box, in row order, first column before second.
    QList<TTaxEdit*> Entries() const;
    // Every entry box, column by column: the first column top to bottom, then the second.
    QList<TTaxEdit*> EntriesByColumn() const;

    // The box holds no text.
    static bool Blank(const TTaxEdit* box);
    // The box takes typing: enabled and writable.
    static bool Enterable(const TTaxEdit* box);
    // A box may be given the normal or the read-only style.
    static void SetWritable(TTaxEdit* box, bool writable);
    // The box's amount, an empty box read as 0.
    static double Value(TTaxEdit* box);

private:
    std::span<const TSuperCoRow> fRows;
    QWidget* fWidget = nullptr;
    QList<TTaxEdit*> fReturn;
    QList<TTaxEdit*> fFirst;
    QList<TTaxEdit*> fSecond;
};

// The joint income groups' worksheet kind.
constexpr int SuperCoJointKind = 2023;
// The field's total over every stored joint income group worksheet.
double SuperCoJointTotal(int field);
