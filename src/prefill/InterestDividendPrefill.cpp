// Bank interest and public company dividends: one grid row per account or holding, the
// sole and joint counts, and the item totals recomputed. The interest grid is shared
// with the KVO interest rows and the user's own, so each applier takes back only its rows.
#include "prefill/InterestDividendPrefill.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace InterestDividendPrefillUnit {

const QString Y = QStringLiteral("Y");
// RemoveDownloadedRows tests for the same "Y" and "0" as literals, so a change here has to be made
// there too.
const QString Source = QStringLiteral("0");

struct TAccountGrid {
    int Field;
    int Cells;
    int SourceCell;
    int DownloadedCell;
    // Three consecutive fields hang on this number: for interest 2282 takes the joint count, 2283
    // the sole count and 2284 the number of entries.
    int JointField; // then sole, then the count
    const char* Screen;
    // The compared cells and the members they were written from, in order.
    QList<std::pair<int, const char*>> Compared;
};

using GI = GrossInterestGrid;
const TAccountGrid Interest = {InterestGridField, InterestGridCells, GI::Source, GI::Downloaded, 2282, "TQ09_02",
                               {{GI::GrossInterestAmt, "ApportionedInterestAmt"},
                                {GI::TFNAmountWithheld, "ApportionedTFNWithheldCreditAmt"}}};
using DV = DividendsGrid;
// Each pair must name the member that DividendRow writes into that cell; a wrong pair would report
// untouched rows as modified.
const TAccountGrid Dividends = {DV::Field, DV::Cells, DV::Source, DV::Downloaded, 2288, "TQ17_02",
                                {{DV::FrankedAmt, "ApportFrankedDividend"},
                                 {DV::UnfrankedAmt, "ApportUnfrankedDividend"},
                                 {DV::TotalFrankingCrdt, "TotalFranking"},
                                 {DV::TotalTFNWithheld, "TFNWithheldCreditAmt"}}};

const TPrefillApplierTable BankInterest = {"BankInterest", "BankInterestLastUpdatedDate", 2394, {}, {}};
const TPrefillApplierTable ShareDividend = {"ShareDividend", "ShareDividendLastUpdatedDate", 2397, {}, {}};

QString Money(const TSoapObject& entry, const char* member)
{
    // Rows are written and compared through this one format, which is what lets Compare work on
    // plain text.
    return PrefillMoney(PrefillAmount(entry, member));
}

// The institution's name, and the account number after a blank when there is one.
QString Description(const TSoapObject& entry)
{
    // The result is the first cell of a row and also what Compare searches for. Changing its form
    // would make rows already stored look deleted.
    const QString name = PrefillMemberText(entry, "FinancialInstitutionName");
    const TSoapObject* bank = entry.GetObject(QStringLiteral("BankDetail"));
    return bank && bank->GetObject(QStringLiteral("AccountNumber"))
               ? name + QLatin1Char(' ') + PrefillMemberText(*bank, "AccountNumber")
               : name;
}

const TSoapObject* Investors(const TSoapObject& entry)
{
    return entry.GetObject(QStringLiteral("NumberOfInvestors"));
}

int64_t InvestorCount(const TSoapObject& entry)
{
    const TSoapObject* item = Investors(entry);
    // A missing count reads as 0, which the callers would class as sole, so Compare asks Investors
    // first.
    return item ? item->GetNumber(QStringLiteral("Value")) : 0;
}

void Require(const TSoapObject& entry, int position, const char* member)
{
    // The position in the message counts from 1.
    if (!entry.GetObject(QLatin1String(member)))
        throw EConvertError(QStringLiteral("Entry %1 has no %2").arg(position).arg(QLatin1String(member)));
}

QStringList InterestRow(const TSoapObject& e, int position)
{
    // The order is that of the grid's 11 cells. "BI" is the tag by which the applier knows its own
    // rows in the shared grid, and the position after it is the id that Compare looks for.
    return {Description(e), Money(e, "ApportionedInterestAmt"), Money(e, "ApportionedTFNWithheldCreditAmt"), Y,
            QString::number(InvestorCount(e)), Money(e, "GrossInterestAmt"), Money(e, "TFNWithheldCreditAmt"),
            Source, QStringLiteral("BI"), QString::number(position), QString()};
}

QStringList DividendRow(const TSoapObject& e, int)
{
    // The position is not written, because this grid is matched by description alone. The
    // apportioned amounts come before the investor count, the full amounts after it.
    return {Description(e), Money(e, "ApportUnfrankedDividend"), Money(e, "ApportFrankedDividend"),
            Money(e, "ApportFranking"), Money(e, "ApportionedTFNWithheldCreditAmt"), Y,
            QString::number(InvestorCount(e)), Money(e, "UnfrankedDividend"), Money(e, "FrankedDividend"),
            Money(e, "TotalFranking"), Money(e, "TFNWithheldCreditAmt"), Source, QString()};
}

