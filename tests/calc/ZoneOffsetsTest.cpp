#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace ZoneOffsetsTestUnit {

void SetList(int field, const QStringList& cells)
{
    ClearField(field);
    ASSERT_TRUE(SetFieldLst(field, new QStringList(cells)));
}

// The zone offset claimed on the eligibility pages: the zone days count.
void ClaimZone() { SetFieldChecked(1461); }

// One dependant of the dependant offset for a full year with no income: 2,535.
void FullYearDependant() { SetList(480, {QStringLiteral("Mum"), QStringLiteral("0"), QStringLiteral("365")}); }

struct TZoneCase {
    const char* Name;
    double Special, ZoneA, ZoneB, Allowance;
    double Offset220, PartSpecial, PartA, PartB;
};

TEST(ZoneOffset, DaysInTheZonesWithoutDependants)
{
    // Base 0: special areas 1,173, zone A 338, zone B 57.
    const TZoneCase cases[] = {
        {"zone A only", 0, 200, 0, 100.5, 238, 0, 338, 0},           // 237.5 rounded up
        {"zone B only", 0, 0, 183, 0, 57, 0, 0, 57},
        {"special areas", 183, 0, 0, 0, 1173, 1173, 0, 0},
        // Zone A gets the 83 days the special areas leave.
        {"special then zone A", 100, 100, 0, 0, 795, 100 * 1173.0 / 183, 83 * 338.0 / 183, 0},
        {"10 special, 200 zone A", 10, 200, 0, 0, 384, 10 * 1173.0 / 183, 173 * 338.0 / 183, 0},
        {"zone A and zone B", 0, 100, 100, 0, 211, 0, 100 * 338.0 / 183, 83 * 57.0 / 183}, // 210.55 up
        {"zone A under 183 days", 0, 90, 0, 0, 167, 0, 90 * 338.0 / 183, 0},   // 166.23 up
        // Rounding up adds 0.49 and rounds halves to even: 337.005 stays 337, 337.01
        // becomes 338 and 336.01 becomes 336.
        {"a fraction below a cent", 0, 183, 0, 0.995, 337, 0, 338, 0},
        {"a cent up to an even dollar", 0, 183, 0, 0.99, 338, 0, 338, 0},
        {"a cent down to an even dollar", 0, 183, 0, 1.99, 336, 0, 338, 0},
        {"no days", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const TZoneCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        ClaimZone();
        SetFieldVal(490, c.Special);
        SetFieldVal(488, c.ZoneA);
        SetFieldVal(489, c.ZoneB);
        SetFieldVal(491, c.Allowance);
        CalculateZoneRebate();
        EXPECT_EQ(GetFieldVal(220), c.Offset220);
        EXPECT_NEAR(GetFieldVal(3044), c.PartSpecial, 1e-9);
        EXPECT_NEAR(GetFieldVal(3042), c.PartA, 1e-9);
        EXPECT_NEAR(GetFieldVal(3043), c.PartB, 1e-9);
        EXPECT_EQ(GetFieldVal(857), c.Offset220);
    }
}

TEST(ZoneOffset, BaseAmountFromDependantsAndSoleCare)
{
    // Notional offsets of the named rows only: 1,000.40 + 0.49 rounds to 1,001.
    SetList(492, {"Kid", "10", "0", "N", "365", "1000.4", "1500", //
                  "", "10", "0", "N", "365", "800", "1500",         //
                  "Other", "12", "0", "N", "365", "-5", "1500"});
    SetFieldVal(479, 365);
    SetFieldVal(478, 10837.79); // truncated below 365 x 28.92 + 282 = 10,837.80
    EXPECT_EQ(CalculateBaseAmount(), 1001 + 1607);
    EXPECT_EQ(GetFieldVal(855), 1001);
    EXPECT_EQ(GetFieldVal(101), 1607);

    // The base enters every rate: zone A 2,608 / 2 + 338, zone B 2,608 x 0.2 + 57 up.
    ClaimZone();
    SetFieldVal(488, 183);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(220), 1642);
    FreeFields(true);
    SetList(492, {"Kid", "10", "0", "N", "365", "1000.4", "1500"});
    ClaimZone();
    SetFieldVal(479, 365);
    SetFieldVal(489, 183);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(220), 579); // 578.6
}

