#include "calc/CalcEstimate.h"
#include "calc/CalcTotals.h"
#include "calc/Calculat.h"
#include "CalcTotalsFixture.h"
#include "CalcTotalsTestSupport.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace TaxEstimateTestUnit {

using CalcTotalsTestSupport::AddRecord;
using CalcTotalsTestSupport::SetGrid;

constexpr double EZ = EnteredZero;
const QString Owing = QStringLiteral("Your estimated amount owing to the KVO");
const QString Refund = QStringLiteral("Your estimated refund");

double Val(int field) { return GetFieldVal(field, false); }

void ResidentAdult()
{
    SetFieldChecked(2);
    SetFieldStr(27, QStringLiteral("01/07/1975"));
}

// One payment summary: gross salary and tax withheld, as the salary screen keeps it.
void Salary(const QString& gross, const QString& withheld)
{
    SetGrid(Y1Grid::Field, Y1Grid::Cells, {{QStringLiteral("51824753556"), QStringLiteral("Employer"), gross, QString(), QString(),
                       QString(), withheld}});
}

void ExpectOwing()
{
    EXPECT_EQ(GetFieldStr(699), Owing);
    EXPECT_EQ(GetFieldStr(1699), QStringLiteral("<C10>") + Owing);
}

void ExpectRefund()
{
    EXPECT_EQ(GetFieldStr(699), Refund);
    EXPECT_EQ(GetFieldStr(1699), QStringLiteral("<C3>") + Refund);
}

TEST(TaxEstimate, EmptyReturnOwesNothingAndForgetsTheLastRun)
{
    // What a previous run left, in the wrong kinds too.
    for (int field = 661; field <= 698; ++field)
        SetFieldVal(field, 100);
    SetFieldVal(1405, 7);
    SetFieldStr(91, QStringLiteral("stale"));
    SetFieldStr(699, QStringLiteral("Old result"));

    EstimateTaxRet();

    for (int field = 661; field <= 698; ++field) {
        SCOPED_TRACE(field);
        EXPECT_EQ(FieldType(field), dtCurrencyCnt);
        EXPECT_EQ(Val(field), field == 675 ? EZ : 0);
    }
    for (int field = 1401; field <= 1420; ++field) {
        EXPECT_EQ(FieldType(field), dtCurrencyCnt) << field;
        EXPECT_EQ(Val(field), 0) << field;
    }
    EXPECT_EQ(Val(883), 0); // not a resident: no tax-free threshold
    EXPECT_EQ(FieldType(91), dtCurrencyCnt);
    EXPECT_EQ(Val(91), EZ);
    ExpectOwing();

    // A resident with nothing entered has the threshold and an offset with no tax to use it on.
    FreeFields(true);
    SetFieldChecked(2);
    EstimateTaxRet();
    EXPECT_EQ(Val(883), 18200);
    EXPECT_EQ(Val(679), 445);
    EXPECT_EQ(Val(670), 0);
    EXPECT_EQ(Val(91), EZ);
    EXPECT_EQ(Val(675), EZ);
    ExpectOwing();
}

TEST(TaxEstimate, OffsetsBeyondTheTaxAreCappedWhileRefundableOnesCountInFull)
{
    // Non-resident, taxable income 2,000: tax 650, no levy, no low income offset.
    SetFieldChecked(3);
    SetFieldVal(96, 2000);
    SetFieldVal(1701, 1000); // non-refundable
    SetFieldVal(2910, 50);   // private health insurance, refundable
    SetFieldVal(2897, 30);   // other refundable offsets
    SetFieldVal(2891, 123);  // an unused foreign offset left by an earlier run

    EstimateTaxRet();

    EXPECT_EQ(Val(661), 650);
    EXPECT_EQ(Val(664), 650);
    EXPECT_EQ(Val(692), 1080);
    EXPECT_EQ(Val(670), 730); // 650 + 50 + 30
    EXPECT_EQ(Val(671), 730);
    // No foreign offset was left over in this run.
    EXPECT_EQ(Val(2891), 0);
    EXPECT_EQ(Val(91), -80);
    EXPECT_EQ(Val(675), 80);
    ExpectRefund();
}

// Resident, taxable income 23,896: tax 1,082.24 (5,696 x 0.19), Medicare levy 300 (10 % of
// the 3,000 above 20,896), low income offset 445.
void ShadeInResident()
{
    ResidentAdult();
    SetFieldVal(96, 23896);
}

