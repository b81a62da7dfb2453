/*
 * Checks the cover page block by block and adds an error line where a test fails. The pass at the
 * end calls the blocks in a fixed order, which is also the order of the messages. Names share one
 * block of tests, and the postal and home addresses share another. The address block first copies
 * its fields to a common set of scratch fields, so the second address overwrites the first, and
 * tests that need the postal copy must run in between.
 */
#include "validation/CoverItems.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "core/CodeLists.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/VError01.h"
#include "validation/ValidationServices.h"
#include "validation/ZLTEdit.h"

#include <array>
#include <functional>

namespace CoverItemsUnit {

// The scratch address fields the address predicates read.
constexpr int ScratchLine1 = 1495;
// The scratch numbers run on from ScratchLine1 without a gap. AddressBlock fills them as
// ScratchLine1 + i, so their order must match TAddress::Source.
constexpr int ScratchLine2 = 1496;
constexpr int ScratchSuburb = 1497;
constexpr int ScratchState = 1498;
constexpr int ScratchPostcode = 1499;
constexpr int ScratchCountry = 1500;

// Goes with message 5107, the length test; HelpV17 goes with 5116, the missing-entry test.
constexpr int HelpV7 = 99000700;
constexpr int HelpV17 = 99001700;

bool Present(int field)
{
    return IsNotNULL(field);
}

bool Empty(int field)
{
    return IsNULL(field);
}

QString Text(int field)
{
    return GetFieldStr(field);
}

QString Display(int field)
{
    return GetFieldAll(field);
}

// Field present and its display text not numeric.
bool PresentNotNumeric(int field)
{
    // The presence test keeps a blank field from being reported as non-numeric; where a field is
    // mandatory, a separate test reports the gap.
    return Present(field) && !IsNumeric(Display(field));
}

struct TNameField {
    int Field;
    int MaxLength;
    QString V7Label;
    // Passed with message 5115 only; the other name messages do without it.
    int V15Alt;
};

// The name tests; extra runs between N2 and N3.
void NameBlock(const TNameField& name, int page, const std::function<void()>& extra = {})
{
    // Read once, before extra runs: the text tests below judge this copy, while V7Fail looks up
    // the field itself.
    const QString text = Text(name.Field);
    if (V7Fail(name.Field, name.MaxLength))
        AddErrStr(5107, page, HelpV7, 0, name.V7Label);
    if (InvalidRestrictedNameText(text))
        AddErrStr(5115, page, 99001500, name.V15Alt);
    // Lets a caller put its own tests between 5115 and 5263, such as 5116 for a missing family
    // name, which keeps the messages in number order. Calling an empty std::function would throw,
    // hence the guard.
    if (extra)
        extra();
    if (ExecRepTrusteeTitleExists(text))
        AddErrStr(5263, page, 99013701);
    if (IsOnlyNumericOrSpace(text))
        AddErrStr(5269, page, 99013802);
    if (Identical_2_Chars(text))
        AddErrStr(5270, page, 99013803);
    if (SpaceHyphenSpaceExists(text))
        AddErrStr(5271, page, 99013900);
    if (TitleExists(text))
        AddErrStr(5272, page, 99014000);
    if (SuffixExists(text))
        AddErrStr(5273, page, 99014100);
}

struct TAddress {
    bool Postal;
    int Page;
    std::array<int, 6> Source; // line 1, line 2, suburb, state, postcode, country
    const char* Kind;          // "Postal" or "Home" in the V7 labels
    int InvalidTextAlt;
};

// The predicates take field numbers, not text, which is why the address is copied to the scratch
// fields first. The unknown-address and country-list tests go back to the source fields.
void AddressBlock(const TAddress& a, const QStringList& countries)
{
    for (int i = 0; i < 6; ++i) {
        // Cleared before filling, so that nothing of the previously checked address stays behind.
        ClearField(ScratchLine1 + i);
        SetFieldStr(ScratchLine1 + i, Display(a.Source[size_t(i)]));
    }
    const QString kind = QLatin1String(a.Kind);
    const QString place = a.Postal ? QStringLiteral("Current postal address") : QStringLiteral("Home address");
    const QString dashLabel = a.Postal ? QStringLiteral(" - Postal address ") : QStringLiteral(" - Home address ");
    const int page = a.Page;

    const struct {
        int Field;
        int Max;
        const char* Part;
    } lengths[] = {{ScratchLine1, 38, "line 1"}, {ScratchLine2, 38, "line 2"}, {ScratchSuburb, 27, "suburb"},
                   {ScratchState, 3, "state"}, {ScratchPostcode, 4, "postcode"}};
    for (const auto& l : lengths) {
        if (V7Fail(l.Field, l.Max))
            AddErrStr(5107, page, HelpV7, 0, kind + QStringLiteral(" address ") + QLatin1String(l.Part));
    }
    if (a.Postal && Empty(ScratchLine1))
        AddErrStr(5116, page, HelpV17, 15240, QStringLiteral(" - Postal address line 1"));
    if (a.Postal ? Empty(ScratchSuburb) : (Present(ScratchLine1) && Empty(ScratchSuburb)))
        AddErrStr(5116, page, HelpV17, 15240,
                  a.Postal ? QStringLiteral(" - Postal address suburb") : QStringLiteral("Home address suburb"));
    if (V35State(ScratchState))
        AddErrStr(5135, page, 99003500, 15247, kind + QStringLiteral(" Address State"));
    if (V35Postcode(ScratchPostcode))
        AddErrStr(5135, page, 99003500, 15248, kind + QStringLiteral(" Address Postcode"));
    if (PresentNotNumeric(ScratchPostcode))
        AddErrStr(5143, page, 99004400, 0, kind + QStringLiteral(" Address Postcode"));
    const struct {
        int Field;
        const char* Part;
    } texts[] = {{ScratchLine1, "line 1"}, {ScratchLine2, "line 2"}, {ScratchSuburb, "suburb"}, {ScratchState, "state"}};
    for (const auto& t : texts) {
        if (InvalidAddressText(Text(t.Field)))
            AddErrStr(5188, page, 99007100, a.InvalidTextAlt, dashLabel + QLatin1String(t.Part));
    }
    // A postal line made up of digits and spaces, such as "12 34", is reported; the home address
    // has no such test.
    if (a.Postal) {
        if (IsOnlyNumericOrSpace(Text(ScratchLine1)))
            AddErrStr(5269, page, 99013802, 0, QStringLiteral(" - Postal address line 1"));
        if (IsOnlyNumericOrSpace(Text(ScratchLine2)))
            AddErrStr(5269, page, 99013802, 0, QStringLiteral(" - Postal address line 2"));
    }
    if (CheckNumeric(ScratchCountry, ScratchSuburb))
        AddErrStr(5347, page, 99021001, 0, place);
    if (CheckState(ScratchCountry, ScratchSuburb))
        AddErrStr(5348, page, 99021002, 0, place);
    if (CheckStatePostcodeCountry(ScratchState, ScratchPostcode, ScratchCountry))
        AddErrStr(5351, page, 99021005, 0, place);
    // This call and the next take state and postcode in opposite order. Both are plain field
    // numbers, so the compiler would not notice a swap.
    if (CheckAbsentPostcode(ScratchState, ScratchPostcode))
        AddErrStr(5353, page, 99021007, 0, place);
    if (CheckAbsentState(ScratchPostcode, ScratchState))
        AddErrStr(5354, page, 99021008, 0, place);
    if (CheckMissingStatePostcodeCountry(ScratchState, ScratchPostcode, ScratchCountry))
        AddErrStr(5355, page, 99021009, 0, place);
    if (CheckCountryAustralia(ScratchCountry))
        AddErrStr(5357, page, 99021011, 0, place);
    for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(5)})
        CheckForUnknownAddress(a.Source[i], 611, page, QString());
    if (a.Postal) {
        if (ContainsCareOfAddress(ScratchLine1, ScratchLine2))
            AddErrStr(6055, page, 99122000, 0, place);
    } else {
        // Tested line by line, so a home address can add 6047 twice; the postal care-of test takes
        // both lines in one call and adds at most one message.
        if (ContainsAsAbove(ScratchLine1))
            AddErrStr(6047, page, 99121200, 0, place);
        if (ContainsAsAbove(ScratchLine2))
            AddErrStr(6047, page, 99121200, 0, place);
    }
    const int country = a.Source[5];
    // Case aside, the text must equal a whole entry of the list; part of a country name does not
    // match. A blank country is accepted here.
    if (Present(country) && !countries.contains(Text(country), Qt::CaseInsensitive))
        AddErrStr(7017, page, 1549);
}

