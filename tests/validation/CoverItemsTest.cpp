/*
 * Runs the cover page pass by itself and compares the lines it adds with the expected text, page
 * and help. A case starts from CleanCoverPage, changes a few fields and calls RunPass, which
 * empties the global error list before the pass. ExpectOnly then demands that the change raised
 * one line and nothing else, while other cases compare the whole list or search it for a code.
 * Field values outlive a run, so a step without a new CleanCoverPage builds on the one before it.
 */
#include "validation/CoverItems.h"

#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "validation/ErrorMessages.h"
#include "validation/VError01.h"
#include "validation/ValidationServices.h"

#include <gtest/gtest.h>

namespace CoverItemsTestUnit {

using TLine = TErrorLine;

std::vector<TLine> Lines()
{
    return ErrorLines();
}

QString Dump()
{
    return DumpErrorLines();
}

// The pass appends to the global list, so without the clearing the lines of an earlier run would
// be counted again. The fields are left as they are.
void RunPass()
{
    ClearErrorList();
    PassValidationCoverItems();
}

// The whole list is exactly one line: text, page and help.
void ExpectOnly(const QString& text, int page, int help, const char* what)
{
    const std::vector<TLine> lines = Lines();
    // The size must be asserted before the first element is read. A failed ASSERT leaves only this
    // helper, so the calling test goes on with its next case.
    ASSERT_EQ(lines.size(), 1u) << what << "\n" << Dump().toStdString();
    EXPECT_EQ(lines[0].Text, text) << what;
    EXPECT_EQ(lines[0].Page, page) << what;
    EXPECT_EQ(lines[0].Help, help) << what;
}

} // namespace CoverItemsTestUnit

using namespace CoverItemsTestUnit;

// Baseline of the other tests: a line raised by the clean page itself would make each ExpectOnly
// that starts from it fail.
TEST(CoverItems, ACleanCoverPageAddsNothing)
{
    CleanCoverPage();
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump().toStdString();
}

TEST(CoverItems, GoldenRunOfAFaultyCoverPage)
{
    CleanCoverPage();
    SetFieldStr(997, QStringLiteral("11110010"));
    SetFieldUnchecked(4);
    SetFieldStr(6, QString());
    SetFieldStr(11, QString());
    SetFieldStr(23, QString());
    RunPass();

    // The order is the one in which the pass adds the lines, not the order of pages: 225 comes
    // before 201. The missing sex is reported twice, as V17 on page 225 and as V35 on page 201.
    const std::vector<TLine> expected = {
        {QStringLiteral("V85    - Form Type is not valid for this lodger of ZLT forms (AAE - Tax Agent No)"), 101, 99008500},
        {QStringLiteral("V17    - Mandatory tag and value not present (Sex)"), 225, 99001700},
        {QStringLiteral("V35    - Sex must be selected as either Male or Female (Taxpayer Sex Code)"), 201, 99003500},
        {QStringLiteral("V17    - Mandatory field missing - Current Postal Address ( - Postal address line 1)"), 203, 99001700},
        {QStringLiteral("V17    - Mandatory field missing - Current Postal Address (Home address suburb)"), 204, 99001700},
    };
    const std::vector<TLine> actual = Lines();
    // Stops here when the counts differ, because the loop below indexes the actual lines by the
    // expected size.
    ASSERT_EQ(actual.size(), expected.size()) << Dump().toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].Text, expected[i].Text) << i;
        EXPECT_EQ(actual[i].Page, expected[i].Page) << i;
        EXPECT_EQ(actual[i].Help, expected[i].Help) << i;
    }
    // The scratch address fields keep the home address.
    const QStringList home = {QStringLiteral("5 HIGH ST"), QString(), QString(), QStringLiteral("VIC"),
                              QStringLiteral("3000"), QString()};
    // Fields 1495 to 1500 are compared in turn with the six home address cells. The third, the
    // suburb in 1497, is empty because field 23 was emptied above.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetFieldStr(1495 + i), home.at(i)) << 1495 + i;
}

