/*
 * Rebuilds the totals that come from worksheets, one kind of worksheet per call. ProcessWorksheet
 * picks the routine by kind; the routines here load records one after another, numbered from 1,
 * into the field store and add their amounts up. Records of a kind are read through the same field
 * numbers, so one record's amounts must be taken before the next is loaded. Running totals are
 * held partly in local sums and partly in total fields, which are zeroed before the loop.
 */
#include "calc/CalcWorksheetTotals.h"

#include "calc/CalcAmounts.h"
#include "calc/CalcIncomeTotals.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcNeighbourHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <initializer_list>
#include <utility>

// These flags outlive the call: each is reset when a run for its own kind of worksheet starts, so
// it tells of the latest run.
bool WorkDepreciationEntered = false;
bool BusinessAssetsEntered = false;
bool RentalDepreciationEntered = false;

namespace CalcWorksheetTotalsUnit {

namespace A = CalcAmounts;
using A::TAmount;

constexpr int BusinessDeductionsPPKind = 602;
constexpr int BusinessDeductionsNPPKind = 605;
constexpr int UPPAusPensionKind = 1486;

// The amounts of a depreciation worksheet that show something was entered.
constexpr int DepreciationEntries[] = {719, 1121, 1123, 728, 1122, 720, 725, 1106, 1103};

bool AnyNotNull(std::initializer_list<int> fields)
{
    for (int field : fields)
        if (IsNotNULL(field))
            return true;
    return false;
}

TAmount SumV(int first, int last)
{
    TAmount sum;
    for (int field = first; field <= last; ++field)
        sum += A::V(field);
    return sum;
}

void SetZero(std::initializer_list<int> fields)
{
    for (int field : fields)
        SetFieldVal(field, 0);
}

// Both amounts are read as stored, so the mark of an entered zero stays in the sum, where A::V
// would count it as 0.
void AddRaw(int total, int field)
{
    A::SetAmount(total, A::Raw(total) + A::Raw(field));
}

void Load(int kind, int number)
{
    FillWorksheet(WorksheetList(kind), number);
}

// One rental property: its own totals, then its shares added to the return's rent.
void AddRentalProperty()
{
    // Field 743 has to come first because 719 includes it: 717 = 100, 718 = 20 and 742 = 5 give
    // 743 = 25 and 719 = 125.
    A::SetAmount(743, A::V(718) + A::V(742));
    A::SetAmount(719, A::V(717) + A::V(743));
    if (IsNotNULL(717) && IsNULL(719))
        A::SetAmount(719, A::EnteredZeroAmount);

    A::SetAmount(1103, A::V(1100) + A::V(1101) + A::V(1102));
    if (IsNULL(1103) && AnyNotNull({1100, 1101, 1102}))
        A::SetAmount(1103, A::EnteredZeroAmount);

    A::SetAmount(739, SumV(720, 738));

    // Interest (1113) and capital works (1119) have labels of their own.
    const TAmount other = SumV(1105, 1122) + A::V(1130) - A::V(1113) - A::V(1119);
    // The range 1105 to 1122 takes in 1113 and 1119, so other has already had them removed; they
    // are subtracted here once each.
    const TAmount net = A::V(1103) - other - A::V(1113) - A::V(1119);
    // Income of 1,000 against 200 other, 300 interest and 500 capital works nets to 0, and the
    // entered zero keeps that result from looking empty. Without income a plain 0 is stored.
    A::SetAmount(740, A::Raw(1103) > 0 && net == 0 ? A::EnteredZeroAmount : net);

    A::SetAmount(195, A::V(RentalGrossRentField) + A::V(1103));
    if (IsNULL(RentalGrossRentField) && IsNotNULL(1103))
        A::SetAmount(195, A::EnteredZeroAmount);
    const std::pair<int, int> ownLabels[] = {{1113, 196}, {1119, 197}};
    for (const auto& [share, total] : ownLabels) {
        // A property with no entry for the label must not turn an untouched total into an entered
        // zero.
        if (IsNULL(share))
            continue;
        A::SetAmount(total, A::V(total) + A::V(share));
        if (IsNULL(total))
            A::SetAmount(total, A::EnteredZeroAmount);
    }

    A::SetAmount(198, A::Raw(198) + other);
    // The list leaves out 1113 and 1119: an entry in those alone does not mark the other
    // deductions as entered.
    if (IsNULL(RentalOtherDeductionsField) && (AnyNotNull({1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1114, 1115, 1116, 1117, 1118,
                                    1120, 1121, 1122, 1130})))
        A::SetAmount(198, A::EnteredZeroAmount);

    // Worked out afresh from the running totals after each property, not added up, so it is final
    // after the last one.
    A::SetAmount(RentalNetRentField, A::V(RentalGrossRentField) - (A::V(RentalInterestDeductionsField) + A::V(RentalCapitalWorksField) + A::V(RentalOtherDeductionsField)));
    if (IsNotNULL(RentalGrossRentField) && IsNULL(RentalNetRentField))
        A::SetAmount(RentalNetRentField, A::EnteredZeroAmount);
}

void ProcessRentalProperties()
{
    // The loop adds to what these fields hold; without the reset a second run would count the
    // properties twice.
    SetZero({195, 196, 197, 198, 199});
    const int count = WorkSheetRecCount(RentalPropertyWorksheetKind);
    for (int number = 1; number <= count; ++number) {
        Load(RentalPropertyWorksheetKind, number);
        AddRentalProperty();
        FreeWorksheet(RentalPropertyWorksheetKind, number);
    }
}

void ClearDepreciationTotals()
{
    // Work, business and rental depreciation share these three fields, so they describe the kind
    // processed last and must be read before another kind is run.
    SetZero({DepreciationAssessableTotalField, DepreciationDeductibleTotalField, DepreciationDeclineTotalField});
}

// Running totals of one depreciation record into the depreciation total fields.
void AddDepreciationTotals(TAmount& deductible)
{
    AddRaw(DepreciationAssessableTotalField, 719);
    AddRaw(DepreciationDeductibleTotalField, 720);
    // The sum lives in the caller's variable, which must start at 0 and be passed again for each
    // record; the field only receives a copy.
    deductible += A::Raw(725);
    A::SetAmount(DepreciationDeclineTotalField, deductible);
}

void ProcessWorkDepreciation()
{
    WorkDepreciationEntered = false;
    ClearDepreciationTotals();
    TAmount deductible;
    const int count = WorkSheetRecCount(WorkDepreciationWorksheetKind);
    for (int number = 1; number <= count; ++number) {
        Load(WorkDepreciationWorksheetKind, number);
        AddDepreciationTotals(deductible);
        A::SetAmount(549, A::Raw(DepreciationAssessableTotalField));
        CalculateOtherIncome();
        if (!WorkDepreciationEntered)
            for (int field : DepreciationEntries)
                if (GetFieldVal(field) > 0)
                    WorkDepreciationEntered = true;
        // Both fields are already running totals, so the result is assigned, not added. Records
        // with 725 = 300 and 720 = 50, then 725 = 200 and 720 = 0, end at 500 + 50 = 550.
        if (WorkDepreciationEntered)
            A::SetAmount(WorkDeclineInValueField, A::Raw(DepreciationDeclineTotalField) + A::Raw(DepreciationDeductibleTotalField));
    }
}

void ProcessBusinessDepreciation()
{
    if (WorksheetExist(LowValuePoolWorksheetKind)) {
        Load(LowValuePoolWorksheetKind, 1);
        FreeWorksheet(LowValuePoolWorksheetKind, 1);
    }
    BusinessAssetsEntered = false;
    ClearDepreciationTotals();
    // Without a business depreciation worksheet these six fields keep what they hold.
    if (WorksheetExist(BusinessDepreciationWorksheetKind))
        SetZero({952, 953, 1363, 1364, 1365, 1366});
    TAmount deductible;
    const int count = WorkSheetRecCount(BusinessDepreciationWorksheetKind);
    for (int number = 1; number <= count; ++number) {
        Load(BusinessDepreciationWorksheetKind, number);
        AddDepreciationTotals(deductible);
        if (!BusinessAssetsEntered)
            for (int field : DepreciationEntries)
                if (A::V(field) > 0)
                    BusinessAssetsEntered = true;
        // Tested after this record's own entries are checked, so the first record with an amount
        // above 0 is itself added.
        if (BusinessAssetsEntered) {
            // Profit, loss and decline in value, primary production then the rest.
            AddRaw(952, 1143);
            AddRaw(953, 1144);
            AddRaw(1365, 1145);
            AddRaw(1366, 1146);
            AddRaw(1363, 1147);
            AddRaw(1364, 1148);
        }
    }
}

// Project pool (16) and business deductions (602, 605): the deductions into the first
// field, the amounts shown as income into the second.
void ProcessDeductionWorksheets(int kind, int deductionField, int incomeField)
{
    TAmount deductions;
    TAmount income;
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        Load(kind, number);
        deductions += A::V(715);
        income += A::V(718) + A::V(719);
    }
    // Stored once after the loop, so the fields need no reset and no records gives 0 in both.
    // Records with 715 = 400, 718 = 50, 719 = 10 and then 715 = 100 alone store 500 and 60.
    A::SetAmount(deductionField, deductions);
    A::SetAmount(incomeField, income);
}

