// Foreign employment payment summaries of income type "F": one row in each of the salary,
// foreign employment income, lump sum E and income test grids that the summary has an
// amount for. Summaries of type "J" are only shown.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace FEIPrefillUnit {

const QString Segment = QStringLiteral("ForeignEmploymentIncomePaymentSummary");
// TFEIPrefill saves the summaries here and TFEIPaymentSummaries reads them back.
constexpr int SegmentField = 2855;
using Y20 = ForeignEmploymentIncomeGrid;
constexpr int Y20Grid = Y20::Field;
using Y24 = LumpSumInArrearsGrid;
constexpr int Y24Grid = Y24::Field;
using IT1 = TotalReportableFringeBenefitsGrid;
constexpr int IT1Grid = IT1::Field;
using IT2 = ReportableEmployerSuperGrid;
constexpr int IT2Grid = IT2::Field;
constexpr int LumpSumEMark = 2446;
constexpr int Y24NameCut = 36;

const QString Y = QStringLiteral("Y");
const QString Source = QStringLiteral("0");

bool Present(const TSoapObject& entry, const char* member) { return entry.GetObject(QLatin1String(member)) != nullptr; }

// The match is exact. Each row builder below starts with this test and returns an empty list when
// the summary has no row for its grid.
bool Applied(const TSoapObject& entry) { return PrefillItemText(entry.GetObject(QStringLiteral("IncomeType"))) == "F"; }

QString NameAbn(const TSoapObject& e) { return PrefillMemberText(e, "PayerName") + QLatin1Char(' ') + PrefillMemberText(e, "PayerABN"); }

QStringList RowY1(const TSoapObject& e)
{
    // The gross payment alone decides whether there is a salary row. A summary with just a lump
    // sum A gets none here, though ForeignIncome still counts that lump sum.
    if (!Applied(e) || PrefillAmount(e, "GrossPaymentAmt") <= EnteredZero)
        return {};
    const QString type = PrefillMemberText(e, "LumpSumAType");
    // A row is a flat list of cells in the grid's column order. These 13 cells must agree with
    // Y1Grid::Cells, or the rows after it would be read out of step.
    return {PrefillMemberText(e, "PayerABN"),
            QString(),
            PrefillAmountText(e, "GrossPaymentAmt"),
            PrefillAmountText(e, "LumpSumA"),
            type == QLatin1String("R") || type == QLatin1String("T") ? type : QString(),
            QString(),
            PrefillAmountText(e, "AustralianTaxWithheldAmt"),
            QString(),
            QString(),
            Y,
            Source,
            QString(),
            QStringLiteral("Y1FEI")};
}

// Gross, lump sum A and lump sum E as far as present (a zero as zero).
QString ForeignIncome(const TSoapObject& e)
{
    double sum = 0;
    for (const char* member : {"GrossPaymentAmt", "LumpSumA", "LumpSumE"}) {
        const double amount = PrefillAmount(e, member);
        // Leaving out EnteredZero keeps that special value from being added in as if it were
        // money. A gross of 50000 and a lump sum A of 2000 without a lump sum E give "52000".
        if (Present(e, member) && amount != EnteredZero)
            sum += amount;
    }
    return FormatFloat(QStringLiteral("0"), sum);
}

QStringList RowY20(const TSoapObject& e)
{
    // Unlike the other four builders this one sets no minimum amount, so a summary of type "F"
    // gets a row here even when its income is zero.
    if (!Applied(e))
        return {};
    return {NameAbn(e), ForeignIncome(e), QString(), PrefillAmountText(e, "ForeignTaxWithheldAmt"), Y, Source, QString(),
            QStringLiteral("Y20FEI")};
}

QStringList RowY24(const TSoapObject& e)
{
    if (!Applied(e) || PrefillAmount(e, "LumpSumE") <= EnteredZero)
        return {};
    // This grid describes the payment by the payer's name alone, cut to 36 characters; the ABN is
    // not added.
    return {PrefillMemberText(e, "PayerName").left(Y24NameCut), PrefillAmountText(e, "LumpSumE"), QStringLiteral("0"), Y, Source, QString(),
            QStringLiteral("Y24FEI")};
}

QStringList RowIT1(const TSoapObject& e)
{
    if (!Applied(e) || PrefillAmount(e, "ReportableFringeBenefitsAmt") <= EnteredZero)
        return {};
    return {NameAbn(e), PrefillAmountText(e, "ReportableFringeBenefitsAmt"), Y, Source, QString(), QStringLiteral("IT1FEI")};
}

QStringList RowIT2(const TSoapObject& e)
{
    if (!Applied(e) || PrefillAmount(e, "ReportableEmployerSuperContributionsAmt") <= EnteredZero)
        return {};
    return {NameAbn(e), PrefillAmountText(e, "ReportableEmployerSuperContributionsAmt"), Y, Source, QString(),
            QStringLiteral("IT2FEI")};
}

