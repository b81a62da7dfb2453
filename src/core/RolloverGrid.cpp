/*
 * Applies the rule of one list field in a fixed order: raise the review labels, run the rule's own
 * action, and blank the columns the rule does not keep, before or after that action as the rule
 * says. A grid is one flat string list, so a cell sits at row times width plus column, and the
 * width in use has to match what the list holds at that moment. An action that drops a column
 * therefore answers the new width for the blanking that follows. NextRowId works on a plain list
 * and also numbers the rows of a rolled grid.
 */
#include "core/RolloverGrid.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace RolloverGridUnit {

// What a rule does besides blanking, in the order the rule runs it.
enum class TAction {
    None,
    MarkAll,           // mark every row
    MarkFirst,         // mark rows with a first cell
    SourceOnly,        // "1" into the source column of rows with a first cell
    NewIds,            // 401: mark, then new identifiers above the highest
    GrossInterest,     // 409: mark, then the refilled columns
    Dividends,         // 508: the refilled columns
    Insert847,         // 847: a cell into every 7-cell row, then mark
    Move452,           // 452: source column, then appended to 453 and cleared
    Relatives480,      // 480: 2890 checked, column 1 dropped
    CheckField,        // 554..560: a box checked when the grid holds data
    Offsets2899,       // 2899: "C" rows go, "S" cells empty, column 1 dropped
    Insurance2906,     // 2906: "D" rows go, then mark
    Clear,             // cleared whole
    Leave,             // left as it is
};

// The field tested need not be the rule's own: 592 raises TQ11_09 on the data of 425, and 425 and
// 426 carry each other's labels.
struct TLabel {
    const char16_t* ClassKey;
    int WhenField; // raised when this field holds data; 0: always
};

// Cells is the row width before the action runs. Kept holds zero-based columns that index the
// flags unchecked, so they must stay below 100. Unless BlankFirst is set, blanking comes last and
// also empties a column the action has just filled when that column is not in Kept.
struct TRule {
    int Field;
    int Cells;
    std::vector<int> Kept;
    TAction Action = TAction::None;
    int Downloaded = -1; // mark: column d (or the field whose box CheckField sets)
    int Source = -1;     // mark: column s
    // An empty grid is then left before its labels are looked at, so it raises none.
    bool OnlyWithData = false;
    // Needed where blanking last would undo the action: 508 refills columns that are not in Kept,
    // and 2899 drops a column, after which the column numbers in Kept no longer fit.
    bool BlankFirst = false;
    std::vector<TLabel> Labels = {};
};

