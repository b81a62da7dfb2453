// The dates of personal super contributions (item D12): the income year and the last
// deductible day for a taxpayer who turns 75.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

#include <optional>

// The 28th day of the month after the 75th birthday; none when the date of birth is no
// date, so that a missing birth date never refuses a contribution.
std::optional<TDateTime> Age75LimitDate(const QString& dateOfBirth);

// The note of the contributions table: the first day no longer allowable when the limit
// falls within the income year, else empty.
QString Age75Note(std::optional<TDateTime> limit);

enum class TContributionDate : uint8_t { Valid, BeforeYear, AfterYear, AfterLimit };

// One row's date; an empty date is valid. An unreadable date counts as before the year.
TContributionDate CheckContributionDate(const QString& date, std::optional<TDateTime> limit);

// The box shown for a refused date, and the text the date cell takes (empty: the row is
// emptied).
QString ContributionDateMessage(TContributionDate result);
QString ContributionDateReplacement(TContributionDate result);
