/*
 * Keeps one list of name=value lines for the whole program and puts the values in place of the
 * references in screen texts. InitializeVariables empties the list and fills it again, so whatever
 * SetVariable stored before is lost. The help desk number outlives that refill because it is also
 * held in a string of its own, from which its line is written back. Lookups walk the list from the
 * top, ignore letter case and take the first line that matches.
 */
#include "core/VariableManager.h"

#include "QarnFramework/Common/QarnFormat.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TaxConstants.h"

namespace VariableManagerUnit {

// A static inside the function is built on the first call, so the table exists whenever it is
// asked for, even during static initialisation.
QStringList& Table()
{
    static QStringList table;
    return table;
}

QString& HelpDeskPhone()
{
    static QString phone;
    return phone;
}

// InitializeVariables writes this name as a literal of its own. The two must stay the same, or
// SetHelpDeskPhone and HasHelpDeskPhone would no longer find the line.
const QString kHelpDeskPhoneName = QStringLiteral("@ITHelpDeskPhone");

// Index of the line whose name (text before the first "=") is the given one, ignoring case.
int IndexOfName(const QStringList& table, const QString& name)
{
    for (int i = 0; i < table.size(); ++i) {
        const QString& line = table.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=" counts as a name in full. The whole name has to match: "@taxyear"
        // finds "@TaxYear=2015", but "@Tax" does not.
        const QStringView lineName = eq < 0 ? QStringView(line) : QStringView(line).left(eq);
        if (lineName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString Currency(double amount, int decimals = 0) { return FormatCurr(amount, decimals); }

QString LongDate(TDateTime date) { return FormatDateTime(QStringLiteral("d mmmm yyyy"), date); }

// The argument is the year in which the income year begins: 2014 gives "2014–15". The remainder
// keeps the second part to two digits, so 1999 is followed by "00".
QString IncomeYearText(int firstYear) { return Format(QStringLiteral("%4.4d\u2013%2.2d"), {firstYear, (firstYear + 1) % 100}); }

QString Ordinal(int n)
{
    const int lastTwo = n % 100;
    const char* suffix = "th";
    // Numbers ending in 11, 12 or 13 keep "th" whatever their last digit, so 112 gives "112th",
    // while 21 gives "21st" and 25 gives "25th".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

} // namespace VariableManagerUnit

void ForceAustralianLocale()
{
    // The settings are built on first use and never change; this only makes sure they exist.
    (void)FormatSettings();
}

QStringList& TVariableManager::GetVariableList() { return VariableManagerUnit::Table(); }

// A known name keeps its place in the list and a new one goes to the end. The name must not
// contain "=": lookups cut the line at the first one, so such a variable could not be found again.
// The value may contain it.
void TVariableManager::SetVariable(const QString& name, const QString& value)
{
    QStringList& table = VariableManagerUnit::Table();
    const int i = VariableManagerUnit::IndexOfName(table, name);
    if (value.isEmpty()) {
        if (i >= 0)
            table.removeAt(i);
        return;
    }
    const QString line = name + QLatin1Char('=') + value;
    if (i >= 0)
        table[i] = line;
    else
        table.append(line);
}

QString TVariableManager::GetVariable(const QString& name)
{
    const QStringList& table = VariableManagerUnit::Table();
    const int i = VariableManagerUnit::IndexOfName(table, name);
    if (i < 0)
        return QString();
    const QString& line = table.at(i);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Only the first "=" divides the line, so "@x=a=b" has the value "a=b". A line without one
    // reads as empty, just like an unknown name.
    return eq < 0 ? QString() : line.mid(eq + 1);
}

bool TVariableManager::HasHelpDeskPhone() { return !GetVariable(VariableManagerUnit::kHelpDeskPhoneName).trimmed().isEmpty(); }

QString TVariableManager::HelpDeskSentence(const QString& sentence, QString (*escape)(const QString&))
{
    if (!HasHelpDeskPhone())
        return QString();
    const QString phone = GetVariable(VariableManagerUnit::kHelpDeskPhoneName).trimmed();
    // Only the number goes through escape, not the sentence, so a sentence that already carries
    // markup keeps it.
    return sentence.arg(escape ? escape(phone) : phone);
}

QString TVariableManager::ReplaceVariables(const QString& text, bool showNames)
{
    // One pass from left to right: a value is put in as it is and never scanned again,
    // so a value that refers to itself cannot make the replacement run on.
    QString result;
    result.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(QLatin1String("<@"), pos);
        if (start < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), start + 2);
        if (close < 0)
            break;  // no end to the reference: the rest stays as it is
        result += QStringView(text).mid(pos, start - pos);

        // The name keeps its "@", as the table's names have it too: in "<@TaxYear>" the brackets
        // are at 0 and 9, and the 8 characters from position 1 are "@TaxYear".
        QString name = text.mid(start + 1, close - start - 1);
        QString modifierValue;
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            const QString modifierName = name.mid(colon + 1);
            const QString value = GetVariable(modifierName);
            // The part after the colon is a modifier only if it names a variable with a value.
            // "<@qarn:@TaxYear>" is split, and 2015 follows the value of "@qarn".
            // "<@DependentChildAgeLimit:Ordinal>" stays whole, because "Ordinal" is no variable,
            // and is looked up under its full name, which gives "21st".
            if (!value.isEmpty()) {
                modifierValue = value;
                name.truncate(colon);
            }
        }
        // An unknown name yields an empty value, so its reference vanishes from the text unless
        // names are shown.
        QString replacement = showNames ? QStringLiteral("\u00AB") + name + QStringLiteral("\u00BB") : GetVariable(name);
        if (!modifierValue.isEmpty()) {
            // Inside closing markup, so "<italics>Qarn</italics>" becomes "<italics>Qarn 2015</italics>".
            const qsizetype lt = replacement.indexOf(QLatin1Char('<'), 1);
            // The search started at 1 to pass over the "<" of an opening tag, so it stops at the
            // next tag. A value without markup gets the modifier at its end.
            if (lt > 0)
                replacement.insert(lt, QLatin1Char(' ') + modifierValue);
            else
                replacement += QLatin1Char(' ') + modifierValue;
        }
        result += replacement;
        pos = close + 1;
    }
    // After either break pos still stands behind the last finished reference, so an unclosed "<@"
    // is copied out with everything that follows it.
    result += QStringView(text).mid(pos);
    return result;
}

void TVariableManager::SetHelpDeskPhone(const QString& phone)
{
    // The separate string serves the next InitializeVariables; the table line is changed only if
    // it is already there. The number can therefore be set before or after the table is filled.
    // Unlike SetVariable, an empty number leaves the line in place.
    VariableManagerUnit::HelpDeskPhone() = phone;
    QStringList& table = VariableManagerUnit::Table();
    const int i = VariableManagerUnit::IndexOfName(table, VariableManagerUnit::kHelpDeskPhoneName);
    if (i >= 0)
        table[i] = VariableManagerUnit::kHelpDeskPhoneName + QLatin1Char('=') + phone;
}

void TVariableManager::InitializeVariables()
{
    using namespace VariableManagerUnit;
    ForceAustralianLocale();

    QStringList& table = Table();
    // Lines are appended below without a search for the name, so clearing first keeps a second run
    // from doubling them. Each name may be added once only: a later line of the same name would be
    // hidden by the first.
    table.clear();
    auto add = [&table](const char* name, const QString& value) {
        table.append(QLatin1String(name) + QLatin1Char('=') + value);
    };
    auto number = [](int n) { return QString::number(n); };
    auto twoDigits = [](int n) { return Format(QStringLiteral("%2.2d"), {n % 100}); };

    // Only the year names follow from this number. The dates below are written out separately, so
    // moving to another year means changing them, and StartTaxYear and EndTaxYear, along with it.
    const int taxYear = 2015;
    const TDateTime yearStart = EncodeDate(2014, 7, 1);
    const TDateTime yearEnd = EncodeDate(2015, 6, 30);
    const TDateTime lastYearStart = EncodeDate(2013, 7, 1);
    const TDateTime lastYearEnd = PreviousTaxYearEnd();
    const int dependentChildAgeLimit = 21;
    const int dependentStudentAgeLimit = 25;
    const QString qarnItalic = QStringLiteral("<italics>Qarn</italics>");

    add("@qarn", qarnItalic);
    add("@QarnCapitalized", qarnItalic);
    add("@qarnUnformatted", QStringLiteral("Qarn"));
    add("@TaxYear", number(taxYear));
    add("@TaxYear_YY", twoDigits(taxYear));
    add("@IncomeYear", IncomeYearText(taxYear - 1));
    add("@StartTaxYear", QString(StartTaxYear));
    add("@StartTaxYear_Long", LongDate(yearStart));
    add("@StartTaxYear_Date", DateAsString(yearStart));
    add("@MatureAgeDOB", LongDate(EncodeDate(1957, 7, 1)));
    add("@EndTaxYear", QString(EndTaxYear));
    add("@EndTaxYear_Long", LongDate(yearEnd));
    add("@EndTaxYear_Long_UC", LongDate(yearEnd).toUpper());
    add("@EndTaxYear_Date", DateAsString(yearEnd));
    add("@CurrentIncomeYear", IncomeYearText(taxYear - 1));
    add("@LastYear", number(taxYear - 1));
    add("@LastYear_YY", twoDigits(taxYear - 1));
    add("@LastYear2", number(taxYear - 2));
    add("@LastYear3", number(taxYear - 3));
    add("@LastYear3_YY", twoDigits(taxYear - 3));
    add("@LastYear4", number(taxYear - 4));
    add("@LastYear5", number(taxYear - 5));
    add("@LastYear6", number(taxYear - 6));
    add("@PreviousIncomeYear", IncomeYearText(taxYear - 2));
    add("@StartLastYear_Long", LongDate(lastYearStart));
    add("@LastYear2_Long", LongDate(lastYearStart));
    add("@EndLastYear_Long", LongDate(lastYearEnd));
    add("@NextYear", number(taxYear + 1));
    add("@NextYear_YY", twoDigits(taxYear + 1));
    add("@NextYear2", number(taxYear + 2));
    add("@NextYear3", number(taxYear + 3));
    add("@NextYear4", number(taxYear + 4));
    add("@NextIncomeYear", IncomeYearText(taxYear));
    add("@StartNextYear_Long", LongDate(IncYear(yearStart)));
    add("@StartNextYear2_Long", LongDate(IncYear(yearStart, 2)));
    // The difference leaves out one of the two end days: 1 July 2014 to 30 June 2015 is 364 days
    // apart, and the 1 added makes 365.
    add("@TaxYearDayCount", number(int(yearEnd - yearStart) + 1));
    add("@LastYearDayCount", number(int(lastYearEnd - lastYearStart) + 1));
    add("@LatestDateLodgementWillBeAccepted", LongDate(EncodeDate(2015, 11, 2)));
    add("@DateLodgementDue", LongDate(EncodeDate(2015, 11, 2)));
    add("@DateTaxPayable", LongDate(EncodeDate(2015, 11, 23)));
    add("@LatestTFNNotificationDate", LongDate(EncodeDate(2015, 5, 30)));
    add("@FirstDayNOAIssued", LongDate(EncodeDate(2010, 5, 1)));
    add("@ResidentUnder18IncomeNotSalary", Currency(416));
    add("@ReportableFringeBenefitsThreshhold", Currency(3773));
    add("@ETPCapAmount", Currency(185000));
    add("@D1MaxCostPrice", Currency(57466));
    add("@TaxableIncomeThresholdToRcvDepTaxOffset", Currency(150000));
    // These ages are only text for the screens. The tests in TaxpayerPredicates.cpp use their own
    // SeniorAge and VeteranAge, so a change of age has to be made in both places.
    add("@SeniorAustSSAgeMale", number(65));
    add("@SeniorAustSSAgeMaleYrsMths", FormatYearsMonths(65));
    add("@SeniorAustSSAgeFemale", number(65));
    add("@SeniorAustSSAgeFemaleYrsMths", FormatYearsMonths(65));
    add("@SeniorAustVetAgeMale", number(60));
    add("@SeniorAustVetAgeFemale", number(60));
    add("@SeniorAustVetAgeFemaleYrsMths", FormatYearsMonths(60));
    add("@MaxTaxableIncomeToReceiveMaxSATOForCodeA", Currency(32279));
    add("@MaxTaxableIncomeToReceiveMaxSATOForCodeBC", Currency(31279));
    add("@MaxTaxableIncomeToReceiveMaxSATOForCodeDE", Currency(28974));
    add("@MaximumSNIForChild", Currency(1785));
    add("@MaximumSNIForChild_Plus1", Currency(1785 + 1));
    add("@SNICutoffForNoReduction", Currency(286));
    add("@SNIPortionNotIncludedInReduction", Currency(282));
    // The second argument is needed to show the cents, since Currency formats with no decimals by
    // default.
    add("@DependentsAllowableWeeklySNI", Currency(28.92, 2));
    add("@R_SNIReduceStart", Currency(282));
    add("@R_WeeklySNI", Currency(28.92, 2));
    add("@R8MedicalExpThreshold", FormatValue(QStringLiteral("2218"), QStringLiteral(",")));
    // Both years appear in full here; IncomeYearText would shorten the second to "00".
    add("@LatestIncomeYearThatCreditForInterestOnEarlyPaymentsIsAllowed",
        Format(QStringLiteral("%d\u2013%d"), {1999, 2000}));
    add("@MaxTaxableIncomeIfRecvdAlowncOrPayment", Currency(20542));
    add("@MaxAmountExclPensionIfResidentForFullYear", Currency(18200));
    add("@MaxAmountExclPensionIfNonResidentHadIncome", Currency(1));
    add("@SelfSupportAmount", Currency(23610));
    add("@DependentChildAgeLimit", number(dependentChildAgeLimit));
    // The colon is part of this name. ReplaceVariables reaches the line only while no variable
    // called "Ordinal" has a value; otherwise it would show 21 followed by that value.
    add("@DependentChildAgeLimit:Ordinal", Ordinal(dependentChildAgeLimit));
    add("@DependentStudentAgeLimit", number(dependentStudentAgeLimit));
    add("@DependentStudentAgeLimit:Ordinal", Ordinal(dependentStudentAgeLimit));
    add("@GeneralSBPoolMinAssetCost", Currency(20000));
    add("@HECSAndSFSSStatementIssueDate", LongDate(DateHECSInformationIsIssued()));
    add("@DateToWhichKorrinRecordsIncludeHECSAndSFSS", LongDate(DateVoluntaryHELPandSFSSPaymentsIncluded()));
    add("@StartDateHELPAccumulated", LongDate(EncodeDate(2006, 6, 1)));
    add("@LastYearFromWhichSFSSLoanPaymentsAreCompulsory", number(2003));
    add("@CCR_LimitPerChild", Currency(4096));
    add("@AdjustedTaxableIncome", Currency(150000));
    add("@SCC_IncomeTestThreshold", Currency(49488));
    add("@LISC_ATI_Threshold", Currency(37000));
    add("@CGTResidencyThresholdDate", LongDate(CGTResidencyThresholdDate()));
    add("@CGTShortTermResidentThresholdDate", LongDate(CGTShortTermResidentThresholdDate()));
    add("@VI_TaxEditAdditionalInfo", QStringLiteral("Press F8 for additional information"));
    // Kept even while empty, so the internals window lists it.
    add("@ITHelpDeskPhone", HelpDeskPhone());
}