// The table is built on the first call and not changed afterwards, so the pointers RuleOf hands
// out stay valid.
const std::vector<TRule>& Rules()
{
    using A = TAction;
    using FB = TotalReportableFringeBenefitsGrid;
    using GI = GrossInterestGrid;
    using PSI = AttributedPersonalServicesIncomeGrid;
    using LS = LumpSumInArrearsGrid;
    using C2 = Category2OtherIncomeGrid;
    using D5 = OtherWorkExpensesGrid;
    using D9 = GiftsGrid;
    using DV = DividendsGrid;
    using FE = ExemptForeignEmploymentGrid;
    using FI = ForeignEmploymentIncomeGrid;
    using IT2 = ReportableEmployerSuperGrid;
    using C1 = Category1OtherIncomeGrid;
    using D7 = InterestDeductionsGrid;
    using D8 = DividendDeductionsGrid;
    using D12 = SuperContributionsGrid;
    using D14 = ForestryDeductionsGrid;
    using D15 = OtherDeductionsGrid;
    using TR = TrustsGrid;
    // Members go by position: field, width, kept columns, action, downloaded column, source
    // column, only with data, blank first, labels. With 425, width 4 and column 0 kept, a row
    // "Fund", "100", "20", "5" becomes "Fund" and three empty cells.
    static const std::vector<TRule> rules = {
        {PSI::Field, PSI::Cells, {PSI::PayerABN, PSI::PayerName, PSI::Downloaded, PSI::Source, PSI::ID}, A::MarkAll,
         PSI::Downloaded, PSI::Source, false, false, {{u"TQ08_12", PSI::Field}}},
        {380, 3, {0, 1}, A::None, -1, -1, false, false, {{u"TQPSI_13", 380}}},
        {399, 1, {0}},
        {Y5Grid::Field, Y5Grid::Cells, {Y5Grid::Description, Y5Grid::Downloaded, Y5Grid::Source, Y5Grid::ID}, A::NewIds,
         Y5Grid::Downloaded, Y5Grid::Source, true, false, {{u"TQ01_03", Y5Grid::Field}}},
        {Y6Grid::Field, Y6Grid::Cells, {Y6Grid::Description, Y6Grid::Downloaded, Y6Grid::Source}, A::MarkFirst,
         Y6Grid::Downloaded, Y6Grid::Source, true, false, {{u"TQ02_02", Y6Grid::Field}}},
        {FB::Field, FB::Cells, {FB::EmployerName, FB::Downloaded, FB::Source, FB::ID}, A::MarkFirst, FB::Downloaded,
         FB::Source, false, false, {{u"TQTotalFringeBenefitAmount_02", FB::Field}}},
        {Y1Grid::Field, Y1Grid::Cells, {Y1Grid::PayerABN, Y1Grid::PayerName, Y1Grid::Downloaded, Y1Grid::Source, Y1Grid::ID},
         A::MarkAll, Y1Grid::Downloaded, Y1Grid::Source, false, true, {{u"TQ03_07", Y1Grid::Field}}},
        {Y2Grid::Field, Y2Grid::Cells, {Y2Grid::Description, Y2Grid::Downloaded, Y2Grid::Source, Y2Grid::ID}, A::MarkFirst,
         Y2Grid::Downloaded, Y2Grid::Source, true, false, {{u"TQ03_11", Y2Grid::Field}}},
        {GI::Field, GI::Cells,
         {GI::Description, GI::Downloaded, GI::NumAccountHolders, GI::TotalGrossInterest, GI::TotalTFNAmountWithheld,
          GI::Source, GI::ID},
         A::GrossInterest, GI::Downloaded, GI::Source, false, false, {{u"TQ09_02", GI::Field}}},
        {425, 4, {0}, A::None, -1, -1, false, false, {{u"TQ11_04", 425}, {u"TQ11_05", 426}}},
        {426, 4, {0}, A::None, -1, -1, false, false, {{u"TQ11_04", 425}, {u"TQ11_05", 426}}},
        {429, 3, {0}, A::None, -1, -1, false, false, {{u"TQ18_02", 429}}},
        {441, 5, {0}, A::None, -1, -1, false, false,
         {{u"TQ15_10", 441}, {u"TQ15_12", 441}, {u"TQForeignIncome_02", 441}}},
        {442, 6, {0}, A::None, -1, -1, false, false,
         {{u"TQ15_10a", 442}, {u"TQ15_12a", 442}, {u"TQForeignIncome_02", 442}}},
        {444, 4, {0}, A::None, -1, -1, false, false, {{u"TQ15_13", 444}, {u"TQ15_16", 444}}},
        {LS::Field, LS::Cells, {LS::Description, LS::Downloaded, LS::Source, LS::ID}, A::MarkFirst, LS::Downloaded, LS::Source,
         false, false, {{u"TQ19_04", 0}}},
        {C1::Field, C1::Cells, {C1::Description}, A::None, -1, -1, false, false, {{u"TQ19_08", C1::Field}}},
        // Marked in Source and the first hidden amount, one column right of Downloaded and Source.
        {C2::Field, C2::Cells, {C2::Description, C2::Source, C2::FinancialInvestmentIncome}, A::Insert847, C2::Source,
         C2::FinancialInvestmentIncome, true, false, {{u"TQ19_10", C2::Field}}},
        {449, 2, {0}, A::None, -1, -1, false, false, {{u"TQ22_03", 449}}},
        {461, 2, {0}, A::None, -1, -1, false, false, {{u"TQ32_02", 461}}},
        {564, 2, {0}, A::None, -1, -1, false, false, {{u"TQ24_05", 564}}},
        {566, 2, {0}, A::None, -1, -1, false, false, {{u"TQ24_06", 566}}},
        {568, 2, {0}, A::None, -1, -1, false, false, {{u"TQ24_07", 568}}},
        {570, 2, {0}, A::None, -1, -1, false, false, {{u"TQ24_08", 570}}},
        {572, 2, {0}, A::None, -1, -1, false, false, {{u"TQ24_09", 572}}},
        {450, 3, {0}, A::SourceOnly, -1, 2, true, false, {{u"TQ23_03", 450}}},
        {452, 3, {0}, A::Move452, -1, 2, true, false, {}},
        {D5::Field, D5::Cells, {D5::Description, D5::Downloaded, D5::Source, D5::ID}, A::MarkFirst, D5::Downloaded, D5::Source,
         true, false, {{u"TQ25_04", D5::Field}}},
        {D9::Field, D9::Cells, {D9::Description, D9::Downloaded, D9::Source, D9::ID}, A::MarkFirst, D9::Downloaded, D9::Source,
         true, false, {{u"TQ30_02", D9::Field}}},
        {D15::Field, D15::Cells, {D15::Description}, A::None, -1, -1, false, false, {{u"TQ33_02", D15::Field}}},
        {466, 5, {0, 1, 2}, A::None, -1, -1, false, false, {{u"TQPSI_11", 466}}},
        {474, 2, {0}, A::None, -1, -1, false, false, {{u"TQPSI_12", 474}}},
        {480, 4, {0}, A::Relatives480, -1, -1, false, false, {{u"TQ42_02", 480}}},
        {481, 3, {0}, A::None, -1, -1, false, false, {{u"TQ42_04", 481}}},
        {492, 7, {0}, A::None, -1, -1, false, false, {{u"TQ38_05", 492}}},
        {DV::Field, DV::Cells, {DV::CompanyOrTrust}, A::Dividends, -1, -1, false, true, {{u"TQ17_02", DV::Field}}},
        {554, 4, {0, 2, 3}, A::CheckField, 831, -1, false, false, {{u"TQ21_03", 554}}},
        {556, 4, {0, 1}, A::CheckField, 832, -1, false, false, {{u"TQ21_05", 556}}},
        {558, 6, {0}, A::CheckField, 833, -1, false, false, {{u"TQ21_07", 558}}},
        {560, 3, {0, 2}, A::CheckField, 834, -1, false, false, {{u"TQ21_09", 560}}},
        {D12::Field, D12::Cells, {D12::FundName, D12::AccountNo}, A::None, -1, -1, false, true,
         {{u"TQ28_05", D12::Field}}},
        {592, 7, {0, 1, 2}, A::None, -1, -1, false, false, {{u"TQ11_09", 425}}},
        {807, 2, {0}},
        {D7::Field, D7::Cells, {D7::Description}, A::None, -1, -1, true, false, {{u"TQ29_02", D7::Field}}},
        {839, 2, {0}, A::None, -1, -1, false, false, {{u"TQ14_02", 839}, {u"TQ14_04", 839}}},
        {840, 3, {0, 1}, A::None, -1, -1, false, false, {{u"TQ14_03a", 840}, {u"TQ14_05", 840}}},
        {844, 4, {0}, A::None, -1, -1, false, false, {{u"TQ15_24", 844}}},
        {894, 23, {0}, A::None, -1, -1, false, false, {{u"TQ10_03", 894}}},
        {TR::Field, TR::Cells, {TR::Name}, A::None, -1, -1, false, false, {{u"TQ10_10", TR::Field}}},
        {FE::Field, FE::Cells, {FE::Name, FE::Downloaded, FE::Source, FE::ID}, A::MarkFirst, FE::Downloaded, FE::Source, false,
         false, {{u"TQ15_13", FE::Field}, {u"TQ15_14", FE::Field}}},
        {D14::Field, D14::Cells, {D14::Description}, A::None, -1, -1, false, false, {{u"TQFMISDeductionsDetails", 0}}},
        {2630, 4, {0}, A::None, -1, -1, false, false, {{u"TQForeignRentalProperty_01", 0}}},
        {2631, 8, {0}, A::None, -1, -1, false, false, {{u"TQForeignIncome_01", 0}}},
        {D8::Field, D8::Cells, {D8::Description}, A::None, -1, -1, true, false,
         {{u"TQDividendsDeduction_03", D8::Field}}},
        {IT2::Field, IT2::Cells, {IT2::EmployerName, IT2::Downloaded, IT2::Source}, A::MarkFirst, IT2::Downloaded, IT2::Source,
         false, false, {{u"TQEmployerSuperContributions_02", 0}}},
        {FI::Field, FI::Cells, {FI::Name, FI::Downloaded, FI::Source}, A::MarkFirst, FI::Downloaded, FI::Source, true, false,
         {{u"TQForeignIncome_03", FI::Field}}},
        {2899, 3, {0, 1}, A::Offsets2899, -1, -1, false, true, {{u"TRefundableTaxOffsets_02", 2899}}},
        {2906, 12, {0, 1, 6, 7}, A::Insurance2906, 6, 7, false, false, {{u"TQPrivateHealthInsurance_03", 2906}}},
        {1390, 0, {}, A::Leave},
        {3033, 0, {}, A::Leave},
    };
    return rules;
}

