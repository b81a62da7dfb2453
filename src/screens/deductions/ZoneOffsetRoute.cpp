/*
 * Decides the route through the zone and overseas questions and works out notional offsets for
 * dependants, all from values passed in. EligibilityStep answers with a page, a list of fields and
 * a claim state, and itself stores nothing. RequiredZoneDays gives a day count for the zone day
 * pages, and ZoneDaysLeaveMessage compares a total with such a count, an empty string meaning that
 * the page may be left. For dependants, ReadDependant turns grid cells into a record and
 * NotionalOffsets works over all the records together, because one child's result depends on the
 * others.
 */
#include "screens/deductions/ZoneOffsetRoute.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <algorithm>

namespace ZoneOffset {

// Holds every field of the three lists below, and also 857 and 1461, which are in none of them.
const QList<int> ItemFields = {427, 486, 487, 488, 489, 490, 424, 430, 454, 455, 456, 457,
                               1461, 491, 857, 858, 492, 478, 479, 855, 859, 888, 101, 220};
const QList<int> ZoneFields = {427, 486, 487, 488, 489, 490, 491};
const QList<int> OverseasFields = {424, 430, 454, 455, 456, 457, 858, 859};
const QList<int> BaseAmountFields = {101, 220, 478, 479, 492, 855, 888};

constexpr int HalfYear = 183;

TStep EligibilityStep(int page, bool yes, int daysThisYear, int daysLastYear, int daysFirstYear)
{
    constexpr TClaim kept = TClaim::Kept;
    constexpr TClaim ticked = TClaim::Ticked;
    constexpr TClaim unticked = TClaim::Unticked;
    const TStep notEligible{NotEligiblePage, {427}, unticked};
    switch (page) {
    case DaysThisYearPage:
        if (daysThisYear <= 0)
            return {NotEligiblePage, {487, 427}, unticked};
        // 100 days leads on to last year's days, while 183 is enough by itself and ticks the
        // claim.
        if (daysThisYear < HalfYear)
            return {DaysLastYearPage, {}, kept};
        return {ZoneDaysThisYearPage, {487, 427}, ticked};
    case DaysLastYearPage:
        if (daysLastYear == DaysInYear)
            return {ContinuousPage, {}, kept};
        // Neither year reaches 183 days alone but together they do: 100 this year and 90 last year
        // make 190 and pass, 100 and 60 do not.
        if (daysLastYear >= 1 && daysLastYear < HalfYear && daysThisYear + daysLastYear >= HalfYear)
            return {EntitledLastYearPage, {}, kept};
        return notEligible;
    case EntitledLastYearPage:
        // Yes closes the route here and No opens it, the reverse of ContinuousPage.
        return yes ? notEligible : TStep{ZoneDaysLastYearPage, {427}, ticked};
    case ContinuousPage:
        return yes ? TStep{DaysFirstYearPage, {}, kept} : notEligible;
    case DaysFirstYearPage:
        // No lower bound is needed for the first year: this page follows from fewer than 183 days
        // this year, so a sum of 183 already takes at least one day.
        if (daysFirstYear < HalfYear && daysThisYear + daysFirstYear >= HalfYear)
            return {EntitledFirstYearPage, {}, kept};
        return {NotEligiblePage, {}, unticked};
    case EntitledFirstYearPage:
        return yes ? TStep{NotEligiblePage, {}, unticked} : TStep{ZoneDaysFirstYearPage, {}, ticked};
    case NotEligiblePage:
        return {OverseasQuestionPage, {486, 487, 488, 489, 490, 491}, unticked};
    default:
        return {};
    }
}

int RequiredZoneDays(int page, double thisYear, double lastYear, double firstYear)
{
    double days = thisYear;
    if (page == ZoneDaysFirstYearPage)
        days += firstYear;
    else if (page == ZoneDaysLastYearPage)
        days += lastYear;
    // The days are added first and cut to whole days afterwards: 100.5 and 90.7 make 191.2, so
    // 191. The result is capped at DaysInYear.
    return static_cast<int>(std::min<int64_t>(MoneyMath::Trunc(days), DaysInYear));
}

QString TooManyZoneDays(int maxDays)
{
    return QStringLiteral("The total number of days is greater than %1. Correct before continuing.").arg(maxDays);
}

QString ZoneDaysLeaveMessage(int page, int total, int maxDays)
{
    // The total must match exactly. Too many days is tested first and has one wording for all
    // pages; only the message for too few depends on the page.
    if (total > maxDays)
        return TooManyZoneDays(maxDays);
    if (total == maxDays)
        return {};
    if (page == ZoneDaysFirstYearPage)
        return QStringLiteral("The total number of days entered should be equal to %1. Correct before continuing.")
            .arg(maxDays);
    return QStringLiteral("The total number of days should be equal to %1. Correct before continuing.").arg(maxDays);
}

bool SecondEditEnabled(double first) { return first > EnteredZero; }

QString OverseasPairMessage(double first, double second)
{
    // A sum equal to DaysInYear still passes.
    if (first + second <= DaysInYear)
        return {};
    return QStringLiteral("Check the number of days entered. The total number of days cannot exceed %1. Correct "
                          "before continuing.")
        .arg(DaysInYear);
}

int OverseasDaysNext(double total) { return total > 0.5 ? BaseAmountPage : OverseasNotEligiblePage; }

TDependant ReadDependant(const QStringList& cells)
{
    const auto cell = [&cells](int column) { return column < cells.size() ? cells[column].trimmed() : QString(); };
    // Anything that is not a whole number, "12.5" included, reads 0, as does a missing cell.
    const auto whole = [&cell](int column) {
        bool ok = false;
        const int value = cell(column).toInt(&ok);
        return ok ? value : 0;
    };
    TDependant row;
    row.name = cell(0);
    row.age = whole(1);
    row.ati = whole(2);
    row.student = cell(3).toUpper().contains(QLatin1Char('Y'));
    row.days = whole(4);
    return row;
}

namespace ZoneOffsetRouteUnit {
constexpr double StudentRate = 376;
constexpr double ChildRate = 282;
constexpr int StudentAge = 25;
constexpr int ChildAge = 21;
constexpr int IncomeFreeArea = 282;
constexpr int ReductionFrom = 287;

int64_t Notional(const TDependant& row, double rate)
{
    double amount = row.days * rate / DaysInYear;
    // The reduction is a quarter of the income above 282, but starts only at 287. An income of 482
    // takes off 200 / 4 = 50, so a full year at rate 282 gives 232. Dividing by 4.0 keeps the
    // quarters until the rounding, and a negative result becomes 0.
    if (row.ati >= ReductionFrom)
        amount -= (row.ati - IncomeFreeArea) / 4.0;
    return std::max<int64_t>(MoneyMath::Round(amount), 0);
}
} // namespace ZoneOffsetRouteUnit

using namespace ZoneOffsetRouteUnit;

std::vector<TNotional> NotionalOffsets(const std::vector<TDependant>& rows, double* maxRebate)
{
    std::vector<TNotional> result(rows.size());
    // A row without a name shows an empty text, not "0".
    const auto shown = [](const TDependant& row, int64_t value) {
        return row.name.isEmpty() ? QString() : QString::number(value);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const TDependant& row = rows[i];
        double rate = 0;
        if (row.student && row.age <= StudentAge)
            rate = StudentRate;
        else if (!row.student && row.age <= ChildAge)
            rate = ChildRate;
        // A dependant over the age limit keeps rate 0, so a named one shows "0".
        result[i].offset = shown(row, Notional(row, rate));
    }
    int64_t highest = 0;
    std::vector<int64_t> higher(rows.size(), 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const TDependant& row = rows[i];
        // Students already have the higher rate, so only other children of 21 or less compete for
        // it.
        if (row.age > ChildAge || row.student)
            continue;
        higher[i] = Notional(row, StudentRate);
        result[i].higherRate = shown(row, higher[i]);
        highest = std::max(highest, higher[i]);
    }
    // One child, the first among equals, gets the higher rate.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].student)
            continue;
        const int64_t column6 = result[i].higherRate.isEmpty() ? 0 : higher[i];
        // Two children with a full year and no income have 282 each and 376 at the higher rate:
        // the first is raised to 376 and the break leaves the second at 282. When highest is 0 the
        // first non-student row matches, and its offset is 0 or blank already, so nothing changes.
        if (column6 == highest) {
            result[i].offset = shown(rows[i], highest);
            break;
        }
    }
    // The caller may pass null when it does not need the highest amount, which is 0 when no child
    // competes.
    if (maxRebate)
        *maxRebate = static_cast<double>(highest);
    return result;
}

} // namespace ZoneOffset
