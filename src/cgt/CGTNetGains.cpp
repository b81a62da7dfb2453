/*
 * Shares capital losses out over the rows of the choice table and turns the result into net gains.
 * ApplyLossChoices empties the applied cells, allocates collectable and then other losses, and
 * last fills in methods still open; CalculateNetGains works out the nets, the concession
 * candidates, the split of losses by year and the stored net capital gain. The table is the shared
 * state: a step reads a fresh snapshot of a row and writes its amount to a cell, which later
 * snapshots take into account. The order of passes and sorts therefore decides which rows get the
 * losses.
 */
#include "cgt/CGTNetGains.h"

#include "QarnFramework/Common/RunTime.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTWorksheetReads.h"
#include "cgt/CGTSchedule.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace CGTNetGainsUnit {

using namespace ChoiceCols;
namespace F = CGTFields;

using CGTWorksheetReads::Number;

// Amounts applied: the shortest text of the number.
void SetApplied(TChoiceTable& table, int column, int row, double amount)
{
    table.SetCell(column, row, FloatToStr(amount));
}

// A Yes in either cell is enough. ForEachRow passes such a row over, and CalculateNetGains empties
// its applied losses and sets its net gain to 0.
bool Deferred(const TChoiceTable& table, int row)
{
    return table.Cell(CanDefer, row) == QLatin1String("Yes") || table.Cell(DeferAnswer, row) == QLatin1String("Yes");
}

// Any text but the two method names counts as undecided, the empty cell included. Once ChoiceRule
// has written a name, the row is not decided again until the cell is cleared.
bool NoMethod(const TChoiceRowValues& v)
{
    return v.method != QLatin1String("Indexed") && v.method != QLatin1String("Discount");
}
bool ChoiceNo(const TChoiceRowValues& v) { return v.choiceRequired == QLatin1String("No"); }
bool ChoiceYes(const TChoiceRowValues& v) { return v.choiceRequired == QLatin1String("Yes"); }
bool NoOrMethod(const TChoiceRowValues& v, const char* method)
{
    return ChoiceNo(v) || v.method == QLatin1String(method);
}

enum class TFormula { None, Indexed, Discount, Other };

// Losses come off before the halving, so a dollar applied to a discount gain lowers the net by
// only 50 cents: 1000 less 200 gives 400. Against an indexed or other gain it lowers the net by a
// full dollar.
double NetOf(const TChoiceRowValues& v, TFormula formula)
{
    const double applied = v.rowCollectableApplied + v.rowOtherApplied + v.rowTransferredInApplied;
    switch (formula) {
    case TFormula::Indexed:
        return v.indexed - applied;
    case TFormula::Discount:
        return (v.discount - applied) / 2;
    case TFormula::Other:
        return v.other - applied;
    case TFormula::None:
        break;
    }
    return 0;
}

// With a choice required only the method cell counts, and an undecided row gets no formula.
// Without one the first gain above 0 wins in the order indexed, discount, other, so a No row
// holding indexed 300 and discount 500 is netted on the 300.
TFormula FormulaOf(const TChoiceRowValues& v)
{
    if (ChoiceYes(v)) {
        if (v.method == QLatin1String("Indexed"))
            return TFormula::Indexed;
        if (v.method == QLatin1String("Discount"))
            return TFormula::Discount;
        return TFormula::None;
    }
    if (!ChoiceNo(v))
        return TFormula::None;
    if (v.indexed > 0)
        return TFormula::Indexed;
    if (v.discount > 0)
        return TFormula::Discount;
    if (v.other > 0)
        return TFormula::Other;
    return TFormula::None;
}

QString NetText(double net) { return net == 0 ? QStringLiteral("0") : QString::number(net, 'f', 2); }

// Uses up this year's losses (row 2) before those of earlier years (row 1). With 500 current and
// 1000 prior, applying 700 leaves 0 and 800; applying 300 leaves 200 and 1000. Cents are cut off,
// not rounded.
void LossTableColumn(TChoiceTable& table, int column, double applied, double current, double prior)
{
    if (applied > current) {
        table.SetLossCell(column, 2, QStringLiteral("0"));
        table.SetLossCell(column, 1, IntToStr(MoneyMath::Trunc(prior - (applied - current))));
    } else {
        table.SetLossCell(column, 2, IntToStr(MoneyMath::Trunc(current - applied)));
        table.SetLossCell(column, 1, IntToStr(MoneyMath::Trunc(prior)));
    }
}

// The rules for the amount applied to one row -------------------------------------------------