void ProcessRentalDepreciation(int kind)
{
    RentalDepreciationEntered = false;
    ClearDepreciationTotals();
    SetZero({2173, 2174});
    TAmount deductible;
    TAmount others;
    TAmount buildings;
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        Load(kind, number);
        AddDepreciationTotals(deductible);
        const TAmount claimed = A::Raw(725) + A::Raw(720);
        // Only this exact text, capital included, counts as buildings; an empty or different type
        // goes to the others.
        if (GetFieldStr(1116) == QLatin1String("Buildings"))
            buildings += claimed;
        else
            others += claimed;
        A::SetAmount(2173, others);
        A::SetAmount(2174, buildings);
        RentalDepreciationEntered = WorksheetExist(kind);
    }
}

} // namespace CalcWorksheetTotalsUnit

void ProcessWorksheet(int kind)
{
    namespace U = CalcWorksheetTotalsUnit;
    InitFieldMaps();
    switch (kind) {
    case RentalPropertyWorksheetKind:
        U::ProcessRentalProperties();
        break;
    case WorkDepreciationWorksheetKind:
        U::ProcessWorkDepreciation();
        break;
    case BusinessDepreciationWorksheetKind:
        U::ProcessBusinessDepreciation();
        break;
    case ProjectPoolWorksheetKind:
        U::ProcessDeductionWorksheets(kind, 1304, 1375);
        // Has to follow the pool's totals, because the proceeds just stored in 1375 belong to
        // other income.
        CalculateOtherIncome();
        break;
    case U::BusinessDeductionsPPKind:
        U::ProcessDeductionWorksheets(kind, 1233, 1666);
        break;
    case U::BusinessDeductionsNPPKind:
        U::ProcessDeductionWorksheets(kind, 1234, 1667);
        break;
    case ManagedFundWorksheetKind:
        CalculateTotalsForManagedFunds();
        break;
    case U::UPPAusPensionKind:
        CalcNeighbourHooks().ProcessUPPAusPensionWorksheet();
        break;
    default:
        // Rental depreciation covers a range of kinds, which one case label cannot name; a kind
        // outside it and not listed above is ignored.
        if (kind >= FirstRentalDepreciationWorksheetKind && kind <= LastRentalDepreciationWorksheetKind)
            U::ProcessRentalDepreciation(kind);
        break;
    }
    // Reached for ignored kinds too, since the cases break and do not return; a return in a case
    // would skip it.
    InitFieldMaps();
}

void ClearWorksheetProcessingFlags()
{
    // The work and rental flags stay as their last runs left them.
    BusinessAssetsEntered = false;
}
