// Payment summaries entered as one worksheet each: employment termination payments,
// super income streams and super lump sums. The three differ only in their table: the
// segment, the worksheet kind, where each value goes and how the comparison key reads.
#include "prefill/PrefillApplier.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

#include <cmath>

namespace WorksheetSummaryPrefillUnit {

constexpr int TitleCut = 76;
constexpr int DuplicatePayerMark = 2951;

bool Present(const TSoapObject& entry, const char* member)
{
    return entry.GetObject(QLatin1String(member)) != nullptr;
}

QString Text(const TSoapObject& entry, const char* member) { return PrefillMemberText(entry, member); }
QString PayerName(const TSoapObject& entry) { return Text(entry, "PayerName").trimmed().left(TitleCut); }

// The amount rounded down to whole dollars, zero as the entered zero.
double Floored(const TSoapObject& entry, const char* member)
{
    return TPrefillSection::GetDouble(PrefillItemText(entry.GetObject(QLatin1String(member))), true);
}

// An amount the summary lacks is not written: the field stays as PlaceSummary cleared it, which
// differs from an entered zero.
void WriteAmount(const TSoapObject& entry, const char* member, int field)
{
    if (Present(entry, member))
        SetFieldVal(field, Floored(entry, member));
}

// Only the date part is kept, so a time in the download cannot make two keys differ. A summary
// without the member gives an empty text.
QString DateText(const TSoapObject& entry, const char* member)
{
    const TSoapObject* item = entry.GetObject(QLatin1String(member));
    return item ? DateToStr(QDateToDateTime(item->GetDateTime(QStringLiteral("Value")).date())) : QString();
}

// A worksheet's date as the key reads it: the date the text names, in the form the
// download's part is written in. The page's date edit writes "01/02/2015" where the
// download wrote "1/02/2015": one date, and the record untouched.
QString DateKey(const QString& text)
{
    TDateTime date = 0;
    // Text that names no date goes into the key as it stands, so an unreadable entry still differs
    // from a downloaded date.
    return TryStrToDate(text.trimmed(), date) ? DateToStr(date) : text;
}

// Key parts: the whole dollars of a downloaded amount, the absent text when it lacks.
QString Dollars(const TSoapObject& entry, const char* member, const QString& absent)
{
    return Present(entry, member) ? PrefillWholeDollars(PrefillAmount(entry, member)) : absent;
}
QString Dollars(int field) { return PrefillWholeDollars(GetFieldVal(field)); }
QString Abn(const QString& abn) { return FormatABN(abn.trimmed()); }
QString Flag(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

// Stands in the download's key for a component the summary lacks. It has to match what
// Dollars(field) gives for a field left blank, or an untouched record would count as modified.
const QString Zero = QStringLiteral("0.00");

// Write fills the worksheet that is open, while DownloadKey and SheetKey describe the same record
// from its two sides. Their parts must come in the same order and text form, since Compare tests
// the joined strings for equality. A value added to Write is watched for changes only when both
// keys take it in.
struct TSummarySheet {
    TPrefillApplierTable Table;
    TPrefillWorksheet Sheet;
    const char* LookupScreen;    // the screen the data labels point to
    QStringList Labels;          // shown once summaries were placed
    bool AtFront;                // placed before the user's worksheets
    void (*Write)(const TSoapObject& entry);
    QString (*DownloadKey)(const TSoapObject& entry);
    QString (*SheetKey)();       // of the open worksheet
};

// Employment termination payments ---------------------------------------------------

void WriteEmp(const TSoapObject& e)
{
    SetFieldStr(725, PayerName(e));
    SetFieldStr(720, Text(e, "PayerABN").trimmed());
    SetFieldStr(717, DateText(e, "PaymentDate"));
    SetFieldVal(711, Floored(e, "TotalAmtTaxPaid"));
    WriteAmount(e, "TaxableComponent", 712);
    WriteAmount(e, "TaxFreeComponent", 721);
    if (Present(e, "EarlyTermPaymentCode"))
        SetFieldStr(722, Text(e, "EarlyTermPaymentCode").trimmed());
}

// The parts follow EmpSheetKey one by one: title, ABN, date, tax, taxable, tax free, name, code. A
// TaxableComponent of 1200.75 is stored in field 712 as 1200, and because both keys are made from
// whole dollars, the dropped cents do not count as a change.
QString EmpDownloadKey(const TSoapObject& e)
{
    const bool named = Present(e, "PayerName");
    const QString name = Text(e, "PayerName").trimmed();
    return (named ? PrefillRecordTitle(name) : QString()) +
           (Present(e, "PayerABN") ? Abn(Text(e, "PayerABN")) : QString()) + DateText(e, "PaymentDate") +
           Dollars(e, "TotalAmtTaxPaid", QString()) + Dollars(e, "TaxableComponent", Zero) +
           Dollars(e, "TaxFreeComponent", Zero) + name + Text(e, "EarlyTermPaymentCode").trimmed();
}

// Reads the fields of the open worksheet. Title and payer name are taken as stored, so one changed
// letter in either counts as a modification.
QString EmpSheetKey()
{
    return GetFieldStr(WorksheetTitleField) + Abn(GetFieldStr(720)) + DateKey(GetFieldStr(717)) + Dollars(711) +
           Dollars(712) + Dollars(721) + GetFieldStr(725) + GetFieldStr(722);
}

// Super income streams ---------------------------------------------------------------

const char* const PenAmounts[] = {"TaxableComponent",   "TaxableComponentUntaxed", "TaxFreeComponent",
                                  "TaxableOffsetAmt",   "LumpSumArrearsTaxed",     "LumpSumArrearsUntaxed",
                                  "LumpSumArrearsTaxFree"};
// Member i of PenAmounts belongs to field 713 + i: TaxableComponent to 713, TaxFreeComponent to
// 715, LumpSumArrearsTaxFree to 719. WritePen and PenSheetKey both rely on this, so reordering the
// array moves values to other fields, and an eighth member would run into 720, the payer name.
constexpr int PenFirstAmount = 713;

void WritePen(const TSoapObject& e)
{
    SetFieldStr(720, PayerName(e));
    SetFieldStr(711, Text(e, "PayerABN").trimmed());
    SetFieldVal(712, Floored(e, "TotalAmtTaxPaid"));
    // The field number moves on for an absent member too: a summary without
    // TaxableComponentUntaxed leaves 714 blank and still puts TaxFreeComponent in 715.
    int field = PenFirstAmount;
    for (const char* member : PenAmounts)
        WriteAmount(e, member, field++);
}

// Drops the cents and shows no decimals: 350.80 becomes "350". Both Pen keys use it for the tax,
// while their other amounts go through Dollars.
QString Cut(double value) { return FormatFloat(QStringLiteral("0"), double(MoneyMath::Trunc(value))); }

// Runs title, tax, the seven amounts and the name, in step with PenSheetKey. The ABN is in neither
// key, so editing field 711 alone does not count as a modification.
QString PenDownloadKey(const TSoapObject& e)
{
    const QString name = Text(e, "PayerName").trimmed();
    QString key = Present(e, "PayerName") ? PrefillRecordTitle(name) : QStringLiteral("(PRE-FILL)");
    if (Present(e, "TotalAmtTaxPaid"))
        key += Cut(PrefillAmount(e, "TotalAmtTaxPaid"));
    for (const char* member : PenAmounts)
        key += Dollars(e, member, Zero);
    return key + name;
}

QString PenSheetKey()
{
    QString key = GetFieldStr(WorksheetTitleField) + Cut(GetFieldVal(712));
    for (int field = PenFirstAmount; field < PenFirstAmount + int(std::size(PenAmounts)); ++field)
        key += Dollars(field);
    return key + GetFieldStr(720);
}

// Super lump sums (the records of the lump-sum worksheet items) -----------------------

constexpr int DeathBenefitYes = 714;
constexpr int DeathBenefitNo = 718;
constexpr int NonDependant = 719;
constexpr int Reversionary = 720;

bool DownloadedDeathBenefit(const TSoapObject& e) { return Text(e, "DeathBenefit") == QLatin1String("Y"); }

void WriteSls(const TSoapObject& e)
{
    SetFieldStr(721, PayerName(e));
    SetFieldStr(715, Text(e, "PayerABN").trimmed());
    SetFieldStr(716, DateText(e, "PaymentDate"));
    SetFieldVal(711, Floored(e, "TotalAmtTaxPaid"));
    WriteAmount(e, "TaxableComponent", 712);
    WriteAmount(e, "TaxableComponentUntaxed", 713);
    WriteAmount(e, "TaxFreeComponent", 717);
    const bool death = DownloadedDeathBenefit(e);
    CheckPrefillBox(DeathBenefitYes, death);
    CheckPrefillBox(DeathBenefitNo, !death);
    // A DeathBenefitType that comes without a death benefit is ignored, and a type other than N or
    // R ticks neither of the two boxes.
    const QString type = death && Present(e, "DeathBenefitType") ? Text(e, "DeathBenefitType") : QString();
    CheckPrefillBox(NonDependant, type == QLatin1String("N"));
    CheckPrefillBox(Reversionary, type == QLatin1String("R"));
}

// Three flags close the key. A death benefit of type N ends it with -1, -1, 0; no death benefit
// ends it with 0, 0, -1. The last flag is the opposite of the first, and SlsSheetKey derives it
// the same way from the Yes box, without reading the No box.
QString SlsDownloadKey(const TSoapObject& e)
{
    const bool named = Present(e, "PayerName");
    const QString name = Text(e, "PayerName").trimmed();
    const bool death = DownloadedDeathBenefit(e);
    return (named ? PrefillRecordTitle(name) : QString()) +
           (Present(e, "PayerABN") ? Abn(Text(e, "PayerABN")) : QString()) + DateText(e, "PaymentDate") +
           Dollars(e, "TotalAmtTaxPaid", QString()) + Dollars(e, "TaxableComponent", Zero) +
           Dollars(e, "TaxableComponentUntaxed", Zero) + Dollars(e, "TaxFreeComponent", Zero) + name + Flag(death) +
           Flag(death && Text(e, "DeathBenefitType") == QLatin1String("N")) + Flag(!death);
}

QString SlsSheetKey()
{
    const bool death = FieldChecked(DeathBenefitYes);
    return GetFieldStr(WorksheetTitleField) + Abn(GetFieldStr(715)) + DateKey(GetFieldStr(716)) + Dollars(711) +
           Dollars(712) + Dollars(713) + Dollars(717) + GetFieldStr(721) + Flag(death) +
           Flag(FieldChecked(NonDependant)) + Flag(!death);
}

// Must stay above the three tables: their initializers append to it, and the objects of one source
// file are built in the order of their definitions.
const QStringList CommonMandatory = {"PayerName", "PayerABN", "TotalAmtTaxPaid"};

const TSummarySheet Emp = {
    {"EmploymentTerminationPaymentSummary", "EmploymentTerminationLastUpdatedDate", 2437,
     CommonMandatory + QStringList{"PaymentDate"}, {}},
    {1684, DownloadedRecordIdField(1684), 2452, "TQ03_08a", "TQ03_08"},
    "TQ03_08a", {"TQ03_08", "TQ03_08a"}, false, WriteEmp, EmpDownloadKey, EmpSheetKey};

// The one kind with AtFront set, so here the user's worksheets move behind the placed ones and
// change their numbers.
const TSummarySheet Pen = {
    {"NonGovtSuperPensionPaymentSummary", "NonGovtSuperPensionLastUpdatedDate", 2434, CommonMandatory, {}},
    {1675, DownloadedRecordIdField(1675), 2450, "TQ06_03", "TQ06_01"},
    "TQ06_02", {"TQ06_01", "TQ06_02", "TQ06_03"}, true, WritePen, PenDownloadKey, PenSheetKey};

const TSummarySheet Sls = {
    {"NonGovtSuperLumpSumPaymentSummary", "NonGovtSuperLumpSumLastUpdatedDate", 2438,
     CommonMandatory + QStringList{"PaymentDate"}, {}},
    {1682, DownloadedRecordIdField(1682), 2451, "TQSuperLumpSum02", "TQSuperLumpSum01"},
    "TQSuperLumpSum02", {"TQSuperLumpSum01", "TQSuperLumpSum02"}, false, WriteSls, SlsDownloadKey, SlsSheetKey};

const QString Rollover = QStringLiteral("(ROLLOVER)");
constexpr int RolloverOrigin = 726;

// Moves every worksheet of the kind up by n places, from the last to the first; a
// rolled-over one keeps its own number in its record-id field.
void MakeRoomAtFront(const TPrefillWorksheet& sheet, int n)
{
    // With 3 worksheets and n = 2, places 4 and 5 are made first, then 3 goes to 5, 2 to 4 and 1
    // to 3. Going down from the last keeps a worksheet from being overwritten before it has moved.
    const int count = WorkSheetRecCount(sheet.Kind);
    for (int place = count + 1; place <= count + n; ++place) {
        CreateWorksheet(sheet.Kind, place);
        FreeWorksheet(sheet.Kind, place);
    }
    for (int j = count; j >= 1; --j) {
        // Opening place j and freeing it as j + n is the move itself. The front places are not
        // emptied here; PlaceSummary clears each one as it fills it.
        CreateWorksheet(sheet.Kind, j);
        if (GetFieldStr(RolloverOrigin).trimmed() == Rollover)
            SetFieldVal(sheet.RecordIdField, j + n);
        FreeWorksheet(sheet.Kind, j + n);
    }
}

// Gives up the reserved places from `from` on and renumbers the rolled-over worksheets
// that closed up behind the placed ones.
void ReleaseRoom(const TPrefillWorksheet& sheet, int from, int reserved)
{
    // Deletes at the same place each time, because the next worksheet closes up into it. With 3
    // places reserved and a failure at the second, place 2 is deleted twice, and the user's first
    // worksheet comes from 4 to 2.
    for (int place = from; place <= reserved; ++place)
        DeleteWorksheet2(sheet.Kind, from);
    for (int j = from; j <= WorkSheetRecCount(sheet.Kind); ++j) {
        CreateWorksheet(sheet.Kind, j);
        if (GetFieldStr(RolloverOrigin).trimmed() == Rollover)
            SetFieldVal(sheet.RecordIdField, j);
        FreeWorksheet(sheet.Kind, j);
    }
}

} // namespace WorksheetSummaryPrefillUnit

// Holds the course the three kinds share. Prefill replaces the records of an earlier download with
// new ones; Compare later matches the stored segment with the worksheets by record id. Both reach
// the fields and keys of the kind through FSheet.
class TWorksheetSummaryPrefill : public TPrefillApplier {
public:
    explicit TWorksheetSummaryPrefill(const WorksheetSummaryPrefillUnit::TSummarySheet& s)
        : TPrefillApplier(s.Table), FSheet(s)
    {
    }

