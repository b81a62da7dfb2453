/*
 * Checks how managed fund distributions from a download become worksheets, and how they are
 * compared, replaced and removed again. The helpers build a response in memory from lists of name
 * and value pairs, place it through the applier, and read the outcome back from numbered fields
 * and worksheets. State passes between the steps of a test through that shared field store, so the
 * order of placements matters, and the expected lists assume a store without funds at the start.
 * User-made funds stand beside the downloaded ones to show that they survive.
 */
#include "PrefillResponses.h"
#include "PrefillTestResponses.h"

#include "prefill/ManagedFundsPrefill.h"
#include "prefill/PrefillTypes.h"

#include "core/CGTManagedFundRows.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace ManagedFundsPrefillTestUnit {

// The one gain goes into both net capital gain members, so the default "0" describes a
// distribution without a gain. The further members are appended, not merged: a name already in the
// list would then occur twice.
TMembers Distribution(const QString& institution, const QString& account, const QString& gain = "0",
                      const TMembers& more = {})
{
    return TMembers{{"FinancialInstitutionName", institution},
                    {"AccountNumber", account},
                    {"NumberOfInvestors", "1"},
                    {"ApportionedNetCapitalGainsAmt", gain},
                    {"NetCapitalGainsAmt", gain},
                    {"ApportionedTotalCurrentYearCGAmt", "0"},
                    {"TotalCurrentYearCGAmt", "0"},
                    {"ApportionedNonPrimaryProductionIncomeAmt", "120.50"}} +
           more;
}

std::unique_ptr<X52000> Funds(const QList<TMembers>& distributions, const QDate& date = QDate(2015, 5, 13))
{
    return SegmentResponse(QStringLiteral("ManagedFundDistribution"),
                           QStringLiteral("ManagedFundDistributionLastUpdatedDate"), distributions, date);
}

void PlaceFunds(X52000& response) { PlaceResponse(response, "TManagedFundsPrefill", "MFD"); }

void AddUserFund(const QString& title)
{
    // Worksheet numbers start at 1, so count + 1 appends behind the existing funds. FreeWorksheet
    // ends the access that CreateWorksheet began, before the next worksheet is opened.
    const int number = WorkSheetRecCount(TManagedFundsWorksheet::Kind) + 1;
    CreateWorksheet(TManagedFundsWorksheet::Kind, number);
    SetFieldStr(710, title);
    SetFieldStr(739, title);
    SetFieldStr(732, QStringLiteral("MANUAL"));
    FreeWorksheet(TManagedFundsWorksheet::Kind, number);
}

QStringList FundTitles()
{
    QStringList titles;
    for (int n = 1; n <= WorkSheetRecCount(TManagedFundsWorksheet::Kind); ++n) {
        CreateWorksheet(TManagedFundsWorksheet::Kind, n);
        titles << GetFieldStr(710);
        FreeWorksheet(TManagedFundsWorksheet::Kind, n);
    }
    return titles;
}

class ManagedFundsPrefill : public ::testing::Test {
protected:
    // Runs before each test body, because several tests go on to read which review labels are
    // displayed.
    void SetUp() override { InitialiseReviewLabels(); }
};

} // namespace ManagedFundsPrefillTestUnit

using namespace ManagedFundsPrefillTestUnit;

