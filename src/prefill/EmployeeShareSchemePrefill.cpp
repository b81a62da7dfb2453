// Employee share schemes: statements of interests taxed up front become items of the
// share-scheme worksheet (kind 1985), pre-filled items first; statements of deferral
// schemes are only reported by the information-only class.
#include "prefill/EmployeeShareSchemePrefill.h"

#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

#include <utility>
#include <vector>

namespace EmployeeShareSchemePrefillUnit {

constexpr int AbnField = 711;
// The seven amounts take 712 to 718 and the provider's name sits right after them in 719, so an
// eighth amount would run into ProviderField.
constexpr int FirstAmountField = 712;
constexpr int ProviderField = 719;
constexpr int IdField = DownloadedRecordIdField(1985);
constexpr int SegmentField = 2846;
constexpr int IdBase = 2847;
// The cut applies to the bare name before the 11 characters of PrefillPrefix go in front, so a
// pre-filled title can reach 87 characters.
constexpr int TitleCut = 76;

const QString PrefillPrefix = QStringLiteral("(PRE-FILL) ");
const QString Screen01 = QStringLiteral("TEmployeeShareSchemes_01");
const QString Screen02 = QStringLiteral("TEmployeeShareSchemes_02");

// Both lists are empty because the records are worksheets, not grid rows; the class therefore
// brings its own Prefill, RemovePrefilledData and Compare.
const TPrefillApplierTable Table = {"EmployeeShareSchemes", "EmployeeShareSchemesLastUpdatedDate", SegmentField,
                                    {}, {}};

// The seven amounts in field order (712 to 718).
std::vector<TQarnDoubleField*> Amounts(TESSWorksheetItem& item)
{
    // The position in this list decides the scratch field: LoadItem and ReadFromFields both count
    // up from 712, so TFNWithheldAmt, the fifth, lives in 716. Reordering the list would put
    // stored amounts under the wrong names. The pointers refer into the item and are good only
    // while it exists.
    return {&item.DiscountTaxedUpfrontEligibleReductionAmt, &item.DiscountTaxedUpfrontNotEligibleReductionAmt,
            &item.DiscountDeferralSchemesAmt, &item.AssessableDiscountSharesAcquiredAmt, &item.TFNWithheldAmt,
            &item.ForeignSourceDisc, &item.ForeignTaxPaid};
}

bool Present(const TSoapObject& entry, const char* member)
{
    // Presence is not value: a member holding "0" is present, and just a missing one gives false.
    return entry.GetObject(QLatin1String(member)) != nullptr;
}

// A discount text as a number; EConvertError when it is none.
double Discount(const TSoapObject& entry, const char* member)
{
    return TPrefillSection::GetDouble(PrefillMemberText(entry, member), false);
}

// A discount as the worksheet keeps it: whole dollars, rounded down as the comparison
// reads it. The page shows and stores whole dollars; with the cents kept, showing the
// record would round them and the untouched record would read as changed.
double WholeDiscount(const TSoapObject& entry, const char* member)
{
    return TPrefillSection::GetDouble(PrefillMemberText(entry, member), true);
}

// Whether the statement concerns only interests taxed up front and is complete; a
// discount text that is no number raises.
bool Applies(const TSoapObject& entry)
{
    // A missing deferral amount rejects the statement just as a non-zero one does. With "0.00" in
    // both, the check goes on; with "12.50" in either, the statement is left to TESSSummaries.
    for (const char* member : {"DiscountDeferralSchemesAmt", "AssessableDiscountSharesAcquiredAmt"})
        if (!Present(entry, member) || StringToDouble(PrefillMemberText(entry, member)) != 0)
            return false;
    // These members are checked for presence without being converted. A text that is no number
    // passes here and raises later, in Fill. ProviderABNOrWPN is not asked for, since Fill copes
    // without it.
    for (const char* member : {"ProviderName", "DiscountTaxedUpfrontEligibleReductionAmt",
                               "DiscountTaxedUpfrontNotEligibleReductionAmt", "TFNWithheldAmt"})
        if (!Present(entry, member))
            return false;
    return true;
}

// The label is built from the record id, so Prefill and RemovePrefilledData arrive at the same
// label for a record without storing it.
QString DataLabel(int id) { return PrefillDataReviewLabel(Screen02, id); }
QString EarlierDownloadLabel() { return PrefilledBeforeLabel(Screen02); }

void SetValue(TQarnDoubleField& field, double value)
{
    // The field ends up non-null whatever the value, which keeps a downloaded 0 apart from an
    // amount that was not supplied.
    field.SetValue(value);
    field.MarkNotNull();
}

void SetText(TQarnStringField& field, const QString& value)
{
    field.SetValue(value);
    field.MarkNotNull();
}

// Amounts are converted while the item is being filled, so an exception leaves it half written.
// The caller has to drop the item then, as Prefill does. The entry must have passed Applies.
void Fill(TESSWorksheetItem& item, const TSoapObject& entry, int id)
{
    const QString provider = PrefillMemberText(entry, "ProviderName").trimmed().left(TitleCut);
    SetText(item.ProviderName, provider);
    // Without this member the number stays null, as the constructor left it.
    if (Present(entry, "ProviderABNOrWPN"))
        SetText(item.ProviderABNOrWPN, PrefillMemberText(entry, "ProviderABNOrWPN").trimmed());
    SetValue(item.DiscountTaxedUpfrontEligibleReductionAmt,
             WholeDiscount(entry, "DiscountTaxedUpfrontEligibleReductionAmt"));
    SetValue(item.DiscountTaxedUpfrontNotEligibleReductionAmt,
             WholeDiscount(entry, "DiscountTaxedUpfrontNotEligibleReductionAmt"));
    SetValue(item.DiscountDeferralSchemesAmt, WholeDiscount(entry, "DiscountDeferralSchemesAmt"));
    SetValue(item.AssessableDiscountSharesAcquiredAmt, WholeDiscount(entry, "AssessableDiscountSharesAcquiredAmt"));
    SetValue(item.TFNWithheldAmt,
             TPrefillSection::GetDouble(PrefillItemText(entry.GetObject(QStringLiteral("TFNWithheldAmt"))), true));
    // The id has to be set before the title is built, because BuiltTitle adds the prefix just when
    // ID is not null. In the other order a downloaded record would be titled like one of the
    // user's and RemovePrefilledData would pass it over.
    item.ID.SetValue(id);
    item.ID.MarkNotNull();
    SetText(item.Name, item.BuiltTitle());
}

// Key parts ----------------------------------------------------------------------------

QString Dollars(const TSoapObject& entry, const char* member, const QString& absent)
{
    // The caller chooses what an absent amount adds to the key: nothing for the two up-front
    // discounts, Zero for the deferral amounts.
    return Present(entry, member) ? PrefillWholeDollars(Discount(entry, member)) : absent;
}

const QString Zero = QStringLiteral("0.00");

struct TWorksheetClassesRegistrar {
    TWorksheetClassesRegistrar()
    {
        // The name is the text under which the class is registered. The item factory handed in is
        // moved into the worksheet through the constructor inherited from TWorksheet.
        RegisterWorksheetClass("TESSWorksheet", [](TWorksheetItemFactory items) {
            return std::make_unique<TESSWorksheet>(std::move(items));
        });
        RegisterWorksheetItemClass("TESSWorksheetItem", [] { return std::make_unique<TESSWorksheetItem>(); });
    }
};
// Constructing this object performs the registration during static initialisation, so nothing has
// to call it.
const TWorksheetClassesRegistrar WorksheetClassesRegistrar;

} // namespace EmployeeShareSchemePrefillUnit

