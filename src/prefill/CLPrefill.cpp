// Government payments: each entry lands in the grid of its tax return label (items 1, 5,
// 6, 24 and income test IT3). Row ids continue from the highest id a grid holds, and at
// lodgment a row is found by its first cell rather than by its id.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/RolloverGrid.h"

#include <QtCore/QSet>

#include <algorithm>
#include <optional>

namespace CLPrefillUnit {

const QString Segment = QStringLiteral("GovtPaymentSummary");
// Holds the segment between runs: Prefill writes it, and Compare and TWelfarePayments read it
// back.
constexpr int SegmentField = 2405;
using Y24 = Category2OtherIncomeGrid;
constexpr int Y24Grid = Y24::Field;
using IT3 = TaxFreeGovernmentPensionsGrid;
constexpr int IT3Grid = IT3::Field;
constexpr int ParentalLeaveMark = 2848;
constexpr int ParentalLeaveAbn = 2849;
constexpr int DadAndPartnerMark = 2904;
constexpr int DadAndPartnerAbn = 2905;
constexpr int OtherIncomeMark = 2447;
constexpr int TaxFreePensionMark = 2866;

const QString Y = QStringLiteral("Y");
// The source cell of a prefilled row holds this text. Removal and Compare recognise placed rows by
// it, which leaves rows with another source alone.
const QString Source = QStringLiteral("0");

// Ties a tax return label to the grid that takes its entries. Grids are flat lists, so Cells is
// also the step from one row to the next.
struct TKind {
    const char* Label;
    int Grid;
    int Cells;
    int SourceCell;
    int IdCell; // -1: no id
    // Cell numbers, in the order in which Compare lists the expected texts; ComparedText has to
    // know the right amount for each.
    QList<int> Compared;
};

// No label occurs twice, so an entry belongs to one kind at most and cannot land in two grids.
const TKind Kinds[] = {
    {"5", Y5Grid::Field, Y5Grid::Cells, Y5Grid::Source, Y5Grid::ID, {Y5Grid::GrossAmt, Y5Grid::TaxWithheld}},
    {"6", Y6Grid::Field, Y6Grid::Cells, Y6Grid::Source, -1, {Y6Grid::GrossAmt, Y6Grid::TaxWithheld}},
    {"24", Y24Grid, Y24::Cells, Y24::Source, -1, {Y24::Amount}},
    {"1", Y1Grid::Field, Y1Grid::Cells, Y1Grid::Source, Y1Grid::ID, {Y1Grid::GrossSalary, Y1Grid::TaxWithheld}},
    {"IT3", IT3Grid, IT3::Cells, IT3::Source, IT3::ID, {IT3::PensionAmount}},
};

// The label, the amounts and the agency ABN are not listed: an entry without them is not an error
// here, it may just get no row.
const QStringList Mandatory = {QStringLiteral("BenefitTypeCode"), QStringLiteral("BenefitTypeDescription"),
                               QStringLiteral("GroupTypeCode"), QStringLiteral("PaymentPeriodStartDate"),
                               QStringLiteral("PaymentPeriodEndDate")};

// The member's decimal text as a number (a zero stays zero); none when absent.
std::optional<double> Number(const TSoapObject& entry, const char* member)
{
    const TSoapObject* item = entry.GetObject(QLatin1String(member));
    if (!item)
        return std::nullopt;
    return PrefillItemText(item).trimmed().toDouble();
}

bool Above(const TSoapObject& entry, const char* member, double floor)
{
    const std::optional<double> value = Number(entry, member);
    // Strictly above, and a missing member never is. With a floor of 0, an amount of 0 fails and
    // 0.01 passes.
    return value && *value > floor;
}

QString DateText(const TSoapObject& entry, const char* member)
{
    const TSoapObject* item = entry.GetObject(QLatin1String(member));
    const QDateTime when = item ? item->GetDateTime(QStringLiteral("Value")) : QDateTime();
    // A missing or invalid date gives an empty text, and the description then simply lacks it.
    return when.isValid() ? DateToStr(QDateToDateTime(when.date())) : QString();
}

QString GetFormatedDescription(const TSoapObject& e)
{
    // This text is both the first cell of a row and the key Compare finds it by, so a change of
    // wording would make rows placed earlier count as deleted.
    return PrefillMemberText(e, "BenefitTypeDescription") + QStringLiteral(" from ") + DateText(e, "PaymentPeriodStartDate") +
           QStringLiteral(" to ") + DateText(e, "PaymentPeriodEndDate");
}

QString Key(const TKind& kind, const TSoapObject& e)
{
    // Has to give what Row writes into the first cell: the agency ABN for item 1, the description
    // for the other grids.
    return kind.Grid == Y1Grid::Field ? PrefillMemberText(e, "AgencyABN") : GetFormatedDescription(e);
}

// A key as it is compared: the item 1 ABN as its digits, however its cell stores it, and
// a description as its page stores it.
QString KeyForm(const TKind& kind, const QString& key)
{
    return kind.Grid == Y1Grid::Field ? AbnKey(key) : ShownText(key);
}

// The compared cells of the entry's row, by cell number.
QString ComparedText(const TKind& kind, const TSoapObject& e, int cell)
{
    if (kind.Grid == IT3Grid)
        return PrefillAmountText(e, "TaxExemptAmt");
    // Cell 1 is the income cell of items 5 and 6, while item 1 keeps its income under another
    // number. For item 5, cells 1 and 2 therefore give the taxable income and then the tax
    // withheld.
    if (kind.Grid == Y24Grid || cell == 1 || (kind.Grid == Y1Grid::Field && cell == Y1Grid::GrossSalary))
        return PrefillAmountText(e, "TaxableIncomeAmt");
    return PrefillAmountText(e, "TaxWithheldAmt");
}

} // namespace CLPrefillUnit

