/*
 * Loads the contribution sections by class name and compares the texts and amounts they publish.
 * The fixture rebuilds the field store before each test; a test then sets return fields and
 * worksheet records, loads a section and reads its values. Joint and partnership records supply
 * the group sections and the summary rows, while fields of the return supply the income-test
 * amounts, the solely earned amounts and the adjustments. The summary load also writes back to the
 * store, so the order of loads within a test matters.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

namespace SuperCoContributionTestUnit {

constexpr int JointKind = 2023;
constexpr int PartnershipKind = 2064;

// Records left by another test would add groups and rows, and the exact counts below would fail.
class SuperCoContribution : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeFields(true);
        InitFields();
    }
};

// Values taken from the return and not from a joint record, so they have to read the same in each
// group.
const char* const IncomeTestNames[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH",
                                       "JJJ", "KKK", "LLL", "MMM", "ADA", "OOO", "SSS", "RRR",
                                       "AEA", "ACA", "AFA", "AGA", "AKA", "VVV", "WWW"};

TEST_F(SuperCoContribution, JointGroupsInWholeDollarsWithUnroundedTotals)
{
    // With no records there are no groups, yet the nested totals still load as a real 0, not as
    // null.
    const auto none = LoadedSection("TSuperCoContributionALLCollection");
    EXPECT_EQ(none->AsCollection()->Count(), 0);
    EXPECT_DOUBLE_EQ(none->NestedObject("Totals").DoubleValue("ExpInterestTotal").Value(), 0);
    EXPECT_FALSE(none->NestedObject("Totals").DoubleValue("ExpInterestTotal").IsNull());

    SetFieldVal(73, 1000.5); // the return's interest, an income-test amount
    StoreRecord(JointKind, 1, [] {
        // The name is cut to 30 characters. 1234.5 becomes "1235", which rules out rounding ties
        // to even, and 99.49 becomes 99. An entered zero in 712 reads "0", just as the second
        // group does with nothing in that field.
        SetFieldStr(710, QString(40, QLatin1Char('N')));
        SetFieldVal(711, 1234.5);
        SetFieldVal(712, EnteredZero);
        SetFieldVal(713, 99.49);
        SetFieldVal(723, 10.40);
        SetFieldVal(736, 5.5);
    });
    StoreRecord(JointKind, 2, [] {
        SetFieldVal(723, 10.40);
        SetFieldVal(736, 2);
    });
    const auto groups = LoadedSection("TSuperCoContributionALLCollection");
    ASSERT_EQ(groups->AsCollection()->Count(), 2);
    const TQarnSection& first = *groups->AsCollection()->Items(0);
    const TQarnSection& second = *groups->AsCollection()->Items(1);
    EXPECT_EQ(first.StringValue("JointIncomeGroupName").Value(), QString(30, QLatin1Char('N')));
    EXPECT_EQ(first.StringValue("Intrest7805").Value(), "1235");
    EXPECT_EQ(first.StringValue("Dividends7805").Value(), "0");
    EXPECT_EQ(second.StringValue("Dividends7805").Value(), "0");
    EXPECT_DOUBLE_EQ(first.DoubleValue("DistTrusts7805").Value(), 99);
    EXPECT_DOUBLE_EQ(first.DoubleValue("ForeignEnt7805").Value(), 0);
    for (const TQarnSection* group : {&first, &second}) {
        EXPECT_DOUBLE_EQ(group->DoubleValue("Intrest7806").Value(), 10);
        for (const char* name : {"Dividends7805", "ForeignEnt7805", "JointIncomeGroupName", "AAA", "WWW"}) {
            EXPECT_FALSE(group->Value(name).IsNull()) << name;
            EXPECT_EQ(group->Value(name).ZLTTag(), "") << name;
        }
    }
    EXPECT_EQ(first.StringValue("AAA").Value(), "1001");
    for (const char* name : IncomeTestNames)
        EXPECT_EQ(first.Value(name).ToString(), second.Value(name).ToString()) << name;
    // The totals add the unrounded amounts: 10.40 twice is 20.8, although each group shows 10.
    // Summing the displayed values would give 20.
    const TQarnSection& totals = groups->NestedObject("Totals");
    EXPECT_DOUBLE_EQ(totals.DoubleValue("ExpInterestTotal").Value(), 20.8);
    EXPECT_DOUBLE_EQ(totals.DoubleValue("BusLowValuePoolTotal").Value(), 7.5);

    // The expenses screen loads the totals on their own.
    const auto standAlone = LoadedSection("TSuperCoContributionALLTotals");
    EXPECT_DOUBLE_EQ(standAlone->DoubleValue("ExpInterestTotal").Value(), 20.8);
}

// The amounts are in place for both loads and only field 73 changes in between. Without it the
// section stays at its empty texts and zeros, none of them null. With 250 in it the page counts as
// needed, and 12.5 comes out as "13".
TEST_F(SuperCoContribution, SolelyEarnedAmountsOnlyWhenThePageIsNeeded)
{
    SetFieldVal(2776, 12.5);
    SetFieldVal(2783, 7);
    SetFieldVal(2838, 40);
    const auto skipped = LoadedSection("TSuperCoContributionSolelyEarned");
    EXPECT_EQ(skipped->StringValue("IntBusInc7809").Value(), "");
    EXPECT_DOUBLE_EQ(skipped->DoubleValue("ForeignSrcBusExp7810").Value(), 0);
    EXPECT_EQ(skipped->StringValue("AAA").Value(), "");
    for (const char* name : {"IntBusInc7809", "ForeignSrcBusExp7810", "AAA", "CCC"})
        EXPECT_FALSE(skipped->Value(name).IsNull()) << name;

    SetFieldVal(73, 250);
    const auto loaded = LoadedSection("TSuperCoContributionSolelyEarned");
    EXPECT_EQ(loaded->StringValue("IntBusInc7809").Value(), "13");
    EXPECT_EQ(loaded->StringValue("IntInvInc7809").Value(), "7");
    EXPECT_EQ(loaded->StringValue("DivBusInc7809").Value(), "0");
    EXPECT_DOUBLE_EQ(loaded->DoubleValue("ForeignSrcBusExp7810").Value(), 40);
    EXPECT_EQ(loaded->StringValue("AAA").Value(), "250");
}

// Runs LoadData, not the plain Load, on a new object, so state from an earlier summary cannot
// carry over. The caller owns the result.
std::unique_ptr<TQarnSection> Summary(const TZltTagMap* map = nullptr)
{
    std::unique_ptr<TQarnSection> summary = CreateModelObject(QStringLiteral("TSuperCoContributionSummaryCollection"));
    summary->RunLoad(TLoadOp::LoadData, map, false);
    return summary;
}

struct TRowTexts {
    QString Name;
    QString Total;
    QString Eligible;
    QString Deductions;
};

// Copies the texts, so the result stays valid after the summary is gone. The index has to be below
// the item count.
TRowTexts Row(TQarnSection& summary, int index)
{
    const TQarnSection& row = *summary.AsCollection()->Items(index);
    return {row.StringValue("WorkSheetName").Value(), row.StringValue("IncInvPartOtr").Value(),
            row.StringValue("IncEmpBus").Value(), row.StringValue("DedBusInc").Value()};
}

// The first assertion keeps Row from reading past the last item. It leaves only this helper, so
// the calling test goes on to its next check.
void ExpectRow(TQarnSection& summary, int index, const TRowTexts& expected)
{
    ASSERT_LT(index, summary.AsCollection()->Count());
    const TRowTexts row = Row(summary, index);
    EXPECT_EQ(row.Name, expected.Name);
    EXPECT_EQ(row.Total, expected.Total);
    EXPECT_EQ(row.Eligible, expected.Eligible);
    EXPECT_EQ(row.Deductions, expected.Deductions);
}

TEST_F(SuperCoContribution, JointGroupRowsFollowTheSignsOfTheirThreeTotals)
{
    struct Case {
        double A, B, C;
        const char* Total;
        const char* Eligible;
        const char* Deductions;
    };
    // A, B and C go to fields 745, 744 and 743. A positive A is the total. When A and B are gains,
    // C at 0 makes 300 (B) eligible and C at -20 makes 500 (A) eligible. When both are losses, C
    // at 10 deducts 50 (from A) and C at -5 deducts 80 (from B). Losses show as positive
    // deductions, and a zero is written with a leading space.
    const Case cases[] = {
        {500, 300, 0, "500", "300", " 0"},
        {500, 300, -20, "500", "500", " 0"},
        {-50, -80, 10, " 0", " 0", "50"},
        {-50, -80, -5, " 0", " 0", "80"},
        {20, -80, 0, "20", " 0", "80"},
        // An entered zero is not exactly 0: the later tests decide.
        {-50, -80, EnteredZero, " 0", " 0", "50"},
        {500, 300, EnteredZero, "500", "300", " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.A << " " << c.B << " " << c.C);
        // SetUp runs once for the whole test, so each case clears the store itself.
        FreeFields(true);
        InitFields();
        StoreRecord(JointKind, 1, [&] {
            SetFieldVal(745, c.A);
            SetFieldVal(744, c.B);
            SetFieldVal(743, c.C);
        });
        const auto summary = Summary();
        ASSERT_EQ(summary->AsCollection()->Count(), 1);
        ExpectRow(*summary, 0, {"Record 1", c.Total, c.Eligible, c.Deductions});
        // With a single row the column total has to equal that row's text.
        EXPECT_EQ(summary->StringValue("IncEmpBusTotal").Value(), c.Eligible);
        EXPECT_EQ(summary->StringValue("DedBusIncTotal").Value(), c.Deductions);
    }
}

TEST_F(SuperCoContribution, SolelyEarnedPartnershipAndAdjustmentRowsInOrder)
{
    // An entered zero is enough to bring up the solely earned row, though its three columns read "
    // 0".
    SetFieldVal(2776, EnteredZero);
    SetFieldVal(2794, EnteredZero);
    StoreRecord(PartnershipKind, 1, [] {
        // The name is cut to 76 characters. With 717 ticked, the eligible part is the 400 from 718
        // and not the whole 1200.
        SetFieldStr(710, QString(80, QLatin1Char('P')));
        SetFieldVal(714, 1200);
        SetFieldChecked(717);
        SetFieldVal(718, 400);
    });
    StoreRecord(PartnershipKind, 2, [] {
        // No name is set, so the row is called after its record number. The loss of 100 shows as a
        // total of " 0", and -30 is kept with its sign as the deduction.
        SetFieldVal(714, -100);
        SetFieldChecked(715);
        SetFieldVal(726, -30);
    });
    // These adjustment fields hold text, not numbers. The 250 is taken off, so its row shows
    // "-250", and the letters in 2824 add nothing to the totals.
    SetFieldStr(2817, QStringLiteral("250"));
    SetFieldStr(2824, QStringLiteral("abc"));
    SetFieldStr(2823, QStringLiteral("12"));

    const auto summary = Summary();
    ASSERT_EQ(summary->AsCollection()->Count(), 6);
    ExpectRow(*summary, 0, {"Solely earned income from employment or business", " 0", " 0", " 0"});
    ExpectRow(*summary, 1, {QString(76, QLatin1Char('P')), "1200", "400", " 0"});
    ExpectRow(*summary, 2, {"Record 2", " 0", " 0", "-30"});
    ExpectRow(*summary, 3, {"Ineligible income", "", "-250", ""});
    const TQarnSection& ineligible = *summary->AsCollection()->Items(3);
    // Columns that do not apply to this row are null, unlike the " 0" of a column that applies but
    // has no amount.
    EXPECT_TRUE(ineligible.StringValue("IncInvPartOtr").IsNull());
    EXPECT_TRUE(ineligible.StringValue("DedBusInc").IsNull());
    ExpectRow(*summary, 4, {"Additional eligible income", "", " 0", ""});
    ExpectRow(*summary, 5, {"Adjustments", " 0", " 0", "12"});
    // Each total is the sum of its column: 400 - 250 gives 150, and -30 + 12 gives -18. Null and "
    // 0" cells add nothing.
    EXPECT_EQ(summary->StringValue("IncInvPartOtrTotal").Value(), "1200");
    EXPECT_EQ(summary->StringValue("IncEmpBusTotal").Value(), "150");
    EXPECT_EQ(summary->StringValue("DedBusIncTotal").Value(), "-18");
}

TEST_F(SuperCoContribution, TotalsLossSignAndCompletionFlag)
{
    // A flag left from earlier: loading a summary without rows clears field 2761 in the store as
    // well as the published value.
    SetFieldStr(2761, QStringLiteral("C"));
    const auto empty = Summary();
    EXPECT_EQ(empty->AsCollection()->Count(), 0);
    for (const char* name : {"IncInvPartOtrTotal", "IncEmpBusTotal", "DedBusIncTotal"})
        EXPECT_EQ(empty->StringValue(name).Value(), " 0") << name;
    EXPECT_TRUE(empty->StringValue("IncEmpBusTotalLoss").IsNull());
    EXPECT_EQ(empty->StringValue("SCC_Completionflag4TRPages").Value(), "");
    EXPECT_EQ(GetFieldStr(2761), "");

    // The 4TRPages values drop the sign: -250 is published as "250", with the "L" in its own
    // value. The entered zero in 2677 reads " 0".
    SetFieldVal(2677, EnteredZero);
    SetFieldVal(2678, -250);
    SetFieldVal(2679, 75);
    SetFieldStr(2817, QStringLiteral("250"));
    TZltTagMap map;
    map.Set(2677, QStringLiteral("ABC"));
    const auto withMap = Summary(&map);
    EXPECT_EQ(withMap->StringValue("IncEmpBusTotal").Value(), "-250");
    EXPECT_EQ(withMap->StringValue("IncEmpBusTotalLoss").Value(), "L");
    EXPECT_EQ(withMap->StringValue("IncEmpBusTotal4TRPages").Value(), "250");
    EXPECT_EQ(withMap->StringValue("IncInvPartOtrTotal4TRPages").Value(), " 0");
    EXPECT_EQ(withMap->StringValue("IncInvPartOtrTotal4TRPages").ZLTTag(), "ABC");
    EXPECT_EQ(withMap->StringValue("DedBusIncTotal4TRPages").Value(), "75");
    // The load sets the flag and also writes it to field 2761, so the store changes even though
    // the test only reads a section.
    EXPECT_EQ(withMap->StringValue("SCC_Completionflag4TRPages").Value(), "C");
    EXPECT_EQ(GetFieldStr(2761), "C");

    // As the screens load it: the same rows, no tags.
    const auto withoutMap = Summary();
    ASSERT_EQ(withoutMap->AsCollection()->Count(), withMap->AsCollection()->Count());
    // The row loaded with a map serves as the expected one, so the check is that a map changes
    // tags and not texts.
    ExpectRow(*withoutMap, 0, Row(*withMap, 0));
    EXPECT_EQ(withoutMap->StringValue("IncInvPartOtrTotal4TRPages").ZLTTag(), "");
    EXPECT_EQ(withoutMap->StringValue("DedBusIncTotal4TRPages").ZLTTag(), "");
}

// With nothing entered the values are null. Afterwards a typed "0" is kept in 2817 but becomes an
// empty text in 2818, and that empty text is not null, so IsNull still tells an entry from none.
TEST_F(SuperCoContribution, IncomeAdjustmentsAsEntered)
{
    const auto none = LoadedSection("TSuperCoContributionIncomeAdjustments");
    for (const char* name : {"Section1NotEligible", "Section1Eligible", "Section2Total", "Section2BusDed"})
        EXPECT_TRUE(none->StringValue(name).IsNull()) << name;

    SetFieldStr(2817, QStringLiteral("0"));
    SetFieldStr(2818, QStringLiteral("0"));
    SetFieldStr(2823, QStringLiteral("15"));
    const auto entered = LoadedSection("TSuperCoContributionIncomeAdjustments");
    EXPECT_EQ(entered->StringValue("Section1NotEligible").Value(), "0");
    EXPECT_EQ(entered->StringValue("Section1Eligible").Value(), "");
    EXPECT_FALSE(entered->StringValue("Section1Eligible").IsNull());
    EXPECT_EQ(entered->StringValue("Section2Total").Value(), " 0");
    EXPECT_EQ(entered->StringValue("Section2Eligible").Value(), "");
    EXPECT_EQ(entered->StringValue("Section2BusDed").Value(), "15");
}

} // namespace SuperCoContributionTestUnit