// TESSWorksheetItem --------------------------------------------------------------------

TESSWorksheetItem::TESSWorksheetItem()
{
    for (TQarnField* field : std::initializer_list<TQarnField*>{&ID, &Name, &ProviderName, &ProviderABNOrWPN})
        field->Clear();
    // A cleared ID is what makes a new item count as the user's until Fill numbers it.
    for (TQarnDoubleField* amount : EmployeeShareSchemePrefillUnit::Amounts(*this))
        amount->Clear();
}

QString TESSWorksheetItem::BuiltTitle() const
{
    // The test is on null, not on zero. A provider "ABC" with an id gives "(PRE-FILL) ABC",
    // without one plain "ABC".
    return ID.IsNull() ? ProviderName.Value() : EmployeeShareSchemePrefillUnit::PrefillPrefix + ProviderName.Value();
}

// Writes the item to the scratch fields that ReadFromFields reads back; the two must use the same
// field for the same value.
void TESSWorksheetItem::LoadItem()
{
    using namespace EmployeeShareSchemePrefillUnit;
    SetFieldStr(AbnField, ProviderABNOrWPN.Value());
    int field = FirstAmountField;
    for (TQarnDoubleField* amount : Amounts(*this))
        SetFieldVal(field++, amount->Value());
    SetFieldStr(ProviderField, ProviderName.Value());
    // A null id stays an empty field, so that the worksheet reads back as the user's.
    if (ID.IsNull())
        ClearField(IdField);
    else
        SetFieldNum(IdField, ID.Value());
    // The title is built afresh from ID and ProviderName, so a stale Name does not reach the
    // field.
    SetFieldStr(WorksheetTitleField, BuiltTitle());
}

