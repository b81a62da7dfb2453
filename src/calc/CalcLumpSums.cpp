/*
 * Sorts employment termination payments, superannuation lump sums and lump sum A into buckets by
 * tax rate and works out the lump sum offset from them. LumpSumRebate drives the work:
 * CalculateETP, then CalculateSLS, then lump sum A fill one shared bucket list, which is read back
 * by exact rate. The termination payments run in date order against running totals, so earlier
 * payments use up a cap first. The superannuation pass hands one low-rate room from the taxed
 * elements on to the untaxed ones. Results also go to the field store, and field 62 has to be
 * written before the tax on the full income is worked out.
 */
#include "calc/CalcLumpSums.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "calc/Calculat.h"
#include "core/FieldQueries.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <limits>
#include <set>
#include <span>

namespace CalcLumpSumsUnit {

constexpr double TopRate = 0.45;
constexpr double ETPCap = 185000;
constexpr double WholeOfIncomeCap = 180000;
// Has the same value as ETPCap but is a separate limit: ETPCap applies to termination payments,
// this one to the superannuation room.
constexpr double LowRateCap = 185000;
constexpr double UntaxedPlanCap = 1355000;
// Ceiling of a last tier: the smaller of the amount and infinity is the amount, so whatever is
// left falls into that tier.
constexpr double Unlimited = std::numeric_limits<double>::infinity();

// The concessional buckets in the order they are stacked below the 45 % amount.
constexpr double ConcessionalRates[] = {0, 0.15, 0.19, 0.2, 0.3, 0.325};

// Lower ETP rate: at or past the preservation age, and under it.
constexpr double ETPRateFromPreservationAge = 0.15;
constexpr double ETPRateUnderPreservationAge = 0.30;
constexpr double DeathBenefitETPRate = 0.30;

// Superannuation lump sums.
constexpr double TaxedUnderPreservationAgeRate = 0.2;
constexpr double NonDependantTaxedRate = 0.15;
constexpr double NonDependantUntaxedRate = 0.3;
constexpr double WindowAboveRoomRate = 0.15; // taxed elements in the window beyond the room
// Inclusive: 59 is still in the window, 60 is not.
constexpr int LastWindowAge = 59;

// A marginal band of the normal rates: income above Start, taxed at Rate.
struct TMarginalBand {
    double Start;
    double Rate;
};
// Highest band first.
constexpr TMarginalBand ResidentBands[] = {{180000, 0.45}, {80000, 0.37}, {37000, 0.325}, {18200, 0.19}};
// The last band starts at 0, so a non-resident has no untaxed slice; for residents the part below
// 18200 matches no band and adds no tax.
constexpr TMarginalBand NonResidentBands[] = {{180000, 0.45}, {80000, 0.37}, {0, 0.325}};

// An amount split over rising ceilings: up to Ceiling at Rate.
struct TTier {
    // Measured from zero, not from the previous tier, so the ceilings in a table must rise.
    double Ceiling;
    double Rate;
};
constexpr TTier UntaxedUnderTiers[] = {{UntaxedPlanCap, 0.3}, {Unlimited, TopRate}};
constexpr TTier UntaxedFrom60Tiers[] = {{UntaxedPlanCap, 0.15}, {Unlimited, TopRate}};
constexpr TTier UntaxedWindowTiers[] = {{LowRateCap, 0.15}, {UntaxedPlanCap, 0.3}, {Unlimited, TopRate}};

// None stands for a code that takes no part in the caps; such a payment reaches neither the total
// nor a bucket.
enum class TETPTreatment { None, LifeBenefit, WholeOfIncome, DeathBenefit, DeathBenefitTopRate };

struct TETPCodeTreatment {
    char Code;
    TETPTreatment Treatment;
};
// The one place that ties a code to its cap. GetETPTotals filters by it, CalculateETP chooses the
// step by it and SortByDate ranks by it, so a new LifeBenefit code also moves ahead of the others
// on the same date.
constexpr TETPCodeTreatment ETPCodes[] = {
    {'R', TETPTreatment::LifeBenefit},  {'S', TETPTreatment::LifeBenefit},  {'O', TETPTreatment::WholeOfIncome},
    {'P', TETPTreatment::WholeOfIncome}, {'B', TETPTreatment::DeathBenefit}, {'N', TETPTreatment::DeathBenefit},
    {'D', TETPTreatment::DeathBenefitTopRate},
};

TETPTreatment TreatmentOf(QChar code)
{
    for (const TETPCodeTreatment& row : ETPCodes)
        if (code == QLatin1Char(row.Code))
            return row.Treatment;
    return TETPTreatment::None;
}

// Last date of birth of each preservation age; later births have 60.
struct TPreservationGroup {
    // A function called at each lookup, so the table itself holds no worked-out date.
    TDateTime (*LastDateOfBirth)();
    int Age;
};
const TPreservationGroup PreservationGroups[] = {
    {LastDatePreservationGroup1, 55}, {LastDatePreservationGroup2, 56}, {LastDatePreservationGroup3, 57},
    {LastDatePreservationGroup4, 58}, {LastDatePreservationGroup5, 59},
};
constexpr int LatestPreservationAge = 60;

// The rows run from the earliest group to the latest and the first match wins; in another order an
// early birth could get a later group's age.
int PreservationAgeOf(TDateTime dateOfBirth)
{
    for (const TPreservationGroup& group : PreservationGroups)
        if (dateOfBirth <= group.LastDateOfBirth())
            return group.Age;
    return LatestPreservationAge;
}

// A missing date becomes 0, which falls into the earliest group: preservation age 55, and with it
// the 0.15 lower rate for termination payments.
TDateTime TaxpayerDateOfBirth() { return GetFieldDateDefault(DateOfBirthField, 0); }

// The worksheet numbers of the kind that have records, ascending.
std::vector<int> WorksheetNumbers(int kind)
{
    // A worksheet has one record per cell, so its number turns up repeatedly; the set keeps it
    // once and puts the numbers in order. A kind with no list gives an empty result.
    std::set<int> numbers;
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            numbers.insert(rec.Number);
    return {numbers.begin(), numbers.end()};
}

double Amount(int kind, int number, int field)
{
    return CalcFieldQueries::CellValue(CalcFieldQueries::WorksheetCell(kind, number, field));
}

QString Text(int kind, int number, int field)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(kind, number, field);
    return cell ? GetDataRecStr(*cell) : QString();
}

