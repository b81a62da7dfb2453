/*
 * Checks how a TPartnershipCollection is loaded from the stored partnership worksheets, summed and
 * saved back. StoreFixture fills two worksheets, Load turns each into a TPartnership, and
 * SaveToFieldsArray writes some of the fields back, which Stored then reads directly from the
 * worksheet list. Throughout, an empty field (null) is kept apart from a zero the user entered,
 * which the store holds as the marker EnteredZero. The worksheets and the installed totals live
 * outside the collection.
 */
#include "core/FieldStore.h"
#include "core/QarnDataPartnerships.h"
#include "core/WorksheetStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PartnershipsTestUnit {

constexpr int Kind = PartnershipWorksheetKind;

void InstallTotals(double vvv, double www)
{
    // Replaces the function that supplies the totals. The lambda copies both values, since it is
    // called after this function has returned.
    SuperCoContributionsTotals() = [vvv, www] { return TSuperCoContributionsTotals{vvv, www}; };
}

// The stored value of a worksheet field; NAN when the worksheet has no record of it.
double Stored(int number, int field)
{
    if (const TWorksheetList* list = WorksheetList(Kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number == number && rec.Field == field)
                return rec.Cell.Value();
    return NAN;
}

// Two partnerships: Alpha with an entered-zero landcare deduction, Beta with none.
void StoreFixture()
{
    // The field calls name no worksheet, so those for one partnership stand between its
    // CreateWorksheet and FreeWorksheet.
    CreateWorksheet(Kind, 1);
    SetFieldStr(710, "Alpha");
    SetFieldVal(711, 100);
    SetFieldVal(712, EnteredZero);
    SetFieldChecked(715);
    SetFieldVal(722, EnteredZero);
    SetFieldVal(723, 250);
    FreeWorksheet(Kind, 1);

    CreateWorksheet(Kind, 2);
    SetFieldStr(710, "Beta");
    SetFieldVal(718, 50);
    SetFieldChecked(720);
    SetFieldVal(724, 12.5);
    FreeWorksheet(Kind, 2);
}

TEST(Partnerships, WithoutWorksheetsTheCollectionIsEmpty)
{
    TPartnershipCollection partnerships;
    partnerships.Load();
    EXPECT_EQ(partnerships.Count(), 0);
    EXPECT_EQ(partnerships.GetSumOfLandcareDeductions(), 0);
    EXPECT_EQ(partnerships.GetSumOfOtherDeductions(), 0);
    // An index outside the collection gives a null pointer.
    EXPECT_EQ(partnerships.GetItems(0), nullptr);
}

TEST(Partnerships, LoadReadsEachWorksheetWithNullsAndRoundedReturnAmounts)
{
    StoreFixture();
    InstallTotals(1234.5, 99.5);
    TPartnershipCollection partnerships;
    partnerships.Load();
    ASSERT_EQ(partnerships.Count(), 2);
    EXPECT_EQ(partnerships.FVVV.Value(), 1234.5);
    EXPECT_EQ(partnerships.FWWW.Value(), 99.5);

    const TPartnership& alpha = *partnerships.GetItems(0);
    EXPECT_EQ(alpha.FName.Value(), "Alpha");
    EXPECT_EQ(alpha.FPPAmount.Value(), 100);
    EXPECT_EQ(alpha.FNPPAmount.Value(), 0); // entered zero reads as 0
    EXPECT_TRUE(alpha.FBusinessIncome.Value());
    EXPECT_FALSE(alpha.FReviewedFlag.Value());
    EXPECT_TRUE(alpha.FShare.IsNull());
    EXPECT_FALSE(alpha.FLandcareDeductions.IsNull());
    // Not null but 0: the user entered a zero. Beta has no record of field 722, and the same
    // member is null there.
    EXPECT_EQ(alpha.FLandcareDeductions.Value(), 0);
    EXPECT_EQ(alpha.FOtherDeductions.Value(), 250);
    EXPECT_FALSE(alpha.FPartnershipLoss.IsNull());
    // The collection keeps 1234.5 as supplied, while each partnership holds it in whole dollars.
    // The half goes up to 1235, not to the even 1234.
    EXPECT_EQ(alpha.FVVV.Value(), 1235);
    EXPECT_EQ(alpha.FWWW.Value(), 100);
    EXPECT_EQ(alpha.FParentWorksheetIndex.Value(), 1);

    const TPartnership& beta = *partnerships.GetItems(1);
    EXPECT_EQ(beta.FShare.Value(), 50);
    EXPECT_TRUE(beta.FReviewedFlag.Value());
    EXPECT_TRUE(beta.FLandcareDeductions.IsNull());
    EXPECT_EQ(beta.FD16Deductions.Value(), 12.5);
    EXPECT_EQ(beta.FVVV.Value(), 1235);
    EXPECT_EQ(beta.FParentWorksheetIndex.Value(), 2);

    EXPECT_EQ(partnerships.GetSumOfOtherDeductions(), 250);
    // The two return amounts are fetched anew on each call: they follow the new totals although
    // the collection was loaded with the old ones.
    InstallTotals(10, 20);
    EXPECT_EQ(partnerships.GetReturnLandcareDeductions(), 10);
    EXPECT_EQ(partnerships.GetReturnOtherDeductions(), 20);
}

TEST(Partnerships, SaveWritesZeroAsEnteredZeroAndLeavesNullsEmpty)
{
    StoreFixture();
    TPartnershipCollection partnerships;
    partnerships.Load();
    // Clearing makes the field null, and saving must then remove the stored 250. The zero set on
    // the next line has to be stored as EnteredZero, or it would look like an empty field.
    partnerships.GetItems(0)->FOtherDeductions.Clear();
    partnerships.GetItems(1)->FD16Deductions.SetValue(0); // worked out as nothing: not null
    partnerships.SaveToFieldsArray();

    EXPECT_DOUBLE_EQ(Stored(1, 722), EnteredZero);
    EXPECT_TRUE(std::isnan(Stored(1, 723)));
    EXPECT_TRUE(std::isnan(Stored(1, 726)));
    EXPECT_TRUE(std::isnan(Stored(2, 722)));
    EXPECT_DOUBLE_EQ(Stored(2, 724), EnteredZero);
    // Fields the collection does not write are kept.
    EXPECT_DOUBLE_EQ(Stored(1, 711), 100);
    EXPECT_DOUBLE_EQ(Stored(2, 718), 50);
    // Saving updates the two existing worksheets and adds no further ones.
    EXPECT_EQ(WorkSheetRecCount(Kind), 2);
}

TEST(Partnerships, SumsLeaveOutEnteredZerosAndCountNullsAsZero)
{
    TPartnershipCollection partnerships;
    partnerships.Add().FLandcareDeductions.SetValue(100);
    // Load would have turned the marker into 0. Set directly it stays in the member, and the sum
    // has to leave it out to come to exactly 100.
    partnerships.Add().FLandcareDeductions.SetValue(EnteredZero);
    partnerships.Add().FLandcareDeductions.Clear();
    partnerships.GetItems(0)->FOtherDeductions.SetValue(7);
    EXPECT_EQ(partnerships.GetSumOfLandcareDeductions(), 100);
    EXPECT_EQ(partnerships.GetSumOfOtherDeductions(), 7);

    TPartnership replacement;
    replacement.FLandcareDeductions.SetValue(5);
    // The replacement takes the place of the item with 100, so the sum falls to 5; the other two
    // items still add nothing.
    partnerships.SetItems(0, replacement);
    EXPECT_EQ(partnerships.GetSumOfLandcareDeductions(), 5);
}

} // namespace PartnershipsTestUnit
