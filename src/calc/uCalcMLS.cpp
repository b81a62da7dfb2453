/*
 * The surcharge is worked out in a chain tied together by the category code: the return's fields
 * give a category, which then picks the income, the tier table and the test on days.
 * CalculateMLSTotal starts the chain and runs CalculateMLS once, or twice when the year may hold a
 * single and a family part. Nothing is kept between calls, so a result follows the field store as
 * it stands at that moment.
 */
#include "calc/uCalcMLS.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <limits>

namespace uCalcMLSUnit {

struct TMLSTier {
    double UpTo; // incomes up to and including this take the rate
    double Rate;
};

constexpr double Unlimited = std::numeric_limits<double>::infinity();

// TierRate takes the first tier that fits, so the limits must ascend and the last one stay
// unlimited.
constexpr TMLSTier SingleTiers[] = {{90000, 0}, {105000, 0.01}, {140000, 0.0125}, {Unlimited, 0.015}};
// Raised by FamilyIncreasePerChild for each dependent child after the first.
constexpr TMLSTier FamilyTiers[] = {{180000, 0}, {210000, 0.01}, {280000, 0.0125}, {Unlimited, 0.015}};
constexpr double FamilyIncreasePerChild = 1500;

int DependentChildren() { return int(MoneyMath::Round(GetFieldVal(DependentChildrenField, true))); }

double FamilyIncrease()
{
    const int children = DependentChildren();
    // Three children give (3 - 1) * 1500 = 3000; none or one gives 0.
    return children > 1 ? (children - 1) * FamilyIncreasePerChild : 0;
}

template <size_t N>
double TierRate(const TMLSTier (&tiers)[N], double income, double increase)
{
    // The increase lifts each limit: with two children a family income of 181500 still has rate 0,
    // and 181501 has 0.01.
    for (const TMLSTier& tier : tiers)
        if (income <= tier.UpTo + increase)
            return tier.Rate;
    // An unlimited last tier catches any ordinary income, so this is reached just for a value that
    // compares with nothing, such as NaN.
    return tiers[N - 1].Rate;
}

// A null date gives day 0; a text that is no date the income year's end.
TDateTime SpouseDate(int field)
{
    if (CalcFieldQueries::FieldDateNull(field))
        return 0;
    return GetFieldDateDefault(field, TaxYearEnd());
}

} // namespace uCalcMLSUnit

uint8_t GetMLSCategoryType()
{
    TDateTime from = 0;
    const bool fromIsDate = TryStrToDate(GetFieldStr(SpouseFromField).trimmed(), from);
    // A spouse who died after being there from the first day counts for the full year.
    if (FieldChecked(SpouseFullYearField) || (FieldChecked(1312) && fromIsDate && from == TaxYearStart()))
        return mlsFamilyFullYear;
    if (CalcFieldQueries::FieldDateNull(SpouseFromField) && uCalcMLSUnit::DependentChildren() <= 0)
        return mlsSingle;
    return mlsFamilyPartYearOrDependants;
}

double GetMLSPercentage(uint8_t category, double income)
{
    namespace U = uCalcMLSUnit;
    switch (category) {
    case mlsSingle: {
        const double own = FieldChecked(2995) ? income : CalculateTaxPayerTotalIncomeForSurcharge(true);
        return U::TierRate(U::SingleTiers, own, 0);
    }
    case mlsFamilyPartYearOrDependants:
        return U::TierRate(U::FamilyTiers, CalculateTaxPayerTotalIncomeForSurcharge(true), U::FamilyIncrease());
    case mlsFamilyFullYear:
        return U::TierRate(U::FamilyTiers, uCalcIncomeForSurcharge::CalculateCombinedIncomeForSurchargePHIR(),
                           U::FamilyIncrease());
    default:
        return 0;
    }
}

double GetSpouseDays()
{
    const TDateTime from = uCalcMLSUnit::SpouseDate(268);
    // A null end date is day 0, so a period with a real start and no end counts as reversed and
    // gives 0 days.
    const TDateTime to = uCalcMLSUnit::SpouseDate(269);
    return from > to ? 0 : to - from + 1;
}

double GetMLSDays(uint8_t category)
{
    // Dependent children put the whole year under the family tiers: category 2 gets the full year
    // and the single category 0 days, so CalculateMLSTotal does not charge both.
    const int children = uCalcMLSUnit::DependentChildren();
    switch (category) {
    case mlsSingle:
        return children > 0 ? 0 : DaysInIncomeYear - GetSpouseDays();
    case mlsFamilyPartYearOrDependants:
        return children > 0 ? DaysInIncomeYear : GetSpouseDays();
    case mlsFamilyFullYear:
        return DaysInIncomeYear;
    default:
        return 0;
    }
}

double CalculateMLS(uint8_t category, double income)
{
    if (GetMLSDays(category) == 0)
        return 0;
    // The cast comes before the division, as an integer division would cut the share to 0 or 1.
    // With 73 of 365 days not liable the share is 0.8.
    const double liableShare = double(DaysInIncomeYear - CalculateDaysNotLiable()) / DaysInIncomeYear;
    return income * liableShare * GetMLSPercentage(category, income);
}

double CalculateMLSTotal(double income)
{
    double total = 0;
    switch (GetMLSCategoryType()) {
    case mlsSingle:
        total = CalculateMLS(mlsSingle, income);
        break;
    case mlsFamilyPartYearOrDependants:
        total = CalculateMLS(mlsSingle, income) + CalculateMLS(mlsFamilyPartYearOrDependants, income);
        break;
    case mlsFamilyFullYear:
        total = CalculateMLS(mlsFamilyFullYear, income);
        break;
    default:
        break;
    }
    // The trip through text drops the binary tail of the sum, so 0.30000000000000004 becomes 0.3.
    return StrToFloat(FloatToStr(total));
}
