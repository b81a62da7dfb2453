// Last year's deductions offered again for a simple return: clothing and laundry (D3,
// with its action code), other work-related expenses (D5) and gifts (D9). Only when the
// user has entered no deduction and last year claimed nothing else.
#include "prefill/DeductionsPrefill.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/DeductionTableTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/TaxQuestions.h"

#include <cmath>
#include <functional>

namespace DeductionsPrefillUnit {

const QString Segment = QStringLiteral("PriorYearData");
const QString Deductions = QStringLiteral("Deductions");
constexpr int SegmentField = 2403;
constexpr int AppliedMark = 2344;
constexpr int ClothingField = 84;
constexpr int ClothingCodeField = 85;
constexpr int ClothingGrid = 450;
// The D5 and D9 grids share one layout.
using Shared = OtherWorkExpensesGrid;
// Both grids are read with the one set of Shared offsets below, so a change to either layout stops
// the build here instead of making rows be read from the wrong cells.
static_assert(int(Shared::Cells) == GiftsGrid::Cells && int(Shared::AmountClaimed) == GiftsGrid::AmountClaimed &&
              int(Shared::Source) == GiftsGrid::Source && int(Shared::ID) == GiftsGrid::ID);
constexpr int SharedCells = Shared::Cells;
constexpr int SharedSourceCell = Shared::Source;
constexpr int SharedIdCell = Shared::ID;

const char* const Clothing = "WorkRelatedClothingCleaningExpenses";
const char* const ClothingCode = "WorkRelatedClothingCleaningExpenseActionCode";
const char* const OtherWork = "OtherWorkRelatedExpenses";
const char* const Gifts = "GiftOrDonations";

// This text in the source cell marks a pre-filled row. The clothing grid has only three cells, so
// there it is the whole test; the D5 and D9 rows must carry RowId as well.
const QString Source = QStringLiteral("0");
const QString RowTitle = QStringLiteral("Pre-filled amount");
const QString RowId = QStringLiteral("DED");

// True for a member that is there but zero or blank. Above and HasCode look at the content
// instead, so the two kinds of test are not interchangeable.
bool Present(const TSoapObject& d, const char* member) { return d.GetObject(QLatin1String(member)) != nullptr; }

// The member's plain decimal text above the floor; false when absent.
bool Above(const TSoapObject& d, const char* member, double floor)
{
    const TSoapObject* item = d.GetObject(QLatin1String(member));
    // Text that is not a plain number reads as 0, so with a floor of 0 it counts as nothing
    // claimed.
    return item && PrefillItemText(item).trimmed().toDouble() > floor;
}

bool HasCode(const TSoapObject& d, const char* member)
{
    const TSoapObject* item = d.GetObject(QLatin1String(member));
    return item && !CleanText(PrefillItemText(item)).isEmpty();
}

// Null when the payload, its segment or the deductions inside it are absent, so callers need only
// the one test.
const TSoapObject* DeductionsOf(const TSoapObject* payload)
{
    const TSoapObject* prior = payload ? payload->GetObject(Segment) : nullptr;
    return prior ? prior->GetObject(Deductions) : nullptr;
}

// Whole dollars, halves to the even dollar.
double Dollars(double amount) { return double(MoneyMath::Round(amount)); }
QString DollarsText(double amount) { return FormatFloat(QStringLiteral("0"), Dollars(amount)); }

struct TShared {
    int Grid;
    const char* Member;
    bool WholeDollars;
};

// D5 keeps its cents and gifts do not: 120.75 becomes "120.75" in the D5 row and "121" in the
// gifts row. Compare formats its expected text through the same flag, so both sides agree.
const TShared OtherWorkRow = {OtherWorkExpensesGrid::Field, OtherWork, false};
const TShared GiftsRow = {GiftsGrid::Field, Gifts, true};

QString SharedAmountText(const TShared& s, double amount)
{
    return s.WholeDollars ? DollarsText(amount) : FormatFloat(QStringLiteral("0.00"), amount);
}

bool OwnRow(const QStringList& grid, qsizetype base)
{
    return grid.at(base + SharedSourceCell) == Source && grid.at(base + SharedIdCell) == RowId;
}

// Removes this applier's row from the shared grid; the item's totals then follow the rows
// left and what the user typed beside them (D5's decline in value), as its page works
// them out. Without a row of ours nothing is written.
void RemoveSharedRow(const TShared& s)
{
    const QStringList* existing = GetFieldLst(s.Grid);
    if (!existing)
        return;
    QStringList grid = *existing;
    bool any = false;
    // Runs from the last row to the first, so that removing a row does not shift those still to be
    // looked at. The division drops an incomplete row at the end, and an empty grid starts below
    // zero and skips the loop.
    for (qsizetype base = (grid.size() / SharedCells - 1) * SharedCells; base >= 0; base -= SharedCells) {
        if (!OwnRow(grid, base))
            continue;
        grid.remove(base, SharedCells);
        any = true;
    }
    if (!any)
        return;
    // The totals call is given only the grid's field number, so the shortened grid has to be
    // stored before it.
    StoreFieldList(s.Grid, grid);
    StoreDeductionTableTotals(s.Grid);
}

// Counts the saved amount (cell 1 in the clothing, D5 and D9 grids) against this
// applier's row of the grid.
void CountRow(const QStringList* grid, int cells, const std::function<bool(const QStringList&, qsizetype)>& own,
              const QString& expected, int& unchanged, int& modified, int& deleted)
{
    // Only the first row of ours is judged, and a missing grid counts as deleted. The amounts are
    // compared as text, so "120.00" against an expected "120" is a modified row.
    for (qsizetype base = 0; grid && base + cells <= grid->size(); base += cells) {
        if (!own(*grid, base))
            continue;
        ++(grid->at(base + 1).trimmed() == expected ? unchanged : modified);
        return;
    }
    ++deleted;
}

} // namespace DeductionsPrefillUnit