bool Checked(int kind, int number, int field)
{
    return CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(kind, number, field));
}

// Blank or unreadable text gives 0, which sorts before real payment dates.
TDateTime DateOf(const QString& text) { return StrToDateDef(text.trimmed(), 0); }

// One cap: the part of the amount that takes the cumulative past the cap is taxed at
// the top rate, the rest at the lower rate.
void CapStep(TETPSLSTaxRates& rates, double cap, double& cumulative, double amount, double lowerRate)
{
    // The total before this payment tells the payment that crosses the cap from those wholly
    // beyond it. With a cap of 185000, 150000 used and a payment of 50000, the total becomes
    // 200000: 15000 goes to 45 % and 35000 to the lower rate.
    const double before = cumulative;
    cumulative += amount;
    if (cumulative <= cap) {
        AddToOffSetRates(rates, amount, lowerRate);
    } else if (before < cap) {
        AddToOffSetRates(rates, cumulative - cap, TopRate);
        AddToOffSetRates(rates, amount - (cumulative - cap), lowerRate);
    } else {
        AddToOffSetRates(rates, amount, TopRate);
    }
}

// The lower rate depends on the date of birth alone, not on the date of the payment. With a
// preservation age of 55 the boundary is 1 July 1960: a birth before it gets 0.15, a birth on it
// 0.30.
double LifeBenefitLowerRate()
{
    return DateTaxPayerAbovePreservationAge() > TaxpayerDateOfBirth() ? ETPRateFromPreservationAge
                                                                       : ETPRateUnderPreservationAge;
}

