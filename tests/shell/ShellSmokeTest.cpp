#include <gtest/gtest.h>
// Replaced by the shell tests as they arrive.
TEST(ShellHarness, Links) { SUCCEED(); }
