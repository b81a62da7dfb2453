// The claims of items D1 to D4 over table rows and the field store.
#include "screens/deductions/WorkExpenseClaims.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcIncomeTotals.h"
#include "core/DeductionTableTotals.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"

#include <algorithm>
#include <array>

namespace WorkExpenseClaimsUnit {

constexpr int TotalField = 81;
constexpr int ActionCodeField = 82;
constexpr int FirstMethodField = 831;
constexpr int BalancingDeductionField = 562;
constexpr int BalancingIncomeField = 563;
constexpr int SelfEducationTotalField = 86;
constexpr int SelfEducationReductionBase = 250;
constexpr int CourseDescriptionPage = 3908;
constexpr int FirstCategoryPage = 3902;

// Empty or not a number reads 0.
double Number(const QString& text)
{
    // Goes by the conversion flag, so partly numeric text such as "12km" reads 0 and not 12.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

// A row shorter than its table is legal: the missing cells read as empty, and Number then makes
// them 0.
QString Cell(const QStringList& row, int column)
{
    return column < row.size() ? row.at(column).trimmed() : QString();
}

void SetCell(QStringList& row, int column, const QString& text)
{
    // Pads a short row with empty cells first, since assigning past the end of a QStringList is
    // not allowed.
    while (row.size() <= column)
        row.append(QString());
    row[column] = text;
}

double Rate(const QString& engine, const QString& capacity)
{
    if (engine != QLatin1String("O") && engine != QLatin1String("R"))
        return 0;
    // Text that is not a whole number converts to 0 and takes the default, so an unknown capacity
    // gives rate 0 and the row adds nothing to the claim.
    switch (capacity.toInt()) {
    case 1:
        return 0.65;
    case 2:
        return 0.76;
    case 3:
        return 0.77;
    default:
        return 0;
    }
}

} // namespace WorkExpenseClaimsUnit

using namespace WorkExpenseClaimsUnit;

TTableRows TableRowsOf(int listField, int columns)
{
    TTableRows rows;
    const QStringList* cells = GetFieldLst(listField);
    if (!cells || columns <= 0)
        return rows;
    // When the cell count is not a multiple of columns the last row comes out short: 7 cells at 3
    // a row give rows of 3, 3 and 1. Cell copes with such a row.
    for (int first = 0; first < cells->size(); first += columns)
        rows.append(cells->mid(first, columns));
    return rows;
}

void StoreTableRows(int listField, const TTableRows& rows)
{
    if (rows.isEmpty()) {
        ClearField(listField);
        return;
    }
    auto* cells = new QStringList;
    for (const QStringList& row : rows)
        *cells += row;
    // The field store takes over the list only when SetFieldLst succeeds; on failure it still
    // belongs to this function and must be freed here.
    if (!SetFieldLst(listField, cells))
        delete cells;
}

double CentsPerKmClaim(TTableRows& rows)
{
    double claim = 0;
    for (QStringList& row : rows) {
        double km = Number(Cell(row, 1));
        if (km > CarKmLimit) {
            km = CarKmLimit;
            SetCell(row, 1, QString::number(CarKmLimit));
        }
        // Rounding inside the loop can change the result, so it can't be moved after it. Two rows
        // of 1,001 km at 0.65 are 650.65 each: the claim goes 651, then 1,301.65 becomes 1,302,
        // where rounding once would give 1,301.
        claim = double(MoneyMath::Round(claim + Rate(Cell(row, 2), Cell(row, 3)) * km));
    }
    return claim;
}

double OriginalValueClaim(TTableRows& rows, bool* capped)
{
    if (capped)
        *capped = false;
    double sum = 0;
    for (QStringList& row : rows) {
        double cost = Number(Cell(row, 1));
        if (cost > CarCostLimit) {
            cost = CarCostLimit;
            SetCell(row, 1, QString::number(CarCostLimit));
            if (capped)
                *capped = true;
        }
        // An empty days cell and a wrong one differ: empty leaves the row out of the claim and is
        // not rewritten, while "0" or "400" is corrected to 365.
        const bool hasDays = !Cell(row, 2).isEmpty();
        double days = Number(Cell(row, 2));
        double km = Number(Cell(row, 3));
        if (hasDays) {
            if (days > DaysInYear || days < 1) {
                days = DaysInYear;
                SetCell(row, 2, QString::number(DaysInYear));
            } else {
                // Scales the distance to a full year before the limit test. With 2,600 km in 180
                // days the year's figure is about 5,272, over 5,000, so a cost of 20,000 adds
                // 20,000 * 0.12 * 180 / 365, about 1,183.56.
                km = km * DaysInYear / days;
            }
        }
        if (km > CarKmLimit && hasDays)
            sum += cost * 0.12 * days / DaysInYear;
    }
    return double(MoneyMath::Round(sum));
}

double OneThirdClaim(const TTableRows& rows, QList<int>* shortDistanceRows)
{
    double sum = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        // Rows with a negative odometer start, or an end that is zero or blank, are passed over
        // and are not reported as short-distance rows either.
        if (Number(Cell(row, 3)) < 0 || Number(Cell(row, 4)) == 0)
            continue;
        double km = Number(Cell(row, 1));
        const double days = Number(Cell(row, 5));
        // Days outside 1..365 leave the distance as entered, and this also keeps the division away
        // from zero. 3,000 km in 200 days becomes 5,475 and qualifies; exactly 5,000 does not, as
        // the test below is strict.
        if (days >= 1 && days <= DaysInYear)
            km = km * DaysInYear / days;
        if (km > CarKmLimit)
            sum += Number(Cell(row, 2)) / 3;
        else if (shortDistanceRows)
            shortDistanceRows->append(i);
    }
    return double(MoneyMath::Round(sum));
}

