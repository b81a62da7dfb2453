/*
 * Checks how ETP and superannuation lump sums, entered as worksheet records, are split into
 * amounts per tax rate and turned into a tax offset. The helpers write to a store shared by the
 * whole program; CalculateETP or CalculateSLS then reads it and fills a rate table, which
 * ExpectBuckets compares at five rates. LumpSumRebate also works through global variables, so a
 * test sets those before the call and reads them after it. Table-driven cases that add payments
 * empty the store first, because records left by one case would use up the caps of the next.
 */
#include "calc/CalcLumpSums.h"
#include "calc/Calculat.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace LumpSumsTestUnit {

using TTexts = std::initializer_list<std::pair<int, QString>>;
using TAmounts = std::initializer_list<std::pair<int, double>>;

// The field setters take no record number, so they have to run while the worksheet is open,
// between CreateWorksheet and FreeWorksheet. Numbers run from 1 in order of entry, which lets a
// test enter payments out of date order.
void AddWorksheet(int kind, TAmounts amounts, TTexts texts, std::initializer_list<int> ticked = {})
{
    const int number = WorkSheetRecCount(kind) + 1;
    CreateWorksheet(kind, number);
    for (const auto& [field, value] : amounts)
        SetFieldVal(field, value);
    for (const auto& [field, text] : texts)
        SetFieldStr(field, text);
    for (int field : ticked)
        SetFieldChecked(field);
    FreeWorksheet(kind, number);
}

void AddETP(const char* code, double amount, const char* date)
{
    AddWorksheet(ETPWorksheetKind, {{712, amount}}, {{722, QString::fromLatin1(code)}, {717, QString::fromLatin1(date)}});
}

// Taxed (712) and untaxed (713) elements of a superannuation lump sum.
void AddSuperLumpSum(double taxed, double untaxed, const char* date, const char* abn, std::initializer_list<int> ticked = {})
{
    AddWorksheet(SuperLumpSumWorksheetKind, {{712, taxed}, {713, untaxed}},
                 {{716, QString::fromLatin1(date)}, {715, QString::fromLatin1(abn)}}, ticked);
}

void BornOn(const char* date) { SetFieldStr(27, QString::fromLatin1(date)); }

// Holds the amounts taxed at each rate, not the tax. The cases fill it by position, so the order
// of the members matters.
struct TBuckets {
    double Zero, Fifteen, Twenty, Thirty, TopRate;
};

void ExpectBuckets(const TETPSLSTaxRates& rates, const TBuckets& expected)
{
    EXPECT_DOUBLE_EQ(GetAmountForRate(rates, 0), expected.Zero);
    EXPECT_DOUBLE_EQ(GetAmountForRate(rates, 0.15), expected.Fifteen);
    EXPECT_DOUBLE_EQ(GetAmountForRate(rates, 0.2), expected.Twenty);
    EXPECT_DOUBLE_EQ(GetAmountForRate(rates, 0.3), expected.Thirty);
    EXPECT_DOUBLE_EQ(GetAmountForRate(rates, 0.45), expected.TopRate);
}

TETPSLSTaxRates ETPBuckets()
{
    TETPSLSTaxRates rates;
    CalculateETP(rates);
    return rates;
}

TETPSLSTaxRates SLSBuckets()
{
    TETPSLSTaxRates rates;
    CalculateSLS(rates);
    return rates;
}

// Residence is held twice, as the tick in field 2 and in globals, and both are set so that code
// reading either one sees a resident.
void Resident()
{
    SetFieldChecked(2);
    ResidentFlag = true;
    TaxFreeThreshold = 18200;
}