template <size_t N>
void AddTiers(TETPSLSTaxRates& rates, double amount, const TTier (&tiers)[N])
{
    // The floor is the previous ceiling, so each tier takes only its own slice. 200000 over
    // UntaxedWindowTiers gives 185000 at 0.15 and 15000 at 0.3, and the loop stops before the
    // third tier.
    double floor = 0;
    for (const TTier& tier : tiers) {
        if (amount <= floor)
            break;
        AddToOffSetRates(rates, std::min(amount, tier.Ceiling) - floor, tier.Rate);
        floor = tier.Ceiling;
    }
}

enum class TAgeGroup { UnderPreservationAge, Window, From60 };

// With a preservation age of 55, age 54 is under it, 55 to 59 is the window and 60 is From60. With
// a preservation age of 60 the window is empty: 59 is still under it and 60 is already From60.
TAgeGroup AgeGroupOf(int age)
{
    // Picks the int overload, which compares whole years with the preservation age from the
    // taxpayer's own date of birth.
    if (TaxPayerIsUnderPreservationAge(age))
        return TAgeGroup::UnderPreservationAge;
    return age <= LastWindowAge ? TAgeGroup::Window : TAgeGroup::From60;
}

// Whole years at the payment date of the lump sum.
int AgeAtPayment(int number)
{
    // Cut down rather than rounded: 59.9 years counts as 59 and stays in the window.
    return int(TruncDouble(ClientAge(DateOf(Text(SuperLumpSumWorksheetKind, number, 716)))));
}

// Pass 1: taxed elements. The low-rate room is shared with the untaxed elements.
void TaxedElements(TETPSLSTaxRates& rates, const std::vector<int>& numbers, double& room)
{
    for (int number : numbers) {
        const double taxed = Amount(SuperLumpSumWorksheetKind, number, 712);
        // With both boxes checked the flat rate applies at any age, and the room is left for the
        // other worksheets.
        if (Checked(SuperLumpSumWorksheetKind, number, 714) && Checked(SuperLumpSumWorksheetKind, number, 719)) {
            AddToOffSetRates(rates, taxed, NonDependantTaxedRate);
            continue;
        }
        if (taxed <= 0)
            continue;
        switch (AgeGroupOf(AgeAtPayment(number))) {
        case TAgeGroup::UnderPreservationAge:
            AddToOffSetRates(rates, taxed, TaxedUnderPreservationAgeRate);
            break;
        case TAgeGroup::Window: {
            // Worksheets draw on the room in ascending number. With the full 185000 left, a taxed
            // element of 200000 puts 185000 at zero and 15000 at 0.15, and later ones find no
            // room.
            const double atZero = std::min(taxed, room);
            AddToOffSetRates(rates, atZero, 0);
            AddToOffSetRates(rates, taxed - atZero, WindowAboveRoomRate);
            room -= atZero;
            break;
        }
        // From 60 on the taxed element enters no bucket, not even the zero-rate one, so field 2760
        // does not include it.
        case TAgeGroup::From60:
            break;
        }
    }
}

// Groups by ABN because the untaxed plan cap is tested per payer, not per worksheet. The ABN is
// compared as text, and worksheets without one share a group.
std::vector<TSLSRecord> UntaxedElementsByPayer(const std::vector<int>& numbers)
{
    std::vector<TSLSRecord> groups;
    for (int number : numbers) {
        if (Checked(SuperLumpSumWorksheetKind, number, 714) || Checked(SuperLumpSumWorksheetKind, number, 719))
            continue;
        UntaxedItem item;
        item.untaxedAmount = Amount(SuperLumpSumWorksheetKind, number, 713);
        item.dateOfPayment = DateOf(Text(SuperLumpSumWorksheetKind, number, 716));
        item.ageAtPayment = AgeAtPayment(number);
        const QString abn = Text(SuperLumpSumWorksheetKind, number, 715);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&abn](const TSLSRecord& record) { return record.abnNumber == abn; });
        if (group == groups.end()) {
            groups.push_back(TSLSRecord{{}, 0, abn});
            // push_back may move the vector's storage, so the iterator is taken again instead of
            // reusing the old one.
            group = groups.end() - 1;
        }
        group->untaxedItemList.push_back(item);
        group->untaxedTotal += item.untaxedAmount;
    }
    return groups;
}