TDeductionsPrefill::TDeductionsPrefill() : TPrefillApplier(Table) {}

bool TDeductionsPrefill::canPrefillTaxReturn(const TSoapObject& d)
{
    using namespace DeductionsPrefillUnit;
    // These two members are measured against EnteredZero, the others below against 0.
    if (Above(d, "ProjectPoolDeduction", EnteredZero) || Above(d, "TaxAffairManagementCost", EnteredZero))
        return false;
    // An action code rules the offer out by itself, even with no amount beside it.
    if (HasCode(d, "WorkRelatedCarExpenseActionCode") || HasCode(d, "WorkRelatedSelfEducationExpensesActionCode"))
        return false;
    for (const char* member :
         {"WorkRelatedCarExpenses", "WorkRelatedSelfEducationExpenses", "WorkRelatedTravelExpenses",
          "ForeignPensionUPPDeductibleAmt", "InterestDeduction", "DividendDeduction", "LowValuePoolDeduction",
          "OtherDeductions", "OtherDeductionsElectionExpenses"})
        if (Above(d, member, 0))
            return false;
    return true;
}

// Judges the download alone: neither the user's own entries nor canPrefillTaxReturn is asked here.
// For clothing, a code without an amount is enough.
bool TDeductionsPrefill::preFillDataAvailable(int question) const
{
    using namespace DeductionsPrefillUnit;
    const TSoapObject* d = DeductionsOf(ResponsePayload(FPrefillResponse));
    if (!d)
        return false;
    switch (question) {
    case 3:
        return Above(*d, Clothing, 0) || HasCode(*d, ClothingCode);
    case 5:
        return Above(*d, OtherWork, 0);
    case 8:
        return Above(*d, Gifts, 0);
    default:
        return false;
    }
}

// Places the rows that Prefill only offers. It works from the current response and does not repeat
// Prefill's checks, so a caller must have settled that the offer stands.
void TDeductionsPrefill::PreFillDeductions(int question)
{
    using namespace DeductionsPrefillUnit;
    const TSoapObject* d = DeductionsOf(ResponsePayload(FPrefillResponse));
    if (!d)
        return;
    if (question == 3) {
        if (Present(*d, Clothing)) {
            const double amount = Dollars(PrefillAmount(*d, Clothing));
            const QStringList* existing = GetFieldLst(ClothingGrid);
            // The stored list is read-only here, so the row is added to a copy, or to a new list
            // when the grid has none yet. The source text goes in the third cell, where removal
            // and Compare look for it.
            StoreFieldList(ClothingGrid, (existing ? QStringList(*existing) : QStringList())
                                             << RowTitle << FormatFloat(QStringLiteral("0"), amount) << Source);
            SetFieldVal(ClothingField, amount);
        }
        if (Present(*d, ClothingCode))
            SetFieldStr(ClothingCodeField, PrefillMemberText(*d, ClothingCode));
        return;
    }
    if (question != 5 && question != 8)
        return;
    const TShared& s = question == 5 ? OtherWorkRow : GiftsRow;
    if (!Present(*d, s.Member))
        return;
    // Taking out an earlier row of ours first means that a second call replaces the row and does
    // not claim the amount twice.
    RemoveSharedRow(s);
    const double amount = PrefillAmount(*d, s.Member);
    const QStringList* existing = GetFieldLst(s.Grid);
    // The cells must follow the grid's layout: the amount is cell 1, which CountRow reads, and
    // Source and RowId must land in the cells that OwnRow tests.
    StoreFieldList(s.Grid, (existing ? QStringList(*existing) : QStringList())
                               << RowTitle << SharedAmountText(s, amount) << QStringLiteral("Y") << Source
                               << QString() << RowId);
    StoreDeductionTableTotals(s.Grid);
}

