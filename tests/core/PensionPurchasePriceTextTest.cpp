/*
 * Answers the questions of a kind 1486 worksheet, runs ProcessUPPAusPensionWorksheet and compares
 * the text lines it leaves in list field 541. The Worksheet helper puts the answers away in the
 * store, the routine turns them into lines, and Schedule reads these back. The cases go from a
 * worksheet without answers, through one with a few, to one where every question has its line
 * checked word for word. The last case also has another worksheet open meanwhile, since both use
 * the same scratch field numbers.
 */
#include "core/FieldStore.h"
#include "core/PensionPurchasePriceText.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace PensionPurchasePriceTextTestUnit {

// Fills worksheet 0 of kind 1486 through its scratch fields.
void Worksheet(const std::function<void()>& fill)
{
    // CreateWorksheet has to come before fill and FreeWorksheet after it: the fields set in
    // between belong to the worksheet that is open at that moment. By the time the schedule is
    // built the worksheet is closed, so the routine must fetch the answers from the store itself.
    CreateWorksheet(1486, 0);
    fill();
    FreeWorksheet(1486, 0);
}

// GetFieldLst gives null when field 541 holds no list. The empty list returned for it lets a size
// check fail in plain words instead of a null pointer being followed.
QStringList Schedule() { return GetFieldLst(541) ? *GetFieldLst(541) : QStringList(); }

// Field 2237 is the worksheet list of kind 1486 itself.
TEST(PensionPurchasePriceText, EmptyWorksheetClearsTheScheduleThenTheWorksheets)
{
    // A title alone makes the worksheet exist, so field 2237 is not null, but it answers no
    // question.
    Worksheet([] { SetFieldStr(WorksheetTitleField, "Pension"); });
    ASSERT_TRUE(IsNotNULL(2237));
    // An older schedule stands in the field, so that a null field afterwards proves it was cleared
    // and not merely left unset.
    SetFieldLst(541, new QStringList({"old"}));
    ProcessUPPAusPensionWorksheet();
    EXPECT_TRUE(IsNULL(541));
    EXPECT_TRUE(IsNULL(2237));
}

TEST(PensionPurchasePriceText, QuestionEightAndAnEmptyQuestionTwentyTwo)
{
    Worksheet([] {
        // Field 713 at 1 turns question 8 to yes. Field 715 at an entered 0 still prints as $0.00,
        // while field 716, which is not set, drops its whole "Rolled over CGT exempt amounts" part
        // from the line.
        SetFieldVal(713, 1);
        SetFieldVal(714, 1000);
        SetFieldVal(715, 0);
    });
    ProcessUPPAusPensionWorksheet();
    const QStringList lines = Schedule();
    // One heading, 23 questions and the "Declaration" line make 25. As the heading has index 0,
    // the index of a question's line is its number.
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[8], "8:  yes.  Amount contributed after 30/6/83:  $1000.00.  Part of this amount you did not "
                        "claim as a tax deduction:  $0.00.  ");
    EXPECT_EQ(lines[9], "9:  no.  ");
    // An unanswered question 22 keeps its label and the closing full stop, with nothing between
    // them.
    EXPECT_EQ(lines[22], "22:  Income years ruling to cover:  .  ");
    EXPECT_EQ(lines.last(), "Declaration:  ") << "declaration not ticked";
    EXPECT_TRUE(IsNotNULL(2237)) << "the worksheet stays";
}

