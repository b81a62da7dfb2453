#include "platform/Platform.h"

#include <gtest/gtest.h>

TEST(Platform, NamesTheSystem)
{
    EXPECT_FALSE(qarn::platform::PlatformName().isEmpty());
}
