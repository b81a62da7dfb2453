/*
 * Gives the validation passes short names for field queries, bound and format tests, and access to
 * grids, so that a pass reads as a list of conditions. The predicates take a field number and
 * answer yes or no, while Rule and AmountTests also add the error line when their test fails.
 * AmountTests picks among the bound and format predicates by the row's test kind. ClearBlankList
 * is the one function that clears a field, and the grid functions work on whatever list the caller
 * hands them.
 */
#include "validation/PassNotation.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

namespace PassNotation {

QString L(const char* text)
{
    return QString::fromLatin1(text);
}

void Rule(const char* rule, int page, int help)
{
    const QString name = L(rule);
    // Check answers true when the rule is broken, so true is the case that adds a line.
    if (ZLTEdit().Check(name))
        AddVError(name, page, help);
}

void Rules(int page, std::span<const TEditRule> rules)
{
    for (const TEditRule& r : rules)
        Rule(r.Rule, page, r.Help);
}

bool Present(int field)
{
    return IsNotNULL(field);
}

bool Empty(int field)
{
    return IsNULL(field);
}

bool Positive(int field)
{
    return IsGreaterThanZero(field);
}

bool AnyPresent(std::initializer_list<int> fields)
{
    for (int f : fields) {
        if (Present(f))
            return true;
    }
    return false;
}

bool AnyPositive(std::initializer_list<int> fields)
{
    for (int f : fields) {
        if (Positive(f))
            return true;
    }
    return false;
}

double V(int field)
{
    return GetFieldVal(field);
}

double Z(int field)
{
    return GetFieldVal(field, true);
}

QString Display(int field)
{
    return GetFieldAll(field);
}

bool FirstLetterIn(int field, const char* letters)
{
    return L(letters).contains(GetFieldChr(field));
}

bool IsDate(int field)
{
    return Present(field) && !IsDateNull(GetFieldStr(field));
}

bool PresentNotNumeric(int field)
{
    return Present(field) && !IsNumeric(Display(field));
}

bool Differs(double a, double b)
{
    // Currency holds four decimals, so after conversion the comparison is exact: 0.1 + 0.2 equals
    // 0.3 here, although the doubles differ.
    return DollarsToCurrency(a) != DollarsToCurrency(b);
}

bool C(int field)
{
    return V(field) > 99999999.99;
}

bool D(int field)
{
    // This is a bound and no test for cents: 12.50 passes, while 99999999.50 fails because it lies
    // above the limit.
    return V(field) > 99999999;
}

bool S(int field)
{
    return V(field) > 9999999999.0 || V(field) < -99999999;
}

bool V23(int field)
{
    return V23Fail(Display(field));
}

bool V38(int field)
{
    return V38Fail(Display(field));
}

bool V40(int field)
{
    return V40Fail(Display(field));
}

void AmountTests(int page, std::initializer_list<TAmountRow> rows)
{
    for (const TAmountRow& row : rows) {
        bool failed = false;
        // These defaults serve the three bound tests. A format case has to replace both message
        // and help, or its failure would be reported partly as a size error.
        int message = 5107;
        int help = 99000700;
        switch (row.Test) {
        case TAmountTest::C: failed = C(row.Field); break;
        case TAmountTest::D: failed = D(row.Field); break;
        case TAmountTest::S: failed = S(row.Field); break;
        case TAmountTest::V23:
            failed = V23(row.Field);
            message = 5122;
            help = 99002300;
            break;
        case TAmountTest::V38:
            failed = V38(row.Field);
            message = 5136;
            help = 99003800;
            break;
        case TAmountTest::V40:
            failed = V40(row.Field);
            message = 5138;
            help = 99004000;
            break;
        }
        if (failed)
            AddErrStr(message, page, help, 0, QString::fromLatin1(row.Label));
    }
}

void ClearBlankList(int field)
{
    const QStringList* lines = GetFieldLst(field);
    if (!lines)
        return;
    for (const QString& line : *lines) {
        // A line of spaces is not empty, so it keeps the list.
        if (!line.isEmpty())
            return;
    }
    ClearField(field);
}

int GridRows(const QStringList* list, int cellsPerRow)
{
    // The division drops an incomplete last row: 14 cells at 6 a row give 2 rows. cellsPerRow must
    // not be 0.
    return list ? int(list->size() / cellsPerRow) : 0;
}

QString GridCell(const QStringList* list, int cellsPerRow, int row, int column)
{
    // Row 2, column 3 of a grid 6 wide is cell 15. The column is checked separately below, since
    // column 6 would otherwise land on the first cell of the next row.
    const qsizetype at = qsizetype(row) * cellsPerRow + column;
    if (!list || column < 0 || column >= cellsPerRow || at < 0 || at >= list->size())
        return QString();
    return list->at(at);
}

double CellNumber(const QString& text)
{
    return StrToFloatDef(text, 0);
}

} // namespace PassNotation
