/*
 * Turns the share and trust-event worksheets ticked for scrip rollover into text rows, checks the
 * edited amounts, writes them back and totals them into two schedule worksheets. The row functions
 * share the cell order of ScripCols, and the last two cells lead back to the worksheet a row came
 * from. The second half keeps the exemption code fields in step with their Yes and No pair, and
 * works out which codes the worksheets and lists call for.
 */
#include "cgt/CGTRollovers.h"

#include "QarnFramework/Common/RunTime.h"
#include "cgt/CGTConcessions.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTWorksheetReads.h"
#include "cgt/CGTSchedule.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

namespace CGTRolloversUnit {

namespace F = CGTFields;
namespace S = CGTScheduleFields;
using namespace ScripCols;

constexpr int RolloverChosen = 1136;
constexpr int OriginalCostBase = 1137;
constexpr int ReplacementValue = 1138;
constexpr int CashConsideration = 1139;
constexpr int GainsDisregarded = 745;
constexpr int DemergerRollover = 1164;

using namespace CGTWorksheetReads;

bool IsScrip(int kind, int number)
{
    return Checked(kind, number, F::ScripRolloverYes) && Checked(kind, number, F::DeferGainYes);
}

template <typename Visit>
void ForEachScrip(Visit visit)
{
    // Shares come before trust events, which fixes the row order of LoadScripRows. The count is
    // read once per kind, so a visitor must not add or remove worksheets.
    for (int kind : {F::SharesKind, F::TrustEventKind}) {
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number)
            if (IsScrip(kind, number))
                visit(kind, number);
    }
}

double ColumnTotal(const QList<QStringList>& rows, int column)
{
    double total = 0;
    for (const QStringList& row : rows)
        total += Number(row.value(column));
    // A total equal to EnteredZero becomes plain 0, so that value is not stored as an amount.
    return total == EnteredZero ? 0 : total;
}

} // namespace CGTRolloversUnit

bool ScripRolloverExists()
{
    bool found = false;
    CGTRolloversUnit::ForEachScrip([&found](int, int) { found = true; });
    return found;
}

QList<QStringList> LoadScripRows()
{
    using namespace CGTRolloversUnit;
    QList<QStringList> rows;
    ForEachScrip([&rows](int kind, int number) {
        // The first field wins when it is above the limit, otherwise a positive second field,
        // otherwise 0. With 300 and 500 the result is 300; with EnteredZero and 500 it is 500.
        const auto pick = [kind, number](int first, double firstAbove, int second) {
            if (Val(kind, number, first) > firstAbove)
                return Val(kind, number, first);
            return Val(kind, number, second) > 0 ? Val(kind, number, second) : 0.0;
        };
        const auto positive = [kind, number](int field) { return std::max(Val(kind, number, field), 0.0); };
        // The cells must follow the order of ScripCols. StoreScripRows needs the kind and number
        // to find the worksheet again.
        rows.append({Str(kind, number, F::Description), Padded(pick(F::DiscountCostBase, EnteredZero, F::OtherCostBase)),
                     Padded(positive(F::ScripReplacementValue)), Padded(positive(F::ScripCashReceived)),
                     Padded(pick(F::DiscountProceeds, EnteredZero, F::OtherProceeds)), QString::number(kind),
                     QString::number(number)});
    });
    return rows;
}

std::optional<int> CheckScripRows(const QList<QStringList>& rows)
{
    using namespace CGTRolloversUnit;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        // The sum is cut after adding: 100.60 and 50.60 give 151, where cutting each first would
        // give 150.
        if (MoneyMath::Trunc(Number(row.value(Proceeds))) != MoneyMath::Trunc(Number(row.value(MarketValue)) + Number(row.value(Cash))))
            return r;
    }
    return std::nullopt;
}

void StoreScripRows(const QList<QStringList>& rows)
{
    using namespace CGTRolloversUnit;
    for (const QStringList& row : rows) {
        // A row without a description is passed over before its kind and number are used to open a
        // worksheet.
        if (row.value(Description).isEmpty())
            continue;
        const int kind = row.value(WorksheetKind).toInt();
        const int number = row.value(WorksheetNumber).toInt();
        CreateWorksheet(kind, number);
        SetFieldVal(F::ScripReplacementValue, Number(row.value(MarketValue)));
        SetFieldVal(F::ScripCashReceived, Number(row.value(Cash)));
        FreeWorksheet(kind, number);
    }
}

