/*
 * Checks the amounts that the income test items derive from other fields, with numbers and string
 * lists held in one global field store. The autofill cases set source fields, run a function and
 * read the derived fields back, and later steps build on what earlier ones left in the store.
 * EnteredZero differs from an empty field: it marks an item as answered with zero, which is what
 * IncomeTestsReviewed looks for. Questions to the user go through a hook that a scripted dialog
 * answers.
 */
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace IncomeTestHelpersTestUnit {

using qarn::test::Dialogs;

TEST(IncomeTestHelpers, TargetForeignIncomeFromItem20)
{
    SetFieldVal(191, 5000);
    CheckAndPopulateAutoFillDataAtIT4();
    EXPECT_EQ(GetFieldVal(2682), 5000);
    // A row of this list has five cells with the amount in the second, so five texts make one row.
    EXPECT_EQ(*GetFieldLst(2714),
              QStringList({"Exempt foreign employment income from item 20", "5000", "Y", "", ""}));
    EXPECT_EQ(GetRowCountAtIt4(), 1);

    // Two rows and no item 20 amount: the autofill amount goes, the other row is the sum.
    SetFieldLst(2714, new QStringList({"Exempt", "5000", "Y", "", "", "Other", "250", "", "", ""}));
    SetFieldVal(191, 0);
    CheckAndPopulateAutoFillDataAtIT4();
    EXPECT_EQ(GetFieldLst(2714)->at(1), "");
    // The second row starts at cell 5, so its amount is cell 6, the one emptied next.
    EXPECT_EQ(GetFieldVal(2682), 250);
    (*GetFieldLst(2714))[6] = "";
    CheckAndPopulateAutoFillDataAtIT4();
    // Rows without any amount still give an answer, the entered zero, rather than an empty field.
    EXPECT_EQ(GetFieldVal(2682), EnteredZero);

    // A list from an old file too short for the autofill amount is summed, not written.
    SetFieldLst(2714, new QStringList({"Old"}));
    SetFieldVal(191, 70);
    CheckAndPopulateAutoFillDataAtIT4();
    // The list has no cell 1 to hold the 70, so it stays as it was and the 70 does not reach the
    // total either.
    EXPECT_EQ(*GetFieldLst(2714), QStringList({"Old"}));
    EXPECT_EQ(GetFieldVal(2682), EnteredZero);

    // With neither a source amount nor a list, the call must not create one.
    FreeFields(true);
    CheckAndPopulateAutoFillDataAtIT4();
    EXPECT_TRUE(IsNULL(2682) && IsNULL(2714)) << "nothing to derive";
}

TEST(IncomeTestHelpers, ClearTargetForeignIncomeKeepsAnEnteredZero)
{
    SetFieldLst(2714, new QStringList({"A", "1", "", "", ""}));
    SetFieldVal(2682, EnteredZero);
    ClearTargetForeignIncome();
    EXPECT_TRUE(IsNULL(2714));
    EXPECT_EQ(GetFieldVal(2682), EnteredZero);

    // Only the list with a single row was cleared above; with two rows both list and total stay.
    SetFieldLst(2714, new QStringList({"A", "1", "", "", "", "B", "2", "", "", ""}));
    SetFieldVal(2682, 3);
    ClearTargetForeignIncome();
    EXPECT_EQ(GetRowCountAtIt4(), 2);
    EXPECT_EQ(GetFieldVal(2682), 3);
}

TEST(IncomeTestHelpers, InvestmentAndRentalLosses)
{
    // Income of 60 + 40 against a deduction of 100 breaks even, which is stored as the entered
    // zero. The further 50 set below raises the deductions to 150 and the loss to 50.
    SetFieldVal(75, 60);
    SetFieldVal(76, 40);
    SetFieldVal(2428, 100);
    CheckAndPopulateAutoFillDataAtIT5();
    EXPECT_EQ(GetFieldVal(2683), EnteredZero);
    EXPECT_EQ(GetFieldVal(2738), 60);
    EXPECT_EQ(GetFieldVal(2742), 100);
    EXPECT_EQ(GetFieldVal(2758), 100);
    SetFieldVal(2947, 50);
    CheckAndPopulateAutoFillDataAtIT5();
    EXPECT_EQ(GetFieldVal(2683), 50);
    EXPECT_EQ(GetFieldVal(2759), 150);

    // 1000 - 1500 = -500 is kept with its sign in 2745, while 2684 holds the loss as a positive
    // 500.
    SetFieldVal(195, 1000);
    SetFieldVal(196, 1500);
    SetFieldVal(2608, EnteredZero);
    CheckAndPopulateAutoFillDataAtIT6();
    EXPECT_EQ(GetFieldVal(2745), -500);
    EXPECT_EQ(GetFieldVal(2744), EnteredZero) << "copied with its entered zero";
    EXPECT_EQ(GetFieldVal(2684), 500);
    // The extra 600 turns the loss into a surplus of 100; a surplus is recorded as no loss, not as
    // a negative one.
    SetFieldVal(2913, 600);
    CheckAndPopulateAutoFillDataAtIT6();
    EXPECT_EQ(GetFieldVal(2684), EnteredZero);
}

// Cents that cancel out are break-even, not a loss of a hair (10.10 + 0.20 - 10.30 is
// -1.8e-15 in binary): the entered zero, so the income test counts as answered.
TEST(IncomeTestHelpers, LossesAtBreakEvenToTheCent)
{
    struct TCase {
        double Deduction, Loss;
    };
    // The three deductions are even, one cent over and one cent under the income of 10.30.
    // EXPECT_EQ compares exactly, so the cent of loss must come out as 0.01 itself, without a
    // binary remainder.
    for (const TCase& c : {TCase{10.30, EnteredZero}, TCase{10.31, 0.01}, TCase{10.29, EnteredZero}}) {
        SCOPED_TRACE(c.Deduction);
        // Amounts from the previous round would otherwise enter this one's totals.
        FreeFields(true);
        SetFieldVal(75, 10.10);
        SetFieldVal(76, 0.20);
        SetFieldVal(2947, c.Deduction);
        CheckAndPopulateAutoFillDataAtIT5();
        EXPECT_EQ(GetFieldVal(2683), c.Loss);
        SetFieldVal(195, 10.10);
        SetFieldVal(2943, 0.20);
        SetFieldVal(2948, c.Deduction);
        CheckAndPopulateAutoFillDataAtIT6();
        EXPECT_EQ(GetFieldVal(2684), c.Loss);
    }
    // 2683 and 2684 hold entered zeros from the last round; these five complete the set the review
    // looks at.
    for (int field : {126, 2680, 2681, 2682, 2685})
        SetFieldVal(field, EnteredZero);
    EXPECT_TRUE(IncomeTestsReviewed());
}

TEST(IncomeTestHelpers, ConfirmNoAndReviewed)
{
    // OK and Yes both count as consent, because the hook can ask with either pair of buttons.
    CalcHooks().QarnWarn = [](const QString& message, const QString& caption, bool yesNo) {
        const int answer = qarnMessageDlg(message, mtWarning, yesNo ? mbYesNo : mbOKCancel, 0, caption);
        return answer == mrOk || answer == mrYes;
    };
    Dialogs().Answer(mrCancel);
    EXPECT_FALSE(IncomeTestConfirmNo("IT7", 2685));
    // Cancel leaves the item unanswered, so it will be asked again.
    EXPECT_TRUE(IsNULL(2685));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text,
              "This item must be completed before you lodge your tax return.\n\r\n\rQarn will write '0' on your tax "
              "return at IT7 and you will move to the next item.\n\r\n\rIf this is correct select 'OK'. Select "
              "'Cancel' to enter a different amount or to review the item.");
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Warning");
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbOKCancel);
    Dialogs().Answer(mrOk);
    EXPECT_TRUE(IncomeTestConfirmNo("IT7", 2685));
    EXPECT_EQ(GetFieldVal(2685), EnteredZero);
    // No reply is queued for this call, and the count below stays at 2.
    EXPECT_TRUE(IncomeTestConfirmNo("IT7", 2685)) << "answered: no question";
    EXPECT_EQ(Dialogs().Shown().size(), 2);

    // One answered item is not enough for the review.
    EXPECT_FALSE(IncomeTestsReviewed());
    for (int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        SetFieldVal(field, EnteredZero);
    EXPECT_TRUE(IncomeTestsReviewed());

    QString text;
    IncomeTestDeleteMessage("IT1", text);
    EXPECT_TRUE(text.startsWith("Data exists for this item. \r\n\r\nAre you sure you want to delete it? \r\n\r\n"));
    EXPECT_TRUE(text.contains("tax return at IT1 and you will move to the next item.\r\n\r\nIf you select 'No'"));
}

