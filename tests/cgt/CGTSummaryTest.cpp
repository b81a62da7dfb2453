/*
 * Checks the summary of an asset's gain in three parts: the messages shown with it, the columns
 * that are disabled, and the figures of a depreciating asset. The first and the last read ticks
 * and values from the field store besides their arguments, so their loops reset those fields
 * before a case. The column rules depend on their four arguments alone.
 */
#include "cgt/CGTSummary.h"

#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTFields.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace CGTSummaryTestUnit {

using CGTSummary::TMessageInput;

const QString Disregarded = QStringLiteral("This gain is disregarded this year.");
const QString Exempt = QStringLiteral("This gain is exempt as it qualifies for the 15-year active asset exemption.");
const QString Concession = QStringLiteral(
    "This gain may qualify for a small business concession. You will be asked about this later in the interview.");
const QString ChooseMethod =
    QStringLiteral("Later in the interview you will be required to choose between the indexed and discount gain.");

} // namespace CGTSummaryTestUnit

using namespace CGTSummaryTestUnit;

// The order of the rules matters where several apply: with 722 and 746 both ticked, the
// disregarded text wins over the exemption. The two texts are also separate decisions, as "FA"
// without the FMIS type loses the concession text and still gets the one about choosing a method.
TEST(CGTSummaryTest, TheMessagesExplainTheResultByTheFirstRuleThatApplies)
{
    const TDateTime inYear = EncodeDate(2015, 3, 1);
    const TDateTime lastYear = EncodeDate(2014, 6, 30);
    const struct {
        const char* name;
        std::initializer_list<int> ticked;
        const char* code;
        bool withFMIS;
        bool deferNo;
        TDateTime event;
        QString first;
        QString second;
    } cases[] = {
        {"relationship rollover", {722, 746}, "SA", true, false, inYear, Disregarded, {}},
        {"15-year exemption", {746}, "SA", true, false, inYear, Exempt, {}},
        {"not eligible for rollover", {721}, "RA", true, false, inYear, Concession, ChooseMethod},
        {"deferral answered No", {}, "FA", true, true, inYear, Concession, ChooseMethod},
        {"FA without the FMIS type", {}, "FA", false, true, inYear, {}, ChooseMethod},
        {"non-active asset", {721}, "SN", true, false, lastYear, {}, {}},
        {"nothing answered", {}, "SA", true, false, inYear, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticks outlive a case, so a 722 left over from the first would decide the ones after
        // it.
        for (int field : {721, 722, 746})
            SetFieldUnchecked(field);
        for (int field : c.ticked)
            SetFieldChecked(field);
        TMessageInput in;
        // The order is indexed, discount, other, loss. Gains in both of the first two are what
        // makes a choice of method possible.
        in.shown = {300, 500, 0, 0};
        in.assetCode = QLatin1String(c.code);
        in.withFMIS = c.withFMIS;
        in.deferNo = c.deferNo;
        in.eventDate = c.event;
        const CGTSummary::TMessages out = CGTSummary::SummaryMessages(in);
        EXPECT_EQ(out.first, c.first);
        EXPECT_EQ(out.second, c.second);
    }
}

// The four flags stand for the indexed, discount, other and loss columns, and true means disabled.
// A negative loss means a gain: -100 switches the loss column off and 200 leaves it as the only
// one on. An entered zero is neither, so with both methods unavailable the other and the loss
// column both stay on.
TEST(CGTSummaryTest, TheColumnRulesLeaveTheOtherGainOnlyWithoutBothMethodsAndWithoutALoss)
{
    using CGTSummary::TFlags;
    const struct {
        const char* name;
        bool hasDate;
        double loss;
        bool noIndexation;
        bool noDiscount;
        TFlags off;
    } cases[] = {
        {"no event date", false, -100, false, false, {true, true, true, true}},
        {"both methods", true, -100, false, false, {false, false, true, true}},
        {"discount only", true, -100, true, false, {true, false, true, true}},
        {"held under a year", true, -100, true, true, {true, true, false, true}},
        {"a loss", true, 200, true, true, {true, true, true, false}},
        {"no gain, no loss", true, EnteredZero, true, true, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGTSummary::AssetColumnsDisabled(c.hasDate, c.loss, c.noIndexation, c.noDiscount), c.off);
    }
}

// The gain is 1375 - 1000 = 375. A taxable use of 90.8 % leaves 9.2 %, and 9.2 % of 375 is 34.5,
// shown as 35. In the second case 29 / 800 = 3.625 % is shown as 3.63, and its share of 375, about
// 13.6, as 14. The plain case has 187.5, which becomes 188.
TEST(CGTSummaryTest, TheDepreciatingAssetsFiguresAreRoundedAsTheirEditsShowThem)
{
    // The part of the use that was not taxable and the capital part of each gain are
    // rounded halves away from zero on their decimals, though the doubles lie below.
    const struct {
        const char* name;
        const char* taxableUse;
        double reductions, decline;
        double percent, capital;
    } cases[] = {
        {"9.2 % of 375 is a half dollar", "90.8%", 0, 0, 9.2, 35},
        {"29 / 800 is 3.625 %", "", 29, 800, 3.63, 14},
        {"plain", "50%", 0, 0, 50, 188},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the percentage and the decline of the case before, as the two are alternative
        // sources for the same figure.
        FreeFields(true);
        SetFieldStr(CGTFields::TaxableUsePercent, QString::fromLatin1(c.taxableUse));
        // The cases without a decline leave both fields unset, so their percentage comes from the
        // taxable use alone.
        if (c.decline != 0) {
            SetFieldVal(CGTFields::SumOfReductions, c.reductions);
            SetFieldVal(CGTFields::TotalDecline, c.decline);
        }
        SetFieldVal(CGTFields::DepreciatingCost, 1000);
        SetFieldStr(CGTFields::EventDate, QStringLiteral("01/01/2015"));
        TCGTAssetRegister reg;
        // The proceeds are set on the register itself, while the cost and the event date come from
        // the fields.
        reg.FProceeds = 1375;
        // Held under a year: the other gain is the one kept.
        const CGTSummary::TDepreciatingSummary out = CGTSummary::DepreciatingGain(reg);
        const CGTSummary::TDepreciatingColumn& other = out.columns[CGTSummary::Other];
        EXPECT_EQ(other.adjusted, 375);
        EXPECT_EQ(other.percent, c.percent);
        EXPECT_EQ(other.capital, c.capital);
    }
}