// The tiers start at zero on each call, so the ceilings hold for this one amount and not for a
// running total; the shared room is not touched.
void UntaxedElementsSplitByAge(TETPSLSTaxRates& rates, double amount, TAgeGroup ageGroup)
{
    switch (ageGroup) {
    case TAgeGroup::UnderPreservationAge:
        AddTiers(rates, amount, UntaxedUnderTiers);
        break;
    case TAgeGroup::From60:
        AddTiers(rates, amount, UntaxedFrom60Tiers);
        break;
    case TAgeGroup::Window:
        AddTiers(rates, amount, UntaxedWindowTiers);
        break;
    }
}

// A payer above the untaxed plan cap: the excess comes off the items (0.3 first, then
// 0.15) and is taxed at the top rate; each item is then taxed on its own.
void PayerAboveUntaxedPlanCap(TETPSLSTaxRates& rates, TSLSRecord& group)
{
    // This rate only decides which items give up the excess first; the buckets are chosen from the
    // age group further down.
    for (UntaxedItem& item : group.untaxedItemList)
        item.taxRate = AgeGroupOf(item.ageAtPayment) == TAgeGroup::From60 ? 0.15 : 0.3;

    // Items of 100000 at 0.3 and 1400000 at 0.15 total 1500000, an excess of 145000. The first
    // item gives all of its 100000 and the second 45000, which leaves 1355000 to be taxed at 0.15
    // while 145000 goes to 45 %.
    const double excess = group.untaxedTotal - UntaxedPlanCap;
    double left = excess;
    for (const double rate : {0.3, 0.15})
        for (UntaxedItem& item : group.untaxedItemList) {
            if (left <= 0)
                break;
            if (item.taxRate != rate || item.untaxedAmount <= 0)
                continue;
            const double taken = std::min(item.untaxedAmount, left);
            item.untaxedAmount -= taken;
            left -= taken;
        }

    for (const UntaxedItem& item : group.untaxedItemList) {
        const double amount = item.untaxedAmount;
        // Items used up by the excess are at zero by now and need no bucket.
        if (amount <= 0)
            continue;
        const TAgeGroup ageGroup = AgeGroupOf(item.ageAtPayment);
        if (ageGroup == TAgeGroup::Window && amount <= LowRateCap)
            AddToOffSetRates(rates, amount, 0.15);
        else
            UntaxedElementsSplitByAge(rates, amount, ageGroup);
    }
    // Added once for the payer: it is exactly what was taken off the items above, so no part is
    // lost or counted twice.
    AddToOffSetRates(rates, excess, TopRate);
}

// The room arrives already reduced by the taxed elements and by earlier payers, and is reduced
// further for the payers that follow. Only window items draw on it.
void PayerWithinUntaxedPlanCap(TETPSLSTaxRates& rates, const TSLSRecord& group, double& room)
{
    for (const UntaxedItem& item : group.untaxedItemList) {
        const double amount = item.untaxedAmount;
        if (amount <= 0)
            continue;
        const TAgeGroup ageGroup = AgeGroupOf(item.ageAtPayment);
        if (ageGroup != TAgeGroup::Window) {
            UntaxedElementsSplitByAge(rates, amount, ageGroup);
        } else if (amount <= room) {
            AddToOffSetRates(rates, amount, 0.15);
            room -= amount;
        } else if (amount <= UntaxedPlanCap) {
            // With 50000 of room and an item of 80000, 50000 goes to 0.15 and 30000 to 0.3. The
            // room is then 0, so the next window item goes to 0.3 in full.
            AddToOffSetRates(rates, room, 0.15);
            AddToOffSetRates(rates, amount - room, 0.3);
            room = 0;
        } else {
            UntaxedElementsSplitByAge(rates, amount, ageGroup);
        }
    }
}

} // namespace CalcLumpSumsUnit

void AddToOffSetRates(TETPSLSTaxRates& rates, double amount, double rate)
{
    // Exact comparison works because the callers pass the same literals and constants that are
    // used for the lookup; a rate worked out by arithmetic could open a bucket of its own that
    // LumpSumRebate never reads.
    for (TETPSLSTaxRate& bucket : rates)
        if (bucket.Rate == rate) {
            bucket.Amount += amount;
            return;
        }
    rates.push_back(TETPSLSTaxRate{amount, rate});
}