TEST(ZoneOffset, SoleCareAmount)
{
    struct TCase {
        double Days, ChildIncome, Amount;
    };
    const TCase cases[] = {
        {365, 10837.79, 1607}, {365, 10838, 0},  {200, 0, 880},  {200, 6065.99, 880},
        {200, 6066, 0},        {400, 0, 1607},   {0, 0, 0},      {1, 310, 4}, // Round(4.4)
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Days);
        FreeFields(true);
        SetFieldVal(479, c.Days);
        SetFieldVal(478, c.ChildIncome);
        CalculateBaseAmount();
        EXPECT_EQ(GetFieldVal(101), c.Amount);
    }
}

TEST(ZoneOffset, OverseasForcesAndTheAllowance)
{
    // An allowance above the zone offset and no service days: the forces amount is
    // E + D = 0 and the offset 0.
    ClaimZone();
    SetFieldVal(488, 200);
    SetFieldVal(491, 500);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(3045), 0);
    EXPECT_EQ(GetFieldVal(857), -162);
    EXPECT_EQ(GetFieldVal(220), 0);

    // With service days the shortfall no longer counts: E = 10 x 338 / 183 up = 19.
    SetFieldVal(454, 10);
    SetFieldVal(424, 10);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(858), 19);
    EXPECT_EQ(GetFieldVal(3045), 19);
    EXPECT_EQ(GetFieldVal(220), 19);

    // A full Defence Force year keeps the whole zone A rate.
    FreeFields(true);
    SetFieldVal(424, 200);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(3045), 338);
    EXPECT_EQ(GetFieldVal(220), 338);

    // United Nations days leave the sole-care amount out of their base.
    FreeFields(true);
    SetFieldVal(479, 200); // 880
    SetFieldVal(430, 100);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(859), 185); // 100 x 338 / 183 = 184.70 up
    EXPECT_EQ(GetFieldVal(3045), 185);
    EXPECT_EQ(GetFieldVal(220), 185);

    // The greater of the zone and the forces amount.
    ClaimZone();
    SetFieldVal(488, 183); // 880 / 2 + 338 = 778
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(220), 778);
}

TEST(ZoneOffset, NotRecomputedWhileFixed)
{
    SetFieldVal(488, 200);
    SetFieldChecked(2752);
    SetFieldVal(220, 99);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(220), 99);
    EXPECT_TRUE(IsNULL(855));
}

