// What a pre-fill run stores for a large answer, held byte for byte: the stored answer,
// its payload, the payment summaries section and every field of the return, after a
// first run and after a second over the first. The answers carry what reads back
// differently from how it was downloaded (whitespace-only CDATA, a required value left
// out, padded amounts) and what must survive (CR, references, tabs, wide characters,
// dates with a zone).
#include "PrefillResponses.h"

#include "prefill/PrefillRun.h"
#include "prefill/PrefillSection.h"
#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace PrefillStoredTextTestUnit {

// Summaries as the service sends them; with awkward, every seventh carries one oddity.
QString Answer(int count, bool awkward)
{
    const QStringList names = {QStringLiteral("Payer &amp; Sons &lt;Pty&gt;"), QStringLiteral("Zo\u00eb \u5317\u4eac \U0001F600"),
                               QStringLiteral("Line&#13;&#10;Break"), QStringLiteral("Lone&#13;CR"),
                               QStringLiteral("<![CDATA[   ]]>"), QStringLiteral("  padded\tname  "),
                               QStringLiteral("tab&#9;char&#xFFFD;")};
    QString text = QStringLiteral("<IndividualNonBusinessPaymentSummary>");
    for (int i = 0; i < count; ++i) {
        const bool odd = awkward && i % 7 == 3;
        const QString name = odd ? names.at((i / 7) % names.size()) : QStringLiteral("Payer %1").arg(i);
        const QString gross = odd && i % 2 ? QStringLiteral(" %1.50 ").arg(2000 + i) : QStringLiteral("%1.50").arg(2000 + i);
        text += QStringLiteral("<IndividualNonBusinessPaymentSummaryType>") + PrefillItem("PaymentSummaryType", "I")
            + PrefillItem("PayerABN", QStringLiteral("5100000%1").arg(i)) + PrefillItem("PayerName", name)
            + (odd ? QStringLiteral("<PaymentPeriodStartDate/>") : PrefillItem("PaymentPeriodStartDate", "2014-07-01T00:00:00.000Z"))
            + PrefillItem("PaymentPeriodEndDate", "2015-06-30T10:00:00+10:00") + PrefillItem("TotalAmtTaxPaid", QStringLiteral("%1.25").arg(300 + i))
            + PrefillItem("LumpSumA", QStringLiteral("%1").arg(i % 3 ? 0 : 100 + i)) + PrefillItem("TotalAllowancesAmt", QStringLiteral("%1.10").arg(i % 5))
            + PrefillItem("GrossPaymentAmt", gross) + PrefillItem("IncomeType", i % 4 ? "S" : "P")
            + PrefillItem("OtherIncome", QStringLiteral("%1").arg(i % 6)) + PrefillItem("ReportedFringeBenefits", QStringLiteral("%1").arg(i % 9))
            + PrefillItem("ReportableEmployerSuperContributionsAmt", QStringLiteral("%1").arg(i % 11))
            + PrefillItem("UnionAndProfessionalFees", QStringLiteral("%1.5").arg(i % 13)) + PrefillItem("LumpSumE", QStringLiteral("%1").arg(i % 17))
            + PrefillItem("CDEPPaymentAmt", QStringLiteral("%1").arg(i % 19)) + PrefillItem("DeductibleUPPAmt", QStringLiteral("%1.75").arg(i % 4))
            + QStringLiteral("</IndividualNonBusinessPaymentSummaryType>");
    }
    text += QStringLiteral("</IndividualNonBusinessPaymentSummary><IndividualNonBusinessLastUpdatedDate><Value>"
                           "2015-07-02T00:00:00Z</Value></IndividualNonBusinessLastUpdatedDate>");
    return text;
}

std::unique_ptr<X52000> Response(const QString& answer)
{
    std::unique_ptr<X52000> response = PrefillResponseOf(answer);
    response->SetNumber(QStringLiteral("X02002"), 0);
    return response;
}