const TRule* RuleOf(int field)
{
    // A linear search where the first match wins, so a second rule for the same field would have
    // no effect.
    for (const TRule& rule : Rules())
        if (rule.Field == field)
            return &rule;
    // These share one Clear rule whose Field stays 0, so a caller must go on using the number it
    // asked for. RolloverGrid clears a field without a rule as well; the result is the same.
    for (int cleared : {410, 433, 509, 540, 541, 553, 801, 802, 803, 813, 846, 1201, 1215, 1398}) {
        if (cleared == field) {
            static TRule clear{0, 0, {}, TAction::Clear};
            return &clear;
        }
    }
    return nullptr;
}

// An incomplete row at the end does not count: 14 cells at width 4 are 3 rows. An absent list or a
// width of 0 gives 0, which lets the loops below run without a null check of their own.
int Rows(const QStringList* list, int cells) { return list && cells > 0 ? int(list->size() / cells) : 0; }

void SetCell(QStringList* list, int cells, int row, int column, const QString& text)
{
    // A column outside the row is ignored rather than written into the neighbouring row. The
    // marking relies on this, since a rule passes -1 for a downloaded or source column it does not
    // have.
    const qsizetype at = qsizetype(row) * cells + column;
    if (list && column >= 0 && column < cells && at < list->size())
        (*list)[at] = text;
}

