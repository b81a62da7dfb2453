// The sums of the other items A2 and C1: the part-year threshold and the interest on
// early payments, as tables.
#include "calc/OtherItemsRules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(OtherItemsRules, PartYearThresholdIsExactInWholeDollars)
{
    for (const auto& [months, threshold] : {std::pair{1, 13859.0}, {3, 14648.0}, {6, 15832.0}, {11, 17806.0},
                                            {12, 18200.0}, {0, 18200.0}})
        EXPECT_EQ(PartYearThreshold(months), threshold) << months;
}

TEST(OtherItemsRules, EarlyPaymentInterestByQuarter)
{
    const struct {
        std::vector<TEarlyPayment> rows;
        double interest;
    } cases[] = {
        {{{"15/08/2014", "31/08/2014", "10000"}}, 12.53},
        {{{"16/08/2014", "31/08/2014", "10000"}}, 11.79},
        {{{"17/08/2014", "31/08/2014", "10000"}}, 0},
        {{{"15/09/2014", "15/10/2014", "10000"}}, 22.60},
        {{{"01/06/2015", "15/07/2015", "10000"}}, 28.23},
        {{{"15/08/2014", "31/08/2014", "391"}}, 0},
        {{{"15/08/2014", "31/08/2014", "400"}}, 0.50},
        {{{"30/06/2014", "31/08/2014", "10000"}, {"01/07/2015", "31/08/2015", "10000"}}, 0},
        // A row due after the last quarter earns nothing and keeps the others' interest.
        {{{"15/08/2014", "31/08/2014", "10000"},
          {"01/06/2015", "01/10/2015", "10000"},
          {"15/09/2014", "15/10/2014", "10000"}},
         35.13},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(EarlyPaymentInterest(c.rows), c.interest) << c.rows[0].paid.toStdString();
    EXPECT_EQ(EarlyPaymentInterestText(0.5), ".50");
    EXPECT_EQ(EarlyPaymentInterestText(1234.5), "1,234.50");
    EXPECT_EQ(EarlyPaymentInterestText(0), "0.00");
}
