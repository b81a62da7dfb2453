/*
 * Calls the single rule tests of VError01 one by one and checks their answers at the edges. Some
 * take a text, others take field numbers and read the field store, the grid in
 * SuperIncomeStreamGrid::Field or worksheet records. True means a failure for the Invalid and Fail
 * functions but a match for others such as IsState, ValidFundID or TestABNNo. Within a test the
 * stored fields stay set from step to step, so the order of the statements matters.
 */
#include "validation/VError01.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace VError01TestUnit {

using TTextTest = bool (*)(const QString&);

struct TextCase {
    const char* Text; // UTF-8
    bool Expected;
};

// A failed EXPECT points at the line in this loop, whichever case it was, so the function's name
// and the text are printed with it.
void ExpectTextCases(const char* name, TTextTest test, std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(test(QString::fromUtf8(c.Text)), c.Expected) << name << " \"" << c.Text << "\"";
}

// Five cells make one row: fund, taxed element, untaxed element, code and offset.
void SetGrid408(const QStringList& cells)
{
    SetFieldLst(SuperIncomeStreamGrid::Field, new QStringList(cells));
}

} // namespace VError01TestUnit

using VError01TestUnit::ExpectTextCases;

TEST(VError01, CharacterSetsAtTheirEdges)
{
    // Allowed characters are grouped, since one false answer clears the whole group. Refused
    // characters stand alone, because in a group one bad character would hide that another is
    // accepted.
    ExpectTextCases("InvalidText", InvalidText,
                    {{" !\"", false}, {"$%&'()*", false}, {",-./09:;", false}, {"=", false}, {"?@AZ[", false},
                     {"]", false}, {"az", false}, {"#", true}, {"+", true}, {"<", true}, {">", true}, {"\\", true},
                     {"^", true}, {"_", true}, {"`", true}, {"{", true}, {"é", true}, {"€", true}, {"a\r\nb", true}});
    // Only the line break is added to what is allowed: a tab, '#' and accented letters still fail.
    ExpectTextCases("InvalidTextWithCRLF", InvalidTextWithCRLF,
                    {{"a\r\nb", false}, {"!$", false}, {"\t", true}, {"#", true}, {"é", true}});
    ExpectTextCases("InvalidAddressText", InvalidAddressText,
                    {{"12/3 O'NEIL (REAR) & SON-ST", false}, {"!", true}, {"%", true}, {"*", true}, {",", true},
                     {".", true}, {":", true}, {"@", true}, {"[", true}, {"é", true}});
    // Narrower than the address test: '&', '(' and '/' are refused here.
    ExpectTextCases("InvalidRestrictedNameText", InvalidRestrictedNameText,
                    {{"O'Neil-Smith 2", false}, {"&", true}, {"(", true}, {".", true}, {"/", true}, {"é", true}});
    // Not simply a stricter InvalidText: it accepts '#', '\', '_' and braces, which that one
    // refuses, and refuses '*' and ',', which that one accepts.
    ExpectTextCases("InvalidNameText", InvalidNameText,
                    {{" !\"#$%&'()", false}, {"-./09:;", false}, {"=", false}, {"?@AZ[\\]", false},
                     {"_`az{|}", false}, {"*", true}, {"+", true}, {",", true}, {"<", true}, {">", true},
                     {"^", true}, {"~", true}, {"é", true}});
    ExpectTextCases("EFTAccNameInvalid", EFTAccNameInvalid,
                    {{"J SMITH & CO-OP", false}, {"_", true}, {"!", true}, {"@", true}, {"$", true}, {"%", true},
                     {"[", true}, {"]", true}, {"?", true}, {"=", true}, {":", true}, {";", true}, {"\"", true},
                     {",", true}});
    // A null string is not invalid for any of the six, so a caller that needs a text must test for
    // a missing one separately.
    for (auto test : {InvalidText, InvalidTextWithCRLF, InvalidAddressText, InvalidRestrictedNameText,
                      InvalidNameText, EFTAccNameInvalid})
        EXPECT_FALSE(test(QString()));
}

