// Dates as day numbers (day 0 = 30/12/1899, the fraction is the time of day), their
// texts by pattern and the parsing of short dates.
#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

#include <algorithm>
#include <cmath>

namespace RunTimeDatesUnit {

constexpr int64_t kMSecsPerDay = 86400000;
// Days from 1/1/1970 back to day 0.
constexpr int64_t kUnixDayOffset = 25569;
// Julian day of day 0.
constexpr qint64 kJulianDayOffset = 2415019;

// Days since 1/1/1970 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from March, so a leap day is the last day of its year and needs no special
    // case. For 1/1/1970: y = 1969, era = 4, yoe = 369, doy = 306, doe = 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    // Integer division cuts towards zero; taking 399 off first makes it round down for negative
    // years, so yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // (153 * k + 2) / 5 is the number of days before the k-th month after March: 0, 31, 61, 92 and
    // so on.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras of 146097 days.
// Day 0 goes back through doe = 135080, yoe = 369, doy = 306 and mp = 10 to 1/1/1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days gathered so far before dividing by 365; without that the last days
    // of an era would land in a later year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they get their calendar year
    // back here.
    year = int(y + (month <= 2));
}

// The whole value in milliseconds, split into the day and the time of day; a negative
// value keeps its day in the whole part and its time in the fraction's size.
void SplitTimeStamp(TDateTime value, int64_t& days, int64_t& msOfDay)
{
    // No date lies beyond these; they keep the arithmetic below from overflowing.
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, -1.0e8, 1.0e8);
    // Rounding to whole milliseconds comes before the split, so a time just short of midnight
    // carries into the next day: 0.999999999 becomes 86400000 ms, which is day 1 at 0 ms.
    const int64_t total = std::llround(value * double(kMSecsPerDay));
    days = total / kMSecsPerDay;
    // -1.25 gives a total of -108000000 ms: day -1 and 21600000 ms, which is 6:00 on that day.
    msOfDay = (total < 0 ? -total : total) % kMSecsPerDay;
}

// Only ever adds zeros; a number already wider than width is returned whole.
QString Padded(int value, int width)
{
    QString s = QString::number(value);
    while (s.size() < width)
        s.prepend(QLatin1Char('0'));
    return s;
}

// Day of the week, 1 = Sunday.
int DayOfWeek(TDateTime date)
{
    int64_t days = 0;
    int64_t ms = 0;
    SplitTimeStamp(date, days, ms);
    // Day 0 was a Saturday.
    int64_t w = (days + 6) % 7;
    // The remainder keeps the sign of a negative day: day -7 gives -1, which becomes 6 and so
    // Saturday, as for day 0.
    if (w < 0)
        w += 7;
    return int(w) + 1;
}

// Needs no length check: near the end of the text mid() returns fewer characters, and the
// comparison then fails.
bool StartsWithIgnoreCase(const QString& text, int pos, const char* what)
{
    const QString w = QString::fromLatin1(what);
    return text.mid(pos, w.size()).compare(w, Qt::CaseInsensitive) == 0;
}

// Turns one value into text by one pattern. The constructor decodes the value once, and Append
// then walks the pattern and adds to out_. Run does not clear out_, so each text needs a formatter
// of its own, as FormatDateTime makes.
class TDateFormatter {
public:
    explicit TDateFormatter(TDateTime value) : value_(value)
    {
        DecodeDate(value, year_, month_, day_);
        DecodeTime(value, hour_, minute_, second_, msec_);
    }

