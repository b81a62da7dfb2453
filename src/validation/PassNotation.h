// The small vocabulary the item passes are written in: field presence and sign, values
// as stored or with the entered zero read as 0, the bound and format tests of an amount,
// and grids kept as flat lists of cells.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <span>

namespace PassNotation {

// Help topics of the rules' messages.
constexpr int HelpV7 = 99000700;
constexpr int HelpV9 = 99000900;
constexpr int HelpV17 = 99001700;
constexpr int HelpV23 = 99002300;
constexpr int HelpV35 = 99003500;
constexpr int HelpV38 = 99003800;
constexpr int HelpV44 = 99004400;

// A label or code written in the source.
QString L(const char* text);
// Runs the edit rule by name; a failure adds the rule's own line (AddVError).
void Rule(const char* rule, int page, int help);
// Edit rules run in order on one page, each with its help context.
struct TEditRule {
    const char* Rule;
    int Help;
};
void Rules(int page, std::span<const TEditRule> rules);

bool Present(int field);
bool Empty(int field);
// Above 0.005.
bool Positive(int field);
bool AnyPresent(std::initializer_list<int> fields);
bool AnyPositive(std::initializer_list<int> fields);
// The value as stored (the entered zero is 0.0011).
double V(int field);
// The value with the entered zero read as 0.
double Z(int field);
// The field as the user sees it.
QString Display(int field);
// The field's first character (a blank when it is empty) is one of the letters.
bool FirstLetterIn(int field, const char* letters);
// Present, and its text a "dd/mm/yyyy" date.
bool IsDate(int field);
// Present, and its display text is no number.
bool PresentNotNumeric(int field);

// Amounts that differ by a ten-thousandth of a dollar or more (sums of doubles carry
// binary noise the stored amounts do not).
bool Differs(double a, double b);

// Bounds: C cents allowed, D whole dollars, S signed (losses allowed).
bool C(int field);
bool D(int field);
bool S(int field);
// The format rules on the field's display text.
bool V23(int field);
bool V38(int field);
bool V40(int field);

// One amount test of a field: the rule, the field and the label of its line.
enum class TAmountTest { C, D, S, V23, V38, V40 };
struct TAmountRow {
    TAmountTest Test;
    int Field;
    const char* Label;
};
// Runs the rows in order on one page; a failure adds the rule's message (5107 for the
// bounds, 5122, 5136, 5138 for the formats) with its help and the row's label.
void AmountTests(int page, std::initializer_list<TAmountRow> rows);

// A list of nothing but empty lines is emptied. A note in letters outside the valid set
// is kept, to be reported line by line rather than deleted unseen.
void ClearBlankList(int field);

// Grids: cellsPerRow cells a row; no list gives no rows.
int GridRows(const QStringList* list, int cellsPerRow);
// The cell as stored; empty outside the list.
QString GridCell(const QStringList* list, int cellsPerRow, int row, int column);
// A cell's text as a number; 0 when it is none.
double CellNumber(const QString& text);

} // namespace PassNotation