void TaxAgentNumber()
{
    constexpr int page = 101;
    const QString label = QStringLiteral("AAE - Tax Agent No");
    const QString agent = Text(TaxAgentNumberField);
    if (V7Fail(997, 8))
        AddErrStr(5107, page, HelpV7, 0, label);
    if (Empty(TaxAgentNumberField))
        AddErrStr(5116, page, HelpV17, 0, label);
    if (TaxAgentNumberInvalid(agent))
        AddErrStr(5120, page, 99002100, 0, label);
    if (PresentNotNumeric(TaxAgentNumberField))
        AddErrStr(5143, page, 99004400, 0, label);
    // These three numbers are reported by exact text match, whatever the other tests say of them.
    if (agent == QLatin1String("11110010") || agent == QLatin1String("11110052") || agent == QLatin1String("11110706"))
        AddErrStr(5201, page, 99008500, 0, label);
    // A checked field 870 marks a test return, as the label at the end of TaxFileNumber shows.
    // Test agent numbers are reported on other returns only.
    if (FieldNotChecked(870) && TestAgentNo(agent))
        AddErrStr(6046, page, 99121100, 0, label);
}

void SubstitutedPeriod()
{
    // Start and end belong together: the test fails when exactly one of them is filled.
    if (Present(1216) != Present(1217))
        AddErrStr(5125, 201, 99002500);
    // The dates of the ordinary 2014-15 income year are reported, as they substitute nothing. This
    // compares text, so "1/7/2014" would not match.
    if (Text(1216) == QLatin1String("01/07/2014") && Text(1217) == QLatin1String("30/06/2015"))
        AddErrStr(6356, 201, 99154200);
}