double LogbookClaim(const TTableRows& rows)
{
    double sum = 0;
    for (const QStringList& row : rows)
        sum += Number(Cell(row, 1)) * Number(Cell(row, 2)) / 100;
    return double(MoneyMath::Round(sum));
}

int CarMethodNextPage(int method, int noneTarget)
{
    // The first screen of methods 2, 3 and 4.
    static const std::array<int, 3> firstScreens{3604, 3606, 3608};
    // Method 1 is never a target, so the table of screens starts at method 2. From method 1 with
    // only field 833 ticked, next is 3 and the result is 3606. From method 4 the loop does not
    // run.
    for (int next = method + 1; next <= 4; ++next)
        if (FieldChecked(FirstMethodField + next - 1))
            return firstScreens.at(size_t(next - 2));
    return noneTarget;
}

int CarMethodTableField(int method)
{
    // Table and amount fields alternate: methods 1 to 4 have their tables in 554, 556, 558 and
    // 560, each followed by its amount in 555 to 561.
    return 552 + 2 * method;
}

int CarMethodAmountField(int method)
{
    return 553 + 2 * method;
}

QString CarMethodScreenClass(int method)
{
    // Method 1 gives TQ21_03 and method 4 gives TQ21_09. ClearMotVehMethods uses the result as a
    // review label key.
    return QStringLiteral("TQ21_0%1").arg(1 + 2 * method);
}

QString CarMethodName(int method)
{
    static const std::array<const char*, 4> names{"Cents per kilometre method", "12 per cent of original value method",
                                                  "One third of actual expenses method", "Logbook method"};
    return QLatin1String(names.at(size_t(method - 1)));
}

void CalcReturn()
{
    static const std::array<const char*, 4> codes{"S", "T", "O", "B"};
    double total = 0;
    double best = 0;
    QString code;
    for (int method = 1; method <= 4; ++method) {
        const double amount = GetFieldVal(CarMethodAmountField(method));
        total += amount;
        // The strict comparison leaves a tie with the lower method number. With no amount above
        // zero the code stays empty, and field 82 is cleared below. The total is the sum of all
        // four methods, while the code names only the largest.
        if (amount > best) {
            best = amount;
            code = QLatin1String(codes.at(size_t(method - 1)));
        }
    }
    SetFieldVal(TotalField, total);
    if (code.isEmpty())
        ClearField(ActionCodeField);
    else
        SetFieldStr(ActionCodeField, code);
    CalculateOtherIncome();
}

