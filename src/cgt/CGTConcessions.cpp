/*
 * Gathers the gains that are deferred or exempt, and carries small business concessions between
 * table rows, the gains' worksheets and the schedule. Deferred gains come from two sources, the
 * manual table's list field and a range of worksheet kinds, which LoadDeferredGains merges into
 * one sorted list with a reason for each row. Concession rows are cut from a flat list, filled
 * from their own worksheets, and later written back and totalled into the schedule.
 * StoreConcessions and CreateConcessionSchedule do not test the limits themselves, so
 * CheckConcessions has to be run before them. Field writes name no worksheet, so each group of
 * them sits between a CreateWorksheet and a FreeWorksheet call.
 */
#include "cgt/CGTConcessions.h"

#include "QarnFramework/Common/RunTime.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTWorksheetReads.h"
#include "cgt/CGTSchedule.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <algorithm>

namespace CGTConcessionsUnit {

namespace F = CGTFields;
namespace S = CGTScheduleFields;
using namespace ConcessionCols;

// Both ends are included in the scan of worksheet kinds.
constexpr int FirstDeferralKind = 451;
constexpr int LastDeferralKind = 462;
constexpr int ExemptCodeField469 = 1135;
constexpr int ExemptTotalField469 = 1134;
constexpr int ExemptTotalField2224 = 742;
constexpr int ExemptCodeField2224 = 743;
constexpr int DemergerRollover = 1164;

using namespace CGTWorksheetReads;

// A worksheet with a deferred or exempt gain; the entered zero counts as a loss.
bool IsDeferral(int kind, int number)
{
    // One of the three answers is enough, but the asset type must be filled and the capital loss
    // must not be above zero.
    return (Checked(kind, number, F::DeferGainYes) || Checked(kind, number, F::FifteenYearExemption) ||
            Checked(kind, number, F::RelationshipRolloverYes)) &&
           !Str(kind, number, F::AssetType).trimmed().isEmpty() && !(Val(kind, number, F::CapitalLoss) > 0);
}

// Worksheet numbers start at 1. The count is read once for each kind, so a visitor must not add or
// remove worksheets of the kind being scanned.
template <typename Visit>
void ForEachDeferral(Visit visit)
{
    for (int kind = FirstDeferralKind; kind <= LastDeferralKind; ++kind) {
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number)
            if (IsDeferral(kind, number))
                visit(kind, number);
    }
}

// Cuts the flat list into rows of ManualTableCells cells and keeps those with "Yes" in cell 12 and
// text in cell 1. A missing list gives no rows, and an incomplete row at the end is ignored.
QList<QStringList> ManualDeferrals()
{
    QList<QStringList> rows;
    const QStringList* list = GetFieldLst(F::ManualTable);
    if (!list)
        return rows;
    for (qsizetype at = 0; at + F::ManualTableCells <= list->size(); at += F::ManualTableCells) {
        const QStringList row = list->mid(at, F::ManualTableCells);
        if (row.at(12) == QLatin1String("Yes") && !row.at(1).isEmpty())
            rows.append(row);
    }
    return rows;
}

// Amounts up to and including EnteredZero give an empty cell, so a gain entered as zero looks the
// same as none.
QString CellText(double value) { return value > EnteredZero ? Padded(value) : QString(); }

// Adds a concession only over rows that have a description and a filled cell in the given gain
// column, which is how the schedule splits concessions by kind of gain.
double Total(const QList<TConcessionRow>& rows, int gainColumn, int concessionColumn)
{
    double total = 0;
    for (const TConcessionRow& row : rows)
        if (!row.value(Description).isEmpty() && !row.value(gainColumn).isEmpty())
            total += Number(row.value(concessionColumn));
    return total;
}

} // namespace CGTConcessionsUnit

bool DeferredGainsExist()
{
    using namespace CGTConcessionsUnit;
    if (!ManualDeferrals().isEmpty())
        return true;
    bool found = false;
    ForEachDeferral([&found](int, int) { found = true; });
    return found;
}

// A gain standing alone is returned as it is. With both an indexed and a discount gain, half the
// discount gain is compared with the indexed one: 400 and 1000 give 400, as 500 is more than 400,
// while 400 and 700 give the full 700, as 350 is not. A tie goes to the discount gain.
double SelectAmountDeferredValue(double indexed, double discount, double other)
{
    if (discount != 0 && indexed == 0 && other == 0)
        return discount;
    if (other != 0 && indexed == 0 && discount == 0)
        return other;
    // An indexed gain alone is the gain deferred; the discount gain would be 0.
    if (indexed != 0 && discount == 0 && other == 0)
        return indexed;
    if (indexed != 0 && discount != 0 && discount / 2 > indexed)
        return indexed;
    return discount;
}