double GetAmountForRate(const TETPSLSTaxRates& rates, double rate)
{
    for (const TETPSLSTaxRate& bucket : rates)
        if (bucket.Rate == rate)
            return bucket.Amount;
    return 0;
}

// Walks down from the top of the income through the marginal bands. For a resident with 50000 at
// rate 0.3 below a top of 60000, 23000 is taxed at 0.3, the next 18800 at the lower marginal 0.19,
// and the last 8200 lies under 18200 and is free: 6900 + 3572 = 10472.
double ApplyNormalTaxToOffsetAmount(double rate, double amount, double topOfIncome)
{
    namespace U = CalcLumpSumsUnit;
    if (amount <= 0 || topOfIncome <= 0)
        return 0;
    const bool resident = FieldChecked(2);
    const std::span<const U::TMarginalBand> bands =
        resident ? std::span<const U::TMarginalBand>(U::ResidentBands) : std::span<const U::TMarginalBand>(U::NonResidentBands);
    double tax = 0;
    double left = amount;
    double top = topOfIncome;
    for (const U::TMarginalBand& band : bands) {
        if (left <= 0)
            break;
        // The income does not reach into this band, so the amount cannot either.
        if (top <= band.Start)
            continue;
        const double slice = top - band.Start;
        const double part = left >= slice ? slice : left;
        left -= part;
        // Brings the top down to the start of this band, which is where the next lower band ends.
        top -= slice;
        tax += part * std::min(rate, band.Rate);
    }
    return tax;
}

double GetTotalLumpSumA()
{
    const QStringList* list = GetFieldLst(Y1Grid::Field);
    if (!list || list->size() < Y1Grid::Cells)
        return 0;
    double total = 0;
    // Whole division leaves out an incomplete last row, so the cell lookup below stays inside the
    // list.
    const int rows = int(list->size()) / Y1Grid::Cells;
    for (int row = 0; row < rows; ++row) {
        const QString& text = list->at(row * Y1Grid::Cells + Y1Grid::LumpSumA);
        if (!text.isEmpty())
            total += StrToFloatDef(text, 0);
    }
    return total;
}

double LumpSumRebate()
{
    namespace U = CalcLumpSumsUnit;
    TETPSLSTaxRates rates;
    CalculateETP(rates);
    CalculateSLS(rates);
    // Lump sum A joins the same 0.3 bucket as termination payments and superannuation at that
    // rate; from here on they are treated as one amount.
    AddToOffSetRates(rates, GetTotalLumpSumA(), 0.3);

    const double atTopRate = GetAmountForRate(rates, U::TopRate);
    // Written before the tax calls below, because the tax on the full income takes the 45 % amount
    // from this field.
    SetFieldVal(62, atTopRate);
    SetFieldVal(2770, GetAmountForRate(rates, 0));

    const double income = GetFieldVal(695, true);
    double withoutLumpSums = income;
    for (const double rate : U::ConcessionalRates)
        withoutLumpSums -= GetAmountForRate(rates, rate);
    // Worked out before the tax on the full income, so that the later call is the one whose result
    // stays in TaxOnIncome.
    const double taxWithout = GetTaxOnTaxableIncome(withoutLumpSums);
    // The 45 % amount is taxed inside through field 62.
    const double taxWith = GetTaxOnTaxableIncome(income);

    double concessionalTax = 0;
    // The 45 % amount occupies the top of the income and the concessional buckets are stacked
    // beneath it, zero rate first. With an income of 200000 and 20000 at 45 %, a zero-rate amount
    // of 50000 covers 130000 to 180000 and the next bucket starts at 130000.
    double top = income - atTopRate;
    for (const double rate : U::ConcessionalRates) {
        const double amount = GetAmountForRate(rates, rate);
        concessionalTax += ApplyNormalTaxToOffsetAmount(rate, amount, top);
        top -= amount;
        if (rate == 0) {
            // Adds to the shared total instead of replacing it, so a second run without a reset
            // would count the amount twice in field 696.
            ZeroRateLumpSums += amount;
            SetFieldVal(696, ZeroRateLumpSums);
        }
    }
    return taxWith - taxWithout - concessionalTax;
}