// Every whole row's columns from..to get the text.
void FillColumns(int field, int cells, int from, int to, const QString& text)
{
    QStringList* list = GetFieldLst(field);
    for (int row = 0; row < Rows(list, cells); ++row)
        for (int column = from; column <= to; ++column)
            SetCell(list, cells, row, column, text);
}

// Deletes, from the last row to the first, the rows whose cell in the column holds the
// text; true when no row is left.
bool DeleteRowsWhere(int field, int cells, int column, const QString& text, const QString& emptied = QString())
{
    QStringList* list = GetFieldLst(field);
    // Going backwards keeps the numbers of the rows still to be visited unchanged when one is
    // deleted. A row whose cell matches the second text stays and has just that cell emptied.
    for (int row = Rows(list, cells) - 1; row >= 0; --row) {
        const QString cell = list->at(qsizetype(row) * cells + column);
        if (cell == text)
            DeleteRowFromStringList(list, cells, row);
        else if (!emptied.isEmpty() && cell == emptied)
            SetCell(list, cells, row, column, QString());
    }
    // An absent or empty list answers true as well, not just one whose rows were deleted here.
    return Rows(list, cells) == 0;
}

// The rule's own actions; answers the row width of the blanking that follows.
int RunAction(const TRule& rule, bool hasData)
{
    // The labels have been raised by now, so an action that leaves the grid without rows can take
    // its label down again.
    const int field = rule.Field;
    int cells = rule.Cells;
    switch (rule.Action) {
    case TAction::None:
    case TAction::Clear:
    case TAction::Leave: break;
    case TAction::MarkAll: MarkRolloverDataAsNotDownloaded(field, cells, rule.Downloaded, true, true, rule.Source); break;
    case TAction::MarkFirst: MarkRolloverDataAsNotDownloaded(field, cells, rule.Downloaded, false, true, rule.Source); break;
    case TAction::SourceOnly: MarkRolloverDataAsNotDownloaded(field, cells, -1, false, false, rule.Source); break;
    case TAction::NewIds: {
        MarkRolloverDataAsNotDownloaded(field, cells, rule.Downloaded, false, true, rule.Source);
        QStringList* list = GetFieldLst(field);
        // The highest id is looked up again for each row, so the new ids differ from one another
        // and from the old ones. Two rows with ids 3 and 7: the first gets 8, then the second gets
        // 9.
        for (int row = 0; row < Rows(list, cells); ++row)
            SetCell(list, cells, row, Y5Grid::ID, NextRowId(*list, cells, Y5Grid::ID));
        break;
    }
    case TAction::GrossInterest:
        MarkRolloverDataAsNotDownloaded(field, cells, rule.Downloaded, false, true, rule.Source);
        // FillColumns also reaches rows with an empty first cell, which the marking above passes
        // over. The refilled columns are in this rule's Kept, otherwise the blanking that follows
        // would wipe "N", "N/A" and "1" again.
        FillColumns(field, cells, GrossInterestGrid::Downloaded, GrossInterestGrid::Downloaded, QStringLiteral("N"));
        FillColumns(field, cells, GrossInterestGrid::NumAccountHolders, GrossInterestGrid::TotalTFNAmountWithheld,
                    QStringLiteral("N/A"));
        FillColumns(field, cells, GrossInterestGrid::Source, GrossInterestGrid::Source, QStringLiteral("1"));
        break;
    case TAction::Dividends:
        // The blanking has already run for this rule (BlankFirst), so these texts survive although
        // just the company column is kept.
        FillColumns(field, cells, DividendsGrid::Downloaded, DividendsGrid::Downloaded, QStringLiteral("N"));
        FillColumns(field, cells, DividendsGrid::NumAccountHolders, DividendsGrid::TotalTFNWithheld, QStringLiteral("N/A"));
        FillColumns(field, cells, DividendsGrid::Source, DividendsGrid::Source, QStringLiteral("1"));
        break;
    case TAction::Insert847: {
        // Last year's rows had seven cells: the delete column is new.
        InsertColumnInGrid(field, Category2OtherIncomeGrid::Cells - 1, Category2OtherIncomeGrid::Delete);
        // Has to follow the insert: rows are counted here in the new width, and on seven-cell rows
        // the marks would drift into the wrong rows and columns.
        MarkRolloverDataAsNotDownloaded(field, cells, rule.Downloaded, false, true, rule.Source);
        break;
    }
    case TAction::Move452: {
        MarkRolloverDataAsNotDownloaded(field, cells, -1, false, false, rule.Source);
        const QStringList* own = GetFieldLst(field);
        // Works on a copy, with this field's rows placed in front of those already in the target.
        // The field pass goes up by number, so the joined rows are rolled later by the target's
        // own rule.
        QStringList merged = own ? *own : QStringList();
        if (const QStringList* next = GetFieldLst(OtherWorkExpensesGrid::Field))
            merged += *next;
        // A target that holds something other than a list is not overwritten; the rows then stay
        // here and are blanked as usual.
        if (FieldType(OtherWorkExpensesGrid::Field) != dtList && FieldType(OtherWorkExpensesGrid::Field) != dtNone)
            break;
        // The pointer is released once the store has accepted the list; if it is refused, the
        // unique_ptr deletes it.
        auto list = std::make_unique<QStringList>(merged);
        if (SetFieldLst(OtherWorkExpensesGrid::Field, list.get()))
            list.release();
        // With the list gone, the blanking that follows finds no rows and does nothing.
        ClearField(field);
        break;
    }
    case TAction::Relatives480:
        if (hasData) {
            SetFieldChecked(2890);
            DeleteColumnInGrid(field, 4, 1);
        }
        // Kept is column 0, which the dropped column 1 does not shift, so the rule still fits the
        // narrower rows.
        cells = 3;
        break;
    case TAction::CheckField:
        // The boxes 831 to 834 are among the fields the pass in RolloverRules.cpp keeps, and their
        // numbers are higher than those of the grids, so a box set here is still there when the
        // pass reaches it.
        if (hasData)
            SetFieldChecked(rule.Downloaded);
        else
            SetFieldUnchecked(rule.Downloaded);
        break;
    case TAction::Offsets2899:
        // Column 1 decides which rows go, so it is kept through the earlier blanking and dropped
        // after this step. A three-cell row that stays ends as its first cell and one empty cell.
        DeleteRowsWhere(field, 3, 1, QStringLiteral("C"), QStringLiteral("S"));
        DeleteColumnInGrid(field, 3, 1);
        cells = 2;
        if (Rows(GetFieldLst(field), cells) == 0)
            RemoveReviewLabelVisible(QStringLiteral("TRefundableTaxOffsets_02"));
        break;
    case TAction::Insurance2906:
        // Column 5 is not in Kept, so the "D" rows have to go before the blanking empties the cell
        // that identifies them.
        if (DeleteRowsWhere(field, cells, 5, QStringLiteral("D")))
            RemoveReviewLabelVisible(QStringLiteral("TQPrivateHealthInsurance_03"));
        MarkRolloverDataAsNotDownloaded(field, cells, rule.Downloaded, false, true, rule.Source);
        break;
    }
    return cells;
}

} // namespace RolloverGridUnit

