/*
 * Checks the foreign income tax offset and the income labels that feed it, at three depths. One
 * test fills the members of TCalcForeignIncome by hand and asks for the limit and then the offset;
 * others put values in the field store and call single calculations. The rest run
 * SetAmountsIntoFieldsArray and read the resulting fields back. Field values, worksheets and
 * ResidentFlag are shared state outside the calculation object, so each test sets its inputs
 * before calling.
 */
#include "calc/Calculat.h"
#include "calc/uCalcForeignIncome.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "CalcTestSupport.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace ForeignIncomeTestUnit {

// A row of the other foreign income grid 2310 (list 2747, nine cells a row).
void SetGrid2310(const QString& income, const QString& taxPaid)
{
    // Income is the second cell and tax paid the fourth. A second call replaces the row instead of
    // adding one, which the 3700 expected later depends on.
    SetFieldLst(2747, new QStringList{QStringLiteral("Abroad"), income, QString(), taxPaid, QString(), QString(),
                                      QString(), QString(), QString()});
}

// Walks the limit through its branches with the tax amounts given directly. In each row the offset
// is the smaller of the limit and A + B + C: a limit of 14000 against 5000 of tax paid gives 5000.
TEST(ForeignIncomeTaxOffset, LimitBranches)
{
    struct TCase {
        const char* What;
        double A, B, C, E, F, H, K, L, M, N;
        double Limit, Offset;
    };
    // B stays out of the comparison with the cap and is added afterwards: 300 + 500 is within
    // 1000, so B of 250 makes the limit 1050. Above the cap, the limit is K - L plus B when H is
    // zero, 9200 - 6000 + 100 = 3300, or M - N plus B when H is positive, 8500 - 6000 + 50 = 2550.
    // A difference below the cap is lifted to it, so 500 gives 1000 + 50. A negative H gives zero
    // whatever tax was paid.
    const TCase cases[] = {
        {"tax paid within the cap", 300, 0, 500, 0, 0, 0, 0, 0, 0, 0, 800, 800},
        {"tax paid within the cap, previously attributed", 300, 250, 500, 0, 0, 0, 0, 0, 0, 0, 1050, 1050},
        {"no net foreign income", 1000, 200, 4000, -100, 100, 0, 0, 0, 0, 0, 1200, 1200},
        {"no exempt income, difference above the cap", 0, 0, 5000, 10000, 0, 0, 9200, 6000, 0, 0, 3200, 3200},
        {"no exempt income, with B", 0, 100, 5000, 10000, 0, 0, 9200, 6000, 0, 0, 3300, 3300},
        {"no exempt income, difference at the cap", 0, 0, 5000, 10000, 0, 0, 7000, 6000, 0, 0, 1000, 1000},
        {"difference above the tax paid", 0, 0, 5000, 10000, 0, 0, 20000, 6000, 0, 0, 14000, 5000},
        {"exempt income: the average-rate amounts", 0, 50, 5000, 10000, 0, 10, 0, 0, 8500, 6000, 2550, 2550},
        {"exempt income, difference below the cap", 0, 50, 5000, 10000, 0, 10, 0, 0, 6500, 6000, 1050, 1050},
        {"negative exempt income", 2000, 0, 5000, 10000, 0, -1, 9200, 6000, 8500, 6000, 0, 0},
    };
    for (const TCase& c : cases) {
        TCalcForeignIncome calc;
        calc.FForeignTaxPaidOnNetForeignCapitalAmountA = c.A;
        calc.FForeignTaxPaidOnPreviouslyAttributedIncomeB = c.B;
        calc.FForeignTaxPaidOnOtherForeignIncomeC = c.C;
        calc.FNetForeignIncomeExcludingForeignCapitalGainE = c.E;
        calc.FNetForeignCapitalGainF = c.F;
        calc.FNetExemptForeignEmploymentIncomeH = c.H;
        // The same cap serves all rows, so the table's tax figures alone decide which side of it a
        // case falls on.
        calc.FDeminimusCapI = 1000;
        calc.FTaxOnTaxableIncomeK = c.K;
        calc.FTaxOnTaxableIncomeMinusNetForeignGainPlusIncomeExcludingForeignGainL = c.L;
        calc.FTaxMedicareOnTaxableIncomeM = c.M;
        calc.FTaxMedicareOnTaxableIncomeMinusForeignIncomeN = c.N;
        // The limit is stored before DetermineFITO is called, since calling GetUpperLimit alone is
        // not relied on to set the member.
        calc.FUpperLimitO = calc.GetUpperLimit();
        EXPECT_EQ(calc.FUpperLimitO, c.Limit) << c.What;
        EXPECT_EQ(calc.DetermineFITO(), c.Offset) << c.What;
    }
}