void CalculateETP(TETPSLSTaxRates& rates)
{
    namespace U = CalcLumpSumsUnit;
    TETPTotalsList items;
    const double total = GetETPTotals(items);
    // Starts from the income without the listed payments; each life-benefit and whole-of-income
    // payment is added back after its own step, so a payment is tested against the income before
    // it. With 150000 in field 695 and payments of 80000, the start is 70000. Death benefits are
    // not added back and so do not use up the whole-of-income cap.
    double incomeSoFar = GetFieldVal(695, false) - total;
    double lifeCumulative = 0;
    double wholeOfIncomeCumulative = 0;
    double deathCumulative = 0;
    for (const TETPTotalsByItem& item : items) {
        switch (U::TreatmentOf(item.FETPCode)) {
        case U::TETPTreatment::LifeBenefit:
            CalculateLifeBenefitETPCaps(rates, lifeCumulative, item.FAmount);
            incomeSoFar += item.FAmount;
            break;
        case U::TETPTreatment::WholeOfIncome:
            CalculateSmallestLifeBenefitWholeOfIncomeETPCaps(rates, lifeCumulative, wholeOfIncomeCumulative,
                                                             incomeSoFar, item.FAmount);
            incomeSoFar += item.FAmount;
            break;
        case U::TETPTreatment::DeathBenefit:
            CalculateDeathBenefitETPCap(rates, deathCumulative, item.FAmount);
            break;
        case U::TETPTreatment::DeathBenefitTopRate:
            CalculateDeathBenefitETPOneRateCap(rates, item.FAmount);
            break;
        case U::TETPTreatment::None:
            break;
        }
    }
}

// The total covers just the payments put in the list, because CalculateETP takes it off the income
// and then adds payments back one by one.
double GetETPTotals(TETPTotalsList& items)
{
    namespace U = CalcLumpSumsUnit;
    double total = 0;
    for (int number : U::WorksheetNumbers(ETPWorksheetKind)) {
        const QString codeText = U::Text(ETPWorksheetKind, number, 722).trimmed();
        // Only the first character counts; a blank code becomes a space, which has no treatment,
        // and the worksheet is skipped.
        const QChar code = codeText.isEmpty() ? QLatin1Char(' ') : codeText.at(0);
        if (U::TreatmentOf(code) == U::TETPTreatment::None)
            continue;
        const double amount = U::Amount(ETPWorksheetKind, number, 712);
        items.emplace_back(U::Text(ETPWorksheetKind, number, 717), code, amount);
        total += amount;
    }
    SortByDate(items);
    return total;
}

void SortByDate(TETPTotalsList& items)
{
    namespace U = CalcLumpSumsUnit;
    // R and S rank before every other code on the same date; only their order against O
    // and P changes a result, as the whole-of-income cap counts the earlier payments.
    const auto rank = [](QChar code) { return U::TreatmentOf(code) == U::TETPTreatment::LifeBenefit ? 0 : 1; };
    // The stable sort keeps worksheet order for payments equal in date and rank, so the split over
    // the caps is the same on every run.
    std::stable_sort(items.begin(), items.end(), [&rank](const TETPTotalsByItem& a, const TETPTotalsByItem& b) {
        const TDateTime dateA = U::DateOf(a.FItem);
        const TDateTime dateB = U::DateOf(b.FItem);
        if (dateA != dateB)
            return dateA < dateB;
        return rank(a.FETPCode) < rank(b.FETPCode);
    });
}

void CalculateLifeBenefitETPCaps(TETPSLSTaxRates& rates, double& lifeCumulative, double amount)
{
    namespace U = CalcLumpSumsUnit;
    U::CapStep(rates, U::ETPCap, lifeCumulative, amount, U::LifeBenefitLowerRate());
}