TEST_F(ManagedFundsPrefill, DistributionsBecomeWorksheetsOnceEach)
{
    AddUserFund("My fund");
    // Start value of the counter behind UniqueID. The first placement uses 8 to 10 and the second
    // 11 to 13, which is why 10 + i is expected below although ID starts again at 1.
    SetFieldVal(3040, 7);
    const auto response = Funds({Distribution("Alpha", "A1"), Distribution("Beta", "B2"), Distribution("Gamma", "C3")});
    PlaceFunds(*response);
    PlaceFunds(*response);
    EXPECT_EQ(FundTitles(),
              QStringList({"My fund", "(PRE-FILL) Alpha A1", "(PRE-FILL) Beta B2", "(PRE-FILL) Gamma C3"}));
    TManagedFundsWorksheet funds;
    funds.Load();
    ASSERT_EQ(funds.Count(), 4);
    // Items counts from 0 while worksheets count from 1. Item 0 is the user's fund, which carries
    // no ID and so can be told from the downloaded ones.
    EXPECT_TRUE(funds.Items(0)->Integer("ID").IsNull());
    for (int i = 1; i <= 3; ++i) {
        const TManagedFundsItem& item = *funds.Items(i);
        EXPECT_EQ(item.Integer("ID").Value(), i);
        EXPECT_EQ(item.Integer("UniqueID").Value(), 10 + i); // the second download went on counting
        EXPECT_EQ(item.String("Source").Value(), "PRE-FILL");
        EXPECT_DOUBLE_EQ(item.Double("ApportionedNonPrimaryProductionIncomeAmt").Value(), 120.50);
        EXPECT_TRUE(item.Double("ForeignRentAmt").IsNull());
    }
    // Load and Save without changes keep every title.
    funds.Save();
    EXPECT_EQ(FundTitles(),
              QStringList({"My fund", "(PRE-FILL) Alpha A1", "(PRE-FILL) Beta B2", "(PRE-FILL) Gamma C3"}));
    EXPECT_FALSE(FieldChecked(3030));
    EXPECT_TRUE(FieldChecked(2360));
    EXPECT_TRUE(DisplayDataReviewLabel("TQManagedFunds08|3"));
    EXPECT_TRUE(DisplayReviewLabel("TQManagedFunds07"));
    // List 3031 holds 13 cells for each distribution, so cells 13 to 25 belong to Beta; the last
    // of them, 12, is its UniqueID.
    EXPECT_EQ(ListOf(3031).size(), 3 * 13);
    EXPECT_EQ(ListOf(3031).mid(13, 13), QStringList({"Beta B2", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1",
                                                     "0.00", "0.00", "0.00", "0.00", "12"}));
    EXPECT_EQ(ReportedLine("TManagedFundsPrefill", "MFD"), "");
}

TEST_F(ManagedFundsPrefill, ACapitalGainMarksTheDownload)
{
    // The non-zero gain is what sets 3030, which stays unchecked in the test above. A
    // ForeignRentAmt of "0" ends up null on the worksheet, just like one that was not supplied.
    const auto response =
        Funds({Distribution("Alpha", "A1", "250", {{"DiscountedCapitalGainAmt", "500"}, {"ForeignRentAmt", "0"}})});
    PlaceFunds(*response);
    EXPECT_TRUE(FieldChecked(3030));
    EXPECT_EQ(ListOf(3031).value(5), "500.00");
    TManagedFundsWorksheet funds;
    funds.Load();
    EXPECT_TRUE(funds.Items(0)->Double("ForeignRentAmt").IsNull());
}

TEST_F(ManagedFundsPrefill, AFailingDistributionKeepsTheEarlierOnes)
{
    // Beta lacks one member and stands in the middle: Alpha before it stays placed, Gamma after it
    // is not reached, and 2360 is not marked.
    TMembers broken = Distribution("Beta", "B2");
    broken.removeIf([](const auto& m) { return m.first == QLatin1String("NumberOfInvestors"); });
    const auto response = Funds({Distribution("Alpha", "A1"), broken, Distribution("Gamma", "C3")});
    SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
    // Owns the object that MakeApplier returns a reference to, so it must outlive the use of that
    // reference.
    std::unique_ptr<TPrefillSection> section;
    EXPECT_ANY_THROW(MakeApplier(section, response.get(), "TManagedFundsPrefill", "MFD").Prefill());
    EXPECT_EQ(FundTitles(), QStringList({"(PRE-FILL) Alpha A1"}));
    EXPECT_TRUE(DisplayReviewLabel("TQManagedFunds01"));
    EXPECT_FALSE(FieldChecked(2360));
}

