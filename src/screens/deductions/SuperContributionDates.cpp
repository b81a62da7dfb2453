/*
 * Checks contribution dates against the 2014-15 income year and the age 75 limit. Age75LimitDate
 * works out the limit from the date of birth, and the note and the date check both take it as an
 * optional value. The result of CheckContributionDate then selects the message and the replacement
 * text.
 */
#include "screens/deductions/SuperContributionDates.h"

namespace SuperContributionDatesUnit {

TDateTime YearStart()
{
    return EncodeDate(2014, 7, 1);
}

TDateTime YearEnd()
{
    return EncodeDate(2015, 6, 30);
}

} // namespace SuperContributionDatesUnit

std::optional<TDateTime> Age75LimitDate(const QString& dateOfBirth)
{
    TDateTime birth = 0;
    if (dateOfBirth.trimmed().isEmpty() || !TryStrToDate(dateOfBirth.trimmed(), birth))
        return std::nullopt;
    // 900 months are 75 years, and one more gives the following month. A birth date of 15/03/1940
    // leads to April 2015, so the limit is 28/04/2015.
    const TDateTime month = IncMonth(IncMonth(birth, 900), 1);
    int year = 0, monthNo = 0, day = 0;
    DecodeDate(month, year, monthNo, day);
    return EncodeDate(year, monthNo, 28);
}

QString Age75Note(std::optional<TDateTime> limit)
{
    using namespace SuperContributionDatesUnit;
    if (!limit || *limit < YearStart() || *limit > YearEnd())
        return {};
    // The limit day itself is still allowed, so the text names the day after it: 29/04/2015 for a
    // limit of 28/04/2015.
    return QStringLiteral("Only contributions with contribution dates prior to %1 are allowable deductions.")
        .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), *limit + 1));
}

TContributionDate CheckContributionDate(const QString& date, std::optional<TDateTime> limit)
{
    using namespace SuperContributionDatesUnit;
    if (date.trimmed().isEmpty())
        return TContributionDate::Valid;
    TDateTime value = 0;
    if (!TryStrToDate(date.trimmed(), value))
        value = 0;
    if (value < YearStart())
        return TContributionDate::BeforeYear;
    if (value > YearEnd())
        return TContributionDate::AfterYear;
    // The year is tested first, so a date past both the year and the limit is reported as
    // AfterYear.
    if (limit && value > *limit)
        return TContributionDate::AfterLimit;
    return TContributionDate::Valid;
}

QString ContributionDateMessage(TContributionDate result)
{
    switch (result) {
    case TContributionDate::BeforeYear:
    case TContributionDate::AfterYear:
        return QStringLiteral("The date of your last contribution must be within the current year.");
    case TContributionDate::AfterLimit:
        return QStringLiteral("The deduction is limited to contributions made on or before the 28th day of the month "
                              "following the taxpayer's 75th birthday.");
    case TContributionDate::Valid:
        break;
    }
    return {};
}

QString ContributionDateReplacement(TContributionDate result)
{
    // These texts repeat YearStart and YearEnd and must change together with them.
    if (result == TContributionDate::BeforeYear)
        return QStringLiteral("01/07/2014");
    if (result == TContributionDate::AfterYear)
        return QStringLiteral("30/06/2015");
    return {};
}