using namespace RolloverGridUnit;

void ClearGLines(TGridColumnFlags& flags)
{
    // Starts from "blank everything" and touches no grid; the caller then sets 'N' for the columns
    // to keep.
    flags.fill(QLatin1Char('Y'));
}

void DeleteGridLine(int listField, int cellsPerRow, const TGridColumnFlags& flags)
{
    QStringList* list = GetFieldLst(listField);
    if (!list || cellsPerRow <= 0 || list->size() < cellsPerRow)
        return;
    // Columns from number 100 on have no flag and keep their text.
    for (int row = 0; row < Rows(list, cellsPerRow); ++row)
        for (int column = 0; column < cellsPerRow && column < int(flags.size()); ++column)
            if (flags[size_t(column)] == QLatin1Char('Y'))
                SetCell(list, cellsPerRow, row, column, QString());
}

void MarkRolloverDataAsNotDownloaded(int listField, int cellsPerRow, int downloadedColumn, bool allRows, bool writeN,
                                     int sourceColumn)
{
    QStringList* list = GetFieldLst(listField);
    for (int row = 0; row < Rows(list, cellsPerRow); ++row) {
        // The first cell tells a filled row from a blank one; with allRows the blank ones are
        // marked too.
        if (!allRows && list->at(qsizetype(row) * cellsPerRow).isEmpty())
            continue;
        if (writeN)
            SetCell(list, cellsPerRow, row, downloadedColumn, QStringLiteral("N"));
        SetCell(list, cellsPerRow, row, sourceColumn, QString::number(int(itRollover)));
    }
}

