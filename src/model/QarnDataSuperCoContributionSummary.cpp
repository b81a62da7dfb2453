// The co-contribution summary table: one row per joint income group, the income earned
// solely, each partnership and the adjustments, with their totals. The summary screens
// load it without a map.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/SuperCoContributionRules.h"
#include "model/ZltTagMap.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/QarnDataPartnerships.h"
#include "core/ScratchFieldsGuard.h"

#include <cmath>
#include <optional>

namespace QarnDataSuperCoContributionSummaryUnit {

// Fills a collection with rows of three amounts kept as text and adds up each column while the
// rows go in. LoadData drives it: joint group records first, then solely earned income,
// partnerships and adjustments, each passed as a TRow to AddRow, which feeds a shared TSums.
// SetTotals runs last, because the column totals need every row counted. The fields for the
// printed pages come from the field store instead of from those sums, and SetTotals also writes a
// completion mark back to the store.
constexpr qsizetype RowNameLength = 76;

// The three amounts of a row; an unset one stays as created, a cleared one is cleared.
struct TRow {
    QString Name;
    std::optional<QString> Total = {};
    std::optional<QString> Eligible = {};
    std::optional<QString> Deductions = {};
    bool ClearTotal = false;
    bool ClearEligible = false;
    bool ClearDeductions = false;
};

// Running column totals of one load; LoadData starts them at 0 and hands them by reference to each
// step that adds rows.
struct TSums {
    double Total = 0;
    double Eligible = 0;
    double Deductions = 0;
};

// Stores one amount and adds it to its column. Clearing wins over a given text, and with neither
// the value stays as the new row created it. The sum is taken from the stored text, not from the
// number it was made of, so the total is built from the amounts as the rows hold them.
void SetAmount(TQarnSection& row, const char* name, const std::optional<QString>& text, bool clear, double& sum)
{
    TQarnStringField& value = row.StringValue(name);
    if (clear)
        value.Clear();
    else if (text)
        value.SetValue(*text);
    // The sum is taken before BlankZero rewrites the text; text that is not a number counts as 0.
    if (!value.Value().isEmpty())
        sum += StrToFloatDef(value.Value(), 0);
    value.SetValue(BlankZero(value.Value()));
}

// The value names must match the RowValues table: StringValue throws on an unknown name while
// loading, and the compiler does not notice.
void AddRow(TQarnCollection& rows, const TRow& row, TSums& sums)
{
    TQarnSection& item = rows.Add();
    item.StringValue("WorkSheetName").SetValue(row.Name);
    SetAmount(item, "IncInvPartOtr", row.Total, row.ClearTotal, sums.Total);
    SetAmount(item, "IncEmpBus", row.Eligible, row.ClearEligible, sums.Eligible);
    SetAmount(item, "DedBusInc", row.Deductions, row.ClearDeductions, sums.Deductions);
}

const QString Zero = QStringLiteral("0");

// The joint group open in the scratch fields: A its total income, B its eligible income,
// C its business deductions, each with the entered zero kept.
TRow JointGroupRow()
{
    const double a = GetFieldVal(745, false);
    const double b = GetFieldVal(744, false);
    const double c = GetFieldVal(743, false);
    TRow row;
    row.Name = GetFieldStr(WorksheetTitleField).left(RowNameLength);
    row.Total = a >= 0 ? WholeDollarText(a) : Zero;
    // The order of the cases matters. With no deductions the eligible income is B, whatever the
    // sign of A. A=900, B=1200, C=-300 reaches the third case and gives A, 900. A negative B, or a
    // negative A with C not zero, gives 0.
    if (b >= 0 && c == 0)
        row.Eligible = WholeDollarText(b);
    else if (a >= 0 && b >= 0 && c >= 0)
        row.Eligible = WholeDollarText(b);
    else if (a >= 0 && b >= 0 && c < 0)
        row.Eligible = WholeDollarText(a);
    else
        row.Eligible = Zero;
    // Deductions arise only from a negative B and are stored as a positive amount. A=-200, B=-500,
    // C=300 gives 200, from A; A=-700, B=-500, C=-200 gives 500, from B. With A at 0 or more and C
    // not zero the result is 0, even for a negative B.
    if (b < 0 && c == 0)
        row.Deductions = WholeDollarText(std::fabs(b));
    else if (a < 0 && b < 0 && c >= 0)
        row.Deductions = WholeDollarText(std::fabs(a));
    else if (a < 0 && b < 0 && c < 0)
        row.Deductions = WholeDollarText(std::fabs(b));
    else
        row.Deductions = Zero;
    return row;
}

void AddSolelyEarnedRows(TQarnCollection& rows, TSums& sums)
{
    const TSummarySolelyEarnedAndJointWorksheets_Calc calc;
    const double earned = calc.TotGrossInc_SolelyEmp;
    const double expenses = calc.TotExp_SolelyEmp;
    // One amount other than zero is enough for the row; the null marks below then decide which of
    // its columns get a text.
    if (earned != 0 || expenses != 0) {
        TRow row;
        row.Name = QStringLiteral("Solely earned income from employment or business");
        if (!calc.IsNull_TotGrossInc_SolelyEmp) {
            row.Total = WholeDollarText(earned);
            row.Eligible = WholeDollarText(earned);
        }
        if (!calc.IsNull_TotExp_SolelyEmp)
            row.Deductions = WholeDollarText(expenses);
        AddRow(rows, row, sums);
    }
    // This income counts in the total column only, so the other two columns are cleared instead of
    // being given a zero.
    if (calc.TotGrossInc_SolelyInv != 0) {
        TRow row;
        row.Name = QStringLiteral("Solely earned income not from employment or business");
        row.Total = WholeDollarText(calc.TotGrossInc_SolelyInv);
        row.ClearEligible = true;
        row.ClearDeductions = true;
        AddRow(rows, row, sums);
    }
}

TRow PartnershipRow(const TPartnership& partnership)
{
    const double total = partnership.FTotal.Value();
    const double share = partnership.FShare.Value();
    TRow row;
    row.Name = partnership.FName.Value().left(RowNameLength);
    row.Total = total >= 0 ? WholeDollarText(total) : Zero;
    // The business income mark is tested first and takes the whole total; only without it does the
    // mark for both kinds take the share. A total of 900 with a share of 400 gives 900 in the
    // first case and 400 in the second. A negative total gives 0 in both income columns, while the
    // deductions are still carried over.
    if (total >= 0 && partnership.FBusinessIncome.Value())
        row.Eligible = WholeDollarText(total);
    else if (total >= 0 && share >= 0 && partnership.FBoth.Value())
        row.Eligible = WholeDollarText(share);
    else
        row.Eligible = Zero;
    row.Deductions = WholeDollarText(partnership.FTotalBusDeductions.Value());
    return row;
}

// An adjustment's text as a number; empty or no number counts as 0.
double Adjustment(int field)
{
    return StrToFloatDef(GetFieldStr(field), 0);
}

bool HasText(int field)
{
    return !GetFieldStr(field).isEmpty();
}

// Whether a row appears depends on its field holding text, not on the amount, so an entered 0
// still adds a row.
void AddAdjustmentRows(TQarnCollection& rows, TSums& sums)
{
    if (HasText(2817)) {
        TRow row{QStringLiteral("Ineligible income")};
        row.ClearTotal = true;
        // The amount is turned negative so that it lowers the eligible sum: 300 becomes -300.
        // Subtracting from 0 also keeps a zero a plain 0, where a unary minus would give -0.0.
        row.Eligible = WholeDollarText(0 - Adjustment(2817));
        row.ClearDeductions = true;
        AddRow(rows, row, sums);
    }
    if (HasText(2824)) {
        TRow row{QStringLiteral("Additional eligible income")};
        row.ClearTotal = true;
        row.Eligible = WholeDollarText(Adjustment(2824));
        row.ClearDeductions = true;
        AddRow(rows, row, sums);
    }
    // Text in any one of the three fields brings the row in; the empty ones count as 0.
    if (HasText(2818) || HasText(2822) || HasText(2823)) {
        TRow row{QStringLiteral("Adjustments")};
        row.Total = WholeDollarText(Adjustment(2818));
        row.Eligible = WholeDollarText(Adjustment(2822));
        row.Deductions = WholeDollarText(Adjustment(2823));
        AddRow(rows, row, sums);
    }
}

void SetTotals(TQarnSection& self, const TZltTagMap* map, const TSums& sums)
{
    TQarnStringField& eligibleTotal = self.StringValue("IncEmpBusTotal");
    self.StringValue("IncInvPartOtrTotal").SetValue(BlankZero(WholeDollarText(sums.Total)));
    eligibleTotal.SetValue(BlankZero(WholeDollarText(sums.Eligible)));
    self.StringValue("DedBusIncTotal").SetValue(BlankZero(WholeDollarText(sums.Deductions)));

    TQarnStringField& totalPages = self.StringValue("IncInvPartOtrTotal4TRPages");
    SetStringValue(nullptr, totalPages, 2677, true);
    // Without a map, as on the summary screens, the tag is set to empty.
    totalPages.SetZLTTag(map ? map->Tag(SuperCoInvestmentIncomeField) : QString());
    TQarnStringField& eligiblePages = self.StringValue("IncEmpBusTotal4TRPages");
    eligiblePages.SetValue(GetFieldAll(SuperCoEmploymentIncomeField));
    // An empty eligible total leaves the loss mark untouched. Otherwise the sign of the table's
    // own total decides: with a total of -250 and a page amount of -250 the mark becomes "L" and
    // the page amount 250.
    if (!eligibleTotal.Value().isEmpty()) {
        TQarnStringField& loss = self.StringValue("IncEmpBusTotalLoss");
        if (StrToFloatDef(eligibleTotal.Value(), 0) >= 0) {
            loss.Clear();
        } else {
            // Printed as the amount of the loss, its sign given by the "L".
            loss.SetValue(QStringLiteral("L"));
            if (!eligiblePages.Value().isEmpty())
                eligiblePages.SetValue(WholeDollarText(0 - StrToFloatDef(eligiblePages.Value(), 0)));
        }
    }
    TQarnStringField& deductionsPages = self.StringValue("DedBusIncTotal4TRPages");
    SetStringValue(nullptr, deductionsPages, 2679, true);
    deductionsPages.SetZLTTag(map ? map->Tag(SuperCoBusinessDeductionsField) : QString());

    // Only the exact text "0" counts as completed; an empty field does not. The result goes both
    // to the field store and to the printed value, so loading this table changes a stored field.
    const bool completed = GetFieldAll(SuperCoInvestmentIncomeField) == Zero;
    SetFieldStr(SuperCoInvestmentIncomeNilField, completed ? QStringLiteral("C") : QString());
    self.StringValue("SCC_Completionflag4TRPages").SetValue(completed ? QStringLiteral("C") : QString());
    for (TQarnStringField* pages : {&eligiblePages, &totalPages, &deductionsPages})
        pages->SetValue(BlankZero(pages->Value()));
}

void LoadData(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& rows = *self.AsCollection();
    // Emptied first, so that loading again does not repeat the rows.
    rows.Clear();
    TSums sums;
    {
        // The screens call this outside the converter, whose guard keeps an open record.
        TScratchFieldsGuard guard;
        // JointGroupRow reads the scratch fields, so it has to run inside the callback, while its
        // record is the open one.
        ForEachWorksheetRecord(JointIncomeWorksheetKind, [&](int) { AddRow(rows, JointGroupRow(), sums); });
        AddSolelyEarnedRows(rows, sums);
        TPartnershipCollection partnerships;
        partnerships.Load();
        ClearField(2065);
        for (int i = 0; i < partnerships.Count(); ++i)
            AddRow(rows, PartnershipRow(*partnerships.GetItems(i)), sums);
    }
    AddAdjustmentRows(rows, sums);
    SetTotals(self, map, sums);
}

const TValueDesc RowValues[] = {
    vComputed(TValueKind::String, "WorkSheetName"),
    vComputed(TValueKind::String, "IncInvPartOtr"),
    vComputed(TValueKind::String, "IncEmpBus"),
    vComputed(TValueKind::String, "DedBusInc"),
};
// The collection names this class as its item class, and Add looks it up by that text, so the two
// names must stay equal.
const TClassDesc Row = {"TSuperCoContributionSummary", TShape::Item, RowValues, CountOf(RowValues), nullptr, {}, {},
    nullptr};

const TValueDesc SummaryValues[] = {
    vComputed(TValueKind::String, "IncInvPartOtrTotal"),
    vComputed(TValueKind::String, "IncEmpBusTotal"),
    vComputed(TValueKind::String, "DedBusIncTotal"),
    vComputed(TValueKind::String, "IncInvPartOtrTotal4TRPages", nullptr, 2677),
    vComputed(TValueKind::String, "IncEmpBusTotal4TRPages"),
    vComputed(TValueKind::String, "DedBusIncTotal4TRPages", nullptr, 2679),
    vComputed(TValueKind::String, "IncEmpBusTotalLoss"),
    vComputed(TValueKind::String, "SCC_Completionflag4TRPages"),
};
// Only the third load slot is filled; RunLoad throws for an operation whose slot is null.
const TClassDesc Summary = {"TSuperCoContributionSummaryCollection", TShape::Collection, SummaryValues,
    CountOf(SummaryValues), "TSuperCoContributionSummary", {}, {nullptr, nullptr, LoadData}, nullptr};

} // namespace QarnDataSuperCoContributionSummaryUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionSummaryUnit::Row);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionSummaryUnit::Summary);