void ClearMotVehMethods()
{
    // This loop only raises flags. A method whose tick is later removed keeps its flag, and so its
    // data, until ClearCarMethodFlags lowers all four.
    for (int method = 1; method <= 4; ++method)
        if (FieldChecked(FirstMethodField + method - 1))
            CarExpenseMethodFlags.at(size_t(method - 1)) = true;
    // The total and code are emptied and not worked out again here; CalcReturn fills them from the
    // amounts that remain.
    ClearField(TotalField);
    ClearField(ActionCodeField);
    for (int method = 1; method <= 4; ++method) {
        if (CarExpenseMethodFlags.at(size_t(method - 1)))
            continue;
        ClearField(CarMethodTableField(method));
        ClearField(CarMethodAmountField(method));
        RemoveReviewLabelVisible(CarMethodScreenClass(method));
    }
    // The indexes count from 0, so these are methods 3 and 4. The balancing amounts go only when
    // neither is chosen.
    if (!CarExpenseMethodFlags[2] && !CarExpenseMethodFlags[3]) {
        ClearField(BalancingDeductionField);
        ClearField(BalancingIncomeField);
    }
}

void ClearBalancingAdjustment()
{
    ClearField(BalancingDeductionField);
    ClearField(BalancingIncomeField);
    CalcReturn();
}

void ClearCarMethodFlags()
{
    CarExpenseMethodFlags.fill(false);
}

bool RowComplete(const QStringList& row, bool blanksCountAsFilled)
{
    int filled = 0;
    for (const QString& cell : row) {
        // With blanksCountAsFilled a cell holding just spaces counts as filled; otherwise it
        // counts as empty.
        if (blanksCountAsFilled ? !cell.isEmpty() : !cell.trimmed().isEmpty())
            ++filled;
    }
    return filled == 0 || filled == row.size();
}

double CalcRebate()
{
    const auto total = [](int category) { return GetFieldVal(563 + 2 * category); };
    const double a = total(1);
    double counted = 0;
    if (SelfEducationCategoryChosen(1)) {
        const double base = total(3) + total(4) + total(5);
        // The first 250 is absorbed by categories 3, 4 and 5 before it cuts into category 1. With
        // a = 400 and base = 100 the cut is 150 and 250 counts. Category 5 only lowers the cut; it
        // is not part of the deductible sum below.
        counted = base >= SelfEducationReductionBase ? a : std::max(0.0, a - (SelfEducationReductionBase - base));
    }
    const double deductible = counted + total(2) + total(3) + total(4);
    SetFieldVal(SelfEducationTotalField, deductible);
    return deductible;
}

bool SelfEducationCategoryChosen(int category)
{
    // A table with lines was chosen, in whichever session; the flag holds a choice whose
    // table is still empty. A and E share one choice.
    const auto holdsLines = [](int k) { return !IsNULL(562 + 2 * k); };
    if (category == 1 || category == 5)
        return SelfEducationCategoryFlags[0] || SelfEducationCategoryFlags[4] || holdsLines(1) || holdsLines(5);
    return SelfEducationCategoryFlags.at(size_t(category - 1)) || holdsLines(category);
}

int SelfEducationNextPage(int category)
{
    // Because categories 1 and 5 share one choice, choosing category 1 also brings up the page of
    // category 5 (3907) after category 4.
    for (int next = category + 1; next <= 5; ++next)
        if (SelfEducationCategoryChosen(next))
            return FirstCategoryPage + next;
    return CourseDescriptionPage;
}

QString SelfEducationScreenClass(int category)
{
    // Category 1 gives TQ24_05 and category 5 gives TQ24_09.
    return QStringLiteral("TQ24_0%1").arg(category + 4);
}

double AmountColumnTotal(const TTableRows& rows, int column)
{
    double sum = 0;
    for (const QStringList& row : rows)
        sum += Number(Cell(row, column));
    return double(MoneyMath::Round(sum));
}

QString ClaimLabelText(double claim)
{
    return QStringLiteral("<@QarnCapitalized> has worked out your claim to be: <bold>") + FormatCurr(claim, 0)
           + QStringLiteral("</bold>");
}

// Summed in whole cents, so that 100.01 + 0.49 is exactly the half that rounds to even.
double OtherWorkExpensesTotal(double table, double decline, double balancing)
{
    using MoneyMath::FromDollars;
    // The table total and the decline are each rounded to cents before they are added, while the
    // balancing amount is passed on without that step.
    const auto cents = [](double x) { return MoneyMath::WholeCents(FromDollars(x), MoneyMath::TRounding::Round); };
    return MoneyMath::ToDollars(OtherWorkExpensesAmount(cents(table) + cents(decline), FromDollars(balancing)));
}