void CalculateSmallestLifeBenefitWholeOfIncomeETPCaps(TETPSLSTaxRates& rates, double& lifeCumulative,
                                                      double& wholeOfIncomeCumulative, double incomeSoFar,
                                                      double amount)
{
    namespace U = CalcLumpSumsUnit;
    // With 120000 of income so far the room is 60000; a first payment of 80000 then puts 20000 at
    // 45 % and 60000 at the lower rate. Once the income has reached the cap, the whole payment
    // goes to 45 %.
    const double wholeOfIncomeRoom = U::WholeOfIncomeCap - incomeSoFar;
    if (wholeOfIncomeRoom > U::ETPCap)
        U::CapStep(rates, U::ETPCap, lifeCumulative, amount, U::LifeBenefitLowerRate());
    else
        U::CapStep(rates, wholeOfIncomeRoom, wholeOfIncomeCumulative, amount, U::LifeBenefitLowerRate());
}

// Death benefits count against a cumulative of their own, so they neither use nor lose cap to the
// life-benefit payments.
void CalculateDeathBenefitETPCap(TETPSLSTaxRates& rates, double& deathCumulative, double amount)
{
    namespace U = CalcLumpSumsUnit;
    U::CapStep(rates, U::ETPCap, deathCumulative, amount, U::DeathBenefitETPRate);
}

void CalculateDeathBenefitETPOneRateCap(TETPSLSTaxRates& rates, double amount)
{
    AddToOffSetRates(rates, amount, CalcLumpSumsUnit::TopRate);
}

// Runs the first pass on a fresh bucket list with the full room and writes no field, so it can be
// called ahead of the estimate without disturbing it.
double ZeroRateSuperLumpSumTaxedElements()
{
    namespace U = CalcLumpSumsUnit;
    TETPSLSTaxRates rates;
    double room = U::LowRateCap;
    U::TaxedElements(rates, U::WorksheetNumbers(SuperLumpSumWorksheetKind), room);
    return GetAmountForRate(rates, 0);
}

void CalculateSLS(TETPSLSTaxRates& rates)
{
    namespace U = CalcLumpSumsUnit;
    const std::vector<int> numbers = U::WorksheetNumbers(SuperLumpSumWorksheetKind);
    double room = U::LowRateCap;

    U::TaxedElements(rates, numbers, room);
    // Read straight after the first pass. CalculateETP puts nothing at the zero rate, so within
    // LumpSumRebate the bucket holds taxed elements alone at this point.
    SetFieldVal(2760, GetAmountForRate(rates, 0));

    // Worksheets with both boxes checked go to a flat 0.3 outside the caps; UntaxedElementsByPayer
    // leaves them out, so they are not taxed a second time.
    for (int number : numbers)
        if (U::Checked(SuperLumpSumWorksheetKind, number, 714) && U::Checked(SuperLumpSumWorksheetKind, number, 719))
            AddToOffSetRates(rates, U::Amount(SuperLumpSumWorksheetKind, number, 713), U::NonDependantUntaxedRate);

    // The loop keeps the returned groups alive until it ends. The reference is not const because a
    // payer above the cap has its item amounts reduced in place.
    for (TSLSRecord& group : U::UntaxedElementsByPayer(numbers)) {
        if (group.untaxedTotal > U::UntaxedPlanCap)
            U::PayerAboveUntaxedPlanCap(rates, group);
        else
            U::PayerWithinUntaxedPlanCap(rates, group, room);
    }
}

int TaxPayerPreservationAge() { return CalcLumpSumsUnit::PreservationAgeOf(CalcLumpSumsUnit::TaxpayerDateOfBirth()); }

// Takes the preservation age from the date passed in, not from the taxpayer's field, so it can
// test a date that has not been stored yet.
bool TaxPayerIsUnderPreservationAge(TDateTime dateOfBirth)
{
    namespace U = CalcLumpSumsUnit;
    return CalcExactAge(dateOfBirth, TaxYearEnd()) < U::PreservationAgeOf(dateOfBirth);
}

bool TaxPayerIsUnderPreservationAge(int ageInYears) { return ageInYears < TaxPayerPreservationAge(); }

// A preservation age of 57 gives 1 July 1958; LifeBenefitLowerRate gives its lower rate to births
// before this date.
TDateTime DateTaxPayerAbovePreservationAge() { return EncodeDate(2015 - TaxPayerPreservationAge(), 7, 1); }