TEST(VError01, AddressTests)
{
    // Exactly four digits from 0200 to 9999. " 200" has four characters and still fails, so
    // nothing is trimmed or padded.
    ExpectTextCases("PostCodeVerified", PostCodeVerified,
                    {{"0200", true}, {"9999", true}, {"200", false}, {"0199", false}, {"10000", false},
                     {" 200", false}, {"0200 ", false}, {"02A0", false}});
    // The state may follow other words, be spaced out or be in lower case, but it has to stand as
    // a word: WAGGA and NSWTOWN merely begin with one.
    ExpectTextCases("IsState", IsState,
                    {{"N S W", true}, {"NORTH N S W", true}, {"PERTH WA", true}, {"act", true},
                     {"WAGGA", false}, {"NSWTOWN", false}, {"SA1", false}, {"", false}});
    ExpectTextCases("ContainsCareOfLine1", ContainsCareOfLine1,
                    {{"C/O JOHN SMITH", true}, {"CARE OF SMITH", true}, {"CO SMITH", true},
                     {"12 SMITH ST C/", true}, {"12 c/o smith st", true}, {"COBURG RD", false},
                     {"PO BOX 1 C/-", false}});
    ExpectTextCases("ContainsCareOfLine2", ContainsCareOfLine2,
                    {{"PO BOX 1 C/-", true}, {"CO SMITH", true}, {"COBURG RD", false}});

    // All four fields empty is as acceptable as all four filled. True comes back when only some
    // are filled, as with the street alone.
    EXPECT_FALSE(CheckAddressDetails(11, 12, 13, 14));
    SetFieldStr(11, "1 MAIN ST");
    EXPECT_TRUE(CheckAddressDetails(11, 12, 13, 14));
    SetFieldStr(12, "SUBURB");
    SetFieldStr(13, "NSW");
    SetFieldStr(14, "2000");
    EXPECT_FALSE(CheckAddressDetails(11, 12, 13, 14));
    EXPECT_FALSE(V35State(13));
    EXPECT_FALSE(V35Postcode(14));
    SetFieldStr(13, "NEW");
    EXPECT_TRUE(V35State(13));

    // Digits in a town count as a fault when no country field is given, but not once the country
    // field holds FRANCE.
    SetFieldStr(15, "TOWN 2");
    EXPECT_TRUE(CheckNumeric(NoCountryField, 15));
    SetFieldStr(16, "FRANCE");
    EXPECT_FALSE(CheckNumeric(16, 15));

    SetFieldStr(11, "C/- J SMITH");
    // Field 12 still holds SUBURB from above, and that keeps the "C/-" in field 11 from being
    // reported. Clearing it changes the answer.
    EXPECT_FALSE(ContainsCareOfAddress(11, 12));
    ClearField(12);
    EXPECT_TRUE(ContainsCareOfAddress(11, 12));
    SetFieldStr(11, "1 MAIN ST C/-");
    EXPECT_TRUE(ContainsCareOfAddress(11, 12));
}