void CollectableMinimum(TChoiceTable& table, int row, double gain, double remaining)
{
    // With nothing remaining the cell is left as it is. The discount pass relies on this, since
    // ChoiceRule may already have put the last losses there and writing 0 would lose them.
    if (remaining >= gain)
        SetApplied(table, CollectableApplied, row, gain);
    else if (remaining > 0)
        SetApplied(table, CollectableApplied, row, remaining);
}

// Collectable losses already on the row reduce what other losses have to cover. Gain 100 with 30
// collectable: 80 remaining is enough and 70 is applied; 50 remaining is all used, and 20 of the
// gain stays.
void OtherMinimum(TChoiceTable& table, int row, double gain, double remaining, double collectable)
{
    if (remaining >= gain)
        SetApplied(table, OtherApplied, row, gain - collectable);
    else if (gain > remaining + collectable) {
        if (remaining > 0)
            SetApplied(table, OtherApplied, row, remaining);
    } else {
        SetApplied(table, OtherApplied, row, gain - collectable);
    }
}

void CollectableRow(TChoiceTable& table, int row, double gain, double remaining, double collectable)
{
    SetApplied(table, OtherApplied, row, gain - collectable > remaining ? remaining : gain - collectable);
}

// The method where both gains are open, with the losses of the stage's kind.
void ChoiceRule(TChoiceTable& table, int row, const TChoiceRowValues& v, bool other)
{
    const double i = v.indexed;
    const double d = v.discount;
    const double r = other ? v.remainingOther : v.remainingCollectable;
    const double c = other ? v.rowCollectableApplied : 0;
    const int column = other ? OtherApplied : CollectableApplied;
    bool indexed = false;
    double amount = 0;
    // The method with the smaller net is sought. Take indexed 600 and discount 1000 with no
    // collectable losses on the row. Nothing remaining: 500 against 600, so Discount. 700
    // remaining: the indexed gain can be wiped out, so Indexed with 600 applied. 300 remaining:
    // (1000 - 300) / 2 = 350 against 300, so Indexed. 100 remaining: 450 against 500, so Discount.
    // In the last two cases all that remains is applied, and a tie there goes to Discount.
    if (r <= 0) {
        indexed = d / 2 > i;
    } else if (r >= i) {
        indexed = true;
        amount = i - c;
    } else if ((d - r) / 2 > i - r) {
        indexed = true;
        amount = r - c;
    } else {
        amount = r;
    }
    table.SetCell(Method, row, indexed ? QStringLiteral("Indexed") : QStringLiteral("Discount"));
    SetApplied(table, column, row, amount);
}

// One step of a stage: every row not deferred, from the top, its snapshot read afresh.
// Rows of other types, and rows without a gain above 0 in the stage's column (in whole
// dollars, as the snapshot reads it), are passed over before their snapshot is taken:
// no stage changes a row's type or gains, and no step acts on a row without that gain.
template <typename Step>
void ForEachRow(TChoiceTable& table, bool (*ofType)(const QString&), int gainColumn, Step step)
{
    // Rows are addressed by number, so a step must not reorder the table; the sorts are kept
    // between the passes.
    for (int row = 1; row <= table.RowCount(); ++row)
        if (double(MoneyMath::Round(table.CellNumber(gainColumn, row))) > 0 && !Deferred(table, row) &&
            ofType(table.Cell(AssetType, row)))
            step(row);
}

// TN rows join the passes for other and discount gains but not those for indexed gains and open
// choices, which take the plain non-active test.
bool IsNonActiveOrTN(const QString& type)
{
    return CGTAssetTypes::IsNonActive(type) || type.trimmed() == QLatin1String("TN");
}

// O1..O8 for one group of types (non-active first, then active).
void OtherLossesForGroup(TChoiceTable& table, bool (*inGroup)(const QString&), bool (*inGroupWithTN)(const QString&))
{
    const auto emptyThenMinimum = [&table](int row, double TChoiceRowValues::* gain) {
        table.SetCell(OtherApplied, row, QString());
        const TChoiceRowValues v = GetRowValues(table, row);
        OtherMinimum(table, row, v.*gain, v.remainingOther, v.rowCollectableApplied);
    };
    ForEachRow(table, inGroup, Indexed, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (inGroup(v.type) && NoOrMethod(v, "Indexed") && v.indexed > 0)
            emptyThenMinimum(row, &TChoiceRowValues::indexed);
    });
    ForEachRow(table, inGroupWithTN, Other, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (inGroupWithTN(v.type) && ChoiceNo(v) && v.other > 0)
            emptyThenMinimum(row, &TChoiceRowValues::other);
    });
    table.SortXGrid(QStringLiteral("2,22"));
    // By now the rows fixed to an indexed or other gain have taken their losses, and open choices
    // are weighed against what is left. A row set to Discount here also enters the next pass.
    ForEachRow(table, inGroup, Indexed, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (inGroup(v.type) && ChoiceYes(v) && NoMethod(v) && v.indexed > 0 && v.discount > 0)
            ChoiceRule(table, row, v, true);
    });
    // The cell is not emptied first, unlike in the first two passes: a row just set to Discount
    // may already hold the rest of the losses, and with nothing remaining OtherMinimum leaves that
    // amount alone.
    ForEachRow(table, inGroupWithTN, Discount, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (inGroupWithTN(v.type) && NoOrMethod(v, "Discount") && v.discount > 0)
            OtherMinimum(table, row, v.discount, v.remainingOther, v.rowCollectableApplied);
    });
    table.SortXGrid(QStringLiteral("19,20,21"));
}

} // namespace CGTNetGainsUnit

