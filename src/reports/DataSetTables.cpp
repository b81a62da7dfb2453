/*
 * Lists the section and collection data sets and builds them one table row at a time. A row from
 * either span goes to the matching factory, which returns a new data set owned by the caller.
 * Sections become TDataSetBase objects, whose user name is also the first part of the path they
 * look up; collections become a TCollectionBase or one of its two subclasses, as Kind says. The
 * tables are constant, and the factories themselves read no report document.
 */
#include "reports/DataSetTables.h"

#include "reports/DataSetBase.h"

namespace DataSetTablesUnit {
using ReportData::TCollectionKind;

// In the order of the snapshot's sections.
const ReportData::TSectionDataSetEntry Sections[] = {
    {"GeneralTaxPayerInfo", false, 1},
    {"PersonalDetails", false, 1},
    {"CGTAssReg", true, 1},
    {"CGTEarnoutArrangementWS", true, 1},
    {"CGTNonAssWorksheet", true, 1},
    {"CGTWorksheet", true, 1},
    {"CGTSimpleWorksheet", true, 1},
    {"PostalAddress", false, 1},
    {"HomeAddress", false, 1},
    {"EFT", false, 1},
    {"Salary", true, 1},
    {"Deductions", false, 2},
    {"Losses", false, 1},
    {"TaxOffsets", false, 1},
    {"TRPPrivateHealthInsurance", false, 1},
    {"Medicare", true, 1},
    {"Adjustments", false, 1},
    {"SpousePersonalDetails", false, 1},
    {"SpouseIncome", false, 1},
    {"TaxpayerDeclaration", false, 1},
    {"PartnershipsTrusts", false, 1},
    {"PSI", false, 1},
    {"NetIncomeLossBusiness", false, 1},
    {"DeferredNonCommercialBusinessLosses", false, 1},
    {"FarmManagmentCapitalGains", false, 1},
    {"ForeignEntities", false, 1},
    {"CGTFMISRelated", false, 1},
    {"ForeignIncome", false, 1},
    {"RentBonuses", false, 1},
    {"OtherIncome", false, 1},
    {"SupplementDeductions", false, 1},
    {"SupplementOffsets", false, 1},
    {"AdjustmentsAndCredit", false, 1},
    {"BusinessPSI", false, 1},
    {"BusinessP2toP7", false, 1},
    {"BusinessP8", false, 1},
    {"BusinessP8Expenses", false, 1},
    {"BusinessP8ReconItems", false, 1},
    {"BusinessP9", false, 1},
    {"BusinessP10toP19", false, 1},
    {"CGTPartA", false, 1},
    {"CGTPartBtoD", false, 1},
    {"CGTPartEtoG", false, 1},
    {"CGTPartHtoJ", false, 1},
    {"CGTPartKtoO", false, 1},
    {"DVLP", true, 1},
    {"DINB", true, 1},
    {"ManagedFunds", true, 1},
    {"ManagedFundsALL", true, 1},
    {"PrivateHealthInsurance", true, 1},
    {"PrivHealthIns", true, 1},
    {"DownloadedHELP", false, 1},
    {"DownloadedDeductions", false, 1},
    {"SD", true, 1},
    {"KVOImposedPrefill", false, 1},
    {"CarryForwardCapitalLosses", false, 1},
    {"CL", true, 1},
    {"MedicalExpense", true, 1},
    {"RentalCGTAdvisories", true, 1},
    {"DividendsCGTAdvisories", true, 1},
    {"RentalPropertyDownloaded", true, 1},
    {"FamilyAgreement", false, 1},
    {"NonLodgment", false, 1},
    {"Notes", true, 1},
    {"BankInterest", true, 1},
    {"TaxCalculation", false, 1},
    {"DepreciationBusiness", true, 1},
    {"DepreciationDeduction", true, 1},
    {"EmploymentTermination", true, 1},
    {"SuperLumpSumPrefill", true, 1},
    {"SuperIncomeStream", true, 1},
    {"LowValuePool", true, 1},
    {"BusinessLongLifeSTSPool", true, 1},
    {"BusinessSTSImmediateWriteOff", true, 1},
    {"BusinessGeneralSTSPool", true, 1},
    {"FMISIncome", true, 1},
    {"FMISDeduction", false, 1},
    {"PAYGSummary", false, 1},
    {"IncomeTests", false, 1},
    {"EmployeeShareSchemePrefill", true, 1},
    {"NetRentalPropertyLossWorksheetOnly", false, 1},
    {"NetFinancialInvestmentLossWorksheetOnly", false, 1},
    {"SuperCoContributionALL", true, 1},
    {"SuperCoContributionSolelyEarned", false, 1},
    {"Partnership", true, 1},
    {"SuperCoContributionIncomeAdjustments", false, 1},
    {"SuperCoContributionSummary", true, 2},
    {"ShareDisposals", true, 1},
    {"FEIData", true, 1},
    {"TPARSummary", true, 1},
};

// Wherever a section row above has OfCollection set, a row here has the same element: "Medicare"
// reads the collection's own fields, "MedicareCollection" its records. The reverse does not hold:
// "CGTShortForm" and "RentalProperty", among others, are listed only here. Plain does not mean
// unfiltered, since the master-detail filter sits in TCollectionBase: "DepreciationRental" is
// Plain, yet its rows follow the key set by "DepreciationRentalHeader".
const ReportData::TCollectionDataSetEntry Collections[] = {
    {"CGTAssRegCollection", "CGTAssReg", TCollectionKind::Plain},
    {"CGTEarnoutArrangementWSCollection", "CGTEarnoutArrangementWS", TCollectionKind::Plain},
    {"CGTChoiceTableCollection", "CGTChoiceTable", TCollectionKind::Plain},
    {"CGTNonAssWorksheetCollection", "CGTNonAssWorksheet", TCollectionKind::Plain},
    {"CGTWorksheetCollection", "CGTWorksheet", TCollectionKind::Plain},
    {"CGTSimpleWorksheetCollection", "CGTSimpleWorksheet", TCollectionKind::Plain},
    {"CGTShortFormCollection", "CGTShortForm", TCollectionKind::Plain},
    {"SalaryCollection", "Salary", TCollectionKind::Salary},
    {"MedicareCollection", "Medicare", TCollectionKind::Plain},
    {"DVLPCollection", "DVLP", TCollectionKind::Plain},
    {"DINBCollection", "DINB", TCollectionKind::Plain},
    {"ManagedFundsCollection", "ManagedFunds", TCollectionKind::Plain},
    {"ManagedFundsALLCollection", "ManagedFundsALL", TCollectionKind::Plain},
    {"PrivateHealthInsuranceCollection", "PrivateHealthInsurance", TCollectionKind::Plain},
    {"PrivHealthInsCollection", "PrivHealthIns", TCollectionKind::Plain},
    {"SDCollection", "SD", TCollectionKind::Plain},
    {"CLCollection", "CL", TCollectionKind::Plain},
    {"MedicalExpenseCollection", "MedicalExpense", TCollectionKind::Plain},
    {"RentalCGTAdvisoriesCollection", "RentalCGTAdvisories", TCollectionKind::Plain},
    {"DividendsCGTAdvisoriesCollection", "DividendsCGTAdvisories", TCollectionKind::Plain},
    {"RentalPropertyCollection", "RentalProperty", TCollectionKind::Plain},
    {"RentalPropertyDownloadedCollection", "RentalPropertyDownloaded", TCollectionKind::Plain},
    {"NotesCollection", "Notes", TCollectionKind::Plain},
    {"PaymentSummaryScheduleCollection", "PaymentSummarySchedule", TCollectionKind::Plain},
    {"BankInterestCollection", "BankInterest", TCollectionKind::Plain},
    {"DepreciationBusinessCollection", "DepreciationBusiness", TCollectionKind::Plain},
    {"DepreciationDeductionCollection", "DepreciationDeduction", TCollectionKind::Plain},
    {"DepreciationRentalCollection", "DepreciationRental", TCollectionKind::Plain},
    {"DepreciationRentalHeaderCollection", "DepreciationRentalHeader", TCollectionKind::RentalHeader},
    {"EmploymentTerminationCollection", "EmploymentTermination", TCollectionKind::Plain},
    {"EmploymentTerminationWorksheetOnlyCollection", "EmploymentTerminationWorksheetOnly", TCollectionKind::Plain},
    {"SuperLumpSumPrefillCollection", "SuperLumpSumPrefill", TCollectionKind::Plain},
    {"SuperLumpSumWorksheetOnlyCollection", "SuperLumpSumWorksheetOnly", TCollectionKind::Plain},
    {"SuperIncomeStreamCollection", "SuperIncomeStream", TCollectionKind::Plain},
    {"SuperIncomeStreamWorksheetCollection", "SuperIncomeStreamWorksheet", TCollectionKind::Plain},
    {"NonSuperAnnuityWorksheetCollection", "NonSuperAnnuityWorksheet", TCollectionKind::Plain},
    {"LowValuePoolCollection", "LowValuePool", TCollectionKind::Plain},
    {"DeductionforPPQCollection", "DeductionforPPQ", TCollectionKind::Plain},
    {"DeductionforPPQCostElementCollection", "DeductionforPPQCostElement", TCollectionKind::Plain},
    {"BusinessDeductionPPCollection", "BusinessDeductionPP", TCollectionKind::Plain},
    {"BusinessDeductionPPCostElementCollection", "BusinessDeductionPPCostElement", TCollectionKind::Plain},
    {"BusinessDeductionNPPCollection", "BusinessDeductionNPP", TCollectionKind::Plain},
    {"BusinessDeductionNPPCostElementCollection", "BusinessDeductionNPPCostElement", TCollectionKind::Plain},
    {"BusinessLongLifeSTSPoolCollection", "BusinessLongLifeSTSPool", TCollectionKind::Plain},
    {"BusinessSTSImmediateWriteOffCollection", "BusinessSTSImmediateWriteOff", TCollectionKind::Plain},
    {"BusinessGeneralSTSPoolCollection", "BusinessGeneralSTSPool", TCollectionKind::Plain},
    {"FMISIncomeCollection", "FMISIncome", TCollectionKind::Plain},
    {"FMISIncomeInitialCollection", "FMISIncomeInitial", TCollectionKind::Plain},
    {"EmployeeShareSchemeCollection", "EmployeeShareScheme", TCollectionKind::Plain},
    {"EmployeeShareSchemePrefillCollection", "EmployeeShareSchemePrefill", TCollectionKind::Plain},
    {"SuperCoContributionALLCollection", "SuperCoContributionALL", TCollectionKind::Plain},
    {"PartnershipCollection", "Partnership", TCollectionKind::Plain},
    {"SuperCoContributionSummaryCollection", "SuperCoContributionSummary", TCollectionKind::Plain},
    {"ShareDisposalsCollection", "ShareDisposals", TCollectionKind::Plain},
    {"FEIDataCollection", "FEIData", TCollectionKind::Plain},
    {"TPARSummaryCollection", "TPARSummary", TCollectionKind::Plain},
};
} // namespace DataSetTablesUnit