TEST(ForeignIncomeTaxOffset, NoForeignAmountsNoOffset)
{
    SetFieldVal(1397, 5000); // tax paid alone is no foreign amount
    SetFieldVal(96, 50000);
    TCalcForeignIncome calc;
    EXPECT_EQ(calc.CalculateFITOAmount(), 0);
    // The cap and A are still zero after the call: without foreign amounts the calculation ends
    // before filling them.
    EXPECT_EQ(calc.FDeminimusCapI, 0);
    EXPECT_EQ(calc.FForeignTaxPaidOnNetForeignCapitalAmountA, 0);

    EXPECT_EQ(TCalcForeignIncome::GetFITOAmount(), 0);
    EXPECT_FALSE(FieldChecked(2995));

    // The same object sees a worksheet added after its first calculation, so the check reads the
    // store on each call and remembers no earlier answer.
    CalcTestSupport::AddWorksheet(1985, {{711, 1}});
    EXPECT_TRUE(calc.Section19AndFGAHaveAmounts());
}

// A non-resident pays no Medicare, so the limit is the tax the foreign income adds:
// 37% from 80,000 to 180,000.
TEST(ForeignIncomeTaxOffset, OnePassGivesTheFinalOffset)
{
    ResidentFlag = false;
    // Taking 20000 off 100000 leaves 80000, so the whole foreign amount lies in the 37% band:
    // 7400. That is below the 9000 paid, so 192 gets the limit while 2661 keeps the full tax paid.
    SetFieldVal(96, 100000);
    SetGrid2310(QStringLiteral("20000"), QStringLiteral("9000"));
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    EXPECT_EQ(GetFieldVal(2700), 20000);
    EXPECT_DOUBLE_EQ(GetFieldVal(192), 7400);
    EXPECT_EQ(GetFieldVal(2661), 9000);
    EXPECT_FALSE(FieldChecked(2995));

    // Halving the income must bring 192 to 3700 in the first pass, with no trace of the earlier
    // 7400. The repeated pass shows that the result doesn't feed back into its own inputs.
    SetGrid2310(QStringLiteral("10000"), QStringLiteral("9000"));
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    EXPECT_DOUBLE_EQ(GetFieldVal(192), 3700);
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    EXPECT_DOUBLE_EQ(GetFieldVal(192), 3700);
}

TEST(ForeignIncomeTaxOffset, DeferredForeignBusinessLossWithCents)
{
    const int deferred = CalcTestSupport::AddWorksheet(BusinessActivityWorksheetKind, {{731, 1234.56}}, {721});
    // This activity is given 716 where the first has 721, and its 999 is left out of the sum.
    CalcTestSupport::AddWorksheet(BusinessActivityWorksheetKind, {{731, 999}}, {716});
    ASSERT_EQ(deferred, 1);
    SetFieldVal(180, 100.01);
    SetFieldVal(189, 50);
    SetFieldVal(211, 20);
    TCalcForeignIncome calc;
    // Cents are kept: 1234.56 + 100.01 + (50 - 20) = 1364.57, with 211 taken off 189.
    EXPECT_DOUBLE_EQ(calc.GetForeignIncomeExclForeignCGT(), 1234.56 + 100.01 + 30);
}

TEST(ForeignIncomeTaxOffset, AverageRateNeedsIncomeAboveZero)
{
    ResidentFlag = false;
    TCalcForeignIncome calc;
    // The two arguments add up to the income that the rate is divided by. At 0 or -1500 there is
    // no usable average rate, so the answer is zero; a first argument of zero gives zero as well.
    EXPECT_EQ(calc.GetMedicareOnForeignIncomeUsings23AG(1000, -1000), 0);
    EXPECT_EQ(calc.GetMedicareOnForeignIncomeUsings23AG(1000, -2500), 0);
    EXPECT_EQ(calc.GetMedicareOnForeignIncomeUsings23AG(0, 5000), 0);
    // 32.5% on 10,000 applied to all of it without gifts.
    EXPECT_DOUBLE_EQ(calc.GetMedicareOnForeignIncomeUsings23AG(10000, 0), 3250);
    // Gifts of 1,000 against a total income of 11,000 take 1,000 x 11,000 / 11,000 off.
    SetFieldVal(90, 1500);
    // 1399 comes off 90, so the gifts are 1500 - 500 = 1000.
    SetFieldVal(1399, 500);
    SetFieldVal(2389, 11000);
    // The rate is still taken from the full 10000, 0.325, and the gifts reduce just the amount it
    // is applied to: 0.325 x 9000 = 2925.
    EXPECT_DOUBLE_EQ(calc.GetMedicareOnForeignIncomeUsings23AG(10000, 0), 3250.0 / 10000 * 9000);
}

