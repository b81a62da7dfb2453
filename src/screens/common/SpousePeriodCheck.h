// The leave check of the spouse screens: the period in which the taxpayer had a spouse,
// checked against the income year, the age rule of a zero-rate super lump sum and the
// amounts a screen requires. Written once as a list of steps; each screen gives its own
// order, words, focus and emptied edits, and whether it stops at the first failure.
//
// The controls the check reads are found by name: "fromTaxEdit", "toTaxEdit",
// "chkSpouseFullYear", "chbSpouseDied", "edtFamilyName"; amounts by the field they edit.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <span>

class TQuestionScreen;

enum class TSpouseCheck : uint8_t {
    FromWithoutTo,   // From given, To not
    FromOutsideYear, // From given and not a day of the income year
    ToWithoutFrom,   // To given, From not
    ToOutsideYear,   // To given and not a day of the income year (see toOutsideNeedsFrom)
    ToBeforeFrom,    // both dates, To before From (the same day passes)
    LumpSumAge,      // a zero-rate lump sum above 0: the spouse aged 55 to 59 in the year
    NoPeriod,        // no full year and neither date
    FamilyName,      // the family name is required
    Amount,          // the amount's edit is required (when the period calls for amounts)
};

struct TSpouseCheckStep {
    TSpouseCheck check;
    const char* message;
    // The control focused on failure; empty: the check's own (the date, the box, the
    // amount's edit).
    const char* focus = "";
    // The focused edit is emptied on failure.
    bool empty = false;
    // LumpSumAge, Amount: the field whose edit is read.
    int field = 0;
};

struct TSpouseCheckPolicy {
    std::span<const TSpouseCheckStep> steps;
    // Every date message that applies is shown; otherwise the first failure ends it.
    bool showEveryDateMessage = false;
    // A ticked died box lets a From date stand without a To date.
    bool diedAllowsOpenPeriod = false;
    // A From date outside the year is questioned only when a To date is given too.
    bool fromOutsideNeedsTo = false;
    // A To date outside the year is questioned only when a From date is given too;
    // otherwise a To date alone is questioned before the missing From.
    bool toOutsideNeedsFrom = true;
    // The lump-sum age rule holds on Back too.
    bool lumpSumOnBack = false;
    // The amounts are required when the box is ticked or the To text is a date
    // (otherwise: when both date texts are given).
    bool amountsByToDate = false;
};

// Runs the steps on the screen's controls; false (and the screen invalid, the message
// shown) when one fails. On Back, after the date and age steps: a date in either edit
// unticks 266 and ticks 267, and the check passes.
bool CheckSpousePeriod(TQuestionScreen& screen, const TSpouseCheckPolicy& policy);

// The date texts of the income year and the date rules, for the screens' handlers.
namespace SpousePeriod {
inline const QString YearStart = QStringLiteral("01/07/2014");
inline const QString YearEnd = QStringLiteral("30/06/2015");
// Blank or the empty mask.
bool IsBlank(const QString& text);
// The To text ends the period on the last day of the year, also as typed without the
// slashes ("30062015", "300615").
bool EndsOnLastDay(const QString& text);
// The given names joined: the first, then a blank and the others when there are any.
QString GivenNames(const QString& first, const QString& others);
} // namespace SpousePeriod

// The recalculation of the dependant offsets after a spouse screen; the program's own
// by default, a recorder in tests.
struct TSpouseHooks {
    std::function<void(bool fullYearBefore, bool fullYearNow, bool firstDayBefore, bool firstDayNow)>
        RecalculateT1T8T10;
};
TSpouseHooks& SpouseHooks();