TEST_F(ManagedFundsPrefill, RemovalKeepsTheUsersEventChoiceWhenNothingWasPrefilled)
{
    AddUserFund("My fund");
    StoreFieldList(2611, {ManagedFundsEventName});
    std::unique_ptr<TPrefillSection> section;
    MakeApplier(section, nullptr, "TManagedFundsPrefill", "MFD").RemovePrefilledData();
    EXPECT_EQ(ListOf(2611), QStringList({ManagedFundsEventName}));
    EXPECT_EQ(FundTitles(), QStringList({"My fund"}));

    // With a downloaded fund present, the same event choice is taken out together with the fund.
    // The choice is stored after placing, so that the removal alone accounts for the empty list.
    const auto response = Funds({Distribution("Alpha", "A1")});
    PlaceFunds(*response);
    StoreFieldList(2611, {ManagedFundsEventName});
    MakeApplier(section, nullptr, "TManagedFundsPrefill", "MFD").RemovePrefilledData();
    EXPECT_EQ(ListOf(2611), QStringList());
    EXPECT_EQ(FundTitles(), QStringList({"My fund"}));
}

TEST_F(ManagedFundsPrefill, StatusCountsAStoredDownloadWithoutDistributionsAsNone)
{
    const auto applier = [](X52000* current, const X52000* previous) {
        // The section lives just for this call, which is enough because the status is returned by
        // value.
        std::unique_ptr<TPrefillSection> section;
        return MakeApplier(section, current, "TManagedFundsPrefill", "MFD").PrefillStatus(previous);
    };
    const auto two = Funds({Distribution("Alpha", "A1"), Distribution("Beta", "B2")});
    const auto one = Funds({Distribution("Alpha", "A1")});
    const auto later = Funds({Distribution("Alpha", "A1")}, QDate(2015, 9, 1));
    const auto empty = Funds({});

    EXPECT_EQ(applier(one.get(), nullptr), psDataDownloaded);
    EXPECT_EQ(applier(empty.get(), nullptr), psNoData);
    PlaceFunds(*two);
    EXPECT_EQ(applier(two.get(), two.get()), psNoUpdatedDataAvailable);
    // Same date but one distribution fewer: a changed content alone makes it an update.
    EXPECT_EQ(applier(one.get(), two.get()), psUpdatedDataDownloaded);
    EXPECT_EQ(applier(later.get(), two.get()), psUpdatedDataDownloaded);
    // A download that held the date but no distribution was stored as well: one now differs.
    PlaceFunds(*empty);
    EXPECT_EQ(applier(one.get(), empty.get()), psUpdatedDataDownloaded);
    // Without field 2400 the same pair counts as a first download, even though a previous response
    // is passed.
    ClearField(2400);
    EXPECT_EQ(applier(one.get(), empty.get()), psDataDownloaded);
}

TEST_F(ManagedFundsPrefill, AnEmptyArrayRemovesTheEarlierDownloadAndMarksTheApply)
{
    AddUserFund("My fund");
    const auto earlier = Funds({Distribution("Alpha", "A1", "250")});
    PlaceFunds(*earlier);
    ASSERT_EQ(ListOf(3031).size(), 13);
    // Placing the earlier download set this mark, so it is cleared to show whether the next
    // placement sets it again.
    SetFieldUnchecked(2360);
    const auto empty = PrefillResponseOf(QStringLiteral(
        "<ManagedFundDistribution/><ManagedFundDistributionLastUpdatedDate><Value>2015-09-01T00:00:00.000Z</Value>"
        "</ManagedFundDistributionLastUpdatedDate>"));
    PlaceFunds(*empty);
    EXPECT_EQ(FundTitles(), QStringList({"My fund"}));
    // The list exists but is empty, unlike the null pointer expected below when the response has
    // no array.
    ASSERT_NE(GetFieldLst(3031), nullptr);
    EXPECT_TRUE(ListOf(3031).isEmpty());
    EXPECT_TRUE(FieldChecked(2360));

    // No array at all: the removal alone, and nothing marked as applied.
    PlaceFunds(*earlier);
    SetFieldUnchecked(2360);
    PlaceFunds(*Funds({}));
    EXPECT_EQ(FundTitles(), QStringList({"My fund"}));
    EXPECT_EQ(GetFieldLst(3031), nullptr);
    EXPECT_FALSE(FieldChecked(2360));
}
