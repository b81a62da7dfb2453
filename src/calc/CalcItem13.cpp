/*
 * Turns the partnership and trust grids' totals into fields of the return, then joins the trust
 * amounts with the managed-fund amounts. SetPartnershipsFields receives its totals as arguments,
 * while SetTrustsFields adds up the grid itself; both store their results first and then call
 * CalculateManagedFunds. Its steps pass nothing to each other directly: they read the stored
 * fields and write the joined ones, so a field must be stored before the step that reads it. A
 * zero the user entered is kept apart from nothing entered by the marker value EnteredZero, which
 * the distribution amounts carry into their fields.
 */
#include "calc/CalcItem13.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcNeighbourHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <cmath>
#include <memory>

namespace CalcItem13Unit {

// The list is flat, so the cell count must match the grid's real row width; a wrong count makes
// the column tests read cells of other columns.
constexpr int PartnershipsList = 894;
constexpr int PartnershipsCells = 23;
constexpr int TrustsList = TrustsGrid::Field;
constexpr int TrustsCells = TrustsGrid::Cells;
constexpr int PPAmountColumn = 1;
constexpr int NPPAmountColumn = 2;
constexpr int PartnershipTFNWithheldCloselyHeldTrustsColumn = 13;

constexpr int ScheduleField = 410;
constexpr int TrustScheduleField = 1574;
constexpr int ManagedFundScheduleField = 1563;

double V(int field) { return GetFieldVal(field, true); }

using MoneyMath::Amount4;

// Within half a cent of the entered zero: a total made of entered zeros.
bool NearEnteredZero(double x) { return std::fabs(x - EnteredZero) < 0.005; }
// The sign is dropped first, so a total just below zero is treated like one just above it.
bool MagnitudeNearEnteredZero(double x) { return NearEnteredZero(std::fabs(x)); }

// For amounts where an entered zero need not stay distinct; the two distribution amounts bypass
// this and are stored as they are.
void SetZ(int field, double x) { SetFieldVal(field, ZeroIfZeroValue(x)); }

// Text that does not parse as a number counts as 0, so it never passes for an amount.
double CurrencyValue(const QString& text) { return Amount4(StrToFloatDef(text, 0)); }

// Cell i belongs to column i % cellsPerRow: with 23 cells a row, column 1 is cells 1, 24, 47 and
// so on. Empty cells are skipped before the test runs, and a missing list or a row width of zero
// or less gives false, which also keeps the remainder from dividing by zero.
template <class TTest>
bool AnyCellOfColumn(int listField, int column, int cellsPerRow, TTest test)
{
    const QStringList* list = GetFieldLst(listField);
    if (IsNULL(listField) || !list || cellsPerRow <= 0)
        return false;
    for (int i = 0; i < int(list->size()); ++i)
        if (i % cellsPerRow == column && !list->at(i).isEmpty() && test(list->at(i)))
            return true;
    return false;
}

// The trusts grid's column total; a column of only zero entries totals the entered zero.
double TrustTotal(const TQarnGrid& grid, const char* descriptor)
{
    // The column is found by its text, so a descriptor has to match the grid definition exactly,
    // spaces included; the compiler cannot catch a misspelt one.
    const int column = TQarnGridColumnDef::GetColumnNum(QString::fromLatin1(descriptor), TGridId::TrustsGrid);
    return Amount4(grid.ColSum(column, false));
}

} // namespace CalcItem13Unit