// Fills each grid with different figures, so that a cell read from the wrong column or added to
// the wrong label shows up in a total.
TEST(ForeignIncomeAmounts, GridsIntoTheForeignIncomeLabels)
{
    SetFieldLst(444, new QStringList{QStringLiteral("Job"), QStringLiteral("1000.50"), QStringLiteral("200.25"),
                                     QStringLiteral("30")});
    SetFieldLst(441, new QStringList{QStringLiteral("P"), QString(), QStringLiteral("500"), QStringLiteral("100"),
                                     QStringLiteral("5")});
    SetFieldLst(442, new QStringList{QStringLiteral("P"), QString(), QStringLiteral("400"), QStringLiteral("50"),
                                     QStringLiteral("4"), QString()});
    SetFieldLst(844, new QStringList{QStringLiteral("S"), QStringLiteral("300.99"), QStringLiteral("0.5"),
                                     QStringLiteral("3")});
    SetFieldLst(2630, new QStringList{QStringLiteral("R"), QStringLiteral("800"), QStringLiteral("100.5"),
                                      QStringLiteral("8")});
    // This grid feeds several totals: 200 - 10 goes to 190, the 15.5 to 2006, and both the 2 and
    // the 1 to the tax paid.
    SetFieldLst(2631, new QStringList{QStringLiteral("O"), QStringLiteral("200"), QStringLiteral("10"),
                                      QStringLiteral("2"), QStringLiteral("15.5"), QStringLiteral("1"), QString(),
                                      QString()});
    SetFieldLst(1394, new QStringList{QStringLiteral("E"), QStringLiteral("7000"), QStringLiteral("1000"), QString(),
                                      QString(), QString(), QString(), QString()});
    SetFieldLst(841, new QStringList{QStringLiteral("F"), QString(), QStringLiteral("6")});
    SetFieldVal(1560, 10.2);
    SetFieldVal(1559, 0.9);
    SetFieldVal(2070, 4);
    SetFieldVal(1397, 0.5);
    SetFieldVal(2632, 0.25);
    CalcTestSupport::AddWorksheet(799, {{742, 99.99}});

    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    EXPECT_EQ(GetFieldVal(2699), 800.25);
    // From 441, 500 - 100. The next label starts from this 400 of 442 less its 50, so the two
    // grids stay apart.
    EXPECT_EQ(GetFieldVal(2705), 400);
    EXPECT_EQ(GetFieldVal(189), 350);
    EXPECT_EQ(GetFieldVal(190), 500);  // trunc(300.49 + 190 + 10.2)
    EXPECT_EQ(GetFieldVal(2608), 798.5); // 99 + 800 - 100.5
    EXPECT_EQ(GetFieldVal(191), 6000);
    // 15.5 from grid 2631 plus the 4 of field 2070.
    EXPECT_EQ(GetFieldVal(2006), 19.5);
    // The gross total takes income before deductions and is cut to whole dollars once, after
    // adding: 3202.39 becomes 3202. The 7000 of grid 1394 is not part of it.
    EXPECT_EQ(GetFieldVal(970), 3202); // trunc(500 + 400 + 1000.50 + 300.99 + 800 + 200 + 0.9)
    // Grid taxes 30 + 5 + 4 + 3 + 8 + 2 + 1 + 6 make 59, and fields 1397 and 2632 add 0.75. Cents
    // are kept here.
    EXPECT_EQ(GetFieldVal(2661), 59.75);
}

TEST(ForeignIncomeAmounts, LossesStayAndWholeDollarsGoTowardZero)
{
    // Deductions exceed income by 200, and the loss must reach 2608 without being raised to zero.
    SetFieldLst(2630, new QStringList{QStringLiteral("R"), QStringLiteral("1000"), QStringLiteral("1200"), QString()});
    // A negative half tells truncation from rounding down: -99.5 becomes -99, where rounding down
    // would give -100 and a total of -300.
    CalcTestSupport::AddWorksheet(799, {{742, -99.5}});
    SetFieldVal(1559, 100.75);
    SetGrid2310(QStringLiteral("5000"), QString());

    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    EXPECT_EQ(GetFieldVal(2608), -299) << "the funds' -99.5 as -99, then the grid's loss of 200";
    EXPECT_EQ(GetFieldVal(970), 1100) << "1000 + 100.75; the payment-summary income is not in it";
    EXPECT_EQ(GetFieldVal(2700), 5000);
}

} // namespace ForeignIncomeTestUnit