void CalculateNetGains(TChoiceTable& table, bool displayMode)
{
    using namespace CGTNetGainsUnit;
    Q_UNUSED(displayMode);
    QStringList candidates;
    candidates.reserve(qsizetype(table.RowCount()) * 9);
    MoneyMath::TAmount netSum;
    for (int row = 1; row <= table.RowCount(); ++row) {
        // Emptied before the applied totals are read further down, so that losses on a deferred
        // row do not count as used.
        if (Deferred(table, row)) {
            for (int column : {CollectableApplied, OtherApplied, TransferredInApplied})
                table.SetCell(column, row, QString());
            table.SetCell(NetGain, row, QStringLiteral("0"));
            continue;
        }
        const TChoiceRowValues v = GetRowValues(table, row);
        const TFormula formula = FormulaOf(v);
        if (formula == TFormula::None)
            continue;
        const QString net = NetText(NetOf(v, formula));
        table.SetCell(NetGain, row, net);
        if (!CGTAssetTypes::IsActive(v.type))
            continue;
        candidates << table.Cell(Description, row);
        // Each candidate takes nine cells: description, the net in the slot of its formula with
        // the other two blank, three blanks, then source and index. A discount row with net 400
        // fills the three slots with blank, 400.00, blank.
        for (TFormula position : {TFormula::Indexed, TFormula::Discount, TFormula::Other})
            candidates << (position == formula ? net : QString());
        candidates << QString() << QString() << QString() << table.Cell(Source, row) << table.Cell(SourceIndex, row);
    }
    SetFieldLst(F::ConcessionCandidates, new QStringList(candidates));

    const TChoiceRowValues totals = GetRowValues(table, 1);
    const TChoiceLossTotals& t = table.totals;
    TAppliedLossSplit& split = table.applied;
    split.collectable = totals.collectableApplied;
    split.other = totals.otherApplied;
    split.transferredIn = totals.transferredInApplied;
    split.currentCollectable = std::min(split.collectable, t.currentCollectable);
    split.priorCollectable = split.collectable - split.currentCollectable;
    split.currentOther = std::min(split.other, t.currentOther);
    split.priorOther = split.other - split.currentOther;

    for (int column : {1, 2})
        for (int row : {1, 2})
            table.SetLossCell(column, row, QString());
    LossTableColumn(table, 1, split.collectable, t.currentCollectable, t.priorCollectable);
    LossTableColumn(table, 2, split.other, t.currentOther, t.priorOther);

    // Cents are added up first and cut only once at the end: 10.50 and 10.50 make 21, while
    // cutting each row would give 20.
    for (int row = 1; row <= table.RowCount(); ++row)
        netSum += MoneyMath::FromDollars(Number(table.Cell(NetGain, row)));
    const double netCapitalGain = MoneyMath::ToDollars(MoneyMath::WholeDollars(netSum, MoneyMath::TRounding::Trunc));
    SetFieldVal(F::NetCapitalGain, netCapitalGain);
    CalculateCGTLabels();
    table.netCapitalGainText = FormatCurr(netCapitalGain, 0);
}

void ProcessColLossChoices(TChoiceTable& table)
{
    using namespace CGTNetGainsUnit;
    const auto collectable = [](const TChoiceRowValues& v) { return CGTAssetTypes::IsCollectable(v.type); };
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Indexed, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (collectable(v) && NoOrMethod(v, "Indexed") && v.indexed > 0)
            CollectableMinimum(table, row, v.indexed, v.remainingCollectable);
    });
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Other, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (collectable(v) && ChoiceNo(v) && v.other > 0)
            CollectableMinimum(table, row, v.other, v.remainingCollectable);
    });
    table.SortXGrid(QStringLiteral("2,22"));
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Indexed, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (collectable(v) && ChoiceYes(v) && NoMethod(v) && v.indexed > 0 && v.discount > 0)
            ChoiceRule(table, row, v, false);
    });
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Discount, [&](int row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (collectable(v) && NoOrMethod(v, "Discount") && v.discount > 0)
            CollectableMinimum(table, row, v.discount, v.remainingCollectable);
    });
    table.SortXGrid(QStringLiteral("19,20,21"));
}