// The whole rows of the grid.
qsizetype RowCount(const QStringList* grid, int cells) { return grid ? grid->size() / cells : 0; }

} // namespace InterestDividendPrefillUnit

QString PrefillMoney(double amount)
{
    return FormatFloat(QStringLiteral("0.00"), amount);
}

void RemoveDownloadedRows(const TDownloadedRows& rows)
{
    const QStringList* existing = GetFieldLst(rows.Field);
    QStringList cells = existing ? *existing : QStringList();
    const Qt::CaseSensitivity yCase = rows.DownloadedExactCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The rows are visited from the last to the first, so removing one does not move those still
    // to come. With 33 cells at 11 a row, the bases are 22, 11 and 0.
    for (qsizetype r = cells.size() / rows.Cells - 1; r >= 0; --r) {
        const qsizetype base = r * rows.Cells;
        const bool downloaded = cells.at(base + rows.DownloadedCell).compare(QLatin1String("Y"), yCase) == 0;
        const bool placed = cells.at(base + rows.SourceCell) == QLatin1String("0");
        // A negative tag cell switches the tag test off, for a grid where the other two marks are
        // enough.
        const bool own = rows.TagCell < 0 ||
                         cells.at(base + rows.TagCell).compare(QLatin1String(rows.Tag), Qt::CaseInsensitive) == 0;
        // All three marks must agree before a row goes; a row lacking one of them is kept as
        // someone else's.
        if (downloaded && placed && own)
            cells.remove(base, rows.Cells);
    }
    StoreFieldList(rows.Field, cells);
}

// TAccountGridPrefill ------------------------------------------------------------------

class TAccountGridPrefill : public TPrefillApplier {
public:
    using TRowBuilder = QStringList (*)(const TSoapObject& entry, int position);

    // The grid is kept by reference and has to outlive the applier, as the constants above do.
    // With defaultInvestors, an entry without a count is given one investor; with matchById,
    // Compare also requires the row's id to equal the entry's position.
    TAccountGridPrefill(const TPrefillApplierTable& table, const InterestDividendPrefillUnit::TAccountGrid& grid,
                        TDownloadedRows rows, TRowBuilder row, bool defaultInvestors, bool matchById)
        : TPrefillApplier(table), FGrid(grid), FRows(rows), FRow(row), FDefaultInvestors(defaultInvestors),
          FMatchById(matchById)
    {
    }

    void Prefill() override;
    void RemovePrefilledData() override { RemoveDownloadedRows(FRows); }
    QString Compare() override;

protected:
    virtual void Recalculate() = 0;
    // What a saved entry needs to count as deleted when no placed row is left.
    virtual bool CountsWhenGone(const TSoapObject& entry) const = 0;

private:
    const InterestDividendPrefillUnit::TAccountGrid& FGrid;
    TDownloadedRows FRows;
    TRowBuilder FRow;
    bool FDefaultInvestors;
    bool FMatchById;
};

void TAccountGridPrefill::Prefill()
{
    using namespace InterestDividendPrefillUnit;
    SaveITRDataSegment(QLatin1String(FTable.Segment), FTable.SegmentField);
    // Removing the earlier rows must come before the grid is read, or they would be copied back
    // and stored a second time beside the new ones.
    RemovePrefilledData();
    const QStringList* existing = GetFieldLst(FGrid.Field);
    QStringList grid = existing ? *existing : QStringList();
    int joint = 0;
    int sole = 0;
    int position = 0;
    for (const TSoapObject* entry : Entries(ResponsePayload(FPrefillResponse))) {
        // The position counts every entry from 1. Compare derives the same id from the saved list
        // as k + 1, so both must go through Entries in the same order.
        ++position;
        Require(*entry, position, "FinancialInstitutionName");
        if (FDefaultInvestors && !Investors(*entry)) {
            // The current response is the run's own; it is stored afterwards with the holder.
            std::unique_ptr<TSoapObject> one = NewPrefillObject(QStringLiteral("PositiveIntType"));
            one->SetNumber(QStringLiteral("Value"), 1);
            // The count is set in the response itself, so the check below, the row builder and
            // InvestorCount all see it.
            const_cast<TSoapObject*>(entry)->SetObject(QStringLiteral("NumberOfInvestors"), std::move(one));
        }
        Require(*entry, position, "NumberOfInvestors");
        // Counts of 2, 1 and 0 give one joint and two sole.
        if (InvestorCount(*entry) > 1)
            ++joint;
        else
            ++sole;
        grid += FRow(*entry, position);
        // Rows already placed stay when a later entry fails.
        StoreFieldList(FGrid.Field, grid);
    }
    StoreFieldList(FGrid.Field, grid);
    // The counts are written after the loop has ended, so an entry that raises leaves the previous
    // counts standing, along with the label and totals.
    SetFieldVal(FGrid.JointField, joint);
    SetFieldVal(FGrid.JointField + 1, sole);
    SetFieldVal(FGrid.JointField + 2, position);
    MakeReviewLabelVisible(QLatin1String(FGrid.Screen));
    // The totals come last because the new rows must be in the grid by then.
    Recalculate();
}