void TESSWorksheetItem::ReadFromFields()
{
    using namespace EmployeeShareSchemePrefillUnit;
    SetStringValue(nullptr, Name, WorksheetTitleField, false);
    SetStringValue(nullptr, ProviderABNOrWPN, AbnField, false);
    int field = FirstAmountField;
    for (TQarnDoubleField* amount : Amounts(*this))
        SetCurrencyValue(nullptr, *amount, field++);
    SetStringValue(nullptr, ProviderName, ProviderField, false);
    SetIntegerValue(nullptr, ID, IdField);
    // This has to come last: it needs the provider and id just read, and it replaces the title
    // read at the top.
    Name.SetValue(BuiltTitle());
}

TESSWorksheet::TESSWorksheet() : TWorksheet([] { return std::make_unique<TESSWorksheetItem>(); }) {}

TESSWorksheetItem* TESSWorksheet::Items(int index) const
{
    // The cast is unchecked. It holds because the default constructor's factory makes
    // TESSWorksheetItem objects; a factory passed to the inherited constructor must do the same.
    return static_cast<TESSWorksheetItem*>(GetWorksheetItem(index));
}

// TESSPrefill --------------------------------------------------------------------------

class TESSPrefill : public TPrefillApplier {
public:
    TESSPrefill() : TPrefillApplier(EmployeeShareSchemePrefillUnit::Table) {}

    QString Compare() override;
    void Prefill() override;
    void RemovePrefilledData() override;

    static QString getStringFromDLData(const TSoapObject& statement);
    static QString getStringFromWorksheet(const TESSWorksheetItem& item);

private:
    friend class TESSSummaries;

    // Pre-filled items first, then the others, each group in its old order. Rolled-over
    // interests are the user's records and stay among the others.
    static void Reorder(TESSWorksheet& worksheet);
};

// Builds the comparison key of a statement. The parts, their order and their formatting must
// mirror getStringFromWorksheet, since Compare tests the two texts for equality. The prefix is
// added here because a downloaded item carries it in Name.
QString TESSPrefill::getStringFromDLData(const TSoapObject& s)
{
    using namespace EmployeeShareSchemePrefillUnit;
    QString key = Present(s, "ProviderName") ? PrefillPrefix + PrefillMemberText(s, "ProviderName").trimmed() : QString();
    if (Present(s, "ProviderABNOrWPN"))
        key += FormatABN(PrefillMemberText(s, "ProviderABNOrWPN").trimmed());
    key += Dollars(s, "DiscountTaxedUpfrontEligibleReductionAmt", QString());
    key += Dollars(s, "DiscountTaxedUpfrontNotEligibleReductionAmt", QString());
    key += Dollars(s, "DiscountDeferralSchemesAmt", Zero);
    key += Dollars(s, "AssessableDiscountSharesAcquiredAmt", Zero);
    key += Present(s, "TFNWithheldAmt") ? PrefillWholeDollars(PrefillAmount(s, "TFNWithheldAmt")) : Zero;
    return key;
}

