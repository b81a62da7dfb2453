/*
 * Reads date texts and applies two ordered series of rules, one to an asset's registration and one
 * to its calculated cost base. Both checks depend on their input struct alone and return the first
 * problem met, with its message and the control to focus, or nullopt when nothing is wrong. The
 * order of the tests therefore decides which message the user sees. Dates pass through CGTDate, so
 * comparisons run just on dates that could be read, while amounts are sorted into blank, typed
 * zero and positive by three small helpers.
 */
#include "cgt/CGTAssetChecks.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

#include <QtCore/QRegularExpression>

const QString BeforeCGTMessage = QStringLiteral(
    "The date of acquisition cannot be earlier than 20 September 1985 - assets acquired before this date are "
    "generally not subject to CGT although there is an exception for some shares and trust interests.");
const QString NeedsWorksheetMessage =
    QStringLiteral("You must select a current worksheet or enter a description for this asset/event.");

namespace CGTAssetChecksUnit {


// Negative amounts count as blank too.
bool Blank(double value)
{
    return value <= 0;
}
// Half a cent divides the marker from real money: 0.0011 is a typed zero, while 0.01 is already
// positive.
bool IsEnteredZero(double value)
{
    return value > 0 && value < 0.005;
}
bool Positive(double value)
{
    return value >= 0.005;
}

} // namespace CGTAssetChecksUnit

std::optional<double> CGTDate(const QString& text)
{
    // An empty text and an unreadable one both give nullopt; CheckRegistration calls IsDateNull
    // itself where it needs to know that the date is blank.
    if (IsDateNull(text))
        return std::nullopt;
    TDateTime date = 0;
    if (!TryStrToDate(text.trimmed(), date))
        return std::nullopt;
    return date;
}

std::optional<double> CGTTypedDate(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (digits.match(trimmed).hasMatch()) {
        // Another count of digits is refused here and does not fall through to CGTDate.
        if (trimmed.size() != 6 && trimmed.size() != 8)
            return std::nullopt;
        const int day = trimmed.left(2).toInt();
        const int month = trimmed.mid(2, 2).toInt();
        // Takes the two or four digits after day and month. Two-digit years turn at 50: 49 becomes
        // 2049 and 50 becomes 1950.
        int year = trimmed.mid(4).toInt();
        if (trimmed.size() == 6)
            year += year < 50 ? 2000 : 1900;
        TDateTime date = 0;
        // Refuses days that do not exist, such as 31022001.
        if (!TryEncodeDate(year, month, day, date))
            return std::nullopt;
        return date;
    }
    return CGTDate(trimmed);
}

bool IsIndexationDayTyped(const QString& text)
{
    // 21/9/1999 becomes "2191999" and 21/9/99 becomes "21999". Spaces are trimmed at the ends
    // only, so one inside the date prevents a match.
    const QString digits = QString(text).remove(QLatin1Char('/')).trimmed();
    return digits == QLatin1String("21091999") || digits == QLatin1String("210999") ||
           digits == QLatin1String("2191999") || digits == QLatin1String("21999");
}

double IndexationDay()
{
    return EncodeDate(1999, 9, 21);
}

double FirstCGTDay()
{
    return EncodeDate(1985, 9, 20);
}

double DepreciationDay()
{
    return EncodeDate(2001, 7, 1);
}

std::optional<TRegistrationProblem> CheckRegistration(const TAssetRegistrationInput& input)
{
    const QString description = input.description.trimmed();
    const QString type = input.assetType.trimmed();
    const auto date = CGTDate(input.acquired);
    const bool dateBlank = IsDateNull(input.acquired);
    // An untouched form passes. A type alone passes just with anyTypePassesEmpty, otherwise the
    // description is asked for; a date that is not shown is ignored.
    if (description.isEmpty() && (type.isEmpty() || input.anyTypePassesEmpty) && (!input.dateShown || dateBlank))
        return std::nullopt;
    if (description.isEmpty())
        return TRegistrationProblem{QStringLiteral("You must enter a description for this asset/event."),
                                    TRegistrationFocus::Description};
    // For units, the date and the listing question come before the type. The later test for a
    // blank date can then no longer fire.
    if (input.unitsAskListed) {
        if (dateBlank)
            return TRegistrationProblem{QStringLiteral("You must enter the acquisition date."), TRegistrationFocus::Date};
        if (!input.listedAnswered)
            return TRegistrationProblem{QStringLiteral("You must select whether the units are for a trust listed on an "
                                                       "Australian securities exchange."),
                                        TRegistrationFocus::ListedYes};
    }
    // 20/09/1985 itself is accepted.
    if (date && *date < FirstCGTDay())
        return TRegistrationProblem{BeforeCGTMessage, TRegistrationFocus::Date};
    if (type.isEmpty())
        return TRegistrationProblem{QStringLiteral("You must select the Asset/Event type from the drop down box."),
                                    TRegistrationFocus::Type};
    if (input.dateShown && dateBlank)
        return TRegistrationProblem{QStringLiteral("You must enter the acquisition date."), TRegistrationFocus::Date};
    if (input.askListed && !input.listedAnswered)
        return TRegistrationProblem{QStringLiteral("You must select whether the shares are in a company listed on an "
                                                   "Australian securities exchange."),
                                    TRegistrationFocus::ListedYes};
    if (input.askAustralia && !input.australiaAnswered)
        return TRegistrationProblem{QStringLiteral("You must select whether the real estate is situated in Australia."),
                                    TRegistrationFocus::AustraliaYes};
    return std::nullopt;
}

