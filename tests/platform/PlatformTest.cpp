/*
 * Checks that the system name is not empty and that the kernel version has a release.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

TEST(Platform, NamesTheSystem)
{
    EXPECT_FALSE(qarn::platform::PlatformName().isEmpty());
}

TEST(Platform, KernelVersionNamesTheKernelAndItsRelease)
{
    const QString version = qarn::platform::KernelVersion();
    EXPECT_TRUE(version.startsWith(QLatin1String("Linux "))) << version.toStdString();
    // "Linux " alone is 6 characters, so a longer text has something after it.
    EXPECT_GT(version.size(), 6);
}