// Stores the downloaded segment, clears what an earlier run placed and writes last year's amounts
// to the offer fields. No grid row is added here; that is left to PreFillDeductions.
void TDeductionsPrefill::Prefill()
{
    using namespace DeductionsPrefillUnit;
    // Saved ahead of the early return below, so Compare and PrefillStatus can read the segment
    // back even when no offer is made.
    SaveITRDataSegment(Segment, SegmentField);
    // Has to come before deductionsDataExists is asked, so that rows of ours are out of the grids
    // by then and cannot pass for the user's own deductions.
    RemovePrefilledData();
    SetFieldChecked(AppliedMark);
    for (const int field : {2351, 2352, 2353})
        SetFieldUnchecked(field);
    const TSoapObject* d = DeductionsOf(ResponsePayload(FPrefillResponse));
    if (!d || deductionsDataExists() || !canPrefillTaxReturn(*d))
        return;
    if (preFillDataAvailable(3)) {
        // Amount and code are tested one by one, since either alone makes question 3 available.
        if (Present(*d, Clothing))
            SetFieldVal(2345, PrefillAmount(*d, Clothing));
        if (Present(*d, ClothingCode))
            SetFieldStr(2454, PrefillMemberText(*d, ClothingCode));
    }
    if (preFillDataAvailable(5))
        SetFieldVal(2346, PrefillAmount(*d, OtherWork));
    if (preFillDataAvailable(8))
        SetFieldVal(2347, PrefillAmount(*d, Gifts));
}

void TDeductionsPrefill::RemovePrefilledData()
{
    using namespace DeductionsPrefillUnit;
    if (const QStringList* existing = GetFieldLst(ClothingGrid)) {
        // As for D5 and D9: the item loses the deleted rows' amounts, the user's rows keep theirs.
        QStringList grid = *existing;
        MoneyMath::TAmount removed;
        bool any = false;
        for (qsizetype base = (grid.size() / 3 - 1) * 3; base >= 0; base -= 3) {
            if (grid.at(base + 2) != Source)
                continue;
            // Takes the amount as it now stands in the row, not as downloaded: if the user changed
            // 120 to 150, it is 150 that leaves the item.
            removed += MoneyMath::TextAmount(grid.at(base + 1).trimmed());
            grid.remove(base, 3);
            any = true;
        }
        if (any) {
            StoreFieldList(ClothingGrid, grid);
            // Subtracts instead of clearing, which keeps the user's share: an item of 300 with a
            // pre-filled row of 120 is left at 180. The sum is done in MoneyMath amounts, not in
            // floating point.
            SetFieldVal(ClothingField, MoneyMath::ToDollars(MoneyMath::FromDollars(GetFieldVal(ClothingField)) - removed));
            // Cleared only along with a row of ours. Without one, the code may be the user's own
            // and stays.
            SetFieldStr(ClothingCodeField, QString());
        }
    }
    RemoveSharedRow(OtherWorkRow);
    RemoveSharedRow(GiftsRow);
}

