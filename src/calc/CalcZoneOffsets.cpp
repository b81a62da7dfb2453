#include "calc/CalcZoneOffsets.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcATI.h"
#include "calc/CalcAmounts.h"
#include "calc/uCalcDependencyTaxOffsets.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cstdint>

namespace CalcZoneOffsetsUnit {

namespace A = CalcAmounts;
using A::TAmount;

// The zone days are pro-rated over 183 days, so the zone amounts are kept exactly as
// hundred-thousandths of a dollar over 183: rates with halves and fifths of the base
// and every day's share stay whole numbers, and rounding up decides on exact values.
using TZone = __int128;
constexpr int64_t ZoneDays = 183;
constexpr int64_t Units = 100000;
constexpr TZone Denominator = TZone(Units) * ZoneDays;

constexpr int DependantGrid = 492;
constexpr int DependantGridCells = 7;
constexpr int NotionalOffsetColumn = 5;

constexpr int64_t SoleCareFullYear = 365;
constexpr int64_t SoleCareMaximum = 1607;

constexpr TAmount ATIThreshold = A::Dollars(150000);

// Ticked when the taxpayer answered that they are not an Australian resident.
constexpr int NotResidentField = 3;
// Ticked while the taxpayer claims the zone offset for living or working in a zone.
constexpr int ZoneClaimField = 1461;

// A rate in hundred-thousandths of a dollar: base (ten-thousandths) x half or fifth
// plus whole dollars.
TZone HalfBasePlus(TAmount base, int64_t dollars) { return TZone(base.TenThousandths()) * 5 + TZone(dollars) * Units; }
TZone FifthBasePlus(TAmount base, int64_t dollars) { return TZone(base.TenThousandths()) * 2 + TZone(dollars) * Units; }

// A whole rate (not pro-rated) and a ten-thousandths amount as zone values.
TZone FullRate(TZone rate) { return rate * ZoneDays; }
TZone FromAmount(TAmount amount) { return TZone(amount.TenThousandths()) * 10 * ZoneDays; }

// a / b (b > 0) to the nearest whole number, halves to even.
TZone DivideRounded(TZone a, TZone b) { return MoneyMath::Divide(a, b, MoneyMath::TRounding::Round); }

// Rounding up as the offsets do it: a value with a fraction above its truncation
// becomes Round(x + 0.49), halves to even; negative values and whole numbers stay.
TZone RoundUp(TZone x)
{
    if (x <= 0 || x % Denominator == 0)
        return x;
    return TZone(MoneyMath::Divide(x, Denominator, MoneyMath::TRounding::RoundUp)) * Denominator;
}

double ToDouble(TZone x) { return double(x) / double(Denominator); }

int64_t DivideRounded64(int64_t a, int64_t b) { return int64_t(DivideRounded(TZone(a), TZone(b))); }

// The sum of the positive notional offsets of the named rows of grid 492.
TAmount NotionalOffsets()
{
    const QStringList* list = GetFieldLst(DependantGrid);
    if (!list || list->isEmpty())
        return TAmount();
    const int rows = std::max(A::RowCount(list, DependantGridCells), 1);
    TAmount sum;
    for (int row = 0; row < rows; ++row) {
        if (A::Cell(list, row, 0, DependantGridCells).isEmpty())
            continue;
        const TAmount offset = A::CellAmount(A::Cell(list, row, NotionalOffsetColumn, DependantGridCells));
        if (offset > 0)
            sum += offset;
    }
    return sum;
}

// The sole-care amount in whole dollars.
int64_t SoleCare()
{
    int64_t days = MoneyMath::Trunc(GetFieldVal(SoleCareDaysField));
    if (days > SoleCareFullYear)
        days = SoleCareFullYear;
    // In cents: the child's income must stay below days x 28.92 + 282.
    const int64_t limitCents = days * 2892 + 28200;
    int64_t amount = 0;
    if (MoneyMath::Trunc(GetFieldVal(SoleCareChildIncomeField)) * 100 < limitCents)
        amount = days == SoleCareFullYear ? SoleCareMaximum : DivideRounded64(days * 44, 10);
    return std::min(amount, SoleCareMaximum);
}

// The base amount in ten-thousandths; writes 855 and 101.
TAmount BaseAmount()
{
    CalculateSNIAmount();
    // Round(sum + 0.49), halves to even.
    SetFieldVal(NotionalDependantOffsetsField,
                A::ToDollars(MoneyMath::WholeDollars(NotionalOffsets() + TAmount(4900), MoneyMath::TRounding::Round)));
    SetFieldVal(ZoneSoleParentAmountField, double(SoleCare()));
    return A::Raw(NotionalDependantOffsetsField) + A::Raw(101) + A::Raw(2888);
}

enum class TZoneCategory { None, Special, ZoneA, ZoneB, Mixed };

TZoneCategory Category()
{
    if (GetFieldNum(SpecialAreaDaysField) >= ZoneDays)
        return TZoneCategory::Special;
    if (GetFieldNum(SpecialAreaDaysField) > 0)
        return TZoneCategory::Mixed;
    if (GetFieldVal(ZoneADaysField) >= double(ZoneDays))
        return TZoneCategory::ZoneA;
    if (GetFieldNum(ZoneADaysField) > 0)
        return TZoneCategory::Mixed;
    if (GetFieldVal(ZoneBDaysField) >= double(ZoneDays))
        return TZoneCategory::ZoneB;
    if (GetFieldNum(ZoneBDaysField) > 0)
        return TZoneCategory::Mixed;
    return TZoneCategory::None;
}

// The days' share of a rate, taking the days from what is left of the 183.
TZone ProRated(int64_t days, TZone rate, int64_t& remaining)
{
    const int64_t counted = std::min(days, remaining);
    if (counted <= 0)
        return 0;
    remaining = std::max<int64_t>(remaining - counted, 0);
    return TZone(counted) * rate;
}

// The days' share of a rate for service days, at most the whole rate.
TZone ServiceShare(int64_t days, TZone rate) { return TZone(std::min(days, ZoneDays)) * rate; }

} // namespace CalcZoneOffsetsUnit