// Counterpart of the golden run, where line one was filled and the missing suburb was reported.
// With 21 and 23 both empty, the address counts as not given.
TEST(CoverItems, HomeAddressWithNeitherLineOneNorSuburbIsNotMandatory)
{
    CleanCoverPage();
    SetFieldStr(21, QString());
    SetFieldStr(23, QString());
    RunPass();
    // The blank after V17 in the prefix matters: without it, codes such as V176 would match too.
    for (const QString& line : ErrorList())
        EXPECT_FALSE(line.startsWith(QLatin1String("V17 "))) << line.toStdString();
}

TEST(CoverItems, EmailAddresses)
{
    const struct {
        const char* Address;
        int Message;
        int Help;
    } cases[] = {
        {"a@.com", 6399, 1660},      {"john@example", 6403, 1664}, {"@x.com", 6397, 1658},
        {"john.doe@x.", 6398, 1659}, {"jo hn@x.com", 6402, 1663},  {"john@x..com", 6398, 1659},
        {"jo(hn@x.com", 6400, 1661}, {"john.x.com", 6401, 1662},   {"@john.x.com", 6397, 1658},
    };
    for (const auto& c : cases) {
        CleanCoverPage();
        SetFieldStr(2852, QString::fromLatin1(c.Address));
        RunPass();
        ExpectOnly(Msg(c.Message), 203, c.Help, c.Address);
    }
    CleanCoverPage();
    SetFieldStr(2852, QStringLiteral("john.doe@example.com  "));
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump().toStdString();
}

TEST(CoverItems, TaxFileNumberAgainstTheTestReturnBox)
{
    CleanCoverPage();
    // Ticking the box is the only change, so the ordinary number of the clean page is what fails
    // here.
    SetFieldChecked(870);
    RunPass();
    ExpectOnly(Msg(6039) + QStringLiteral(" (Test returns should have test tax file numbers)"), 201, 526, "870");

    // Measured without its blanks for the length; the other tests get it as stored.
    CleanCoverPage();
    // Nine digits and two blanks make 11 characters, so a length check that counted the blanks
    // would see two too many.
    SetFieldStr(1, QStringLiteral("123 456 782"));
    RunPass();
    QStringList codes;
    // Keeps the text before the first blank, which is the code: "V85    - Form Type" gives "V85".
    for (const QString& line : ErrorList())
        codes << line.section(QLatin1Char(' '), 0, 0);
    EXPECT_FALSE(codes.contains(QStringLiteral("V7"))) << Dump().toStdString();
    // The expected outcome is asked of ValidFileNo and IsNumeric with the blanks left in. The test
    // therefore checks that the pass agrees with them, not which way they decide.
    EXPECT_EQ(codes.contains(QStringLiteral("V20")), !ValidFileNo(QStringLiteral("123 456 782")));
    EXPECT_EQ(codes.contains(QStringLiteral("V44")), !IsNumeric(QStringLiteral("123 456 782")));
    // The number without blanks is for measuring only and must not be written back to the field.
    EXPECT_EQ(GetFieldStr(1), QStringLiteral("123 456 782"));

    CleanCoverPage();
    // Ten digits are one too many. Only the first line is compared, as the number may fail further
    // checks after the length.
    SetFieldStr(1, QStringLiteral("1234567820"));
    RunPass();
    ASSERT_FALSE(ErrorList().isEmpty());
    EXPECT_EQ(ErrorList().first(), Msg(5107) + QStringLiteral(" (AAD - Tax File Number)"));
}