TEST(ETPCaps, LifeBenefitPaymentsFillTheCapInDateOrder)
{
    struct TCase {
        const char* Name;
        std::function<void()> Setup;
        TBuckets Expected;
    };
    const TCase cases[] = {
        {"one R above the cap, past preservation age",
         [] {
             BornOn("01/01/1950");
             SetFieldVal(695, 200000);
             AddETP("R", 200000, "01/10/2014");
         },
         {0, 185000, 0, 0, 15000}},
        {"a second payment after the cap is used, entered first",
         [] {
             BornOn("01/01/1950");
             SetFieldVal(695, 195000);
             AddETP("S", 10000, "01/03/2015");
             AddETP("R", 185000, "01/10/2014");
         },
         {0, 185000, 0, 0, 10000}},
        {"under preservation age the lower rate is 30 %",
         [] {
             BornOn("01/01/1980");
             SetFieldVal(695, 10000);
             AddETP("R", 10000, "01/10/2014");
         },
         {0, 0, 0, 10000, 0}},
        {"O with other income of 100,000: whole-of-income cap 80,000",
         [] {
             BornOn("01/01/1950");
             // Other income is 190,000 - 90,000 = 100,000. The whole-of-income limit of 180,000
             // leaves 80,000 at 15 %, and the last 10,000 is taxed at 45 %.
             SetFieldVal(695, 190000);
             AddETP("O", 90000, "01/10/2014");
         },
         {0, 80000, 0, 0, 10000}},
        {"death benefits: B at 30 % up to the cap, D all at 45 %",
         [] {
             SetFieldVal(695, 250000);
             AddETP("B", 200000, "01/10/2014");
             // D gets no share of the cap: its 50,000 joins the 15,000 of B beyond 185,000 to give
             // 65,000 at 45 %.
             AddETP("D", 50000, "01/10/2014");
         },
         {0, 0, 0, 185000, 65000}},
        {"T and unknown codes add nothing",
         [] {
             SetFieldVal(695, 30000);
             AddETP("T", 10000, "01/10/2014");
             AddETP("X", 10000, "01/10/2014");
             AddETP("", 10000, "01/10/2014");
         },
         {0, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        c.Setup();
        ExpectBuckets(ETPBuckets(), c.Expected);
    }
}

TEST(ETPCaps, OnTheSameDateRAndSComeBeforeOAndP)
{
    // R 100,000 and O 150,000 on one date, other income 50,000. R first leaves the O
    // payment 30,000 of whole-of-income cap; O first would have had 130,000.
    BornOn("01/01/1950");
    SetFieldVal(695, 300000);
    AddETP("O", 150000, "15/11/2014");
    AddETP("R", 100000, "15/11/2014");

    TETPTotalsList items;
    EXPECT_DOUBLE_EQ(GetETPTotals(items), 250000);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].FETPCode, QLatin1Char('R'));
    ExpectBuckets(ETPBuckets(), {0, 130000, 0, 0, 120000});

    // An earlier date still wins over the code.
    FreeFields(true);
    BornOn("01/01/1950");
    SetFieldVal(695, 300000);
    AddETP("R", 100000, "16/11/2014");
    AddETP("O", 150000, "15/11/2014");
    // O now comes first and takes 180,000 - 50,000 = 130,000 at 15 %, leaving 20,000 at 45 %. R
    // still gets its full 100,000 at 15 %; a cap of 185,000 shared with O would have left it
    // 55,000.
    ExpectBuckets(ETPBuckets(), {0, 230000, 0, 0, 20000});
}

TEST(LumpSumRebate, OffsetIsTheOrdinaryTaxLessTheConcessionalTax)
{
    Resident();
    BornOn("01/01/1950");
    SetFieldVal(695, 200000);
    AddETP("R", 200000, "01/10/2014");
    ZeroRateLumpSums = 0;

    // Ordinary tax on the 185,000 below the 45 % amount is 56,797; at 15 % (never above
    // the marginal rate, nothing below 18,200) it is 25,020.
    EXPECT_NEAR(LumpSumRebate(), 31777, 1e-6);
    // Read after the call above, which fills 62, 2770 and TaxOnIncome. The 15,000 over the cap
    // bears 6,750, and the offset leaves that part alone.
    EXPECT_DOUBLE_EQ(GetFieldVal(62), 15000);
    EXPECT_DOUBLE_EQ(GetFieldVal(2770), 0);
    EXPECT_NEAR(TaxOnIncome, 56797 + 6750, 1e-6);
    EXPECT_EQ(TaxableIncomeToTax, 200000);
}

TEST(LumpSumRebate, NoLumpSumsGiveNoOffset)
{
    Resident();
    SetFieldVal(695, 90000);
    ZeroRateLumpSums = 0;
    EXPECT_NEAR(LumpSumRebate(), 0, 1e-9);
    // With nothing taxed at 45 % the field stays unset instead of being given a 0.
    EXPECT_TRUE(IsNULL(62));
    EXPECT_EQ(ZeroRateLumpSums, 0);
}