class TCLPrefill : public TPrefillApplier {
public:
    TCLPrefill() : TPrefillApplier(Table) {}

    void Prefill() override
    {
        using namespace CLPrefillUnit;
        SaveITRDataSegment(Segment, SegmentField);
        // Rows of an earlier run go first; otherwise a second run would append the same payments
        // again.
        RemovePrefilledData();
        SetFieldUnchecked(TaxFreePensionMark);
        bool complete = true;
        for (const TKind& kind : Kinds)
            complete = prefillEachSection(kind) && complete;
        CalcHooks().CalcTotals();
        // Thrown last, so the complete entries are already stored and totalled when the caller
        // learns that others lacked members.
        if (!complete)
            throw EConvertError(QStringLiteral("Mandatory data not supplied"));
    }

    void RemovePrefilledData() override
    {
        using namespace CLPrefillUnit;
        SetFieldUnchecked(ParentalLeaveMark);
        SetFieldUnchecked(DadAndPartnerMark);
        // Only item 1 rows marked "Y1GOVTPAY", the text Row puts in their last cell before the id,
        // belong to this applier.
        RemoveEachPrefillSection(
            {Y1Grid::Field, Y1Grid::Cells, Y1Grid::Source, Y1Grid::PrefilledFrom, "Y1GOVTPAY", Y1Grid::ID});
        // Item 5 rows of the payment summaries carry "PAYG" in cell 5; every other placed row is ours.
        const QStringList* existing = GetFieldLst(Y5Grid::Field);
        QStringList cells = existing ? *existing : QStringList();
        // Goes from the last row to the first, so a removal does not shift rows still to be
        // visited: three rows are taken as 2, 1, 0. An empty list starts at -1 and skips the loop.
        for (qsizetype r = cells.size() / Y5Grid::Cells - 1; r >= 0; --r)
            if (cells.at(r * Y5Grid::Cells + Y5Grid::Source).compare(Source, Qt::CaseInsensitive) == 0 &&
                cells.at(r * Y5Grid::Cells + Y5Grid::PAYG).compare(QLatin1String("PAYG"), Qt::CaseInsensitive) != 0)
                cells.remove(r * Y5Grid::Cells, Y5Grid::Cells);
        StoreFieldList(Y5Grid::Field, cells);
        RemoveEachPrefillSection({Y6Grid::Field, Y6Grid::Cells, Y6Grid::Source});
        RemoveEachPrefillSection({Y24Grid, Y24::Cells, Y24::Source});
        RemoveEachPrefillSection({IT3Grid, IT3::Cells, IT3::Source});
    }