    QString Run(const QString& pattern)
    {
        Append(pattern);
        return out_;
    }

private:
    // Walks the pattern token by token; every branch must move i forward or the loop would not
    // end. Tokens that stand for a whole settings pattern call Append again, and the text lands in
    // place because the calls share out_.
    void Append(const QString& format)
    {
        // One pattern inside another is expanded, but not a third inside that. This ends the
        // recursion even if a settings pattern contains the token that led to it.
        if (level_ >= 2)
            return;
        ++level_;
        const TFormatSettings& fs = FormatSettings();
        QChar lastToken = QLatin1Char(' ');
        int i = 0;
        const int n = int(format.size());
        while (i < n) {
            const QChar starter = format.at(i);
            QChar token = starter.toUpper();
            if (token >= QLatin1Char('A') && token <= QLatin1Char('Z')) {
                // An M whose last preceding letter token was H means minutes, so in "hh:mm" the
                // separator between them does not matter. After "ss" or at the start of a pattern
                // it means the month.
                if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                    token = QLatin1Char('N');
                lastToken = token;
            }
            // Length of the run of the same letter, in either case. It does not move i; each
            // branch does that itself.
            auto count = [&]() {
                int c = 1;
                while (i + c < n && format.at(i + c).toUpper() == starter.toUpper())
                    ++c;
                return c;
            };
            switch (token.unicode()) {
            case 'Y': {
                const int c = count();
                i += c;
                // One or two letters give the year within its century, 2007 as "07"; three or more
                // give four digits.
                if (c <= 2)
                    out_ += Padded(year_ % 100, 2);
                else
                    out_ += Padded(year_, 4);
                break;
            }
            case 'M': {
                const int c = count();
                i += c;
                if (c == 1)
                    out_ += QString::number(month_);
                else if (c == 2)
                    out_ += Padded(month_, 2);
                else if (c == 3)
                    out_ += fs.ShortMonthNames[month_ - 1];
                else
                    out_ += fs.LongMonthNames[month_ - 1];
                break;
            }
            case 'D': {
                const int c = count();
                i += c;
                // DayOfWeek gives 1 to 7 with Sunday first, and the name arrays start at 0, hence
                // dow - 1 below.
                const int dow = DayOfWeek(value_);
                switch (c) {
                case 1: out_ += QString::number(day_); break;
                case 2: out_ += Padded(day_, 2); break;
                case 3: out_ += fs.ShortDayNames[dow - 1]; break;
                case 4: out_ += fs.LongDayNames[dow - 1]; break;
                case 5: Append(fs.ShortDateFormat); break;
                default: Append(fs.LongDateFormat); break;
                }
                break;
            }
            case 'H': {
                int c = count();
                i += c;
                // i already stands behind the hour token, so the search for a marker starts after
                // it. On the twelve-hour clock 0 shows as 12, 12 stays 12 and 13 shows as 1.
                const int h = TwelveHourClock(format, i) ? (hour_ == 0 ? 12 : (hour_ > 12 ? hour_ - 12 : hour_)) : hour_;
                out_ += c >= 2 ? Padded(h, 2) : QString::number(h);
                break;
            }
            case 'N': {
                const int c = count();
                i += c;
                out_ += c >= 2 ? Padded(minute_, 2) : QString::number(minute_);
                break;
            }
            case 'S': {
                const int c = count();
                i += c;
                out_ += c >= 2 ? Padded(second_, 2) : QString::number(second_);
                break;
            }
            case 'Z': {
                const int c = count();
                i += c;
                out_ += c >= 3 ? Padded(msec_, 3) : QString::number(msec_);
                break;
            }
            case 'T': {
                const int c = count();
                i += c;
                Append(c == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat);
                break;
            }
            case 'C': {
                const int c = count();
                i += c;
                Append(fs.ShortDateFormat);
                // The time is added only if some part of it is not zero, so a pure date shows
                // without one.
                if (hour_ != 0 || minute_ != 0 || second_ != 0 || msec_ != 0) {
                    out_ += QLatin1Char(' ');
                    Append(fs.LongTimeFormat);
                }
                break;
            }
            case 'A': {
                const bool pm = hour_ >= 12;
                if (StartsWithIgnoreCase(format, i, "AM/PM")) {
                    // The marker is cut from the pattern itself and keeps its letter case: "am/pm"
                    // gives "am" or "pm". The offset 3 skips "AM/".
                    const QString marker = format.mid(i + (pm ? 3 : 0), 2);
                    out_ += marker;
                    i += 5;
                } else if (StartsWithIgnoreCase(format, i, "A/P")) {
                    out_ += format.at(i + (pm ? 2 : 0));
                    i += 3;
                } else if (StartsWithIgnoreCase(format, i, "AMPM")) {
                    // Only this form takes its text from the settings instead of the pattern.
                    out_ += pm ? fs.TimePMString : fs.TimeAMString;
                    i += 4;
                } else {
                    // An "a" that begins no marker is ordinary text.
                    out_ += starter;
                    ++i;
                }
                break;
            }
            case '/':
                out_ += fs.DateSeparator;
                ++i;
                break;
            case ':':
                out_ += fs.TimeSeparator;
                ++i;
                break;
            case '\'':
            case '"': {
                ++i;
                // Quoted text is copied as it is until the same quote character returns; the other
                // kind may stand inside it. Without a closing quote the rest of the pattern is
                // literal.
                while (i < n && format.at(i) != starter)
                    out_ += format.at(i++);
                if (i < n)
                    ++i;
                break;
            }
            default:
                // Letters without a meaning here and all other characters are copied unchanged.
                out_ += starter;
                ++i;
                break;
            }
        }
        // Undoes the step at the top; without it a second nested pattern in the same text would be
        // dropped.
        --level_;
    }