void SetPartnershipsFields(double PPAmount, double NPPAmount, double PPLandcareExpenses, double PPNCL, double PPOther,
                           double NPPLandcareExpenses, double NPPNCLFromLastYear, double NPPOther, double TFNCredit,
                           double ShareOfImpCredit, double ShareOfTFNAmount, double FRWCredit,
                           double NationalRentalAffordabilitySchemeTaxOffset)
{
    namespace U = CalcItem13Unit;
    // A total that only holds entered zeros shows as entered, unless nothing at all was
    // entered for the distribution and its deductions.
    double pp = U::MagnitudeNearEnteredZero(PPAmount) ? EnteredZero : PPAmount;
    // The total alone cannot tell an entered zero from an empty column, or from amounts that
    // cancel out such as 500 and -500, so the cells themselves are checked. Cancelling amounts
    // keep the entered zero.
    if (U::MagnitudeNearEnteredZero(PPAmount) &&
        !GridColumnContainsNonZeroValue(U::PartnershipsList, U::PPAmountColumn, U::PartnershipsCells) &&
        U::NearEnteredZero(PPLandcareExpenses) && U::NearEnteredZero(PPNCL) && U::NearEnteredZero(PPOther))
        pp = 0;

    double npp = U::MagnitudeNearEnteredZero(NPPAmount) ? EnteredZero : NPPAmount;
    // Stricter than the primary production case: field 2845 must also be null and the credit and
    // TFN shares near zero before the amount drops to a plain 0.
    if (U::MagnitudeNearEnteredZero(NPPAmount) &&
        !GridColumnContainsNonZeroValue(U::PartnershipsList, U::NPPAmountColumn, U::PartnershipsCells) &&
        U::NearEnteredZero(NPPLandcareExpenses) && U::NearEnteredZero(NPPNCLFromLastYear) &&
        U::NearEnteredZero(NPPOther) && IsNULL(2845) && U::NearEnteredZero(ShareOfImpCredit) &&
        U::NearEnteredZero(ShareOfTFNAmount)) {
        // This column's total is not among the arguments, so the grid is built for it, and only
        // once all the other conditions hold.
        const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::PartnershipsGrid);
        if (grid->ColSum(U::PartnershipTFNWithheldCloselyHeldTrustsColumn, false) == 0)
            npp = 0;
    }

    SetFieldVal(PrimaryProductionPartnershipsField, pp);
    SetFieldVal(151, npp);
    U::SetZ(820, PPLandcareExpenses);
    U::SetZ(1226, PPNCL);
    // Each part goes through ZeroIfZeroValue before the addition, so the marker does not leak into
    // the sum: 100 and 50 give 150.
    SetFieldVal(419, U::Amount4(ZeroIfZeroValue(PPOther) + ZeroIfZeroValue(PPNCL)));
    U::SetZ(821, NPPLandcareExpenses);
    U::SetZ(1228, NPPNCLFromLastYear);
    SetFieldVal(420, U::Amount4(ZeroIfZeroValue(NPPOther) + ZeroIfZeroValue(NPPNCLFromLastYear)));
    U::SetZ(896, TFNCredit);
    U::SetZ(898, ShareOfImpCredit);
    U::SetZ(899, ShareOfTFNAmount);
    U::SetZ(2820, PPOther);
    U::SetZ(2821, NPPOther);
    U::SetZ(1567, FRWCredit);
    U::SetZ(2582, NationalRentalAffordabilitySchemeTaxOffset);

    // Has to follow the stores above, because the withholding credit total reads 1567 back from
    // its field.
    CalculateManagedFunds();
}

void SetTrustsFields()
{
    namespace U = CalcItem13Unit;
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::TrustsGrid, cGridDef2015);

    double k = U::TrustTotal(*grid, "PPAmount");
    if (U::MagnitudeNearEnteredZero(k)) {
        // Set to exactly EnteredZero because DetermineDistributionFromTrusts compares with ==; a
        // value merely close to it would be added to the funds' income instead.
        k = EnteredZero;
        // Any text in the column, even "0", keeps the entered zero; only an empty column without
        // other deductions becomes a plain 0.
        if (!GridColumnContainsValue(U::TrustsList, TrustsGrid::PPAmount, U::TrustsCells) &&
            U::NearEnteredZero(U::TrustTotal(*grid, "PPOther")))
            k = 0;
    }

    SetFieldVal(PrimaryProductionTrustsField, DetermineDistributionFromTrusts(k));
    SetFieldVal(1568, U::TrustTotal(*grid, "NPPAmount"));
    SetFieldVal(2880, U::TrustTotal(*grid, "FrankedDistributionsFromTrusts"));
    SetFieldVal(822, U::TrustTotal(*grid, "PPLandcareExpenses"));
    SetFieldVal(421, U::TrustTotal(*grid, "PPOther"));
    SetFieldVal(823, U::TrustTotal(*grid, "NPPLandcareExpenses"));
    SetFieldVal(1569, U::TrustTotal(*grid, "NPPOther"));
    SetFieldVal(903, U::TrustTotal(*grid, "Share of tax from ABN"));
    SetFieldVal(1570, U::TrustTotal(*grid, "Share of Imp credit"));
    SetFieldVal(1572, U::TrustTotal(*grid, "Share of TFN amount"));
    SetFieldVal(1571, U::TrustTotal(*grid, "TFNWithheldCloselyHeldTrusts"));
    SetFieldVal(907, U::TrustTotal(*grid, "Share of credit for tax paid by trustee"));
    SetFieldVal(1573, U::TrustTotal(*grid, "FRW credit"));
    SetFieldVal(2583, U::TrustTotal(*grid, "National rental affordability scheme tax offset"));

    // The steps read 1568, 1569, 1570, 1572, 1573, 2583 and 2880 from their fields, so calling
    // this earlier would join the previous trust totals.
    CalculateManagedFunds();
}

double DetermineDistributionFromTrusts(double K)
{
    // Only the funds' part loses its cents: K of 1000.50 with fund income of 250.90 gives 1250.50.
    // With K an entered zero, fund income of 0.80 truncates to 0 and the entered zero is returned.
    const double m = double(TruncDouble(GetWorksheetColumnSum(ManagedFundWorksheetKind, 734)));
    if (K == EnteredZero)
        return m >= 1 ? m : EnteredZero;
    return CalcItem13Unit::Amount4(K + m);
}

void CalculateTrustsNPPIncome()
{
    using CalcItem13Unit::V;
    // The cents are cut from the sum, not from each part: 100.60 and 50.60 give 151, where cutting
    // first would give 150.
    SetFieldVal(152, double(TruncDouble(V(1551) + V(1568))));
}