TEST(LumpSumRebate, ZeroRateSuperAndLumpSumAAreCounted)
{
    Resident();
    BornOn("01/01/1958"); // preservation age 55, so 57 in the window
    SetFieldVal(695, 150000);
    AddSuperLumpSum(100000, 0, "01/03/2015", "111");
    // Two salary rows of 14 cells with lump sum A 5,000 and an unreadable amount.
    auto* list = new QStringList;
    for (const char* amount : {"5000", "n/a"}) {
        QStringList row(Y1Grid::Cells);
        row[Y1Grid::LumpSumA] = QString::fromLatin1(amount);
        *list << row;
    }
    // The list is handed to the store and not deleted here. The unreadable amount in its second
    // row counts as nothing, so the total is 5,000.
    SetFieldLst(Y1Grid::Field, list);
    EXPECT_DOUBLE_EQ(GetTotalLumpSumA(), 5000);

    ZeroRateLumpSums = 0;
    // Tax on 150,000 less tax on the 45,000 without lump sums: 43,447 - 6,172. The
    // zero-rate 100,000 is stacked on top and bears nothing; lump sum A lies below it, in
    // the 32.5 % band, at 30 %: 1,500.
    EXPECT_NEAR(LumpSumRebate(), 43447 - 6172 - 1500, 1e-6);
    EXPECT_DOUBLE_EQ(ZeroRateLumpSums, 100000);
    EXPECT_DOUBLE_EQ(GetFieldVal(696), 100000);
    EXPECT_DOUBLE_EQ(GetFieldVal(2770), 100000);
}

TEST(ApplyNormalTaxToOffsetAmount, TaxesEachSliceAtTheSmallerRate)
{
    // 100,000 on top of 100,000 at 30 %: the bands above 80,000 cap at 30 %; below, a
    // resident pays 19 % from 18,200 and nothing under it, a non-resident 30 % from 0.
    EXPECT_NEAR(ApplyNormalTaxToOffsetAmount(0.3, 100000, 100000), 30000, 1e-9);
    SetFieldChecked(2);
    // The amount reaches from 100,000 down to 0: 20,000 and 43,000 at 30 %, then 18,800 at 19 %.
    // The tick in field 2 is enough to move the function to the resident scale.
    EXPECT_NEAR(ApplyNormalTaxToOffsetAmount(0.3, 100000, 100000), 6000 + 12900 + 3572, 1e-9);
    EXPECT_EQ(ApplyNormalTaxToOffsetAmount(0.3, 0, 100000), 0);
    EXPECT_EQ(ApplyNormalTaxToOffsetAmount(0.3, 1000, 0), 0);
}