TEST(TaxEstimate, UnusedForeignIncomeTaxOffsetPaysTheLevies)
{
    struct TCase {
        double OtherOffsets, Unused, Used;
        double Result;
    };
    // Foreign tax paid 500 below the de minimis cap: the foreign offset is 500.
    const TCase cases[] = {
        // 445 + 500 + 337.24 = 1,282.24: 200 above the tax, all of it taken by the levy.
        {337.24, 0, 1282.24, 100},
        // 445 + 500 + 1,000: the whole 500 is left over; 300 pays the levy, 200 stays unused.
        {1000, 200, 1382.24, EZ},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.OtherOffsets);
        FreeFields(true);
        ShadeInResident();
        SetFieldVal(183, 5000);
        SetFieldVal(1561, 500);
        SetFieldVal(2661, 500); // foreign tax available, as the item totals leave it
        SetFieldVal(1701, c.OtherOffsets);
        SetFieldVal(2891, 999);

        EstimateTaxRet();

        EXPECT_EQ(Val(661), 1082.24);
        EXPECT_EQ(Val(662), 300);
        EXPECT_EQ(Val(664), 1382.24);
        EXPECT_EQ(Val(192), 500);
        EXPECT_EQ(Val(2891), c.Unused);
        EXPECT_EQ(Val(670), c.Used);
        EXPECT_EQ(Val(91), c.Result);
        EXPECT_EQ(Val(675), c.Result);
        ExpectOwing();
    }
}

// Fringe benefits join the surcharge base in dollars from 3,773 on: in the foreign
// income tax offset's Medicare with and without the foreign income they add 37.73 of
// surcharge at 1 %.
TEST(TaxEstimate, FringeBenefitsAtTheThresholdJoinTheForeignOffsetsSurchargeInDollars)
{
    struct TCase {
        double FringeBenefits, Surcharge, ForeignOffset;
    };
    // 37 % of 20,000 + 2 % levy + 1 % surcharge on 100,000 (none on 80,000).
    const TCase cases[] = {{3772, 1000, 8800}, {3772.99, 1000, 8800}, {3773, 1037.73, 8837.73}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FringeBenefits);
        FreeFields(true);
        ResidentAdult();
        Salary(QStringLiteral("80000"), QStringLiteral("20000"));
        SetFieldVal(183, 20000);  // other net foreign source income
        SetFieldVal(1561, 15000); // its foreign tax
        SetFieldChecked(860);    // M2 answered: no whole-year cover
        SetFieldVal(126, c.FringeBenefits);
        CalcTotals();
        EstimateTaxRet();
        EXPECT_EQ(Val(666), c.Surcharge);
        EXPECT_EQ(Val(192), c.ForeignOffset);
    }
}

TEST(TaxEstimate, TrusteeCreditIsUsedUpToTheTaxLeftWithTheLevy)
{
    struct TCase {
        double Credit, Used;
    };
    // Tax left after the low income offset: 637.24; with the levy 937.24.
    const TCase cases[] = {{500, 945}, {937.24, 1382.24}, {2000, 1382.24}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Credit);
        FreeFields(true);
        ShadeInResident();
        SetFieldVal(1391, c.Credit);

        EstimateTaxRet();

        EXPECT_EQ(Val(1401), c.Credit);
        EXPECT_EQ(Val(692), 445 + c.Credit);
        EXPECT_EQ(Val(670), c.Used);
    }
}

TEST(TaxEstimate, BeneficiaryAndSeniorsOffsetsKeepOnlyTheLarger)
{
    struct TCase {
        double Allowances, Beneficiary, Seniors;
    };
    // Code A on a rebate income of 47,719: 2,230 - 0.125 x 15,440 = 300.
    const TCase cases[] = {
        {8000, 0, 300},  // 15 % of 2,000: a tie keeps the seniors offset
        {10000, 600, 0}, // 15 % of 4,000
        {0, 0, 300},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Allowances);
        FreeFields(true);
        ResidentAdult();
        SetFieldStr(103, QStringLiteral("A"));
        SetFieldVal(96, 47719);
        SetFieldVal(65, c.Allowances);

        EstimateTaxRet();

        EXPECT_EQ(Val(683), c.Beneficiary);
        EXPECT_EQ(Val(684), c.Seniors);
        EXPECT_EQ(FieldType(683), dtCurrencyCnt);
        EXPECT_EQ(FieldType(684), dtCurrencyCnt);
    }
}

