#include "calc/MedicareLevySurchargeUtilities.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "calc/uCalcMLS.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace MedicareSurchargeTestUnit {

// The M2 screens have been shown and the days are worked out here.
void DaysWorkedOut() { SetFieldChecked(860); }

void SpousePeriod(const QString& from, const QString& to)
{
    SetFieldStr(268, from);
    SetFieldStr(269, to);
}

int LiableDays(double income)
{
    TLiableDays liable{};
    CalculateDaysLiableBaseOnInc(income, liable);
    int count = 0;
    for (bool day : liable)
        count += day ? 1 : 0;
    return count;
}

TEST(MedicareSurcharge, IncomeForSurchargePurposes)
{
    SetFieldVal(96, 50000);
    SetFieldVal(126, 3772); // below the reportable minimum
    SetFieldVal(191, 1000);
    SetFieldVal(2760, 500);
    EXPECT_DOUBLE_EQ(CalculateTaxPayerTotalIncomeForSurcharge(false), 49500);
    EXPECT_DOUBLE_EQ(CalculateTaxPayerTotalIncomeForSurcharge(true), 50500);
    SetFieldVal(126, 3773);
    EXPECT_DOUBLE_EQ(CalculateTaxPayerTotalIncomeForSurcharge(false), 53273);
    // A loss counts as 0, and then exempt income is not added.
    SetFieldVal(96, -100);
    EXPECT_DOUBLE_EQ(CalculateTaxPayerTotalIncomeForSurcharge(true), 3273);

    SetFieldVal(270, 30000);
    SetFieldVal(809, 2000);
    SetFieldVal(808, 3773);
    SetFieldVal(2692, 1000);
    EXPECT_DOUBLE_EQ(CalculateSpouseTotalIncomeForSurcharge(false), 32773);
    EXPECT_DOUBLE_EQ(uCalcIncomeForSurcharge::CalculateSpouseIncomeForSurchargePHIR(), 34773);
    EXPECT_DOUBLE_EQ(uCalcIncomeForSurcharge::CalculateCombinedIncomeForSurchargePHIR(), 3273 + 34773);
}

TEST(MedicareSurcharge, CentsAddUpExactlyAtTheThresholds)
{
    // 89,999.80 + 0.10 + 0.10 is 90,000 on paper but a hair above it in binary.
    SetFieldVal(96, 89999.8);
    SetFieldVal(191, 0.1);
    SetFieldVal(2680, 0.1);
    EXPECT_EQ(CalculateTaxPayerTotalIncomeForSurcharge(true), 90000);
    EXPECT_EQ(GetMLSPercentage(mlsSingle, 0), 0);

    // 20,895.70 + 0.15 + 0.15 is the low-income threshold itself: no day is liable even
    // though the couple is above the family threshold.
    FreeFields(true);
    DaysWorkedOut();
    SetFieldChecked(266);
    SetFieldVal(270, 200000);
    SetFieldVal(96, 20895.7);
    SetFieldVal(191, 0.15);
    SetFieldVal(2680, 0.15);
    EXPECT_EQ(CalculateDaysNotLiable(), 365);

    SetFieldVal(2692, 0.3);
    SetFieldVal(808, 4000.1);
    SetFieldVal(2690, 0.2);
    EXPECT_EQ(CalculateSpouseTotalIncomeForSurcharge(false), 204000);
}

TEST(MedicareSurcharge, Category)
{
    EXPECT_EQ(GetMLSCategoryType(), mlsSingle);
    SetFieldVal(118, 1);
    EXPECT_EQ(GetMLSCategoryType(), mlsFamilyPartYearOrDependants);
    SetFieldVal(118, 0);
    SpousePeriod(QStringLiteral("01/01/2015"), QString());
    EXPECT_EQ(GetMLSCategoryType(), mlsFamilyPartYearOrDependants);
    // A spouse there from the first day who died counts for the whole year.
    SetFieldChecked(1312);
    EXPECT_EQ(GetMLSCategoryType(), mlsFamilyPartYearOrDependants);
    SpousePeriod(QStringLiteral("01/07/2014"), QString());
    EXPECT_EQ(GetMLSCategoryType(), mlsFamilyFullYear);
    // A start that is no date cannot be the first day.
    SpousePeriod(QStringLiteral("31/13/2014"), QString());
    EXPECT_EQ(GetMLSCategoryType(), mlsSingle);
    SetFieldChecked(266);
    EXPECT_EQ(GetMLSCategoryType(), mlsFamilyFullYear);
}