TEST(VError01, NumbersAndCodes)
{
    EXPECT_FALSE(TaxAgentNumberInvalid("00013000"));
    EXPECT_FALSE(TaxAgentNumberInvalid("13000"));     // padded on the left
    EXPECT_FALSE(TaxAgentNumberInvalid("000-130 00")); // separators dropped
    // The built-in test numbers have to pass the ordinary check as well.
    for (const QString& number : TestAgentNumbers())
        EXPECT_FALSE(TaxAgentNumberInvalid(number)) << number.toStdString();
    EXPECT_TRUE(TaxAgentNumberInvalid(""));
    EXPECT_TRUE(TaxAgentNumberInvalid("00000000"));
    // One more than the valid 00013000, so the digits themselves are checked and not just their
    // number.
    EXPECT_TRUE(TaxAgentNumberInvalid("00013001"));

    // A number that is not negative, with at most two decimals. An empty text passes here and in
    // the two tests below.
    ExpectTextCases("V38Fail", V38Fail,
                    {{"12.99", false}, {"12.995", true}, {"-1", true}, {"abc", true}, {"", false}, {"0", false}});
    ExpectTextCases("V40Fail", V40Fail, {{"123", false}, {"", false}, {"12.5", true}, {"x", true}});
    ExpectTextCases("V23Fail", V23Fail, {{"0123", false}, {"", false}, {"12 3", true}});
    // True means that the number is one of the test numbers. Spaces and hyphens are ignored.
    ExpectTextCases("TestFileNo", TestFileNo,
                    {{"1 405 340", true}, {"999-999-999", true}, {"1405341", false}, {"", false}});
    EXPECT_TRUE(TestAgentNo("000 130 00"));
    EXPECT_TRUE(TestABNNo("84 111 122 223"));
    EXPECT_FALSE(TestABNNo("84 111 122 224"));
    // Case is ignored but a trailing space is not.
    ExpectTextCases("ValidFundID", ValidFundID, {{"NIB", true}, {"nib", true}, {"NIB ", false}, {"XYZ", false}});

    // Nine characters against a length of 8. In "1234 5678" the ninth is a space, so it fails
    // until the third argument leaves spaces out of the count.
    SetFieldStr(997, "123456789");
    EXPECT_TRUE(V7Fail(997, 8));
    SetFieldStr(997, "1234 5678");
    EXPECT_TRUE(V7Fail(997, 8));
    EXPECT_FALSE(V7Fail(997, 8, true));
    EXPECT_FALSE(V7Fail(9999, 0));
}

TEST(VError01, NameTests)
{
    EXPECT_TRUE(TitleExists("mr john smith"));
    // A full stop after the title doesn't separate it from the name.
    EXPECT_FALSE(TitleExists("MRS.SMITH"));
    EXPECT_TRUE(SuffixExists("SMITH JNR"));
    EXPECT_TRUE(EndsWithTA("SMITH T/A P'SHIP"));
    EXPECT_TRUE(EndsWithPShip("SMITH P/SHIP "));
    EXPECT_TRUE(Identical_2_Chars("O''NEIL"));
    // A doubled letter is normal in a name, while a doubled apostrophe is not.
    EXPECT_FALSE(Identical_2_Chars("ALL"));
    EXPECT_TRUE(Identical_3_Alphas("zzz top"));
    EXPECT_FALSE(Identical_3_Alphas("111"));
}

TEST(VError01, IncomeStreamOffsetLimits)
{
    using VError01TestUnit::SetGrid408;
    // Aged 59 at 30/06/2015, a disability benefit without a taxed element.
    SetFieldStr(27, "15/03/1956");
    // Fails although the offset cell is empty, so the cause is the missing taxed element and not a
    // limit.
    SetGrid408({"Fund", "", "100", "B", ""});
    EXPECT_TRUE(V9999FailScreen5707());

    // The limits follow from the amounts. Turning 60 in the year gives 1000 x 0.15 + 500 x 0.10 +
    // 1 = 201; 60 before the year leaves 500 x 0.10 + 1 = 51; under preservation age with code A
    // it is 0, without the extra 1. The births on 30/06/1954 and 01/07/1954 are one day apart, on
    // either side of the change from 51 to 201.
    const struct {
        const char* Birth;
        const char* Code;
        const char* Taxed;
        const char* Untaxed;
        const char* AtLimit;
        const char* OverLimit;
    } cases[] = {
        {"01/01/1970", "A", "", "", "0", "0.01"},                 // under preservation age: 0
        {"01/01/1970", "B", "1000", "", "151", "151.01"},         // T x 0.15 + 1
        {"01/01/1970", "C", "1000", "", "151", "151.01"},
        {"01/01/1957", "A", "1000", "500", "151", "151.01"},      // preservation age to 59
        {"01/01/1955", "A", "1000", "500", "201", "201.01"},      // turning 60 in the year
        {"01/07/1954", "", "1000", "500", "201", "201.01"},
        {"30/06/1954", "A", "1000", "500", "51", "51.01"},        // 60 before the year
        {"01/01/1950", "D", "", "500", "51", "51.01"},
    };
    // Each row runs twice, at the limit and one cent above it, so a limit that is too high fails
    // as well as one that is too low.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Birth << " " << c.Code);
        SetFieldStr(27, c.Birth);
        SetGrid408({"Fund", c.Taxed, c.Untaxed, c.Code, c.AtLimit});
        EXPECT_FALSE(V9999FailScreen5707());
        SetGrid408({"Fund", c.Taxed, c.Untaxed, c.Code, c.OverLimit});
        EXPECT_TRUE(V9999FailScreen5707());
    }

    SetFieldStr(27, "01/01/1950");
    // Text that is not a number must neither throw nor count as an offset over the limit.
    SetGrid408({"Fund", "abc", "abc", "A", "abc"});
    EXPECT_NO_THROW(EXPECT_FALSE(V9999FailScreen5707()));
    ClearField(SuperIncomeStreamGrid::Field);
    EXPECT_FALSE(V9999FailScreen5707());
}

