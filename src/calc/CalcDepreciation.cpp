/*
 * Turns depreciation worksheets and payer lists into return labels and two schedules.
 * GetBusinessAssetValues drives the asset side: it decides whether business assets count, sums the
 * worksheets into schedule sums and label amounts, then stores or drops the capital allowances
 * schedule. Worksheets are read through shared numbered fields, so a load replaces what the
 * previous one left there, and the sums must be complete before the schedule is written.
 * CalcBusinessDepn, SetDepreciationActionCode and BuildSchedulePS are separate entry points that
 * work on return fields and payer lists.
 */
#include "calc/CalcDepreciation.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcAmounts.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>

#include <initializer_list>
#include <memory>

namespace CalcDepreciationUnit {

namespace A = CalcAmounts;
using A::TAmount;

constexpr int GeneralDepreciationWorksheetKind = 11;
constexpr int FirstBusinessDeductionKind = 602;
constexpr int LastBusinessDeductionKind = 607;
// Clearing this field is how GetBusinessAssetValues drops the schedule.
constexpr int ScheduleListField = WorksheetBaseField + CapitalAllowancesWorksheetKind;

// Assets costing less than this go to the first cost label of the schedule.
constexpr TAmount LowCostLimit = A::Dollars(1000);
// Attributed personal services payers' names are cut to this many characters.
constexpr int AttributedPayerNameLength = 38;
// The payment code's cell in a line of the payment summary schedule.
constexpr int ScheduleCodeCell = 4;

// These texts are compared exactly with field 1116 of a worksheet. A changed wording would raise
// no error; the asset would just miss its cost label.
inline const QString cBuildings = QStringLiteral("Buildings");
inline const QString cMotorVehicles = QStringLiteral("Motor vehicles");
inline const QString cOtherThanMotorVehicles = QStringLiteral("Other than motor vehicles");
inline const QString cIntangible = QStringLiteral("Intangible depreciating asset");

bool AnyAboveZero(std::initializer_list<int> fields)
{
    for (int field : fields)
        if (IsGreaterThanZero(field))
            return true;
    return false;
}

// The field's date lies in the income year (both ends counted).
bool InIncomeYear(int field)
{
    // A missing date reads as 0, which lies before the income year, so an undated asset counts as
    // neither acquired nor disposed of.
    const TDateTime date = GetFieldDateDefault(field, 0);
    return date >= StrToDate(StartTaxYear) && date <= StrToDate(EndTaxYear);
}

// Brings one worksheet into the working fields, which the callers then read by number. The same
// number means different things by kind: 711 is a date in an asset worksheet but a cost sum in the
// schedule.
void Load(int kind, int number)
{
    FillWorksheet(WorksheetList(kind), number);
}

QString ABNText(const QString& cell)
{
    // Inner blanks go too, so "12 345 678 901" becomes "12345678901".
    return cell.trimmed().remove(QLatin1Char(' '));
}

// One payer list of the schedule. lastCell is the last cell a row reads; a row the list
// does not reach that far is skipped. A line is kept when its ABN, tax withheld, amount
// or name (with codeCounts also its payment code) is not empty.
template <class TRow>
void AddPayers(QStringList& schedule, const QStringList* list, int cellsPerRow, int lastCell, bool codeCounts,
               TRow row)
{
    const int size = int(list->size());
    // Whole rows only: 12 cells at 5 per row give 7 / 5 + 1 = 2 rows, and an empty list gives 0. A
    // list of 1 to 4 cells still gives 1, which the check in the loop catches.
    const int rows = (size - cellsPerRow) / cellsPerRow + 1;
    for (int r = 0; r < rows; ++r) {
        if (r * cellsPerRow + lastCell >= size)
            continue;
        const auto cell = [&](int column) { return list->at(r * cellsPerRow + column); };
        const QStringList line = row(cell);
        bool any = false;
        // Starts at 1 because cell 0 is the fixed record type and would make every line look
        // filled. The payment code is likewise ignored where the caller writes it as a constant.
        for (int i = 1; i < line.size() && !any; ++i)
            any = (i != ScheduleCodeCell || codeCounts) && !line.at(i).isEmpty();
        if (any)
            schedule << line;
    }
}

// After each depreciation kind: once one acquisition cost is above the entered zero,
// the cost labels still at 0 show as entered.
void MarkEmptyCostLabels(TCapitalAllowanceSums& sums)
{
    const int labels[] = {711, 712, 713};
    bool any = false;
    for (int field : labels)
        any = any || sums[field] > A::EnteredZeroAmount;
    if (!any)
        return;
    // With 711 at 5000 and the other two at 0, both 712 and 713 get the entered zero; with no cost
    // at all they stay at 0.
    for (int field : labels)
        if (sums[field] == 0)
            sums[field] = A::EnteredZeroAmount;
}

// Totals for SetDeprLabel, kept apart from the schedule sums because they split assets only into
// intangible and other, while the schedule also splits by cost and by motor vehicle.
struct TLabelAmounts {
    TAmount acquiredCost;
    TAmount intangibleCost;
    TAmount disposedTermination;
    TAmount intangibleTermination;
};

// Adds the assets of one worksheet kind to both sets of totals. Acquisition and disposal are
// tested separately, so an asset bought and sold within the year counts in both.
void AddAssetsOfTheYear(int kind, TCapitalAllowanceSums& sums, TLabelAmounts& labels)
{
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        Load(kind, number);
        const QString type = GetFieldStr(1116);
        if (InIncomeYear(711)) {
            const TAmount cost = A::Raw(746);
            const bool selfAssessed = FieldChecked(1127);
            const bool other = type == cOtherThanMotorVehicles || type == cBuildings;
            if (other || type == cIntangible) {
                (other ? labels.acquiredCost : labels.intangibleCost) += cost;
                // A cost of 999 goes to 711 and one of exactly 1000 to 712. Motor vehicles go to
                // 713 whatever they cost.
                sums[cost < LowCostLimit ? 711 : 712] += cost;
                // 716 repeats a part of 711 and 712, as 717 does of 713; it is not a further cost.
                if (selfAssessed)
                    sums[716] += cost;
            } else if (type == cMotorVehicles) {
                labels.acquiredCost += cost;
                sums[713] += cost;
                if (selfAssessed)
                    sums[717] += cost;
            }
        }
        // Buildings count among the acquisitions above but not among the terminations.
        if (InIncomeYear(717) && type != cBuildings)
            (type == cIntangible ? labels.intangibleTermination : labels.disposedTermination) += A::Raw(718);
    }
    MarkEmptyCostLabels(sums);
}

