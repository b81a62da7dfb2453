/*
 * Works out two offsets and chooses the next page of the dependant questions. The amounts are
 * plain calculations on their arguments. The page routing works on a state that CurrentATIState
 * gathers from the field store and the income calculations, so the routing functions themselves
 * read no fields. EntryPage hands over to AfterSpousePage once the spouse's income is known.
 */
#include "screens/deductions/DependantOffsets.h"

#include "calc/CalcATI.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace DependantOffsetsUnit {

constexpr double FullYearDays = 365;
constexpr double FullYearMaximum = 2535;
constexpr double DailyMaximum = 6.95;
constexpr double IncomeFree = 286;
constexpr double ReductionBase = 282;
constexpr int ReviewPage = 6409;
constexpr int GridPage = 6402;
constexpr int NotEntitledPage = 6407;
constexpr int SpousePage = 6408;
constexpr int CoupleNotEntitledPage = 6410;
constexpr double ContributionsCap = 3000;
constexpr double SpouseIncomeFree = 10800;
constexpr double SpouseIncomeLimit = 13800;
constexpr double Rate = 0.18;

} // namespace DependantOffsetsUnit

namespace DependantOffsets {

// For 365 days, income 1,282 and a share of 50, the reduction is (1,282 - 282) / 4 = 250 and the
// result 50 x (2,535 - 250) / 100 = 1,142.50. The reduction loses its cents before it is
// subtracted.
double RowOffset(double days, double ati, double share)
{
    namespace U = DependantOffsetsUnit;
    double maximum = 0;
    // A full year has its own maximum, as 365 x 6.95 would give 2,536.75 instead of 2,535.
    if (days == U::FullYearDays)
        maximum = U::FullYearMaximum;
    else if (days < U::FullYearDays)
        maximum = days * U::DailyMaximum;
    // At 286 the reduction reaches its first whole dollar: (286 - 282) / 4 = 1.
    if (ati < U::IncomeFree)
        return maximum * share / 100;
    const double reduction = (ati - U::ReductionBase) / 4;
    if (reduction > maximum)
        return 0;
    return share * (maximum - double(MoneyMath::Trunc(reduction))) / 100;
}

double ShareOf(int row, const QString& name, bool sharedCare, const QStringList* shares)
{
    constexpr int ShareCells = 3;
    // Row 2 needs six cells and reads its name from index 3 and its share from index 4. The size
    // is tested before any cell is read.
    if (!sharedCare || !shares || row < 1 || shares->size() < row * ShareCells
        || shares->at((row - 1) * ShareCells).trimmed() != name.trimmed())
        return 100;
    return shares->at((row - 1) * ShareCells + 1).trimmed().toDouble();
}

// The order matters: an income is compared only after it is known to be complete, and without a
// spouse the taxpayer's income alone decides. Exactly 150,000 still leads to the grid.
int EntryPage(const TATIState& state)
{
    namespace U = DependantOffsetsUnit;
    if (!state.taxpayerKnown)
        return U::ReviewPage;
    if (!state.spouseEntered)
        return state.taxpayerATI > ATIThreshold ? U::NotEntitledPage : U::GridPage;
    if (!state.spouseKnown)
        return U::SpousePage;
    return AfterSpousePage(state);
}

int AfterSpousePage(const TATIState& state)
{
    namespace U = DependantOffsetsUnit;
    // Both incomes must be above the threshold; an unknown combined income leads to the grid.
    const bool over = state.taxpayerATI > ATIThreshold && state.combinedKnown && state.combinedATI > ATIThreshold;
    return over ? U::CoupleNotEntitledPage : U::GridPage;
}

TATIState CurrentATIState()
{
    TATIState state;
    state.taxpayerKnown = TaxPayerATIKnown();
    state.taxpayerATI = MoneyMath::ToDollars(CalculateTaxPayerTotalATI());
    state.spouseEntered = !GetFieldStr(SpouseFamilyNameField).isEmpty();
    state.spouseKnown = SpouseATIKnown();
    state.combinedKnown = CombinedATIKnown();
    state.combinedATI = CalculateAdjustedTaxableIncome(false);
    return state;
}

double SpouseContributionsOffset(double spouseIncome, double contributions)
{
    namespace U = DependantOffsetsUnit;
    double offset = 0;
    if (spouseIncome > U::SpouseIncomeLimit) {
        offset = 0;
    } else if (spouseIncome > U::SpouseIncomeFree) {
        // The limit falls a dollar for each dollar above 10,800: at 12,000 it is 1,800, so
        // contributions of 2,500 give 0.18 x 1,800 = 324. At 13,800 it reaches 0.
        const double limit = U::ContributionsCap - (spouseIncome - U::SpouseIncomeFree);
        offset = U::Rate * (contributions < limit ? contributions : limit);
    } else {
        offset = contributions < U::ContributionsCap ? U::Rate * contributions : U::Rate * U::ContributionsCap;
    }
    // Halves up, on the decimal the product stands for (0.18 x 2,999 is 539.82).
    return double(MoneyMath::RoundHalfUp(offset));
}

} // namespace DependantOffsets
