/*
 * Answers yes-or-no questions about texts, return fields, grids and worksheets. Field-based tests
 * read the field store and often hand the text on to a text-based test, and the text tests share a
 * few helpers for character ranges, whole words and line endings. The audit tests add two more
 * sources: worksheets opened one at a time into scratch fields, and pre-fill messages read through
 * replaceable hooks. True means trouble for the Fail and Invalid tests but success for the
 * Verified and Valid ones, which matters when a call is negated.
 */
#include "validation/VError01.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcLumpSums.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/PrefillResponses.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace VError01Unit {

// Allowed character codes as inclusive ranges; anything above 255 is never allowed.
using TCharRanges = std::initializer_list<std::pair<char16_t, char16_t>>;

// Of the printable ASCII characters this leaves out hash, plus, less-than, greater-than,
// backslash, caret, underscore, backquote, braces, bar and tilde. Control characters are out too,
// which is why line breaks need the separate set below.
const TCharRanges TextChars = {{32, 34}, {36, 42}, {44, 59}, {61, 61}, {63, 91}, {93, 93}, {97, 122}};
const TCharRanges TextWithCRLFChars = {{10, 10}, {13, 13}, {32, 34}, {36, 42}, {44, 59},
                                       {61, 61}, {63, 91}, {93, 93}, {97, 122}};
// Besides letters, digits and the blank, only & ' ( ) - and / pass, so a comma or a full stop
// makes an address text invalid.
const TCharRanges AddressChars = {{32, 32}, {38, 41}, {45, 45}, {47, 57}, {65, 90}, {97, 122}};
const TCharRanges RestrictedNameChars = {{32, 32}, {39, 39}, {45, 45}, {48, 57}, {65, 90}, {97, 122}};
// Far wider than the restricted set: the printable ASCII characters refused are * + , < > ^ and ~.
const TCharRanges NameChars = {{32, 41}, {45, 59}, {61, 61}, {63, 93}, {95, 125}};
// A list of refused characters, the reverse of the ranges above: whatever is not named here
// passes, including codes above 255.
const QString EFTAccNameBadChars = QStringLiteral("_!@$%[]?=:;\",");

const QStringList CareOfWords = {QStringLiteral("C/O"), QStringLiteral("C/"), QStringLiteral("CARE OF")};
// Blanks at the end are trimmed off before use, so "S A  " is searched for as "S A". The blanks
// between the letters are the part that counts.
const QStringList StateSpellings = {
    QStringLiteral("N S W"), QStringLiteral("NS W "), QStringLiteral("N SW "), QStringLiteral("Q L D"),
    QStringLiteral("QL D "), QStringLiteral("Q LD "), QStringLiteral("V I C"), QStringLiteral("VI C "),
    QStringLiteral("V IC "), QStringLiteral("T A S"), QStringLiteral("TA S "), QStringLiteral("T AS "),
    QStringLiteral("A C T"), QStringLiteral("AC T "), QStringLiteral("A CT "), QStringLiteral("S A  "),
    QStringLiteral("N T  "), QStringLiteral("W A  "),
};
const QStringList StateCodes = {QStringLiteral("NSW"), QStringLiteral("VIC"), QStringLiteral("ACT"),
                                QStringLiteral("QLD"), QStringLiteral("TAS"), QStringLiteral("SA"),
                                QStringLiteral("WA"),  QStringLiteral("NT")};
// The blanks at both ends make these whole words: " MR " is found in " MR SMITH " but not in "
// MRAZ ". They work only against a text padded the same way, as PaddedContainsAny does.
const QStringList TitleWords = {QStringLiteral(" MR "), QStringLiteral(" MRS "), QStringLiteral(" MISS "),
                                QStringLiteral(" MS ")};
const QStringList RepresentativeWords = {QStringLiteral(" EXEC FOR "), QStringLiteral(" REP FOR "),
                                         QStringLiteral(" TRUSTEE FOR ")};
const QStringList TrusteeWords = {QStringLiteral(" THE TRUSTEE "), QStringLiteral(" THE EXEC "),
                                  QStringLiteral(" EXEC "), QStringLiteral(" THE TTE ")};
