/*
 * Works out which results of a CGT event are kept, which messages explain them and whether the
 * gain is deferred. Amounts pass through one rounding helper that keeps apart a plain 0, meaning
 * nothing shown, and EnteredZero, a zero that is shown. The column rules work on their arguments
 * alone, while the messages, the deferral and the depreciating asset's figures also read fields of
 * the open worksheet. Building the messages and storing them are separate steps, so the texts can
 * be had without writing a field.
 */
#include "cgt/CGTSummary.h"

#include "QarnFramework/Common/StrProc.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTFields.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <QtCore/QStringList>

#include <cmath>

namespace CGTSummaryUnit {

using namespace CGTFields;

const QString NoGainOrLoss = QStringLiteral("You have no gain or loss in respect of this CGT event.");
const QString Disregarded = QStringLiteral("This gain is disregarded this year.");
const QString FifteenYearExempt =
    QStringLiteral("This gain is exempt as it qualifies for the 15-year active asset exemption.");
const QString Concession = QStringLiteral(
    "This gain may qualify for a small business concession. You will be asked about this later in the interview.");
const QString ChooseMethod =
    QStringLiteral("Later in the interview you will be required to choose between the indexed and discount gain.");

// Rounds the magnitude and then restores the sign, so -2.5 to no places gives -3. An amount of
// 0.0005 returns plain 0, but 0.3 rounds to zero and returns EnteredZero.
double ShownWith(double value, int places)
{
    if (std::abs(value) <= 0.001)
        return 0;
    // Halves away from zero, of the value's decimals: 3.625 shows 3.63 although its
    // double lies a hair below.
    const double magnitude = MoneyMath::ToPlaces(std::abs(value), places, MoneyMath::TRounding::RoundHalfUp);
    const double shown = value < 0 ? -magnitude : magnitude;
    // A value that shows as 0 reads back as the entered zero.
    return shown == 0 ? EnteredZero : shown;
}

bool EventHasDate()
{
    return CGTDate(GetFieldStr(EventDate)).has_value();
}

// The number a percentage text shows: "60.00%" reads 60, "0.00%" the entered zero.
double PercentText(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept += c;
    // Without any digit, point or minus sign there is no percentage, which must stay distinct from
    // a written zero.
    if (kept.isEmpty() || kept == QLatin1String("-"))
        return 0;
    const double value = StrToFloatDef(kept, 0);
    return value == 0 ? EnteredZero : value;
}

// Rounding first changes what small amounts become: 0.4 turns into 0 here and stays plain 0,
// whereas Shown alone would make it EnteredZero.
double RoundShown(double value)
{
    return CGTSummary::Shown(double(MoneyMath::Round(value)));
}

} // namespace CGTSummaryUnit