// Reads pool worksheet 1 only. The first three amounts are added to what the asset worksheets
// gave, while the schedule's own pool fields are simply set, so this runs once for each set of
// sums.
void AddLowValuePool(TCapitalAllowanceSums& sums, TLabelAmounts& labels)
{
    Load(LowValuePoolWorksheetKind, 1);
    sums[711] += A::Raw(715);
    labels.acquiredCost += A::Raw(715);
    labels.disposedTermination += A::Raw(718);
    sums[734] = A::Raw(712);
    sums[727] = A::Raw(715);
    sums[728] = A::Raw(713);
    sums[735] = A::Raw(716);
    sums[729] = A::Raw(724);
    sums[736] = A::Raw(718);
}

void AddDeductionWorksheets(TCapitalAllowanceSums& sums)
{
    for (int kind : {ProjectPoolWorksheetKind, 602, 605}) {
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number) {
            Load(kind, number);
            ++sums.RecordCount;
            sums[738] += A::V(730);
            sums[739] += A::V(720);
            sums[740] += A::V(724);
            sums[741] += A::V(725);
            sums[742] += A::V(726);
        }
    }
}

// Keeps a pair of boxes exclusive: one is ticked and the other always unticked, so no answer from
// an earlier run survives.
void SetBoxes(bool first, int firstBox, int secondBox)
{
    if (first) {
        SetFieldChecked(firstBox);
        SetFieldUnchecked(secondBox);
    } else {
        SetFieldChecked(secondBox);
        SetFieldUnchecked(firstBox);
    }
}

void StoreSchedule(const TCapitalAllowanceSums& sums)
{
    CreateWorksheet(CapitalAllowancesWorksheetKind, 1);
    // The worksheets summed before used the same field numbers, so the whole range is emptied
    // before writing. Fields without a sum, such as 723 to 726, then stay empty.
    for (int field = 711; field <= 744; ++field)
        ClearField(field);
    SetFieldStr(WorksheetTitleField, QStringLiteral("Capital allowances schedule 2015"));
    for (int field : {711, 712, 713, 716, 717, 718, 719, 720, 721, 722, 727, 728, 729, 732, 733, 734, 735, 736, 738,
                      739, 740, 741, 742})
        A::SetAmount(field, sums[field]);
    SetFieldVal(TCapitalAllowanceSums::RecordCountField, sums.RecordCount);
    SetFieldVal(743, 0);
    SetFieldVal(744, 0);

    // Any self-assessed cost ticks 715; costs without one tick 714; with no costs neither box is
    // ticked.
    if (sums[716] > 0 || sums[717] > 0) {
        SetBoxes(true, 715, 714);
    } else if (sums[711] > 0 || sums[712] > 0 || sums[713] > 0) {
        SetBoxes(true, 714, 715);
    } else {
        SetFieldUnchecked(714);
        SetFieldUnchecked(715);
    }
    // Unlike the pair above, this question always gets an answer: 730 is ticked when both sums are
    // zero.
    SetBoxes(sums[732] > 0 || sums[733] > 0, 731, 730);
    FreeWorksheet(CapitalAllowancesWorksheetKind, 1);
}

} // namespace CalcDepreciationUnit