void CalculateSNIAmount()
{
    const double sni = CalculateSpouseTotalATI(true);
    SetFieldVal(464, sni);
    SetFieldVal(SpouseSeparateNetIncomeField, sni);
}

double CalculateBaseAmount()
{
    return CalcAmounts::ToDollars(CalcZoneOffsetsUnit::BaseAmount());
}

void CalculateZoneRebate()
{
    namespace U = CalcZoneOffsetsUnit;
    namespace A = CalcAmounts;
    using U::TZone;
    if (FieldChecked(2752))
        return;
    const A::TAmount base = U::BaseAmount();
    const A::TAmount soleCare = A::Raw(101);

    const TZone special = U::HalfBasePlus(base, 1173);
    const TZone zoneA = U::HalfBasePlus(base, 338);
    const TZone zoneB = U::FifthBasePlus(base, 57);
    const bool zoneClaimed = !OffsetRuledOut(TRuledOutOffset::Zone);
    TZone partSpecial = 0;
    TZone partA = 0;
    TZone partB = 0;
    TZone total = 0;
    switch (zoneClaimed ? U::Category() : U::TZoneCategory::None) {
    case U::TZoneCategory::Special:
        total = partSpecial = U::FullRate(special);
        break;
    case U::TZoneCategory::ZoneA:
        total = partA = U::FullRate(zoneA);
        break;
    case U::TZoneCategory::ZoneB:
        total = partB = U::FullRate(zoneB);
        break;
    case U::TZoneCategory::Mixed: {
        // Special areas first, then zone A, then zone B.
        int64_t remaining = U::ZoneDays;
        partSpecial = U::ProRated(GetFieldNum(SpecialAreaDaysField), special, remaining);
        partA = U::ProRated(GetFieldNum(ZoneADaysField), zoneA, remaining);
        partB = U::ProRated(GetFieldNum(ZoneBDaysField), zoneB, remaining);
        total = partSpecial + partA + partB;
        break;
    }
    case U::TZoneCategory::None:
        break;
    }

    // The allowance reduces the zone offset only.
    if (zoneClaimed)
        total -= U::FromAmount(A::Raw(491));
    // An allowance above the zone offset reduces the overseas forces amount too, unless
    // overseas service days are entered.
    TZone shortfall = total < 0 ? total : 0;
    for (int field : {454, 455, 456, 457})
        if (GetFieldVal(field) != 0)
            shortfall = 0;

    TZone forces = U::FullRate(zoneA);
    TZone defence = 0;
    TZone unitedNations = 0;
    if (GetFieldNum(424) < U::ZoneDays) {
        if (GetFieldNum(424) > 0)
            defence = U::ServiceShare(GetFieldNum(424), zoneA);
        if (GetFieldNum(430) > 0)
            unitedNations = U::ServiceShare(GetFieldNum(430), U::HalfBasePlus(base - soleCare, 338));
        defence = U::RoundUp(defence);
        unitedNations = U::RoundUp(unitedNations);
        if (defence + unitedNations < forces)
            forces = defence + unitedNations;
    }
    total = U::RoundUp(total);

    SetFieldVal(857, U::ToDouble(total));
    SetFieldVal(858, U::ToDouble(defence));
    SetFieldVal(859, U::ToDouble(unitedNations));
    SetFieldVal(3042, U::ToDouble(partA));
    SetFieldVal(3043, U::ToDouble(partB));
    SetFieldVal(3044, U::ToDouble(partSpecial));
    SetFieldVal(3045, U::ToDouble(forces));

    TZone offset = U::RoundUp(std::max(total, forces));
    offset = U::RoundUp(offset + shortfall);
    SetFieldVal(220, offset > 0 ? U::ToDouble(offset) : 0.0);
}