    QString Compare() override
    {
        using namespace CLPrefillUnit;
        int total = 0;
        int modified = 0;
        int deleted = 0;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
        // Each kind's entries first take the rows that match them whole, then the rest take
        // the first row left of their key: two entries with one key (a parental leave and a
        // Dad and Partner Pay from one agency ABN) each find a row of their own.
        struct TEntry {
            QString Key;
            QStringList Expected;
            // Start of the paired row in the flat grid list, or -1 while none is found.
            qsizetype Row = -1;
        };
        for (const TKind& kind : Kinds) {
            QList<TEntry> entries;
            for (const TSoapObject* entry : Entries(stored.get())) {
                if (PrefillItemText(entry->GetObject(QStringLiteral("TaxReturnLabel"))) != QLatin1String(kind.Label))
                    continue;
                TEntry e;
                try {
                    for (const int cell : kind.Compared)
                        e.Expected << ComparedText(kind, *entry, cell);
                } catch (const EConvertError&) {
                    continue; // an amount that is no number placed no row
                }
                e.Key = KeyForm(kind, Key(kind, *entry));
                entries.append(e);
            }
            // Null when the field holds no list; no entry then finds a row, and each counts as
            // deleted.
            const QStringList* grid = GetFieldLst(kind.Grid);
            QSet<qsizetype> paired;
            // Compares texts, not numbers, so 100 and 100.00 count as different. Call it only with
            // the start of a row that exists in the grid.
            const auto same = [&](const TEntry& e, qsizetype base) {
                for (qsizetype c = 0; c < kind.Compared.size(); ++c)
                    if (grid->at(base + kind.Compared.at(c)).trimmed() != e.Expected.at(c))
                        return false;
                return true;
            };
            // Take two entries with one key, 100 and 200, where the user deleted the row of 100.
            // The whole pass gives the 200 row to the second entry and the first ends as deleted:
            // total 2, modified 0, deleted 1. Pairing by key alone would hand that row to the
            // first entry and report one modified and one deleted.
            for (const bool whole : {true, false})
                for (TEntry& e : entries)
                    for (qsizetype base = 0; grid && e.Row < 0 && base + kind.Cells <= grid->size(); base += kind.Cells)
                        if (!paired.contains(base) && grid->at(base + kind.SourceCell) == Source &&
                            KeyForm(kind, grid->at(base)) == e.Key && (!whole || same(e, base))) {
                            // Setting Row ends the search, as the loop tests e.Row < 0, and also
                            // keeps the entry out of the second pass.
                            e.Row = base;
                            paired.insert(base);
                        }
            for (const TEntry& e : entries) {
                ++total;
                // An entry without a row counts as deleted only, never as modified too.
                if (e.Row < 0)
                    ++deleted;
                else if (!same(e, e.Row))
                    ++modified;
            }
        }
        return GetLodgementReportingString(PrefillId, total, modified, deleted, 0, 0);
    }

private:
    static const TPrefillApplierTable Table;

    // Places the kind's rows; false when an entry lacked a mandatory member.
    bool prefillEachSection(const CLPrefillUnit::TKind& kind)
    {
        using namespace CLPrefillUnit;
        // Restarted for each kind, so the CL numbers of items 5 and 6 both begin at 1 in each run.
        FIndexY5 = 1;
        FIndexY6 = 1;
        const QStringList* existing = GetFieldLst(kind.Grid);
        // Works on a copy that starts with the rows already there; new rows go behind them and the
        // list is stored once at the end.
        QStringList grid = existing ? *existing : QStringList();
        bool complete = true;
        for (const TSoapObject* entry : Entries(ResponsePayload(FPrefillResponse))) {
            // Tested before the label, so an incomplete entry makes the pass of each kind return
            // false, whichever grid it was meant for.
            if (!HasMandatoryMembers(*entry)) {
                complete = false;
                continue;
            }
            QStringList cells = Row(kind, *entry);
            if (cells.isEmpty())
                continue;
            // The id is taken from the growing list, so rows of one run get different ids: with 4
            // as the highest, two new rows get 5 and 6. As it is appended, the id must be the last
            // cell of the row.
            if (kind.IdCell >= 0)
                cells.append(NextRowId(grid, kind.Cells, kind.IdCell));
            grid.append(cells);
        }
        StoreFieldList(kind.Grid, grid);
        return complete;
    }

