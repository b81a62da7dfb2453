// Private health insurance policy details: the codes offered, the rules of the policy
// grid in order, Next with its sums and the other insurers' names, and page 4606.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/XGrid.h"
#include "shell/InterviewForm.h"
#include "calc/CalcHooksInstall.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/HealthPolicyRules.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace HealthPolicyScreensTestUnit {

using namespace HealthPolicy;

QStringList Policy(const char* id, const char* membership, const char* premiums, const char* rebate,
                   const char* benefit, const char* code, const char* uniqueId = "")
{
    return {QLatin1String(id), QLatin1String(membership), QLatin1String(premiums), QLatin1String(rebate),
            QLatin1String(benefit), QLatin1String(code), QStringLiteral("N"), QStringLiteral("2"), QString(),
            QString(), QString(), QLatin1String(uniqueId)};
}

TEST(HealthPolicyCodes, FollowTheSpouseAndTheAge)
{
    const QStringList two{"A", "B"};
    const QStringList five{"A", "B", "C", "D", "E"};
    EXPECT_EQ(TaxClaimCodesOffered(false, false, "10/05/1960"), two);
    EXPECT_EQ(TaxClaimCodesOffered(true, false, "10/05/1960"), five);
    EXPECT_EQ(TaxClaimCodesOffered(false, true, ""), five) << "no date of birth offers no F";
    EXPECT_EQ(TaxClaimCodesOffered(false, false, "01/07/1989"), (QStringList{"A", "B", "F"}))
        << "9131 days are less than 25 years of 365.25 days";
    EXPECT_EQ(TaxClaimCodesOffered(false, false, "30/06/1989"), two);
}

TEST(HealthPolicyRules, AreTriedInOrderWithTheirTexts)
{
    struct Case {
        const char* name;
        TRows rows;
        int rule;
        int row;
        int column;
    };
    const Case cases[] = {
        {"insurer missing", {Policy("", "1", "500", "150", "30", "A")}, 1, 1, IdCol},
        {"unknown insurer", {Policy("XYZ", "1", "500", "150", "30", "A")}, 2, 1, IdCol},
        {"membership missing", {Policy("HCF", "", "500", "150", "30", "A")}, 3, 1, MembershipCol},
        {"code E with amounts", {Policy("HCF", "1", "500", "150", "30", "E")}, 4, 1, CodeCol},
        {"code E alone", {Policy("HCF", "1", "", "", "", "E")}, 0, 0, 0},
        {"rebate missing", {Policy("HCF", "1", "0", "", "30", "A")}, 5, 1, RebateCol},
        {"benefit missing", {Policy("HCF", "1", "500", "150", "", "A")}, 6, 1, BenefitCol},
        {"code missing", {Policy("HCF", "1", "500", "150", "30", "")}, 8, 1, CodeCol},
        {"unknown benefit", {Policy("HCF", "1", "500", "150", "32", "A")}, 9, 1, BenefitCol},
        {"long code", {Policy("HCF", "1", "500", "150", "30", "AB")}, 10, 1, CodeCol},
        {"unknown code", {Policy("HCF", "1", "500", "150", "30", "G")}, 11, 1, CodeCol},
        {"code A without premiums", {Policy("HCF", "1", "", "", "", "A")}, 12, 1, PremiumsCol},
        {"rebate equal to premiums", {Policy("HCF", "1", "500", "500", "30", "A")}, 15, 1, RebateCol},
        {"rebate 0 with premiums 500", {Policy("HCF", "1", "500", "0", "30", "A")}, 0, 0, 0},
        {"premiums 0 and rebate 0", {Policy("HCF", "1", "0", "0", "30", "A")}, 0, 0, 0},
        {"premiums 100", {Policy("HCF", "1", "100", "0", "30", "A")}, 17, 1, PremiumsCol},
        {"premiums 101", {Policy("HCF", "1", "101", "0", "30", "A")}, 0, 0, 0},
        {"D with an identical C",
         {Policy("HCF", "1", "500", "150", "30", "D"), Policy("HCF", "1", "500", "150", "30", "C")}, 0, 0, 0},
        {"two D with one C",
         {Policy("HCF", "1", "500", "150", "30", "D"), Policy("HCF", "1", "500", "150", "30", "D"),
          Policy("HCF", "1", "500", "150", "30", "C")},
         13, 1, CodeCol},
        {"D differing in the rebate",
         {Policy("HCF", "1", "500", "150", "30", "C"), Policy("HCF", "1", "500", "140", "30", "D")}, 13, 2, CodeCol},
        {"A and B on one policy",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "1", "500", "150", "30", "B")}, 16, 2, CodeCol},
        {"A and F on one policy",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "1", "", "", "", "F")}, 0, 0, 0},
        {"A and B on two policies",
         {Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "2", "500", "150", "30", "B")}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TRuleFailure failure = CheckPolicies(c.rows, {});
        EXPECT_EQ(failure.rule, c.rule) << c.name;
        EXPECT_EQ(failure.row, c.row) << c.name;
        EXPECT_EQ(failure.column, c.column) << c.name;
    }

    EXPECT_EQ(CheckPolicies({Policy("XYZ", "1", "500", "150", "30", "A")}, {}).message,
              "XYZ is an incorrect health insurance identification code. Check the details of the 'Health insurer "
              "ID' and enter the correct code.");
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "500", "500", "30", "A")}, {}).message,
              "'Your Australian Government rebate received' cannot be equal to or greater than 'Your premiums "
              "eligible for Australian Government rebate'. Check your private health insurance statement.");
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "100", "0", "30", "A")}, {.wholeDollarAsked = true}).rule, 0);
    // A with D is no mixed-code failure; the D still needs its C.
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "500", "150", "30", "A"), Policy("HCF", "1", "500", "150", "30", "D")},
                            {})
                  .rule,
              13);

    const TCheckContext minor{.minorWithoutSpouse = true};
    const TRuleFailure young = CheckPolicies({Policy("HCF", "1", "500", "150", "30", "B")}, minor);
    EXPECT_EQ(young.rule, 7);
    EXPECT_EQ(young.message, "As you were less than 18 years old for the full income year and did not have a spouse "
                             "on 30/06/2015, the 'Tax claim code' cannot be 'A', 'B', 'C', 'D' and 'E'.");
    EXPECT_EQ(CheckPolicies({Policy("HCF", "1", "", "", "", "F")}, minor).rule, 0);
}