bool TaxPayerOrCombinedATIGreaterThanThreshold(bool UsePartYearField)
{
    namespace U = CalcZoneOffsetsUnit;
    namespace A = CalcAmounts;
    // Spouse details count as entered once the spouse's family name is.
    const A::TAmount ati = IsNotNULL(SpouseFamilyNameField)
                               ? A::FromDollars(CalculateAdjustedTaxableIncome(UsePartYearField))
                               : CalculateTaxPayerTotalATI();
    return ati > U::ATIThreshold;
}

bool OffsetRuledOut(TRuledOutOffset offset)
{
    namespace U = CalcZoneOffsetsUnit;
    switch (offset) {
    case TRuledOutOffset::Dependant:
        return FieldChecked(U::NotResidentField);
    case TRuledOutOffset::Zone:
        return !FieldChecked(U::ZoneClaimField);
    }
    return false;
}

void CalculateR10Rebate()
{
    const double offset =
        OffsetRuledOut(TRuledOutOffset::Dependant) ? 0.0 : CalcDependantInvalidAndCarerTaxOffset();
    for (int field : {483, 222, 2888, 2882})
        SetFieldVal(field, offset);
}

void RecalculateT1T8T10(bool fullYearBefore, bool fullYearNow, bool spouseFirstDayBefore, bool spouseFirstDayNow)
{
    if (fullYearBefore == fullYearNow && !(spouseFirstDayNow && !spouseFirstDayBefore))
        return;
    CalculateR10Rebate();
    if (fullYearBefore && !fullYearNow && (GetFieldVal(DependantKindField) == 1 || FieldChecked(888)))
        SetFieldChecked(2755);
    if (FieldChecked(888))
        CalculateZoneRebate();
}

void ClearTaxOffsetData()
{
    namespace U = CalcZoneOffsetsUnit;
    namespace A = CalcAmounts;
    if (!TaxPayerOrCombinedATIGreaterThanThreshold(false)) {
        CalculateR10Rebate();
        return;
    }
    if (FieldChecked(2751))
        CalculateR10Rebate();
    else
        ClearFields({222, 483, 2888, 2882}, false);
    if (CalculateTaxPayerTotalATI() > U::ATIThreshold)
        SetFieldUnchecked(888);
}

bool CheckSATOElilibilty()
{
    namespace A = CalcAmounts;
    // A typed 0 (the spouse's trust income, say) adds 0.
    const A::TAmount taxable = A::V(96);
    if (IsNULL(SpouseFamilyNameField))
        return taxable <= A::Dollars(50119);
    const A::TAmount couple = taxable + A::V(270) + A::V(809);
    const A::TAmount limit = FieldChecked(463) ? A::Dollars(95198) : A::Dollars(83580);
    return couple <= limit;
}