// The two foreign amounts are not part of the key, as a statement does not fill them; a user
// entering them does not make the record count as modified.
QString TESSPrefill::getStringFromWorksheet(const TESSWorksheetItem& item)
{
    return item.Name.Value() + FormatABN(item.ProviderABNOrWPN.Value()) +
           PrefillWholeDollars(item.DiscountTaxedUpfrontEligibleReductionAmt.Value()) +
           PrefillWholeDollars(item.DiscountTaxedUpfrontNotEligibleReductionAmt.Value()) +
           PrefillWholeDollars(item.DiscountDeferralSchemesAmt.Value()) +
           PrefillWholeDollars(item.AssessableDiscountSharesAcquiredAmt.Value()) +
           PrefillWholeDollars(item.TFNWithheldAmt.Value());
}

void TESSPrefill::Reorder(TESSWorksheet& worksheet)
{
    std::vector<int> order;
    // The first pass collects the pre-filled indexes, the second the rest, so each index is taken
    // exactly once. With pre-filled items at 1 and 3 of four, the order becomes 1, 3, 0, 2.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < worksheet.Count(); ++i)
            if (IsPrefilledRecordTitle(worksheet.Items(i)->GetTitleStr()) == (pass == 0))
                order.push_back(i);
    // The items are copied into a second worksheet, and saving that one stores the new order; the
    // worksheet passed in keeps its old order.
    TESSWorksheet reordered;
    for (int i : order) {
        auto& copy = static_cast<TESSWorksheetItem&>(reordered.Add());
        copy = *worksheet.Items(i);
    }
    reordered.Save();
}

void TESSPrefill::Prefill()
{
    using namespace EmployeeShareSchemePrefillUnit;
    // Compare and TESSSummaries later read the statements back from this segment.
    SaveITRDataSegment(QLatin1String(FTable.Segment), SegmentField);
    // The old records must go before the worksheet is loaded. The call loads and saves its own
    // copy, so a worksheet loaded earlier would bring the removed records back when saved.
    RemovePrefilledData();
    TESSWorksheet worksheet;
    worksheet.Load();
    // RemovePrefilledData may just have put this label up; a new run takes it down again.
    if (DisplayDataReviewLabel(EarlierDownloadLabel()))
        RemoveDataReviewLabelVisible(EarlierDownloadLabel());
    const QList<const TSoapObject*> statements = Entries(ResponsePayload(FPrefillResponse));
    int applied = 0;
    for (const TSoapObject* statement : statements) {
        // A deferral text that is no number raises here, before an item is added, and ends the run
        // with the records saved so far in place.
        if (!Applies(*statement))
            continue;
        auto& item = static_cast<TESSWorksheetItem&>(worksheet.Add());
        try {
            // Just the applied statements are numbered. If the second of three does not apply, the
            // first and third get numbers 1 and 2, and Compare counts the same way.
            Fill(item, *statement, PrefillRecordId(IdBase, applied + 1));
        } catch (...) {
            // The half-filled item is the last one and has not been saved yet, so deleting it
            // leaves the worksheet as the previous round saved it.
            worksheet.Delete(worksheet.Count() - 1);
            if (applied > 0) {
                MakeReviewLabelVisible(Screen01);
                MakeReviewLabelVisible(Screen02);
            }
            throw;
        }
        ++applied;
        const QString label = DataLabel(item.ID.Value());
        TReviewManager::AddDataLookupItem(label, label);
        MakeDataReviewLabelVisible(label);
        // Saving in each round keeps the records placed so far when a later statement fails.
        worksheet.Save();
        MakeReviewLabelVisible(Screen01);
        MakeReviewLabelVisible(Screen02);
    }
    Reorder(worksheet);
}

