/*
 * Checks how error lines are worded, stored and capped, and when the W1015 test holds. Lines enter
 * one global list as finished text, by message id or by rule code, and are read back with their
 * page and help context at the same index. Because the list is global, a test that counts lines
 * needs it empty at the start.
 */
#include "validation/ErrorMessages.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

TEST(ErrorMessages, TheListHoldsAHundredLinesWithTheirPagesAndHelp)
{
    for (int i = 0; i < MaxErrors; ++i)
        AddErrToList(QStringLiteral("line %1").arg(i), 100 + i, 9000 + i);
    ASSERT_EQ(ErrorList().size(), 100);
    EXPECT_EQ(ErrorList().last(), "line 99");
    EXPECT_EQ(ErrorScreenIds()[99], 199);
    EXPECT_EQ(ErrorHelpContexts()[99], 9099);

    const auto screens = ErrorScreenIds();
    const auto helps = ErrorHelpContexts();
    // Both ways of adding, finished text and message id, must drop a line once 100 are held. Text,
    // page and help have to be refused together, or the indexes would drift apart.
    AddErrToList("line 100", 5, 6);
    AddErrStr(5107, 101, 99000700);
    EXPECT_EQ(ErrorList().size(), 100);
    EXPECT_EQ(ErrorList().last(), "line 99");
    EXPECT_EQ(ErrorScreenIds(), screens);
    EXPECT_EQ(ErrorHelpContexts(), helps);

    // Clearing also resets the pages: slot 0 held 100 and must read 0 again.
    ClearErrorList();
    EXPECT_TRUE(ErrorList().isEmpty());
    EXPECT_EQ(ErrorScreenIds()[0], 0);
}

TEST(ErrorMessages, LinesFromTheMessageTable)
{
    const struct {
        int MsgId;
        int Page;
        int AltId;
        const char* Item;
        const char* Expected;
    } cases[] = {
        // The alternative id wins; a text without "<<Item>>" gets the label in brackets.
        {5116, 201, 15401, "Resident", "V17    - You must answer the residency question (Resident)"},
        {5107, 101, 0, "AAE - Tax Agent No", "V7     - Length of tag value exceeds maximum length (AAE - Tax Agent No)"},
        // The label goes in as it is.
        {5107, 101, 0, " - Postal address line 1",
         "V7     - Length of tag value exceeds maximum length ( - Postal address line 1)"},
        {5107, 101, 0, "", "V7     - Length of tag value exceeds maximum length"},
        {4999, 201, 0, "X", "Res ID: 4999  ScreenID: 201 (X)"},
        {5116, 201, 4998, "", "Res ID: 4998  ScreenID: 201"},
        {5047, 1601, 0, "Check business activity", "V9999 - Check business activity"},
        {5047, 1601, 0, "", "V9999 - <<Item>>"},
    };
    // An alternative id of 0 means none. An id without a text, such as 4999, still gives a line,
    // built from the id and the page, and 4998 as alternative is reported instead of 5116.
    for (const auto& c : cases) {
        ClearErrorList();
        AddErrStr(c.MsgId, c.Page, 99001700, c.AltId, QString::fromLatin1(c.Item));
        ASSERT_EQ(ErrorList().size(), 1);
        EXPECT_EQ(ErrorList()[0], QString::fromLatin1(c.Expected));
        EXPECT_EQ(ErrorScreenIds()[0], c.Page);
        EXPECT_EQ(ErrorHelpContexts()[0], 99001700);
    }
}

TEST(ErrorMessages, OnlyTheFirstItemIsReplaced)
{
    QString result;
    ReplaceItemInErrStr("A <<Item>> and <<Item>>", "fund", result);
    EXPECT_EQ(result, "A fund and <<Item>>");
    EXPECT_TRUE(NeedReplaceItemInErrStr(result));
    EXPECT_FALSE(NeedReplaceItemInErrStr("A fund"));
}

TEST(ErrorMessages, AUserLabelIsNeverAFormat)
{
    // The label contains format marks and an argument is passed along, yet the 7 appears nowhere
    // and the label stays as typed.
    AddErrStr(5107, 101, 99000700, 0, "50%s %d", {QVariant(7)});
    ASSERT_EQ(ErrorList().size(), 1);
    EXPECT_EQ(ErrorList()[0], "V7     - Length of tag value exceeds maximum length (50%s %d)");
}

TEST(ErrorMessages, RuleLinesFromTheEditRules)
{
    AddVError("V1", 101, 526);
    // An id without a rule text gets a standard sentence; the id itself is kept as the help
    // context.
    AddVError("V9", 102, 527, "Label");
    ASSERT_EQ(ErrorList().size(), 2);
    EXPECT_EQ(ErrorList()[0], "V1 - No TXID file received.");
    EXPECT_EQ(ErrorList()[1], "V9 - This error message has not been defined. (Label)");
    EXPECT_EQ(ErrorScreenIds()[1], 102);
    EXPECT_EQ(ErrorHelpContexts()[1], 527);
}

TEST(ErrorMessages, WarningExistsMatchesTheCodeAndABlank)
{
    EXPECT_FALSE(WarningExists("W513"));
    AddErrToList("W5130  - another warning", 1, 1);
    AddErrToList("W513- no blank", 1, 1);
    // W5130 goes on with a digit and "W513-" with a dash, so neither counts as W513. Case is
    // ignored.
    EXPECT_FALSE(WarningExists("W513"));
    AddErrToList("w513   - the warning", 1, 1);
    EXPECT_TRUE(WarningExists("W513"));
}

TEST(ErrorMessages, W1015AtTheBirthDateLimit)
{
    SetFieldVal(2417, 100);
    CreateWorksheet(1675, 1);
    SetFieldVal(714, 500);
    FreeWorksheet(1675, 1);

    // The limit lies between these two consecutive days of birth. An empty date and the impossible
    // 31 February both give false.
    SetFieldStr(27, "30/06/1954");
    EXPECT_TRUE(TestW1015());
    SetFieldStr(27, "01/07/1954");
    EXPECT_FALSE(TestW1015());
    SetFieldStr(27, "");
    EXPECT_FALSE(TestW1015());
    SetFieldStr(27, "31/02/1950");
    EXPECT_FALSE(TestW1015());

    SetFieldStr(27, "30/06/1954");
    // An entered zero in 2436 leaves the warning standing, while an amount of 1 in 109 ends it.
    SetFieldVal(2436, EnteredZero);
    EXPECT_TRUE(TestW1015());
    SetFieldVal(109, 1);
    EXPECT_FALSE(TestW1015());
}