namespace RolloverGridUnit {

// A whole number as its sign and its digits without leading zeros; false for any other text.
bool ReadWholeNumber(const QString& text, bool& negative, QString& digits)
{
    // Works on text so that length is no limit. " -007 " gives negative and "7", "+5" gives "5";
    // an empty text, a lone sign and "1.5" are refused.
    const QString t = text.trimmed();
    qsizetype i = 0;
    negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        negative = t.at(i++) == QLatin1Char('-');
    if (i == t.size())
        return false;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return false;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    while (i < t.size() - 1 && t.at(i) == QLatin1Char('0'))
        ++i;
    digits = t.mid(i);
    // "-0" counts as plain 0, otherwise it would compare as less than "0".
    if (digits == QLatin1String("0"))
        negative = false;
    return true;
}

// Whether the first number is greater than the second.
bool Greater(bool negativeA, const QString& a, bool negativeB, const QString& b)
{
    // With different signs the first is greater exactly when the second is the negative one.
    if (negativeA != negativeB)
        return negativeB;
    // Without leading zeros the longer number is the larger, so "10" beats "9"; at equal length
    // text order is number order. For two negatives the smaller magnitude wins: -3 is greater than
    // -5.
    const int magnitude = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
    return negativeA ? magnitude < 0 : magnitude > 0;
}

} // namespace RolloverGridUnit