TEST(HealthPolicyRules, DuplicatedIdsKeepTheFirstName)
{
    TRows policies{Policy("OTH", "1", "500", "150", "30", "A", "5"), Policy("OTH", "2", "500", "150", "30", "A", "5"),
                   Policy("HCF", "3", "500", "150", "30", "A", "")};
    EXPECT_TRUE(AssignUniqueIds(policies));
    EXPECT_EQ(policies.at(0).at(UniqueIdCol), "5");
    EXPECT_EQ(policies.at(1).at(UniqueIdCol), "6");
    EXPECT_EQ(policies.at(2).at(UniqueIdCol), "7");
    const TRows shown = OtherInsurerRows(policies, {{"OTH", "1", "First", "5"}, {"OTH", "2", "Second", "5"}});
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).at(OtherDetailsCol), "First");
    EXPECT_EQ(shown.at(1).at(OtherDetailsCol), "");
    EXPECT_EQ(shown.at(2), (QStringList{"HCF", "3", "", "7"}));
}

class HealthPolicyScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InstallCalcHooks();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
        SetFieldStr(27, QStringLiteral("10/05/1960"));
    }
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    QarnGrid* Grid() const { return Named<QarnGrid>("etxgrdXGrid1"); }
    static int OtherInsurerCount() { return int(TableRowsOf(2907, OtherColCount).size()); }
};

TEST_F(HealthPolicyScreensTest, NextStoresTheSumsAndKeepsNamesUntilTheCheckPasses)
{
    StoreTableRows(2906, {Policy("OTH", "M1", "500", "150", "30", "", "1"), Policy("", "", "", "", "", ""),
                          Policy("HCF", "M2", "600", "170", "30", "A", "2")});
    StoreTableRows(2907, {{"OTH", "M1", "Acme Health", "1"}, {"OTH", "OLD", "Gone Insurer", "9"}});
    Visit(4605);
    qarn::test::SaveScreenshot(&window, "page_4605");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 4605);
    EXPECT_EQ(Texts(), QStringList{"A 'Tax claim code' must be present. Select the More button for further "
                                   "information."});
    EXPECT_EQ(OtherInsurerCount(), 2) << "a refused Next prunes no name";

    for (int row = 1; row <= Grid()->RowCount(); ++row)
        if (Grid()->GetCell(MembershipCol, row) == "M1")
            Grid()->SetCell(CodeCol, row, QStringLiteral("A"));
    Next();
    ASSERT_EQ(driver->Page(), 4606);
    EXPECT_EQ(GetFieldVal(2908), 1100);
    EXPECT_EQ(GetFieldVal(2909), 320);
    EXPECT_EQ(TableRowsOf(2907, OtherColCount), (TRows{{"OTH", "M1", "Acme Health", "1"}}));
    for (const QStringList& row : TableRowsOf(2906, ColCount))
        EXPECT_TRUE(HoldsData(row) || row.join(QString()).isEmpty()) << row.join('|').toStdString();
}

