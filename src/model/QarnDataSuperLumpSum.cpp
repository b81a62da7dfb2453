// The lump-sum worksheet items and the snapshot's printed lump sums.
#include "model/QarnDataSuperLumpSum.h"

#include "model/ModelPrefill.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ScratchFieldsGuard.h"

namespace QarnDataSuperLumpSumUnit {

// Turns lump-sum worksheet records into typed values and back, and builds two read-only style
// collections from other angles: a printed copy and the downloaded payment summaries.
// TSuperLumpSum wraps a model object made from the LumpSum table; ReadFromFields fills it from the
// open record and LoadItem writes it back. LoadFormatted loads the worksheet and copies each item
// value by value, while LoadPrefilled works from the stored message alone. Whether the
// death-benefit question was answered is kept beside the values, because False by itself cannot
// tell "no" from "not answered".
const QString PrefillPrefix = QStringLiteral("(PRE-FILL) ");

// The item's fourteen values, then the printed item's DeathBenefit.
const TValueDesc LumpSumValues[] = {
    vNotLoaded(TValueKind::DateTime, "LastUpdatedTimestamp"),
    vInteger("ID", 726),
    vComputed(TValueKind::String, "Name"),
    vString("PayerName", 721),
    vString("PayerABN", 715),
    vDate("PaymentDate", 716),
    vDouble("TaxWithheld", 711),
    vDouble("TaxedElement", 712),
    vDouble("UntaxedElement", 713),
    vDouble("TaxFreeComponent", 717),
    vComputed(TValueKind::String, "DeathBenefitType"),
    vComputed(TValueKind::Boolean, "IsDeathBenefit"),
    vString("PayerCAC", 722),
    vString("AmendmentIndicator", 723),
    vComputed(TValueKind::String, "DeathBenefit"),
};
// Both item classes share the one table, and this count hides its last line from the plain item:
// 15 lines give 14. A value meant for both must therefore go before DeathBenefit, which has to
// stay last.
constexpr size_t ItemValueCount = CountOf(LumpSumValues) - 1;

const TClassDesc LumpSum = {"TSuperLumpSum", TShape::Item, LumpSumValues, ItemValueCount, nullptr, {}, {}, nullptr};
const TClassDesc LumpSumFormatted = {"TSuperLumpSumFormatted", TShape::Item, LumpSumValues, CountOf(LumpSumValues),
    nullptr, {}, {}, nullptr};

// The amounts in which LoadFormatted turns the entered-zero marker into a plain 0.
const char* const Amounts[] = {"TaxWithheld", "TaxedElement", "UntaxedElement", "TaxFreeComponent"};

// An item with an ID gets the prefix, one whose ID is null shows the payer name alone: "Payer A"
// with ID 7 gives "(PRE-FILL) Payer A". PayerName and ID must be loaded before this is called.
QString TitleOf(const TQarnSection& values)
{
    const QString payer = values.StringValue("PayerName").Value();
    return values.IntegerValue("ID").IsNull() ? payer : PrefillPrefix + payer;
}

// Writes both states, so a tick left from earlier is removed as well.
void SetChecked(int field, bool checked)
{
    if (checked)
        SetFieldChecked(field);
    else
        SetFieldUnchecked(field);
}

// Value, null mark and tag of one value into a value of the same kind.
void CopyValue(const TQarnField& from, TQarnField& to, TValueKind kind)
{
    // The casts are unchecked: both values must really be of the given kind. LoadFormatted ensures
    // this by taking the same index from two classes that share one table.
    switch (kind) {
    case TValueKind::String:
        static_cast<TQarnStringField&>(to).SetValue(static_cast<const TQarnStringField&>(from).Value());
        break;
    case TValueKind::Double:
        static_cast<TQarnDoubleField&>(to).SetValue(static_cast<const TQarnDoubleField&>(from).Value());
        break;
    case TValueKind::Boolean:
        static_cast<TQarnBooleanField&>(to).SetValue(static_cast<const TQarnBooleanField&>(from).Value());
        break;
    case TValueKind::Integer:
        static_cast<TQarnIntegerField&>(to).SetValue(static_cast<const TQarnIntegerField&>(from).Value());
        break;
    case TValueKind::DateTime:
        static_cast<TQarnDateTimeField&>(to).SetValue(static_cast<const TQarnDateTimeField&>(from).Value());
        break;
    case TValueKind::Object:
        // Nested objects are not copied, and neither the null mark nor the tag is touched for
        // them.
        return;
    }
    // The null mark and the tag are set after the value, so that the source's state is what
    // remains.
    if (from.IsNull()) {
        to.Clear();
    } else {
        to.MarkNotNull();
    }
    to.SetZLTTag(from.ZLTTag());
}

// The printed lump sums: the worksheet's items with entered zeros as 0, the answer
// spelt out and the type of death benefit in words.
void LoadFormatted(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& printed = *self.AsCollection();
    printed.Clear();
    TScratchFieldsGuard guard;
    TSuperLumpSumWorksheet worksheet;
    worksheet.Load();
    for (int i = 0; i < worksheet.Count(); ++i) {
        const TSuperLumpSum& lumpSum = *worksheet.Items(i);
        TQarnSection& item = printed.Add();
        // The same index means the same value in both items, because both classes start with the
        // same fourteen lines.
        for (size_t j = 0; j < ItemValueCount; ++j)
            CopyValue(*lumpSum.Values().ValueAt(int(j)), *item.ValueAt(int(j)), LumpSumValues[j].Kind);
        for (const char* name : Amounts) {
            TQarnDoubleField& amount = item.DoubleValue(name);
            // Only the printed copy is changed; the worksheet item keeps its marker.
            if (amount.Value() == EnteredZero)
                amount.SetValue(0);
        }
        TQarnStringField& deathBenefit = item.StringValue("DeathBenefit");
        deathBenefit.SetValue(QString());
        TQarnBooleanField& answer = item.BooleanValue("IsDeathBenefit");
        // The pointer tells an unanswered record from a "no". Without an answer the text stays
        // empty, while the Boolean is still given as False, not null and without a tag.
        if (const TQarnBooleanField* given = lumpSum.IsDeathBenefit()) {
            deathBenefit.SetValue(given->Value() ? QStringLiteral("Y") : QStringLiteral("N"));
        } else {
            answer.SetValue(false);
            answer.MarkNotNull();
            answer.SetZLTTag(QString());
        }
        TQarnStringField& type = item.StringValue("DeathBenefitType");
        // Only the code "N" gets its own words; "R" and an empty type both print as "N/A".
        type.SetValue(type.Value() == QLatin1String("N") ? QStringLiteral("Non-dependant") : QStringLiteral("N/A"));
    }
}

const TClassDesc Formatted = {"TSuperLumpSumWorksheetFormatted", TShape::Collection, nullptr, 0,
    "TSuperLumpSumFormatted", {}, {LoadFormatted}, nullptr};

// The downloaded payment summaries carry no field numbers: every value is set directly.
const TValueDesc DownloadedValues[] = {
    vComputed(TValueKind::DateTime, "LastUpdatedTimestamp"),
    vNotLoaded(TValueKind::Integer, "ID"),
    vNotLoaded(TValueKind::String, "Name"),
    vComputed(TValueKind::String, "PayerName"),
    vComputed(TValueKind::String, "PayerABN"),
    vComputed(TValueKind::DateTime, "PaymentDate"),
    vComputed(TValueKind::Double, "TaxWithheld"),
    vComputed(TValueKind::Double, "TaxedElement"),
    vComputed(TValueKind::Double, "UntaxedElement"),
    vComputed(TValueKind::Double, "TaxFreeComponent"),
    vComputed(TValueKind::String, "DeathBenefitType"),
    vComputed(TValueKind::Boolean, "IsDeathBenefit"),
    vComputed(TValueKind::String, "PayerCAC"),
    vComputed(TValueKind::String, "AmendmentIndicator"),
};
// A separate table from LumpSum, with the same value names, so that no field numbers are tied to
// downloaded data.
const TClassDesc Downloaded = {"TSuperLumpSumDownloaded", TShape::Item, DownloadedValues,
    CountOf(DownloadedValues), nullptr, {}, {}, nullptr};

constexpr qsizetype PayerNameLength = 76;

// A missing element leaves the amount cleared, while one that is present but not a number becomes
// 0, so absence stays distinguishable.
void SetDownloadedAmount(TQarnSection& item, const char* name, const TModelPrefillItem& summary, const char* element)
{
    TQarnDoubleField& value = item.DoubleValue(name);
    if (summary.contains(QLatin1String(element)))
        value.SetValue(StrToFloatDef(summary.value(QLatin1String(element)), 0));
    else
        value.Clear();
}

// Several elements have other names in the message than in the item: TotalAmtTaxPaid goes to
// TaxWithheld, TaxableComponent to TaxedElement and AmendmentCode to AmendmentIndicator.
void FillDownloaded(TQarnSection& item, const TModelPrefillItem& summary)
{
    SetDownloadedDate(item, "LastUpdatedTimestamp", summary, "LastUpdatedTimestamp");
    SetDownloadedText(item, "PayerName", summary, "PayerName");
    TQarnStringField& payer = item.StringValue("PayerName");
    // Cut after it is stored, so a name of 80 characters keeps its first 76.
    payer.SetValue(payer.Value().left(PayerNameLength));
    SetDownloadedText(item, "PayerABN", summary, "PayerABN");
    SetDownloadedDate(item, "PaymentDate", summary, "PaymentDate");
    SetDownloadedAmount(item, "TaxWithheld", summary, "TotalAmtTaxPaid");
    SetDownloadedAmount(item, "TaxedElement", summary, "TaxableComponent");
    SetDownloadedAmount(item, "UntaxedElement", summary, "TaxableComponentUntaxed");
    SetDownloadedAmount(item, "TaxFreeComponent", summary, "TaxFreeComponent");
    // Only the exact text "Y" is a yes. The type is taken over only with a yes, and the answer is
    // set only if the message carries the element; otherwise both stay as created.
    const bool deathBenefit = summary.value(QStringLiteral("DeathBenefit")) == QLatin1String("Y");
    if (deathBenefit && summary.contains(QStringLiteral("DeathBenefitType")))
        item.StringValue("DeathBenefitType").SetValue(summary.value(QStringLiteral("DeathBenefitType")));
    if (summary.contains(QStringLiteral("DeathBenefit")))
        item.BooleanValue("IsDeathBenefit").SetValue(deathBenefit);
    item.StringValue("PayerCAC").SetValue(summary.value(QStringLiteral("PayerCAC")));
    SetDownloadedText(item, "AmendmentIndicator", summary, "AmendmentCode");
}

// The downloaded payment summaries of the stored lump-sum message.
void LoadPrefilled(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& downloaded = *self.AsCollection();
    downloaded.Clear();
    const std::optional<QList<TModelPrefillItem>> summaries =
        ModelPrefill().LoadList(QStringLiteral("SLS"), QStringLiteral("NonGovtSuperLumpSumPaymentSummary"));
    // Without summaries the collection stays empty and the download date is not loaded.
    if (!summaries || summaries->isEmpty())
        return;
    LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), QStringLiteral("SLS"));
    for (const TModelPrefillItem& summary : *summaries)
        FillDownloaded(downloaded.Add(), summary);
}