TDeferredGains LoadDeferredGains()
{
    using namespace CGTConcessionsUnit;
    TDeferredGains result;
    for (const QStringList& manual : ManualDeferrals()) {
        const double i = Number(manual.at(5));
        const double d = Number(manual.at(6));
        const double o = Number(manual.at(9));
        result.rows.append({manual.at(1), manual.at(2), Padded(i), Padded(d), Padded(o),
                            Padded(SelectAmountDeferredValue(i, d, o)), QStringLiteral("Other")});
    }
    ForEachDeferral([&result](int kind, int number) {
        const double i = Val(kind, number, F::IndexationGain);
        const double d = Val(kind, number, F::DiscountGain);
        const double o = Val(kind, number, F::OtherGain);
        // Turns the entered zero into a true 0, because SelectAmountDeferredValue tests for absent
        // gains by comparing with 0.
        const auto above = [](double value) { return value > EnteredZero ? value : 0.0; };
        const double amount = SelectAmountDeferredValue(above(i), above(d), above(o));
        QString reason = QStringLiteral("Other");
        // The order of these tests decides the reason when several answers are ticked: a worksheet
        // with both the relationship rollover and the 15-year exemption is listed as the former
        // and adds nothing to exemptTotal.
        if (Checked(kind, number, F::RelationshipRolloverYes)) {
            reason = QStringLiteral("Marriage breakdown");
        } else if (Checked(kind, number, F::FifteenYearExemption)) {
            reason = QStringLiteral("Small business 15-year exemption");
            const QString firstType =
                result.rows.isEmpty() ? Str(kind, number, F::AssetType) : result.rows.first().at(1);
            result.exemptCode = firstType.trimmed().left(1);
            result.exemptTotal += amount;
        } else if (Checked(kind, number, F::ScripRolloverYes) && Checked(kind, number, F::DeferGainYes)) {
            reason = QStringLiteral("Scrip for scrip rollover");
        } else if (Str(kind, number, DemergerRollover) == QLatin1String("Yes")) {
            reason = QStringLiteral("Demerger rollover");
        }
        result.rows.append({Str(kind, number, F::Description), Str(kind, number, F::AssetType), CellText(i),
                            CellText(d), CellText(o), Padded(amount), reason});
    });
    // Largest indexed gain first. Equal rows keep the order they were built in, manual rows before
    // worksheet rows.
    std::stable_sort(result.rows.begin(), result.rows.end(), [](const QStringList& a, const QStringList& b) {
        return Number(a.at(2)) > Number(b.at(2));
    });
    return result;
}

// Writes the same total and code twice, under different field numbers, to the calculation
// worksheet and to the totals worksheet.
void CreateExemptSchedule(double exemptTotal, const QString& code)
{
    using namespace CGTConcessionsUnit;
    CreateWorksheet(S::CalculationKind, 1);
    SetFieldVal(ExemptTotalField469, exemptTotal);
    SetFieldStr(ExemptCodeField469, code);
    FreeWorksheet(S::CalculationKind, 1);
    CreateWorksheet(S::TotalsKind, 1);
    SetFieldVal(ExemptTotalField2224, exemptTotal);
    SetFieldStr(ExemptCodeField2224, code);
    FreeWorksheet(S::TotalsKind, 1);
}

// Stops at the first breach and returns its row, counted from 0, with the column to correct. Rows
// without a description are skipped.
std::optional<TConcessionProblem> CheckConcessions(const QList<TConcessionRow>& rows)
{
    using namespace CGTConcessionsUnit;
    for (int r = 0; r < rows.size(); ++r) {
        const TConcessionRow& row = rows[r];
        if (row.value(Description).isEmpty())
            continue;
        double gain = 0;
        // The first filled cell in this order is the gain all limits are measured against. With
        // none filled the gain stays 0, so any positive concession is refused.
        for (int column : {Indexed, Discount, Other})
            if (!row.value(column).isEmpty()) {
                gain = Number(row.value(column));
                break;
            }
        const double sbaar = Number(row.value(SBAAR));
        const double sbre = Number(row.value(SBRE));
        const double sbro = Number(row.value(SBRO));
        const auto problem = [r](const char* message, int column) {
            return TConcessionProblem{QString::fromUtf8(message), r, column};
        };
        // Exactly half is allowed. With a gain of 1000 and an SBAAR of 500, 500 is left for the
        // other two: 300 and 250 pass their single tests, but their sum of 550 is refused.
        if (sbaar > gain / 2)
            return problem("The SBAA reduction cannot be greater than 50% of the capital gain shown.", SBAAR);
        if (sbre > gain - sbaar)
            return problem("The SBRE concession cannot exceed the amount of the capital gain shown less any SBAA "
                           "reduction applied.",
                           SBRE);
        if (sbro > gain - sbaar)
            return problem("The SBRO concession cannot exceed the amount of the capital gain shown less any SBAA "
                           "reduction applied.",
                           SBRO);
        if (sbre + sbro > gain - sbaar)
            return problem("The total SBRE and SBRO concession applied cannot be greater than the amount of the "
                           "capital gain shown less any SBAA reduction applied.",
                           SBRE);
        if (sbaar + sbre + sbro > gain)
            return problem("The total concession applied cannot be greater than the amount of the capital gain "
                           "shown.",
                           SBAAR);
    }
    return std::nullopt;
}