void CalculateTrustsNPPOtherDeductions()
{
    using CalcItem13Unit::V;
    SetFieldVal(422, CalcItem13Unit::Amount4(V(1552) + V(1569)));
}

void CalculateFrankedDistributionsFromTrusts()
{
    const double trusts = ZeroIfZeroValue(GetFieldVal(2880));
    // The fund share is summed straight from the worksheets, and the trust share is added before
    // the single truncation.
    SetFieldVal(2878, double(TruncDouble(GetWorksheetColumnSum(ManagedFundWorksheetKind, 712) + trusts)));
}

void CalculateTrustsFrankingCredits()
{
    using CalcItem13Unit::V;
    SetFieldVal(905, CalcItem13Unit::Amount4(V(1553) + V(1570)));
}

void CalculateTrustsCreditsForTFNAmountsWithheld()
{
    using CalcItem13Unit::V;
    SetFieldVal(906, CalcItem13Unit::Amount4(V(1554) + V(1572)));
}

void CalculateTrustsCreditsForTaxPaidByTrustee()
{
    using CalcItem13Unit::V;
    SetFieldVal(160, CalcItem13Unit::Amount4(V(1555) + V(1575)));
}

void CalculateForeignResidentWithholdingCredit()
{
    using CalcItem13Unit::V;
    // 1567 is stored by SetPartnershipsFields and 1573 by SetTrustsFields, so a change in either
    // grid refreshes the total using the other's last stored amount.
    SetFieldVal(1583, CalcItem13Unit::Amount4(V(1567) + V(1573) + V(1556)));
}

void CalculateNationalRentalAffordabilitySchemeTaxOffset()
{
    using CalcItem13Unit::V;
    SetFieldVal(2585, CalcItem13Unit::Amount4(V(2584) + V(2583)));
}

void CalculateManagedFunds()
{
    CalculateTrustsNPPIncome();
    CalculateTrustsNPPOtherDeductions();
    CalculateFrankedDistributionsFromTrusts();
    CalculateTrustsFrankingCredits();
    CalculateTrustsCreditsForTFNAmountsWithheld();
    CalculateTrustsCreditsForTaxPaidByTrustee();
    CalculateForeignResidentWithholdingCredit();
    // Null for both arguments makes it take the stored rows of the two schedules.
    CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(nullptr, nullptr);
    TCalcNeighbourHooks& hooks = CalcNeighbourHooks();
    hooks.CalculateCGTEventOccurred();
    hooks.CalculateCGTNetCapitalGain();
    hooks.CalculateCGTCurrentYearCapitalGains();
    CalculateNationalRentalAffordabilitySchemeTaxOffset();
}

void CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(const QStringList* trustRows,
                                                                      const QStringList* managedFundRows)
{
    namespace U = CalcItem13Unit;
    using U::V;
    if (!trustRows)
        trustRows = GetFieldLst(U::TrustScheduleField);
    if (!managedFundRows)
        managedFundRows = GetFieldLst(U::ManagedFundScheduleField);

    // Put together first: a caller may hand in the schedule's own rows.
    QStringList combined;
    // Either list may be absent, in which case the schedule holds just the other's rows.
    if (managedFundRows)
        combined << *managedFundRows;
    if (trustRows)
        combined << *trustRows;

    // The new list is released only when the field accepts it; otherwise the unique_ptr still owns
    // it and deletes it.
    if (!GetFieldLst(U::ScheduleField)) {
        auto list = std::make_unique<QStringList>();
        if (SetFieldLst(U::ScheduleField, list.get()))
            list.release();
    }
    // Looked up again because creating the list may have failed. The rows are then not stored, but
    // the credit totals below are still worked out.
    if (QStringList* schedule = GetFieldLst(U::ScheduleField))
        *schedule = combined;

    // The same sum as in CalculateTrustsCreditsForTaxPaidByTrustee, repeated so that a direct call
    // also leaves 160 up to date.
    SetFieldVal(160, U::Amount4(V(1555) + V(1575)));
    SetFieldVal(1391, U::Amount4(V(2072) + V(1576)));
    SetFieldVal(1392, U::Amount4(V(1566) + V(1577)));
}

bool GridColumnContainsNonZeroValue(int listField, int column, int cellsPerRow)
{
    // The comparison is strict and ignores the sign: "-20" counts, an entered zero does not.
    return CalcItem13Unit::AnyCellOfColumn(listField, column, cellsPerRow, [](const QString& text) {
        return std::fabs(CalcItem13Unit::CurrencyValue(text)) > EnteredZero;
    });
}

bool GridColumnContainsValue(int listField, int column, int cellsPerRow)
{
    return CalcItem13Unit::AnyCellOfColumn(listField, column, cellsPerRow, [](const QString&) { return true; });
}

void RemoveSuperannuationAndAnnuityReviewLabel()
{
    // Only ever removes the label; while either of the other two shows, it is left as it was.
    if (!DisplayReviewLabel(QStringLiteral("TQ06_02")) && !DisplayReviewLabel(QStringLiteral("TQ06_05")))
        RemoveReviewLabelVisible(QStringLiteral("TQ06_01"));
}
