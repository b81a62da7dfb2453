#include "cgt/CGTLabelWorksheet.h"

#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <optional>

using namespace CGTLabelWorksheet;

TEST(CGTLabelWorksheet, TheDiscountIsHalfTheNetGainToTheEvenDollar)
{
    const struct {
        double total, losses;
        double net, discount, left;
    } cases[] = {
        {1001, 0, 1001, 500, 501}, // 500.5 goes down to the even 500
        {1003, 0, 1003, 502, 501}, // 501.5 goes up to the even 502
        {1000, 400, 600, 300, 300},
        {200, 200, 0, 0, 0},
        {100, 150, -50, -25, -25}, // more applied than gained: the leave check refuses it later
    };
    for (const auto& c : cases) {
        const TDiscountedGain gain = DiscountedGain(c.total, c.losses);
        EXPECT_EQ(gain.net, c.net) << c.total << " less " << c.losses;
        EXPECT_EQ(gain.discount, c.discount) << c.total << " less " << c.losses;
        EXPECT_EQ(gain.netCapitalGain, c.left) << c.total << " less " << c.losses;
    }
}

TEST(CGTLabelWorksheet, ANilNetGainFromRealGainsIsMarkedAsAnEnteredZero)
{
    const struct {
        double net, gains, label;
    } cases[] = {
        {0, 200, EnteredZero}, // losses used the gains up
        {0, 0, 0},          // nothing entered
        {0, EnteredZero, 0},   // the mark itself is no gain
        {150, 300, 150},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetCapitalGainLabel(c.net, c.gains), c.label) << c.net << " of " << c.gains;
}

TEST(CGTLabelWorksheet, LossesCarriedForwardAreWhatIsLeftOfThoseAvailable)
{
    EXPECT_EQ(LossesAvailable(100, 50), 150);
    EXPECT_EQ(LossesCarriedForward(50, 150, 120), std::optional<double>(30));
    EXPECT_EQ(LossesCarriedForward(150, 150, 0), std::optional<double>(150));
    // This year's losses above the total available: nothing is shown.
    EXPECT_EQ(LossesCarriedForward(200, 150, 0), std::nullopt);
}
