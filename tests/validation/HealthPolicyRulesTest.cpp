// The private health insurance policy rows: the codes offered, the leave check's rules
// in order, and the other-insurer rows.
#include "validation/HealthPolicyRules.h"

#include "HealthPolicyRows.h"

#include <gtest/gtest.h>

using namespace HealthPolicy;
using HealthPolicyRows::Policy;

// A and B are offered in all these cases. Either flag adds C, D and E, and F depends on the date
// of birth alone.
TEST(HealthPolicyCodes, FollowTheSpouseAndTheAge)
{
    const QStringList two{"A", "B"};
    const QStringList five{"A", "B", "C", "D", "E"};
    EXPECT_EQ(TaxClaimCodesOffered(false, false, "10/05/1960"), two);
    EXPECT_EQ(TaxClaimCodesOffered(true, false, "10/05/1960"), five);
    EXPECT_EQ(TaxClaimCodesOffered(false, true, ""), five) << "no date of birth offers no F";
    EXPECT_EQ(TaxClaimCodesOffered(false, false, "01/07/1989"), (QStringList{"A", "B", "F"}))
        << "9131 days are less than 25 years of 365.25 days";
    // Born one day earlier makes 9132 days, which is more than the 9131.25 days of 25 years, so F
    // is no longer offered.
    EXPECT_EQ(TaxClaimCodesOffered(false, false, "30/06/1989"), two);
}

TEST(HealthPolicyRules, AreTriedInOrderWithTheirTexts)
{
    // Rule 0 means that the rows pass, and row and column are then 0 too. Rows count from 1, so
    // the first policy is row 1.
    struct Case {
        const char* name;
        TRows rows;
        int rule;
        int row;
        int column;
    };
    // A failing case is a valid row with one thing changed, so the rule number shows which check
    // caught it. Some cases come in pairs around a limit: premiums of 100 fail by rule 17 and 101
    // pass. A rebate equal to premiums of 500 fails by rule 15, but 0 against 0 passes. A D needs
    // a C whose other cells are the same: a rebate of 140 against 150 breaks the pair, and one C
    // cannot serve two D rows. In the last case row 1 is compared with all later rows first, so
    // its clash with row 4 is reported before that of rows 2 and 3.
    const Case cases[] = {
        {"insurer missing", {Policy("", "1", "500", "150", "30", "A")}, 1, 1, IdCol},
        {"unknown insurer", {Policy("XYZ", "1", "500", "150", "30", "A")}, 2, 1, IdCol},
        {"membership missing", {Policy("HCF", "", "500", "150", "30", "A")}, 3, 1, MembershipCol},
        {"code E with amounts", {Policy("HCF", "1", "500", "150", "30", "E")}, 4, 1, CodeCol},
        {"code E alone", {Policy("HCF", "1", "", "", "", "E")}, 0, 0, 0},
        {"rebate missing", {Policy("HCF", "1", "0", "", "30", "A")}, 5, 1, RebateCol},
        {"benefit missing", {Policy("HCF", "1", "500", "150", "", "A")}, 6, 1, BenefitCol},
        {"code missing", {Policy("HCF", "1", "500", "150", "30", "")}, 8, 1, CodeCol},
        {"unknown benefit", {Policy("HCF", "1", "500", "150", "32", "A")}, 9, 1, BenefitCol},
        {"long code", {Policy("HCF", "1", "500", "150", "30", "AB")}, 10, 1, CodeCol},
        {"unknown code", {Policy("HCF", "1", "500", "150", "30", "G")}, 11, 1, CodeCol},
        {"code A without premiums", {Policy("HCF", "1", "", "", "", "A")}, 12, 1, PremiumsCol},
        {"rebate equal to premiums", {Policy("HCF", "1", "500", "500", "30", "A")}, 15, 1, RebateCol},
        {"rebate 0 with premiums 500", {Policy("HCF", "1", "500", "0", "30", "A")}, 0, 0, 0},
        {"premiums 0 and rebate 0", {Policy("HCF", "1", "0", "0", "30", "A")}, 0, 0, 0},
        {"premiums 100", {Policy("HCF", "1", "100", "0", "30", "A")}, 17, 1, PremiumsCol},
        {"premiums 101", {Policy("HCF", "1", "101", "0", "30", "A")}, 0, 0, 0},
        {"D with an identical C",
         {Policy("HCF", "1", "500", "150", "30", "D"), Policy("HCF", "1", "500", "150", "30", "C")}, 0, 0, 0},
        {"two D with one C",
         {Policy("HCF", "1", "500", "150", "30", "D"), Policy("HCF", "1", "500", "150", "30", "D"),
          Policy("HCF", "1", "500", "150", "30", "C")},
         13, 1, CodeCol},
        {"D differing in the rebate",
         {Policy("HCF", "1", "500", "150", "30", "C"), Policy("HCF", "1", "500", "140", "30", "D")}, 13, 2, CodeCol},
        {"A and B on one policy",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "1", "500", "150", "30", "B")}, 16, 2, CodeCol},
        {"A and F on one policy",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "1", "", "", "", "F")}, 0, 0, 0},
        {"A and B on two policies",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "2", "500", "150", "30", "B")}, 0, 0, 0},
        {"a row with neither C nor D opens a tally of its own",
         {Policy("HCF", "1", "500", "150", "30", "C"), Policy("HCF", "1", "500", "150", "30", "A"),
          Policy("HCF", "1", "500", "150", "30", "D")},
         14, 2, CodeCol},
        {"mixed codes found from the earliest row",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "2", "500", "150", "30", "A"),
          Policy("HCF", "2", "500", "150", "30", "B"), Policy("HCF", "1", "500", "150", "30", "B")},
         16, 4, CodeCol},
    };
    for (const Case& c : cases) {
        // The check stops at the first failure, so a row that breaks several rules shows the
        // earliest one. Changing the order of the rules changes these results.
        const TRuleFailure failure = CheckPolicies(c.rows, {});
        EXPECT_EQ(failure.rule, c.rule) << c.name;
        EXPECT_EQ(failure.row, c.row) << c.name;
        EXPECT_EQ(failure.column, c.column) << c.name;
    }

    EXPECT_EQ(CheckPolicies({Policy("XYZ", "1", "500", "150", "30", "A")}, {}).message,
              "XYZ is an incorrect health insurance identification code. Check the details of the 'Health insurer "
              "ID' and enter the correct code.");
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "500", "500", "30", "A")}, {}).message,
              "'Your Australian Government rebate received' cannot be equal to or greater than 'Your premiums "
              "eligible for Australian Government rebate'. Check your private health insurance statement.");
    // The same row fails by rule 17 above. With this flag set the premiums of 100 are accepted.
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "100", "0", "30", "A")}, {.wholeDollarAsked = true}).rule, 0);
    // A with D is no mixed-code failure; the D still needs its C.
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "1", "500", "150", "30", "D")},
                            {})
                  .rule,
              13);

    // With this context codes A to E are refused by rule 7, although the row is otherwise
    // complete. Code F passes, and needs no amounts.
    const TCheckContext minor{.minorWithoutSpouse = true};
    const TRuleFailure young = CheckPolicies({Policy("HCF", "1", "500", "150", "30", "B")}, minor);
    EXPECT_EQ(young.rule, 7);
    EXPECT_EQ(young.message, "As you were less than 18 years old for the full income year and did not have a spouse "
                             "on 30/06/2015, the 'Tax claim code' cannot be 'A', 'B', 'C', 'D' and 'E'.");
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "", "", "", "F")}, minor).rule, 0);
}

