// The cost-base and registration checks with their exact messages, the typed-date
// readings, the section page table and the earnout row checks.
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTEarnout.h"
#include "cgt/CGTSectionPages.h"
#include "cgt/CGT_Common.h"

#include <gtest/gtest.h>

namespace CGTAssetChecksTestUnit {

// Stands in the rows below for an amount the user typed as 0, which has to stay distinct from one
// left out: with 100 at 1B, a missing 1C fails for type SA while a 1C typed as 0 passes.
constexpr double Zero = 0.0011;

} // namespace CGTAssetChecksTestUnit

using namespace CGTAssetChecksTestUnit;

// Each row fills in only the inputs its rule needs and leaves the others at their defaults. Where
// an input breaks more than one rule, the expected message shows which rule is tested first: the
// rollover row has neither a cost base nor an effective date, and the cost base is what gets
// reported.
TEST(CGTCostBaseRules, EachRuleStopsWithItsMessageInOrder)
{
    const QString rollover = "You must enter the cost base of the asset at the time of rollover.";
    const QString discountZero =
        "You cannot enter a value of zero. If you do not wish to use the discount method then leave it blank.";
    const QString indexZero =
        "You cannot enter a value of zero. If you do not wish to use indexation then leave it blank.";
    const QString reduced = "You must enter the reduced cost base of the asset at the time of rollover.";
    const QString effective = "You must enter the effective date of the cost base and reduced cost base.";
    const QString earlier = "The effective date of the cost base cannot be earlier than the date of acquisition.";
    const QString yesNo = "If the acquisition date was 21/09/1999, you must answer yes or no.";
    const QString indexedAfter =
        "You cannot have an indexed cost base if the original asset acquired was after 21/09/1999.";
    const QString later = "Check dates. The date of acquisition of the asset that was rolled over cannot be later "
                          "than the date you acquired the current asset.";
    // A failing row that names no focus expects IndexedOrNot, so a new rule with another focus
    // must spell it out. On passing rows the focus is not compared.
    struct {
        const char* name;
        TCostBaseInput input;
        QString message; // empty: passes
        TCostBaseFocus focus = TCostBaseFocus::IndexedOrNot;
    } cases[] = {
        {"1A 5000, 1B typed 0", {.effective = "01/07/2010", .indexed = 5000, .nonIndexed = Zero}, discountZero,
         TCostBaseFocus::NonIndexed},
        {"1A typed 0, 1B 5000", {.effective = "01/07/2010", .indexed = Zero, .nonIndexed = 5000}, indexZero},
        {"both typed 0", {.effective = "01/07/2010", .indexed = Zero, .nonIndexed = Zero}, ""},
        {"rollover without cost base", {.original = "01/01/2000", .reduced = 5}, rollover},
        {"rolled-over P needs no 1C", {.assetType = "P", .effective = "01/07/2010", .original = "01/01/2000", .nonIndexed = 100},
         ""},
        {"other type, blank 1C", {.assetType = "SA", .effective = "01/07/2010", .original = "01/01/2000", .nonIndexed = 100},
         reduced, TCostBaseFocus::Reduced},
        {"other type, 1C typed 0",
         {.assetType = "SA", .effective = "01/07/2010", .original = "01/01/2000", .nonIndexed = 100, .reduced = Zero},
         ""},
        {"21/09/1999 unanswered", {.effective = "01/07/2010", .original = "21/09/1999", .nonIndexed = 1, .reduced = 1},
         yesNo, TCostBaseFocus::YesBox},
        {"original before 1985", {.effective = "01/07/2010", .original = "19/09/1985", .nonIndexed = 1, .reduced = 1},
         BeforeCGTMessage, TCostBaseFocus::Original},
        {"original after acquisition",
         {.acquired = "01/01/2001", .effective = "01/07/2010", .original = "02/01/2001", .nonIndexed = 1, .reduced = 1},
         later, TCostBaseFocus::Original},
        {"indexed after 1999", {.effective = "01/07/2010", .original = "22/09/1999", .indexed = 5, .reduced = 1},
         indexedAfter},
        {"no effective date", {.nonIndexed = 100}, effective, TCostBaseFocus::Effective},
        {"effective = acquisition", {.acquired = "01/07/2010", .effective = "01/07/2010", .nonIndexed = 100}, ""},
        {"effective a day earlier", {.acquired = "01/07/2010", .effective = "30/06/2010", .nonIndexed = 100}, earlier,
         TCostBaseFocus::Effective},
        {"nothing entered", {}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto problem = CheckCostBase(row.input);
        if (row.message.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, that is when a
            // problem exists, so the empty optional is not dereferenced on a pass.
            EXPECT_FALSE(problem.has_value()) << problem->message.toStdString();
        } else {
            // ASSERT rather than EXPECT, because the next two lines dereference the optional. A
            // missing problem therefore ends the whole test, and the rows after it do not run.
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(problem->message, row.message);
            EXPECT_EQ(problem->focus, row.focus);
        }
    }
}

TEST(CGTCostBaseRules, TypedDatesReadDigitsOnlyAsDates)
{
    // The separators, the month's leading zero and the century may each be missing: 2191999 reads
    // as 21-9-1999 and 21999 as 21-9-99.
    for (const char* text : {"21091999", "210999", "2191999", "21999", "21/09/1999"})
        EXPECT_TRUE(IsIndexationDayTyped(text)) << text;
    EXPECT_FALSE(IsIndexationDayTyped("22/09/1999"));
    EXPECT_EQ(CGTTypedDate("21091999"), IndexationDay());
    EXPECT_EQ(CGTTypedDate("210999"), IndexationDay());
    EXPECT_EQ(CGTTypedDate("21/09/1999"), IndexationDay());
    // Seven digits starting with a two-digit month are a year cut short, here 21-09-199, and give
    // no value. Neither does empty text, so a caller has to test the result before using it.
    EXPECT_FALSE(CGTTypedDate("2109199").has_value());
    EXPECT_FALSE(CGTTypedDate("").has_value());
}

// A form without type, date or real description passes as untouched, and blanks alone do not count
// as a description. Once a type is chosen the description is demanded first: the row with only SA
// also lacks a date, yet the description message is expected.
TEST(CGTRegistrationRules, EachRuleStopsWithItsMessage)
{
    struct {
        TAssetRegistrationInput input;
        const char* message;
    } cases[] = {
        {{}, ""},
        {{.description = "   "}, ""},
        {{.assetType = "SA"}, "You must enter a description for this asset/event."},
        {{.description = "A", .assetType = "SA", .acquired = "19/09/1985"}, "The date of acquisition cannot be earlier"},
        {{.description = "A", .assetType = "SA", .acquired = "20/09/1985"}, ""},
        {{.description = "A", .acquired = "20/09/1985"}, "You must select the Asset/Event type from the drop down box."},
        {{.description = "A", .assetType = "SA"}, "You must enter the acquisition date."},
        {{.description = "A", .assetType = "SA", .acquired = "20/09/1985", .askListed = true},
         "You must select whether the shares are in a company listed on an Australian securities exchange."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message);
        const auto problem = CheckRegistration(row.input);
        if (!*row.message) {
            EXPECT_FALSE(problem.has_value());
        } else {
            // Only the beginning of the message is compared, which lets the table hold the date
            // message in shortened form. The test of the optional comes first in the condition, so
            // a missing problem fails the row instead of being dereferenced.
            EXPECT_TRUE(problem && problem->message.startsWith(row.message));
        }
    }
    // The chosen type is what makes the description necessary: the same two blanks are accepted
    // when no type is set.
    EXPECT_TRUE(RegistrationNeedsDescription({.description = "  ", .assetType = "SA"}));
    EXPECT_FALSE(RegistrationNeedsDescription({.description = "  "}));
}

TEST(CGTSectionPages, EveryPageKeepsToItsOwnWorksheetKind)
{
    EXPECT_EQ(CGTWorksheetKindOfPage(2010), 451);
    EXPECT_EQ(CGTWorksheetKindOfPage(2036), 454);
    EXPECT_EQ(CGTWorksheetKindOfPage(2047), 458);
    EXPECT_EQ(CGTWorksheetKindOfPage(2066), 1869);
    EXPECT_EQ(CGTWorksheetKindOfPage(2091), 1870);
    // A page without a worksheet kind of its own answers 0, which differs from the five kinds
    // above.
    EXPECT_EQ(CGTWorksheetKindOfPage(2125), 0);
    EXPECT_EQ(CGTEventOfPage(2023), ceEffectingTrusts);
    // The worksheet left from is reopened only while the host works on the same kind.
    EXPECT_EQ(CGTSectionWorksheetNumber(451, 451, true, 3), 3);
    // Failing either condition falls back to worksheet 1 instead of 3: here the kinds differ (451
    // against 454), and on the next line they agree but the flag is false.
    EXPECT_EQ(CGTSectionWorksheetNumber(451, 454, true, 3), 1);
    EXPECT_EQ(CGTSectionWorksheetNumber(451, 451, false, 3), 1);
}

TEST(CGTEarnoutRows, AmountsAreAnOptionalMinusAndDigits)
{
    for (const char* text : {"2500", "-2500", "0"})
        EXPECT_TRUE(IsEarnoutAmount(text)) << text;
    // The minus counts only as the first character and needs a digit after it. Cents, empty text
    // and a leading blank are refused as well, so the text must be trimmed before it is checked.
    for (const char* text : {"12-3", "-", "--1", "1.5", "", " 1"})
        EXPECT_FALSE(IsEarnoutAmount(text)) << text;
}