TEST(TaxEstimate, ResidentSalaryRefundWithMedicareRoundedDownToCents)
{
    ResidentAdult();
    Salary(QStringLiteral("21234.56"), QStringLiteral("300"));
    SetFieldStr(6, QStringLiteral("Ms"));
    SetFieldStr(7, QStringLiteral("Citizen"));
    SetFieldStr(8, QStringLiteral("Jane"));
    CalcTotals();
    ASSERT_EQ(Val(96), 21234.56);

    EstimateTaxRet();

    EXPECT_EQ(Val(695), 21234.56);
    EXPECT_EQ(Val(661), 576.56);  // 3,034.56 x 0.19 = 576.5664, down to cents
    EXPECT_EQ(Val(662), 33.85);   // 10 % of 338.56 = 33.856, down to cents
    EXPECT_EQ(Val(664), 610.41);
    EXPECT_EQ(Val(665), 300);
    EXPECT_EQ(Val(679), 445);
    EXPECT_EQ(Val(670), 445);
    EXPECT_EQ(Val(671), 745);
    EXPECT_EQ(Val(91), -134.59);
    EXPECT_EQ(Val(675), 134.59);
    ExpectRefund();
    EXPECT_EQ(GetFieldStr(397), QStringLiteral("Jane Citizen"));
    EXPECT_EQ(GetFieldStr(2295), QStringLiteral("Ms Jane Citizen"));
}

// Resident adult, salary only, tax withheld, private hospital cover all year (no
// surcharge). The 2014-15 resident rates:
//   0 - 18,200 nil; 18,201 - 37,000 19c over 18,200; 37,001 - 80,000 3,572 + 32.5c over
//   37,000; 80,001 - 180,000 17,547 + 37c over 80,000; above 180,000 54,547 + 45c.
// Medicare levy 2 % above 26,120 (nil up to 20,896). Low income offset 445, less 1.5c a
// dollar above 37,000. Budget repair levy 2 % above 180,000.
TEST(TaxEstimate, ResidentSalaryEarnerMatchesThePublishedRates)
{
    struct TCase {
        const char* Income;
        const char* Withheld;
        double Tax, Levy, LowIncomeOffset, RepairLevy, Result;
    };
    const TCase cases[] = {
        // Below the threshold: no tax, no levy; the offset has nothing to reduce.
        {"15000", "1000", 0, 0, 445, EZ, -1000},
        {"18200", "0", 0, 0, 445, EZ, EZ},
        // 18,800 x 0.19 = 3,572; levy 740; 3,572 - 445 + 740 = 3,867.
        {"37000", "3500", 3572, 740, 445, EZ, 367},
        // 3,572 + 13,000 x 0.325 = 7,797; levy 1,000; offset 445 - 195 = 250; 8,547.
        {"50000", "9000", 7797, 1000, 250, EZ, -453},
        // 3,572 + 43,000 x 0.325 = 17,547; levy 1,600; no offset from 66,667; 19,147.
        {"80000", "19000", 17547, 1600, 0, EZ, 147},
        // 17,547 + 40,000 x 0.37 = 32,347; levy 2,400; 34,747.
        {"120000", "35000", 32347, 2400, 0, EZ, -253},
        // 17,547 + 100,000 x 0.37 = 54,547; levy 3,600; repair levy 2 % of 0; 58,147.
        {"180000", "58147.50", 54547, 3600, 0, 0, -0.5},
        // 54,547 + 70,000 x 0.45 = 86,047; levy 5,000; repair levy 1,400; 92,447.
        {"250000", "90000", 86047, 5000, 0, 1400, 2447},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Income);
        FreeFields(true);
        ResidentAdult();
        SetFieldChecked(120);
        Salary(QString::fromLatin1(c.Income), QString::fromLatin1(c.Withheld));
        CalcTotals();
        EstimateTaxRet();

        EXPECT_EQ(Val(883), 18200);
        EXPECT_EQ(Val(661), c.Tax);
        EXPECT_EQ(Val(662), c.Levy);
        EXPECT_EQ(Val(666), 0);
        EXPECT_EQ(Val(679), c.LowIncomeOffset);
        EXPECT_EQ(Val(3026), c.RepairLevy);
        EXPECT_EQ(Val(91), c.Result);
        EXPECT_EQ(Val(675), c.Result < 0 ? -c.Result : c.Result);
        if (c.Result < 0)
            ExpectRefund();
        else
            ExpectOwing();
    }
}

// Every field's kind, number, text and list.
struct TFieldImage {
    TDataType Kind;
    double Value;
    QString Text;
    QString List;
    bool operator==(const TFieldImage&) const = default;
};

std::vector<TFieldImage> Snapshot()
{
    std::vector<TFieldImage> image;
    for (int field = 1; field <= MaxFieldNumber; ++field)
        image.push_back({FieldType(field), Val(field), GetFieldStr(field), GetFieldLstAsStr(field)});
    return image;
}