namespace ReportData {

// The span views a static array, so it and references to its rows stay valid while the program
// runs. Instances is left to the caller: "Deductions" and "SuperCoContributionSummary" ask for 2,
// the other rows for 1, and nothing here acts on it.
std::span<const TSectionDataSetEntry> SectionDataSets()
{
    return DataSetTablesUnit::Sections;
}

// Rows come in table order. A collection without behaviour of its own needs just a Plain row; one
// with its own behaviour also needs a TCollectionKind value and a case in CreateCollectionDataSet.
std::span<const TCollectionDataSetEntry> CollectionDataSets()
{
    return DataSetTablesUnit::Collections;
}

// Makes one object per call and looks at neither Instances nor OfCollection, so two "Deductions"
// data sets take two calls and start with the same user name. The name heads the lookup path: a
// field X of "Losses" is asked for as "Losses.X". A misspelt name in the table is not noticed
// here; its values come back null, because no such element is found.
std::unique_ptr<TReportDataSet> CreateSectionDataSet(const TSectionDataSetEntry& entry)
{
    return std::make_unique<TDataSetBase>(QString::fromLatin1(entry.UserName));
}

// Element is used for Plain rows only. The two subclasses take no argument, so changing Element in
// their rows does not change what they read.
std::unique_ptr<TReportDataSet> CreateCollectionDataSet(const TCollectionDataSetEntry& entry)
{
    std::unique_ptr<TReportDataSet> dataSet;
    // There is no default case: a new TCollectionKind value needs its own case, because dataSet
    // starts out null and is dereferenced right after the switch.
    switch (entry.Kind) {
    case TCollectionKind::Salary:
        // A Plain row could not stand in for this: the class gives five records however many
        // salary items there are, so with two items records three to five have no current record.
        dataSet = std::make_unique<TSalaryCollection>();
        break;
    case TCollectionKind::RentalHeader:
        // Reading "RentalHeader" from this class sets the key that the rental depreciation rows
        // are filtered by.
        dataSet = std::make_unique<TDepreciationRentalHeaderCollection>();
        break;
    case TCollectionKind::Plain:
        dataSet = std::make_unique<TCollectionBase>(QString::fromLatin1(entry.Element));
        break;
    }
    // The table has the last word on the name for each kind. For a Plain row it repeats what the
    // constructor already built, such as "Notes" plus "Collection".
    dataSet->SetUserName(QString::fromLatin1(entry.UserName));
    return dataSet;
}

} // namespace ReportData
