// The event and asset type lists of each worksheet kind and the date rule they share.
#include "cgt/CGTEventChecks.h"

#include <gtest/gtest.h>

TEST(CGTEventChecks, EachKindListsItsEventsInOrder)
{
    // Kinds 458 and 462 have no events, so an empty list is a valid result and joins to an empty
    // string.
    const struct {
        int kind;
        const char* codes;
    } cases[] = {
        {451, "A1 C2 E1 E2 G2 G3 K4 K6"},
        {452, "A1 C2 E1 E2 K3 K4 K6"},
        {454, "A1 B1 C1 E1 E2 K3 K4"},
        {455, "A1 B1 C1 K3 K4 K5"},
        {457, "A1 B1 C1 C2 C3 D1 D2 D3 K3 K4"},
        {1869, "A1 B1 C1 C2 C3 D1 D2 D3 E1 E2 F1 F2 F3 F5 K3 K4"},
        {1870, "A1 B1 C1 C2 C3 D1 D2 D3 E1 E2 F1 F2 F3 F5 K3 K4"},
        {458, ""},
        {462, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        QStringList codes;
        // The first two characters of an item are its code, so this comparison covers codes and
        // order but not the wording.
        for (const QString& item : CGTEventItems(row.kind))
            codes.append(item.left(2));
        EXPECT_EQ(codes.join(QLatin1Char(' ')), QLatin1String(row.codes));
    }
    // The variants each kind takes.
    EXPECT_EQ(CGTEventItems(451).first(), "A1 - Disposal of a CGT asset");
    EXPECT_EQ(CGTEventItems(457).first(), "A1 - Disposal or assignment");
    // K3 is the sixth code of kind 454, hence index 5.
    EXPECT_EQ(CGTEventItems(454)[5], "K3 - Asset passes to a tax-advantaged entity");
    EXPECT_EQ(CGTEventItems(1869)[1], "B1 - Use and enjoyment before title passes - hire purchase");
    EXPECT_EQ(CGTEventItems(457)[3], "C2 - Cancellation, surrender or a similar ending");
}

TEST(CGTEventChecks, TheTypeCodeSelectsItsItemOrTheFirst)
{
    const QStringList trusts = CGTAssetTypeItems(452);
    EXPECT_EQ(CGTAssetTypeIndex(trusts, "ON"), 3);
    // SA is not among the types of kind 452, and the result falls back to 0. An index of 0 can
    // therefore mean the first item or no match.
    EXPECT_EQ(CGTAssetTypeIndex(trusts, "SA"), 0);
    const QStringList personal = CGTAssetTypeItems(455);
    // One-letter codes are padded to two characters in the items, but they are looked up unpadded,
    // as "P" shows.
    EXPECT_EQ(personal[0], "A  - Collectables");
    EXPECT_EQ(CGTAssetTypeIndex(personal, "P"), 1);
    EXPECT_EQ(CGTAssetTypeItems(1869)[1], "FA - Active asset - Forestry managed investment scheme interet");
    EXPECT_EQ(CGTAssetTypeIndex(CGTAssetTypeItems(1870), "G"), 0);
}

TEST(CGTEventChecks, AnExpenseIncurredAfterTheEventConflicts)
{
    // Eight cells make one expense: the element is in cell 0, the date in cell 1 and the amount in
    // cell 4.
    const QStringList rows = {"Incidental costs", "10/05/2014", "", "", "100", "", "", "",
                              "",                 "01/01/2020", "", "", "50",  "", "", ""};
    EXPECT_TRUE(ExpenseDateConflict(rows, "09/05/2014"));
    // An expense on the day of the event is accepted; a conflict needs a later date.
    EXPECT_FALSE(ExpenseDateConflict(rows, "10/05/2014"));
    // A row without a cost element and an event without a date count for nothing.
    EXPECT_FALSE(ExpenseDateConflict(rows, "01/06/2015"));
    EXPECT_FALSE(ExpenseDateConflict(rows, ""));
}

TEST(CGTEventChecks, TheRolloverAnswersAndTheActiveTypes)
{
    // The same input is filled step by step, and each answer brings up the next check: without a
    // date there is nothing to check, then come eligibility, the breakdown and the exemption.
    TRolloverInput input;
    EXPECT_FALSE(CheckRollover(input));
    input.eventDate = "01/03/2015";
    EXPECT_EQ(CheckRollover(input)->focus, TRolloverFocus::EligibleYes);
    input.eligibleYes = true;
    EXPECT_EQ(CheckRollover(input)->message, "You must select either 'Yes' or 'No'.");
    input.breakdownNo = true;
    input.exemption = true;
    input.assetType = "ON";
    EXPECT_EQ(CheckRollover(input)->focus, TRolloverFocus::Exemption);
    // The exemption refused for ON is accepted for G, and the trailing space in the code does not
    // matter.
    input.assetType = "G ";
    EXPECT_FALSE(CheckRollover(input));
    EXPECT_EQ(RolloverNextOffset(451, false), 2);
    EXPECT_EQ(RolloverNextOffset(452, true), 1);
    EXPECT_EQ(RolloverNextOffset(1869, false), 1);
}