void TaxFileNumber()
{
    constexpr int page = 201;
    const QString label = QStringLiteral("AAD - Tax File Number");
    const QString tfn = Text(1);
    // Spaces do not count towards the length: "123 456 789" has 11 characters but compacts to 9
    // and passes. The tests below use the text as entered.
    QString compact = tfn;
    RemoveSpaces(compact);
    if (compact.size() > 9)
        AddErrStr(5107, page, HelpV7, 0, label);
    // The number is mandatory only while field 161 is checked.
    if (FieldChecked(161) && Empty(TaxFileNumberField))
        AddErrStr(5116, page, HelpV17, 0, label);
    if (!ValidFileNo(tfn))
        AddErrStr(5119, page, 99002000, 0, label);
    if (PresentNotNumeric(1))
        AddErrStr(5143, page, 99004400, 0, label);
    // The two 6039 tests mirror each other: an ordinary return must not carry a test number, and a
    // test return must carry one. Both need a number to be present, so a blank one triggers
    // neither.
    if (Present(TaxFileNumberField) && FieldNotChecked(870) && TestFileNo(tfn))
        AddErrStr(6039, page, 526, 0, label);
    if (Present(TaxFileNumberField) && FieldChecked(870) && !TestFileNo(tfn))
        AddErrStr(6039, page, 526, 0, QStringLiteral("Test returns should have test tax file numbers"));
}

void ResidencyTitleSex()
{
    // Upper-cased, so "Mr" matches "MR" in the comparisons below.
    const QString title = GetFieldUStr(TitleField);
    const bool noSex = FieldNotChecked(4) && FieldNotChecked(5);
    if (FieldNotChecked(2) && FieldNotChecked(3))
        AddErrStr(5116, 201, HelpV17, 15401, QStringLiteral("Resident"));
    if (InvalidRestrictedNameText(Text(6)))
        AddErrStr(5115, 201, 99001500, 15382, QStringLiteral("Title"));
    // Two lines on different pages for one gap. With the title "MR" and neither box ticked, 5139
    // follows as a third.
    if (noSex) {
        AddErrStr(5116, 225, HelpV17, 0, QStringLiteral("Sex"));
        AddErrStr(5135, 201, 99003500, 15293, QStringLiteral("Taxpayer Sex Code"));
    }
    // Titles and boxes must agree: MR needs field 4, while MRS, MISS and MS need field 5. Other
    // titles are not tied to a box.
    if (title == QLatin1String("MR") && FieldNotChecked(4))
        AddErrStr(5139, 201, 99004101, 0, QStringLiteral("Title/Sex"));
    if ((title == QLatin1String("MRS") || title == QLatin1String("MISS") || title == QLatin1String("MS"))
        && FieldNotChecked(5))
        AddErrStr(5140, 201, 99004102, 0, QStringLiteral("Title/Sex"));
    // With a date of death the title must be EF, RF or TF. The reverse, such a title without a
    // date, is not tested here.
    if (!IsDateNull(Text(31)) && title != QLatin1String("EF") && title != QLatin1String("RF")
        && title != QLatin1String("TF"))
        AddErrStr(5276, 201, 99014300, 0, QStringLiteral("Death/Title"));
}

