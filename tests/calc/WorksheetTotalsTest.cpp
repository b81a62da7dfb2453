#include "calc/CalcHooksInstall.h"
#include "calc/CalcNeighbourHooks.h"
#include "calc/CalcWorksheetTotals.h"
#include "CalcTotalsTestSupport.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace WorksheetTotalsTestUnit {

using CalcTotalsTestSupport::AddRecord;
using CalcTotalsTestSupport::SetGrid;
using CalcTotalsTestSupport::StoredValue;

constexpr double EZ = EnteredZero;
constexpr int Rental = RentalPropertyWorksheetKind;

bool ScratchFieldsEmpty()
{
    for (int field = 710; field <= 749; ++field)
        if (FieldType(field) != dtNone)
            return false;
    for (int field = 1100; field <= 1199; ++field)
        if (FieldType(field) != dtNone)
            return false;
    return true;
}

TEST(RentalProperties, SharesSummedOverSeveralProperties)
{
    // Interest (1113) and capital works (1119) have their own labels; the rest is other.
    AddRecord(Rental, {{717, 10000}, {718, 500}, {1100, 5000}, {1101, 250}, {1105, 100}, {1113, 2000},
                       {1119, 300}, {1130, 50}});
    AddRecord(Rental, {{1100, 3000.55}, {1106, 200.25}});
    ProcessWorksheet(Rental);

    EXPECT_EQ(GetFieldVal(195), 8250.55);
    EXPECT_EQ(GetFieldVal(196), 2000);
    EXPECT_EQ(GetFieldVal(197), 300);
    EXPECT_EQ(GetFieldVal(198), 350.25);
    EXPECT_EQ(GetFieldVal(199), 5600.3);
    EXPECT_EQ(StoredValue(Rental, 1, 743), 500);
    EXPECT_EQ(StoredValue(Rental, 1, 719), 10500);
    EXPECT_EQ(StoredValue(Rental, 1, 1103), 5250);
    EXPECT_EQ(StoredValue(Rental, 1, 740), 2800);
    EXPECT_EQ(StoredValue(Rental, 2, 740), 2800.3);
    EXPECT_TRUE(ScratchFieldsEmpty());

    // Recomputed from scratch on every call.
    ProcessWorksheet(Rental);
    EXPECT_EQ(GetFieldVal(195), 8250.55);
}

TEST(RentalProperties, SharesEnteredAsZeroStayEntered)
{
    AddRecord(Rental, {{1100, EZ}, {1101, EZ}, {1102, EZ}, {1107, EZ}});
    ProcessWorksheet(Rental);
    EXPECT_EQ(StoredValue(Rental, 1, 1103), EZ);
    EXPECT_EQ(StoredValue(Rental, 1, 740), EZ);
    EXPECT_EQ(GetFieldVal(195), EZ);
    EXPECT_EQ(GetFieldVal(198), EZ);
    EXPECT_EQ(GetFieldVal(199), EZ);
    EXPECT_TRUE(IsNULL(196));

    // No properties: the labels read 0.
    FreeFields(true);
    SetFieldVal(195, 70);
    ProcessWorksheet(Rental);
    EXPECT_TRUE(IsNULL(195));
    EXPECT_EQ(FieldType(199), dtCurrency);
}

TEST(DeductionWorksheets, ProjectPoolAndBusinessDeductions)
{
    SetGrid(447, 8, {{QStringLiteral("Payer"), QStringLiteral("100")}});
    SetFieldVal(1304, 5);
    SetFieldVal(1375, 9);
    ProcessWorksheet(ProjectPoolWorksheetKind);
    EXPECT_EQ(GetFieldVal(1304), 0);
    EXPECT_EQ(GetFieldVal(1375), 0);
    // The other-income totals are recomputed with the proceeds.
    EXPECT_EQ(GetFieldStr(202), QStringLiteral("Lump sum payments in arrears"));

    AddRecord(ProjectPoolWorksheetKind, {{715, 40}, {718, 10}, {719, 5.5}});
    AddRecord(ProjectPoolWorksheetKind, {{715, EZ}, {718, 1}});
    ProcessWorksheet(ProjectPoolWorksheetKind);
    EXPECT_EQ(GetFieldVal(1304), 40);
    EXPECT_EQ(GetFieldVal(1375), 16.5);
    EXPECT_EQ(GetFieldStr(202), QStringLiteral("See Attachments"));
    EXPECT_EQ(GetFieldVal(203), 116.5);

    AddRecord(602, {{715, 12}, {718, 3}});
    AddRecord(605, {{715, 7}, {719, 2}});
    ProcessWorksheet(602);
    ProcessWorksheet(605);
    EXPECT_EQ(GetFieldVal(1233), 12);
    EXPECT_EQ(GetFieldVal(1666), 3);
    EXPECT_EQ(GetFieldVal(1234), 7);
    EXPECT_EQ(GetFieldVal(1667), 2);
}