void CalcBusinessDepn()
{
    namespace A = CalcAmounts;
    using A::V;
    A::SetAmount(1367, V(1454) + V(1456) + V(1388) + V(952) - V(1359));
    A::SetAmount(1368, V(1455) + V(1457) + V(1389) + V(953) - V(1360));
    if (FieldChecked(2577)) {
        // The figures come from the worksheets: the accounts' entered zeros become 0.
        for (int field = 1359; field <= 1362; ++field)
            A::SetAmount(field, V(field));
        A::SetAmount(336, V(1363) + V(1377) + V(1379) + V(1381));
        A::SetAmount(337, V(1364) + V(1378) + V(1380) + V(1382));
        // Here 336 is exactly the sum of the worksheet figures, so the longer formula of the other
        // branch would cancel down to this difference.
        A::SetAmount(1369, V(1361) - V(1365));
        A::SetAmount(1370, V(1362) - V(1366));
        A::SetAmount(1342, A::Raw(1379) + A::Raw(1380));
        A::SetAmount(1343, A::Raw(1381) + A::Raw(1382));
        A::SetAmount(1344, A::Raw(1383) + A::Raw(1384));
    } else {
        // What the accounts claim beyond the worksheets: 10000 in 336 against worksheet figures of
        // 8500, with 1361 and 1365 at zero, gives 1500.
        A::SetAmount(1369, V(336) + V(1361) - V(1365) - V(1379) - V(1381) - V(1377) - V(1363));
        A::SetAmount(1370, V(337) + V(1362) - V(1366) - V(1380) - V(1382) - V(1378) - V(1364));
        ClearField(LowCostAssetPoolDeductionField);
        ClearField(GeneralPoolDeductionField);
        ClearField(1344);
    }
    // The totals read 1367 to 1370 as just stored, so they must come last.
    A::SetAmount(361, A::Raw(1367) + A::Raw(1371));
    A::SetAmount(362, A::Raw(1368) + A::Raw(1372));
    A::SetAmount(374, A::Raw(1369) + A::Raw(1373));
    A::SetAmount(375, A::Raw(1370) + A::Raw(1374));
}

void SetDepreciationActionCode()
{
    namespace U = CalcDepreciationUnit;
    QString code;
    // A code needs both a positive expense and a "Y" in at least one of the two fields.
    const bool claimed = IsGreaterThanZero(DepreciationExpensesField) && (GetFieldStr(1446) == QLatin1String("Y") ||
                                                    GetFieldStr(1443) == QLatin1String("Y"));
    if (claimed) {
        const bool general = U::AnyAboveZero({1363, 1364, 1378, 1377});
        const bool smallBusiness = U::AnyAboveZero({1380, 1379, 1382, 1381, 1384, 1383});
        // General depreciation alone leaves the code empty, and the empty text is still written so
        // that an earlier code does not remain.
        if (smallBusiness)
            code = general ? QStringLiteral("M") : QStringLiteral("S");
    }
    SetFieldStr(2009, code);
}

void BuildSchedulePS()
{
    namespace U = CalcDepreciationUnit;
    // Lines have six cells: record type, ABN, tax withheld, amount, payment code and name. The new
    // list is built complete and then replaces the stored one, even when no payer was found.
    auto schedule = std::make_unique<QStringList>();
    using PSI = AttributedPersonalServicesIncomeGrid;
    if (const QStringList* list = GetFieldLst(PSI::Field); list && GetFieldVal(AttributedPsiField) > 0)
        U::AddPayers(*schedule, list, PSI::Cells, PSI::TaxWithheld, false, [](const auto& cell) {
            // The code is always "A" here, so it must not count as content; otherwise a blank row
            // would be kept.
            return QStringList{QStringLiteral("P"), U::ABNText(cell(PSI::PayerABN)), cell(PSI::TaxWithheld).trimmed(),
                               cell(PSI::AttributedPSI).trimmed(), QStringLiteral("A"),
                               cell(PSI::PayerName).trimmed().left(U::AttributedPayerNameLength)};
        });
    // Tested against zero rather than for a positive amount, so a net loss still lists its payers.
    if (const QStringList* list = GetFieldLst(466); list && GetFieldVal(NetPsiField) != 0)
        U::AddPayers(*schedule, list, 5, 4, true, [](const auto& cell) {
            return QStringList{QStringLiteral("P"), U::ABNText(cell(0)), cell(4).trimmed(), cell(3).trimmed(),
                               cell(2).left(1), cell(1).trimmed()};
        });
    if (const QStringList* list = GetFieldLst(592))
        U::AddPayers(*schedule, list, 7, 6, true, [](const auto& cell) {
            return QStringList{QStringLiteral("B"), U::ABNText(cell(0)), cell(6).trimmed(), cell(5).trimmed(),
                               cell(2).left(1), cell(1).trimmed()};
        });
    CalcAmounts::StoreList(PaymentSummaryScheduleField, std::move(schedule));
}