TEST(HealthPolicyRules, DuplicatedIdsKeepTheFirstName)
{
    // Two policies share id 5 and the third has none, so both kinds of repair are needed in one
    // call.
    TRows policies{Policy("OTH", "1", "500", "150", "30", "A", "5"), Policy("OTH", "2", "500", "150", "30", "A", "5"),
                   Policy("HCF", "3", "500", "150", "30", "A", "")};
    // True reports that ids were changed. The first holder keeps 5, and the new ids go on from
    // there: 6 for the duplicate and 7 for the empty one.
    EXPECT_TRUE(AssignUniqueIds(policies));
    EXPECT_EQ(policies.at(0).at(UniqueIdCol), "5");
    EXPECT_EQ(policies.at(1).at(UniqueIdCol), "6");
    EXPECT_EQ(policies.at(2).at(UniqueIdCol), "7");
    // Names are joined to policies by unique id. Both stored names carry 5, which now belongs to
    // the first policy alone; it takes the first name, and the second policy, now 6, shows an
    // empty one instead of a wrong one. A policy without a stored name still gets its row.
    const TRows shown = OtherInsurerRows(policies, {{"OTH", "1", "First", "5"}, {"OTH", "2", "Second", "5"}});
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).at(OtherDetailsCol), "First");
    EXPECT_EQ(shown.at(1).at(OtherDetailsCol), "");
    EXPECT_EQ(shown.at(2), (QStringList{"HCF", "3", "", "7"}));
}
