/*
 * Fills activity worksheets and return fields in the shared store, runs the loss calculation or an
 * income requirement function, and reads the results back. Field numbers are the whole interface:
 * what a test ticks or enters under one number comes out as totals under others, as cells written
 * into the stored worksheets, and as the loss objects the calculation hands out. Worksheets have
 * to be stored before CalculateBusinessLosses runs, and the accessors and SortWorksheets work on
 * what that run built. The income requirement tests need no worksheets; they read plain fields and
 * the loss grid in field 582.
 */
#include "calc/uCalcNCLIncomeTests.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "CalcTestSupport.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace NonCommercialLossTestUnit {

using CalcTestSupport::AddWorksheet;
constexpr int Kind = BusinessActivityWorksheetKind;

// Scans the whole list without stopping, so the last matching cell wins if a number and field
// occur twice. Returns nullptr both when there is no list for the kind and when the cell is
// absent, which is how the tests see that a cell was removed.
const TDataRecord* StoredCell(int number, int field)
{
    const TDataRecord* found = nullptr;
    if (const TWorksheetList* list = WorksheetList(Kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number == number && rec.Field == field)
                found = &rec.Cell;
    return found;
}

void AddActivity(double loss, const std::vector<int>& ticked)
{
    // Numbers run from 1 without gaps, so the next free one is the count plus one.
    const int number = WorkSheetRecCount(Kind) + 1;
    CreateWorksheet(Kind, number);
    // The setters write into the worksheet opened just above, so they must stay between
    // CreateWorksheet and FreeWorksheet.
    SetFieldVal(729, loss);
    for (int field : ticked)
        SetFieldChecked(field);
    FreeWorksheet(Kind, number);
}

void AddTextToWorksheet(int number, int field, const QString& text)
{
    // Opening a number that is already stored adds to that worksheet: the amounts and ticks
    // entered earlier are still there for the calculation afterwards.
    CreateWorksheet(Kind, number);
    SetFieldStr(field, text);
    FreeWorksheet(Kind, number);
}

TEST(NonCommercialLoss, FirstTickedKindDecides)
{
    struct TCase {
        std::vector<int> Ticked;
        QString Type;
    };
    // Several ticks are resolved by a fixed precedence, not by the order of ticking: {715, 714}
    // gives the kind of 714 and {716, 715} that of 715. Field 721 gives way to both 716 and 723,
    // so it decides when it stands alone. No tick at all gives cNCLError.
    const TCase cases[] = {
        {{716, 721}, cNCLTurnoverTest},
        {{721, 723}, cNCLPassiveInvestment},
        {{715, 714}, cNCLArtsBusiness},
        {{716, 715}, cNCLPrimaryProduction},
        {{720, 719}, cNCLOtherAssetsTest},
        {{720}, cNCLCommissionerDiscretion},
        {{721}, cNCLDeferredLoss},
        {{}, cNCLError},
    };
    for (const TCase& c : cases)
        AddActivity(100, c.Ticked);

    TNonCommercialBusinessLossCalculation calculation;
    calculation.CalculateBusinessLosses(false);
    const auto& losses = calculation.NonCommercialBusinessLosses();
    // Has to stop the test on a mismatch, because the loop uses the same index for both the losses
    // and the cases.
    ASSERT_EQ(losses.size(), std::size(cases));
    for (size_t i = 0; i < losses.size(); ++i)
        EXPECT_EQ(losses[i]->TypeOfLoss, cases[i].Type) << i;
    // Only the one deferred activity is deferred; turnover test plus deferred is not.
    EXPECT_EQ(GetFieldVal(2217), 100);
    EXPECT_TRUE(IsNULL(2216));
}

// Field 728 is the primary production part and 729 the other part. Over the three deferred rows
// 2216 gets 100 + 7 = 107 and 2217 gets 50.5 + 200.25 + 3 = 253.75, together 360.75 in 392. The
// split by ownership can come to less: 383 and 391 add up to 350.75, because the 10 of the row
// with neither box ticked goes to neither of them.
TEST(NonCommercialLoss, DeferredTotalsByOwnership)
{
    AddWorksheet(Kind, {{728, 100}, {729, 50.5}}, {711, 721}); // partnership
    AddWorksheet(Kind, {{729, 200.25}}, {712, 721});             // sole trader
    AddWorksheet(Kind, {{728, 7}, {729, 3}}, {721});             // neither
    AddWorksheet(Kind, {{728, 999}}, {711, 716});                // not deferred

    TNonCommercialBusinessLossCalculation calculation;
    calculation.CalculateBusinessLosses(false);
    EXPECT_EQ(GetFieldVal(2216), 107);
    EXPECT_EQ(GetFieldVal(2217), 253.75);
    EXPECT_EQ(GetFieldVal(392), 360.75);
    EXPECT_EQ(GetFieldVal(383), 150.5);
    EXPECT_EQ(GetFieldVal(391), 200.25);

    // The loss amount is written back into each stored worksheet.
    ASSERT_NE(StoredCell(1, 713), nullptr);
    EXPECT_EQ(StoredCell(1, 713)->Value(), 150.5);
    const auto& losses = calculation.NonCommercialBusinessLosses();
    EXPECT_EQ(losses[0]->PartnershipOrSole, QStringLiteral("Partnership"));
    EXPECT_EQ(losses[1]->PartnershipOrSole, QStringLiteral("Sole trader"));
    // Without an ownership tick the text is a single space, not an empty string.
    EXPECT_EQ(losses[2]->PartnershipOrSole, QStringLiteral(" "));
    EXPECT_EQ(losses[0]->LossAmount, QStringLiteral("150.5"));
    EXPECT_EQ(losses[0]->PPLossAmount, QStringLiteral("100"));
    EXPECT_EQ(losses[0]->NPPLossAmount, QStringLiteral("50.5"));
    EXPECT_TRUE(losses[0]->NetDefLoss.isEmpty());

    // A second pass starts the totals again.
    calculation.CalculateBusinessLosses(false);
    // Totals that merely accumulated would now read 301 and 214.
    EXPECT_EQ(GetFieldVal(383), 150.5);
    EXPECT_EQ(GetFieldVal(2216), 107);
}

TEST(NonCommercialLoss, DeferredPartnershipWithoutLossShowsEnteredZero)
{
    AddWorksheet(Kind, {}, {711, 721});
    TNonCommercialBusinessLossCalculation calculation;
    calculation.CalculateBusinessLosses(false);
    // A deferred partnership activity without amounts still marks its total as entered, while the
    // sole trader total, which no activity touched, stays null.
    EXPECT_EQ(GetFieldVal(383), EnteredZero);
    EXPECT_TRUE(IsNULL(391));
}

// Worksheet 1 has the discretion box 720 ticked, worksheet 2 has 721 instead. Both get the same
// ruling texts, so the tick alone explains why one keeps them and the other loses them, in the
// loss object and in the stored cells alike.
TEST(NonCommercialLoss, RulingKeptOnlyWithCommissionersDiscretion)
{
    AddWorksheet(Kind, {{725, 2.5}}, {720});
    AddWorksheet(Kind, {{725, 3.5}}, {721});
    for (int number : {1, 2}) {
        AddTextToWorksheet(number, 724, QStringLiteral(" PR "));
        AddTextToWorksheet(number, 727, QStringLiteral("2014"));
        AddTextToWorksheet(number, 726, QStringLiteral("123 "));
    }

    TNonCommercialBusinessLossCalculation calculation;
    calculation.CalculateBusinessLosses(false);
    const TNonCommercialBusinessLoss* kept = calculation.BusinessLossActivity1();
    const TNonCommercialBusinessLoss* cleared = calculation.BusinessLossActivity2();
    // The parts are trimmed when joined, but the code on its own keeps its spaces, as the next
    // check shows.
    EXPECT_EQ(kept->RullingDescription, QStringLiteral("PR2014/123"));
    EXPECT_EQ(kept->RullingCode, QStringLiteral(" PR "));
    EXPECT_TRUE(cleared->RullingDescription.isEmpty());
    EXPECT_TRUE(cleared->RullingYear.isEmpty());
    EXPECT_NE(StoredCell(1, 724), nullptr);
    EXPECT_EQ(StoredCell(2, 724), nullptr);
    EXPECT_EQ(StoredCell(2, 726), nullptr);
    // Halves to even.
    EXPECT_EQ(kept->DeferredFromPriorYear, QStringLiteral("2"));
    EXPECT_EQ(cleared->DeferredFromPriorYear, QStringLiteral("4"));
}

TEST(NonCommercialLoss, SortAndActivityAccessors)
{
    // The amounts differ by 40 cents, so a comparison in whole dollars would see a tie. They are
    // entered smallest first, so the sort has to move them to pass.
    AddWorksheet(Kind, {{729, 100}});
    AddWorksheet(Kind, {{729, 100.4}});
    TNonCommercialBusinessLossCalculation calculation;
    calculation.CalculateBusinessLosses(false);
    // Asking for an activity beyond the last one gives nullptr, so callers have to test the
    // result.
    EXPECT_EQ(calculation.BusinessLossActivity3(), nullptr);
    calculation.SortWorksheets();
    EXPECT_EQ(calculation.BusinessLossActivity1()->LossAmount, QStringLiteral("100.4"));
    EXPECT_EQ(calculation.BusinessLossActivity2()->LossAmount, QStringLiteral("100"));
}

TEST(NonCommercialLoss, ClearingTheReturnItemsOnlyWhenAsked)
{
    SetFieldStr(227, QStringLiteral("Farm"));
    SetFieldStr(2090, QStringLiteral("X"));
    SetFieldLst(582, new QStringList{QStringLiteral("row")});
    SetFieldVal(383, 5);

    TNonCommercialBusinessLossCalculation calculation;
    // There are no worksheets here, yet the old total in 383 is cleared by either call. The
    // descriptive items and the loss grid go only when the argument is true.
    calculation.CalculateBusinessLosses(false);
    EXPECT_FALSE(IsNULL(227));
    EXPECT_TRUE(IsNULL(383));
    calculation.CalculateBusinessLosses(true);
    EXPECT_TRUE(IsNULL(227));
    EXPECT_TRUE(IsNULL(2090));
    EXPECT_TRUE(IsNULL(582));
}

// A loss grid row: type in cell 2, loss amount in cell 5 of 15.
void AddLossRow(QStringList& grid, const QString& type, const QString& loss)
{
    QStringList row;
    // The cells must exist before they are assigned by index, since operator[] does not extend a
    // list.
    for (int i = 0; i < 15; ++i)
        row << QString();
    row[2] = type;
    row[5] = loss;
    grid << row;
}

void SetP9Losses(double losses)
{
    auto* grid = new QStringList;
    // QString::number keeps six significant digits by default, so larger or finer amounts would
    // reach the grid rounded.
    AddLossRow(*grid, cNCLTurnoverTest, QString::number(losses));
    SetFieldLst(582, grid);
}

// 100 + 20.5 = 120.5: the three rows of 1000 have types that do not count, and the blank amount of
// the last row adds nothing.
TEST(NCLIncomeRequirement, P9LossesCountCodesOneToSeven)
{
    auto* grid = new QStringList;
    AddLossRow(*grid, cNCLTurnoverTest, QStringLiteral("100"));
    AddLossRow(*grid, cNCLPrimaryProduction, QStringLiteral("20.5"));
    AddLossRow(*grid, cNCLPassiveInvestment, QStringLiteral("1000"));
    AddLossRow(*grid, cNCLDeferredLoss, QStringLiteral("1000"));
    AddLossRow(*grid, cNCLError, QStringLiteral("1000"));
    AddLossRow(*grid, cNCLProfitsTest, QString());
    SetFieldLst(582, grid);
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(GetP9Losses()), 120.5);
}

