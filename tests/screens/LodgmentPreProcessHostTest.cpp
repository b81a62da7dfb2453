// The calculation's lodgment pre-processing as the program installs it, run by the real
// host's totals pass when a page with the navigation tree is shown: after the estimate
// and before validation.
#include "../shell/HostFixture.h"

#include "core/CalcHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ValidationHooks.h"
#include "shell/ChildForm.h"
#include "shell/ScreenClasses.h"

#include <gtest/gtest.h>

namespace LodgmentPreProcessHostTestUnit {

using HostFixtureUnit::Calls;
using HostFixtureUnit::Record;

class TQTreePage : public TChildForm {
public:
    using TChildForm::TChildForm;
};

QARN_REGISTER_SCREEN(TestQnPreProcessHost, TQTreePage)

// What a step of the pass finds: whether the claimant's record of the family-assistance
// schedule (worksheet kind 20) exists yet.
void RecordStep(const char* step)
{
    Record(QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        WorksheetHasData(20) ? QStringLiteral("claimant record")
                                                             : QStringLiteral("none")));
}

class LodgmentPreProcessHost : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        HostFixtureUnit::LoadPages(
            {HostFixtureUnit::Page(5, QStringLiteral("TestQnPreProcessHost.TQTreePage"), HostFixtureUnit::StandardUi()),
             HostFixtureUnit::Page(501, QStringLiteral("TestQnPreProcessHost.TQTreePage"),
                                   HostFixtureUnit::StandardUi(QStringLiteral("<NavigatorPane>2</NavigatorPane>")))});
        TCalcHooks& calc = CalcHooks();
        calc.CalcTotals = [] { RecordStep("CalcTotals"); };
        calc.Estimate = [] { RecordStep("Estimate"); };
        ValidationHooks().PassValidation = [](bool) {
            RecordStep("PassValidation");
            return true;
        };
        ValidationHooks().PassAudit = [] {
            RecordStep("PassAudit");
            return true;
        };
    }
    void TearDown() override
    {
        HostTest::TearDown();
        CalcHooks() = TCalcHooks();
        ValidationHooks() = TValidationHooks();
    }
};

TEST_F(LodgmentPreProcessHost, ShowingATreePageRunsThePreProcessingBetweenEstimateAndValidation)
{
    SetFieldStr(1246, QStringLiteral("123456789"));
    StartHost(5);
    EXPECT_TRUE(Calls().isEmpty());
    driver->Show(501);
    EXPECT_EQ(Calls(), QStringList({"CalcTotals: none", "Estimate: none", "PassValidation: claimant record",
                                    "PassAudit: claimant record"}));

    // Without a claim the pass drops the claimant's record again.
    Calls().clear();
    ClearField(1246);
    driver->Show(5);
    driver->Show(501);
    EXPECT_EQ(Calls(), QStringList({"CalcTotals: claimant record", "Estimate: claimant record",
                                    "PassValidation: none", "PassAudit: none"}));
}

} // namespace LodgmentPreProcessHostTestUnit