TEST(DepreciationWorksheets, WorkRelated)
{
    AddRecord(WorkDepreciationWorksheetKind, {{719, 50}, {720, 10}, {725, 100}});
    AddRecord(WorkDepreciationWorksheetKind, {{725, 20.5}});
    ProcessWorksheet(WorkDepreciationWorksheetKind);
    EXPECT_TRUE(WorkDepreciationEntered);
    EXPECT_EQ(GetFieldVal(927), 50);
    EXPECT_EQ(GetFieldVal(928), 10);
    EXPECT_EQ(GetFieldVal(929), 120.5);
    EXPECT_EQ(GetFieldVal(951), 130.5);
    // The assessable amount is a profit on sale shown as other income.
    EXPECT_EQ(GetFieldVal(549), 50);
    EXPECT_EQ(GetFieldStr(202), QStringLiteral("Profit on sale of work related asset"));

    FreeFields(true);
    ProcessWorksheet(WorkDepreciationWorksheetKind);
    EXPECT_FALSE(WorkDepreciationEntered);
}

TEST(DepreciationWorksheets, BusinessAmountsCountFromTheFirstRecordWithAnAmount)
{
    constexpr int Kind = BusinessDepreciationWorksheetKind;
    AddRecord(Kind, {{1143, 7}, {1121, EZ}});
    AddRecord(Kind, {{725, 500}, {1143, 10}, {1147, 400}});
    AddRecord(Kind, {{1148, 50}});
    ProcessWorksheet(Kind);
    EXPECT_TRUE(BusinessAssetsEntered);
    EXPECT_EQ(GetFieldVal(929), 500);
    EXPECT_EQ(GetFieldVal(952), 10);
    EXPECT_EQ(GetFieldVal(1363), 400);
    EXPECT_EQ(GetFieldVal(1364), 50);

    ClearWorksheetProcessingFlags();
    EXPECT_FALSE(BusinessAssetsEntered);
}

TEST(DepreciationWorksheets, RentalPropertyBuildingsApart)
{
    constexpr int Kind = FirstRentalDepreciationWorksheetKind;
    AddRecord(Kind, {{725, 1000}}, {{1116, "Buildings"}});
    AddRecord(Kind, {{725, 300}, {720, 20}, {719, 5}}, {{1116, "Other than motor vehicles"}});
    ProcessWorksheet(Kind);
    EXPECT_TRUE(RentalDepreciationEntered);
    EXPECT_EQ(GetFieldVal(929), 1300);
    EXPECT_EQ(GetFieldVal(928), 20);
    EXPECT_EQ(GetFieldVal(927), 5);
    EXPECT_EQ(GetFieldVal(2174), 1000);
    EXPECT_EQ(GetFieldVal(2173), 320);

    ProcessWorksheet(LastRentalDepreciationWorksheetKind);
    EXPECT_FALSE(RentalDepreciationEntered);
    EXPECT_EQ(GetFieldVal(2174), 0);
}

TEST(ProcessWorksheetDispatch, OtherKindsAndTheInstalledHooks)
{
    int upp = 0;
    CalcNeighbourHooks().ProcessUPPAusPensionWorksheet = [&] { ++upp; };
    ProcessWorksheet(1486);
    EXPECT_EQ(upp, 1);

    // A kind without totals only empties the scratch fields.
    SetFieldVal(1150, 3);
    ProcessWorksheet(2);
    EXPECT_TRUE(ScratchFieldsEmpty());

    // Core reaches the totals through its hooks once they are installed.
    InstallCalcHooks();
    AddRecord(Rental, {{1100, 250}});
    CalcHooks().ProcessWorksheet(Rental);
    EXPECT_EQ(GetFieldVal(195), 250);

    AddRecord(799, {{711, 100}});
    CalcHooks().CalculateTotalsForManagedFunds();
    EXPECT_EQ(GetFieldVal(1551), 100);
    ProcessWorksheet(799);
    EXPECT_EQ(GetFieldVal(1551), 100);

    BusinessAssetsEntered = true;
    CalcHooks().ClearWorksheetProcessingFlags();
    EXPECT_FALSE(BusinessAssetsEntered);
}

} // namespace WorksheetTotalsTestUnit