const TValueDesc PrefilledValues[] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};
const TClassDesc Prefilled = {"TSuperLumpSumWorksheetPrefilled", TShape::Collection, PrefilledValues,
    CountOf(PrefilledValues), "TSuperLumpSumDownloaded", {}, {LoadPrefilled}, nullptr};

// Registers factories by class name, so that the worksheet and its items can be created from text.
// The worksheet factory passes on the item factory it is given, through the constructor inherited
// from TWorksheet.
struct TWorksheetClassesRegistrar {
    TWorksheetClassesRegistrar()
    {
        RegisterWorksheetClass("TSuperLumpSumWorksheet", [](TWorksheetItemFactory items) {
            return std::make_unique<TSuperLumpSumWorksheet>(std::move(items));
        });
        RegisterWorksheetItemClass("TSuperLumpSum", [] { return std::make_unique<TSuperLumpSum>(); });
    }
};
// Exists for its constructor, which does the registering while the program starts.
const TWorksheetClassesRegistrar WorksheetClassesRegistrar;

} // namespace QarnDataSuperLumpSumUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSuperLumpSumUnit::LumpSum);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperLumpSumUnit::LumpSumFormatted);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperLumpSumUnit::Formatted);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperLumpSumUnit::Downloaded);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperLumpSumUnit::Prefilled);

