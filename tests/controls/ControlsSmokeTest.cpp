/*
 * Checks that the control tests run on Qt's offscreen platform.
 */
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

TEST(ControlsHarness, RunsOnTheOffscreenPlatform)
{
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}