namespace CGTSummary {

using namespace CGTFields;

double Shown(double value)
{
    return CGTSummaryUnit::ShownWith(value, 0);
}

double ShownCents(double value)
{
    return CGTSummaryUnit::ShownWith(value, 2);
}

bool IsActiveCode(const QString& code, bool withFMIS)
{
    static const QStringList active{"UA", "SA", "RA", "G", "OA"};
    const QString trimmed = code.trimmed();
    return active.contains(trimmed) || (withFMIS && trimmed == QLatin1String("FA"));
}

// Indexed and Discount fall away only through a missing date or their own flag; a loss does not
// remove them. Other is the fallback gain: it survives only with a date, both flags set and no
// loss above EnteredZero. With a date, a loss of 500 and both flags set, only Loss is kept.
TFlags AssetColumnsDisabled(bool eventHasDate, double loss, bool noIndexation, bool noDiscount)
{
    TFlags off{};
    if (!eventHasDate)
        off[Indexed] = off[Discount] = off[Other] = true;
    if (!eventHasDate || loss < 0)
        off[Loss] = true;
    if (noIndexation)
        off[Indexed] = true;
    else
        off[Other] = true;
    if (noDiscount)
        off[Discount] = true;
    else
        off[Other] = true;
    if (loss > EnteredZero)
        off[Other] = true;
    return off;
}

// The first message is the first case that holds, so a relationship rollover outranks the
// fifteen-year exemption, which outranks the concession. The second message is decided
// independently and can accompany any first one or none.
TMessages SummaryMessages(const TMessageInput& in)
{
    using namespace CGTSummaryUnit;
    TMessages out;
    const auto& v = in.shown;
    // The amounts are expected in whole dollars as shown, so 1 is the smallest gain or loss that
    // counts.
    const bool anyGain = v[Indexed] >= 1 || v[Discount] >= 1 || v[Other] >= 1;
    const bool concessionCode = IsActiveCode(in.assetCode, in.withFMIS);
    if (!anyGain && v[Loss] < 1)
        out.first = NoGainOrLoss;
    else if (anyGain && FieldChecked(RelationshipRolloverYes))
        out.first = Disregarded;
    else if (concessionCode && FieldChecked(FifteenYearExemption))
        out.first = FifteenYearExempt;
    else if (concessionCode && (FieldChecked(RolloverNo) || in.deferNo))
        out.first = Concession;

    // Both end dates are included. The default eventDate of 0 lies outside the range, so an
    // undated event gets no second message.
    const bool thisYear = in.eventDate >= EncodeDate(2014, 7, 1) && in.eventDate <= EncodeDate(2015, 6, 30);
    if (thisYear && v[Indexed] > EnteredZero && v[Discount] > EnteredZero && (FieldChecked(RolloverNo) || in.deferNo))
        out.second = ChooseMethod;
    return out;
}

// A field of another type is turned into a string field before any text is written. An empty
// message clears its field instead of storing an empty text.
void StoreSummaryMessages(const TMessages& messages)
{
    for (const int field : {SummaryMessage1, SummaryMessage2}) {
        const TDataType kind = FieldType(field);
        if (kind != dtString && kind != dtSmallStr)
            ReinitialiseField(field, dtString);
    }
    if (messages.first.isEmpty())
        ClearField(SummaryMessage1);
    else
        SetFieldStr(SummaryMessage1, messages.first + QLatin1Char('\n'));
    if (messages.second.isEmpty())
        ClearField(SummaryMessage2);
    else
        SetFieldStr(SummaryMessage2, messages.second);
}

// There are three outcomes. An automatic deferral writes Yes and hides the question, a case where
// the question does not apply writes No, and otherwise the user's answer stands, with Yes filled
// in when there is none.
bool DetermineDeferral(bool gain, bool active)
{
    using namespace CGTSummaryUnit;
    const bool proceeds = !IsNULL(CapitalProceeds) && GetFieldVal(CapitalProceeds) > 0;
    const bool automatic = (active && FieldChecked(FifteenYearExemption)) ||
                           (FieldChecked(RolloverYes) && FieldChecked(RelationshipRolloverYes));
    // This must return before the code below. With a relationship rollover asked is false there,
    // and the Yes just written would be replaced by No.
    if (EventHasDate() && gain && proceeds && automatic) {
        SetFieldChecked(DeferGainYes);
        SetFieldUnchecked(DeferGainNo);
        return false;
    }
    const bool asked = GetFieldVal(CapitalProceeds) > 0 && gain && FieldChecked(RolloverYes) &&
                       !FieldChecked(RelationshipRolloverYes);
    if (!asked) {
        SetFieldUnchecked(DeferGainYes);
        SetFieldChecked(DeferGainNo);
    }
    // Unanswered, the gain is deferred unless the user answers No.
    if (!FieldChecked(DeferGainYes) && !FieldChecked(DeferGainNo))
        SetFieldChecked(DeferGainYes);
    return asked;
}

// Works through the columns in stages: cost and termination value, gain or loss, indexation,
// non-taxable share, then the rules that blank columns. A termination value of 1500, a cost of
// 1000, an indexation component of 200 and 60% taxable use give an indexed capital gain of (500 -
// 200) * 40% = 120 and a discount gain of 200.
TDepreciatingSummary DepreciatingGain(const TCGTAssetRegister& reg)
{
    using namespace CGTSummaryUnit;
    TDepreciatingSummary out;
    auto& c = out.columns;

    // The indexation component: indexed less discount/non-indexed adjusted cost base.
    out.indexationComponent =
        RoundShown(double(MoneyMath::Round(Shown(reg.FAdjCostBase2))) - double(MoneyMath::Round(Shown(reg.FAdjCostBase1))));

    // A negative or zero termination value counts as 0, so the whole cost becomes the loss.
    const double termValue = reg.FProceeds > 0 ? Shown(reg.FProceeds) : 0;
    const double cost = RoundShown(GetFieldVal(DepreciatingCost));
    for (auto& column : c) {
        column.termValue = termValue;
        column.cost = cost;
    }

    // Gain or loss before indexation and use.
    double loss = double(MoneyMath::Round(c[Loss].cost - c[Loss].termValue));
    // Loss runs the opposite way to the gains: cost 1000 less termination value 1500 is -500, and
    // the negative sign later disables the column.
    c[Loss].gainLoss = Shown(loss == 0 ? EnteredZero : loss);
    for (const int col : {Indexed, Discount, Other}) {
        const double gain = double(MoneyMath::Round(c[col].termValue - c[col].cost));
        c[col].gainLoss = Shown(gain < 1 ? EnteredZero : gain);
    }
    // EnteredZero here means there was no gain before indexation. Taking the indexation component
    // off would then turn nothing into a negative amount.
    const bool indexedMarked = c[Indexed].gainLoss == EnteredZero;
    c[Indexed].adjusted =
        indexedMarked ? EnteredZero : Shown(c[Indexed].gainLoss - out.indexationComponent);
    for (const int col : {Discount, Other, Loss})
        c[col].adjusted = c[col].gainLoss;

    // The part of the use that was not taxable.
    const double taxableUse = PercentText(GetFieldStr(TaxableUsePercent));
    // Taxable use of 60 leaves 40. The branch below replaces this with the ratio of the two stored
    // totals, so reductions of 300 in a decline of 1200 give 25; its tests keep a null or zero
    // decline out of the division.
    double percent = 100 - taxableUse;
    if (taxableUse < EnteredZero && !IsNULL(SumOfReductions) && !IsNULL(TotalDecline) &&
        GetFieldVal(TotalDecline) != 0)
        percent = GetFieldVal(SumOfReductions) / GetFieldVal(TotalDecline) * 100;
    percent = ShownCents(percent);
    for (auto& column : c) {
        column.percent = percent;
        // The product to a hundred-millionth (percent to the cent times an amount to the
        // ten-thousandth), so that a half dollar of 9.2 % of 375 shows as 35.
        column.capital = Shown(MoneyMath::ProductToPlaces(percent, column.adjusted, 6, MoneyMath::TRounding::Round) / 100);
    }
    // Indexation can exceed the gain: 100 less a component of 200 is -100, and such a negative
    // result becomes EnteredZero instead of passing as a loss.
    for (const int col : {Indexed, Discount, Other})
        if (c[col].capital < 1)
            c[col].capital = EnteredZero;
    // A personal use asset gives no capital loss.
    if (reg.FAssetCode.trimmed() == QLatin1String("P") && c[Loss].capital > 1)
        c[Loss].capital = EnteredZero;
    if (indexedMarked)
        c[Indexed].capital = EnteredZero;

    // Taken before the column rules, because those reset the costs and the indexation component.
    // The indexed column carries the component on top of its cost, for example 1000 + 200 = 1200.
    out.costFields = {c[Indexed].cost + out.indexationComponent, c[Discount].cost, c[Other].cost, c[Loss].cost};

    // Column rules, in order.
    auto& off = out.disabled;
    const bool hasDate = EventHasDate();
    if (!hasDate)
        off[Indexed] = off[Discount] = off[Other] = true;
    if (!hasDate || c[Loss].capital < 0)
        off[Loss] = true;
    if (c[Loss].gainLoss < 0)
        off[Loss] = true;
    out.noIndexation = reg.FNoIndexation;
    out.noDiscount = reg.FNoDiscount;
    // Without a positive period neither indexation nor the discount is available, whatever the
    // register's flags say. The adjusted flags are returned so that callers see the same decision.
    if (reg.FCGTPeriod <= 0)
        out.noIndexation = out.noDiscount = true;
    if (out.noIndexation)
        off[Indexed] = true;
    if (out.noDiscount)
        off[Discount] = true;
    // Other is kept only when neither of the other two gain methods is available, and the next
    // test drops it too if there is a capital loss.
    if (!(out.noIndexation && out.noDiscount))
        off[Other] = true;
    if (c[Loss].capital > 0)
        off[Other] = true;
    // This loop must come last: it wipes every figure of a disabled column, and the rules above
    // still read the gains and losses.
    for (int col = 0; col < 4; ++col) {
        if (!off[col])
            continue;
        c[col] = TDepreciatingColumn{};
        out.costFields[col] = 0;
        if (col == Indexed)
            out.indexationComponent = 0;
    }
    return out;
}

} // namespace CGTSummary
