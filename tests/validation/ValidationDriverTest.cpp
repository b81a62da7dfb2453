#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ValidationHooks.h"
#include "core/WorksheetStore.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/ValidationDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace ValidationDriverTestUnit {

// Stand-in passes that record their runs and add as many lines as asked.
std::vector<int> Ran;
std::array<int, 4> LinesOf{};

// The pass number also serves as the screen id, so a line can be traced to its pass through
// ErrorScreenIds.
void StandIn(int pass)
{
    Ran.push_back(pass);
    for (int i = 0; i < LinesOf[size_t(pass)]; ++i)
        AddErrToList(QStringLiteral("pass %1 line %2").arg(pass).arg(i), pass, 0);
}

// The null entry sits between two working ones, so a run has to skip it and carry on.
const std::array<TValidationPassEntry, 5> StandIns = {{
    {"clean", [] { StandIn(0); }},
    {"not built", nullptr},
    {"first with lines", [] { StandIn(1); }},
    {"second with lines", [] { StandIn(2); }},
    {"last", [] { StandIn(3); }},
}};

class ValidationDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ran and LinesOf are globals and would otherwise keep the values of the previous test.
        Ran.clear();
        LinesOf = {0, 2, 1, 0};
    }
};

TEST_F(ValidationDriver, StopAtFirstEndsAfterThePassThatAddsLines)
{
    // Must be gone afterwards: a run starts by emptying the list.
    AddErrToList(QStringLiteral("left from before"), 1, 1);
    EXPECT_FALSE(RunValidationPasses(StandIns, true));
    // Stopping takes effect after a whole pass, not after a line, so both lines of pass 1 are
    // there and passes 2 and 3 never start.
    EXPECT_EQ(Ran, std::vector<int>({0, 1}));
    EXPECT_EQ(ErrorList(), QStringList({QStringLiteral("pass 1 line 0"), QStringLiteral("pass 1 line 1")}));

    Ran.clear();
    EXPECT_FALSE(RunValidationPasses(StandIns, false));
    EXPECT_EQ(Ran, std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(ErrorList().size(), 3);
    EXPECT_EQ(ErrorList().last(), QStringLiteral("pass 2 line 0"));
    EXPECT_EQ(ErrorScreenIds()[2], 2);

    LinesOf = {0, 0, 0, 0};
    for (bool stop : {true, false}) {
        Ran.clear();
        EXPECT_TRUE(RunValidationPasses(StandIns, stop));
        EXPECT_EQ(Ran.size(), 4u);
        EXPECT_TRUE(ErrorList().isEmpty());
    }
}

TEST_F(ValidationDriver, MoreThanAHundredFailuresKeepTheFirstHundred)
{
    LinesOf = {0, 60, 45, 0};
    EXPECT_FALSE(RunValidationPasses(StandIns, false));
    ASSERT_EQ(ErrorList().size(), MaxErrors);
    EXPECT_EQ(ErrorList().at(59), QStringLiteral("pass 1 line 59"));
    EXPECT_EQ(ErrorList().at(60), QStringLiteral("pass 2 line 0"));
    EXPECT_EQ(ErrorList().last(), QStringLiteral("pass 2 line 39"));
}

// A pass that borrows the scratch fields for another worksheet record and then fails.
void BorrowScratch()
{
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
    SetFieldStr(710, QStringLiteral("another record"));
    // Leaves without putting anything back, so the driver has to restore the fields even when a
    // pass throws.
    throw std::runtime_error("pass failed");
}

TEST_F(ValidationDriver, TheOpenWorksheetRecordKeepsItsEdits)
{
    OpenWorksheetKind = 1682;
    OpenWorksheetNo = 2;
    SetFieldStr(710, QStringLiteral("typed, not saved"));
    const std::array<TValidationPassEntry, 1> passes = {{{"borrows", &BorrowScratch}}};
    EXPECT_THROW(RunValidationPasses(passes, false), std::runtime_error);
    EXPECT_EQ(GetFieldStr(710), QStringLiteral("typed, not saved"));
    EXPECT_EQ(OpenWorksheetKind, 1682);
    EXPECT_EQ(OpenWorksheetNo, 2);
}

TEST_F(ValidationDriver, TheRealPassesRunInTheirOrderAndAreInstalled)
{
    const auto passes = ValidationPasses();
    // An ASSERT, because the checks below index up to 16.
    ASSERT_EQ(passes.size(), 17u);
    EXPECT_STREQ(passes[5].Name, "PassValidationBusiness");
    EXPECT_STREQ(passes[16].Name, "PassValidationDataImport");

    CleanReturn();
    EXPECT_TRUE(PassValidation(true)) << DumpErrorLines().toStdString();
    EXPECT_TRUE(PassValidation(false)) << DumpErrorLines().toStdString();
    EXPECT_TRUE(ErrorList().isEmpty());

    // A fault in pass 6 and a screen left to review (pass 17).
    SetFieldVal(381, 0.0011);
    // The labels are set up before one of them is made visible. Stopping at the first failure
    // shows only the line of pass 6; the full run ends with the line of pass 17, hence back().
    InitialiseReviewLabels();
    MakeReviewLabelVisible(QStringLiteral("TQManagedFunds01"));
    InstallValidation();
    EXPECT_FALSE(ValidationHooks().PassValidation(true));
    EXPECT_EQ(ErrorLines(), std::vector<TErrorLine>({{Msg(15417, QStringLiteral("Item P3 - No. of business activities")),
                                                      1701, 99003500}}));
    EXPECT_FALSE(ValidationHooks().PassValidation(false));
    EXPECT_EQ(ErrorLines().back(), (TErrorLine{Msg(5019, QStringLiteral("Managed Funds")), 301, 97999900}));
}

TEST(ValidationConventions, HelpContextsFollowTheRuleCode)
{
    // The prefix gives the base (V 99000000, TE 97000000, W 98000000), then the number times 100
    // and the suffix letter are added: V104C is 99000000 + 10400 + 3. An unknown prefix or a
    // missing number gives 0.
    const struct {
        const char* Code;
        int Help;
    } cases[] = {{"V7", 99000700},       {"V104C", 99010403}, {"V1386B", 99138602}, {"TE5002", 97500200},
                 {"W9998", 98999800},    {"W501", 98050100},  {"V139", 99013900},   {"X12", 0},
                 {"V", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HelpContextOfRule(QString::fromLatin1(c.Code)), c.Help) << c.Code;
    EXPECT_EQ(HelpContextOfMessage(5227), 99010403);
}

TEST(ValidationConventions, CentsComparison)
{
    EXPECT_TRUE(SameInCents(10.10 + 20.20, 30.30));
    EXPECT_FALSE(SameInCents(30.30, 30.31));
    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes to 12 and 37.5 to
    // 38.
    EXPECT_TRUE(SameInCents(0.125, 0.12)); // halves go to the even cent
    EXPECT_FALSE(SameInCents(0.375, 0.37));
}

TEST(ValidationDataImport, AReviewLineNamesItsPage)
{
    InitialiseReviewLabels();
    MakeReviewLabelVisible(QStringLiteral("TQ16_01"));
    PassValidationDataImport();
    EXPECT_EQ(ErrorLines(), std::vector<TErrorLine>({{Msg(5042, QStringLiteral("Item 21 - Rent")), 2401, 97999900}}));
}

TEST(ValidationDataImport, ManagedFundDeletedFromCapitalGains)
{
    // One field changes per step: the flag needs an amount in field 3036 and goes off again when
    // 3037 is unticked.
    SetFieldChecked(2354);
    SetFieldChecked(3037);
    SetFieldVal(1578, 0.0011);
    EXPECT_FALSE(GetMFDeletedFromCGReviewFlagStatus());
    SetFieldVal(3036, 5);
    EXPECT_TRUE(GetMFDeletedFromCGReviewFlagStatus());
    SetFieldUnchecked(3037);
    EXPECT_FALSE(GetMFDeletedFromCGReviewFlagStatus());
}

} // namespace ValidationDriverTestUnit
