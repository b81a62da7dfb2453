// The pre-fill sweep over the answers written for it (ABNs as the agency sends them, one
// agency's two item 1 entries), each through every test of the sweep.
#include "PrefillSweep.h"

#include <gtest/gtest.h>

INSTANTIATE_TEST_SUITE_P(Crafted, PrefillSweepTest, ::testing::ValuesIn(PrefillSweepUnit::CraftedCases()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
