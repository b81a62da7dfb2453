// The summaries of the tax offsets and other items sections: the amounts each line
// shows, the marks of the items and where the links and Next lead.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "../support/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace SectionSummariesTestUnit {

class SectionSummariesTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    void TearDown() override
    {
        CalcHooks() = TCalcHooks();
        ScreenTest::TearDown();
    }
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    TTextLbl* Summary() const { return driver->Screen()->findChild<TTextLbl*>("SummaryTextLbl"); }
    QString Value(int field) const { return Summary()->OnScreenTag(Summary(), field); }
    bool Bold(const QString& tag) const
    {
        QFont font;
        Summary()->OnFontTag(Summary(), tag, font);
        return font.bold();
    }
};

TEST_F(SectionSummariesTest, OffsetsSummaryShowsCodesAmountsAndAnEmptyTotal)
{
    Visit(6701);
    ASSERT_EQ(driver->Page(), 6701);
    // No offsets: no amount and no bold line.
    for (const int field : {103, 109, 219, 220, 222, 257, 223, 2897, 112, 2902})
        EXPECT_TRUE(Value(field).isEmpty()) << field;
    for (const char* tag : {"Senior-Caption", "Annuity-Number", "Medical-Caption", "OtherRefundOffsets-Caption"})
        EXPECT_FALSE(Bold(QString::fromLatin1(tag))) << tag;
    qarn::test::SaveScreenshot(&window, "page_6701");

    SetFieldStr(103, QStringLiteral("A"));
    SetFieldVal(219, EnteredZero);
    SetFieldVal(112, EnteredZero);
    SetFieldVal(257, 1234.5);
    EXPECT_EQ(Value(103), QStringLiteral("A"));
    EXPECT_EQ(Value(219), QStringLiteral("0"));
    EXPECT_TRUE(Value(112).isEmpty());
    EXPECT_EQ(Value(257), QStringLiteral("1,234.5"));
    SetFieldVal(112, 1500);
    EXPECT_EQ(Value(112), QStringLiteral("1,500"));
}

TEST_F(SectionSummariesTest, OffsetsSummaryRecalculatesAndLeadsToTheOtherItems)
{
    int totals = 0;
    CalcHooks().CalcTotals = [&totals] { ++totals; };
    Visit(6701);
    ASSERT_EQ(driver->Page(), 6701);
    EXPECT_GE(totals, 1);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6801);
}

TEST_F(SectionSummariesTest, OtherItemsSummaryFormatsEachFieldItsOwnWay)
{
    std::vector<QString> calls;
    CalcHooks().Estimate = [&calls] {
        calls.push_back(QStringLiteral("estimate"));
        SetFieldVal(883, 18200);
    };
    CalcHooks().CalcTotals = [&calls] { calls.push_back(QStringLiteral("totals")); };
    Visit(7303);
    ASSERT_EQ(driver->Page(), 7303);
    // The estimate, then the totals over what it wrote.
    const auto estimate = std::adjacent_find(calls.begin(), calls.end(), [](const QString& a, const QString& b) {
        return a == QStringLiteral("estimate") && b == QStringLiteral("totals");
    });
    EXPECT_NE(estimate, calls.end()) << qPrintable(QStringList(calls.begin(), calls.end()).join(' '));
    EXPECT_EQ(Value(883), QStringLiteral("18,200"));
    EXPECT_FALSE(Bold(QStringLiteral("Parttaxfree-Caption")));
    qarn::test::SaveScreenshot(&window, "page_7303");

    const struct {
        int field;
        double value;
        const char* shown;
    } cases[] = {
        {226, 0.5, ".50"},    {226, EnteredZero, "0.00"}, {226, 0, ""},       {2677, 1234.5, "1,234.5"},
        {2678, 1000, "1,000"}, {121, EnteredZero, "0"},    {107, 2500, "2,500"},
    };
    for (const auto& c : cases) {
        if (c.value == 0)
            ClearField(c.field);
        else
            SetFieldVal(c.field, c.value);
        EXPECT_EQ(Value(c.field), QString::fromLatin1(c.shown))
            << c.field << " " << c.value << " " << qPrintable(Value(c.field)) << " " << qPrintable(GetFieldAll(c.field));
    }
    ClearField(2679);
    EXPECT_TRUE(Value(2679).isEmpty());
    EXPECT_EQ(Summary()->OnIconTag, nullptr);

    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 3101);
}

} // namespace SectionSummariesTestUnit