void TaxpayerNames()
{
    NameBlock({7, 30, QStringLiteral("Family name"), 15383}, 201, [] {
        if (Empty(FamilyNameField))
            AddErrStr(5116, 201, HelpV17, 15104);
    });
    NameBlock({576, 15, QStringLiteral("First name"), 15384}, 201);
    if (Present(OtherGivenNamesField) && Empty(GivenNameField))
        AddErrStr(5444, 201, 99030104);
    NameBlock({577, 30, QStringLiteral("Other names"), 15385}, 201);
}

void DateOfBirth()
{
    const QString text = Text(27);
    // A missing date ends the block, since there is nothing to compare with today.
    if (Empty(DateOfBirthField) || IsDateNull(text)) {
        AddErrStr(5116, 201, HelpV17, 15232);
        return;
    }
    // Text that cannot be read as a date becomes day 0, which lies before today and so adds no
    // 5365.
    const TDateTime birth = StrToDateDef(text, 0);
    const TDateTime today = DateOf(ValidationServices().Today());
    // Whole days are compared, so a birth date of today passes at whatever time the check runs.
    if (DateOf(birth) > today) {
        const QString pattern = QStringLiteral("dd/mm/yyyy");
        AddErrStr(5365, 201, 99022201, 0,
                  QStringLiteral("DOB = ") + FormatDateTime(pattern, birth) + QStringLiteral("  Date: ")
                      + FormatDateTime(pattern, today));
    }
}

void Phones()
{
    constexpr int page = 203;
    if (Present(MobilePhoneField)) {
        const QString mobile = Display(3000);
        // All three conditions must hold: "0412345678" passes, while "0412 345 678" fails, being
        // 12 characters long.
        if (!(mobile.startsWith(QLatin1String("04")) && IsNumeric(mobile) && mobile.size() == 10))
            AddErrStr(7037, page, 1667);
    }
    if (V7Fail(28, 4))
        AddErrStr(5107, page, HelpV7, 0, QStringLiteral("Daytime contact area code"));
    if (V7Fail(29, 15))
        AddErrStr(5107, page, HelpV7, 0, QStringLiteral("Daytime contact phone number"));
    if (PresentNotNumeric(28))
        AddErrStr(5143, page, 99004400, 0, QStringLiteral("Daytime contact area code"));
    if (PresentNotNumeric(29))
        AddErrStr(5143, page, 99004400, 0, QStringLiteral("Daytime contact phone number"));
    // Area code and number go together; this test and the next use separate messages to say which
    // half is missing.
    if (Present(DaytimePhoneAreaCodeField) && Empty(DaytimePhoneNumberField))
        AddErrStr(5311, page, 99017301);
    if (Present(DaytimePhoneNumberField) && Empty(DaytimePhoneAreaCodeField))
        AddErrStr(5312, page, 99017302);
    // "02" passes, "2" is reported.
    if (Present(DaytimePhoneAreaCodeField) && Text(DaytimePhoneAreaCodeField).size() < 2)
        AddErrStr(6407, page, 99157700);
}

