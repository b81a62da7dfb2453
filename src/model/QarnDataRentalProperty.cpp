// The rental property schedule (one item per property worksheet record) and the two loss
// worksheets of the income tests.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldStore.h"

namespace QarnDataRentalPropertyUnit {

// Every part with its blank, empty parts included.
void CompleteAddress(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    QString address;
    for (const int field : {748, 711, 712, 713, 714}) {
        if (field != 748)
            address += QLatin1Char(' ');
        address += GetFieldStr(field);
    }
    static_cast<TQarnStringField&>(value).SetValue(address);
}

// The net rent; its loss sign makes it absolute.
void GrossRentLessExpenses(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnDoubleField&>(value).SetValue(GetFieldVal(740, true));
}

const TValueDesc RentalPropertyValues[] = {
    vInteger("WorkSheetNumber", 744),
    vString("AddressLine1", 748),
    vString("AddressLine2", 711),
    vString("Suburb", 712),
    vString("State", 713),
    vString("Postcode", 714),
    vComputed(TValueKind::String, "CompleteAddress", CompleteAddress),
    vString("RentalIncomeDate", 715),
    vDouble("NumberOfWeeks", 716, soMarkerAsZero),
    vDouble("RentalIncome", 717, soMarkerAsZero),
    vDouble("OtherRentalRelatedIncome", 743, soMarkerAsZero),
    vDouble("GrossRent", 719, soMarkerAsZero),
    vDouble("Advertising", 720),
    vDouble("BodyCorporateFees", 721),
    vDouble("BorrowingExpenses", 722),
    vDouble("Cleaning", 723),
    vDouble("CouncilRates", 724),
    vDouble("CapitalAllowances", 725),
    vDouble("GardeningLawnMowing", 726),
    vDouble("Insurance", 727),
    vDouble("InterestOnLoans", 728),
    vDouble("LandTax", 729),
    vDouble("LegalFees", 730),
    vDouble("PestControl", 731),
    vDouble("PropertyAgentFees", 732),
    vDouble("RepairsAndMaintenance", 733),
    vDouble("CapitalWorksDeductions", 734),
    vDouble("StationeryTelephonePostage", 735),
    vDouble("TravelExpenses", 736),
    vDouble("WaterCharges", 737),
    vDouble("SundryRentalExpenses", 738),
    vDouble("AdvertisingShare", 1105),
    vDouble("BodyCorporateFeesShare", 1106),
    vDouble("BorrowingExpensesShare", 1107),
    vDouble("CleaningShare", 1108),
    vDouble("CouncilRatesShare", 1109),
    vDouble("CapitalAllowancesShare", 1110),
    vDouble("GardeningLawnMowingShare", 1111),
    vDouble("InsuranceShare", 1112),
    vDouble("InterestOnLoansShare", 1113),
    vDouble("LandTaxShare", 1114),
    vDouble("LegalFeesShare", 1115),
    vDouble("PestControlShare", 1116),
    vDouble("PropertyAgentFeesShare", 1117),
    vDouble("RepairsAndMaintenanceShare", 1118),
    vDouble("CapitalWorksDeductionsShare", 1119),
    vDouble("StationeryTelephonePostageShare", 1120),
    vDouble("TravelExpensesShare", 1121),
    vDouble("WaterChargesShare", 1122),
    vDouble("SundryRentalExpensesShare", 1130),
    vDouble("TotalExpensesShare", 1124),
    vDouble("GrossRentShare", 1103),
    vDouble("RentalIncomeShare", 1100),
    vDouble("OtherRentalRelatedIncomeShare", 1125),
    vDouble("TotalExpenses", 739, soMarkerAsZero),
    vComputed(TValueKind::Double, "GrossRentLessExpenses", GrossRentLessExpenses),
    vLossSign("GrossRentLoss", "GrossRentLessExpenses"),
};
const TClassDesc RentalProperty = {"TRentalProperty", TShape::Item, RentalPropertyValues,
    CountOf(RentalPropertyValues), nullptr, {}, {}, nullptr};
const TClassDesc RentalPropertyCollection = {"TRentalPropertyCollection", TShape::Collection, nullptr, 0,
    "TRentalProperty", {TItemSourceKind::Worksheet, 4}, {StandardLoad}, nullptr};

constexpr uint8_t Always = soMarkerAsZero | soEvenIfNull;

// Gross rent less the three rental deductions; may be negative.
void AustralianRent(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnDoubleField&>(value).SetValue(
        GetFieldVal(RentalGrossRentField, true) - (GetFieldVal(RentalInterestDeductionsField, true) + GetFieldVal(RentalCapitalWorksField, true) + GetFieldVal(RentalOtherDeductionsField, true)));
}

const TValueDesc NetRentalLossValues[] = {
    vDouble("ForeignRentalPropertyIncomeOrLoss", 2608, Always),
    vComputed(TValueKind::Double, "AustralianRentalPropertyIncomeOrLoss", AustralianRent),
    vDouble("ShareOfRentalPropertyIncomeOrLoss", 2913, Always),
    vDouble("IncomeOrLossFromCarryingOnRentalPropertyBusiness", 2922, Always),
    vDouble("ShareOfDeferredLossesPartnershipRentalPropertyBusiness", 2935, Always),
    vDouble("DeferredLossesSoleTraderRentalPropertyBusiness", 2938, Always),
    vDouble("AssessableBalancingAdjustmentRentalProperties", 2943, Always),
    vDouble("PartnershipRentalPropertyDeductions", 2917, Always),
    vDouble("LPDRentalProperties", 2926, Always),
    vDouble("DebtDeductionsForeignRentalIncome", 2948, Always),
    vDouble("NetRentalPropertyLoss", 2684, Always),
    vDouble("RentalIncomeTotal", 2982, Always),
    vDouble("RentalDeductionsTotal", 2983, Always),
};
const TClassDesc NetRentalLoss = {"TNetRentalPropertyLossWorksheetOnly", TShape::Section, NetRentalLossValues,
    CountOf(NetRentalLossValues), nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc NetInvestmentLossValues[] = {
    vDouble("DivAusSharesUnfrankedAmt", 75, Always),
    vDouble("DivAusSharesFrankedAmt", 76, Always),
    vDouble("DivAusSharesFrankingCredits", 77, Always),
    vDouble("DistributionsFromPartnerships", 2912, Always),
    vDouble("ManagedInvestmentSchemeIncome", 2927, Always),
    vDouble("FrankedDistributionsFromTrusts", 2929, Always),
    vDouble("NetIncomeLossFromBusiness", 2921, Always),
    vDouble("ShareDeferredLossesFromPartnership", 2934, Always),
    vDouble("DeferredLossesSoleTrader", 2937, Always),
    vDouble("AustralianFrankingCredits", 2006, Always),
    vDouble("DivIncomeFromForeignCompanies", 2940, Always),
    vDouble("ForestryManagedInvSchemeIncome", 2465, Always),
    vDouble("OtrAssessableIncome", 2946, Always),
    vDouble("AssessableBalancingAdjustmentFinancialInvestments", 2942, Always),
    vDouble("FinInvIncomeTotal", 2758, Always),
    vDouble("PartnershipFinancialInvestmentDeductions", 2916, Always),
    vDouble("ManagedInvSchemeDeductions", 2915, Always),
    vDouble("LowValuePoolDeuctionFinancialInvestments", 2924, Always),
    vDouble("DivDeductionAusShares", 2686, Always),
    vDouble("ForestryManagedInvSchemeDeductions", 2428, Always),
    vDouble("OtherDeductionsRelatingFinancialInvestments", 2947, Always),
    vDouble("FinInvDeductionsTotal", 2759, Always),
    vDouble("NetFinancialInvestmentLoss", 2683, Always),
};
const TClassDesc NetInvestmentLoss = {"TNetFinancialInvestmentLossWorksheetOnly", TShape::Section,
    NetInvestmentLossValues, CountOf(NetInvestmentLossValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataRentalPropertyUnit

QARN_REGISTER_MODEL_CLASS(QarnDataRentalPropertyUnit::RentalProperty);
QARN_REGISTER_MODEL_CLASS(QarnDataRentalPropertyUnit::RentalPropertyCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataRentalPropertyUnit::NetRentalLoss);
QARN_REGISTER_MODEL_CLASS(QarnDataRentalPropertyUnit::NetInvestmentLoss);
