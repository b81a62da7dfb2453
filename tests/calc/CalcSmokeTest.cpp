#include <gtest/gtest.h>
// Replaced by the calculation tests as they arrive.
TEST(CalcHarness, Links) { SUCCEED(); }