TEST(TaxEstimate, RunningTwiceGivesTheSameFields)
{
    CalcTotalsFixture::BuildLargeReturn();
    SetFieldVal(2891, 55);
    CalcTotals();
    EstimateTaxRet();
    const std::vector<TFieldImage> first = Snapshot();
    EstimateTaxRet();
    const std::vector<TFieldImage> second = Snapshot();
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        if (field == 396) // the date of the run
            continue;
        EXPECT_TRUE(first[size_t(field - 1)] == second[size_t(field - 1)]) << field;
    }
    EXPECT_NE(Val(664), 0);
}

// A super lump sum's taxed element at the zero rate leaves the income the health
// insurance rebate is tested on: the first run of the totals and the estimate already
// knows it, so a second run changes nothing.
TEST(TaxEstimate, ASuperLumpSumSettlesTheHealthInsuranceRebateInOneRun)
{
    SetFieldChecked(2);
    SetFieldStr(27, QStringLiteral("15/03/1957")); // 57 at the payment, past preservation age
    Salary(QStringLiteral("80000"), QStringLiteral("15000"));
    auto* policy = new QStringList{QStringLiteral("BUP"), QStringLiteral("123456"), QStringLiteral("1000"),
                                   QStringLiteral("250"), QStringLiteral("30"), QStringLiteral("A")};
    for (int i = 0; i < 6; ++i)
        *policy << QString();
    ASSERT_TRUE(SetFieldLst(2906, policy));
    AddRecord(1682, {{711, EZ}, {712, 30000}},
              {{710, "Fund"}, {721, "Fund"}, {715, "51824753556"}, {716, "01/03/2015"}}, {718});

    CalcTotals();
    EstimateTaxRet();
    EXPECT_EQ(Val(2760), 30000);
    EXPECT_EQ(Val(2910), 40.4); // 1,000 x 29.04 % less 250, on 80,000 of income
    const std::vector<TFieldImage> first = Snapshot();
    CalcTotals();
    EstimateTaxRet();
    const std::vector<TFieldImage> second = Snapshot();
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        if (field == 396) // the date of the run
            continue;
        EXPECT_TRUE(first[size_t(field - 1)] == second[size_t(field - 1)]) << field;
    }
}

TEST(TaxEstimate, PrimaryProductionAveragingOfThisFormLeavesEarlierYearsAlone)
{
    ResidentAdult();
    SetFieldVal(96, 40000);
    SetFieldVal(150, 40000);
    SetFieldVal(1016, 5000);
    SetFieldVal(1021, 3);
    SetFieldVal(1060, 77);

    EstimateTaxRet();

    EXPECT_EQ(Val(697), 0);
    EXPECT_EQ(Val(698), 0);
    EXPECT_EQ(Val(1016), 5000);
    EXPECT_EQ(Val(1021), 3);
    EXPECT_EQ(Val(1060), 77);
    // This form takes no earlier years, whatever field 1021 holds.
    EXPECT_EQ(AveragingYears, 0);
}

TEST(TaxEstimate, EstimatedTotalAndEligibleIncome)
{
    SetFieldVal(2708, 50000);
    SetFieldVal(363, -500);  // a loss counts nothing
    SetFieldVal(126, 3773);  // fringe benefits from 3,773
    SetFieldVal(73, 1000);   // interest, while 2677 is empty
    SetFieldVal(211, 200);
    CalculateEstimatedTotalIncome();
    EXPECT_EQ(Val(2977), 54573);
    SetFieldVal(2677, 100);
    CalculateEstimatedTotalIncome();
    EXPECT_EQ(Val(2977), 53673);
    SetFieldVal(211, 60000);
    CalculateEstimatedTotalIncome();
    EXPECT_EQ(Val(2977), 0);

    FreeFields(true);
    SetFieldVal(2708, 50000);
    SetFieldVal(126, 3772);
    SetFieldVal(2415, 13000);
    AddRecord(1684, {{712, 4000}}, {{722, "O"}});
    AddRecord(1684, {{712, 9000}}, {{722, "D"}});
    // Code M: the worksheets' life-benefit payments count, not the total.
    SetFieldStr(2416, QStringLiteral("M"));
    CalculateEstimatedEligibleIncome();
    EXPECT_EQ(Val(2978), 54000);
    SetFieldStr(2416, QStringLiteral("R"));
    CalculateEstimatedEligibleIncome();
    EXPECT_EQ(Val(2978), 63000);
}

} // namespace TaxEstimateTestUnit
