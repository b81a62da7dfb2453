// The downloaded business and personal services payment summaries of the snapshot: the
// DAIP section (every entry) and the DVLP section (every entry, or for the
// information-only data only the entries the return cannot take).
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

#include "QarnFramework/Common/RunTime.h"

namespace QarnDataDAIPDVLPUnit {

// Both sections read the same kind of stored summary list through LoadSection, each with its own
// id, a function that fills one record, and an optional filter. The fill functions copy entries by
// name and share FillCommon; the DVLP one also turns the payment type into flags, tax item texts
// and a note. The value tables only declare what a record holds, since the table rows have no
// function or field to load from.
const QString SummaryList = QStringLiteral("BusinessAndPersonalServiceIncomePaymentSummary");
// Personal services attributed income: the one payment type the return takes.
constexpr int AttributedIncome = 4;

// The two name columns are separate keys and differ in places: PayerACA is filled from PayerCAC,
// AmendmentIndicator from AmendmentCode, TotalAmtTaxPayed from TotalAmtTaxPaid. Making the
// spellings agree on one side only would break the lookup.
void FillCommon(TQarnSection& record, const TModelPrefillItem& summary)
{
    SetDownloadedText(record, "PaymentSummaryType", summary, "PaymentSummaryType");
    SetDownloadedText(record, "PayerABN", summary, "PayerABN");
    SetDownloadedText(record, "PayerACA", summary, "PayerCAC");
    SetDownloadedText(record, "PayerName", summary, "PayerName");
    SetDownloadedText(record, "AmendmentIndicator", summary, "AmendmentCode");
    SetDownloadedMoney(record, "TotalAmtTaxPayed", summary, "TotalAmtTaxPaid");
}

// Writes two values besides the six common ones, which are exactly the eight rows in the DAIP
// descriptor. Another value here needs a row there.
void FillDAIP(TQarnSection& record, const TModelPrefillItem& summary)
{
    SetDownloadedDate(record, "PaymentDate", summary, "PaymentDate");
    SetDownloadedMoney(record, "GrossPaymentAmt", summary, "GrossPaymentAmt");
    FillCommon(record, summary);
}

// All that follows from a payment type: the flag to tick, the three tax item texts and the note.
struct TPaymentTypeRow {
    int PaymentType;
    const char* Flag; // nullptr: none of the four
    const char* GrossItem;
    const char* WithheldItem;
    const char* SuperItem;
    bool NoteIT2;
};
// The flag numbers do not follow the type numbers: type 3 ticks PaymentType001, type 1 ticks 002,
// type 2 ticks 003. Only type 4 has item labels in place of "*" and goes without the note.
const TPaymentTypeRow PaymentTypes[] = {
    {3, "PaymentType001", "*", "*", "*", true},
    {1, "PaymentType002", "*", "*", "*", true},
    {2, "PaymentType003", "*", "*", "*", true},
    {4, "PaymentType004", "9", "9", "IT2", false},
};
// Used for a type with no row above, such as 7 or a text that is not a number. No flag is ticked,
// but the note is.
const TPaymentTypeRow OtherPaymentType = {0, nullptr, "*", "*", "*", true};
const char* const PaymentTypeFlags[] = {"PaymentType001", "PaymentType002", "PaymentType003", "PaymentType004"};

// Spaces around the number are ignored. A blank or unreadable type gives -1, which matches no row.
int PaymentTypeOf(const TModelPrefillItem& summary)
{
    return StrToIntDef(summary.value(QStringLiteral("PaymentType")).trimmed(), -1);
}

void FillDVLP(TQarnSection& record, const TModelPrefillItem& summary)
{
    SetDownloadedDate(record, "PaymentDate", summary, "PaymentDate");
    SetDownloadedDate(record, "LastUpdatedTimestamp", summary, "LastUpdatedTimestamp");
    SetDownloadedMoney(record, "GrossPaymentAmt", summary, "GrossPaymentAmt");
    FillCommon(record, summary);
    SetDownloadedMoney(record, "ReportableEmployerSuperContributionsAmt", summary, "ReportableEmployerSuperContributionsAmt");
    SetDownloadedDate(record, "PaymentPeriodStartDate", summary, "PaymentPeriodStartDate");
    SetDownloadedDate(record, "PaymentPeriodEndDate", summary, "PaymentPeriodEndDate");
    // An entry without a payment type leaves the payee number, flags, tax items and note of the
    // new record unwritten.
    if (!summary.contains(QStringLiteral("PaymentType")))
        return;
    const int type = PaymentTypeOf(summary);
    // Starting from the fallback row means the pointer is valid whether or not the loop finds a
    // match.
    const TPaymentTypeRow* row = &OtherPaymentType;
    for (const TPaymentTypeRow& candidate : PaymentTypes)
        if (candidate.PaymentType == type)
            row = &candidate;
    // Only type 3 takes the payee number, from the entry's ClientABN; for other types it is
    // cleared.
    if (type == 3)
        record.StringValue("PayeeABN").SetValue(summary.value(QStringLiteral("ClientABN")));
    else
        record.StringValue("PayeeABN").Clear();
    // Each of the four flags is written, true or false. A row with no flag name makes all of them
    // false.
    for (const char* flag : PaymentTypeFlags)
        record.BooleanValue(flag).SetValue(row->Flag && qstrcmp(row->Flag, flag) == 0);
    record.StringValue("GPATaxItem").SetValue(QLatin1String(row->GrossItem));
    record.StringValue("TWTaxItem").SetValue(QLatin1String(row->WithheldItem));
    record.StringValue("RESCTaxItem").SetValue(QLatin1String(row->SuperItem));
    record.BooleanValue("NoteIT2").SetValue(row->NoteIT2);
}

// Empties the collection, then one record per entry the filter keeps; the date only
// when the stored list has entries.
void LoadSection(TQarnSection& self, const QString& id, void (*fill)(TQarnSection&, const TModelPrefillItem&),
                 bool (*keep)(const TModelPrefillItem&))
{
    TQarnCollection& records = *self.AsCollection();
    records.Clear();
    const std::optional<QList<TModelPrefillItem>> summaries = ModelPrefill().LoadList(id, SummaryList);
    if (!summaries || summaries->isEmpty())
        return;
    LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
    // A null filter keeps each entry. The filter runs before Add, so a rejected entry leaves no
    // empty record.
    for (const TModelPrefillItem& summary : *summaries)
        if (!keep || keep(summary))
            fill(records.Add(), summary);
}

// An entry with no payment type at all is not information only and is filtered out. One whose type
// is present but blank reads as -1 and is kept.
bool InformationOnly(const TModelPrefillItem& summary)
{
    return summary.contains(QStringLiteral("PaymentType")) && PaymentTypeOf(summary) != AttributedIncome;
}

void LoadDAIP(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadSection(self, QStringLiteral("DAIP"), FillDAIP, nullptr);
}

void LoadDVLP(TQarnSection& self, const TZltTagMap*, bool isInfoOnly)
{
    LoadSection(self, QStringLiteral("DVLP"), FillDVLP, isInfoOnly ? InformationOnly : nullptr);
}

// The order matters: the DAIP descriptor borrows the eight rows from PaymentDate to
// TotalAmtTaxPayed by position. A row inserted before or among them would shift what a DAIP record
// holds; new DVLP rows belong after TotalAmtTaxPayed.
const TValueDesc DVLPValues[] = {
    vComputed(TValueKind::DateTime, "LastUpdatedTimestamp"),
    vComputed(TValueKind::DateTime, "PaymentDate"),
    vComputed(TValueKind::String, "GrossPaymentAmt"),
    vComputed(TValueKind::String, "PaymentSummaryType"),
    vComputed(TValueKind::String, "PayerABN"),
    vComputed(TValueKind::String, "PayerACA"),
    vComputed(TValueKind::String, "PayerName"),
    vComputed(TValueKind::String, "AmendmentIndicator"),
    vComputed(TValueKind::String, "TotalAmtTaxPayed"),
    vComputed(TValueKind::String, "ReportableEmployerSuperContributionsAmt"),
    vComputed(TValueKind::DateTime, "PaymentPeriodStartDate"),
    vComputed(TValueKind::DateTime, "PaymentPeriodEndDate"),
    vComputed(TValueKind::String, "PayeeABN"),
    vComputed(TValueKind::Boolean, "PaymentType001"),
    vComputed(TValueKind::Boolean, "PaymentType002"),
    vComputed(TValueKind::Boolean, "PaymentType003"),
    vComputed(TValueKind::Boolean, "PaymentType004"),
    vComputed(TValueKind::String, "GPATaxItem"),
    vComputed(TValueKind::String, "TWTaxItem"),
    vComputed(TValueKind::String, "RESCTaxItem"),
    vComputed(TValueKind::Boolean, "NoteIT2"),
};
const TClassDesc DVLP = {"TDVLP", TShape::Item, DVLPValues, CountOf(DVLPValues), nullptr, {}, {}, nullptr};
// A DAIP record holds the DVLP values from PaymentDate to TotalAmtTaxPayed, in that order.
const TClassDesc DAIP = {"TDAIP", TShape::Item, DVLPValues + 1, 8, nullptr, {}, {}, nullptr};

// Shared by both collections. The date is set by LoadSection, not by a table load.
const TValueDesc CollectionValues[] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};
// The load stands in the second slot and the first is empty, so the slot position must be kept.
const TClassDesc DAIPCollection = {"TDAIPCollection", TShape::Collection, CollectionValues, CountOf(CollectionValues),
    "TDAIP", {}, {nullptr, LoadDAIP}, nullptr};
const TClassDesc DVLPCollection = {"TDVLPCollection", TShape::Collection, CollectionValues, CountOf(CollectionValues),
    "TDVLP", {}, {nullptr, LoadDVLP}, nullptr};

} // namespace QarnDataDAIPDVLPUnit

QARN_REGISTER_MODEL_CLASS(QarnDataDAIPDVLPUnit::DAIP);
QARN_REGISTER_MODEL_CLASS(QarnDataDAIPDVLPUnit::DVLP);
QARN_REGISTER_MODEL_CLASS(QarnDataDAIPDVLPUnit::DAIPCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataDAIPDVLPUnit::DVLPCollection);