QString TAccountGridPrefill::Compare()
{
    using namespace InterestDividendPrefillUnit;
    int total = 0;
    int modified = 0;
    int deleted = 0;
    int sole = 0;
    int joint = 0;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(FTable.SegmentField);
    const QList<const TSoapObject*> saved = Entries(stored.get());
    const QStringList* grid = GetFieldLst(FGrid.Field);
    // Row by row comparison makes sense just while the grid still holds a placed row. Otherwise
    // the entries are judged by CountsWhenGone, and the sole and joint counts stay 0.
    if (stored && listContainsPrefillData(grid, FGrid.Cells, FGrid.SourceCell) && !saved.isEmpty()) {
        total = int(saved.size());
        for (qsizetype k = 0; k < saved.size(); ++k) {
            const TSoapObject& entry = *saved.at(k);
            // An entry without an investor count is added to neither side.
            if (Investors(entry))
                ++(InvestorCount(entry) > 1 ? joint : sole);
            const QString description = Description(entry);
            const QString id = QString::number(k + 1);
            qsizetype found = -1;
            for (qsizetype r = 0; r < RowCount(grid, FGrid.Cells) && found < 0; ++r) {
                const qsizetype base = r * FGrid.Cells;
                // The source cell keeps a user's row with the same description from being taken
                // for the downloaded one. The search ends at the first match.
                if (grid->at(base + FGrid.SourceCell) == Source && grid->at(base) == description &&
                    (!FMatchById || grid->at(base + InterestIdCell) == id))
                    found = base;
            }
            if (found < 0) {
                ++deleted;
                continue;
            }
            // The first differing cell settles it, so an entry with several changed amounts counts
            // once. Cells outside this list may change unnoticed.
            for (const auto& [cell, member] : FGrid.Compared)
                if (grid->at(found + cell).trimmed() != Money(entry, member)) {
                    ++modified;
                    break;
                }
        }
    } else if (stored) {
        // Without placed rows, each complete entry counts as deleted. With nothing stored, this
        // branch is skipped and zeros are reported.
        total = int(saved.size());
        for (const TSoapObject* entry : saved)
            deleted += CountsWhenGone(*entry) ? 1 : 0;
    }
    return GetLodgementReportingString(PrefillId, total, modified, deleted, sole, joint);
}

class TBankInterestPrefill : public TAccountGridPrefill {
public:
    // The interest grid has other appliers' rows too, so the "BI" tag is tested; the "Y" may be in
    // either case. No default investor is supplied, so an entry without a count raises in Prefill.
    TBankInterestPrefill()
        : TAccountGridPrefill(InterestDividendPrefillUnit::BankInterest, InterestDividendPrefillUnit::Interest,
                              {InterestGridField, InterestGridCells, InterestDividendPrefillUnit::GI::Downloaded,
                               InterestDividendPrefillUnit::GI::Source, InterestDividendPrefillUnit::GI::PrefillItem, "BI",
                               false},
                              InterestDividendPrefillUnit::InterestRow, false, true)
    {
    }

protected:
    void Recalculate() override { PrefillCalcSlots().CalculateInterestTotals(); }
    bool CountsWhenGone(const TSoapObject& entry) const override
    {
        // Both members are asked for because Prefill places no row for an entry lacking either.
        return entry.GetObject(QStringLiteral("FinancialInstitutionName")) &&
               entry.GetObject(QStringLiteral("NumberOfInvestors"));
    }
};

// A user's row may carry "Y" in the downloaded cell; only a placed row (source "0") with
// exactly "Y" is the applier's.
class TSDPrefill : public TAccountGridPrefill {
public:
    // The tag cell of -1 drops the tag test, and exact case is asked of the "Y". Missing investor
    // counts default to one, and rows are matched without an id.
    TSDPrefill()
        : TAccountGridPrefill(InterestDividendPrefillUnit::ShareDividend, InterestDividendPrefillUnit::Dividends,
                              {DividendsGrid::Field, DividendsGrid::Cells, DividendsGrid::Downloaded,
                               DividendsGrid::Source, -1, "", true},
                              InterestDividendPrefillUnit::DividendRow, true, false)
    {
    }

protected:
    void Recalculate() override { PrefillCalcSlots().CalculateDividendTotals(); }
    bool CountsWhenGone(const TSoapObject& entry) const override
    {
        // The name is enough here, since Prefill fills in a missing investor count itself.
        return entry.GetObject(QStringLiteral("FinancialInstitutionName")) != nullptr;
    }
};

QARN_REGISTER_PREFILL_CLASS(TBankInterestPrefill);
QARN_REGISTER_PREFILL_CLASS(TSDPrefill);
