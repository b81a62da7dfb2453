/*
 * Turns the medical expenses of a Medicare statement into rows of seven cells in one shared table,
 * marked by their source cell so that they can be told from the user's rows. The applier judges a
 * new response against the stored statement, then stores the new one, clears the old rows and
 * places new ones only if rows had been placed before. Until then the statement is merely offered,
 * and the free functions can place it later from storage. For reporting, the stored statement is
 * matched against the table through each row's description, so placing and comparing must build
 * that text the same way.
 */
#include "prefill/MedicarePrefill.h"

#include "core/FieldCatalogue.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace MedicarePrefillUnit {

const QString Segment = QStringLiteral("MedicareData");
const QString Members = QStringLiteral("MemberDetails");
const QString Expenses = QStringLiteral("MedicalExpenses");
constexpr int SegmentField = 2398;
constexpr int Grid = 500;
constexpr int Cells = 7;
// Counted from 0, so it is the sixth cell of a row. A placed row holds "0" here, and clearing and
// comparing both go by it.
constexpr int SourceCell = 5;
constexpr int NonResidentField = 3;
// Separates a statement that was only offered from one whose rows are in use. Prefill places rows
// again only when this is checked, and Compare needs it to read an empty table as deleted rows.
constexpr int RowsPlacedField = 2455;
constexpr int CompletedField = 2576;
constexpr int ReceivedBeforeField = 3010;
constexpr int DisabilityAidsField = 3011;
constexpr int DownloadedField = 3020;
const char* const Screens[] = {"TQT8_01", "TQ40_01"};

// The result points into the payload, so the payload must outlive it. A null payload gives null,
// which lets callers chain the lookup.
const TSoapObject* Statement(const TSoapObject* payload) { return payload ? payload->GetObject(Segment) : nullptr; }

bool HoldsMembers(const TSoapObject* statement) { return statement && HoldsElement(*statement, Members); }

// An absent amount becomes "0". Placing and comparing both use this text, so a missing amount does
// not show up as a change.
QString AmountText(const TSoapObject& expense, const char* member)
{
    return expense.GetObject(QLatin1String(member)) ? PrefillAmountText(expense, member) : QStringLiteral("0");
}

// Calls visit(member, expense) for each expense of each member, in segment order.
template <typename Visit>
void EachExpense(const TSoapObject& statement, Visit visit)
{
    for (int m = 0; m < statement.ItemCount(Members); ++m) {
        const TSoapObject& member = statement.ItemAt(Members, m);
        for (int e = 0; e < member.ItemCount(Expenses); ++e)
            visit(member, member.ItemAt(Expenses, e));
    }
}

// Tests whole rows only and accepts a missing table. Compare relies on a true result to use the
// grid pointer without a check of its own.
bool HasPlacedRow(const QStringList* grid)
{
    if (!grid)
        return false;
    for (qsizetype base = 0; base + Cells <= grid->size(); base += Cells)
        if (grid->at(base + SourceCell) == QLatin1String("0"))
            return true;
    return false;
}

} // namespace MedicarePrefillUnit

class TMedicarePrefill : public TPrefillApplier {
public:
    TMedicarePrefill() : TPrefillApplier(Table) {}

    QString Compare() override;
    void Prefill() override;
    // A status of 0 or 6 leaves the table, the segment and the marks as they are.
    void RemovePrefilledData() override {}
    TPrefillStatus PrefillStatus(const X52000* previous) override;
    void KeepPreviousData(X52000*) override {}

private:
    static const TPrefillApplierTable Table;
};

const TPrefillApplierTable TMedicarePrefill::Table = {"MedicareData", "", MedicarePrefillUnit::SegmentField, {}, {}};

// The number is part of the text, so two services of the same type for the same person still get
// different descriptions, such as "1 - Medicare - Ann - Pathology" and "2 - Medicare - Ann -
// Pathology".
QString MedicareExpenseDescription(int number, const QString& givenName, const QString& serviceType)
{
    return QString::number(number) + QStringLiteral(" - Medicare - ") + givenName + QStringLiteral(" - ") + serviceType;
}

void ClearMedicareGridData()
{
    RemoveEachPrefillSection({MedicarePrefillUnit::Grid, MedicarePrefillUnit::Cells, MedicarePrefillUnit::SourceCell});
    for (const char* screen : MedicarePrefillUnit::Screens)
        RemoveReviewLabelVisibleForPrefill(QLatin1String(screen));
}

