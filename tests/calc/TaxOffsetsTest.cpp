#include "calc/CalcOffsets.h"
#include "calc/CalcTaxpayerQueries.h"
#include "calc/Calculat.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace TaxOffsetsTestUnit {

// A senior (box 4, aged 67 at the end of the year).
void Senior()
{
    SetFieldChecked(4);
    SetFieldStr(27, QStringLiteral("01/01/1948"));
}

void Spouse()
{
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldStr(265, QStringLiteral("01/01/1950"));
    SetFieldChecked(266);
}

TEST(SeniorsOffset, SingleCodeShadesOutByTheRebateIncome)
{
    struct TCase {
        double RebateIncome, Offset;
    };
    const TCase cases[] = {
        {32279, 2230},
        {40000, 1265},  // 2,230 - 965.125 rounded up
        {40006.92, 1264}, // 1,264.01 + 0.49 is a tie that stays at the even dollar
        {40006.96, 1264}, // 1,264.005: half a cent is not rounded up
        {40006.88, 1265}, // 1,264.015 + 0.49 passes the half
        {50118, 1},     // 0.125 left is rounded up
        {50119, 0},     // the cut-out comes first
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.RebateIncome);
        FreeFields(true);
        SetFieldStr(103, QStringLiteral("A"));
        SetFieldVal(96, c.RebateIncome);
        EXPECT_EQ(CalculateSAPTO(), c.Offset);
    }
    FreeFields(true);
    SetFieldVal(96, 20000);
    EXPECT_EQ(CalculateSAPTO(), 0); // no code
    SetFieldStr(103, QStringLiteral("F"));
    EXPECT_EQ(CalculateSAPTO(), 0);
}

TEST(SeniorsOffset, CoupleCodesWithTheSpouseUnusedOffset)
{
    // Code E (no transfer): threshold 18,200 + 10,774 = 28,974; reduction RoundDown(128.25).
    SetFieldStr(103, QStringLiteral("E"));
    SetFieldVal(96, 28974);
    EXPECT_EQ(CalculateSAPTO(), 1602);
    SetFieldVal(96, 30000);
    EXPECT_EQ(CalculateSAPTO(), 1474);
    // Half the couple's income at the cut-out.
    SetFieldVal(270, 83580 - 30000);
    EXPECT_EQ(CalculateSAPTO(), 0);

    // Code B with a resident spouse earning 5,000: the whole 2,040 is transferred; the
    // threshold passes 37,000 and becomes ceil(13,533 / 0.34) = 39,803.
    FreeFields(true);
    SetFieldStr(103, QStringLiteral("B"));
    SetFieldChecked(2);
    SetFieldVal(270, 5000);
    SetFieldVal(96, 40000);
    EXPECT_EQ(CalculateSAPTO(), 4056); // 4,080 - RoundDown(24.625)
}

TEST(SeniorsOffset, SpouseUnusedOffset)
{
    EXPECT_EQ(CalculateSpouseUnusedTaxOffset(QLatin1Char('C'), MoneyMath::TAmount(20400000)).TenThousandths(), 0);
    EXPECT_EQ(CalculateSpouseUnusedTaxOffset(QLatin1Char('B'), MoneyMath::TAmount(20400000)).TenThousandths(), 0); // no residency answer

    SetFieldChecked(2);
    SetFieldVal(270, 4000);
    SetFieldVal(272, 2000);
    EXPECT_EQ(CalculateSpouseUnusedTaxOffset(QLatin1Char('B'), MoneyMath::TAmount(20400000)).TenThousandths(), 20400000);
    SetFieldVal(270, 8000);
    EXPECT_EQ(CalculateSpouseUnusedTaxOffset(QLatin1Char('B'), MoneyMath::TAmount(20400000)).TenThousandths(), 14400000); // less 0.15 x 4,000
    SetFieldVal(270, 100000);
    EXPECT_EQ(CalculateSpouseUnusedTaxOffset(QLatin1Char('D'), MoneyMath::TAmount(16020000)).TenThousandths(), 0);

    // A non-resident whose spouse has no pensions (both entered as zero).
    FreeFields(true);
    SetFieldChecked(3);
    SetFieldVal(271, EnteredZero);
    SetFieldVal(272, EnteredZero);
    SetFieldVal(270, 2000);
    EXPECT_EQ(CalculateSpouseUnusedTaxOffset(QLatin1Char('B'), MoneyMath::TAmount(20400000)).TenThousandths(), 13900000); // less 0.325 x 2,000
}

TEST(BeneficiaryOffset, AddsFortyNineCentsAndRoundsHalvesToEven)
{
    struct TCase {
        double Allowances, Offset;
    };
    const TCase cases[] = {
        {6000, 0},
        {10000, 600},    // 600.49
        {6003.40, 1},    // 0.51 + 0.49
        {6013.40, 2},    // 2.01 + 0.49 = 2.5
        {6033.40, 6},    // 5.01 + 0.49 = 5.5
        {40000, 5550},   // 5,100 + 450 above 37,000
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Allowances);
        SetFieldVal(65, c.Allowances);
        EXPECT_EQ(CalculateBeneficiaryTaxOffset(), c.Offset);
    }
}

TEST(LowIncomeOffset, TaperAndRoundingUpToCents)
{
    struct TCase {
        double TaxableIncome, Offset;
    };
    const TCase cases[] = {
        {20000, 445},     {37000, 445},
        {37000.01, 445},  // 444.9998 rounds up to whole cents
        {50000, 250},     {66666, 0.01},
        {66667, 0},
    };
    ResidentFlag = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.TaxableIncome);
        SetFieldVal(96, c.TaxableIncome);
        EXPECT_DOUBLE_EQ(CalculateLowIncomeTaxOffset(), c.Offset);
    }
    ResidentFlag = false;
    SetFieldVal(96, 20000);
    EXPECT_EQ(CalculateLowIncomeTaxOffset(), 0);
}