TEST(VError01, LumpSumAndIncomeStreamAuditsKeepTheOpenWorksheet)
{
    // Leaves one closed record of each kind for the audits to find. Closing keeps the record, as
    // the count at the end of the test shows.
    CreateWorksheet(1682, 1);
    SetFieldVal(712, 1000);
    FreeWorksheet(1682, 1);
    CreateWorksheet(1675, 1);
    SetFieldVal(713, 800);
    FreeWorksheet(1675, 1);

    // The user is editing another worksheet in the scratch fields.
    CreateWorksheet(6, 1);
    SetFieldStr(710, "Consulting");
    SetFieldVal(1105, 42);
    // Kept for comparison: the audits must give back the same open record, not just one of the
    // same kind.
    const int openNo = OpenWorksheetNo;

    // No date of birth reads as 0: before 1 July 1954.
    EXPECT_TRUE(TE5028Fail());
    EXPECT_TRUE(TE5029Fail());
    EXPECT_EQ(GetFieldStr(710), "Consulting");
    EXPECT_EQ(GetFieldVal(1105), 42);
    EXPECT_EQ(OpenWorksheetKind, 6);
    EXPECT_EQ(OpenWorksheetNo, openNo);

    SetFieldStr(27, "01/01/1970");
    // Only the date of birth has changed, so the two amounts are no fault for someone born in
    // 1970.
    EXPECT_FALSE(TE5028Fail());
    EXPECT_FALSE(TE5029Fail());
    EXPECT_EQ(GetFieldStr(710), "Consulting");
    EXPECT_EQ(WorkSheetRecCount(1682), 1);
}

TEST(VError01, FieldAudits)
{
    // As a first argument 2390 is a field number, as a second an amount. The audit fails only when
    // field 72 and field 2390 hold the same amount; an unset field 2390 is no match.
    SetFieldVal(72, 2390);
    EXPECT_FALSE(TE5033Fail());
    SetFieldVal(2390, 2390);
    EXPECT_TRUE(TE5033Fail());
    SetFieldVal(2390, 2391);
    EXPECT_FALSE(TE5033Fail());

    using VError01TestUnit::SetGrid408;
    EXPECT_FALSE(TE5030Fail());
    // Two rows. A taxed element of "0" with code D passes, as does an empty one with code A. In
    // the next grid " 10 " with code D fails, so the spaces don't hide the number.
    SetGrid408({"Fund", "0", "500", "D", "50", "Other", "", "10", "A", ""});
    EXPECT_FALSE(TE5030Fail());
    SetGrid408({"Fund", "0", "500", "D", "50", "Other", " 10 ", "10", "D", ""});
    EXPECT_TRUE(TE5030Fail());

    EXPECT_FALSE(TE5032Fail());
    // Stands in for the prefill data and answers for field 2405 alone. The same audit returned
    // false just before the hook was set.
    PrefillSegmentHooks().GovernmentPaymentBenefitTypes = [](int field) {
        return field == 2405 ? QStringList({"AGE", " ERP "}) : QStringList();
    };
    EXPECT_TRUE(TE5032Fail());
}