void GetDepnValuesforSchedule(int kind, TCapitalAllowanceSums& sums)
{
    namespace U = CalcDepreciationUnit;
    namespace A = CalcAmounts;
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        U::Load(kind, number);
        const QString type = GetFieldStr(1116);
        // Runs before anything is added, so a building leaves all the sums untouched.
        if (type == U::cBuildings)
            continue;
        sums[718] += A::Raw(719) - A::Raw(728);
        sums[719] += A::Raw(720);
        // Box 745 takes precedence: with both boxes ticked the amount goes to 720 only.
        if (FieldChecked(745))
            sums[720] += A::Raw(725);
        else if (FieldChecked(1115))
            sums[721] += A::Raw(725);
        // Converted worksheet by worksheet, so the result can differ from converting the total
        // once.
        sums[722] += A::WholeDollars(A::Raw(726));
        if (FieldChecked(1125)) {
            if (type == U::cMotorVehicles)
                sums[733] += A::Raw(716);
            else if (type == U::cOtherThanMotorVehicles)
                sums[732] += A::Raw(716);
        }
    }
}

void GetBusinessAssetValues()
{
    namespace U = CalcDepreciationUnit;
    namespace A = CalcAmounts;

    const bool incomePresent = IsNotNULL(NetPrimaryProductionBusinessIncomeField) || IsNotNULL(NetNonPrimaryProductionBusinessIncomeField);
    bool required = false;
    // A low value pool is enough by itself; the other worksheets count only when one of the two
    // net business income fields is filled.
    if (WorksheetExist(LowValuePoolWorksheetKind)) {
        required = true;
    } else {
        bool decided = false;
        for (int kind = U::FirstBusinessDeductionKind; kind <= U::LastBusinessDeductionKind && !decided; ++kind)
            if (WorksheetExist(kind)) {
                required = incomePresent;
                decided = true;
            }
        if (!decided)
            required = WorksheetExist(ProjectPoolWorksheetKind) && incomePresent;
    }
    // Only ever raised here: a flag that is already set stays set even when nothing requires it
    // now.
    if (!BusinessAssetsEntered)
        BusinessAssetsEntered = required;

    const bool scheduleNeeded = ScheduleBLReqd();
    TCapitalAllowanceSums sums;
    U::TLabelAmounts labels;
    if (BusinessAssetsEntered) {
        U::AddAssetsOfTheYear(U::GeneralDepreciationWorksheetKind, sums, labels);
        U::AddAssetsOfTheYear(BusinessDepreciationWorksheetKind, sums, labels);
        U::AddLowValuePool(sums, labels);
    }
    // With box 2379 ticked the four labels keep what they hold. Otherwise they are set even when
    // no business assets were summed.
    if (!FieldChecked(2379))
        SetDeprLabel(A::ToDollars(labels.intangibleCost), A::ToDollars(labels.acquiredCost),
                     A::ToDollars(labels.intangibleTermination), A::ToDollars(labels.disposedTermination));

    if (scheduleNeeded && BusinessAssetsEntered) {
        // The schedule also covers work-related and rental assets, which the labels and the
        // acquisition costs above leave out.
        for (int kind : {WorkDepreciationWorksheetKind, U::GeneralDepreciationWorksheetKind,
                         BusinessDepreciationWorksheetKind})
            GetDepnValuesforSchedule(kind, sums);
        for (int kind = FirstRentalDepreciationWorksheetKind; kind <= LastRentalDepreciationWorksheetKind; ++kind)
            GetDepnValuesforSchedule(kind, sums);
        U::AddDeductionWorksheets(sums);
        U::StoreSchedule(sums);
    }
    // When the schedule is needed but no business assets are entered, neither branch runs and the
    // stored schedule stays as it is.
    if (!scheduleNeeded)
        ClearField(U::ScheduleListField);
}