std::string Hash(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

QString FieldText(int field)
{
    const QStringList* lines = GetFieldLst(field);
    return lines ? lines->join(QLatin1Char('\n')) : GetFieldAll(field);
}

// Where the run notes the day of the download.
const QRegularExpression DownloadDay(QStringLiteral("lastDownloaded=\"([^\"]*)\""));

QString DayOfRun() { return FormatDateTime(QStringLiteral("d/m/yyyy"), Date()); }

// Every field, with the download day (checked on its own) left out, so that the hash
// holds whatever the day of the run.
QString AllFields()
{
    QString all;
    for (int field = 1; field <= MaxFieldNumber; ++field)
        if (ValidFieldTag(field) && FieldType(field) != dtNone)
            all += QString::number(field) + QLatin1Char('=') + FieldText(field) + QChar(0x1F);
    return all.replace(DownloadDay, QStringLiteral("lastDownloaded=\"(day)\""));
}

// The download days noted, each a day of the run.
void ExpectDownloadDays(const QString& dayBefore)
{
    QStringList days;
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        if (!ValidFieldTag(field) || FieldType(field) == dtNone)
            continue;
        for (auto match = DownloadDay.globalMatch(FieldText(field)); match.hasNext();)
            days.append(match.next().captured(1));
    }
    ASSERT_FALSE(days.isEmpty());
    const QString dayAfter = DayOfRun();
    for (const QString& day : days) {
        if (!day.isEmpty()) {
            EXPECT_TRUE(day == dayBefore || day == dayAfter) << day.toStdString();
        }
    }
}

// The hashes of the payload, answer and section fields and of every field.
std::vector<std::string> Stored()
{
    return {Hash(FieldText(StoredPayloadField)), Hash(FieldText(StoredResponseField)), Hash(FieldText(2406)),
            Hash(AllFields())};
}

class PrefillStoredTextTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        RegisterPrefillTypes();
        InstallPrefillSegmentStore();
        InitialiseReviewLabels();
        CreateFields();
        FreeFields(true);
        InitFields();
        SetFieldStr(1, QStringLiteral("123456782"));
        saveXMLScreenConfig(TQarnXMLResource(QStringLiteral("PREFILLCONFIG"), true));
    }
};

} // namespace PrefillStoredTextTestUnit

using namespace PrefillStoredTextTestUnit;

TEST_P(PrefillStoredTextTest, ALargeAnswerIsStoredByteForByte)
{
    const bool awkward = GetParam();
    const QString dayBefore = DayOfRun();
    const std::unique_ptr<X52000> first = Response(Answer(600, awkward));
    PrefillData(*first);
    std::vector<std::string> stored = Stored();
    const std::unique_ptr<X52000> second = Response(Answer(650, awkward));
    PrefillData(*second);
    for (const std::string& hash : Stored())
        stored.push_back(hash);
    ExpectDownloadDays(dayBefore);
    const std::vector<std::string> expected =
        awkward ? std::vector<std::string>{"f5deb9adff241187", "8192d7df21167899", "330be5947fda3324", "cab5cd13107b355a",
                                           "6eb610b0cb37060b", "21da3e44bec5ef45", "dcb58cdfb4713626", "0304c292b57ee815"}
                : std::vector<std::string>{"ae4b37b62130311b", "e2b4c21d92cefaba", "4e524871fcd60c53", "978ab454fa46c36a",
                                           "fa6d1f2a9a634678", "b577eb6334cbc4d4", "4c71f5da5af9b773", "a07a86da2d12be7f"};
    EXPECT_EQ(stored, expected);
    // A downloaded CR is stored as a reference, so that it reads back as downloaded; the
    // dates keep the zone they came with.
    EXPECT_EQ(FieldText(StoredPayloadField).contains(QLatin1String("Lone&#13;CR")), awkward);
    // A name of spaces alone is stored as references, so that it does not read back empty.
    EXPECT_EQ(FieldText(StoredPayloadField).contains(QLatin1String("<PayerName><Value>&#32;&#32;&#32;</Value></PayerName>")), awkward);
    EXPECT_FALSE(FieldText(StoredPayloadField).contains(QLatin1Char('\r')));
    EXPECT_FALSE(FieldText(2406).contains(QLatin1Char('\r')));
    EXPECT_TRUE(FieldText(StoredResponseField).contains(QLatin1String("2015-06-30T10:00:00.000+10:00")));
}

INSTANTIATE_TEST_SUITE_P(CleanAndAwkward, PrefillStoredTextTest, ::testing::Bool());