void EmailAddress()
{
    constexpr int page = 203;
    QString raw = Text(2852);
    if (Present(2852)) {
        qsizetype end = raw.size();
        while (end > 0 && raw.at(end - 1) == QLatin1Char(' '))
            --end;
        if (raw.left(end).contains(QLatin1Char(' ')))
            AddErrStr(6402, page, 1663);
    }
    // The remaining tests use the trimmed text, so outer spaces cannot hide a leading or trailing
    // "@" or dot. A blank address is allowed and stops here.
    const QString t = raw.trimmed();
    if (t.isEmpty())
        return;
    const QLatin1Char at('@');
    const QLatin1Char dot('.');
    const qsizetype firstAt = t.indexOf(at);
    if (t.startsWith(at) || t.endsWith(at) || (firstAt >= 0 && t.indexOf(at, firstAt + 1) >= 0))
        AddErrStr(6397, page, 1658);
    if (t.startsWith(dot) || t.endsWith(dot) || t.contains(QLatin1String("..")))
        AddErrStr(6398, page, 1659);
    if (t.contains(QLatin1String("@.")) || t.contains(QLatin1String(".@")))
        AddErrStr(6399, page, 1660);
    const QString forbidden = QStringLiteral("\"(),:;<>[\\]");
    for (QChar c : t) {
        if (forbidden.contains(c)) {
            AddErrStr(6400, page, 1661);
            // One line is enough, however many forbidden characters there are.
            break;
        }
    }
    if (firstAt < 0)
        AddErrStr(6401, page, 1662);
    // With an "@" present the dot must come after it: "a.b@com" is reported. Without one, a dot
    // anywhere will do. "abc" gets both 6401 and 6403.
    if (!t.contains(dot) || (firstAt >= 0 && t.indexOf(dot, firstAt + 1) < 0))
        AddErrStr(6403, page, 1664);
}

void Spouse()
{
    constexpr int page = 7701;
    NameBlock({262, 30, QStringLiteral("Spouse family name"), 15389}, page, [] {
        // Given names call for both a family name and a first name: other names alone are
        // reported, a family name alone is not.
        if ((Present(SpouseGivenNameField) || Present(SpouseOtherGivenNamesField)) && (Empty(SpouseFamilyNameField) || Empty(SpouseGivenNameField)))
            AddErrStr(5253, page, 99012600);
        if (Present(SpouseFamilyNameField) && GetFieldNum(M1DependentChildrenField) > 0 && Empty(SpouseTaxableIncomeField))
            AddErrStr(5257, page, 99013100);
    });
    // Counts more than amounts: field 262 in the list is the spouse's family name, so a name by
    // itself is enough.
    const bool anySpouseAmount = [] {
        for (int f : {265, 270, 809, 810, 808, 271, 272, 262, 2687, 2688, 2689, 2690, 2691}) {
            if (Present(f))
                return true;
        }
        return false;
    }();
    // Spouse details need a period: the full-year tick, a from date or a to date.
    if (FieldNotChecked(SpouseFullYearField) && Empty(SpouseFromField) && Empty(SpouseToField) && anySpouseAmount)
        AddErrStr(5288, 230, 99015301);
    // True when either one is missing. Shared by the next two tests: a stated spouse period needs
    // both entries, and so does a claimed super contributions offset.
    const bool spouseNameOrIncomeMissing = Empty(SpouseFamilyNameField) || Empty(SpouseTaxableIncomeField);
    if ((FieldChecked(SpouseFullYearField) || !IsDateNull(Text(SpouseFromField)) || !IsDateNull(Text(SpouseToField))) && spouseNameOrIncomeMissing)
        AddErrStr(5428, page, 99028100);
    // Half a cent is the threshold: 0.01 counts as claimed, a rounding remainder does not.
    if (GetFieldVal(SpouseSuperContributionsOffsetField) > 0.005 && spouseNameOrIncomeMissing)
        AddErrStr(5429, page, 99028200);
    if (ZLTEdit().Check(QStringLiteral("V408A")))
        AddErrStr(5590, 7501, 99040801);
    NameBlock({580, 15, QStringLiteral("Spouse first name"), 15389}, page);
    if (Present(SpouseGivenNameField)) {
        const QString first = Text(SpouseGivenNameField);
        // The guard avoids reading the first character of an empty string. The null character used
        // instead is no letter, so such a name is reported too.
        const QChar c = first.isEmpty() ? QChar() : first.at(0);
        // Unaccented Latin letters only: a first name starting with "É" is reported.
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            AddErrStr(6052, page, 99121700);
    }
    NameBlock({581, 30, QStringLiteral("Spouse other names"), 15389}, page);
}

void DateOfDeath()
{
    if (!Present(31))
        return;
    TDateTime death = 0;
    // The last accepted day is 30 June 2015; 1 July 2015 is reported. Text that cannot be read as
    // a date is passed over here.
    if (TryStrToDate(Text(31), death) && death > EncodeDate(2015, 6, 30))
        AddErrStr(5009, 201, 97500900);
}

