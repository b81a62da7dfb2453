/*
 * Turns the flat list of downloaded cover lines into display rows and into a count of covered
 * days, and tests a typed number of days against a full year. Both readers of the list tell what a
 * line is by its index modulo five, so a missing or extra line would shift the meaning of all
 * lines after it. Without a list the display has just its heading lines and the count stays 0.
 */
#include "calc/MedicareLevySurchargeUtilities.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "core/FieldStore.h"

#include <array>
#include <vector>

namespace MedicareLevySurchargeUtilitiesUnit {

constexpr int LinesPerPeriod = 5;
constexpr int StartDateLine = 3;
constexpr int EndDateLine = 4;
const char* const PeriodLabels[LinesPerPeriod] = {"Health insurer ID", "Health insurer name", "Membership number",
                                                  "Start date", "End date"};
const QString LineBreak = QStringLiteral("\r\n");

// A text that is no date counts as no date (0).
TDateTime LineDate(const QString& text) { return StrToDateDef(text, 0); }

} // namespace MedicareLevySurchargeUtilitiesUnit

bool DaysEnteredIsLessThanFullYear(const QString& text)
{
    if (text.isEmpty())
        return true;
    int days = 0;
    // Anything but a whole number is answered as an empty entry rather than raised.
    if (!TryStrToInt(text, days))
        return true;
    // 364 is less than a full year, 365 is not.
    return days < DaysInIncomeYear;
}

bool HasTargetRemainder(int index, int remainder)
{
    // Index 8 leaves 3, the start date of the second period.
    return index % MedicareLevySurchargeUtilitiesUnit::LinesPerPeriod == remainder;
}

QString GetFormattedFieldInformation(const QString& label, const QStringList& list, int line)
{
    return QStringLiteral("<X0><T1>") + label + QStringLiteral("<.><X150>") + list.at(line);
}

QStringList GetDownloadedMedicareLevySurchargeData(const TShowAsText& showAsText)
{
    namespace U = MedicareLevySurchargeUtilitiesUnit;
    QStringList result;
    result << QStringLiteral("To help you prepare your tax return, <@qarn> has downloaded the following private "
                             "patient hospital cover information.")
           << QStringLiteral("Any existing data has been replaced.") << U::LineBreak;
    const QStringList* downloaded = GetFieldLst(972);
    if (IsNULL(972) || !downloaded)
        return result;
    // A copy, so that the escaping below does not reach the stored list. It runs before the rows
    // are built, which leaves the markup added to them intact.
    QStringList periods = *downloaded;
    if (showAsText) {
        for (QString& value : periods)
            value = showAsText(value);
    }
    for (int i = 0; i < int(periods.size()); ++i) {
        result << GetFormattedFieldInformation(QString::fromLatin1(U::PeriodLabels[i % U::LinesPerPeriod]), periods, i);
        if (HasTargetRemainder(i, U::EndDateLine))
            result << U::LineBreak;
    }
    return result;
}

std::unique_ptr<TM2DatesStatus> CheckValidGetDays()
{
    namespace U = MedicareLevySurchargeUtilitiesUnit;
    auto status = std::make_unique<TM2DatesStatus>();
    const QStringList* downloaded = GetFieldLst(972);
    if (IsNULL(972) || !downloaded)
        return status;

    std::vector<TDates> periods;
    TDates held;
    const QStringList& lines = *downloaded;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (HasTargetRemainder(i, U::StartDateLine))
            held.StartDate = U::LineDate(lines.at(i));
        else if (HasTargetRemainder(i, U::EndDateLine))
            held.EndDate = U::LineDate(lines.at(i));
        // A period counts once both dates are known; the reset keeps its dates out of the next
        // one.
        if (held.StartDate != 0 && held.EndDate != 0) {
            periods.push_back(held);
            held = TDates();
        }
    }

    const TDateTime yearStart = TaxYearStart();
    // One flag a day, so that overlapping periods count once: days 0 to 99 and 50 to 149 make 150
    // days, not 200.
    std::array<bool, DaysInIncomeYear> covered{};
    for (const TDates& period : periods) {
        const int first = int(Trunc(period.StartDate - yearStart));
        const int last = int(Trunc(period.EndDate - yearStart));
        // Both end days count, and the part of a period outside the year is cut off. A period that
        // ended before the year has a negative last day and marks nothing.
        for (int day = first < 0 ? 0 : first; day <= last && day < DaysInIncomeYear; ++day)
            covered[size_t(day)] = true;
    }
    for (bool day : covered)
        status->TotalDays += day ? 1 : 0;
    status->IsFullYear = status->TotalDays > DaysInIncomeYear - 1;
    return status;
}
