// Business and personal services income payment summaries. Payment type 4 (personal
// services income) lands in item 9 and income test IT2; types 1 to 3 are only shown.
// Three further appliers of the same segment ("DAIP", "DBUS", "DLHO") serve a
// configuration that names them; the shipped one does not.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace BusinessIncomePrefillUnit {

const QString Segment = QStringLiteral("BusinessAndPersonalServiceIncomePaymentSummary");
// Each applier keeps its own copy of the segment in a field of its own, although all four take the
// same segment of the response.
constexpr int DVLPField = 2726;
constexpr int DAIPField = 2404;
constexpr int DBUSField = 2439;
constexpr int DLHOField = 2440;
using Y9 = AttributedPersonalServicesIncomeGrid;
using IT2 = ReportableEmployerSuperGrid;
constexpr int IT2Mark = 2836;
constexpr int DAIPLastRowId = 2453;
const QString Y9Label = QStringLiteral("TQ08_12");
const QString IT2Label = QStringLiteral("TQEmployerSuperContributions_02");

bool PersonalServices(const TSoapObject& entry)
{
    return PrefillItemText(entry.GetObject(QStringLiteral("PaymentType"))) == QLatin1String("4");
}

bool PaymentAmountValid(const TSoapObject& entry)
{
    // One amount above EnteredZero is enough, so an entry with tax withheld but no gross payment
    // still counts. An amount equal to EnteredZero does not.
    return PrefillAmount(entry, "GrossPaymentAmt") > EnteredZero || PrefillAmount(entry, "TotalAmtTaxPaid") > EnteredZero;
}

QStringList Y9Cells(const TSoapObject& e)
{
    // The cells are positional: their order has to match the cell numbers of Y9, which the tables
    // and the row count in TDAIPPrefill use.
    return {PrefillMemberText(e, "PayerABN"), PrefillMemberText(e, "PayerName"), PrefillAmountText(e, "GrossPaymentAmt"),
            PrefillAmountText(e, "TotalAmtTaxPaid"), QStringLiteral("Y"), QStringLiteral("0"), QString()};
}

QStringList RowY9(const TSoapObject& e)
{
    // An empty list means that the entry gives this grid no row.
    return PersonalServices(e) && PaymentAmountValid(e) ? Y9Cells(e) : QStringList();
}

QStringList RowIT2(const TSoapObject& e)
{
    // Tested apart from the item 9 amounts, so one entry of type 4 can give a row in both grids,
    // or only here when just its super amount is above EnteredZero.
    if (!PersonalServices(e) || PrefillAmount(e, "ReportableEmployerSuperContributionsAmt") <= EnteredZero)
        return {};
    // The first cell joins name and ABN, so one payer name with two ABNs gives two different
    // texts. The closing "DVLP" is the text the table gives beside IT2::PrefilledFrom; the two
    // have to change together.
    return {PrefillMemberText(e, "PayerName") + QLatin1Char(' ') + PrefillMemberText(e, "PayerABN"),
            PrefillAmountText(e, "ReportableEmployerSuperContributionsAmt"), QStringLiteral("Y"), QStringLiteral("0"),
            QString(), QStringLiteral("DVLP")};
}

// Every entry with a payer and a tax amount, whatever its payment type.
QStringList RowDAIP(const TSoapObject& e) { return Y9Cells(e); }

// PaymentType is listed because both row functions choose by it. The gross payment and the super
// amount are not, so an entry may come without them.
const QStringList Mandatory = {QStringLiteral("PaymentSummaryType"), QStringLiteral("PayerABN"),
                               QStringLiteral("PayerName"), QStringLiteral("TotalAmtTaxPaid"),
                               QStringLiteral("PaymentType")};
// The -1 stands where the IT2 kind names its prefilled-from cell: an item 9 row carries no mark of
// the applier that placed it.
const TPrefillItemKind Y9Kind = {
    {Y9::Field, Y9::Cells, Y9::Source, -1, "", Y9::ID}, RowY9, {Y9::PayerABN}, {Y9::PayerName, Y9::AttributedPSI, Y9::TaxWithheld}, FormatABN};