QString NextRowId(const QStringList& list, int cellsPerRow, int idCell)
{
    using namespace RolloverGridUnit;
    bool found = false;
    bool negative = false;
    QString digits;
    const bool hasIds = cellsPerRow > 0 && idCell >= 0 && idCell < cellsPerRow;
    // A width or id column that makes no sense skips the loop, and the answer is "0".
    for (qsizetype base = 0; hasIds && base + cellsPerRow <= list.size(); base += cellsPerRow) {
        bool n = false;
        QString d;
        if (ReadWholeNumber(list.at(base + idCell), n, d) && (!found || Greater(n, d, negative, digits))) {
            found = true;
            negative = n;
            digits = d;
        }
    }
    if (!found)
        return QStringLiteral("0");
    // The highest id being negative means that the others are too, so 0 is above them all. -5
    // gives "-4" and -1 gives "0".
    if (negative) {
        // Below zero the next id is at most 0; one too large to read starts again at 0.
        bool ok = false;
        const qint64 value = (QLatin1Char('-') + digits).toLongLong(&ok);
        return ok ? QString::number(value + 1) : QStringLiteral("0");
    }
    // One more, worked on the digits: no id is too large to go on from.
    QString next = digits;
    // Trailing nines turn to zero and the digit before them goes up by one: "199" becomes "200".
    // When nothing but nines was there, a leading 1 is added: "999" becomes "1000".
    qsizetype k = next.size() - 1;
    while (k >= 0 && next.at(k) == QLatin1Char('9'))
        next[k--] = QLatin1Char('0');
    if (k < 0)
        next.prepend(QLatin1Char('1'));
    else
        next[k] = QChar(next.at(k).unicode() + 1);
    return next;
}

void RolloverGrid(int listField)
{
    const TRule* rule = RuleOf(listField);
    if (!rule) {
        ClearField(listField);
        return;
    }
    if (rule->Action == TAction::Leave)
        return;
    if (rule->Action == TAction::Clear) {
        ClearField(listField);
        return;
    }
    // Taken before the action, which may empty the grid.
    const bool hasData = IsNotNULL(listField);
    if (rule->OnlyWithData && !hasData)
        return;

    TGridColumnFlags flags;
    ClearGLines(flags);
    for (int column : rule->Kept)
        flags[size_t(column)] = QLatin1Char('N');
    // Asked before the action and the blanking, while the field still holds last year's rows.
    for (const TLabel& label : rule->Labels)
        if (label.WhenField == 0 || IsNotNULL(label.WhenField))
            MakeReviewLabelVisibleForRollover(QString::fromUtf16(label.ClassKey));
    int cells = rule->Cells;
    if (rule->BlankFirst)
        DeleteGridLine(listField, cells, flags);
    // The width is taken from the answer because 480 and 2899 come back with narrower rows.
    cells = RunAction(*rule, hasData);
    if (!rule->BlankFirst)
        DeleteGridLine(listField, cells, flags);
}
