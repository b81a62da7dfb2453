// Interest the agency paid (early payment, overpayment, delayed refund) as rows of the
// gross-interest grid, and whether the interest charges it imposed are worth a look.
#include "prefill/InterestDividendPrefill.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"

#include <cmath>
#include <cstdint>

namespace KVOImposedPrefillUnit {

const QString Segment = QStringLiteral("KVOImposed");
const QString Tag = QStringLiteral("KVOImposed");
const QString Screen = QStringLiteral("TQ09_02");
constexpr int SegmentField = 2392;

// Description is more than display text: CompareItem finds a placed row by it, so after a change
// of wording the rows placed earlier would count as deleted.
struct TInterestKind {
    const char* Member;
    const char16_t* Description;
};

// The dash is an en dash.
const TInterestKind Kinds[] = {
    {"IEPAmount", u"Interest on early payment \u2013 KVO"},
    {"IOPAmount", u"Interest on overpayment \u2013 KVO"},
    {"DRIAmount", u"Delayed refund interest \u2013 KVO"},
};

const TPrefillApplierTable Table = {"KVOImposed", "KVOImposedLastUpdatedDate", SegmentField, {}, {}};
// Cells 3, 7 and 8 have to match the row InsertInterest writes ("Y", "0" and the tag). If that
// layout moves, the removal no longer recognises the applier's own rows.
const TDownloadedRows Rows = {InterestGridField, InterestGridCells, 3, 7, 8, "KVOImposed", false};

// A downloaded amount at or below the entered zero is none.
const MoneyMath::TAmount Marker = MoneyMath::FromDollars(EnteredZero);

// A null payload gives a null segment, which Amount accepts in turn, so Prefill needs no check of
// its own.
const TSoapObject* Segment_(const TSoapObject* payload)
{
    return payload ? payload->GetObject(Segment) : nullptr;
}

// The amount when the segment carries it, else the absent value.
double Amount(const TSoapObject* segment, const char* member, double absent)
{
    const TSoapObject* item = segment ? segment->GetObject(QLatin1String(member)) : nullptr;
    return item ? TPrefillSection::GetDouble(PrefillItemText(item), false) : absent;
}

} // namespace KVOImposedPrefillUnit

class TKVOImposedPrefill : public TPrefillApplier {
public:
    TKVOImposedPrefill() : TPrefillApplier(KVOImposedPrefillUnit::Table) {}

    void Prefill() override;
    void RemovePrefilledData() override { RemoveDownloadedRows(KVOImposedPrefillUnit::Rows); }
    QString Compare() override;

private:
    // Appends one row to the caller's working copy and tells whether it did; nothing is stored
    // here.
    static bool InsertInterest(QStringList& grid, const QString& description, double amount);
    static void CompareItem(int& total, int& modified, int& deleted, const QStringList* grid, double amount,
                            const QString& description);
};

bool TKVOImposedPrefill::InsertInterest(QStringList& grid, const QString& description, double amount)
{
    using namespace KVOImposedPrefillUnit;
    if (MoneyMath::FromDollars(amount) <= Marker)
        return false;
    const QString money = PrefillMoney(amount);
    const QString zero = QStringLiteral("0.00");
    // The grid is one flat list read in strides of 11, so the row must add exactly 11 cells: one
    // more or fewer would shift the rows after it. The amount stands in cells 1 and 5, and the
    // last cell stays empty.
    grid << description << money << zero << QStringLiteral("Y") << QStringLiteral("1") << money << zero
         << QStringLiteral("0") << Tag << QStringLiteral("0") << QString();
    return true;
}

