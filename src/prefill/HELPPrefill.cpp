// Study and trade support loan balances: the three balances, the day they came down and
// the mark that they were applied.
#include "core/FieldCatalogue.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace HELPPrefillUnit {

const QString Segment = QStringLiteral("HELP");
constexpr int SegmentField = 2401;
constexpr int DownloadDayField = 2988;
constexpr int AppliedMark = 2341;

struct TBalance {
    const char* Member;
    int Field;
};

const TBalance Balances[] = {{"HECSBalance", HelpRepayableAmountField},
                             {"HESLBalance", FinancialSupplementRepayableAmountField},
                             {"TSLBalance", TradeSupportLoanRepayableAmountField}};

const TSoapObject* Loans(const TSoapObject* payload) { return payload ? payload->GetObject(Segment) : nullptr; }

// The balance shows what the download wrote there: the loan page shows and stores whole
// dollars, so a balance only walked through there is still the downloaded one.
bool StillDownloaded(const TSoapObject& loans, const TBalance& b)
{
    const QString downloaded =
        loans.GetObject(QLatin1String(b.Member)) ? PrefillAmountText(loans, b.Member) : QStringLiteral("0");
    return FormatFloat(QStringLiteral("0"), GetFieldVal(b.Field, true)) == downloaded;
}

} // namespace HELPPrefillUnit

class THELPSFSSPrefill : public TPrefillApplier {
public:
    THELPSFSSPrefill() : TPrefillApplier(Table) {}

    void Prefill() override
    {
        using namespace HELPPrefillUnit;
        SaveITRDataSegment(Segment, SegmentField);
        const TSoapObject* payload = ResponsePayload(FPrefillResponse);
        const TSoapObject* loans = Loans(payload);
        if (!loans)
            return;
        for (const TBalance& b : Balances)
            SetFieldVal(b.Field, loans->GetObject(QLatin1String(b.Member)) ? PrefillAmount(*loans, b.Member) : 0);
        if (HoldsElement(*payload, QLatin1String(Table.SegmentDate)))
            SetFieldStr(DownloadDayField, FormatDateTime(QStringLiteral("d mmmm yyyy"), Date()));
        MakeReviewLabelVisible(QStringLiteral("TQHECS_01"));
        MakeReviewLabelVisible(QStringLiteral("TQHECS_02"));
        SetFieldChecked(AppliedMark);
    }

    // Balances the user typed on the loan screen stay: only downloaded ones are reset,
    // and a downloaded balance the user typed over is the user's.
    void RemovePrefilledData() override
    {
        using namespace HELPPrefillUnit;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
        const TSoapObject* loans = Loans(stored.get());
        if (!FieldChecked(AppliedMark) && !loans)
            return;
        for (const TBalance& b : Balances)
            if (!loans || StillDownloaded(*loans, b))
                SetFieldVal(b.Field, 0);
    }

    QString Compare() override
    {
        using namespace HELPPrefillUnit;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
        const TSoapObject* loans = Loans(stored.get());
        if (!loans)
            return GetLodgementReportingString(PrefillId, 0, 0, 0, 0, 0);
        int deleted = 0;
        if (FieldNotChecked(AppliedMark))
            for (const char* member : {"HECSBalance", "HESLBalance"})
                deleted += loans->GetObject(QLatin1String(member)) ? 1 : 0;
        return GetLodgementReportingString(PrefillId, 2, 0, deleted, 0, 0);
    }

private:
    static const TPrefillApplierTable Table;
};

const TPrefillApplierTable THELPSFSSPrefill::Table = {"HELP", "HELPLastUpdatedDate", HELPPrefillUnit::SegmentField, {}, {}};

QARN_REGISTER_PREFILL_CLASS(THELPSFSSPrefill);