TEST(LowIncomeOffset, MinorCappedAtTheTaxOnExceptedIncome)
{
    ResidentFlag = true;
    MinorFlag = true;
    TaxFreeThreshold = 18200;
    SetFieldStr(122, QStringLiteral("M"));
    SetFieldVal(121, 20000);
    SetFieldVal(96, 20300);
    // Tax 399 on 20,300 less its share on the 300 of eligible income: 393.10.
    EXPECT_DOUBLE_EQ(CalculateLowIncomeTaxOffset(), 393.10);
    SetFieldVal(121, 19800); // eligible 500 is above 416: no cap
    EXPECT_DOUBLE_EQ(CalculateLowIncomeTaxOffset(), 445);
}

TEST(LifeInsuranceBonusOffset, CodesAndListEntries)
{
    SetFieldVal(200, 1000);
    SetFieldStr(201, QStringLiteral("f"));
    EXPECT_DOUBLE_EQ(CalculateLifeInsuranceBonusOffset(), 300);
    SetFieldStr(201, QStringLiteral("B"));
    EXPECT_EQ(CalculateLifeInsuranceBonusOffset(), 0);
    SetFieldStr(201, QStringLiteral("C"));
    EXPECT_EQ(CalculateLifeInsuranceBonusOffset(), 0); // no list
    SetFieldLst(540, new QStringList{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("A"),
                                     QStringLiteral("2"), QStringLiteral("200"), QStringLiteral("b"),
                                     QStringLiteral("3"), QStringLiteral("50.10"), QStringLiteral("f"),
                                     QStringLiteral("4"), QStringLiteral("abc"), QStringLiteral("A"),
                                     QStringLiteral("5"), QString(), QStringLiteral("A"),
                                     QStringLiteral("6"), QStringLiteral("999")});
    EXPECT_DOUBLE_EQ(CalculateLifeInsuranceBonusOffset(), 45.03);
}

TEST(LastOffset, UsedAndUnusedParts)
{
    SetFieldVal(661, 1000);
    SetFieldVal(679, 445);
    SetFieldVal(684, 300);
    SetFieldVal(686, 0.004); // too small to count
    SetFieldVal(2073, 500);
    SetFieldVal(2098, 1);
    CalculateCCR_TaxOffset_Components();
    EXPECT_DOUBLE_EQ(GetFieldVal(2097), 255);
    EXPECT_TRUE(IsNULL(2098)); // no spouse at the end of the year

    SetFieldStr(262, QStringLiteral("Smith"));
    CalculateCCR_TaxOffset_Components();
    EXPECT_DOUBLE_EQ(GetFieldVal(2098), 245);
}

TEST(SeniorsOffsetCode, ReEvaluationKeepsASingleSeniorsCode)
{
    struct TCase {
        const char* Code;
        bool SeniorOrPensioner, WithSpouse, Kept;
    };
    const TCase cases[] = {
        {"A", true, false, true}, // no spouse needed for the single code
        {"B", true, false, false},
        {"B", true, true, true},
        {"A", false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        FreeFields(true);
        SetFieldStr(103, QString::fromLatin1(c.Code));
        SetFieldStr(1311, QStringLiteral("V"));
        if (c.SeniorOrPensioner)
            Senior();
        if (c.WithSpouse)
            Spouse();
        ReEvaluateBNCAndGTQ();
        EXPECT_EQ(IsNotNULL(103), c.Kept);
        EXPECT_EQ(IsNotNULL(1311), c.Kept);
    }

    // A pension keeps the code of a taxpayer too young for the age test.
    FreeFields(true);
    SetFieldStr(103, QStringLiteral("A"));
    SetFieldVal(67, 1000);
    ReEvaluateBNCAndGTQ();
    EXPECT_EQ(GetFieldStr(103), QStringLiteral("A"));
}

TEST(TaxpayerQueries, SeniorAndSpouseTests)
{
    using namespace CalcTaxpayerQueries;
    SetFieldChecked(4);
    SetFieldStr(27, QStringLiteral("01/01/1953")); // 62
    SetFieldStr(1311, QStringLiteral("V"));
    EXPECT_TRUE(IsSeniorAustralian(1311));
    EXPECT_EQ(GetFieldVal(922), 1);
    SetFieldStr(1311, QStringLiteral("W"));
    EXPECT_FALSE(IsSeniorAustralian(1311));
    EXPECT_EQ(GetFieldVal(922), 2);
    EXPECT_TRUE(IsTaxPayerSeniorAustVeteran());
    SetFieldUnchecked(4);
    EXPECT_FALSE(IsTaxPayerSeniorAustVeteran());

    EXPECT_FALSE(HadSpouseAtYearEnd());
    SetFieldStr(262, QStringLiteral("Smith"));
    EXPECT_TRUE(HadSpouseAtYearEnd());
    SetFieldStr(269, QStringLiteral("30/06/2015"));
    EXPECT_TRUE(HadSpouseAtYearEnd());
    SetFieldStr(269, QStringLiteral("29/06/2015"));
    EXPECT_FALSE(HadSpouseAtYearEnd());

    EXPECT_FALSE(HasSpouse()); // no date of birth
    SetFieldStr(265, QStringLiteral("01/01/1950"));
    EXPECT_FALSE(HasSpouse()); // neither the full year nor all part-year answers
    SetFieldStr(268, QStringLiteral("01/07/2014"));
    SetFieldChecked(267);
    EXPECT_TRUE(HasSpouse());
}

} // namespace TaxOffsetsTestUnit