const QStringList NameSuffixes = {
    QStringLiteral(" ESQ "), QStringLiteral(" II "), QStringLiteral(" III "), QStringLiteral(" IV "),
    QStringLiteral(" JNR "), QStringLiteral(" JP "), QStringLiteral(" MHA "), QStringLiteral(" MHR "),
    QStringLiteral(" MLA "), QStringLiteral(" MLC "), QStringLiteral(" MP "),  QStringLiteral(" QC "),
    QStringLiteral(" SNR "),
};
// Mixed case is harmless here because StringEndsWith ignores case, although the text it is given
// is already in capitals.
const QStringList TradingAsEndings = {QStringLiteral(" T/A"), QStringLiteral(" T/A P'ship"),
                                      QStringLiteral(" T/A Pship"), QStringLiteral(" T/A P/ship"),
                                      QStringLiteral(" T/A Partnership")};
const QStringList PartnershipEndings = {QStringLiteral(" PSHIP"), QStringLiteral(" P'SHIP"),
                                        QStringLiteral(" P/SHIP")};

// A care-of word as the tests look for it: first on the line, between blanks, last.
struct TCareOfNeedles {
    QString Word, Leading, Inner, Trailing;
};

const std::vector<TCareOfNeedles>& CareOfNeedles()
{
    static const std::vector<TCareOfNeedles> needles = [] {
        std::vector<TCareOfNeedles> all;
        // "C/" yields "C/ ", " C/ " and " C/". The blanks keep a word that merely contains the
        // letters, such as "AC/DC", from counting as care-of.
        for (const QString& w : CareOfWords)
            all.push_back({w, w + QLatin1Char(' '), QLatin1Char(' ') + w + QLatin1Char(' '), QLatin1Char(' ') + w});
        return all;
    }();
    return needles;
}

// A state spelt with blanks, trimmed, and with a blank before or after it.
struct TStateSpelling {
    QString Bare, Before, After;
};

const std::vector<TStateSpelling>& StateSpellingNeedles()
{
    static const std::vector<TStateSpelling> needles = [] {
        std::vector<TStateSpelling> all;
        for (const QString& spelling : StateSpellings) {
            const QString e = Trim(spelling);
            all.push_back({e, QLatin1Char(' ') + e, e + QLatin1Char(' ')});
        }
        return all;
    }();
    return needles;
}

// The view without the characters up to blank (code 32) at either end, as Trim.
QStringView TrimmedView(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

// StateVerified of a word already in capitals.
bool IsStateCode(QStringView word)
{
    const QStringView code = TrimmedView(word);
    return std::any_of(StateCodes.begin(), StateCodes.end(), [code](const QString& state) { return state == code; });
}

constexpr int SuperLumpSumKind = 1682;
constexpr int SuperIncomeStreamKind = 1675;

// Stops at the first character that lies in none of the ranges; an empty text has no such
// character and gives false. A character stored as a surrogate pair is seen as two units, both
// above every range used here, so it counts as outside.
bool OutsideSet(const QString& text, const TCharRanges& ranges)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        bool inside = false;
        for (const auto& [lo, hi] : ranges) {
            if (u >= lo && u <= hi) {
                inside = true;
                break;
            }
        }
        if (!inside)
            return true;
    }
    return false;
}

QString DigitsOf(const QString& text)
{
    return StripChars(text, QStringLiteral("0123456789"));
}

QString WithoutBlanks(QString text)
{
    return RemoveSpaces(text);
}

bool PaddedContainsAny(const QString& text, const QStringList& words)
{
    // The added blanks let a word at the very start or end match too: "Mr Smith" becomes " MR
    // SMITH ", which holds " MR ". The word lists must be in capitals, since contains is
    // case-sensitive here.
    const QString padded = QLatin1Char(' ') + Trim(text).toUpper() + QLatin1Char(' ');
    for (const QString& word : words) {
        if (padded.contains(word))
            return true;
    }
    return false;
}

bool EndsWithAny(const QString& text, const QStringList& endings)
{
    // Trimming also takes away a leading blank, so an ending that starts with one needs something
    // before it: "SMITH T/A" matches " T/A", while "T/A" alone does not.
    const QString t = Trim(text).toUpper();
    for (const QString& ending : endings) {
        if (StringEndsWith(ending, t))
            return true;
    }
    return false;
}

bool ZeroOrEmpty(const QString& cell)
{
    // Compares the text and not the value: "0" counts as nothing entered, but "0.00" counts as
    // filled. Blanks are not removed here; the grid tests pass cells that getGridCell has trimmed.
    return cell.isEmpty() || cell == QLatin1String("0");
}