    // Hours are shown on the twelve-hour clock when a morning/afternoon marker follows
    // before the next hour token.
    static bool TwelveHourClock(const QString& format, int from)
    {
        bool quoted = false;
        for (int p = from; p < format.size(); ++p) {
            const QChar c = format.at(p);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quoted = !quoted;
                continue;
            }
            if (quoted)
                continue;
            // A marker counts for the nearest hour token before it, so the search ends at the next
            // one.
            if (c == QLatin1Char('h') || c == QLatin1Char('H'))
                return false;
            // The first unquoted "a" settles the answer: if it begins no marker, the result is
            // false even if a marker follows later.
            if (c == QLatin1Char('a') || c == QLatin1Char('A'))
                return StartsWithIgnoreCase(format, p, "AM/PM") || StartsWithIgnoreCase(format, p, "A/P") ||
                       StartsWithIgnoreCase(format, p, "AMPM");
        }
        return false;
    }

    // Kept beside the decoded parts because DayOfWeek works from the day number.
    TDateTime value_;
    int year_ = 0, month_ = 0, day_ = 0;
    int hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
    // How many Append calls are running at the moment.
    int level_ = 0;
    QString out_;
};

enum class TDateOrder { DMY, MDY, YMD };

// The first d, m or y in the pattern decides: "d/MM/yyyy" is DMY and "yyyy-MM-dd" is YMD. A
// pattern with none of them counts as DMY.
TDateOrder DateOrderOf(const QString& pattern)
{
    for (const QChar c : pattern) {
        const QChar u = c.toUpper();
        if (u == QLatin1Char('D'))
            return TDateOrder::DMY;
        if (u == QLatin1Char('M'))
            return TDateOrder::MDY;
        if (u == QLatin1Char('Y'))
            return TDateOrder::YMD;
    }
    return TDateOrder::DMY;
}

// Skips spaces only; a tab stays and makes the text unreadable.
void SkipBlanks(const QString& s, int& pos)
{
    while (pos < s.size() && s.at(pos) == QLatin1Char(' '))
        ++pos;
}

// Reads at most four digits, so n cannot overflow; a fifth digit stays in the text and fails the
// caller's next check. length counts leading zeros too, which lets TryStrToDate tell "05" from
// "0005".
bool ScanNumber(const QString& s, int& pos, int& number, int& length)
{
    SkipBlanks(s, pos);
    const int start = pos;
    int n = 0;
    while (pos < s.size() && pos - start < 4 && s.at(pos).unicode() >= '0' && s.at(pos).unicode() <= '9') {
        n = n * 10 + (s.at(pos).unicode() - '0');
        ++pos;
    }
    length = pos - start;
    if (length == 0)
        return false;
    number = n;
    return true;
}