    void Prefill() override;
    void RemovePrefilledData() override;
    QString Compare() override;

    QString getStringFromDLData(const TSoapObject& summary) const { return FSheet.DownloadKey(summary); }
    QString getStringFromWorksheet() const { return FSheet.SheetKey(); }

private:
    void PlaceSummary(const TSoapObject& summary, int number, int recordId);

    // A reference, so the sheet has to outlive the applier; the constant tables above do.
    const WorksheetSummaryPrefillUnit::TSummarySheet& FSheet;
};

// Fills one place and closes it again. On an exception the worksheet is closed before the rethrow,
// but its place remains, and Prefill has to remove it. The record id written last is what Compare
// finds the worksheet by.
void TWorksheetSummaryPrefill::PlaceSummary(const TSoapObject& summary, int number, int recordId)
{
    const TPrefillWorksheet& sheet = FSheet.Sheet;
    CreateWorksheet(sheet.Kind, number);
    // A reserved place still holds the worksheet that stood there before the move.
    ForEachScratchField([](int field) { ClearField(field); });
    try {
        SetFieldStr(WorksheetTitleField, PrefillRecordTitle(WorksheetSummaryPrefillUnit::PayerName(summary)));
        FSheet.Write(summary);
        SetFieldVal(sheet.RecordIdField, recordId);
    } catch (...) {
        FreeWorksheet(sheet.Kind, number);
        throw;
    }
    const QString screen = QLatin1String(sheet.ScreenClass);
    // The label is built from the record id and not from the place, which shifts when worksheets
    // in front are added or deleted.
    const QString label = PrefillDataReviewLabel(screen, recordId);
    TReviewManager::AddDataLookupItem(label, PrefillDataReviewLabel(QLatin1String(FSheet.LookupScreen), recordId));
    MakeDataReviewLabelVisible(label);
    FreeWorksheet(sheet.Kind, number);
}

void TWorksheetSummaryPrefill::Prefill()
{
    using namespace WorksheetSummaryPrefillUnit;
    const TPrefillWorksheet& sheet = FSheet.Sheet;
    // Repeated payers are looked for among termination payments only; the other two kinds leave
    // the mark untouched.
    const bool duplicates = sheet.Kind == Emp.Sheet.Kind;
    if (duplicates)
        SetFieldUnchecked(DuplicatePayerMark);
    QStringList abns;
    // The order matters. The segment is stored first because Compare reads it back, and the old
    // records go before the worksheets are counted, so that left covers just those that stay.
    SaveITRDataSegment(QLatin1String(FTable.Segment), FTable.SegmentField);
    RemovePrefilledData();
    const int left = WorkSheetRecCount(sheet.Kind);
    const QString before = PrefilledBeforeLabel(QLatin1String(sheet.ScreenClass));
    // RemovePrefilledData may just have shown this label. It remains only when the removal is not
    // followed by a new prefill.
    if (DisplayDataReviewLabel(before))
        RemoveDataReviewLabelVisible(before);
    const QList<const TSoapObject*> summaries = Entries(ResponsePayload(FPrefillResponse));
    const int n = int(summaries.size());
    if (n == 0)
        return;
    if (FSheet.AtFront)
        MakeRoomAtFront(sheet, n);
    for (int k = 1; k <= n; ++k) {
        const TSoapObject& summary = *summaries.at(k - 1);
        // With 2 worksheets left and 3 summaries, the new ones take places 3 to 5, or 1 to 3 at
        // the front, where the other two have moved to 4 and 5.
        const int number = FSheet.AtFront ? k : left + k;
        try {
            // Checked before the worksheet is opened, so a summary without a mandatory member
            // writes no fields.
            for (const QString& member : FTable.Mandatory)
                if (!HoldsElement(summary, member))
                    throw EConvertError(QStringLiteral("Payment summary %1 has no %2").arg(k).arg(member));
            PlaceSummary(summary, number, PrefillRecordId(sheet.IdBaseField, k));
        } catch (...) {
            // The summaries before the failing one stay placed. The front case gives up the places
            // from k to n, the other case just the current one, and the labels are shown only if
            // at least one summary was placed.
            if (FSheet.AtFront)
                ReleaseRoom(sheet, k, n);
            else
                DeleteWorksheet2(sheet.Kind, number);
            if (k > 1)
                for (const QString& label : FSheet.Labels)
                    MakeReviewLabelVisible(label);
            throw;
        }
        // Runs after placing, so a failed summary adds no ABN. For EMP summaries with the ABNs A,
        // B, A the third ticks the mark, and the search then ends.
        if (duplicates && !FieldChecked(DuplicatePayerMark) &&
            PrefillItemText(summary.GetObject(QStringLiteral("PaymentSummaryType"))) == QLatin1String("EMP")) {
            const QString abn = CleanText(PrefillMemberText(summary, "PayerABN"));
            if (abns.contains(abn))
                SetFieldChecked(DuplicatePayerMark);
            else
                abns.append(abn);
        }
    }
    for (const QString& label : FSheet.Labels)
        MakeReviewLabelVisible(label);
}

void TWorksheetSummaryPrefill::RemovePrefilledData()
{
    const TPrefillWorksheet& sheet = FSheet.Sheet;
    // Prefill shows the question's label once a summary was placed, so a visible one means there
    // was earlier data to point back to.
    if (DisplayReviewLabel(QLatin1String(sheet.QuestionScreenClass))) {
        const QString before = PrefilledBeforeLabel(QLatin1String(sheet.ScreenClass));
        TReviewManager::AddDataLookupItem(before, before);
        MakeDataReviewLabelVisible(before);
    }
    RemovePrefilledRecords(sheet);
}

// Counts against the stored download: of three summaries with one worksheet edited and one
// deleted, total is 3, modified 1 and deleted 1. Entry i is matched through the id Prefill gave to
// summary i + 1, so both must see the entries in the same order.
QString TWorksheetSummaryPrefill::Compare()
{
    const TPrefillWorksheet& sheet = FSheet.Sheet;
    int total = 0;
    int modified = 0;
    int deleted = 0;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(FTable.SegmentField);
    const QList<const TSoapObject*> summaries = Entries(stored.get());
    for (qsizetype i = 0; i < summaries.size(); ++i) {
        ++total;
        const int target = PrefillRecordId(sheet.IdBaseField, int(i) + 1);
        bool found = false;
        QString key;
        for (int r = 1; r <= WorkSheetRecCount(sheet.Kind) && !found; ++r) {
            CreateWorksheet(sheet.Kind, r);
            // An empty record-id field is passed over before its value is read. The key has to be
            // taken here, while the worksheet is still open.
            if (FieldRecord(sheet.RecordIdField)->DataType != dtNone && int(GetFieldVal(sheet.RecordIdField)) == target) {
                found = true;
                key = getStringFromWorksheet();
            }
            FreeWorksheet(sheet.Kind, r);
        }
        if (!found)
            ++deleted;
        else if (key != getStringFromDLData(*summaries.at(i)))
            ++modified;
    }
    return GetLodgementReportingString(PrefillId, total, modified, deleted, 0, 0);
}

// The subclasses only choose a table. What differs by kind belongs in TSummarySheet, apart from
// the repeated-payer check in Prefill, which tests for the kind of Emp.
class TEmpTerminationPaymentPrefill : public TWorksheetSummaryPrefill {
public:
    TEmpTerminationPaymentPrefill() : TWorksheetSummaryPrefill(WorksheetSummaryPrefillUnit::Emp) {}
};

class TNonGovtSuperPrefill : public TWorksheetSummaryPrefill {
public:
    TNonGovtSuperPrefill() : TWorksheetSummaryPrefill(WorksheetSummaryPrefillUnit::Pen) {}
};

class TNonGovtSuperLumpSumPrefill : public TWorksheetSummaryPrefill {
public:
    TNonGovtSuperLumpSumPrefill() : TWorksheetSummaryPrefill(WorksheetSummaryPrefillUnit::Sls) {}
};

QARN_REGISTER_PREFILL_CLASS(TEmpTerminationPaymentPrefill);
QARN_REGISTER_PREFILL_CLASS(TNonGovtSuperPrefill);
QARN_REGISTER_PREFILL_CLASS(TNonGovtSuperLumpSumPrefill);