TEST(CoverItems, BankDetailsAndPhones)
{
    // Fills the account number and name the same way each time, so only the branch number can make
    // a difference. Call it after CleanCoverPage, which would otherwise wipe the details.
    const auto setBank = [](const char* bsb) {
        SetFieldChecked(34);
        SetFieldStr(35, QString::fromLatin1(bsb));
        SetFieldStr(36, QStringLiteral("12345678"));
        SetFieldStr(37, QStringLiteral("J SMITH"));
    };
    CleanCoverPage();
    setBank("012000");
    RunPass();
    ExpectOnly(QStringLiteral("V176   - Bank/State/Branch number invalid"), 227, 99017600, "012000");

    CleanCoverPage();
    // Differs from the rejected 012000 in the last digit alone.
    setBank("012001");
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump().toStdString();

    CleanCoverPage();
    // A number of five digits gets a message of its own, and the V176 line must not come as well,
    // although page and help are the same.
    setBank("12345");
    RunPass();
    ExpectOnly(Msg(5314), 227, 99017600, "12345");

    // A refund without bank details: reported only without an overseas address.
    CleanCoverPage();
    SetFieldStr(699, QStringLiteral("Your estimated refund"));
    SetFieldVal(675, 150);
    RunPass();
    ExpectOnly(Msg(15425), 227, 1568, "refund");
    // The refund of the step above is still in the fields, as there is no CleanCoverPage in
    // between. Only V9999 is looked for, since the new address may raise other lines.
    SetFieldStr(26, QStringLiteral("New Zealand"));
    SetFieldStr(21, QStringLiteral("1 QUEEN ST"));
    SetFieldStr(23, QStringLiteral("AUCKLAND"));
    RunPass();
    for (const QString& line : ErrorList())
        EXPECT_FALSE(line.startsWith(QLatin1String("V9999"))) << line.toStdString();

    // The accepted form is ten digits starting with 04. Blanks fail here, unlike in the tax file
    // number's length check; 0312345678 has the wrong start and 041234567 is one digit short.
    const struct {
        const char* Mobile;
        bool Fails;
    } mobiles[] = {{"0412345678", false}, {"0412 345 678", true}, {"0312345678", true}, {"041234567", true}};
    for (const auto& m : mobiles) {
        CleanCoverPage();
        SetFieldStr(3000, QString::fromLatin1(m.Mobile));
        RunPass();
        if (m.Fails)
            ExpectOnly(Msg(7037), 203, 1667, m.Mobile);
        else {
            EXPECT_TRUE(ErrorList().isEmpty()) << m.Mobile << Dump().toStdString();
        }
    }

    CleanCoverPage();
    SetFieldStr(28, QStringLiteral("2"));
    SetFieldStr(29, QStringLiteral("98765432"));
    RunPass();
    ExpectOnly(Msg(6407), 203, 99157700, "area code");
}

TEST(CoverItems, DatesOfBirthAndDeathAgainstTheClock)
{
    // A fixed day keeps the cases below independent of the real date. It has to be set before the
    // pass runs.
    ValidationServices().Today = [] { return EncodeDate(2015, 8, 14); };
    CleanCoverPage();
    SetFieldStr(27, QStringLiteral("15/08/2015"));
    RunPass();
    ExpectOnly(Msg(5365) + QStringLiteral(" (DOB = 15/08/2015  Date: 14/08/2015)"), 201, 99022201, "tomorrow");

    // Boundary case: a birth on the current day is accepted, one day later is not.
    CleanCoverPage();
    SetFieldStr(27, QStringLiteral("14/08/2015"));
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump().toStdString();

    // A dead taxpayer's title must be one of the estate codes; a date after the year fails.
    CleanCoverPage();
    SetFieldStr(6, QStringLiteral("EF"));
    SetFieldStr(31, QStringLiteral("01/07/2015"));
    RunPass();
    ExpectOnly(Msg(5009), 201, 97500900, "death");

    CleanCoverPage();
    SetFieldStr(6, QStringLiteral("EF"));
    // 31 February does not exist. A date of death that cannot be read raises no line, so it must
    // not be compared as if it were a later day.
    SetFieldStr(31, QStringLiteral("31/02/2015"));
    RunPass();
    EXPECT_TRUE(ErrorList().isEmpty()) << Dump().toStdString();

    CleanCoverPage();
    // An unreadable date of birth, by contrast, is reported as a missing one.
    SetFieldStr(27, QStringLiteral("not a date"));
    RunPass();
    ExpectOnly(Msg(15232), 201, 99001700, "no date of birth");
}