// Moves past c only when it is found, though blanks before it are skipped either way.
bool ScanChar(const QString& s, int& pos, QChar c)
{
    SkipBlanks(s, pos);
    if (pos < s.size() && s.at(pos) == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace RunTimeDatesUnit

// 2000 is a leap year and 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInAMonth(year, month);
}

// Leaves date unchanged when it returns false. 1/1/2000 lies 10957 days after 1/1/1970, so it
// becomes 10957 + 25569 = 36526.
bool TryEncodeDate(int year, int month, int day, TDateTime& date)
{
    if (!IsValidDate(year, month, day))
        return false;
    date = double(RunTimeDatesUnit::DaysFromCivil(year, month, day) + RunTimeDatesUnit::kUnixDayOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime d = 0;
    if (!TryEncodeDate(year, month, day, d))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return d;
}

// Gives the fraction of a day: 18:00 is 64800000 / 86400000 = 0.75. Neither 24:00 nor a second of
// 60 is accepted.
TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return double((int64_t(hour) * 3600 + minute * 60 + second) * 1000 + msec) / double(RunTimeDatesUnit::kMSecsPerDay);
}

// Does not fail: a value that is not finite decodes as day 0, and years outside IsValidDate's
// range can come out.
void DecodeDate(TDateTime date, int& year, int& month, int& day)
{
    int64_t days = 0;
    int64_t ms = 0;
    RunTimeDatesUnit::SplitTimeStamp(date, days, ms);
    RunTimeDatesUnit::CivilFromDays(days - RunTimeDatesUnit::kUnixDayOffset, year, month, day);
}

// Works on the size of the fraction, so -1.25 and 1.25 both give 6:00.
void DecodeTime(TDateTime date, int& hour, int& minute, int& second, int& msec)
{
    int64_t days = 0;
    int64_t ms = 0;
    RunTimeDatesUnit::SplitTimeStamp(date, days, ms);
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

int YearOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return y;
}

int MonthOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return m;
}

int DayOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return d;
}

// Cutting towards zero matches SplitTimeStamp, where the whole part is the day on both sides of
// day 0: -1.25 gives -1.
TDateTime DateOf(TDateTime date) { return std::trunc(date); }

TDateTime IncMonth(TDateTime date, int months)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    // Counts months from zero, so the carry into the year is one division. The sum is 64 bits
    // wide, so a large months value cannot overflow it.
    int64_t total = int64_t(y) * 12 + (m - 1) + months;
    y = int(total / 12);
    m = int(total % 12) + 1;
    // A total below zero leaves a negative remainder, which is brought back into 1 to 12;
    // EncodeDate still refuses such a year.
    if (m <= 0) {
        m += 12;
        --y;
    }
    // A day the new month lacks becomes its last day: 31/1/2023 plus one month is 28/2/2023.
    const int last = DaysInAMonth(y, m);
    if (d > last)
        d = last;
    // Throws EConvertError when the result leaves the years 1 to 9999.
    const TDateTime day = EncodeDate(y, m, d);
    const double time = std::fabs(date - std::trunc(date));
    // Before day 0 the time lies on the negative side, so it is subtracted to keep the same time
    // of day.
    return day >= 0 ? day + time : day - time;
}

// 29 February becomes 28 February in a common year through IncMonth's day limit.
TDateTime IncYear(TDateTime date, int years) { return IncMonth(date, years * 12); }

TDateTime Now() { return QDateTimeToDateTime(QDateTime::currentDateTime()); }

TDateTime Date() { return QDateToDateTime(QDate::currentDate()); }

QDate DateTimeToQDate(TDateTime date)
{
    int64_t days = 0;
    int64_t ms = 0;
    RunTimeDatesUnit::SplitTimeStamp(date, days, ms);
    return QDate::fromJulianDay(days + RunTimeDatesUnit::kJulianDayOffset);
}

// An invalid date gives 0, which is also the value of 30/12/1899; callers that must tell the two
// apart have to check first.
TDateTime QDateToDateTime(const QDate& date)
{
    if (!date.isValid())
        return 0;
    return double(date.toJulianDay() - RunTimeDatesUnit::kJulianDayOffset);
}