TEST(IncomeTestHelpers, CategoryAmountsOfTheTwoGrids)
{
    // Rows have six cells, with the category in cell 1 and the amount in cell 2. Row 2 therefore
    // reads cells 2 * 6 + 1 = 13 and 14. "KFQ" takes the "IT6" rows and "KFR" the "O" row; a row
    // of the other category gives 0.
    SetFieldLst(462, new QStringList({"d0", "IT6", "10", "", "", "", "d1", "O", "11", "", "", "", "d2", "IT6",
                                      "12", "", "", ""}));
    EXPECT_EQ(GetOtherDeduction(0, "KFQ"), 10);
    EXPECT_EQ(GetOtherDeduction(2, "KFQ"), 12) << "cells 13 and 14";
    EXPECT_EQ(GetOtherDeduction(1, "KFR"), 11);
    EXPECT_EQ(GetOtherDeduction(1, "KFQ"), 0);
    EXPECT_EQ(GetOtherDeduction(3, "KFQ"), 0) << "past the last row";

    // Rows have eight cells here, and the second has only three, so its 7.5 is left out although
    // the cell exists.
    SetFieldLst(847, new QStringList({"i0", "IT5", "abc", "", "", "", "", "", "i1", "O", "7.5"}));
    EXPECT_EQ(GetCategory2IncomeOther(0, "KFN"), 0) << "no number";
    EXPECT_EQ(GetCategory2IncomeOther(1, "KFO"), 0) << "a ragged row is not read";

    // The plain column sum ignores the category: 10 + 11 + 12 = 33.
    EXPECT_EQ(SumListColumn(462, 2, 6), 33);
    EXPECT_EQ(SumListColumn(847, 2, 8), 0);
    // A field without a list sums to 0.
    EXPECT_EQ(SumListColumn(999, 2, 8), 0);
}

} // namespace IncomeTestHelpersTestUnit