// Every care-of form holds a C.
bool MayHoldCareOf(const QString& text)
{
    return text.contains(QLatin1Char('C'), Qt::CaseInsensitive);
}

bool ContainsCareOf(const QString& text)
{
    if (!MayHoldCareOf(text))
        return false;
    const QString u = text.toUpper();
    const QString trimmed = Trim(u);
    // "CO" counts only at the start of the text or as the whole of it. Searching for it further in
    // would catch ordinary company names such as "SMITH AND CO".
    if (u.startsWith(QLatin1String("CO ")) || trimmed == QLatin1String("CO"))
        return true;
    for (const TCareOfNeedles& w : CareOfNeedles()) {
        // The start is tested on the untrimmed text and the end on the trimmed one. "C/O J SMITH"
        // matches Leading, "UNIT 1 C/O J SMITH" matches Inner, and "UNIT 1 C/O " matches Trailing
        // once its last blank is gone.
        if (u.startsWith(w.Leading) || u.contains(w.Inner, Qt::CaseInsensitive) || trimmed.endsWith(w.Trailing) ||
            trimmed == w.Word)
            return true;
    }
    return false;
}

TDateTime DateOfBirth()
{
    return GetFieldDateDefault(DateOfBirthField, 0);
}

// Whole years on the last day of the income year.
int AgeInYearsAtEndOfTaxYear()
{
    return CalcAge(DateOfBirth(), StrToDate(EndTaxYear));
}

// The numbers of the worksheets of a kind that have records (none is ever created).
std::set<int> WorksheetNumbers(int kind)
{
    // A set gives each number once and in ascending order, even if several records share it. A
    // kind without a list gives an empty set, and AnyWorksheet then returns false.
    std::set<int> numbers;
    if (const TWorksheetList* list = WorksheetList(kind)) {
        for (const TWorksheetRec& rec : *list)
            numbers.insert(rec.Number);
    }
    return numbers;
}

// Opens each worksheet of the kind in turn until test holds; the open worksheet's
// scratch fields are given back afterwards, also on an exception.
bool AnyWorksheet(int kind, const std::function<bool()>& test)
{
    // Must be in place before the first CreateWorksheet, because the worksheets opened below use
    // the same scratch fields as the one the user may have open.
    TScratchFieldsGuard guard;
    // The numbers are collected before any worksheet is opened, so the loop does not hold an
    // iterator into the worksheet list while worksheets are created and freed.
    for (int number : WorksheetNumbers(kind)) {
        CreateWorksheet(kind, number);
        // The test reads the fields of the worksheet just opened, so it has to run between create
        // and free. Its result is kept so that the worksheet is freed on a hit as well.
        const bool hit = test();
        FreeWorksheet(kind, number);
        if (hit)
            return true;
    }
    return false;
}

} // namespace VError01Unit

QStringList StoredGovernmentPaymentBenefitTypes(int field)
{
    // A stored segment that does not read counts as none: the checks go on.
    QStringList codes;
    try {
        const auto payments = PrefillResponseHooks().LoadSegmentList(field, QStringLiteral("GovtPaymentSummary"));
        if (payments)
            for (const TPrefillSegmentValues& payment : *payments)
                codes.append(payment.value(QStringLiteral("BenefitTypeCode")));
    } catch (const std::exception&) {
        // Drops the codes gathered before the exception, so callers get either the whole list or
        // nothing, not a part of it.
        codes.clear();
    }
    return codes;
}