void TESSPrefill::RemovePrefilledData()
{
    using namespace EmployeeShareSchemePrefillUnit;
    // A visible first screen label is taken as the sign of an earlier download, which the second
    // screen then points out.
    if (DisplayReviewLabel(Screen01)) {
        TReviewManager::AddDataLookupItem(EarlierDownloadLabel(), EarlierDownloadLabel());
        MakeDataReviewLabelVisible(EarlierDownloadLabel());
    }
    TESSWorksheet worksheet;
    worksheet.Load();
    // Going backwards keeps the indexes still to be visited unchanged when an item is deleted.
    for (int i = worksheet.Count() - 1; i >= 0; --i) {
        const TESSWorksheetItem& item = *worksheet.Items(i);
        if (!IsPrefilledRecordTitle(item.GetTitleStr()))
            continue;
        // The label is worked out before the deletion because it needs the item's id.
        const QString label = DataLabel(item.ID.Value());
        if (DisplayDataReviewLabel(label))
            RemoveDataReviewLabelVisible(label);
        worksheet.Delete(i);
    }
    worksheet.Save();
    SetFieldVal(IdBase, 0);
}

QString TESSPrefill::Compare()
{
    using namespace EmployeeShareSchemePrefillUnit;
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    const QList<const TSoapObject*> statements = Entries(stored.get());
    int modified = 0;
    int deleted = 0;
    TESSWorksheet worksheet;
    worksheet.Load();
    // Statements are paired with items as Prefill numbered them: by their place among
    // the applied ones. Prefill stopped at a discount that was no number.
    int applied = 0;
    bool stopped = false;
    for (const TSoapObject* statement : statements) {
        bool applies = false;
        if (!stopped) {
            try {
                applies = Applies(*statement);
            } catch (const EConvertError&) {
                // From here on no statement is looked up, so those that Prefill did not reach are
                // not counted as deleted.
                stopped = true;
            }
        }
        if (!applies)
            continue;
        const int target = PrefillRecordId(IdBase, ++applied);
        const TESSWorksheetItem* found = nullptr;
        // An item is found by its id alone, so a changed name or amount still leads to the right
        // record and counts as modified, not deleted.
        for (int i = 0; i < worksheet.Count() && !found; ++i)
            if (!worksheet.Items(i)->ID.IsNull() && worksheet.Items(i)->ID.Value() == target)
                found = worksheet.Items(i);
        if (!found)
            ++deleted;
        else if (getStringFromWorksheet(*found) != getStringFromDLData(*statement))
            ++modified;
    }
    // The total covers every statement, including those that did not apply.
    return GetLodgementReportingString(PrefillId, int(statements.size()), modified, deleted, 0, 0);
}

// TESSSummaries ------------------------------------------------------------------------

class TESSSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override;
};

TPrefillStatus TESSSummaries::GetPrefillStatus()
{
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(EmployeeShareSchemePrefillUnit::SegmentField);
    if (!stored)
        return psNoData;
    // The temporary applier is there for its Entries method.
    const QList<const TSoapObject*> statements = TESSPrefill().Entries(stored.get());
    // A text that is no number is no amount to tell about.
    const auto nonZero = [](const TSoapObject& s, const char* member) {
        double value = 0;
        // EnteredZero is a separate value from 0, so both have to be ruled out.
        return EmployeeShareSchemePrefillUnit::Present(s, member) && TryStrToFloat(PrefillMemberText(s, member), value) &&
               value != 0 && value != EnteredZero;
    };
    bool found = false;
    for (const TSoapObject* s : statements)
        found = found || nonZero(*s, "AssessableDiscountSharesAcquiredAmt") || nonZero(*s, "DiscountDeferralSchemesAmt");
    // The status is the one recorded for the applier, looked up by its class name as text;
    // renaming TESSPrefill means changing this string too.
    return found ? RecordedPrefillStatus(QStringLiteral("TESSPrefill")) : psNoData;
}

QARN_REGISTER_PREFILL_CLASS(TESSPrefill);
QARN_REGISTER_PREFILL_CLASS(TESSSummaries);