const TPrefillApplierTable DVLPTable = {"BusinessAndPersonalServiceIncomePaymentSummary",
                                        "BusinessAndPersonalServiceIncomeLastUpdatedDate",
                                        DVLPField,
                                        Mandatory,
                                        {Y9Kind,
                                         {{IT2::Field, IT2::Cells, IT2::Source, IT2::PrefilledFrom, "DVLP", IT2::ID}, RowIT2,
                                          {IT2::EmployerName}, {IT2::ContributionAmount}}}};
// PaymentSummaryType and PaymentType are left out of the mandatory members because RowDAIP takes
// an entry without looking at its type.
const TPrefillApplierTable DAIPTable = {
    "BusinessAndPersonalServiceIncomePaymentSummary",
    "BusinessAndPersonalServiceIncomeLastUpdatedDate",
    DAIPField,
    {QStringLiteral("PayerABN"), QStringLiteral("PayerName"), QStringLiteral("TotalAmtTaxPaid")},
    {{{Y9::Field, Y9::Cells, Y9::Source, -1, "", Y9::ID}, RowDAIP, {Y9::PayerABN}, {Y9::PayerName, Y9::AttributedPSI, Y9::TaxWithheld},
      FormatABN}}};
// This table and the next have no item kinds and differ only in the field that keeps the segment.
const TPrefillApplierTable DBUSTable = {"BusinessAndPersonalServiceIncomePaymentSummary",
                                        "BusinessAndPersonalServiceIncomeLastUpdatedDate", DBUSField, {}, {}};
const TPrefillApplierTable DLHOTable = {"BusinessAndPersonalServiceIncomePaymentSummary",
                                        "BusinessAndPersonalServiceIncomeLastUpdatedDate", DLHOField, {}, {}};

} // namespace BusinessIncomePrefillUnit

class TDVLPPrefill : public TPrefillApplier {
public:
    TDVLPPrefill() : TPrefillApplier(BusinessIncomePrefillUnit::DVLPTable) {}

    void Prefill() override
    {
        using namespace BusinessIncomePrefillUnit;
        // The segment is kept first; TDVLPPaymentSummaries later reads the payment types back from
        // this field.
        SaveITRDataSegment(Segment, DVLPField);
        // Cleared on each run and checked again by AfterSection only if a super row was placed.
        SetFieldUnchecked(IT2Mark);
        RemovePrefilledData();
        CalcHooks().CalcTotals();
        for (const TPrefillItemKind& kind : FTable.Kinds)
            AfterSection(kind, prefillEachSection(kind));
    }

    void RemovePrefilledData() override
    {
        TPrefillApplier::RemovePrefilledData();
        const QStringList* it2 = GetFieldLst(BusinessIncomePrefillUnit::IT2::Field);
        // Fewer cells than one row means the grid is empty, and only then does the label go. Rows
        // left over, such as ones the user typed, still need it.
        if (!it2 || it2->size() < BusinessIncomePrefillUnit::IT2::Cells)
            RemoveReviewLabelVisibleForPrefill(BusinessIncomePrefillUnit::IT2Label);
    }

protected:
    void AfterSection(const TPrefillItemKind& kind, bool placed) override
    {
        using namespace BusinessIncomePrefillUnit;
        // The table has two kinds, so the other branch is the super grid. It does nothing when no
        // row was placed, because RemovePrefilledData has already settled that label by the rows
        // left.
        if (kind.Grid.Field == Y9::Field) {
            if (placed)
                MakeReviewLabelVisible(Y9Label);
            else
                RemoveReviewLabelVisibleForPrefill(Y9Label);
        } else if (placed) {
            SetFieldChecked(IT2Mark);
            MakeReviewLabelVisible(IT2Label);
        }
    }
};

class TDVLPPaymentSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override
    {
        using namespace BusinessIncomePrefillUnit;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(DVLPField);
        if (!stored)
            return psNoData;
        for (qsizetype i = 0; i < stored->ItemCount(Segment); ++i) {
            const QString type = PrefillItemText(stored->ItemAt(Segment, i).GetObject(QStringLiteral("PaymentType")));
            // The first entry of type 1, 2 or 3 settles the answer. If the segment holds only type
            // 4, whose amounts go into the return, the section reports no data.
            if (type == QLatin1String("1") || type == QLatin1String("2") || type == QLatin1String("3"))
                return RecordedPrefillStatus(QStringLiteral("TDVLPPrefill"));
        }
        return psNoData;
    }
};

// Item 9 rows of every entry, numbered on from the last id the applier gave.
class TDAIPPrefill : public TPrefillApplier {
public:
    TDAIPPrefill() : TPrefillApplier(BusinessIncomePrefillUnit::DAIPTable) {}

    void Prefill() override
    {
        using namespace BusinessIncomePrefillUnit;
        SaveITRDataSegment(Segment, DAIPField);
        RemovePrefilledData();
        // The table has a single kind, so the first one covers all the rows this applier places.
        prefillEachSection(FTable.Kinds.first());
        const QStringList* grid = GetFieldLst(Y9::Field);
        int placed = 0;
        // Steps from row to row and stops before an incomplete one; a null grid gives no steps.
        // Three full rows, two of them with source "0", give 2.
        for (qsizetype base = 0; grid && base + Y9::Cells <= grid->size(); base += Y9::Cells)
            placed += grid->at(base + Y9::Source) == QLatin1String("0") ? 1 : 0;
        // Stored after the rows are in the grid, because the count is taken from the grid itself
        // and not from the response.
        SetFieldVal(DAIPLastRowId, placed);
        CalcHooks().CalcTotals();
        MakeReviewLabelVisible(Y9Label);
    }

    void RemovePrefilledData() override
    {
        TPrefillApplier::RemovePrefilledData();
        // Without this reset the field would go on counting rows that have just been removed.
        SetFieldVal(BusinessIncomePrefillUnit::DAIPLastRowId, 0);
    }
};

// Keep the segment for the report; nothing enters the return or the lodgment.
class TStoredSegmentPrefill : public TPrefillApplier {
public:
    using TPrefillApplier::TPrefillApplier;
    QString Compare() override { return QString(); }
    // There are no rows to take out, as the tables used with this class have no item kinds. For
    // the same reason Compare has nothing to report.
    void RemovePrefilledData() override {}
};

class TDBUSPrefill : public TStoredSegmentPrefill {
public:
    TDBUSPrefill() : TStoredSegmentPrefill(BusinessIncomePrefillUnit::DBUSTable) {}
};

class TDLHOPrefill : public TStoredSegmentPrefill {
public:
    TDLHOPrefill() : TStoredSegmentPrefill(BusinessIncomePrefillUnit::DLHOTable) {}
};

class TDAIPPaymentSummaries : public TInformationOnlySection {
public:
    // Unlike TDVLPPaymentSummaries, this section and the two after it return the applier's
    // recorded status without looking at the stored entries.
    TPrefillStatus GetPrefillStatus() override { return RecordedPrefillStatus(QStringLiteral("TDAIPPrefill")); }
};

class TDBUSPaymentSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override { return RecordedPrefillStatus(QStringLiteral("TDBUSPrefill")); }
};

class TDLHOPaymentSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override { return RecordedPrefillStatus(QStringLiteral("TDLHOPrefill")); }
};

// A configuration refers to these classes by name and nothing here creates them directly, so a new
// applier or section needs a line of its own.
QARN_REGISTER_PREFILL_CLASS(TDVLPPrefill);
QARN_REGISTER_PREFILL_CLASS(TDVLPPaymentSummaries);
QARN_REGISTER_PREFILL_CLASS(TDAIPPrefill);
QARN_REGISTER_PREFILL_CLASS(TDAIPPaymentSummaries);
QARN_REGISTER_PREFILL_CLASS(TDBUSPrefill);
QARN_REGISTER_PREFILL_CLASS(TDBUSPaymentSummaries);
QARN_REGISTER_PREFILL_CLASS(TDLHOPrefill);
QARN_REGISTER_PREFILL_CLASS(TDLHOPaymentSummaries);
