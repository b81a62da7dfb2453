/*
 * Checks the income tax tables by year and taxpayer set, first through the finished tax and then
 * through the bracket data behind it. Each table row becomes a test of its own, with the set
 * translated into the three flags the calculation takes. The later tests cover years that have no
 * rates, rebuilding the shared table, and constructors that refuse to work without parameters.
 */
#include "calc/TaxCalcUnit.h"

#include <gtest/gtest.h>

namespace TaxCalcUnitTestUnit {

// One name for each flag combination in use. The last one is a non-resident for the resident flag
// but is taxed with the resident threshold.
enum TSet { ResidentAdult, ResidentMinor, NonResidentAdult, NonResidentMinor, NonResidentTaxedAsResident };

// The rows below fill these members by position, so a change in their order would silently swap
// income, threshold and tax.
struct TTaxCase {
    int Year;
    TSet Set;
    double Income;
    double Threshold;
    double Tax;
};

// GoogleTest finds this function by its name and the argument's namespace, and uses it to describe
// a failing row. Without it the row would be shown as raw bytes.
void PrintTo(const TTaxCase& c, std::ostream* os)
{
    *os << c.Year << " set " << int(c.Set) << " income " << c.Income << " threshold " << c.Threshold;
}

class TaxRatesTest : public ::testing::TestWithParam<TTaxCase> {};

TEST_P(TaxRatesTest, TaxOnTaxableIncome)
{
    const TTaxCase& c = GetParam();
    const bool resident = c.Set == ResidentAdult || c.Set == ResidentMinor;
    const bool minor = c.Set == ResidentMinor || c.Set == NonResidentMinor;
    const bool taxedAsResident = c.Set == NonResidentTaxedAsResident;
    // The tolerance is far below a cent because the tax comes back unrounded, as in 0.0019 for one
    // cent above a threshold of 13,000.
    EXPECT_NEAR(CalculatedTaxOnTaxableIncome(c.Year, c.Income, resident, minor, taxedAsResident, c.Threshold), c.Tax,
                1e-9);
}

// TEST_P runs only for the rows listed here. Tax is the bracket's base plus its rate on the part
// above its lower threshold: 200,000 in 2015 gives 54,547 + 20,000 x 0.45 = 63,547.
INSTANTIATE_TEST_SUITE_P(
    YearsAndSets, TaxRatesTest,
    ::testing::Values(
        // 2015 resident adult with the full threshold, at every bracket edge.
        TTaxCase{2015, ResidentAdult, 18200, 18200, 0}, TTaxCase{2015, ResidentAdult, 18201, 18200, 0.19},
        TTaxCase{2015, ResidentAdult, 37000, 18200, 3572}, TTaxCase{2015, ResidentAdult, 80000, 18200, 17547},
        TTaxCase{2015, ResidentAdult, 180000, 18200, 54547}, TTaxCase{2015, ResidentAdult, 200000, 18200, 63547},
        // Part-year threshold: the part of 18,200 not granted is taxed at 19 %.
        TTaxCase{2015, ResidentAdult, 15000, 13000, 380}, TTaxCase{2015, ResidentAdult, 20000, 13000, 1330},
        TTaxCase{2015, ResidentAdult, 13000, 13000, 0}, TTaxCase{2015, ResidentAdult, 12000, 13000, 0},
        TTaxCase{2015, ResidentAdult, 13000.01, 13000, 0.0019},
        // Other sets of 2015.
        TTaxCase{2015, NonResidentAdult, 1, 0, 0.325}, TTaxCase{2015, NonResidentAdult, 80000, 0, 26000},
        TTaxCase{2015, NonResidentAdult, 100000, 0, 33400}, TTaxCase{2015, NonResidentAdult, -1000, 0, 0},
        TTaxCase{2015, ResidentMinor, 416, 18200, 0}, TTaxCase{2015, ResidentMinor, 1000, 18200, 397.12},
        TTaxCase{2015, ResidentMinor, 1307, 18200, 605.88}, TTaxCase{2015, ResidentMinor, 2000, 18200, 940},
        TTaxCase{2015, NonResidentMinor, 500, 0, 200.64}, TTaxCase{2015, NonResidentMinor, 1000, 0, 470},
        // An income equal to a bracket's upper threshold stays in that bracket; the next
        // bracket's base tax does not continue it exactly.
        TTaxCase{2015, NonResidentMinor, 663, 0, 311.48}, TTaxCase{2015, NonResidentMinor, 663.01, 0, 311.6147},
        TTaxCase{2015, NonResidentTaxedAsResident, 20000, 18200, 342},
        // Earlier years.
        TTaxCase{2013, ResidentAdult, 50000, 18200, 7797}, TTaxCase{2013, NonResidentMinor, 1000, 0, 450},
        TTaxCase{2012, ResidentAdult, 50000, 6000, 8550}, TTaxCase{2011, NonResidentAdult, 40000, 0, 11630},
        TTaxCase{2010, ResidentAdult, 100000, 6000, 26000}, TTaxCase{2009, NonResidentAdult, 40000, 0, 11360},
        TTaxCase{2008, ResidentAdult, 160000, 6000, 51600}, TTaxCase{2008, NonResidentMinor, 1000, 0, 450},
        TTaxCase{2007, ResidentMinor, 2000, 6000, 900}, TTaxCase{2007, NonResidentAdult, 20000, 0, 5800},
        TTaxCase{2006, ResidentAdult, 30000, 6000, 4860}, TTaxCase{2006, ResidentMinor, 2000, 6000, 939.53},
        TTaxCase{2005, NonResidentMinor, 900, 0, 423}, TTaxCase{2005, ResidentAdult, 60000, 6000, 14412},
        TTaxCase{2004, ResidentMinor, 1444, 6000, 678.48}, TTaxCase{2004, ResidentMinor, 2000, 6000, 940},
        TTaxCase{2004, ResidentAdult, 5000, 3000, 340}, TTaxCase{2004, NonResidentAdult, 70000, 0, 23319}));

TEST(TaxRates, BracketDataOfAnIncome)
{
    // The start values of -1 make an output that was not written fail its check.
    double baseTax = -1, rate = -1, lower = -1;
    GetTaxCalcData(2015, 50000, true, false, false, baseTax, rate, lower);
    // These three values give the tax by hand: 3,572 + (50,000 - 37,000) x 0.325 = 7,797.
    EXPECT_EQ(baseTax, 3572);
    EXPECT_EQ(rate, 0.325);
    EXPECT_EQ(lower, 37000);

    // Negative incomes fall into the first real bracket, whose lower threshold is 0.
    GetTaxCalcData(2015, -5, false, false, false, baseTax, rate, lower);
    EXPECT_EQ(baseTax, 0);
    EXPECT_EQ(rate, 0.325);
    EXPECT_EQ(lower, 0);

    const TTaxBrackets& brackets = TaxCalculator(2015).GetTaxBrackets(false, true, false);
    EXPECT_EQ(brackets.Count(), 4);
    // The first bracket ends at 0 and carries no tax, so the real ones start at index 1.
    EXPECT_EQ(brackets.Items(0)->UpperThreshold(), 0);
    EXPECT_EQ(brackets.Items(3)->BaseTax(), 311.61);
    // An index outside the list gives null, on either side, and does not throw.
    EXPECT_EQ(brackets.Items(4), nullptr);
    EXPECT_EQ(brackets.Items(-1), nullptr);
}

TEST(TaxRates, YearsWithoutRatesRaiseTheRangeError)
{
    // 2014 lies between years that do have rates, so checking only the first and last year would
    // let it through.
    for (int year : {2003, 2014, 2016}) {
        try {
            CalculatedTaxOnTaxableIncome(year, 50000, true, false, false, 18200);
            // Reached only if nothing was thrown. The failure is recorded and the loop goes on to
            // the next year.
            ADD_FAILURE() << year << " gave a tax";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(QString::fromStdString(e.what()),
                      QStringLiteral("Invalid tax year for tax calculation: %1").arg(year));
        }
    }
    EXPECT_NO_THROW(TaxCalculator(2004));
    EXPECT_NO_THROW(TaxCalculator(2015));
}

TEST(TaxRates, TheTableCanBeRebuilt)
{
    // The calculation that follows must work without an explicit InitialiseTaxCalculators, and
    // calling that afterwards, with a table already in use, must not change the result.
    CleanUpCalculators();
    EXPECT_NEAR(CalculatedTaxOnTaxableIncome(2015, 37000, true, false, false, 18200), 3572, 1e-9);
    InitialiseTaxCalculators();
    EXPECT_NEAR(CalculatedTaxOnTaxableIncome(2015, 37000, true, false, false, 18200), 3572, 1e-9);
}

TEST(TaxRates, ParameterlessConstructorsRefuse)
{
    // Returns the text of the exception, or an empty string when the constructor succeeds, which
    // then fails the comparison. The expected texts differ by class, so a derived class must name
    // itself and not its base.
    auto message = [](auto construct) {
        try {
            construct();
        } catch (const EConstructorException& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    EXPECT_EQ(message([] { TTaxCalculator c; }),
              "Use the parametrised constructor to ensure this TTaxCalculator instance is correctly initialised");
    EXPECT_EQ(message([] { TResidentNonMinorTaxBrackets b; }),
              "Use the parametrised constructor to ensure this TResidentNonMinorTaxBrackets instance is correctly "
              "initialised");
    EXPECT_EQ(message([] { TTaxBrackets b; }),
              "Use the parametrised constructor to ensure this TTaxBrackets instance is correctly initialised");
}

} // namespace TaxCalcUnitTestUnit
