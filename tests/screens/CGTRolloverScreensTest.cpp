// Scrip-for-scrip rollovers (page 2106) and the exemption and rollover codes (page 2112)
// as a user meets them.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTRollovers.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

namespace CGTRolloverScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;
namespace F = CGTFields;

constexpr int ScripPage = 2106;
constexpr int ExemptionsPage = 2112;

// The field getter takes no worksheet, so the figure read depends on which worksheet is open; it
// is copied to a local before the worksheet is released again.
double ScheduleVal(int kind, int field)
{
    CreateWorksheet(kind, 1);
    const double value = GetFieldVal(field);
    FreeWorksheet(kind, 1);
    return value;
}

using CGTRolloverTest = ScreenTest;

} // namespace CGTRolloverScreensTestUnit

using namespace CGTRolloverScreensTestUnit;

TEST_F(CGTRolloverTest, MarketValueAndCashMustMakeTheCapitalProceeds)
{
    CreateWorksheet(F::SharesKind, 1);
    SetFieldStr(F::Description, "Bank");
    SetFieldChecked(F::ScripRolloverYes);
    SetFieldChecked(F::DeferGainYes);
    SetFieldVal(F::DiscountProceeds, 10000);
    SetFieldVal(F::DiscountCostBase, 6000);
    SetFieldVal(F::ScripReplacementValue, 9000);
    // 9000 in replacement value plus 999 in cash makes 9999, one short of the 10000 proceeds, so
    // the first Next has to be refused.
    SetFieldVal(F::ScripCashReceived, 999);
    FreeWorksheet(F::SharesKind, 1);

    // The worksheet is filled and released before the host starts, so the page opens on stored
    // figures and not on typed ones.
    StartHost(ScripPage);
    ASSERT_EQ(driver->Page(), ScripPage);
    qarn::test::SaveScreenshot(&window, "page_2106");
    auto* grid = Named<QarnGrid>("XGrid1");
    EXPECT_EQ(grid->GetCell(ScripCols::Proceeds, 1).trimmed(), "10000");
    auto& dialogs = qarn::test::Dialogs();
    // The answer is queued before the press because the message comes up while Next is still being
    // handled.
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), ScripPage);
    EXPECT_EQ(Texts(), QStringList{"Market value of replacement plus other consideration must equal total capital "
                                   "proceeds."});
    EXPECT_EQ(grid->Col(), ScripCols::MarketValue);

    // Enter in the cash column moves on to the next row's market value.
    grid->FocusCell(ScripCols::Cash, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Col(), ScripCols::MarketValue);
    EXPECT_EQ(grid->Row(), 2);
    // 9000 plus 1000 now equals the 10000 proceeds, which lets the same button leave the page.
    grid->SetCell(ScripCols::Cash, 1, "1000");
    driver->Press("btnNext");
    EXPECT_NE(driver->Page(), ScripPage);
    CreateWorksheet(F::SharesKind, 1);
    EXPECT_EQ(GetFieldVal(F::ScripCashReceived), 1000);
    FreeWorksheet(F::SharesKind, 1);
    // The schedules are read only after the page has been left. 6000 matches the cost base, 1000
    // the corrected cash, and 4000 equals the proceeds of 10000 less 6000.
    EXPECT_EQ(ScheduleVal(469, 1137), 6000);
    EXPECT_EQ(ScheduleVal(469, 1139), 1000);
    EXPECT_EQ(ScheduleVal(2224, 745), 4000);
}

TEST_F(CGTRolloverTest, ProgramCodesAreTickedAndLockedAndKeepTheExemptionAnswer)
{
    CreateWorksheet(F::RealEstateKind, 1);
    SetFieldStr(F::Description, "Shop");
    SetFieldChecked(F::FifteenYearExemption);
    FreeWorksheet(F::RealEstateKind, 1);

    StartHost(ExemptionsPage);
    ASSERT_EQ(driver->Page(), ExemptionsPage);
    qarn::test::SaveScreenshot(&window, "page_2112");
    auto* fifteenYear = Named<QCheckBox>("chkSMB15YearExemption");
    // The tick comes from the exemption stored on the real estate worksheet. The box is disabled
    // as well, so the user cannot take away a code that the worksheet accounts for.
    EXPECT_TRUE(fifteenYear->isChecked());
    EXPECT_FALSE(fifteenYear->isEnabled());
    EXPECT_EQ(GetFieldStr(2962), "D");
    EXPECT_TRUE(FieldChecked(ExemptionAppliedYes));
    EXPECT_FALSE(FieldChecked(ExemptionAppliedNo));

    auto* mainResidence = Named<QCheckBox>("chkMainResidentExemption");
    ASSERT_TRUE(mainResidence->isEnabled());
    mainResidence->setChecked(true);
    // A code ticked by hand goes to 2964, apart from the "D" that the worksheet put in 2962.
    EXPECT_EQ(GetFieldStr(2964), "I");
    // Only enabled boxes are cleared, as a user could do. The locked fifteen year box is skipped,
    // so 2964 empties while 2962 keeps its letter and the answer stays Yes.
    for (QCheckBox* box : driver->Screen()->findChildren<QCheckBox*>())
        if (box->isEnabled())
            box->setChecked(false);
    EXPECT_EQ(GetFieldStr(2964), "");
    EXPECT_TRUE(FieldChecked(ExemptionAppliedYes)) << "2962 still holds its letter";
}