// Appends without looking for rows already placed, so a caller that repeats a download has to call
// ClearMedicareGridData first, as Prefill does.
void PrefillMedicalExpense(const TSoapObject& medicareData)
{
    using namespace MedicarePrefillUnit;
    const QStringList* existing = GetFieldLst(Grid);
    // Works on a copy that starts with the rows already there, and stores the whole list once at
    // the end.
    QStringList grid = existing ? *existing : QStringList();
    int number = 0;
    EachExpense(medicareData, [&](const TSoapObject& member, const TSoapObject& expense) {
        // The number runs on across members: after two expenses of the first, the second member
        // starts at 3. The seven cells are description, charge, benefits, receipts, "Y", the
        // source "0" and an empty one; their count must equal Cells or every later row is read out
        // of step.
        grid << MedicareExpenseDescription(++number, PrefillMemberText(member, "GivenName"), PrefillMemberText(expense, "ServiceType"))
             << AmountText(expense, "ChargeAmt") << AmountText(expense, "TotalBenefitsPaid")
             << AmountText(expense, "TotalReceiptsPresented") << QStringLiteral("Y") << QStringLiteral("0") << QString();
    });
    StoreFieldList(Grid, grid);
    SetFieldChecked(RowsPlacedField);
    if (FieldNotChecked(NonResidentField))
        CalcHooks().CalculateMedicalExpensesOffsetTotals();
}

void PrefillStoredMedicalExpense()
{
    // Owns the loaded message for the length of the call, since the statement pointer below refers
    // into it.
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(MedicarePrefillUnit::SegmentField);
    if (const TSoapObject* statement = MedicarePrefillUnit::Statement(stored.get()))
        PrefillMedicalExpense(*statement);
}

// Has to look at storage before Prefill saves the new segment there. With members in the response,
// none stored means a first download and some stored means an update; the contents are not
// compared.
TPrefillStatus TMedicarePrefill::PrefillStatus(const X52000*)
{
    using namespace MedicarePrefillUnit;
    if (!HoldsMembers(Statement(ResponsePayload(FPrefillResponse))))
        return psNoData;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    if (!HoldsMembers(Statement(stored.get())))
        return psDataDownloaded;
    // A second statement replaces the first: the T5 screens place its rows when asked.
    SetFieldUnchecked(RowsPlacedField);
    return psUpdatedDataDownloaded;
}

void TMedicarePrefill::Prefill()
{
    using namespace MedicarePrefillUnit;
    SaveITRDataSegment(Segment, SegmentField);
    // Clears the earlier rows even if the response has no statement. It also keeps the placement
    // at the end from adding a second set.
    ClearMedicareGridData();
    const TSoapObject* statement = Statement(ResponsePayload(FPrefillResponse));
    if (FieldChecked(AustralianResidentField)) {
        SetFieldUnchecked(CompletedField);
        for (const char* screen : Screens)
            MakeReviewLabelVisible(QLatin1String(screen));
        if (statement)
            SetFieldChecked(DownloadedField);
    }
    // After an update PrefillStatus has unchecked RowsPlacedField, so this is skipped and the rows
    // wait until they are asked for. A checked field means they were in use and are put back at
    // once.
    if ((FieldChecked(ReceivedBeforeField) || FieldChecked(DisabilityAidsField)) && FieldChecked(RowsPlacedField) &&
        statement)
        PrefillMedicalExpense(*statement);
}

QString TMedicarePrefill::Compare()
{
    using namespace MedicarePrefillUnit;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    const TSoapObject* statement = Statement(stored.get());
    int total = 0;
    int modified = 0;
    int deleted = 0;
    const QStringList* grid = GetFieldLst(Grid);
    if (statement && HasPlacedRow(grid)) {
        // The running number is raised for each expense in the same order as when placing, so the
        // descriptions come out equal for an untouched row.
        EachExpense(*statement, [&](const TSoapObject& member, const TSoapObject& expense) {
            const QString description = MedicareExpenseDescription(++total, PrefillMemberText(member, "GivenName"),
                                                       PrefillMemberText(expense, "ServiceType"));
            const QString gross = AmountText(expense, "ChargeAmt");
            const QString refundable = AmountText(expense, "TotalBenefitsPaid");
            for (qsizetype base = 0; base + Cells <= grid->size(); base += Cells) {
                if (grid->at(base + SourceCell) != QLatin1String("0") || ShownText(grid->at(base).trimmed()) != ShownText(description))
                    continue;
                // Only charge and benefits are compared. A charge of 80 changed to 90 counts as
                // modified, while a row whose description was changed is no longer found and
                // counts as deleted.
                if (grid->at(base + 1).trimmed() != gross || grid->at(base + 2).trimmed() != refundable)
                    ++modified;
                // Leaves the visitor, not Compare: the first matching row settles this expense,
                // and the next one follows.
                return;
            }
            ++deleted;
        });
    } else if (statement && FieldChecked(RowsPlacedField)) {
        // Rows were placed and none stands: the user deleted them. Without a placement the
        // statement was only offered, and nothing of it was the user's to delete.
        total = statement->ItemCount(Members);
        deleted = total;
    }
    return GetLodgementReportingString(PrefillId, total, modified, deleted, 0, 0);
}

QARN_REGISTER_PREFILL_CLASS(TMedicarePrefill);