void BankDetails()
{
    constexpr int page = 227;
    if (V7Fail(35, 6))
        AddErrStr(5107, page, HelpV7, 0, QStringLiteral("EFT details - BSB"));
    if (V7Fail(36, 9))
        AddErrStr(5107, page, HelpV7, 0, QStringLiteral("EFT details - Account no.BSB"));
    if (V7Fail(37, 32))
        AddErrStr(5107, page, HelpV7, 0, QStringLiteral("EFT details - Account name"));
    if (InvalidText(Text(37)))
        AddErrStr(5109, page, 99000900, 15391);
    if (InvalidRestrictedNameText(Text(36)))
        AddErrStr(5115, page, 99001500, 15390);
    if (FieldNotChecked(33) && FieldNotChecked(34))
        AddErrStr(5116, page, HelpV17, 0, QStringLiteral("EFT details"));
    if (PresentNotNumeric(35))
        AddErrStr(5143, page, 99004400, 0, QStringLiteral("EFT details - BSB"));
    const QString bsb = Text(35);
    // A text comparison, which orders six-digit strings as their numbers would: "012000" fails,
    // "012001" passes. The length test catches short entries such as "9999", which sort above the
    // limit.
    if (Present(BsbField) && (QString::compare(bsb, QLatin1String("012000"), Qt::CaseSensitive) <= 0 || bsb.size() < 6))
        AddErrStr(5314, page, 99017600);
    if (EFTAccNameInvalid(Text(37)))
        AddErrStr(5341, page, 99019700, 15254);
    const QString account = Text(36);
    if (account.contains(QLatin1Char('\'')) || account.contains(QLatin1Char(' ')))
        AddErrStr(5344, page, 99019900);
    // Also true when all three are blank. The next test therefore asks for at least one filled
    // entry too: a BSB alone gives 15420, no details at all do not.
    const bool anyEmpty = Empty(BsbField) || Empty(AccountNumberField) || Empty(AccountNameField);
    if ((Present(BsbField) || Present(AccountNumberField) || Present(AccountNameField)) && anyEmpty)
        AddErrStr(15420, page, 1332);
    if (Text(37).startsWith(QLatin1Char(' ')))
        AddErrStr(15423, page, 1275);
    // An expected refund needs complete bank details unless a postal or home country is given. The
    // caption is matched word for word, so rewording it where it is set would switch this test
    // off.
    if (Text(EstimateCaptionField) == QLatin1String("Your estimated refund") && GetFieldVal(EstimateResultAmountField) > EnteredZero && anyEmpty
        && Empty(PostalCountryField) && Empty(HomeCountryField))
        AddErrStr(15425, page, 1568);
}

} // namespace CoverItemsUnit

void CheckForUnknownAddress(int field, int helpContext, int pageIndex, const QString& label)
{
    // Matches anywhere in the text, so "Unknown Road" is reported as well.
    if (GetFieldUStr(field).contains(QLatin1String("UNKNOWN")))
        AddErrStr(5359, pageIndex, helpContext, 0, label);
}

void PassValidationCoverItems()
{
    using namespace CoverItemsUnit;
    TZLTEdit& rules = ZLTEdit();
    // Loaded once and shared by both address blocks.
    QStringList countries;
    LoadCountryList(countries);

    TaxAgentNumber();
    SubstitutedPeriod();
    TaxFileNumber();
    ResidencyTitleSex();
    TaxpayerNames();
    if (FieldNotChecked(9) && FieldNotChecked(10))
        AddErrStr(5116, 202, HelpV17);

    AddressBlock({true, 203, {11, 12, 13, 14, 15, 16}, "Postal", 15387}, countries);
    // V1213 and V1214 run while the scratch fields still hold the postal address; the home block
    // below overwrites them.
    if (rules.Check(QStringLiteral("V1213")))
        AddVError(QStringLiteral("V1213"), 203, 426);
    if (rules.Check(QStringLiteral("V1214")))
        AddVError(QStringLiteral("V1214"), 203, 434);
    AddressBlock({false, 204, {21, 22, 23, 24, 25, 26}, "Home", 15388}, countries);

    DateOfBirth();
    Phones();
    EmailAddress();
    Spouse();
    DateOfDeath();
    BankDetails();
}