TEST(MedicareSurcharge, RateTiersAroundTheThresholds)
{
    struct TCase {
        uint8_t Category;
        int Children;
        double Income, Rate;
    };
    const TCase cases[] = {
        {mlsSingle, 0, 90000, 0},
        {mlsSingle, 0, 90001, 0.01},
        {mlsSingle, 0, 105000, 0.01},
        {mlsSingle, 0, 105001, 0.0125},
        {mlsSingle, 0, 140000, 0.0125},
        {mlsSingle, 0, 140001, 0.015},
        {mlsFamilyPartYearOrDependants, 1, 180000, 0},
        {mlsFamilyPartYearOrDependants, 1, 180001, 0.01},
        // 1,500 more for each child after the first.
        {mlsFamilyPartYearOrDependants, 3, 183000, 0},
        {mlsFamilyPartYearOrDependants, 3, 183001, 0.01},
        {mlsFamilyPartYearOrDependants, 3, 213000, 0.01},
        {mlsFamilyPartYearOrDependants, 3, 213001, 0.0125},
        {mlsFamilyPartYearOrDependants, 3, 283000, 0.0125},
        {mlsFamilyPartYearOrDependants, 3, 283001, 0.015},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Income);
        FreeFields(true);
        SetFieldVal(118, c.Children);
        SetFieldVal(96, c.Income);
        // The income given is used only while the foreign income offset is worked out.
        EXPECT_EQ(GetMLSPercentage(c.Category, 1e9), c.Rate);
    }

    FreeFields(true);
    SetFieldChecked(2995);
    EXPECT_EQ(GetMLSPercentage(mlsSingle, 90001), 0.01);
    // A couple for the whole year on their combined income.
    FreeFields(true);
    SetFieldVal(96, 100000);
    SetFieldVal(270, 80001);
    EXPECT_EQ(GetMLSPercentage(mlsFamilyFullYear, 0), 0.01);
    EXPECT_EQ(GetMLSPercentage(mlsFamilyPartYearOrDependants, 0), 0);
}

TEST(MedicareSurcharge, SpouseDaysAndDaysGate)
{
    // No dates at all: both read as day 0.
    EXPECT_EQ(GetSpouseDays(), 1);
    EXPECT_EQ(GetMLSDays(mlsSingle), 364);
    SpousePeriod(QStringLiteral("01/01/2015"), QStringLiteral("30/06/2015"));
    EXPECT_EQ(GetSpouseDays(), 181);
    EXPECT_EQ(GetMLSDays(mlsSingle), 184);
    EXPECT_EQ(GetMLSDays(mlsFamilyPartYearOrDependants), 181);
    SpousePeriod(QStringLiteral("30/06/2015"), QStringLiteral("01/01/2015"));
    EXPECT_EQ(GetSpouseDays(), 0);
    SetFieldVal(118, 2);
    EXPECT_EQ(GetMLSDays(mlsSingle), 0);
    EXPECT_EQ(GetMLSDays(mlsFamilyPartYearOrDependants), 365);
    EXPECT_EQ(GetMLSDays(mlsFamilyFullYear), 365);
}

TEST(MedicareSurcharge, TotalOnTheLiableShareOfTheYear)
{
    SetFieldVal(96, 95000);
    EXPECT_DOUBLE_EQ(CalculateMLSTotal(95000), 950);
    DaysWorkedOut();
    SetFieldVal(3021, 100);
    EXPECT_EQ(CalculateDaysNotLiable(), 100);
    EXPECT_NEAR(CalculateMLSTotal(95000), 689.726027397260, 1e-9);

    // Part-year spouse without dependants: both categories' rates on the own income.
    FreeFields(true);
    SpousePeriod(QStringLiteral("01/01/2015"), QStringLiteral("30/06/2015"));
    SetFieldVal(96, 300000);
    EXPECT_DOUBLE_EQ(CalculateMLSTotal(300000), 9000);
    SetFieldVal(96, 150000);
    EXPECT_DOUBLE_EQ(CalculateMLSTotal(150000), 2250);
}