TEST_F(HealthPolicyScreensTest, DeletingTheLastOtherPolicyDropsItsNameAtTheNextNext)
{
    StoreTableRows(2906, {Policy("HCF", "M2", "600", "170", "30", "A", "2")});
    StoreTableRows(2907, {{"OTH", "M1", "Acme Health", "1"}});
    Visit(4605);
    Next();
    EXPECT_EQ(driver->Page(), 7601);
    EXPECT_EQ(OtherInsurerCount(), 0);
}

TEST_F(HealthPolicyScreensTest, OtherInsurersListEveryPolicyInOrder)
{
    // Memberships sort as text: the page keeps typed rows in membership order.
    TRows policies;
    for (int i = 1; i <= 14; ++i)
        policies.append(Policy(i == 2 ? "OTH" : "HCF", qPrintable(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'))), "500", "150", "30",
                               "A", qPrintable(QString::number(20 - i))));
    StoreTableRows(2906, policies);
    StoreTableRows(2907, {{"OTH", "M02", "Acme Health", "18"}});
    Visit(4605);
    Next();
    ASSERT_EQ(driver->Page(), 4606);
    qarn::test::SaveScreenshot(&window, "page_4606");
    ASSERT_EQ(Grid()->RowCount(), 14);
    for (int row = 1; row <= 14; ++row)
        EXPECT_EQ(Grid()->GetCell(OtherMembershipCol, row), QStringLiteral("M%1").arg(row, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Grid()->GetCell(OtherDetailsCol, 2), "Acme Health");

    Grid()->FocusCell(OtherDetailsCol, 1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nobody"));
    Grid()->FocusCell(OtherDetailsCol, 3);
    EXPECT_EQ(Grid()->GetCell(OtherDetailsCol, 1), "");

    Grid()->SetCell(OtherDetailsCol, 2, QString());
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 4606);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Enter the name of the private health insurer"));
    PressBack();
    EXPECT_EQ(driver->Page(), 4605);

    Next();
    ASSERT_EQ(driver->Page(), 4606);
    Grid()->SetCell(OtherDetailsCol, 2, QStringLiteral("Beta Health"));
    Next();
    EXPECT_EQ(driver->Page(), 7601);
    driver->Show(4606);
    EXPECT_EQ(Grid()->GetCell(OtherDetailsCol, 2), "Beta Health");
}

TEST_F(HealthPolicyScreensTest, CodeEEmptiesTheAmountsAndSmallAmountsAskOnce)
{
    StoreTableRows(2906, {Policy("HCF", "M1", "500", "150", "30", "E", "1")});
    Visit(4605);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Next();
    ASSERT_EQ(driver->Page(), 4605);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().first().caption, "Qarn 2015");
    for (int column : {PremiumsCol, RebateCol, BenefitCol})
        EXPECT_TRUE(Grid()->GetCell(column, 1).isEmpty()) << column;

    Grid()->SetRowCount(2);
    Grid()->SetCell(IdCol, 2, QStringLiteral("HCF"));
    for (int column : {MembershipCol, PremiumsCol, RebateCol, BenefitCol, CodeCol})
        Grid()->SetCell(column, 2, Policy("HCF", "M2", "100", "20", "30", "A").at(column));
    dialogs.Reset();
    dialogs.Answer(mrNo);
    Next();
    EXPECT_EQ(driver->Page(), 4605);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Enter only the dollar amounts"));
    EXPECT_EQ(Grid()->Col(), PremiumsCol);
    Next();
    EXPECT_EQ(driver->Page(), 7601) << "asked once a showing";
}

TEST_F(HealthPolicyScreensTest, AnOpenBoxFailsTheCheckSilently)
{
    StoreTableRows(2906, {Policy("HCF", "M2", "600", "170", "30", "A", "1")});
    Visit(4605);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.SetShowing(true);
    Next();
    EXPECT_EQ(driver->Page(), 4605);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    dialogs.SetShowing(false);
    Next();
    EXPECT_EQ(driver->Page(), 7601);
}

TEST_F(HealthPolicyScreensTest, TheQuestionRoutesByTheIncomeTests)
{
    SetFieldVal(117, 30);
    SetFieldChecked(2660);
    Visit(4601);
    EXPECT_FALSE(Named<QWidget>("lblQuestion") == nullptr);
    EXPECT_FALSE(host->btnNo->isEnabled());
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4602);
}

} // namespace HealthPolicyScreensTestUnit