TEST(SeniorOffsetIncomeTest, SinglesAndCouples)
{
    struct TCase {
        const char* Name;
        bool Spouse, Apart;
        double Taxable, SpouseTaxable, SpouseTrust;
        bool Passes;
    };
    const TCase cases[] = {
        {"single at the limit", false, false, 50119, 0, 0, true},
        {"single above", false, false, 50120, 0, 0, false},
        {"couple at the limit", true, false, 40000, 40000, 3580, true},
        {"couple above", true, false, 40000, 40000, 3581, false},
        {"couple apart at the limit", true, true, 50000, 45198, 0, true},
        {"couple apart above", true, true, 50000, 45198.01, 0, false},
        {"spouse income ignored when single", false, false, 50000, 90000, 0, true},
        {"couple at the limit, trust income typed 0", true, false, 50000, 33580, EnteredZero, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        if (c.Spouse)
            SetFieldStr(262, QStringLiteral("Smith"));
        if (c.Apart)
            SetFieldChecked(463);
        SetFieldVal(96, c.Taxable);
        SetFieldVal(270, c.SpouseTaxable);
        SetFieldVal(809, c.SpouseTrust);
        EXPECT_EQ(CheckSATOElilibilty(), c.Passes);
    }
}

TEST(DependantOffsetThreshold, RowsSurviveGoingOverTheThresholdAndBack)
{
    FullYearDependant();
    SetList(481, {QStringLiteral("Mum"), QStringLiteral("100"), QStringLiteral("0")});
    SetFieldChecked(482);
    SetFieldChecked(888);
    SetFieldVal(96, 60000);
    ClearTaxOffsetData();
    for (int field : {222, 483, 2888, 2882})
        EXPECT_EQ(GetFieldVal(field), 2535) << field;

    // A typo puts the income over 150,000: the offset goes, the rows stay.
    SetFieldVal(96, 600000);
    ClearTaxOffsetData();
    for (int field : {222, 483, 2888, 2882})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(GetFieldLst(480)->size(), 3);
    EXPECT_EQ(GetFieldLst(481)->size(), 3);
    EXPECT_TRUE(FieldChecked(482));
    EXPECT_FALSE(FieldChecked(888));

    // Corrected: the offset comes back from the same rows.
    SetFieldVal(96, 60000);
    ClearTaxOffsetData();
    EXPECT_EQ(GetFieldVal(222), 2535);
    EXPECT_EQ(GetFieldVal(2888), 2535);
}

TEST(DependantOffsetThreshold, CoupleOverTheThresholdAndTheKeepBox)
{
    FullYearDependant();
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldChecked(266);
    SetFieldChecked(888);
    SetFieldVal(96, 100000);
    SetFieldVal(270, 50000.01);
    EXPECT_TRUE(TaxPayerOrCombinedATIGreaterThanThreshold(false));
    ClearTaxOffsetData();
    EXPECT_TRUE(IsNULL(222));
    EXPECT_EQ(GetFieldLst(480)->size(), 3);
    EXPECT_TRUE(FieldChecked(888)); // only the taxpayer's own income withdraws the claim

    SetFieldChecked(2751);
    ClearTaxOffsetData();
    EXPECT_EQ(GetFieldVal(222), 2535);

    // Without a spouse's name the spouse's income is not counted.
    ClearField(2751);
    ClearField(262);
    EXPECT_FALSE(TaxPayerOrCombinedATIGreaterThanThreshold(false));
    SetFieldVal(96, 150000);
    EXPECT_FALSE(TaxPayerOrCombinedATIGreaterThanThreshold(false));
    SetFieldVal(96, 150000.01);
    EXPECT_TRUE(TaxPayerOrCombinedATIGreaterThanThreshold(false));
}

TEST(DependantOffsetThreshold, SpouseScreensRecalculateOnlyOnAChange)
{
    FullYearDependant();
    SetFieldVal(819, 1);
    ClaimZone();
    SetFieldVal(488, 200);
    RecalculateT1T8T10(true, true, false, false);
    EXPECT_TRUE(IsNULL(222));
    EXPECT_FALSE(FieldChecked(2755));

    // A spouse now present on the first day is a change even with the same answer.
    RecalculateT1T8T10(true, true, false, true);
    EXPECT_EQ(GetFieldVal(222), 2535);
    EXPECT_FALSE(FieldChecked(2755));
    EXPECT_TRUE(IsNULL(220)); // zone offset not claimed

    SetFieldChecked(888);
    RecalculateT1T8T10(true, false, false, false);
    EXPECT_TRUE(FieldChecked(2755));
    // The dependant offset is part of the zone base: 2,535 / 2 + 338 = 1,605.5 up.
    EXPECT_EQ(GetFieldVal(220), 1606);
}

// An offset that its own page has ruled out is stored as nothing by every routine that
// recomputes it, while its rows and days stay for a changed answer: the dependant
// offset for a non-resident (page 6406), the zone part of the zone offset without the
// zone claim (pages 6202 and 6209).
TEST(OffsetsRuledOutByTheirPages, NoRecomputationBringsThemBack)
{
    const struct {
        const char* name;
        void (*recompute)();
    } recomputations[] = {
        {"dependant offset", [] { CalculateR10Rebate(); }},
        {"threshold clearing", [] { ClearTaxOffsetData(); }},
        {"spouse period changed", [] { RecalculateT1T8T10(true, false, false, false); }},
        {"zone offset", [] { CalculateZoneRebate(); }},
    };
    for (const auto& r : recomputations) {
        SCOPED_TRACE(r.name);
        FreeFields(true);
        FullYearDependant();
        SetFieldVal(96, 60000);
        SetFieldVal(488, 200);
        SetFieldChecked(888);
        SetFieldChecked(3);
        r.recompute();
        for (int field : {222, 483, 2888, 2882, 220, 857})
            EXPECT_TRUE(IsNULL(field)) << field << " " << GetFieldVal(field);
        EXPECT_EQ(GetFieldLst(480)->size(), 3);
        EXPECT_EQ(GetFieldVal(488), 200);
    }

    // A resident again: the offset from the same rows; the zone days count again with
    // the claim, and the dependant offset is part of their base.
    SetFieldUnchecked(3);
    ClearTaxOffsetData();
    EXPECT_EQ(GetFieldVal(222), 2535);
    CalculateZoneRebate();
    EXPECT_TRUE(IsNULL(220));
    ClaimZone();
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(220), 1606); // 2,535 / 2 + 338 up

    // Overseas service is a claim of its own: a full Defence Force year without the zone
    // claim keeps the forces amount.
    SetFieldUnchecked(1461);
    SetFieldVal(424, 200);
    CalculateZoneRebate();
    EXPECT_EQ(GetFieldVal(220), 1606);
    EXPECT_TRUE(IsNULL(857));
}

} // namespace ZoneOffsetsTestUnit