QDateTime DateTimeToQDateTime(TDateTime date)
{
    int64_t days = 0;
    int64_t ms = 0;
    RunTimeDatesUnit::SplitTimeStamp(date, days, ms);
    return QDateTime(QDate::fromJulianDay(days + RunTimeDatesUnit::kJulianDayOffset),
                     QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime QDateTimeToDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const double day = QDateToDateTime(dateTime.date());
    const double time = double(dateTime.time().msecsSinceStartOfDay()) / double(RunTimeDatesUnit::kMSecsPerDay);
    // The reverse of SplitTimeStamp: day -1 at 6:00 must become -1.25, since -0.75 would read as
    // day 0 at 18:00.
    return day >= 0 ? day + time : day - time;
}

// Takes only the order of day, month and year from the pattern; the separator comes from the
// settings. date is unchanged when the result is false.
bool TryStrToDate(const QString& text, TDateTime& date, const QString& shortDatePattern)
{
    using namespace RunTimeDatesUnit;
    const TFormatSettings& fs = FormatSettings();
    const QString pattern = shortDatePattern.isEmpty() ? fs.ShortDateFormat : shortDatePattern;
    const TDateOrder order = DateOrderOf(pattern);
    const QChar sep = fs.DateSeparator;
    int pos = 0;
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!(ScanNumber(text, pos, n1, l1) && ScanChar(text, pos, sep) && ScanNumber(text, pos, n2, l2)))
        return false;
    int y = 0, m = 0, d = 0;
    // A second separator promises a third number, so "5/6/" is refused while "5/6" is complete.
    if (ScanChar(text, pos, sep)) {
        if (!ScanNumber(text, pos, n3, l3))
            return false;
        // The number of digits typed decides about the century, not the value: "0005" stays the
        // year 5.
        int yearLength = l3;
        switch (order) {
        case TDateOrder::MDY: y = n3; m = n1; d = n2; break;
        case TDateOrder::DMY: y = n3; m = n2; d = n1; break;
        case TDateOrder::YMD: y = n1; m = n2; d = n3; yearLength = l1; break;
        }
        if (yearLength <= 2) {
            // The century window: a two-digit year lies within the window years
            // before the current year and the years after it.
            const int windowStart = QDate::currentDate().year() - fs.TwoDigitYearCenturyWindow;
            // With 2030 as the current year and a window of 50, windowStart is 1980: 80 becomes
            // 1980, and 79 becomes 1979 and then 2079. A window of 0 keeps the current century.
            y += (windowStart / 100) * 100;
            if (fs.TwoDigitYearCenturyWindow > 0 && y < windowStart)
                y += 100;
        }
    } else {
        y = QDate::currentDate().year();
        if (order == TDateOrder::MDY) {
            m = n1;
            d = n2;
        } else {
            d = n1;
            m = n2;
        }
    }
    ScanChar(text, pos, sep);
    SkipBlanks(text, pos);
    // Anything left over, even behind a readable date, makes the whole text unreadable.
    if (pos != text.size())
        return false;
    return TryEncodeDate(y, m, d, date);
}

TDateTime StrToDateDef(const QString& text, TDateTime defaultDate, const QString& shortDatePattern)
{
    TDateTime d = 0;
    return TryStrToDate(text, d, shortDatePattern) ? d : defaultDate;
}

TDateTime StrToDate(const QString& text, const QString& shortDatePattern)
{
    TDateTime d = 0;
    if (!TryStrToDate(text, d, shortDatePattern))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

QString DateToStr(TDateTime date, const QString& shortDatePattern)
{
    return FormatDateTime(shortDatePattern.isEmpty() ? FormatSettings().ShortDateFormat : shortDatePattern, date);
}

QString FormatDateTime(const QString& pattern, TDateTime dateTime)
{
    if (pattern.isEmpty())
        return RunTimeDatesUnit::TDateFormatter(dateTime).Run(QStringLiteral("c"));
    return RunTimeDatesUnit::TDateFormatter(dateTime).Run(pattern);
}