void TKVOImposedPrefill::Prefill()
{
    using namespace KVOImposedPrefillUnit;
    const bool shown = DisplayReviewLabel(Screen);
    // The segment is kept in its own field because Compare later reads the downloaded amounts from
    // there, not from the response.
    SaveITRDataSegment(Segment, SegmentField);
    RemovePrefilledData();
    // Read only after the removal, so the copy holds none of the applier's rows from an earlier
    // run and a second run does not double them.
    const QStringList* existing = GetFieldLst(InterestGridField);
    QStringList grid = existing ? *existing : QStringList();
    const TSoapObject* segment = Segment_(ResponsePayload(FPrefillResponse));
    bool inserted = false;
    // InsertInterest stands to the left of the || on purpose: with inserted first, the short
    // circuit would skip the remaining kinds after the first row. Amounts of 12.50 and 3.00 must
    // give two rows.
    for (const TInterestKind& kind : Kinds)
        inserted = InsertInterest(grid, QString::fromUtf16(kind.Description), Amount(segment, kind.Member, EnteredZero)) ||
                   inserted;
    if (inserted) {
        StoreFieldList(InterestGridField, grid);
        MakeReviewLabelVisible(Screen);
        PrefillCalcSlots().CalculateInterestTotals();
        return;
    }
    // The totals are needed here too, since the removal may have taken rows away although none was
    // added.
    PrefillCalcSlots().CalculateInterestTotals();
    // The label goes only when the interest question is left without data, so interest from
    // another source keeps it.
    if (shown && !TaxQuestionHasData(TTaxQuestion::interest))
        RemoveReviewLabelVisibleForPrefill(Screen);
}

// Adds one downloaded amount to the counters. With 12.50 downloaded, a row reading "12.50" raises
// total alone, one reading "10.00" raises total and modified, and a missing row raises total and
// deleted.
void TKVOImposedPrefill::CompareItem(int& total, int& modified, int& deleted, const QStringList* grid, double amount,
                                     const QString& description)
{
    using namespace KVOImposedPrefillUnit;
    if (MoneyMath::FromDollars(amount) <= Marker)
        return;
    ++total;
    if (!grid) {
        ++deleted;
        return;
    }
    // The bound leaves out an incomplete row at the end, so the reads up to base + 8 stay inside
    // the list.
    for (qsizetype base = 0; base + InterestGridCells <= grid->size(); base += InterestGridCells)
        if (grid->at(base + 7) == QLatin1String("0") && grid->at(base + 8) == Tag &&
            ShownText(grid->at(base)) == ShownText(description)) {
            // Money is compared as text, so the row must be in the same "0.00" picture: "12.5"
            // against "12.50" counts as modified.
            if (grid->at(base + 1) != PrefillMoney(amount))
                ++modified;
            return;
        }
    ++deleted;
}

QString TKVOImposedPrefill::Compare()
{
    using namespace KVOImposedPrefillUnit;
    int total = 0;
    int modified = 0;
    int deleted = 0;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    // Points into stored, which therefore has to live until the loop is done.
    const TSoapObject* segment = Segment_(stored.get());
    if (segment) {
        const QStringList* grid = GetFieldLst(InterestGridField);
        for (const TInterestKind& kind : Kinds)
            CompareItem(total, modified, deleted, grid, Amount(segment, kind.Member, 0),
                        QString::fromUtf16(kind.Description));
    }
    return GetLodgementReportingString(PrefillId, total, modified, deleted, 0, 0);
}

class TKVOImposedInfo : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override;
};

// Takes over the applier's recorded status and can only lower a downloaded one to psNoData, when
// the segment holds no charge worth showing.
TPrefillStatus TKVOImposedInfo::GetPrefillStatus()
{
    using namespace KVOImposedPrefillUnit;
    const TPrefillStatus recorded = RecordedPrefillStatus(QStringLiteral("TKVOImposedPrefill"));
    if (recorded != psDataDownloaded && recorded != psUpdatedDataDownloaded)
        return recorded;
    const TSoapObject* segment = Segment_(ResponsePayload(FPrefillResponse));
    if (!segment)
        return psNoData;
    // Unlike the interest rows, a negative amount counts here as well. A missing member, or text
    // that is no number, counts as zero.
    const auto notZero = [segment](const char* member) {
        const TSoapObject* item = segment->GetObject(QLatin1String(member));
        return item && StrToFloatDef(PrefillItemText(item).trimmed(), 0) != 0;
    };
    const QString code = PrefillItemText(segment->GetObject(QStringLiteral("ExclusionReasonCode")));
    // One of the three reason codes is enough, even with both amounts zero.
    const bool charges = notZero("GICSICLPICreditAmount") || notZero("GICSICLPIDebitAmount") ||
                         code == QLatin1String("X") || code == QLatin1String("Y") || code == QLatin1String("Z");
    return charges ? recorded : psNoData;
}

QARN_REGISTER_PREFILL_CLASS(TKVOImposedPrefill);
QARN_REGISTER_PREFILL_CLASS(TKVOImposedInfo);
