// Item D6: the business-only pool refused, and the split screens checked to the cent.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "screens/common/LowValuePool.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace LowValuePoolTestUnit {

const QString TotalMessage = QStringLiteral(
    "The total of the 'low-value pool deduction relating to your financial investment', 'low-value pool deduction "
    "relating to your rental property' and 'remaining low-value pool deduction' must equal the 'Total decline in "
    "value deduction'.");
const QString IncompleteMessage = QStringLiteral(
    "All amounts for 'low-value pool deduction relating to your financial investment', 'low-value pool deduction "
    "relating to your rental property' and 'remaining low-value pool deduction' must be completed. If the value is "
    "zero enter '0'.");

TEST(LowValuePoolSplit, AmountsAreComparedInWholeCents)
{
    using Amounts = std::array<std::optional<double>, 3>;
    // CheckSplit takes the total first and then the three parts. It reports whether they agree and
    // which part, if any, is the first one missing.
    EXPECT_TRUE(CheckSplit(900, Amounts{300, 300, 300}).agrees);
    // The total 899.9999999 rounds to 90000 cents, the same as three times 30000, so a stored
    // remainder far below a cent does not refuse a correct split.
    EXPECT_TRUE(CheckSplit(899.9999999, Amounts{300, 300, 300}).agrees);
    EXPECT_TRUE(CheckSplit(0.3, Amounts{0.1, 0.2, 0}).agrees) << "0.1 + 0.2 is not 0.3 as doubles";
    EXPECT_FALSE(CheckSplit(900, Amounts{300, 300, 299}).agrees);
    // The index counts from 0, so 1 is the second part. A missing part is reported as such, even
    // though 300 and 600 already make up the total.
    EXPECT_EQ(CheckSplit(900, Amounts{300, std::nullopt, 600}).firstEmpty, 1);
}

class LowValuePoolTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
    }
    // Pool worksheet 1 with these scratch values.
    static void StorePool(const QList<QPair<int, double>>& values, bool businessOnly)
    {
        // The field values belong between CreateWorksheet and FreeWorksheet, so that they are
        // stored with pool 1 before it is closed.
        CreateWorksheet(LowValuePoolKind, 1);
        for (const auto& [field, value] : values)
            SetFieldVal(field, value);
        if (businessOnly)
            SetFieldChecked(726);
        FreeWorksheet(LowValuePoolKind, 1);
    }
    // The rental amount has tag 2926 and the remaining one 2925, so the tags do not run in the
    // order of the arguments. An empty string leaves that amount without a value.
    void TypeSplits(const char* investment, const char* rental, const char* remaining)
    {
        driver->Type(2924, QLatin1String(investment));
        driver->Type(2926, QLatin1String(rental));
        driver->Type(2925, QLatin1String(remaining));
    }
};

TEST_F(LowValuePoolTest, ABusinessOnlyPoolRefusesYesAndNoKeepsIt)
{
    StorePool({{723, 100}}, true);
    SetFieldVal(1334, 100);
    StartHost(4101);
    qarn::test::SaveScreenshot(&window, "page_4101");
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4101);
    EXPECT_EQ(Texts(), QStringList{
                           "You have previously advised that your low-value pool contains only assets used in business "
                           "and not for any other income-producing purpose.\r\n\r\nThe low-value pool worksheet can "
                           "only be accessed from within item 15 - Business income.\r\n\r\nYou must select 'No' at "
                           "this screen in order to proceed with the Qarn interview or to activate the Qarn Navigator."});
    // The focus moves to No through events still pending after the box closes, so they are
    // processed before the check.
    QApplication::processEvents();
    EXPECT_EQ(FocusName(), "btnNo");
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 4201);
    EXPECT_EQ(GetFieldVal(1334), 100);
}

TEST_F(LowValuePoolTest, NoWithAPoolAsksBeforeDeletingIt)
{
    StorePool({{723, 100}}, false);
    SetFieldVal(1334, 100);
    StartHost(4101);
    // Refusing the deletion still leads on to page 4201, but the amount in 1334 stays.
    qarn::test::Dialogs().Answer(mrNo);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 4201);
    EXPECT_EQ(GetFieldVal(1334), 100);
    // The first answer has left the page, so it is shown again to give the other answer with the
    // same pool.
    driver->Show(4101);
    qarn::test::Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_TRUE(IsNULL(1334));
    EXPECT_FALSE(LowValuePoolExists());
}

TEST_F(LowValuePoolTest, TheSplitMustBeCompleteAndAddUp)
{
    auto& dialogs = qarn::test::Dialogs();
    // The total differs from 900 by much less than a cent, so the last split of 300, 300 and 300
    // must pass on the page as it does in CheckSplit. The 0 in field 727 is what lets the route
    // skip page 4105.
    StorePool({{723, 899.9999999}, {727, 0}}, false);
    StartHost(4104);
    // The two amounts given add up to 900, so the refusal can come only from the empty rental box,
    // which also receives the focus.
    TypeSplits("300", "", "600");
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 4104);
    EXPECT_EQ(Texts(), QStringList{IncompleteMessage});
    EXPECT_EQ(FocusName(), "txdtRental");

    // Reset drops the boxes recorded so far, so that Texts() holds just the one raised by the next
    // press.
    dialogs.Reset();
    // The split is complete but comes to 899, so the total is what fails, and the focus goes to
    // the first amount.
    TypeSplits("300", "300", "299");
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(Texts(), QStringList{TotalMessage});
    EXPECT_EQ(FocusName(), "txdtInvestment");

    dialogs.Reset();
    TypeSplits("300", "300", "300");
    qarn::test::SaveScreenshot(&window, "page_4104");
    // No answer is queued here because a correct split raises no box.
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 4201) << "no assessable adjustment: 4105 is passed";
    EXPECT_EQ(GetFieldVal(2926), 300);
}

} // namespace LowValuePoolTestUnit
