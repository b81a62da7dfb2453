// The income totals and employment income of the main return, with one item per payer
// of the payer grid; the printed return has room for five payers.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace QarnDataSalaryUnit {

constexpr int PrintedPayers = 5;

const TValueDesc SalaryValues[] = {
    vCell(TValueKind::String, "PayerABN", 1 + Y1Grid::PayerABN),
    vCell(TValueKind::String, "PayerName", 1 + Y1Grid::PayerName),
    vCell(TValueKind::Double, "TaxWithheld", 1 + Y1Grid::TaxWithheld, soAsNumber),
    vCell(TValueKind::Double, "GrossSalary", 1 + Y1Grid::GrossSalary, soAsNumber),
    vCell(TValueKind::Double, "LumpSumA", 1 + Y1Grid::LumpSumA, soAsNumber),
    vCell(TValueKind::Double, "LumpSumB", 1 + Y1Grid::LumpSumB, soAsNumber),
    vCell(TValueKind::String, "LumpSumAType", 1 + Y1Grid::LumpSumAType),
    vComputed(TValueKind::Boolean, "Downloaded"),
    vCell(TValueKind::String, "DataSource", 1 + Y1Grid::Source),
};
const TClassDesc Salary = {"TSalary", TShape::Item, SalaryValues, CountOf(SalaryValues), nullptr, {}, {}, nullptr};

double Number(const QStringList& cells, qsizetype first, int column)
{
    return StrToFloatDef(cells.value(first + column), 0);
}

void AddTo(TQarnSection& item, const char* name, double amount)
{
    TQarnDoubleField& value = item.DoubleValue(name);
    value.SetValue(value.Value() + amount);
}

// The payers from the sixth on fold into the last payer item kept (or a new one): it is
// relabelled, and its amounts become sums over the folded rows.
void Fold(TQarnSection& summary, const QStringList& cells, qsizetype first)
{
    summary.StringValue("PayerABN").SetValue(QStringLiteral("See Attachments"));
    summary.StringValue("PayerName").SetValue(cells.value(first + Y1Grid::PayerName));
    AddTo(summary, "GrossSalary", Number(cells, first, Y1Grid::GrossSalary));
    AddTo(summary, "LumpSumA", Number(cells, first, Y1Grid::LumpSumA));
    summary.StringValue("LumpSumAType").SetValue(cells.value(first + Y1Grid::LumpSumAType));
    AddTo(summary, "LumpSumB", Number(cells, first, Y1Grid::LumpSumB));
    AddTo(summary, "TaxWithheld", Number(cells, first, Y1Grid::TaxWithheld));
    summary.StringValue("DataSource").SetValue(cells.value(first + Y1Grid::Source));
}

void LoadPayers(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& collection = *self.AsCollection();
    const QStringList* list = GetFieldLst(Y1Grid::Field);
    const QStringList cells = list ? *list : QStringList();
    const qsizetype rows = cells.size() / Y1Grid::Cells;
    TQarnSection* summary = nullptr;
    for (qsizetype row = 0; row < rows; ++row) {
        const qsizetype first = row * Y1Grid::Cells;
        bool empty = true;
        for (int column = 0; column <= Y1Grid::LastPayerColumn && empty; ++column)
            empty = cells.at(first + column).isEmpty();
        if (empty)
            continue;
        if (row < PrintedPayers) {
            summary = &collection.Add();
            FillItemFromCells(*summary, cells, first);
        } else {
            if (!summary)
                summary = &collection.Add();
            Fold(*summary, cells, first);
        }
        summary->BooleanValue("Downloaded").SetValue(cells.at(first + Y1Grid::Downloaded) == QLatin1String("Y"));
    }
    for (qsizetype blank = rows; blank <= PrintedPayers; ++blank) {
        TQarnSection& item = collection.Add();
        for (int i = 0; i < item.PublishedCount(); ++i)
            item.ValueAt(i)->Clear();
    }
}