void LoadConcessions(QList<TConcessionRow>& rows)
{
    using namespace CGTConcessionsUnit;
    for (TConcessionRow& row : rows) {
        if (row.value(Description).isEmpty())
            continue;
        // Assigning to a cell by index needs the cell to exist, unlike value(), which gives an
        // empty text beyond the end of a short row.
        while (row.size() < Count)
            row.append(QString());
        const int kind = row.at(WorksheetKind).toInt();
        const int number = row.at(WorksheetNumber).toInt();
        CreateWorksheet(kind, number);
        const QStringList* texts = GetFieldLst(F::SmallBusinessConcessions);
        // Cell 0 of the stored list is a label, and cells 1 to 3 go to the three columns starting
        // at SBAAR, which must therefore be adjacent and in the order StoreConcessions writes
        // them. An empty stored text leaves the row's cell as it was.
        if (texts && !texts->isEmpty())
            for (int i = 1; i <= 3 && i < texts->size(); ++i)
                if (!texts->at(i).isEmpty())
                    row[SBAAR + i - 1] = texts->at(i);
        FreeWorksheet(kind, number);
    }
}

void StoreConcessions(const QList<TConcessionRow>& rows)
{
    using namespace CGTConcessionsUnit;
    for (const TConcessionRow& row : rows) {
        if (row.value(Description).isEmpty())
            continue;
        const int kind = row.value(WorksheetKind).toInt();
        const int number = row.value(WorksheetNumber).toInt();
        CreateWorksheet(kind, number);
        // The label keeps the amounts at positions 1 to 3, where LoadConcessions looks for them.
        // Empty amounts are stored too, so a cleared concession replaces the earlier one.
        SetFieldLst(F::SmallBusinessConcessions,
                    new QStringList{QStringLiteral("SBAA concessions"), row.value(SBAAR), row.value(SBRE),
                                    row.value(SBRO)});
        FreeWorksheet(kind, number);
    }
}

void CreateConcessionSchedule(const QList<TConcessionRow>& rows)
{
    using namespace CGTConcessionsUnit;
    double byConcession[3] = {0, 0, 0};
    CreateWorksheet(S::CalculationKind, 1);
    // Nine consecutive fields are filled, three gains for each concession, so the order of both
    // loops fixes which field gets what: SBRE on discount gains lands in ConcessionAmountFirst +
    // 4.
    int field = S::ConcessionAmountFirst;
    for (int concession : {SBAAR, SBRE, SBRO})
        for (int gain : {Indexed, Discount, Other}) {
            // Rounded before being added up, so the totals agree with the nine amounts stored.
            const double total = double(MoneyMath::Round(Total(rows, gain, concession)));
            SetFieldVal(field++, total);
            byConcession[concession - SBAAR] += total;
        }
    CalculateConcessionSums();
    FreeWorksheet(S::CalculationKind, 1);

    CreateWorksheet(S::TotalsKind, 1);
    for (int i = 0; i < 3; ++i)
        SetFieldVal(S::ConcessionFirst + i, byConcession[i]);
    SetFieldVal(S::ConcessionTotal, byConcession[0] + byConcession[1] + byConcession[2]);
    // Runs after the concession totals are set and while the totals worksheet is still open.
    CalculateScheduleNetGain();
    FreeWorksheet(S::TotalsKind, 1);
}

QList<TConcessionRow> ConcessionRowsFromList()
{
    QList<TConcessionRow> rows;
    const QStringList* list = GetFieldLst(CGTFields::ConcessionCandidates);
    if (!list)
        return rows;
    // An incomplete row at the end of the list is dropped, so each row returned has exactly Count
    // cells.
    for (qsizetype at = 0; at + ConcessionCols::Count <= list->size(); at += ConcessionCols::Count)
        rows.append(list->mid(at, ConcessionCols::Count));
    return rows;
}