TEST(NCLIncomeRequirement, ResidentStartNeverBelowZero)
{
    struct TCase {
        double TaxableIncome, P9Losses, Expected;
    };
    // The losses are added back before the floor applies: -20000 + 30000 = 10000, while -20000 +
    // 10000 = -10000 becomes 0.
    const TCase cases[] = {{-20000, 30000, 10000}, {-20000, 10000, 0}, {50000, 0, 50000}};
    for (const TCase& c : cases) {
        // Clears the income and grid of the case before.
        FreeFields(true);
        SetFieldVal(96, c.TaxableIncome);
        SetP9Losses(c.P9Losses);
        EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateNCLResident()), c.Expected) << c.TaxableIncome << " " << c.P9Losses;
    }
}

TEST(NCLIncomeRequirement, AdditionsAndCarriedForwardLosses)
{
    SetFieldVal(96, 10000);
    SetFieldVal(126, 3772); // below the threshold: left out
    // The four additions are 1, 2, 4 and 8, so a wrong sum of 15 tells which of them was left out.
    SetFieldVal(2680, 1);
    SetFieldVal(214, 2);
    SetFieldVal(2683, 4);
    SetFieldVal(2684, 8);
    // Losses count net of the part already applied: 2040 less 208 is 400, and 2041 less 209 is 30.
    SetFieldVal(2040, 500);
    SetFieldVal(208, 100);
    SetFieldVal(2041, 50);
    SetFieldVal(209, 20);
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateNCLResident()), 10000 + 15 - 400 - 30);
    SetFieldVal(126, 3773); // in full, not grossed down
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateNCLResident()), 10000 + 3773 + 15 - 400 - 30);

    // The non-resident start leaves out interest and dividends, adds their deductions.
    SetFieldVal(89, 100);
    SetFieldVal(2686, 200);
    SetFieldVal(73, 1000);
    SetFieldVal(75, 2000);
    SetFieldVal(76, 3000);
    SetFieldVal(77, 1000);
    SetFieldVal(2006, 500);
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateNCLNonResident()), 10000 + 300 - 7500 + 3773 + 15 - 400 - 30);
    // The start is now 10000 + 300 - 26500, which is negative and becomes 0 before the additions
    // and losses are applied. A floor on the final sum would give 0 instead of 3358.
    SetFieldVal(73, 20000);
    EXPECT_DOUBLE_EQ(MoneyMath::ToDollars(CalculateNCLNonResident()), 3773 + 15 - 400 - 30);
}

} // namespace NonCommercialLossTestUnit