void CreateScripSchedule(const QList<QStringList>& rows)
{
    using namespace CGTRolloversUnit;
    // The empty test must come first, because first() may not be called on an empty list. The
    // first row alone decides.
    const bool chosen = !rows.isEmpty() && !rows.first().value(Description).isEmpty();
    const double costBase = ColumnTotal(rows, CostBase);
    CreateWorksheet(S::CalculationKind, 1);
    if (chosen)
        SetFieldChecked(RolloverChosen);
    else
        SetFieldUnchecked(RolloverChosen);
    SetFieldVal(OriginalCostBase, costBase);
    SetFieldVal(ReplacementValue, ColumnTotal(rows, MarketValue));
    SetFieldVal(CashConsideration, ColumnTotal(rows, Cash));
    FreeWorksheet(S::CalculationKind, 1);
    CreateWorksheet(S::TotalsKind, 1);
    // The amount is netted over the rows: proceeds of 1500 and a cost base of 1000 store 500.
    SetFieldVal(GainsDisregarded, ColumnTotal(rows, Proceeds) - costBase);
    FreeWorksheet(S::TotalsKind, 1);
}

void ClearEarnoutFields()
{
    using namespace CGTRolloversUnit;
    ClearField(EarnoutGrid::Field);
    CreateWorksheet(S::CalculationKind, 1);
    for (int field = 1180; field <= 1187; ++field)
        ClearField(field);
    FreeWorksheet(S::CalculationKind, 1);
    CreateWorksheet(S::TotalsKind, 1);
    // These numbers belong to the totals worksheet here. On the calculation worksheet 1101 to 1108
    // hold applied losses and net gains, so the other worksheet must be freed first.
    for (int field = 1101; field <= 1108; ++field)
        ClearField(field);
    FreeWorksheet(S::TotalsKind, 1);
}

const QList<TExemptionCode>& ExemptionCodes()
{
    // The fields run from 2959 to 2974 without a gap, and AdjustExemptionApplied loops over that
    // range. A code with a field outside it would be missed there.
    static const QList<TExemptionCode> codes{
        {'A', 2959, false}, {'B', 2960, false}, {'C', 2961, false}, {'D', 2962, false}, {'E', 0, false},
        {'F', 2963, false}, {'I', 2964, true},  {'J', 2965, true},  {'K', 2966, true},  {'L', 2967, true},
        {'M', 2968, true},  {'N', 2969, true},  {'O', 2970, true},  {'P', 2971, true},  {'R', 2972, false},
        {'S', 2973, true},  {'X', 2974, true},
    };
    return codes;
}

void AdjustExemptionApplied(bool ticked)
{
    if (ticked) {
        if (!FieldChecked(ExemptionAppliedYes)) {
            SetFieldChecked(ExemptionAppliedYes);
            SetFieldUnchecked(ExemptionAppliedNo);
        }
        return;
    }
    // One code field that is still filled keeps the answer as it is. With none left both boxes are
    // cleared, so the question becomes unanswered, not No.
    for (int field = 2959; field <= 2974; ++field)
        if (!GetFieldStr(field).trimmed().isEmpty())
            return;
    ClearField(ExemptionAppliedYes);
    ClearField(ExemptionAppliedNo);
}

void SetExemptionCode(const TExemptionCode& code, bool ticked)
{
    if (code.field == 0)
        return;
    if (ticked)
        SetFieldStr(code.field, QString(QLatin1Char(code.letter)));
    else
        ClearField(code.field);
    // Must follow the change of the field: when unticking, the letter just removed would otherwise
    // still count as filled.
    AdjustExemptionApplied(ticked);
}

TProgramCodes ScanExemptionCodes()
{
    using namespace CGTRolloversUnit;
    TProgramCodes codes;
    const QList<TConcessionRow> candidates = ConcessionRowsFromList();
    const auto above = [&candidates](int column) {
        double sum = 0;
        for (const TConcessionRow& row : candidates)
            sum += Number(row.value(column));
        return sum > 0;
    };
    codes.A = above(ConcessionCols::SBAAR);
    codes.B = above(ConcessionCols::SBRE);
    codes.C = above(ConcessionCols::SBRO);
    for (int kind : {451, 452, 453, 454, 455, 457, 458, 1870, 1869}) {
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number) {
            // The F, R and X codes need the deferral tick as well; the fifteen-year exemption
            // counts without it.
            const bool deferred = Checked(kind, number, F::DeferGainYes);
            codes.D = codes.D || Checked(kind, number, F::FifteenYearExemption);
            codes.F = codes.F || (Checked(kind, number, F::ScripRolloverYes) && deferred);
            codes.R = codes.R || (Str(kind, number, DemergerRollover) == QLatin1String("Yes") && deferred);
            codes.X = codes.X || (Checked(kind, number, F::RelationshipRolloverYes) && deferred);
        }
    }
    if (const QStringList* list = GetFieldLst(F::DeferredGainsTable)) {
        // The table is one flat list with the reason in cell 6 of each record. A last record too
        // short to hold a reason is not read.
        for (qsizetype at = 6; at < list->size(); at += DeferredGainsCells) {
            const QString reason = list->at(at);
            codes.D = codes.D || reason == QLatin1String("Small business 15-year exemption");
            codes.F = codes.F || reason == QLatin1String("Scrip for scrip rollover");
            codes.X = codes.X || reason == QLatin1String("Other") || reason == QLatin1String("Marriage breakdown");
        }
    }
    return codes;
}