// Built straight from the table and not by name, so it does not depend on the class being
// registered already. A new item counts as answered until ReadFromFields finds neither box ticked.
TSuperLumpSum::TSuperLumpSum()
    : FValues(CreateModelObject(QarnDataSuperLumpSumUnit::LumpSum))
{
}

// Defined here, where TQarnSection is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TSuperLumpSum::~TSuperLumpSum() = default;

QString TSuperLumpSum::GetTitleStr() const
{
    return FValues->StringValue("Name").Value();
}

// The pointer refers to a value owned by this item, so it must not outlive the item. Ask again
// after ReadFromFields, which can change whether there is an answer.
TQarnBooleanField* TSuperLumpSum::IsDeathBenefit() const
{
    return FDeathBenefitAnswered ? &FValues->BooleanValue("IsDeathBenefit") : nullptr;
}

// An existing answer is returned unchanged; the reset to False happens only when there was none.
TQarnBooleanField& TSuperLumpSum::AnswerDeathBenefit()
{
    TQarnBooleanField& answer = FValues->BooleanValue("IsDeathBenefit");
    if (!FDeathBenefitAnswered) {
        answer.SetValue(false);
        answer.MarkNotNull();
        answer.SetZLTTag(QString());
        FDeathBenefitAnswered = true;
    }
    return answer;
}