// Each kind joins a grid, its row builder, the cells that identify a row and the amount cells. The
// tag, such as "Y20FEI", must be the same text that the builder writes into its last cell, because
// it marks the row as coming from this applier. The salary grid identifies rows by ABN, hence
// AbnKey; the other grids use the name or description cell.
const TPrefillApplierTable Table = {
    "ForeignEmploymentIncomePaymentSummary",
    "ForeignEmploymentIncomeLastUpdatedDate",
    SegmentField,
    {QStringLiteral("PayerABN"), QStringLiteral("PayerName"), QStringLiteral("PaymentPeriodStartDate"),
     QStringLiteral("PaymentPeriodEndDate"), QStringLiteral("IncomeType"), QStringLiteral("GrossPaymentAmt")},
    {
        {{Y1Grid::Field, Y1Grid::Cells, Y1Grid::Source, Y1Grid::PrefilledFrom, "Y1FEI", Y1Grid::ID}, RowY1,
         {Y1Grid::PayerABN}, {Y1Grid::GrossSalary, Y1Grid::LumpSumA}, AbnKey},
        {{Y20Grid, Y20::Cells, Y20::Source, Y20::PrefilledFrom, "Y20FEI", Y20::ID}, RowY20, {Y20::Name},
         {Y20::Income, Y20::TaxPaid}},
        {{Y24Grid, Y24::Cells, Y24::Source, Y24::PrefilledFrom, "Y24FEI", Y24::ID}, RowY24, {Y24::Description},
         {Y24::PaymentAmount}},
        {{IT1Grid, IT1::Cells, IT1::Source, IT1::PrefilledFrom, "IT1FEI", IT1::ID}, RowIT1, {IT1::EmployerName},
         {IT1::FringeBenefitsAmount}},
        {{IT2Grid, IT2::Cells, IT2::Source, IT2::PrefilledFrom, "IT2FEI", IT2::ID}, RowIT2, {IT2::EmployerName},
         {IT2::ContributionAmount}},
    }};

// Gives the screens to flag once a grid has received rows; a grid not listed here flags none.
QStringList ReviewLabels(int grid)
{
    switch (grid) {
    case Y1Grid::Field: return {QStringLiteral("TQ03_07")};
    case Y20Grid: return {QStringLiteral("TQForeignIncome_03"), QStringLiteral("TQ15_13")};
    case Y24Grid: return {QStringLiteral("TQ19_02"), QStringLiteral("TQ19_04")};
    case IT1Grid: return {QStringLiteral("TQTotalFringeBenefitAmount_02")};
    case IT2Grid: return {QStringLiteral("TQEmployerSuperContributions_02")};
    default: return {};
    }
}

} // namespace FEIPrefillUnit

class TFEIPrefill : public TPrefillApplier {
public:
    TFEIPrefill() : TPrefillApplier(FEIPrefillUnit::Table) {}

    void Prefill() override
    {
        using namespace FEIPrefillUnit;
        // The segment is saved first, so the downloaded summaries are kept even if the run raises
        // further down.
        SaveITRDataSegment(Segment, SegmentField);
        RemovePrefilledData();
        // The grids are filled in table order, and AfterSection learns from the result whether
        // rows were placed.
        for (const TPrefillItemKind& kind : FTable.Kinds)
            AfterSection(kind, prefillEachSection(kind));
        // The totals are computed once, after the last grid has its rows.
        CalcHooks().CalcTotals();
        // The check for mandatory members comes last on purpose of the order here: when it raises,
        // the rows are placed and the totals are up to date. It looks at each entry, whatever its
        // income type.
        for (const TSoapObject* entry : Entries(ResponsePayload(FPrefillResponse)))
            if (!HasMandatoryMembers(*entry))
                throw EConvertError(QStringLiteral("Mandatory data not supplied"));
    }

    void RemovePrefilledData() override
    {
        // The base class takes the downloaded rows out first, so the size tested below is that of
        // the rows left over.
        TPrefillApplier::RemovePrefilledData();
        const QStringList* it2 = GetFieldLst(FEIPrefillUnit::IT2Grid);
        // Fewer cells than one row means the grid is empty. If a row of the user's remains, the
        // label stays.
        if (!it2 || it2->size() < FEIPrefillUnit::IT2::Cells)
            RemoveReviewLabelVisibleForPrefill(QStringLiteral("TQEmployerSuperContributions_02"));
    }

protected:
    void AfterSection(const TPrefillItemKind& kind, bool placed) override
    {
        if (!placed)
            return;
        for (const QString& label : FEIPrefillUnit::ReviewLabels(kind.Grid.Field))
            MakeReviewLabelVisible(label);
        // The lump sum E mark belongs to the arrears grid and is set just when a row was placed
        // there.
        if (kind.Grid.Field == FEIPrefillUnit::Y24Grid)
            SetFieldChecked(FEIPrefillUnit::LumpSumEMark);
    }
};

class TFEIPaymentSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override
    {
        // The class has no status of its own; it passes on the one recorded for TFEIPrefill, whose
        // name is given as text and must follow a renaming.
        return ValidIncomeTypeExists() ? RecordedPrefillStatus(QStringLiteral("TFEIPrefill")) : psNoData;
    }

    // A stored summary of income type "J", which the applier does not place.
    static bool ValidIncomeTypeExists()
    {
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(FEIPrefillUnit::SegmentField);
        if (!stored)
            return false;
        // The stored items are read directly, and the first one of type "J" settles the answer.
        for (qsizetype i = 0; i < stored->ItemCount(FEIPrefillUnit::Segment); ++i) {
            const TSoapObject* type = stored->ItemAt(FEIPrefillUnit::Segment, i).GetObject(QStringLiteral("IncomeType"));
            // An item without an income type is passed over.
            if (type && PrefillItemText(type) == QLatin1String("J"))
                return true;
        }
        return false;
    }
};

QARN_REGISTER_PREFILL_CLASS(TFEIPrefill);
QARN_REGISTER_PREFILL_CLASS(TFEIPaymentSummaries);