bool RegistrationNeedsDescription(const TAssetRegistrationInput& input)
{
    // The date edit's empty mask holds no date text.
    const bool dateTyped = !QString(input.acquired).remove(QLatin1Char('/')).trimmed().isEmpty();
    // A single digit left in the mask is enough, so a half-typed date also asks for the
    // description.
    return input.description.trimmed().isEmpty() && (!input.assetType.trimmed().isEmpty() || dateTyped);
}

std::optional<TCostBaseProblem> CheckCostBase(const TCostBaseInput& input)
{
    using namespace CGTAssetChecksUnit;
    const auto original = CGTDate(input.original);
    const auto acquired = CGTDate(input.acquired);
    const auto effective = CGTDate(input.effective);
    // An original date marks a rollover and needs 1A or 1B. A typed zero is not blank and
    // satisfies this test.
    if (original && Blank(input.indexed) && Blank(input.nonIndexed))
        return TCostBaseProblem{QStringLiteral("You must enter the cost base of the asset at the time of rollover."),
                                TCostBaseFocus::IndexedOrNot};
    // A typed zero is refused beside a real amount: 1A of 500 with 1B of 0.0011 stops here, and
    // the reverse at the next test. Two typed zeros pass both.
    if (Positive(input.indexed) && IsEnteredZero(input.nonIndexed))
        return TCostBaseProblem{QStringLiteral("You cannot enter a value of zero. If you do not wish to use the "
                                               "discount method then leave it blank."),
                                TCostBaseFocus::NonIndexed};
    if (IsEnteredZero(input.indexed) && Positive(input.nonIndexed))
        return TCostBaseProblem{
            QStringLiteral("You cannot enter a value of zero. If you do not wish to use indexation then leave it blank."),
            TCostBaseFocus::IndexedOrNot};
    // Dates are whole days, so equality finds the cut-off day, and the time of day comes from the
    // two boxes. Either answer will do.
    if (original && *original == IndexationDay() && !input.after1145 && !input.notAfter1145)
        return TCostBaseProblem{QStringLiteral("If the acquisition date was 21/09/1999, you must answer yes or no."),
                                TCostBaseFocus::YesBox};
    if (original && *original < FirstCGTDay())
        return TCostBaseProblem{BeforeCGTMessage, TCostBaseFocus::Original};
    // Type P may leave 1C blank; for other types a typed zero is enough.
    if (Blank(input.reduced) && original && input.assetType.trimmed() != QLatin1String("P"))
        return TCostBaseProblem{
            QStringLiteral("You must enter the reduced cost base of the asset at the time of rollover."),
            TCostBaseFocus::Reduced};
    if (original && acquired && *original > *acquired)
        return TCostBaseProblem{QStringLiteral("Check dates. The date of acquisition of the asset that was rolled "
                                               "over cannot be later than the date you acquired the current asset."),
                                TCostBaseFocus::Original};
    // The cut-off day itself passes unless the Yes box is ticked. A typed zero in 1A is not blank,
    // so it is refused here as well.
    if (!Blank(input.indexed) && (input.after1145 || (original && *original > IndexationDay())))
        return TCostBaseProblem{
            QStringLiteral("You cannot have an indexed cost base if the original asset acquired was after 21/09/1999."),
            TCostBaseFocus::IndexedOrNot};
    // One amount out of the three, even a typed zero, makes the effective date necessary.
    if ((!Blank(input.indexed) || !Blank(input.nonIndexed) || !Blank(input.reduced)) && !effective)
        return TCostBaseProblem{QStringLiteral("You must enter the effective date of the cost base and reduced cost base."),
                                TCostBaseFocus::Effective};
    // The same day is allowed, and without a readable acquisition date there is nothing to
    // compare.
    if (effective && acquired && *effective < *acquired)
        return TCostBaseProblem{
            QStringLiteral("The effective date of the cost base cannot be earlier than the date of acquisition."),
            TCostBaseFocus::Effective};
    return std::nullopt;
}