TEST(MedicareSurcharge, DaysLiableWithASpousePeriod)
{
    DaysWorkedOut();
    SpousePeriod(QStringLiteral("01/01/2015"), QStringLiteral("30/06/2015"));
    SetFieldVal(270, 90000);
    // Days 0 to 183 single (100,000 > 90,000), 184 to 364 family (190,000 > 180,000).
    EXPECT_EQ(LiableDays(100000), 365);
    EXPECT_EQ(GetFieldVal(812), 184);
    EXPECT_EQ(GetFieldVal(811), 181);
    EXPECT_EQ(GetFieldVal(814), 365);

    SetFieldVal(270, 0);
    EXPECT_EQ(CalculateDaysNotLiable(100000), 181);
    EXPECT_EQ(GetFieldVal(811), 0);

    // Start equal to end: that day is neither tested nor counted and stays liable.
    SpousePeriod(QStringLiteral("01/01/2015"), QStringLiteral("01/01/2015"));
    TLiableDays liable{};
    CalculateDaysLiableBaseOnInc(50000, liable);
    EXPECT_TRUE(liable[184]);
    EXPECT_FALSE(liable[183]);
    EXPECT_FALSE(liable[185]);
    EXPECT_EQ(CalculateDaysNotLiable(50000), 364);
    EXPECT_EQ(GetFieldVal(814), 0);
}

TEST(MedicareSurcharge, DaysThresholdsFollowTheDependantsAndTheSpouse)
{
    struct TCase {
        int Children;
        bool FullYearSpouse;
        double Income, SpouseIncome;
        int Liable;
    };
    // The income is rounded (halves to even) before it is compared.
    const TCase cases[] = {
        {0, false, 90000, 0, 0},         {0, false, 90000.5, 0, 0},       {0, false, 90001.5, 0, 365},
        {1, false, 180000, 0, 0},        {1, false, 180001, 0, 365},      {3, false, 183000, 0, 0},
        {3, false, 183001, 0, 365},      {0, true, 100000, 80000, 0},     {0, true, 100000, 80001, 365},
        {3, true, 100000, 83000, 0},     {3, true, 100000, 83001, 365},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Children << " " << c.Income << " " << c.SpouseIncome);
        FreeFields(true);
        DaysWorkedOut();
        SetFieldVal(118, c.Children);
        if (c.FullYearSpouse)
            SetFieldChecked(266);
        SetFieldVal(270, c.SpouseIncome);
        EXPECT_EQ(LiableDays(c.Income), c.Liable);
    }
}

TEST(MedicareSurcharge, DaysNotWorkedOutHereAreAllLiable)
{
    SetFieldVal(3021, 365);
    EXPECT_EQ(CalculateDaysNotLiable(200000), 0); // M2 screens not shown yet
    DaysWorkedOut();
    SetFieldChecked(585);
    EXPECT_EQ(CalculateDaysNotLiable(200000), 0);
    EXPECT_TRUE(IsNULL(812));
    EXPECT_TRUE(IsNULL(814));
}

TEST(MedicareSurcharge, LowIncomeAndSeniorThreshold)
{
    DaysWorkedOut();
    SetFieldChecked(266);
    SetFieldVal(270, 200000);
    // Below 20,896 no day is liable, yet the family days are still counted.
    EXPECT_EQ(LiableDays(20000), 0);
    EXPECT_EQ(GetFieldVal(811), 365);
    EXPECT_EQ(LiableDays(30000), 365);

    // A senior's threshold is 33,044.
    SetFieldChecked(4);
    SetFieldStr(27, QStringLiteral("01/01/1948"));
    EXPECT_EQ(LiableDays(30000), 0);
    EXPECT_EQ(GetFieldVal(922), 1);
}