const TValueDesc SalaryCollectionValues[] = {
    vDouble("TotalTaxWithheld", 72, soMarkerAsZero),
    vDouble("TotalIncome", 80, soMarkerAsZero),
    vLossSign("TotalIncomeLoss", "TotalIncome"),
    vDouble("TotalSupplementIncome", 79, soMarkerAsZero),
    vLossSign("TotalSupplementIncomeLoss", "TotalSupplementIncome"),
    vString("OccupationCode", 38),
    vString("OccupationDescription", 39),
    vDouble("AllowancesTaxWithheld", 55, soMarkerAsZero),
    vDouble("AllowancesIncome", 56, soMarkerAsZero),
    vDouble("LumpSumA", 58, soMarkerAsZero),
    vString("TypeLumpSum", 1435),
    vDouble("LumpSumB", 60, soMarkerAsZero),
    vString("Y4PaymentDate", 2412),
    vString("Y4PayerABN", 2414),
    vString("Y4ETPType", 2416),
    vDouble("Y4TaxableComponent", 2415, soMarkerAsZero),
    vDouble("Y4TaxWithheld", 2413, soMarkerAsZero),
    vDouble("AustralianGovernmentAllowancesTaxWithheld", 64, soMarkerAsZero),
    vDouble("AustralianGovernmentAllowancesIncome", 65, soMarkerAsZero),
    vDouble("AustralianGovernmentPensionsTaxWithheld", 66, soMarkerAsZero),
    vDouble("AustralianGovernmentPensionsIncome", 67, soMarkerAsZero),
    vDouble("Y7TaxWithheld", 2436, soMarkerAsZero),
    vDouble("Y7TaxableComponentTaxedElement", 2411, soMarkerAsZero),
    vDouble("Y7TaxableComponentUntaxedElement", 2417, soMarkerAsZero),
    vDouble("Y7LumpSumTaxedElement", 2418, soMarkerAsZero),
    vDouble("Y7LumpSumUntaxedElement", 2424, soMarkerAsZero),
    vString("Y8PaymentDate", 2419),
    vString("Y8PayerABN", 2425),
    vDouble("Y8TaxableComponentTaxedElement", 2421, soMarkerAsZero),
    vDouble("Y8TaxableComponentUntaxedElement", 2422, soMarkerAsZero),
    vDouble("Y8TaxWithheld", 2420, soMarkerAsZero),
    vString("Y8TypeCode", 2423),
    vDouble("TotalReportableFringeBenefits", 126, soMarkerAsZero),
    vDouble("Y9Attributed_PSI_Withheld", 385, soMarkerAsZero),
    vDouble("Y9Attributed_PSI_Income", 386, soMarkerAsZero),
    vDouble("GrossInterest", 73, soMarkerAsZero),
    vDouble("GrossInterestTFNAmountsWithheld", 74, soMarkerAsZero),
    vDouble("DividendsUnfrankedAmount", 75, soMarkerAsZero),
    vDouble("DividendsFrankedAmount", 76, soMarkerAsZero),
    vDouble("DividendsFrankingCredit", 77, soMarkerAsZero),
    vDouble("DividendsTFNAmountsWIthheld", 78, soMarkerAsZero),
    vDouble("ESSEligibleReduction", 2693),
    vDouble("ESSNotEligibleReduction", 2694),
    vDouble("ESSDeferralDiscount", 2695),
    vDouble("ESSAssDiscount", 2696),
    vDouble("ESSWithheld", 2698, soMarkerAsZero),
    vDouble("ESSForeignDiscount", 2578),
    vDouble("ESSTotalAssDiscount", 2707),
};
const TClassDesc SalaryCollection = {"TSalaryCollection", TShape::Collection, SalaryCollectionValues,
    CountOf(SalaryCollectionValues), "TSalary", {}, {StandardLoad}, LoadPayers};

} // namespace QarnDataSalaryUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSalaryUnit::Salary);
QARN_REGISTER_MODEL_CLASS(QarnDataSalaryUnit::SalaryCollection);