    QStringList Row(const CLPrefillUnit::TKind& kind, const TSoapObject& e)
    {
        using namespace CLPrefillUnit;
        // An empty list means no row. Each refusal below comes before the marks, fields and labels
        // are set, so a refused entry changes nothing in the return.
        if (PrefillItemText(e.GetObject(QStringLiteral("TaxReturnLabel"))) != QLatin1String(kind.Label))
            return {};
        const QString income = PrefillAmountText(e, "TaxableIncomeAmt");
        const QString tax = PrefillAmountText(e, "TaxWithheldAmt");
        switch (kind.Grid) {
        case Y5Grid::Field:
        case Y6Grid::Field: {
            // One amount above 0 is enough: income 0 with tax 20 still gives a row.
            if (!Above(e, "TaxableIncomeAmt", 0) && !Above(e, "TaxWithheldAmt", 0))
                return {};
            const bool y5 = kind.Grid == Y5Grid::Field;
            MakeReviewLabelVisible(y5 ? QStringLiteral("TQ01_03") : QStringLiteral("TQ02_02"));
            QStringList cells = {GetFormatedDescription(e), income, tax, Y, Source};
            // The "N" lands in cell 5, where payment summary rows carry "PAYG"; this is how
            // RemovePrefilledData later tells the two apart.
            if (y5)
                cells << QStringLiteral("N") << QStringLiteral("CL") + QString::number(FIndexY5++) << QString();
            else
                cells << QStringLiteral("CL") + QString::number(FIndexY6++) << QString();
            return cells;
        }
        case Y24Grid:
            // There is no amount test for item 24: the label alone is enough for a row.
            SetFieldChecked(OtherIncomeMark);
            MakeReviewLabelVisible(QStringLiteral("TQ19_02"));
            MakeReviewLabelVisible(QStringLiteral("TQ19_10"));
            return {GetFormatedDescription(e), QStringLiteral("O"), income, Y, Source, QString(), QString(), QString()};
        case Y1Grid::Field: {
            const QString code = PrefillItemText(e.GetObject(QStringLiteral("BenefitTypeCode")));
            const bool bothPresent = e.GetObject(QStringLiteral("TaxableIncomeAmt")) && e.GetObject(QStringLiteral("TaxWithheldAmt"));
            const bool above = Above(e, "TaxableIncomeAmt", EnteredZero) || Above(e, "TaxWithheldAmt", EnteredZero);
            // PPL needs both amount members present and one of them above EnteredZero; for DAP one
            // such amount is enough. Entries with other benefit codes get no item 1 row.
            const bool parental = code == QLatin1String("PPL") && bothPresent && above;
            const bool dadAndPartner = code == QLatin1String("DAP") && above;
            const QString abn = PrefillMemberText(e, "AgencyABN");
            // The ABN is the first cell and the key of an item 1 row, so an entry without one
            // could not be found again by Compare.
            if ((!parental && !dadAndPartner) || !e.GetObject(QStringLiteral("AgencyABN")))
                return {};
            MakeReviewLabelVisible(QStringLiteral("TQ03_07"));
            SetFieldStr(parental ? ParentalLeaveAbn : DadAndPartnerAbn, abn);
            SetFieldChecked(parental ? ParentalLeaveMark : DadAndPartnerMark);
            return {abn, QString(), income, QString(), QString(), QString(), tax, QString(), QString(), Y, Source,
                    QString(), QStringLiteral("Y1GOVTPAY")};
        }
        default:
            // IT3 is the one kind left for the default branch; a kind added to Kinds needs a case
            // of its own or it would be treated as a tax-free pension.
            if (!Above(e, "TaxExemptAmt", 0))
                return {};
            SetFieldChecked(TaxFreePensionMark);
            MakeReviewLabelVisible(QStringLiteral("TQTaxFreeGovernmentPensions_02"));
            return {GetFormatedDescription(e), PrefillAmountText(e, "TaxExemptAmt"), Y, Source, QString()};
        }
    }

    int FIndexY5 = 1;
    int FIndexY6 = 1;
};

// The item kinds stay empty because the class places its rows with its own prefillEachSection over
// Kinds.
const TPrefillApplierTable TCLPrefill::Table = {"GovtPaymentSummary", "GovtPaymentSummaryLastUpdatedDate",
                                                CLPrefillUnit::SegmentField, CLPrefillUnit::Mandatory, {}};

class TWelfarePayments : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override
    {
        using namespace CLPrefillUnit;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
        if (!stored)
            return psNoData;
        for (qsizetype i = 0; i < stored->ItemCount(Segment); ++i) {
            const TSoapObject& e = stored->ItemAt(Segment, i);
            const QString label = PrefillItemText(e.GetObject(QStringLiteral("TaxReturnLabel")));
            const auto above = [&](const char* member) {
                const TSoapObject* item = e.GetObject(QLatin1String(member));
                return item && TPrefillSection::GetDouble(PrefillItemText(item), false) > EnteredZero;
            };
            // Picks out what no grid takes: a remote area allowance, an entry without a label, or
            // a tax exempt amount under a label other than IT3. An item 5 entry with 300 exempt
            // places only its income and tax, so the section has to show the 300.
            if (above("RemoteAreaAllowanceAmt") || label.isEmpty() ||
                (label != QLatin1String("IT3") && above("TaxExemptAmt")))
                return RecordedPrefillStatus(QStringLiteral("TCLPrefill"));
        }
        // Reached when no entry has such a remainder, so there is nothing to show beside the
        // return.
        return psNoData;
    }
};

QARN_REGISTER_PREFILL_CLASS(TCLPrefill);
QARN_REGISTER_PREFILL_CLASS(TWelfarePayments);
