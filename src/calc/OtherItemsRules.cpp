/*
 * Works out the sums as free functions that keep no state between calls. Date texts that are blank
 * or unreadable become 0, which the month and interest sums treat as no date. The part-year path
 * turns two dates into month positions and then into a number of months, the form
 * PartYearThreshold takes.
 */
#include "calc/OtherItemsRules.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReturnPredicates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace OtherItemsRulesUnit {

// Per cent a year of each quarter from July 2014 to September 2015.
constexpr std::array<double, 5> QuarterRates = {2.69, 2.63, 2.75, 2.36, 2.15};
constexpr int InterestDays = 14;

TDateTime DateOrZero(const QString& text)
{
    TDateTime date = 0;
    if (IsDateNull(text) || !TryStrToDate(Trim(text), date))
        return 0;
    return date;
}

} // namespace OtherItemsRulesUnit

double ExceptedNetIncome(double excepted, double deductions)
{
    return std::max(0.0, excepted - deductions);
}

double FamilyTrustAmount(double distributions, double expenses)
{
    // Each side loses its cents before the subtraction: 100.90 less 50.95 gives 100 - 50 = 50, not
    // 49.
    const double amount = double(MoneyMath::Trunc(distributions) - MoneyMath::Trunc(expenses));
    return amount > 0 ? amount : 0;
}

int IncomeYearMonthIndex(const QString& date)
{
    const TDateTime day = OtherItemsRulesUnit::DateOrZero(date);
    if (day == 0)
        return 0;
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    // October gives 4 and March gives 9; the year of the date plays no part.
    return month <= 6 ? month + 6 : month - 6;
}

TPartYearMonths PartYearMonths(const QString& became, const QString& stopped, bool pension)
{
    const int a = pension ? 0 : IncomeYearMonthIndex(became);
    const int b = pension ? 0 : IncomeYearMonthIndex(stopped);
    TPartYearMonths result;
    if (a > 0 && b == 0) {
        // Counted from the month of the change to June: October is 4, so 9 months.
        result.months = 13 - a;
        result.changeDate = became;
    } else if (a == 0 && b > 0) {
        result.months = b;
        result.changeDate = stopped;
    } else if (a > 0 && b > 0) {
        result.changeDate = became;
        if (a == b) {
            // The same month at both ends: a start after the stop spans the rest of the year
            // around it, otherwise just that month counts. Both texts have already been read as
            // dates, or their positions would be 0.
            result.months = StrToDate(Trim(became)) > StrToDate(Trim(stopped)) ? 12 : 1;
        } else {
            // Stopped in October (4) and became in March (9) gives -4, so the two ends of the year
            // are added instead: 13 - 9 + 4 = 8 months.
            result.months = b - a + 1;
            if (result.months < 0)
                result.months = 13 - a + b;
        }
    }
    if (result.months < 0)
        result.months = 0;
    return result;
}

double PartYearThreshold(int months)
{
    return PartYearResidentCalc(months > 0 ? months : 12);
}

double EarlyPaymentInterest(std::span<const TEarlyPayment> payments)
{
    namespace U = OtherItemsRulesUnit;
    // The sixth entry is the day after the last quarter, so quarter k ends the day before starts[k
    // + 1] for all five.
    const std::array<TDateTime, 6> starts = {StrToDate(Qtr1StartDate()), StrToDate(Qtr2StartDate()),
                                             StrToDate(Qtr3StartDate()), StrToDate(Qtr4StartDate()),
                                             StrToDate(Qtr5StartDate()), StrToDate(Qtr5EndDate()) + 1};
    const auto quarterOf = [&starts](TDateTime day) {
        int k = 0;
        while (k < 4 && day >= starts[k + 1])
            ++k;
        return k;
    };
    double total = 0;
    for (const TEarlyPayment& payment : payments) {
        if (Trim(payment.paid).isEmpty())
            continue;
        const TDateTime paid = U::DateOrZero(payment.paid);
        const TDateTime due = U::DateOrZero(payment.due);
        const double amount = StrToFloatDef(Trim(payment.amount), 0);
        // A due date 14 days after payment earns nothing, 15 days does. An unreadable date is 0
        // and fails these tests too. Payment must fall in the first four quarters, though the due
        // date may lie in the fifth.
        if (due - U::InterestDays <= paid || paid < starts[0] || paid >= starts[4])
            continue;
        // A due date past the last quarter earns nothing and leaves the others' interest.
        if (due >= starts[5])
            continue;
        for (int k = quarterOf(paid); k <= quarterOf(due); ++k) {
            const double from = std::max(paid, starts[k]);
            const double to = std::min(due, starts[k + 1] - 1);
            // Divides by 100 for the per cent and by 365 for the days: 10,000 over 31 days at 2.69
            // earns about 22.85.
            total += amount * (to - from + 1) * U::QuarterRates[k] / 36500;
        }
    }
    // Rounding comes before the test, so 0.496 becomes 0.50 and is kept.
    total = StrToFloatDef(FormatFloat(QStringLiteral("0.00"), total), 0);
    return total < 0.5 ? 0 : total;
}

QString LastDueDate()
{
    return Qtr5EndDate();
}

QString EarlyPaymentInterestText(double interest)
{
    return interest == 0 ? QStringLiteral("0.00") : FormatFloat(QStringLiteral("###,###,###.00"), interest);
}
