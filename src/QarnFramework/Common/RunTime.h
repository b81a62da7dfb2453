// The run-time routines the whole program formats and converts with: numbers, dates and
// texts, always under the one fixed set of Australian format settings, never the
// machine's locale.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <cstdint>
#include <stdexcept>

// A date and time as days since 30/12/1899 (day 0); the fraction is the time of day.
using TDateTime = double;

// Raised where a text is no number or no date and the caller asked for no default.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A user action stopped without a message; the event loop swallows it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

struct TFormatSettings {
    QString CurrencyString;
    int CurrencyFormat = 0;    // 0: "$1"
    int NegCurrFormat = 1;     // 1: "-$1"
    int CurrencyDecimals = 2;
    QChar ThousandSeparator;
    QChar DecimalSeparator;
    QChar ListSeparator;
    QChar DateSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QChar TimeSeparator;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString ShortMonthNames[12];
    QString LongMonthNames[12];
    QString ShortDayNames[7];   // Sunday first
    QString LongDayNames[7];
    int TwoDigitYearCenturyWindow = 50;
};

// The fixed Australian settings; set once, never changed.
const TFormatSettings& FormatSettings();

// Texts ------------------------------------------------------------------------------

// Blanks and control characters (codes 0 to 32) removed at both ends, as the run-time's
// Trim does.
QString Trim(const QString& text);

// Numbers ----------------------------------------------------------------------------

// Picture formatting: "0", "0.00", "#,##0", "#,##0.00", literal text, up to three
// ";"-separated sections. Halves round away from zero.
QString FormatFloat(const QString& picture, double value);
// The shortest text of up to 15 significant digits; exponent form where it is shorter
// or the value is out of fixed range ("1E20").
QString FloatToStr(double value);
// The currency text with the fixed settings: "$1,234", "-$1,234.50" (decimals given).
QString FormatCurr(double value, int decimals = 0);
// Rounds halves to even, as the run-time's Round does.
int64_t Round(double value);
// The whole part toward zero.
int64_t Trunc(double value);
// Fractional part with the sign of the value.
double Frac(double value);

// Text to number with "." as the decimal separator and no thousands separators;
// blanks at both ends are allowed.
bool TryStrToFloat(const QString& text, double& value);
double StrToFloatDef(const QString& text, double defaultValue);
// Raises EConvertError when the text is no number.
double StrToFloat(const QString& text);
bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int defaultValue);
int StrToInt(const QString& text);
QString IntToStr(int64_t value);

// Format with the directives %d, %u, %.Nd, %s, %e, %g, %.Nf, %m, %.Nm, %n, %x and %%
// ("%" [index ":"] ["-"] [width] ["." precision] type, "*" taking the number from the
// arguments), with the fixed settings. Float directives take integer arguments too. A
// directive whose argument is missing or of the wrong kind raises EConvertError.
QString Format(const QString& format, const QVariantList& args);

// Dates ------------------------------------------------------------------------------

bool IsValidDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Raises EConvertError for an invalid date.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
void DecodeTime(TDateTime date, int& hour, int& minute, int& second, int& msec);
int YearOf(TDateTime date);
int MonthOf(TDateTime date);
int DayOf(TDateTime date);
// The whole-day part.
TDateTime DateOf(TDateTime date);
// Adds months; a day past the end of the new month becomes its last day.
TDateTime IncMonth(TDateTime date, int months = 1);
TDateTime IncYear(TDateTime date, int years = 1);
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
// Now and today, local time.
TDateTime Now();
TDateTime Date();

// Conversions with QDate/QDateTime (day 0 = 30/12/1899).
QDate DateTimeToQDate(TDateTime date);
TDateTime QDateToDateTime(const QDate& date);
QDateTime DateTimeToQDateTime(TDateTime date);
TDateTime QDateTimeToDateTime(const QDateTime& dateTime);

// Text to date by a short date pattern (the fixed "d/MM/yyyy" when none is given):
// the order of day, month and year is taken from the pattern, the separator is the
// date separator, a two-digit year is placed by the century window.
bool TryStrToDate(const QString& text, TDateTime& date, const QString& shortDatePattern = QString());
TDateTime StrToDateDef(const QString& text, TDateTime defaultDate, const QString& shortDatePattern = QString());
// Raises EConvertError with the run-time's text "'<text>' is not a valid date".
TDateTime StrToDate(const QString& text, const QString& shortDatePattern = QString());
// The date in the short date format (the fixed one when no pattern is given).
QString DateToStr(TDateTime date, const QString& shortDatePattern = QString());
// Patterns: d dd ddd dddd m mm mmm mmmm (month, or minutes after h), yy yyyy, h hh,
// n nn, s ss, z zzz, am/pm, tt, "/" and ":" as the fixed separators, quoted literals.
QString FormatDateTime(const QString& pattern, TDateTime dateTime);