// A read that throws gives nullopt, the same answer as a field without a message, so callers
// cannot tell the two apart.
std::optional<QHash<QString, QHash<QString, QString>>> StoredMessageSegment(int field)
{
    try {
        return PrefillResponseHooks().LoadSegmentParts(field);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TPrefillSegmentHooks& PrefillSegmentHooks()
{
    // One set of hooks for the whole program, handed out by reference: replacing a member changes
    // what later audit tests read. Until then the members call the two Stored functions above.
    static TPrefillSegmentHooks hooks;
    return hooks;
}

// Texts --------------------------------------------------------------------------------

bool V7Fail(int field, int maximum, bool stripBlanks)
{
    // A number that is no valid field tag passes the rule, and the field store is not read for it.
    if (!ValidFieldTag(field))
        return false;
    QString text = GetFieldAll(field);
    if (stripBlanks)
        text = VError01Unit::WithoutBlanks(text);
    // A text of exactly the maximum length passes. With a maximum of 4, "AB CD" fails at five
    // characters but passes when stripBlanks is set.
    return text.size() > maximum;
}

// Accepts only the ASCII digits 0 to 9, so a blank, a sign or a decimal point fails. An empty text
// passes, which is why IsNumeric tests for emptiness itself.
bool V23Fail(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    }
    return false;
}

bool V38Fail(const QString& text)
{
    if (text.isEmpty())
        return false;
    double value = 0;
    if (!TryStrToFloat(text, value))
        return true;
    // Works in thousandths to find a fraction above 99 cents: 12.99 gives 990 and passes, 12.995
    // gives 995 and fails. Without the rounding, the binary form of .99 could land a hair above
    // 990 and fail a proper amount.
    return value < 0 || MoneyMath::Round(Frac(value) * 1000.0) > 990;
}

bool V40Fail(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The flag reports overflow as well as stray characters: "12.5" fails, and so does
    // "9223372036854775808", one more than 64 bits can hold. A minus sign is accepted, unlike in
    // V23Fail.
    bool ok = false;
    text.toLongLong(&ok);
    return !ok;
}

bool V44Fail(int field, const QString& text)
{
    // For any field other than 9999 the text argument is ignored. A value of nothing but blanks
    // passes; blanks between digits are removed first, so "12 34" passes too.
    const QString value = VError01Unit::WithoutBlanks(field == 9999 ? text : GetFieldAll(field));
    return !value.isEmpty() && !IsNumeric(value);
}

bool IsNumeric(const QString& text)
{
    const QString t = VError01Unit::WithoutBlanks(text);
    return !t.isEmpty() && !V23Fail(t);
}

bool IsOnlyNumericOrSpace(const QString& text)
{
    // Without this test a text of blanks alone would get through the loop and come back as true.
    if (Trim(text).isEmpty())
        return false;
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    return true;
}

bool ContainsNumerics(int field)
{
    return ContainsNumerics(GetFieldStr(field));
}

bool ContainsNumerics(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool CheckNumeric(int countryField, int townField)
{
    // Digits in the town matter only for an address without a country. NoCountryField is tested
    // first because it is a marker for address forms that have no country field, and must not be
    // looked up as one.
    return ContainsNumerics(townField) && (countryField == NoCountryField || IsNULL(countryField));
}

bool Identical_2_Chars(const QString& text)
{
    const QString t = Trim(text).toUpper();
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Only a doubled blank, apostrophe or hyphen counts: "O''BRIEN" is true, "ANN" is false.
        // The trim beforehand keeps blanks at the ends of the text out of it.
        if (c == t.at(i - 1) && (c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char('-')))
            return true;
    }
    return false;
}

bool Identical_3_Alphas(const QString& text)
{
    const QString t = Trim(text).toUpper();
    for (qsizetype i = 2; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Case is already levelled, so "Aaa" counts as three in a row. Digits do not: "111" is
        // false.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && c == t.at(i - 1) && c == t.at(i - 2))
            return true;
    }
    return false;
}

bool SpaceHyphenSpaceExists(const QString& text)
{
    // Trimming first means a hyphen at either end does not count, since it loses its outer blank:
    // "SMITH - " is false, "SMITH - JONES" is true.
    return Trim(text).contains(QLatin1String(" - "));
}

bool TitleExists(const QString& text)
{
    return VError01Unit::PaddedContainsAny(text, VError01Unit::TitleWords);
}

bool ExecRepTrusteeTitleExists(const QString& text)
{
    return VError01Unit::PaddedContainsAny(text, VError01Unit::RepresentativeWords);
}

bool V137C_TitleExists(const QString& text)
{
    return VError01Unit::PaddedContainsAny(text, VError01Unit::TrusteeWords);
}

bool SuffixExists(const QString& text)
{
    return VError01Unit::PaddedContainsAny(text, VError01Unit::NameSuffixes);
}

bool StringEndsWith(const QString& ending, const QString& text)
{
    // The ending comes first and the text second, the reverse of QString::endsWith. Both are
    // QString, so swapped arguments would compile without complaint.
    return text.size() >= ending.size() && text.endsWith(ending, Qt::CaseInsensitive);
}

bool EndsWithTA(const QString& text)
{
    return VError01Unit::EndsWithAny(text, VError01Unit::TradingAsEndings);
}

bool EndsWithPShip(const QString& text)
{
    return VError01Unit::EndsWithAny(text, VError01Unit::PartnershipEndings);
}

bool InvalidText(const QString& text)
{
    return VError01Unit::OutsideSet(text, VError01Unit::TextChars);
}

bool InvalidTextWithCRLF(const QString& text)
{
    return VError01Unit::OutsideSet(text, VError01Unit::TextWithCRLFChars);
}

bool InvalidAddressText(const QString& text)
{
    return VError01Unit::OutsideSet(text, VError01Unit::AddressChars);
}

bool InvalidRestrictedNameText(const QString& text)
{
    return VError01Unit::OutsideSet(text, VError01Unit::RestrictedNameChars);
}

bool InvalidNameText(const QString& text)
{
    return VError01Unit::OutsideSet(text, VError01Unit::NameChars);
}

bool EFTAccNameInvalid(const QString& text)
{
    for (const QChar c : text) {
        if (VError01Unit::EFTAccNameBadChars.contains(c))
            return true;
    }
    return false;
}

// Addresses ------------------------------------------------------------------------------

bool PostCodeVerified(const QString& text)
{
    // The length test makes leading zeros compulsory: "0200" passes as 200, while "200" is refused
    // although its value is in range.
    if (Trim(text).size() != 4)
        return false;
    int code = 0;
    return TryStrToInt(text, code) && code >= 200 && code <= 9999;
}

bool StateVerified(const QString& text)
{
    return VError01Unit::StateCodes.contains(Trim(text).toUpper());
}

bool IsState(const QString& text)
{
    using namespace VError01Unit;
    const QString t = Trim(text).toUpper();
    // Every spelling with blanks holds one.
    if (t.contains(QLatin1Char(' '))) {
        // Finds a spelt-out state standing after or before a blank, or alone: "PERTH W A" holds "
        // W A", and "W A" equals the bare form.
        for (const TStateSpelling& spelling : StateSpellingNeedles()) {
            if (t.contains(spelling.Before) || t == spelling.Bare || t.contains(spelling.After))
                return true;
        }
    }
    // Each word of the town, then what follows the last blank.
    QStringView rest = t;
    qsizetype blank;
    // Takes whole words, so "WARWICK" is not read as WA. For "PERTH WA" the loop checks "PERTH",
    // leaves "WA" as the rest and ends, and the return after it tests "WA". The views point into
    // t, which must therefore stay unchanged while they are in use.
    while ((blank = rest.indexOf(u' ')) >= 0) {
        if (IsStateCode(rest.left(blank)))
            return true;
        rest = TrimmedView(rest.mid(blank + 1));
    }
    return IsStateCode(rest);
}

bool V35State(int stateField)
{
    // An empty state passes here; a state missing beside a postcode is the business of
    // CheckAbsentState.
    return !IsNULL(stateField) && !StateVerified(GetFieldStr(stateField));
}

bool V35Postcode(int postcodeField)
{
    return !IsNULL(postcodeField) && !PostCodeVerified(GetFieldStr(postcodeField));
}

bool CheckState(int countryField, int townField)
{
    // True when the town text names a state and the address has no country, either because the
    // field is empty or because the form has none.
    return IsState(GetFieldStr(townField)) && (countryField == NoCountryField || IsNULL(countryField));
}

bool CheckStatePostcodeCountry(int stateField, int postcodeField, int countryField)
{
    // True when a country is given together with a state or a postcode, a combination that mixes a
    // local and a foreign address.
    return (!IsNULL(stateField) || !IsNULL(postcodeField)) && !IsNULL(countryField);
}

bool CheckAbsentPostcode(int stateField, int postcodeField)
{
    return !IsNULL(stateField) && IsNULL(postcodeField);
}

bool CheckAbsentState(int postcodeField, int stateField)
{
    return !IsNULL(postcodeField) && IsNULL(stateField);
}

bool CheckMissingStatePostcodeCountry(int stateField, int postcodeField, int countryField)
{
    return IsNULL(stateField) && IsNULL(postcodeField) && IsNULL(countryField);
}

bool CheckAddressDetails(int a, int b, int c, int d)
{
    int empty = 0;
    for (int field : {a, b, c, d})
        empty += IsNULL(field) ? 1 : 0;
    return empty > 0 && empty < 4;
}

bool CheckCountryAustralia(int countryField)
{
    return GetFieldUStr(countryField) == QLatin1String("AUSTRALIA");
}

bool ContainsCareOfAddress(int line1Field, int line2Field)
{
    const QString t = GetFieldUStr(line1Field);
    const QString trimmed = Trim(t);
    // A line that ends in "C/-" names nobody, so it counts whatever the second line holds. The
    // next test covers "C/-" with a name after it, as in "C/- J SMITH", which counts only while
    // the second line is empty.
    if (trimmed.endsWith(QLatin1String(" C/-")) || trimmed == QLatin1String("C/-"))
        return true;
    if (t.startsWith(QLatin1String("C/-")) || t.contains(QLatin1String(" C/- ")))
        return IsNULL(line2Field);
    return false;
}

bool ContainsCareOfLine1(const QString& text)
{
    return VError01Unit::ContainsCareOf(text);
}

bool ContainsCareOfLine2(const QString& text)
{
    // The second line also counts "C/-" anywhere in it. The first line's test leaves that form
    // out, as ContainsCareOfAddress judges it together with the second line.
    return VError01Unit::MayHoldCareOf(text) &&
           (VError01Unit::ContainsCareOf(text) || text.toUpper().contains(QLatin1String("C/-")));
}

bool ContainsAsAbove(int field)
{
    // The blanks added at both ends let the phrase match as whole words even when it is all the
    // field holds.
    return (QLatin1Char(' ') + GetFieldUStr(field) + QLatin1Char(' ')).contains(QLatin1String(" AS ABOVE "));
}

// Numbers and codes ----------------------------------------------------------------------

const QList<int>& TestFileNumbers()
{
    // Only these of the agency's test numbers are known here; the rest belong in this
    // list as they are published.
    static const QList<int> numbers = {1000001, 1405340, 1405358, 1405365, 999999999};
    return numbers;
}

// Kept as text because the leading zeros are part of the number. TestAgentNo compares the digits
// as they come, without padding, so the zeros must be present in its input.
const QStringList& TestAgentNumbers()
{
    static const QStringList numbers = {
        QStringLiteral("00013000"), QStringLiteral("00013016"), QStringLiteral("00013021"),
        QStringLiteral("00013037"), QStringLiteral("00013042"), QStringLiteral("00013058"),
        QStringLiteral("00013063"), QStringLiteral("00013079"), QStringLiteral("00013084"),
        QStringLiteral("00013108"), QStringLiteral("00013113"), QStringLiteral("00013129"),
        QStringLiteral("00013134"), QStringLiteral("00013155"), QStringLiteral("00013160"),
        QStringLiteral("00013176"), QStringLiteral("00013181"), QStringLiteral("00013197"),
        QStringLiteral("00013205"), QStringLiteral("00013210"), QStringLiteral("00013226"),
        QStringLiteral("00013231"), QStringLiteral("00013247"), QStringLiteral("00013252"),
        QStringLiteral("00013268"), QStringLiteral("00013273"), QStringLiteral("00013289"),
        QStringLiteral("00013294"),
    };
    return numbers;
}

// Kept as text because eleven digits do not fit in an int.
const QStringList& TestABNNumbers()
{
    static const QStringList numbers = {
        QStringLiteral("84111122223"), QStringLiteral("98111133334"), QStringLiteral("23111144445"),
        QStringLiteral("37111155556"), QStringLiteral("51111166667"), QStringLiteral("65111177778"),
        QStringLiteral("79111188889"), QStringLiteral("16111199990"), QStringLiteral("74222233334"),
        QStringLiteral("88222244445"), QStringLiteral("13222255556"), QStringLiteral("27222266667"),
        QStringLiteral("41222277778"), QStringLiteral("55222288889"),
    };
    return numbers;
}

bool TestFileNo(const QString& text)
{
    int number = 0;
    // Compared as integers, so leading zeros make no difference. Digits that do not fit in an int,
    // or none at all, make the conversion fail and the answer false.
    return TryStrToInt(VError01Unit::DigitsOf(text), number) && TestFileNumbers().contains(number);
}

bool TestAgentNo(const QString& text)
{
    return TestAgentNumbers().contains(VError01Unit::DigitsOf(text));
}

bool TestABNNo(const QString& text)
{
    return TestABNNumbers().contains(VError01Unit::DigitsOf(text));
}

bool TaxAgentNumberInvalid(const QString& text)
{
    QString digits = VError01Unit::DigitsOf(text);
    if (digits.isEmpty())
        return true;
    // Zeros lost in front are put back, so "13000" is weighed as "00013000".
    if (digits.size() < 8)
        digits = QString(8 - digits.size(), QLatin1Char('0')) + digits;
    // Has to be refused by name: its weighted sum is 0, which divides by 11 and would pass the
    // check below.
    if (digits == QLatin1String("00000000"))
        return true;
    static constexpr int weights[8] = {7, 9, 8, 4, 6, 3, 5, 1};
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += weights[i] * (digits.at(i).unicode() - u'0');
    // A valid number has a weighted sum divisible by 11. For "00013000" the digits 1 and 3 meet
    // the weights 4 and 6, giving 4 + 18 = 22, which passes; "00014000" gives 28 and is invalid.
    return sum % 11 != 0;
}

bool ValidFundID(const QString& text)
{
    return HealthInsurerIDs().contains(text.toUpper());
}

// Audit tests ----------------------------------------------------------------------------

bool TE5028Fail()
{
    const TDateTime birth = VError01Unit::DateOfBirth();
    // The birth date does not depend on the worksheet, so it and the 60th birthday are worked out
    // once, before the scratch fields start to change.
    const TDateTime birthday60 = IncYear(birth, 60);
    const bool bornBy1July1954 = birth <= SuperIncomeStreamTaxOffsetTurning60StartDate();
    return VError01Unit::AnyWorksheet(VError01Unit::SuperLumpSumKind, [&] {
        // The fields in this test belong to the worksheet AnyWorksheet has open at the moment. The
        // amount is rounded before the comparison, so a few cents count as none.
        if (MoneyMath::Round(GetFieldVal(712)) <= 0 || !FieldNotChecked(719))
            return false;
        return GetFieldDateDefault(716, 0) >= birthday60 || bornBy1July1954;
    });
}

bool TE5029Fail()
{
    const bool bornBy1July1954 = VError01Unit::DateOfBirth() <= SuperIncomeStreamTaxOffsetTurning60StartDate();
    return VError01Unit::AnyWorksheet(VError01Unit::SuperIncomeStreamKind, [&] {
        // Either amount is enough. The cut-off is whatever
        // SuperIncomeStreamTaxOffsetTurning60StartDate returns and includes that day itself; the
        // variable's name does not set it.
        return (MoneyMath::Round(GetFieldVal(713)) > 0 || MoneyMath::Round(GetFieldVal(717)) > 0) && bornBy1July1954;
    });
}

bool TE5030Fail()
{
    if (IsNULL(SuperIncomeStreamGrid::Field))
        return false;
    const QStringList* grid = GetFieldLst(SuperIncomeStreamGrid::Field);
    // Whole rows only: with five cells a row, a list of 12 cells gives 2 rows and the last two
    // cells are not looked at.
    const int rows = int(grid->size()) / SuperIncomeStreamGrid::Cells;
    for (int row = 0; row < rows; ++row) {
        if (getGridCell(grid, SuperIncomeStreamGrid::DeathOrDisability, row) == QLatin1String("D") &&
            !VError01Unit::ZeroOrEmpty(getGridCell(grid, SuperIncomeStreamGrid::TaxedElement, row)))
            return true;
    }
    return false;
}

bool TE5032Fail()
{
    // Goes through the hook and not straight to the stored message, so a replaced reader is
    // honoured. Codes arrive untrimmed, hence the Trim before comparing.
    for (const QString& code : PrefillSegmentHooks().GovernmentPaymentBenefitTypes(2405)) {
        if (Trim(code) == QLatin1String("ERP"))
            return true;
    }
    return false;
}

bool TE5033Fail()
{
    // Both fields must be filled, otherwise two empty fields could pass for equal amounts.
    return !IsNULL(TotalTaxWithheldField) && !IsNULL(2390) && GetFieldVal(TotalTaxWithheldField) == GetFieldVal(2390);
}

bool TE5034Fail()
{
    return !IsNULL(SpouseSuperContributionsOffsetField) && GetFieldVal(SpouseSuperContributionsOffsetField) > 0 && GetFieldVal(2716) > 0 && IsNULL(SpouseReportableSuperField);
}

bool TE5035Fail()
{
    return IsTaxPayerEligibleForSCC() && FieldNotChecked(2831);
}

bool TE5036Fail()
{
    // Narrower than TE5035Fail: eligibility is not enough here, since an income test must be
    // passed as well and the answers in two other fields have to fit.
    return IsTaxPayerEligibleForSCC() && IsAnySCCIncomeTestPassed() && FieldChecked(2832) && FieldNotChecked(2833);
}

QString getGridCell(const QStringList* list, int column, int row)
{
    if (!list)
        return QString();
    // Row 2, column 3 is cell 2 * 5 + 3 = 13. QStringList::value gives an empty string for an
    // index outside the list, so a short last row reads as empty cells. The column is not checked:
    // column 5 would read the first cell of the next row.
    return Trim(list->value(row * SuperIncomeStreamGrid::Cells + column));
}

bool V9999FailScreen5707()
{
    using VError01Unit::ZeroOrEmpty;
    const QStringList* grid = GetFieldLst(SuperIncomeStreamGrid::Field);
    if (!grid)
        return false;
    const TDateTime birth = VError01Unit::DateOfBirth();
    const bool underPreservation = TaxPayerIsUnderPreservationAge(birth);
    // Two measures of age are used below: completed years for the code B test, and an age with its
    // fraction for the band from preservation age to 59.
    const int ageAtYearEnd = VError01Unit::AgeInYearsAtEndOfTaxYear();
    const double exactAge = CalcExactAge(birth, StrToDate(EndTaxYear));
    const int preservationAge = TaxPayerPreservationAge();
    const bool bornTurning60 = birth >= SuperIncomeStreamTaxOffsetTurning60StartDate() &&
                               birth <= SuperIncomeStreamTaxOffsetTurning60EndDate();
    const bool bornBy30June1954 = birth <= SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate();
    // A cell that is no number reads as 0: a broken row must not stop the audit.
    const auto number = [](const QString& cell) { return StrToFloatDef(cell, 0); };

    double limit = 0;
    const int rows = int(grid->size()) / SuperIncomeStreamGrid::Cells;
    for (int row = 0; row < rows; ++row) {
        const QString code = getGridCell(grid, SuperIncomeStreamGrid::DeathOrDisability, row);
        const QString taxed = getGridCell(grid, SuperIncomeStreamGrid::TaxedElement, row);
        const QString untaxed = getGridCell(grid, SuperIncomeStreamGrid::UntaxedElement, row);
        const QString offset = getGridCell(grid, SuperIncomeStreamGrid::TaxOffset, row);
        const bool codeEmptyOrA = code.isEmpty() || code == QLatin1String("A");
        const bool codeD = code == QLatin1String("D");

        // These three tests reject a row by its combination of code, elements and offset alone,
        // before a limit is worked out. The first does not even need an offset: code B without a
        // taxed element fails below 60.
        if (code == QLatin1String("B") && ZeroOrEmpty(taxed) && ageAtYearEnd < 60)
            return true;
        if (underPreservation && !ZeroOrEmpty(taxed) && !ZeroOrEmpty(offset) && codeEmptyOrA)
            return true;
        if (underPreservation && !ZeroOrEmpty(untaxed) && !ZeroOrEmpty(offset) && ZeroOrEmpty(taxed) && !codeD)
            return true;

        // The first branch that fits decides, so the order matters: the age bands come before the
        // general code D case. A taxed element of 10000 gives 10000 * 0.15 + 1 = 1501. In the
        // turning-60 branch an untaxed element of 5000 adds 500, making 2001. The extra 1 is
        // leeway above the calculated share.
        if (underPreservation && codeEmptyOrA)
            limit = 0;
        else if (underPreservation && (code == QLatin1String("B") || code == QLatin1String("C")))
            limit = taxed.isEmpty() ? 0 : number(taxed) * 0.15 + 1;
        else if (exactAge >= preservationAge && exactAge <= 59 && !codeD)
            limit = taxed.isEmpty() ? 0 : number(taxed) * 0.15 + 1;
        else if (bornTurning60 && !codeD)
            limit = number(taxed) * 0.15 + number(untaxed) * 0.10 + 1;
        else if (bornBy30June1954)
            limit = untaxed.isEmpty() ? 0 : number(untaxed) * 0.10 + 1;
        else if (codeD)
            limit = untaxed.isEmpty() ? 0 : number(untaxed) * 0.10 + 1;

        // An empty offset passes, and so does one equal to the limit: with a limit of 1501, 1501
        // passes and 1502 fails. One row over its limit ends the check.
        if (!offset.isEmpty() && number(offset) > limit)
            return true;
    }
    return false;
}