TEST(MedicareSurcharge, DaysEnteredByTheUser)
{
    DaysWorkedOut();
    SetFieldChecked(2669);
    SetFieldVal(2994, 40);
    EXPECT_EQ(CalculateDaysNotLiable(200000), 40);
    EXPECT_TRUE(IsNULL(117));
    SetFieldVal(2994, EnteredZero);
    EXPECT_EQ(CalculateDaysNotLiable(200000), 0);
    EXPECT_EQ(GetFieldVal(117), EnteredZero);
}

TEST(MedicareSurcharge, M2DaysCoveredAnswersTheThresholdQuestion)
{
    SetFieldVal(96, 50000);
    CalculateM2DaysCovered(); // M2 not reached: nothing written
    EXPECT_TRUE(IsNULL(117));

    DaysWorkedOut();
    CalculateM2DaysCovered(); // below the threshold all year
    EXPECT_EQ(GetFieldVal(117), 365);
    EXPECT_TRUE(FieldChecked(925));
    EXPECT_FALSE(FieldChecked(924));

    SetFieldVal(96, 95000);
    SetFieldVal(3021, 100);
    CalculateM2DaysCovered();
    EXPECT_EQ(GetFieldVal(117), 100);
    EXPECT_TRUE(FieldChecked(924));
    EXPECT_FALSE(FieldChecked(925));

    SetFieldVal(3021, 0);
    CalculateM2DaysCovered();
    EXPECT_EQ(GetFieldVal(117), EnteredZero);

    // A part-year spouse leaves the answer as it was.
    SetFieldVal(96, 50000);
    SpousePeriod(QStringLiteral("01/01/2015"), QStringLiteral("30/06/2015"));
    CalculateM2DaysCovered();
    EXPECT_EQ(GetFieldVal(117), 365);
    EXPECT_TRUE(FieldChecked(924));
}

TEST(MedicareSurchargeScreens, DaysEnteredIsLessThanFullYear)
{
    EXPECT_TRUE(DaysEnteredIsLessThanFullYear(QString()));
    EXPECT_TRUE(DaysEnteredIsLessThanFullYear(QStringLiteral("364")));
    EXPECT_FALSE(DaysEnteredIsLessThanFullYear(QStringLiteral("365")));
    // No whole number: answered as nothing entered, never raised.
    EXPECT_TRUE(DaysEnteredIsLessThanFullYear(QStringLiteral("abc")));
    EXPECT_TRUE(DaysEnteredIsLessThanFullYear(QStringLiteral("400.5")));
}

TEST(MedicareSurchargeScreens, DownloadedCoverPeriods)
{
    std::unique_ptr<TM2DatesStatus> status = CheckValidGetDays();
    EXPECT_EQ(status->TotalDays, 0);
    EXPECT_FALSE(status->IsFullYear);

    SetFieldLst(972, new QStringList{
        QStringLiteral("HCF"), QStringLiteral("Health Fund"), QStringLiteral("123"), QStringLiteral("01/07/2014"),
        QStringLiteral("31/12/2014"), QStringLiteral("BUPA"), QStringLiteral("Bupa"), QStringLiteral("456"),
        QStringLiteral("01/12/2014"), QStringLiteral("30/06/2015")});
    status = CheckValidGetDays();
    EXPECT_EQ(status->TotalDays, 365);
    EXPECT_TRUE(status->IsFullYear);

    const QStringList shown = GetDownloadedMedicareLevySurchargeData();
    ASSERT_EQ(shown.size(), 3 + 2 * 6);
    EXPECT_EQ(shown.at(2), QStringLiteral("\r\n"));
    EXPECT_EQ(shown.at(3), QStringLiteral("<X0><T1>Health insurer ID<.><X150>HCF"));
    EXPECT_EQ(shown.at(7), QStringLiteral("<X0><T1>End date<.><X150>31/12/2014"));
    EXPECT_EQ(shown.at(8), QStringLiteral("\r\n"));

    // Days outside the income year are not counted.
    SetFieldLst(972, new QStringList{QString(), QString(), QString(), QStringLiteral("01/06/2015"),
                                     QStringLiteral("31/12/2015")});
    status = CheckValidGetDays();
    EXPECT_EQ(status->TotalDays, 30);
    EXPECT_FALSE(status->IsFullYear);
}

} // namespace MedicareSurchargeTestUnit
