// The business and professional items schedule: personal services income, business
// details, income, expenses, reconciliation, loss activities and other items.
#include "model/QarnSection.h"

#include "QarnFramework/Common/RunTime.h"

namespace QarnDataBusinessUnit {

// Each question is held as two separate values, one for yes and one for no, each with its own
// field; nothing in the table makes one exclude the other. The numbers follow no fixed order:
// RecievedPSBusinessDetermination has yes in 177 and no in 176, so a pair must not be sorted by
// number. NetPSILoss has no field number and refers to NetPSI by name, so renaming the amount
// means changing both rows.
const TValueDesc BusinessPSIValues[] = {
    vCheckMinus1("AnyPSIYes", 2020),
    vCheckMinus1("AnyPSINo", 2008),
    vCheckMinus1("SatisfyResultsTestYes", 1335),
    vCheckMinus1("SatisfyResultsTestNo", 1336),
    vCheckMinus1("RecievedPSBusinessDeterminationYes", 177),
    vCheckMinus1("RecievedPSBusinessDeterminationNo", 176),
    vCheckMinus1("DidReceive80PercentPSIOneSourceYes", 1337),
    vCheckMinus1("DidReceive80PercentPSIOneSourceNo", 1338),
    vCheckMinus1("UnrelatedClients", 826),
    vCheckMinus1("EmploymentTest", 827),
    vCheckMinus1("BusinessPremisesTest", 828),
    vDouble("VoluntaryAgreement", 131, soMarkerAsZero),
    vDouble("ABNNotQuoted", 157, soMarkerAsZero),
    vDouble("LabourHire", 261, soMarkerAsZero),
    vDouble("PSIOther", 264, soMarkerAsZero),
    vDouble("DeductionsPrincipalWork", 284, soMarkerAsZero),
    vDouble("TotalOtherDeductionsPSI", 372, soMarkerAsZero),
    vDouble("NetPSI", 387, soMarkerAsZero),
    vLossSign("NetPSILoss", "NetPSI"),
};
// A plain section: no item class and no item source, with StandardLoad as its only loader. The
// last nullptr is the place where BusinessP9 puts its extra step.
const TClassDesc BusinessPSI = {"TBusinessPSI", TShape::Section, BusinessPSIValues, CountOf(BusinessPSIValues), nullptr,
    {}, {StandardLoad}, nullptr};

// The address parts only: the schedule has no country.
const TValueDesc BusinessAddressValues[] = {
    vString("Street1", 279),
    vString("Street2", 280),
    vString("Suburb", 281),
    vString("State", 282),
    vString("Postcode", 283),
    vNotLoaded(TValueKind::String, "Country"),
};
// Used only as the nested part of BusinessP2toP7, and must be defined before the table that refers
// to it. It has no loader, so filling the five address parts is left to the owner's load. It is
// not registered below, as the owner reaches it by reference and not by class name.
const TClassDesc BusinessAddress = {
    "TAddress", TShape::Section, BusinessAddressValues, CountOf(BusinessAddressValues), nullptr, {}, {}, nullptr};

// The industry code and the ABN are strings although they may consist of digits, because they are
// identifiers: as a number, "0123" would lose its zero. NumberBusinessActivities is a real
// quantity and is held as a double. The ceased and commenced marks, like the yes and no of
// SellGoodsAndServices, are separate fields and may each be set or clear.
const TValueDesc BusinessP2toP7Values[] = {
    vString("DescriptionMainBusiness", 274),
    vString("IndustryCode", 2128),
    vDouble("NumberBusinessActivities", 381, soMarkerAsZero),
    vCheckMinus1("StatusOfBusinessCeased", 276),
    vCheckMinus1("StatusOfBusinessCommenced", 277),
    vString("BusinessName", 278),
    vString("ABN", 382),
    vNested("BusinessAddress", BusinessAddress),
    vCheckMinus1("SellGoodsAndServicesYes", 529),
    vCheckMinus1("SellGoodsAndServicesNo", 530),
};
// This one loader serves the section's own values and the nested address, which names none itself.
const TClassDesc BusinessP2toP7 = {"TBusinessP2toP7", TShape::Section, BusinessP2toP7Values,
    CountOf(BusinessP2toP7Values), nullptr, {}, {StandardLoad}, nullptr};

// Most items come as a PP, an NPP and a Total value. The totals are read from fields of their own
// and not added up here: GPABNNotQuotedTotal comes from field 287, whatever 285 and 286 hold.
// GPForeignResident has no PP value, so code that walks the groups must not expect three of each.
// The two payment types are strings beside their amounts, 292 next to 291 and 294 next to 293.
const TValueDesc BusinessP8Values[] = {
    vDouble("GPABNNotQuotedPP", 285, soMarkerAsZero),
    vDouble("GPABNNotQuotedNPP", 286, soMarkerAsZero),
    vDouble("GPABNNotQuotedTotal", 287, soMarkerAsZero),
    vDouble("GPForeignResidentNPP", 2039, soMarkerAsZero),
    vDouble("GPForeignResidentTotal", 2047, soMarkerAsZero),
    vDouble("GPVoluntaryAgreementPP", 288, soMarkerAsZero),
    vDouble("GPVoluntaryAgreementNPP", 289, soMarkerAsZero),
    vDouble("GPVoluntaryAgreementTotal", 290, soMarkerAsZero),
    vDouble("GPLabourHirePP", 593, soMarkerAsZero),
    vDouble("GPLabourHireNPP", 594, soMarkerAsZero),
    vDouble("GPLabourHireTotal", 595, soMarkerAsZero),
    vDouble("GovIndustryPaymentPP", 291, soMarkerAsZero),
    vString("GovIndustryPaymentPPType", 292),
    vDouble("GovIndustryPaymentNPP", 293, soMarkerAsZero),
    vString("GovIndustryPaymentNPPType", 294),
    vDouble("GovIndustryPaymentTotal", 295, soMarkerAsZero),
    vDouble("OtherBusIncomePP", 296, soMarkerAsZero),
    vDouble("OtherBusIncomeNPP", 297, soMarkerAsZero),
    vDouble("OtherBusIncomeTotal", 298, soMarkerAsZero),
    vLossSign("OtherBusIncomePPLoss", "OtherBusIncomePP"),
    vLossSign("OtherBusIncomeNPPLoss", "OtherBusIncomeNPP"),
    vLossSign("OtherBusIncomeTotalLoss", "OtherBusIncomeTotal"),
    vDouble("TotalBusIncomePP", 299, soMarkerAsZero),
    vDouble("TotalBusIncomeNPP", 300, soMarkerAsZero),
    vDouble("TotalBusIncomeTotal", 301, soMarkerAsZero),
    vLossSign("TotalBusIncomePPLoss", "TotalBusIncomePP"),
    vLossSign("TotalBusIncomeNPPLoss", "TotalBusIncomeNPP"),
    vLossSign("TotalBusIncomeTotalLoss", "TotalBusIncomeTotal"),
};
// CountOf takes the length from the array itself, so a row can be added to the table without
// changing a number here.
const TClassDesc BusinessP8 = {
    "TBusinessP8", TShape::Section, BusinessP8Values, CountOf(BusinessP8Values), nullptr, {}, {StandardLoad}, nullptr};

// Field numbers cannot be worked out from a row's position. The groups mostly run in threes, such
// as 302, 303, 304, but a type field can break the run: ClosingStockTotal is 310, its type 311, so
// CostOfSalesPP starts at 312. The depreciation type lies outside the run at 2009, and
// MotorVehicleExpPP follows 338 directly with 339. ForeignResidentExp has no PP value, and its
// total, 2044, has a lower number than its NPP value, 2046.
const TValueDesc BusinessP8ExpensesValues[] = {
    vDouble("OpeningStockPP", 302, soMarkerAsZero),
    vDouble("OpeningStockNPP", 303, soMarkerAsZero),
    vDouble("OpeningStockTotal", 304, soMarkerAsZero),
    vDouble("PurchasesPP", 305, soMarkerAsZero),
    vDouble("PurchasesNPP", 306, soMarkerAsZero),
    vDouble("PurchasesTotal", 307, soMarkerAsZero),
    vDouble("ClosingStockPP", 308, soMarkerAsZero),
    vDouble("ClosingStockNPP", 309, soMarkerAsZero),
    vDouble("ClosingStockTotal", 310, soMarkerAsZero),
    vString("ClosingStockTotalType", 311),
    vDouble("CostOfSalesPP", 312, soMarkerAsZero),
    vDouble("CostOfSalesNPP", 313, soMarkerAsZero),
    vDouble("CostOfSalesTotal", 314, soMarkerAsZero),
    vLossSign("CostOfSalesPPLoss", "CostOfSalesPP"),
    vLossSign("CostOfSalesNPPLoss", "CostOfSalesNPP"),
    vLossSign("CostOfSalesTotalLoss", "CostOfSalesTotal"),
    vDouble("ForeignResidentExpNPP", 2046, soMarkerAsZero),
    vDouble("ForeignResidentExpTotal", 2044, soMarkerAsZero),
    vDouble("ContractorExpPP", 315, soMarkerAsZero),
    vDouble("ContractorExpNPP", 316, soMarkerAsZero),
    vDouble("ContractorExpTotal", 317, soMarkerAsZero),
    vDouble("SuperannuationExpPP", 318, soMarkerAsZero),
    vDouble("SuperannuationExpNPP", 319, soMarkerAsZero),
    vDouble("SuperannuationExpTotal", 320, soMarkerAsZero),
    vDouble("BadDebtsPP", 321, soMarkerAsZero),
    vDouble("BadDebtsNPP", 322, soMarkerAsZero),
    vDouble("BadDebtsTotal", 323, soMarkerAsZero),
    vDouble("LeaseExpPP", 324, soMarkerAsZero),
    vDouble("LeaseExpNPP", 325, soMarkerAsZero),
    vDouble("LeaseExpTotal", 326, soMarkerAsZero),
    vDouble("RentExpPP", 327, soMarkerAsZero),
    vDouble("RentExpNPP", 328, soMarkerAsZero),
    vDouble("RentExpTotal", 329, soMarkerAsZero),
    vDouble("InterestExpAusPP", 330, soMarkerAsZero),
    vDouble("InterestExpAusNPP", 331, soMarkerAsZero),
    vDouble("InterestExpAusTotal", 332, soMarkerAsZero),
    vDouble("InterestExpOverseasPP", 333, soMarkerAsZero),
    vDouble("InterestExpOverseasNPP", 334, soMarkerAsZero),
    vDouble("InterestExpOverseasTotal", 335, soMarkerAsZero),
    vDouble("DepreciationExpPP", 336, soMarkerAsZero),
    vDouble("DepreciationExpNPP", 337, soMarkerAsZero),
    vDouble("DepreciationExpTotal", 338, soMarkerAsZero),
    vString("DepreciationExpTotalType", 2009),
    vDouble("MotorVehicleExpPP", 339, soMarkerAsZero),
    vDouble("MotorVehicleExpNPP", 340, soMarkerAsZero),
    vDouble("MotorVehicleExpTotal", 341, soMarkerAsZero),
    vString("MotorVehicleExpTotalType", 342),
    vDouble("RepairsExpPP", 343, soMarkerAsZero),
    vDouble("RepairsExpNPP", 344, soMarkerAsZero),
    vDouble("RepairsExpTotal", 345, soMarkerAsZero),
    vDouble("AllOtherExpPP", 346, soMarkerAsZero),
    vDouble("AllOtherExpNPP", 347, soMarkerAsZero),
    vDouble("AllOtherExpTotal", 348, soMarkerAsZero),
    vDouble("TotalExpPP", 349, soMarkerAsZero),
    vDouble("TotalExpNPP", 350, soMarkerAsZero),
    vDouble("TotalExpTotal", 351, soMarkerAsZero),
    vLossSign("TotalExpPPLoss", "TotalExpPP"),
    vLossSign("TotalExpNPPLoss", "TotalExpNPP"),
    vLossSign("TotalExpTotalLoss", "TotalExpTotal"),
};
// Only the cost of sales and the total expenses have loss signs. Each sign row stands after the
// amount it names; a new one needs that amount's exact name, as the link is text and the compiler
// does not check it.
const TClassDesc BusinessP8Expenses = {"TBusinessP8Expenses", TShape::Section, BusinessP8ExpensesValues,
    CountOf(BusinessP8ExpensesValues), nullptr, {}, {StandardLoad}, nullptr};

// Two groups have nearly the same name and must be kept apart: NetBusIncomeLossThisYear reads 1236
// to 1238, NetBusinessIncomeOrLoss reads 163, 164 and 364. Their loss signs find the amount by
// name, so a mix-up would tie a sign to the wrong figure without any error at compile time. The
// last group's total is far from its other two numbers, so it does not follow the pattern of the
// rest.
const TValueDesc BusinessP8ReconItemsValues[] = {
    vDouble("Section40to880DeductionPP", 1230, soMarkerAsZero),
    vDouble("Section40to880DeductionNPP", 1231, soMarkerAsZero),
    vDouble("Section40to880DeductionTotal", 1232, soMarkerAsZero),
    vDouble("BusDeductionProjectPoolPP", 1233, soMarkerAsZero),
    vDouble("BusDeductionProjectPoolNPP", 1234, soMarkerAsZero),
    vDouble("BusDeductionProjectPoolTotal", 1235, soMarkerAsZero),
    vDouble("LandcareOpBusDeductionPP", 358, soMarkerAsZero),
    vDouble("LandcareOpBusDeductionNPP", 359, soMarkerAsZero),
    vDouble("LandcareOpBusDeductionTotal", 360, soMarkerAsZero),
    vDouble("IncomeReconAdjustmentsPP", 361, soMarkerAsZero),
    vDouble("IncomeReconAdjustmentsNPP", 362, soMarkerAsZero),
    vDouble("IncomeReconAdjustmentsTotal", 363, soMarkerAsZero),
    vLossSign("IncomeReconAdjustmentsPPLoss", "IncomeReconAdjustmentsPP"),
    vLossSign("IncomeReconAdjustmentsNPPLoss", "IncomeReconAdjustmentsNPP"),
    vLossSign("IncomeReconAdjustmentsTotalLoss", "IncomeReconAdjustmentsTotal"),
    vDouble("ExpensesReconAdjustmentsPP", 374, soMarkerAsZero),
    vDouble("ExpensesReconAdjustmentsNPP", 375, soMarkerAsZero),
    vDouble("ExpensesReconAdjustmentsTotal", 376, soMarkerAsZero),
    vLossSign("ExpensesReconAdjustmentsPPLoss", "ExpensesReconAdjustmentsPP"),
    vLossSign("ExpensesReconAdjustmentsNPPLoss", "ExpensesReconAdjustmentsNPP"),
    vLossSign("ExpensesReconAdjustmentsTotalLoss", "ExpensesReconAdjustmentsTotal"),
    vDouble("NetBusIncomeLossThisYearPP", 1236, soMarkerAsZero),
    vDouble("NetBusIncomeLossThisYearNPP", 1237, soMarkerAsZero),
    vDouble("NetBusIncomeLossThisYearTotal", 1238, soMarkerAsZero),
    vLossSign("NetBusIncomeLossThisYearPPLoss", "NetBusIncomeLossThisYearPP"),
    vLossSign("NetBusIncomeLossThisYearNPPLoss", "NetBusIncomeLossThisYearNPP"),
    vLossSign("NetBusIncomeLossThisYearTotalLoss", "NetBusIncomeLossThisYearTotal"),
    vDouble("DeferredNCBusLossPriorYearPP", 1239, soMarkerAsZero),
    vDouble("DeferredNCBusLossPriorYearNPP", 1240, soMarkerAsZero),
    vDouble("DeferredNCBusLossPriorYearTotal", 1241, soMarkerAsZero),
    vDouble("NetBusinessIncomeOrLossPP", 163, soMarkerAsZero),
    vDouble("NetBusinessIncomeOrLossNPP", 164, soMarkerAsZero),
    vDouble("NetBusinessIncomeOrLossTotal", 364, soMarkerAsZero),
    vLossSign("NetBusinessIncomeOrLossPPLoss", "NetBusinessIncomeOrLossPP"),
    vLossSign("NetBusinessIncomeOrLossNPPLoss", "NetBusinessIncomeOrLossNPP"),
    vLossSign("NetBusinessIncomeOrLossTotalLoss", "NetBusinessIncomeOrLossTotal"),
};
// The results are loaded as stored: this class has no step that recalculates the net figures from
// the reconciliation items, so they agree only as far as the stored fields do.
const TClassDesc BusinessP8ReconItems = {"TBusinessP8ReconItems", TShape::Section, BusinessP8ReconItemsValues,
    CountOf(BusinessP8ReconItemsValues), nullptr, {}, {StandardLoad}, nullptr};

// A type of loss of "0" is printed with a blank after it.
void PadTypesOfLoss(TQarnSection& self, const TZltTagMap*, bool)
{
    // The names must match string rows of BusinessP9Values. A fourth activity would need its name
    // added here as well as its rows in the table.
    for (const char* name : {"Activity_1_TypeOfLoss", "Activity_2_TypeOfLoss", "Activity_3_TypeOfLoss"}) {
        // Taken by reference, so that SetValue changes the section's own value.
        TQarnStringField& type = self.StringValue(name);
        // Only the exact text "0" is changed; an empty value, "1" or "00" stays as it is. Running
        // the step twice does no harm, since "0 " no longer matches. Code that reads the value
        // afterwards has to expect the blank and must not compare with "0".
        if (type.Value() == QLatin1String("0"))
            type.SetValue(QStringLiteral("0 "));
    }
}

// Three activities with the same nine values each, but no common step between their field numbers:
// the descriptions are 227, 233 and 239, six apart, while the reference codes are 2085, 2086 and
// 2087, one apart. Each number therefore has to be written out. TypeOfLoss must stay a string,
// because PadTypesOfLoss fetches it with StringValue. ReferenceYear is a double, but
// ReferenceNumber is text and keeps its leading zeros.
const TValueDesc BusinessP9Values[] = {
    vString("Activity_1_Description", 227),
    vString("Activity_1_IndustryCode", 2129),
    vString("Activity_1_PartnerOrSoleTrader", 228),
    vString("Activity_1_TypeOfLoss", 229),
    vString("Activity_1_ReferenceCode", 2085),
    vDouble("Activity_1_ReferenceYear", 2088, soMarkerAsZero),
    vString("Activity_1_ReferenceNumber", 2091),
    vDouble("Activity_1_DeferredNCBusLoss", 230, soMarkerAsZero),
    vDouble("Activity_1_NetLoss", 1339, soMarkerAsZero),
    vString("Activity_2_Description", 233),
    vString("Activity_2_IndustryCode", 2135),
    vString("Activity_2_PartnerOrSoleTrader", 234),
    vString("Activity_2_TypeOfLoss", 235),
    vString("Activity_2_ReferenceCode", 2086),
    vDouble("Activity_2_ReferenceYear", 2089, soMarkerAsZero),
    vString("Activity_2_ReferenceNumber", 2092),
    vDouble("Activity_2_DeferredNCBusLoss", 236, soMarkerAsZero),
    vDouble("Activity_2_NetLoss", 1340, soMarkerAsZero),
    vString("Activity_3_Description", 239),
    vString("Activity_3_IndustryCode", 2141),
    vString("Activity_3_PartnerOrSoleTrader", 240),
    vString("Activity_3_TypeOfLoss", 241),
    vString("Activity_3_ReferenceCode", 2087),
    vDouble("Activity_3_ReferenceYear", 2090, soMarkerAsZero),
    vString("Activity_3_ReferenceNumber", 2093),
    vDouble("Activity_3_DeferredNCBusLoss", 242, soMarkerAsZero),
    vDouble("Activity_3_NetLoss", 1341, soMarkerAsZero),
};
// The only class here with an extra step besides its loader. PadTypesOfLoss needs the three values
// to be loaded already; run before that, it would find nothing to pad.
const TClassDesc BusinessP9 = {"TBusinessP9", TShape::Section, BusinessP9Values, CountOf(BusinessP9Values), nullptr, {},
    {StandardLoad}, PadTypesOfLoss};

// Fills its value without reading a field, so the text is the same for each snapshot. The section
// and the map are part of the signature only and stay unnamed.
void GeneralSBPoolMinAssetCost(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // The cast is unchecked and relies on the table row being of kind String. Used for a Double
    // row, this function would treat the wrong type as a string field.
    static_cast<TQarnStringField&>(value).SetValue(FormatCurr(20000, 0));
}

// Pairs that belong together can lie far apart in number: IntangibleDepreciatingAssets is 1345 and
// OtherDepreciatingAssets 370, and their term values are 1346 and 371. The last row has no field
// number but a function, which supplies its value; changing its kind means changing that function
// too.
const TValueDesc BusinessP10toP19Values[] = {
    vDouble("LowCostAssetsDeduction", 1342, soMarkerAsZero),
    vDouble("GeneralPoolAssetsDeduction", 1343, soMarkerAsZero),
    vDouble("TradeDebtors", 365, soMarkerAsZero),
    vDouble("TradeCreditors", 366, soMarkerAsZero),
    vDouble("TotalSalaryWageExpenses", 367, soMarkerAsZero),
    vString("TotalSalaryWageExpensesType", 368),
    vDouble("AssociatedPersonsPayments", 369, soMarkerAsZero),
    vDouble("IntangibleDepreciatingAssets", 1345, soMarkerAsZero),
    vDouble("OtherDepreciatingAssets", 370, soMarkerAsZero),
    vDouble("TermValueIntangibleAssets", 1346, soMarkerAsZero),
    vDouble("TermValueOtherAssets", 371, soMarkerAsZero),
    vString("TradingStockElection", 1600),
    vDouble("HoursTaken", 377, soMarkerAsZero),
    vComputed(TValueKind::String, "GeneralSBPoolMinAssetCost", GeneralSBPoolMinAssetCost),
};
// No extra step is needed for the computed value, since its function is attached to the row
// itself.
const TClassDesc BusinessP10toP19 = {"TBusinessP10toP19", TShape::Section, BusinessP10toP19Values,
    CountOf(BusinessP10toP19Values), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataBusinessUnit

// The names in these descriptors, such as "TBusinessPSI", must equal the class names in the
// snapshot's property table, because the sections are created from that text. Changing one side
// alone would compile but break the lookup when a snapshot is made.
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessPSI);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessP2toP7);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessP8);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessP8Expenses);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessP8ReconItems);
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessP9);
// A further part of the schedule needs three things: a descriptor above, a line here and a row in
// SnapshotProperties(), whose position decides where the part is published.
QARN_REGISTER_MODEL_CLASS(QarnDataBusinessUnit::BusinessP10toP19);