TEST(PensionPurchasePriceText, FullSchedule)
{
    SetFieldStr(1, "123456782");
    SetFieldStr(2295, "Jo Citizen");
    SetFieldStr(27, "01/02/1950");
    SetFieldStr(583, "1 Main St");
    SetFieldStr(584, "Town 2000");
    SetFieldStr(28, "02");
    SetFieldStr(29, "12345678");
    Worksheet([] {
        SetFieldStr(711, "01/07/2000");
        SetFieldStr(712, "Fund Co");
        SetFieldVal(713, 1);
        SetFieldVal(714, 1000);
        SetFieldVal(715, 250.5);
        SetFieldVal(716, 10);
        SetFieldVal(717, 1);
        SetFieldVal(718, 20);
        SetFieldVal(719, 0);
        SetFieldVal(720, 1);
        // Gives 721 the value 1 and so on up to 727 with 7. Each amount of question 10 differs
        // from the others, so two swapped fields would show in the text.
        for (int field = 721; field <= 727; ++field)
            SetFieldVal(field, field - 720);
        SetFieldVal(1122, 1);
        SetFieldStr(728, "01/01/1999");
        SetFieldVal(729, 1);
        SetFieldVal(730, 5000);
        SetFieldVal(731, 1);
        SetFieldStr(732, "10 years");
        SetFieldLst(733, new QStringList({"Monthly"}));
        SetFieldVal(734, 1);
        SetFieldStr(735, "Sam");
        SetFieldStr(736, "02/02/1952");
        SetFieldStr(737, "F");
        SetFieldStr(738, "Spouse");
        SetFieldVal(739, 1);
        SetFieldStr(740, "Lee");
        SetFieldStr(741, "03/03/1930");
        SetFieldStr(742, "04/04/2010");
        SetFieldStr(743, "05/05/2010");
        SetFieldStr(745, "Parent");
        SetFieldVal(746, 1);
        SetFieldVal(747, 62.5);
        // A yes or no question answered with 2 prints "no", just as an unset one does in question
        // 9 of the test above.
        SetFieldVal(748, 2);
        SetFieldVal(1100, 1);
        // The portion prints with four decimals, so 0.12345 becomes 0.1235; the percentage in 747
        // keeps its 62.5.
        SetFieldVal(1101, 0.12345);
        SetFieldVal(1102, 1);
        SetFieldVal(1103, 1);
        SetFieldStr(1104, "R1");
        SetFieldStr(1105, "Officer");
        SetFieldVal(1106, 2);
        SetFieldLst(1109, new QStringList({"2015"}));
        SetFieldVal(1110, 1);
        SetFieldStr(1111, "2013");
        SetFieldVal(1112, 1);
        SetFieldVal(1113, 300);
        SetFieldLst(1115, new QStringList({"None"}));
        SetFieldChecked(1121);
    });
    // A worksheet open on screen gets its scratch fields back afterwards.
    CreateWorksheet(10, 1);
    SetFieldStr(WorksheetTitleField, "Open one");
    SetFieldStr(711, "open");
    ProcessUPPAusPensionWorksheet();
    EXPECT_EQ(GetFieldStr(711), "open");
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Open one");
    EXPECT_EQ(OpenWorksheetKind, 10);
    const QStringList expected = {
        "ADDITIONAL INFORMATION FOR D9 NAT 16544 - ",
        "1:  123456782.  ",
        "2:  Jo Citizen.  ",
        "3:  01/02/1950.  ",
        "4:  1 Main St, Town 2000.  ",
        "5:  02 12345678.  ",
        "6:  Name of fund or company paying your pension or annuity:  Fund Co.  ",
        "7:  Date your pension or annuity commenced:  01/07/2000.  ",
        "8:  yes.  Amount contributed after 30/6/83:  $1000.00.  Part of this amount you did not claim as a tax "
        "deduction:  $250.50.  Rolled over CGT exempt amounts:  $10.00.  ",
        "9:  yes.  Amount contributed before 1/7/83:  $20.00.  Part of this amount you did not get a tax deduction "
        "or tax offset:  $0.00.  ",
        "10:  yes.  CGT exempt component:  $1.00.  Undeducted contributions:  $2.00.  Concessional component:  "
        "$3.00.  Pre July 1983 component:  $4.00.  Post June 1983 Untaxed element:  $5.00.  Post June 1983 Taxed "
        "element:  $6.00.  Post June 1994 invalidity component:  $7.00.  ",
        "11:  yes.  Previous rolled over pension or annuity commenced:  01/01/1999.  ",
        "12:  yes.  Amount paid for annuity:  $5000.00.  ",
        "13:  yes.  Length of fixed period:  10 years.  Conditions under which the payments are made:  Monthly.  ",
        "14:  yes.  Name:  Sam.  Date of birth:  02/02/1952.  Gender:  F.  Relationship with you:  Spouse.  ",
        "15:  yes.  Name:  Lee.  Date of birth:  03/03/1930.  Date of death:  04/04/2010.  Date they first "
        "received the pension:  05/05/2010.  Relationship with you:  Parent.  ",
        "16:  yes.  Percentage they are entitled:  62.5%.  ",
        "17:  no.  ",
        "18:  yes.  Portion eligible for tax offset:  0.1235.  ",
        "19:  yes.  ",
        "20:  yes.  Reference no:  R1.  Korrin officer's name:  Officer.  ",
        "21:  no.  ",
        "22:  Income years ruling to cover:  2015.  ",
        "23:  yes.  Years to amend:  2013.  Did you include amounts in your return in relation to this issue:  yes.  "
        "How much:  $300.00.  Other circumstances:  None.  ",
        "Declaration:  ",
        "I declare that I am applying for my own private ruling and I certify that the information contained in "
        "this schedule is True and correct:  yes.",
    };
    const QStringList lines = Schedule();
    // Stops the test on a wrong count, because the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

} // namespace PensionPurchasePriceTextTestUnit
