#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace LoanBalancePrefillTestUnit {

// A response whose payload reads from the XML members.
std::unique_ptr<X52000> LoanResponse(const QString& members)
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    ReadSoapDocument(("<R><ITRData>" + members + "</ITRData></R>").toUtf8(), *payload);
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    return response;
}

QString LoanSegment(const QString& balances, const QString& date = QStringLiteral("2015-11-07"))
{
    return "<HELP>" + balances + "</HELP><HELPLastUpdatedDate><Value>" + date +
           "T00:00:00.000Z</Value></HELPLastUpdatedDate>";
}

struct TLoanApplier {
    explicit TLoanApplier(X52000* response)
    {
        section = CreatePrefillSection(QStringLiteral("THELPSFSSPrefill"));
        section->PrefillId = QStringLiteral("HELP");
        section->SetResponseData(response);
    }
    IPrefill& operator*() { return dynamic_cast<IPrefill&>(*section); }
    std::unique_ptr<TPrefillSection> section;
};

void PlaceLoans(X52000& response)
{
    SaveMessageSegment(*ResponsePayload(&response), StoredPayloadField);
    (*TLoanApplier(&response)).Prefill();
}

} // namespace LoanBalancePrefillTestUnit

using namespace LoanBalancePrefillTestUnit;

TEST(HELPPrefill, BalancesLandAndAMissingOneIsZero)
{
    const struct {
        const char* hecs;
        double stored;
    } cases[] = {{"1234.56", 1234.56}, {"0.00", 0.0011}};
    for (const auto& c : cases) {
        SetFieldVal(3023, 77);
        const auto response = LoanResponse(LoanSegment(QStringLiteral("<HECSBalance><Value>%1</Value></HECSBalance>").arg(c.hecs)));
        PlaceLoans(*response);
        EXPECT_DOUBLE_EQ(GetFieldVal(3022), c.stored) << c.hecs;
        EXPECT_DOUBLE_EQ(GetFieldVal(3023), 0);
        EXPECT_DOUBLE_EQ(GetFieldVal(3024), 0);
        EXPECT_TRUE(FieldChecked(2341));
        EXPECT_FALSE(GetFieldStr(2988).isEmpty());
    }
}

TEST(HELPPrefill, CompareFollowsTheAppliedMark)
{
    const auto response = LoanResponse(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance><HESLBalance><Value>20</Value></HESLBalance>"));
    PlaceLoans(*response);
    EXPECT_EQ((*TLoanApplier(nullptr)).Compare(), "HELP|1|0|0|0|0|2|1|^");
    SetFieldUnchecked(2341);
    EXPECT_EQ((*TLoanApplier(nullptr)).Compare(), "HELP|1|0|2|0|0|0|0|^");
}

TEST(HELPPrefill, StatusFollowsTheDatesNotTheBalances)
{
    const auto before = LoanResponse(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance>"));
    PlaceLoans(*before);
    const auto same = LoanResponse(LoanSegment("<HECSBalance><Value>99</Value></HECSBalance>"));
    EXPECT_EQ((*TLoanApplier(same.get())).PrefillStatus(before.get()), psNoUpdatedDataAvailable);
    const auto later = LoanResponse(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance>", QStringLiteral("2015-12-01")));
    EXPECT_EQ((*TLoanApplier(later.get())).PrefillStatus(before.get()), psUpdatedDataDownloaded);
    const auto none = LoanResponse(QString());
    EXPECT_EQ((*TLoanApplier(none.get())).PrefillStatus(before.get()), psNoData);
}

TEST(HELPPrefill, RemovalResetsOnlyDownloadedBalances)
{
    SetFieldVal(3022, 500);
    (*TLoanApplier(nullptr)).RemovePrefilledData();
    EXPECT_DOUBLE_EQ(GetFieldVal(3022), 500);

    const auto response = LoanResponse(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance>"));
    PlaceLoans(*response);
    (*TLoanApplier(nullptr)).RemovePrefilledData();
    EXPECT_DOUBLE_EQ(GetFieldVal(3022), 0);
    EXPECT_TRUE(FieldChecked(2341));
}