TEST(CoverItems, NamesAddressesAndSpouse)
{
    CleanCoverPage();
    SetFieldStr(7, QString());
    SetFieldStr(577, QStringLiteral("PETER"));
    SetFieldStr(576, QString());
    RunPass();
    // The call of arg with two texts fills both places in one step, so a percent sign inside the
    // first message could not be taken for a place marker.
    EXPECT_EQ(Dump(), QStringLiteral("%1 | 201 | 99001700\n%2 | 201 | 99030104\n").arg(Msg(15104), Msg(5444)));

    CleanCoverPage();
    SetFieldStr(11, QStringLiteral("C/- UNKNOWN"));
    SetFieldStr(16, QStringLiteral("Atlantis"));
    RunPass();
    // Only the two lines of interest are searched for, with page and help, because the changed
    // address may raise more.
    const QString dump = Dump();
    EXPECT_TRUE(dump.contains(Msg(5359) + QStringLiteral(" | 203 | 611"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(Msg(7017) + QStringLiteral(" | 203 | 1549"))) << dump.toStdString();

    // The care-of rules run on the global rule set and show the rule's own message.
    CleanCoverPage();
    SetFieldStr(12, QStringLiteral("C/- J BROWN"));
    RunPass();
    ExpectOnly(QStringLiteral("V1214 - Address line 2 field contains care of reference"), 203, 434, "V1214");

    // A spouse name with no income: the spouse lines come on the spouse's page.
    CleanCoverPage();
    SetFieldChecked(266);
    SetFieldStr(262, QStringLiteral("SMITH"));
    // The first character is the digit 1, not a letter.
    SetFieldStr(580, QStringLiteral("1ANE"));
    RunPass();
    EXPECT_EQ(Dump(), QStringLiteral("%1 | 7701 | 99028100\n%2 | 7701 | 99121700\n").arg(Msg(5428), Msg(6052)));
}

// Calls the check directly on newly created fields, without the rest of the pass.
TEST(CoverItems, UnknownAddressCheckUsesTheGivenPageAndLabel)
{
    CreateFields();
    // Mixed case and a second word show that the check finds the word inside the text and ignores
    // its case.
    SetFieldStr(13, QStringLiteral("Unknown town"));
    ClearErrorList();
    CheckForUnknownAddress(13, 611, 204, QStringLiteral("Home"));
    // Field 11 was never filled, so this call adds nothing and the list keeps its single line.
    CheckForUnknownAddress(11, 611, 204, QString());
    ASSERT_EQ(ErrorList().size(), 1);
    EXPECT_EQ(ErrorList().first(), QStringLiteral("V210M  - UNKNOWN is not a valid Address (Home)"));
    EXPECT_EQ(ErrorScreenIds()[0], 204);
}

TEST(CoverItems, EveryMessageOfThePassIsInTheTable)
{
    // Nothing derives this list from the pass, so a message newly used there has to be added here
    // by hand.
    const int ids[] = {5009,  5107,  5109,  5115,  5116,  5119,  5120,  5125,  5135,  5139,  5140,  5143,  5188,
                       5201,  5253,  5257,  5263,  5269,  5270,  5271,  5272,  5273,  5276,  5288,  5311,  5312,
                       5314,  5341,  5344,  5347,  5348,  5351,  5353,  5354,  5355,  5357,  5359,  5365,  5428,
                       5429,  5444,  5590,  6039,  6046,  6047,  6052,  6055,  6356,  6397,  6398,  6399,  6400,
                       6401,  6402,  6403,  6407,  7017,  7037,  15104, 15232, 15240, 15247, 15248, 15254, 15293,
                       15382, 15383, 15384, 15385, 15387, 15388, 15389, 15390, 15391, 15401, 15420, 15423, 15425};
    for (int id : ids)
        EXPECT_FALSE(LoadValidationMessage(id).isEmpty()) << id;
    // The blank at the end belongs to the stored text; trimming it in the table would fail these
    // comparisons.
    EXPECT_EQ(LoadValidationMessage(15383), QStringLiteral("V15    - Invalid restricted name text field in Family Name "));
    EXPECT_EQ(LoadValidationMessage(15384), QStringLiteral("V15    - Invalid restricted name text field in First Name "));
    // The length alone guards this long text against being cut off.
    EXPECT_EQ(LoadValidationMessage(6047).size(), 169);
}
