/*
 * Runs the cascades that clear, restore or recompute groups of fields when one answer changes. The
 * tests fill the global field store, call a cascade and read fields and review labels back, while
 * lambdas put into CalcHooks() record or imitate the recalculations. Within a test the later steps
 * build on what the earlier ones left in the store, so their order matters.
 */
#include "core/CalcHooks.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"

#include <QtCore/QStringList>
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace DependentFieldCascadesTestUnit {

const int VerificationFields[] = {1472, 2169, 1474, 1475, 1483, 1476, 1477, 1487, 1488, 1489};

TEST(DependentFieldCascades, ClearSpouseDetails)
{
    QStringList calls;
    CalcHooks().CalculateZoneRebate = [&] { calls << "zone"; };
    CalcHooks().CalculateR10Rebate = [&] { calls << "R10"; };
    CalcHooks().CalcTotals = [&] { calls << "totals"; };
    const int filled[] = {249, 262, 265, 268, 269, 1312, 465, 808, 218, 1311, 103, 2755, 2074, 2077, 2075};
    for (int field : filled)
        qarn::test::FillField(field);
    SetFieldChecked(266);
    SetFieldChecked(250);

    ClearSpouseDetails();
    for (int field : filled)
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_FALSE(FieldChecked(266));
    EXPECT_FALSE(FieldChecked(250));
    // The cascade does not just empty fields: 819 is written and ends at 6.
    EXPECT_EQ(GetFieldVal(819), 6);
    EXPECT_EQ(calls, QStringList({"zone", "R10", "totals"}));

    // The recorded calls must be emptied here, or the three from the first pass would hide whether
    // the second pass made any.
    calls.clear();
    CGTModuleActive = true;
    SetFieldStr(262, "X");
    ClearSpouseDetails();
    EXPECT_TRUE(IsNULL(262));
    EXPECT_TRUE(calls.isEmpty()) << "no offsets or totals inside the capital gains module";
}

TEST(DependentFieldCascades, UpdateSpouseTFNKeepsTheNumberWhileThereIsASpouseAtYearEnd)
{
    // 262 filled and 269 empty is enough to keep the three parts; a date in 269 one day before 30
    // June 2015 then empties them.
    SetFieldStr(262, "Smith");
    for (int field : {2074, 2077, 2075})
        SetFieldStr(field, "1");
    UpdateSpouseTFN();
    EXPECT_EQ(GetFieldStr(2074) + GetFieldStr(2077) + GetFieldStr(2075), "111");
    SetFieldStr(269, "29/06/2015");
    UpdateSpouseTFN();
    EXPECT_TRUE(IsNULL(2074) && IsNULL(2077) && IsNULL(2075));
}

TEST(DependentFieldCascades, ResidencyCascadeBothWays)
{
    InitialiseReviewLabels();
    bool recomputed = false;
    CalcHooks().CalculateMedicalExpensesOffsetTotals = [&] {
        recomputed = true;
        SetFieldVal(221, 120);
    };
    SetFieldChecked(2455);
    CascadeResidency_Changes(true);
    EXPECT_TRUE(recomputed);
    EXPECT_TRUE(DisplayReviewLabel("TQT8_01"));
    EXPECT_TRUE(DisplayReviewLabel("TQ40_01"));

    // Raised by hand, so that the check below proves the cascade also takes this label down.
    MakeReviewLabelVisible("TQ42_01");
    CascadeResidency_Changes(false);
    EXPECT_TRUE(IsNULL(221));
    for (const char* key : {"TQT8_01", "TQ40_01", "TQ42_01"})
        EXPECT_FALSE(DisplayReviewLabel(key)) << key;

    // 2455 is still checked from above, so 2576 alone makes the difference.
    SetFieldChecked(2576);
    CascadeResidency_Changes(true);
    EXPECT_FALSE(DisplayReviewLabel("TQT8_01")) << "2576 keeps the labels down";
}

TEST(DependentFieldCascades, VerificationStore)
{
    for (int field : VerificationFields)
        SetFieldStr(field, "kept");
    // With nothing saved, a restore blanks the fields instead of leaving their present text.
    RestoreSavedVerificationData();
    for (int field : VerificationFields)
        EXPECT_EQ(GetFieldStr(field), "") << "nothing saved: " << field;

    SetFieldStr(1474, "01/01/1980");
    SetFieldStr(1489, "last");
    SaveCurrentVerificationData();
    ClearField(1474);
    ClearField(1489);
    RestoreSavedVerificationData();
    EXPECT_EQ(GetFieldStr(1474), "01/01/1980");
    EXPECT_EQ(GetFieldStr(1489), "last");
    ClearSavedVerificationData();
    RestoreSavedVerificationData();
    EXPECT_EQ(GetFieldStr(1474), "");

    // The last restore blanked all ten fields, so no data is left; one filled field, 1488, is
    // enough to turn the answer.
    EXPECT_FALSE(VerificationDataExists());
    SetFieldStr(1488, "x");
    EXPECT_TRUE(VerificationDataExists());
    // 3016 by itself does not count as verified; 1481 must be filled too.
    SetFieldChecked(3016);
    EXPECT_FALSE(HasVerifiedWithLegacyAuth());
    SetFieldStr(1481, "REG1");
    EXPECT_TRUE(TaxpayerHasVerifiedIdentity());
    EXPECT_TRUE(HasVerifiedWithLegacyAuth());
    SetFieldStr(1482, "secret");
    ClearServerCommunicationData();
    EXPECT_EQ(GetFieldStr(1482), "");
}

} // namespace DependentFieldCascadesTestUnit
