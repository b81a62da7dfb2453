/*
 * Pins down the edge cases of small helpers: rounding, date text, e-mail checks and the myGov test
 * username. The case tables pair an input with its exact result. The username test depends on
 * settings, so it changes an environment variable and calls LoadCoreSettings after each change,
 * then puts the default back.
 */
#include "core/CommonUtils.h"
#include "core/CoreSettings.h"
#include "core/EmailChecks.h"

#include <gtest/gtest.h>

namespace CommonUtilsTestUnit {

TEST(CommonUtils, Rounding)
{
    // RoundDown forgives a tiny shortfall: 2.9999995 counts as 3, but 2.99999, short by 0.00001,
    // drops to 2.
    EXPECT_EQ(RoundDown(2.9999995), 3);
    EXPECT_EQ(RoundDown(2.99999), 2);
    EXPECT_DOUBLE_EQ(RoundDownToDecimal(2, 1.239), 1.23);
    EXPECT_EQ(RoundOK(2.5), 3);
    EXPECT_EQ(RoundOK(2.4999), 2);
    EXPECT_EQ(addZeros(2), "0.01");
    EXPECT_EQ(addZeros(4), "0.0001");
    EXPECT_EQ(addZeros(0), "0.1");

    // The text decides, not the value: digits after the second decimal raise the result by 0.01
    // even when they are zeros, so 1.2300 becomes 1.24.
    const std::pair<const char*, double> upTo2[] = {
        {"12.34", 12.34}, {"12.341", 12.35}, {"12", 12}, {"1.2300", 1.24}, {"0.999", 1.0}};
    for (const auto& [text, expected] : upTo2)
        EXPECT_EQ(RoundUpToSpecificDecPlaces(text, 2), expected) << text;
}

TEST(CommonUtils, DatesAndLookups)
{
    // The month must be a full name, in any letter case. The year is padded, not expanded, so 15
    // becomes 0015, and 31 February passes because the calendar is not consulted.
    const std::pair<const char*, const char*> dates[] = {
        {"5/march/2015", "05/03/2015"}, {"5/Mar/2015", ""},       {"2015-03-05", ""},
        {"31/February/15", "31/02/0015"}, {"/May/2015", ""},       {"5/MAY/", ""},
    };
    for (const auto& [text, expected] : dates)
        EXPECT_EQ(FullDateToDate8(text), expected) << text;

    EXPECT_EQ(GetStringIndex("abc", {"X", "ABC"}), 1);
    EXPECT_EQ(GetStringIndex("abd", {"X", "ABC"}), -1);
    EXPECT_EQ(GetStringIndex(QString::fromUtf8("\u00e9"), {QString::fromUtf8("\u00c9")}), -1)
        << "only ASCII letters fold";
}

TEST(CommonUtils, SuperCoContributionMessagesBreakWithCarriageReturnLineFeed)
{
    EXPECT_TRUE(GetSCCAmountExceedMsg().contains(" column. \r\nRe-enter the amount"));
    EXPECT_EQ(GetSCCSEIMustEnterIncomeAmountMsg(),
              "You must enter income amounts. If there is no income amount for the item, enter '0'.");
}

TEST(EmailChecks, ValidateEmail)
{
    // Blank text counts as no address given and passes, but a blank in front of an address fails.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"jo.ann.smith@mail.example.com.au", true},
        {"jo+tax@example.com", true},
        {"jo.@example.com", false},
        {".jo@example.com", false},
        {"jo@example.com.", false},
        {"jo@@example.com", false},
        {"jo@ex@ample.com", false},
        {"jo..smith@example.com", false},
        {"jo@.example.com", false},
        {"jo@examplecom", false},
        {"jo smith@example.com", false},
        {" jo@example.com", false},
        {"@example.com", false},
        {"jo@exa_mple.com", false},
        {"jo@ex-ample.com", true},
        {"jo@\u00e9xample.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidateEmail(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(EmailChecks, MyGovUsernameTest)
{
    for (const char* name : {"QXR7396", "qxr7396", "q@x.r_7396", "Qx.R7396@"})
        EXPECT_TRUE(MyGovUsernameTest(name)) << name;
    for (const char* name : {"QXR739", "XR7396", "QXR 7396", ""})
        EXPECT_FALSE(MyGovUsernameTest(name)) << name;

    qputenv("QARN_MYGOV_TEST_USERNAME", "ABC1234");
    LoadCoreSettings();
    EXPECT_TRUE(MyGovUsernameTest("abc.1234"));
    EXPECT_FALSE(MyGovUsernameTest("QXR7396"));
    // Set but empty differs from unset: empty turns the test name off, unset restores the default.
    qputenv("QARN_MYGOV_TEST_USERNAME", "");
    LoadCoreSettings();
    EXPECT_FALSE(MyGovUsernameTest("")) << "an empty setting turns the test off";
    EXPECT_FALSE(MyGovUsernameTest("QXR7396"));
    qunsetenv("QARN_MYGOV_TEST_USERNAME");
    LoadCoreSettings();
    EXPECT_TRUE(MyGovUsernameTest("QXR7396"));
}

} // namespace CommonUtilsTestUnit