void ProcessOthLossChoices(TChoiceTable& table)
{
    using namespace CGTNetGainsUnit;
    OtherLossesForGroup(table, &CGTAssetTypes::IsNonActive, &IsNonActiveOrTN);
    OtherLossesForGroup(table, &CGTAssetTypes::IsActive, &CGTAssetTypes::IsActive);
    // Collectables last, after the collectable losses already applied to them.
    const auto collectableRow = [&table](int row, double TChoiceRowValues::* gain, bool (*when)(const TChoiceRowValues&)) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (CGTAssetTypes::IsCollectable(v.type) && when(v) && v.*gain > 0)
            CollectableRow(table, row, v.*gain, v.remainingOther, v.rowCollectableApplied);
    };
    // There is no pass for open choices here: ProcessColLossChoices has already written a method
    // for collectables holding both gains, so it has to run first.
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Indexed, [&](int row) {
        collectableRow(row, &TChoiceRowValues::indexed, [](const TChoiceRowValues& v) { return NoOrMethod(v, "Indexed"); });
    });
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Other,
               [&](int row) { collectableRow(row, &TChoiceRowValues::other, &ChoiceNo); });
    table.SortXGrid(QStringLiteral("2,22"));
    ForEachRow(table, &CGTAssetTypes::IsCollectable, Discount, [&](int row) {
        collectableRow(row, &TChoiceRowValues::discount,
                       [](const TChoiceRowValues& v) { return NoOrMethod(v, "Discount"); });
    });
}

// Picks a method for rows the loss passes left undecided, deferred ones among them, without
// looking at losses: discount 1000 against indexed 400 gives Indexed (500 > 400), against 500 or
// 600 it gives Discount.
void ProcessMethodChoice(TChoiceTable& table)
{
    using namespace CGTNetGainsUnit;
    for (int row = 1; row <= table.RowCount(); ++row) {
        if (table.Cell(ChoiceRequired, row) != QLatin1String("Yes"))
            continue;
        const TChoiceRowValues v = GetRowValues(table, row);
        if (!NoMethod(v))
            continue;
        table.SetCell(Method, row, v.discount / 2 > v.indexed ? QStringLiteral("Indexed") : QStringLiteral("Discount"));
    }
}

// Collectable losses go first because the rules for other losses subtract what was put on the row.
// Methods already chosen are kept, and net gains are not recalculated here.
void ApplyLossChoices(TChoiceTable& table)
{
    using namespace ChoiceCols;
    for (int row = 1; row <= table.RowCount(); ++row)
        for (int column : {CollectableApplied, PriorCollectableApplied, OtherApplied, TransferredInApplied})
            table.SetCell(column, row, QString());
    ProcessColLossChoices(table);
    ProcessOthLossChoices(table);
    ProcessMethodChoice(table);
}

// The grids are reloaded before the loop so that cells are emptied in the rows as loaded, and net
// gains are worked out last from that state. Method and the deferral answer are cleared whichever
// losses are reset.
void ResetChoices(TChoiceTable& table, bool displayMode, bool clearOther, bool clearCollectable)
{
    using namespace ChoiceCols;
    table.ClearLossTable();
    LoadXGrid1(table);
    LoadXGrid2(table);
    for (int row = 1; row <= table.RowCount(); ++row) {
        QList<int> columns{Method, DeferAnswer};
        if (clearCollectable)
            columns << CollectableApplied << PriorCollectableApplied;
        if (clearOther)
            columns << OtherApplied << TransferredInApplied;
        for (int column : columns)
            table.SetCell(column, row, QString());
    }
    CalculateNetGains(table, displayMode);
}

void InstallChoiceTableCalcs()
{
    TChoiceTableCalcs& calcs = ChoiceTableCalcs();
    calcs.CalculateNetGains = &CalculateNetGains;
    calcs.ApplyLosses = &ApplyLossChoices;
    calcs.Reset = [](TChoiceTable& table, TChoiceReset kind) {
        // The flags work by exclusion: Collectable clears only collectable losses, Other clears
        // only other and transferred-in ones, and a further kind clears both.
        ResetChoices(table, true, kind != TChoiceReset::Collectable, kind != TChoiceReset::Other);
    };
    InstallScheduleCalcs();
}