void TSuperLumpSum::ReadFromFields()
{
    TQarnSection& values = *FValues;
    LoadTableValues(values, nullptr);
    TQarnStringField& name = values.StringValue("Name");
    SetStringValue(nullptr, name, WorksheetTitleField, false);
    // The title is rebuilt from the payer name and the ID, which LoadTableValues has just filled,
    // so the text of the record's own title does not stay in Name.
    name.SetValue(QarnDataSuperLumpSumUnit::TitleOf(values));
    const bool yes = FieldChecked(714);
    const bool no = FieldChecked(718);
    // Only the flag records the missing answer; the Boolean value itself is left alone, which is
    // why readers go through IsDeathBenefit.
    if (!yes && !no) {
        FDeathBenefitAnswered = false;
        return;
    }
    TQarnBooleanField& answer = AnswerDeathBenefit();
    // The type is read only with a yes, and box 719 is tested before 720. If box 718 is ticked
    // too, the answer ends as False, but a type set here stays.
    if (yes) {
        answer.SetValue(true);
        TQarnStringField& type = values.StringValue("DeathBenefitType");
        if (FieldChecked(719))
            type.SetValue(QStringLiteral("N"));
        else if (FieldChecked(720))
            type.SetValue(QStringLiteral("R"));
    }
    if (no)
        answer.SetValue(false);
}

void TSuperLumpSum::LoadItem()
{
    const TQarnSection& values = *FValues;
    SetFieldStr(WorksheetTitleField, values.StringValue("Name").Value());
    SetFieldVal(711, values.DoubleValue("TaxWithheld").Value());
    SetFieldVal(712, values.DoubleValue("TaxedElement").Value());
    SetFieldVal(713, values.DoubleValue("UntaxedElement").Value());
    SetFieldStr(715, values.StringValue("PayerABN").Value());
    // No date is written as no text, never as the day the dates count from.
    const TDateTime paid = values.DateTimeValue("PaymentDate").Value();
    SetFieldStr(716, paid == 0 ? QString() : DateToStr(paid));
    SetFieldVal(717, values.DoubleValue("TaxFreeComponent").Value());
    SetFieldStr(721, values.StringValue("PayerName").Value());
    SetFieldStr(722, values.StringValue("PayerCAC").Value());
    SetFieldStr(723, values.StringValue("AmendmentIndicator").Value());
    SetFieldNum(726, values.IntegerValue("ID").Value());
    // Uses the same rule as ReadFromFields, so the stored title and the Name read back later
    // agree.
    SetFieldStr(WorksheetTitleField, QarnDataSuperLumpSumUnit::TitleOf(values));
    // Without an answer boxes 714 and 718 are not written at all. The two type boxes below are
    // always written, and both are unticked for a type other than "N" or "R".
    if (const TQarnBooleanField* answer = IsDeathBenefit()) {
        QarnDataSuperLumpSumUnit::SetChecked(714, answer->Value());
        QarnDataSuperLumpSumUnit::SetChecked(718, !answer->Value());
    }
    const QString type = values.StringValue("DeathBenefitType").Value();
    QarnDataSuperLumpSumUnit::SetChecked(719, type == QLatin1String("N"));
    QarnDataSuperLumpSumUnit::SetChecked(720, type == QLatin1String("R"));
}

TSuperLumpSumWorksheet::TSuperLumpSumWorksheet()
    : TWorksheet([] { return std::make_unique<TSuperLumpSum>(); })
{
}

// The cast is unchecked, so an item factory passed to the inherited constructor must make
// TSuperLumpSum items. A null pointer passes through it as null.
TSuperLumpSum* TSuperLumpSumWorksheet::Items(int index) const
{
    return static_cast<TSuperLumpSum*>(GetWorksheetItem(index));
}

// Loads its own copy of the worksheet under a scratch guard. Taxed elements of 1000 answered no,
// 500 answered yes and 200 without an answer give 1000.
double SuperLumpSumTaxedElementsNotDeathBenefit()
{
    TScratchFieldsGuard guard;
    TSuperLumpSumWorksheet worksheet;
    worksheet.Load();
    double sum = 0;
    for (int i = 0; i < worksheet.Count(); ++i) {
        const TSuperLumpSum& lumpSum = *worksheet.Items(i);
        if (const TQarnBooleanField* answer = lumpSum.IsDeathBenefit(); answer && !answer->Value())
            sum += lumpSum.Values().DoubleValue("TaxedElement").Value();
    }
    return sum;
}