// Checks the return against the segment Prefill stored, not the current response, so a later
// download does not make placed amounts look altered.
QString TDeductionsPrefill::Compare()
{
    using namespace DeductionsPrefillUnit;
    int unchanged = 0;
    int modified = 0;
    int deleted = 0;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    // Last year's amounts are only offered: until a row of ours stands in the return,
    // nothing of them was placed, so nothing was changed or deleted. A clothing code alone
    // is no sign of one: the clothing page writes the user's own code there.
    const auto ownRowIn = [](int grid, int cells, const std::function<bool(const QStringList&, qsizetype)>& own) {
        const QStringList* rows = GetFieldLst(grid);
        for (qsizetype base = 0; rows && base + cells <= rows->size(); base += cells)
            if (own(*rows, base))
                return true;
        return false;
    };
    const bool placed =
        ownRowIn(ClothingGrid, 3, [](const QStringList& g, qsizetype base) { return g.at(base + 2) == Source; }) ||
        ownRowIn(OtherWorkRow.Grid, SharedCells, OwnRow) || ownRowIn(GiftsRow.Grid, SharedCells, OwnRow);
    // With no row of ours in place d stays null, and the report goes out with all its counts at
    // zero.
    if (const TSoapObject* d = placed ? DeductionsOf(stored.get()) : nullptr) {
        // Once one row of ours stands, each of the four members present in the segment is counted,
        // so an amount that has no row goes down as deleted.
        if (Present(*d, Clothing))
            CountRow(GetFieldLst(ClothingGrid), 3,
                     [](const QStringList& g, qsizetype base) { return g.at(base + 2) == Source; },
                     DollarsText(PrefillAmount(*d, Clothing)), unchanged, modified, deleted);
        if (Present(*d, ClothingCode)) {
            const QString code = GetFieldStr(ClothingCodeField);
            // An empty field counts as deleted, the stored code as unchanged and another code as
            // modified.
            ++(code.isEmpty() ? deleted : code == PrefillMemberText(*d, ClothingCode) ? unchanged : modified);
        }
        for (const TShared* s : {&OtherWorkRow, &GiftsRow})
            if (Present(*d, s->Member))
                CountRow(GetFieldLst(s->Grid), SharedCells, OwnRow, SharedAmountText(*s, PrefillAmount(*d, s->Member)),
                         unchanged, modified, deleted);
    }
    // The first count is the sum of the three outcomes. With clothing untouched, D5 altered and
    // the gifts row gone, it is 3, with 1 modified and 1 deleted.
    return GetLodgementReportingString(PrefillId, unchanged + modified + deleted, modified, deleted, 0, 0);
}

TPrefillStatus TDeductionsPrefill::PrefillStatus(const X52000* previous)
{
    using namespace DeductionsPrefillUnit;
    const TSoapObject* d = DeductionsOf(ResponsePayload(FPrefillResponse));
    if (!d || !(Present(*d, Clothing) || Present(*d, ClothingCode) || Present(*d, OtherWork) || Present(*d, Gifts)))
        return psNoData;
    // A return simple enough for the offer, but with no amount above zero to offer, is reported as
    // having no data; a clothing code by itself does not change that. When other deductions rule
    // the offer out, the status still goes on to the dates.
    if (canPrefillTaxReturn(*d) && !preFillDataAvailable(5) && !preFillDataAvailable(8) && !Above(*d, Clothing, 0))
        return psNoData;
    const TPrefillStatus byDate = TPrefillApplier::PrefillStatus(previous);
    // Only the two results that speak of an update are looked at again; the rest stand as the base
    // class gives them.
    if (byDate != psNoUpdatedDataAvailable && byDate != psUpdatedDataDownloaded)
        return byDate;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    // Without deductions in the stored segment there is nothing for this download to be an update
    // of, so it is reported as a first download.
    return DeductionsOf(stored.get()) ? byDate : psDataDownloaded;
}

void TDeductionsPrefill::KeepPreviousData(X52000* previous)
{
    using namespace DeductionsPrefillUnit;
    TSoapObject* before = ResponsePayload(previous);
    TSoapObject* current = ResponsePayload(FPrefillResponse);
    // The elements are moved from one payload to the other, so both must exist and must not belong
    // to the same response.
    if (!before || !current || previous == FPrefillResponse)
        return;
    TSoapObject* priorBefore = before->GetObject(Segment);
    TSoapObject* priorNow = current->GetObject(Segment);
    // Only the deductions are carried over, so whatever else the new segment holds stays as
    // downloaded.
    if (priorBefore && priorNow)
        MovePrefillElement(*priorBefore, *priorNow, Deductions);
    // The date lies beside the segment in the payload, not inside it, and is moved even if one
    // side lacks the segment.
    MovePrefillElement(*before, *current, QLatin1String(Table.SegmentDate));
}

const TPrefillApplierTable TDeductionsPrefill::Table = {"PriorYearData", "PriorYearDataLastUpdatedDate",
                                                        DeductionsPrefillUnit::SegmentField, {}, {}};

QARN_REGISTER_PREFILL_CLASS(TDeductionsPrefill);