TEST(SuperLumpSums, TaxedElementsByAgeShareTheLowRateRoom)
{
    struct TCase {
        const char* Name;
        const char* BirthDate;
        std::function<void()> Setup;
        TBuckets Expected;
    };
    // At 60 or more a taxed element appears in no bucket, not even the one at 0 %, so Zero does
    // not stand for tax-free amounts. In the last case the ticks in 714 and 719 override the age
    // treatment, which would have put the taxed 10,000 at 0 %.
    const TCase cases[] = {
        // Preservation age 56, age 58 at payment: 185,000 at 0 % and the rest at 15 %.
        {"window above the room", "01/01/1961", [] { AddSuperLumpSum(200000, 0, "15/03/2019", "1"); },
         {185000, 15000, 0, 0, 0}},
        {"under preservation age", "01/01/1961", [] { AddSuperLumpSum(50000, 0, "01/10/2014", "1"); },
         {0, 0, 50000, 0, 0}},
        {"60 or more: no tax on taxed elements", "01/01/1950", [] { AddSuperLumpSum(50000, 0, "01/10/2014", "1"); },
         {0, 0, 0, 0, 0}},
        // The taxed element uses 100,000 of the room; the untaxed one gets the 85,000 left.
        {"room shared with untaxed elements", "01/01/1958",
         [] { AddSuperLumpSum(100000, 100000, "01/03/2015", "1"); }, {100000, 85000, 0, 15000, 0}},
        {"death benefit to a non-dependant", "01/01/1958",
         [] { AddSuperLumpSum(10000, 20000, "01/03/2015", "1", {714, 719}); }, {0, 10000, 0, 20000, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        BornOn(c.BirthDate);
        c.Setup();
        ExpectBuckets(SLSBuckets(), c.Expected);
        // CalculateSLS also writes the 0 % amount to 2760, so this check must follow the
        // SLSBuckets call.
        EXPECT_DOUBLE_EQ(GetFieldVal(2760), c.Expected.Zero);
    }
}

// The plan cap is 1,355,000 for each payer, told apart by field 715, and the excess is taxed at 45
// %. One payer with 2,000,000 has 645,000 of excess; two with 1,000,000 each have none. In the
// case with mixed ages the first payment falls at 54, so its 30 % part drops from 1,000,000 to
// 855,000 while the later 500,000 stays at 15 %.
TEST(SuperLumpSums, UntaxedElementsAreCappedPerPayer)
{
    struct TCase {
        const char* Name;
        const char* BirthDate;
        std::function<void()> Setup;
        TBuckets Expected;
    };
    const TCase cases[] = {
        {"two payers below the plan cap each", "01/01/1950",
         [] {
             AddSuperLumpSum(0, 1000000, "01/10/2014", "11 111 111 111");
             AddSuperLumpSum(0, 1000000, "01/11/2014", "22 222 222 222");
         },
         {0, 2000000, 0, 0, 0}},
        {"one payer above the plan cap", "01/01/1950",
         [] {
             AddSuperLumpSum(0, 1000000, "01/10/2014", "11 111 111 111");
             AddSuperLumpSum(0, 1000000, "01/11/2014", "11 111 111 111");
         },
         {0, 1355000, 0, 0, 645000}},
        // The excess comes off the item under preservation age (30 %) first.
        {"excess taken off 30 % items first", "01/01/1955",
         [] {
             AddSuperLumpSum(0, 1000000, "01/10/2009", "1");
             AddSuperLumpSum(0, 500000, "01/03/2015", "1");
         },
         {0, 500000, 0, 855000, 145000}},
        {"window above the plan cap", "01/01/1958", [] { AddSuperLumpSum(0, 1500000, "01/03/2015", "1"); },
         {0, 185000, 0, 1170000, 145000}},
        {"under preservation age within the cap", "01/01/1961", [] { AddSuperLumpSum(0, 40000, "01/10/2014", "1"); },
         {0, 0, 0, 40000, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        BornOn(c.BirthDate);
        c.Setup();
        ExpectBuckets(SLSBuckets(), c.Expected);
    }
}

TEST(PreservationAge, FollowsTheDateOfBirth)
{
    const std::pair<const char*, int> cases[] = {
        {"", 55},           {"30/06/1960", 55}, {"01/07/1960", 56}, {"30/06/1961", 56},
        {"30/06/1963", 58}, {"30/06/1964", 59}, {"01/07/1964", 60},
    };
    for (const auto& [birth, age] : cases) {
        SCOPED_TRACE(birth);
        BornOn(birth);
        EXPECT_EQ(TaxPayerPreservationAge(), age);
        // The date is a limit for dates of birth: for age 55 it is 01/07/1960, and people born
        // before it had turned 55 by 30/06/2015. An empty date of birth gives 55.
        EXPECT_EQ(DateTaxPayerAbovePreservationAge(), EncodeDate(2015 - age, 7, 1));
    }
    // Born 01/07/1960: 54 and a bit on 30/06/2015, below 56.
    EXPECT_TRUE(TaxPayerIsUnderPreservationAge(EncodeDate(1960, 7, 1)));
    // Field 27 still holds 01/07/1964, with a preservation age of 60, yet a person aged 56 is not
    // under it, so this overload judges by the date it is given.
    EXPECT_FALSE(TaxPayerIsUnderPreservationAge(EncodeDate(1959, 6, 30)));
    BornOn("01/07/1961");
    // Given a whole number, the function compares an age with the taxpayer's own preservation age,
    // here 57; reaching that age is enough.
    EXPECT_TRUE(TaxPayerIsUnderPreservationAge(56));
    EXPECT_FALSE(TaxPayerIsUnderPreservationAge(57));
}

} // namespace LumpSumsTestUnit
