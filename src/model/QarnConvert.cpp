/*
 * Drives the loading of a snapshot's sections from fixed tables of steps. Each load operation
 * takes the scratch field guard and passes one or two tables to Run, which finds each section by
 * its property name and calls its RunLoad with the step's operation, tag map and flag. The tables
 * are the only place that sets which sections load, in what order and with what arguments. Several
 * sections stand in more than one table, so for those the snapshot holds the result of the
 * operation that ran last. Saving goes the other way, writing a few values back to the field store
 * without tables or guard.
 */
#include "model/QarnConvert.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ScratchFieldsGuard.h"
#include "model/QarnData.h"

namespace QarnConvertUnit {

// Chooses the last two arguments of RunLoad. Map passes the tag map and a false flag, True passes
// no map and a true flag. None and False both come out as no map and a false flag, so swapping one
// for the other changes nothing in the call.
enum class TLoadArg { Map, None, False, True };

// One call of RunLoad as data: {"CL", LoadPrefillData, True} becomes
// Section("CL").RunLoad(LoadPrefillData, nullptr, true). Property is looked up at run time, so the
// compiler does not notice a misspelt name.
struct TLoadStep {
    const char* Property;
    TLoadOp Op;
    TLoadArg Arg;
};

// Kept as its own table because two operations run it: alone for the personal data, and ahead of
// TableA for the full load. A step added here therefore runs in both.
const TLoadStep Personal[] = {
    {"GeneralTaxPayerInfo", TLoadOp::Load, TLoadArg::Map},
    {"PersonalDetails", TLoadOp::Load, TLoadArg::Map},
};

// Runs after Personal, under the same guard. Most steps are a plain Load with the tag map; the
// steps marked None get a null map instead. Two depreciation sections and
// SuperCoContributionSummary have operations of their own, so a new step should not be copied from
// a neighbour without checking its operation and argument.
const TLoadStep TableA[] = {
    {"PostalAddress", TLoadOp::Load, TLoadArg::Map},
    {"HomeAddress", TLoadOp::Load, TLoadArg::Map},
    {"EFT", TLoadOp::Load, TLoadArg::Map},
    {"Salary", TLoadOp::Load, TLoadArg::Map},
    {"Deductions", TLoadOp::Load, TLoadArg::Map},
    {"Losses", TLoadOp::Load, TLoadArg::Map},
    {"TaxOffsets", TLoadOp::Load, TLoadArg::Map},
    {"TRPPrivateHealthInsurance", TLoadOp::Load, TLoadArg::Map},
    {"Medicare", TLoadOp::Load, TLoadArg::Map},
    {"Adjustments", TLoadOp::Load, TLoadArg::Map},
    {"SpousePersonalDetails", TLoadOp::Load, TLoadArg::Map},
    {"SpouseIncome", TLoadOp::Load, TLoadArg::Map},
    {"TaxpayerDeclaration", TLoadOp::Load, TLoadArg::Map},
    {"PartnershipsTrusts", TLoadOp::Load, TLoadArg::Map},
    {"PSI", TLoadOp::Load, TLoadArg::Map},
    {"NetIncomeLossBusiness", TLoadOp::Load, TLoadArg::Map},
    {"DeferredNonCommercialBusinessLosses", TLoadOp::Load, TLoadArg::Map},
    {"FarmManagmentCapitalGains", TLoadOp::Load, TLoadArg::Map},
    {"ForeignEntities", TLoadOp::Load, TLoadArg::Map},
    {"CGTFMISRelated", TLoadOp::Load, TLoadArg::Map},
    {"ForeignIncome", TLoadOp::Load, TLoadArg::Map},
    {"RentBonuses", TLoadOp::Load, TLoadArg::Map},
    {"OtherIncome", TLoadOp::Load, TLoadArg::Map},
    {"SupplementDeductions", TLoadOp::Load, TLoadArg::Map},
    {"SupplementOffsets", TLoadOp::Load, TLoadArg::Map},
    {"AdjustmentsAndCredit", TLoadOp::Load, TLoadArg::Map},
    {"CGTPartA", TLoadOp::Load, TLoadArg::Map},
    {"CGTPartBtoD", TLoadOp::Load, TLoadArg::Map},
    {"CGTPartEtoG", TLoadOp::Load, TLoadArg::Map},
    {"CGTPartHtoJ", TLoadOp::Load, TLoadArg::Map},
    {"CGTPartKtoO", TLoadOp::Load, TLoadArg::Map},
    {"BusinessPSI", TLoadOp::Load, TLoadArg::Map},
    {"BusinessP2toP7", TLoadOp::Load, TLoadArg::Map},
    {"BusinessP8", TLoadOp::Load, TLoadArg::Map},
    {"BusinessP8Expenses", TLoadOp::Load, TLoadArg::Map},
    {"BusinessP8ReconItems", TLoadOp::Load, TLoadArg::Map},
    {"BusinessP9", TLoadOp::Load, TLoadArg::Map},
    {"BusinessP10toP19", TLoadOp::Load, TLoadArg::Map},
    {"RentalProperty", TLoadOp::Load, TLoadArg::Map},
    {"FamilyAgreement", TLoadOp::Load, TLoadArg::Map},
    {"NonLodgment", TLoadOp::Load, TLoadArg::Map},
    {"Notes", TLoadOp::Load, TLoadArg::Map},
    {"PaymentSummarySchedule", TLoadOp::Load, TLoadArg::None},
    {"TaxCalculation", TLoadOp::Load, TLoadArg::Map},
    {"DepreciationBusiness", TLoadOp::LoadDepreciationBusiness, TLoadArg::Map},
    {"DepreciationDeduction", TLoadOp::LoadDepreciationDeduction, TLoadArg::Map},
    {"DepreciationRental", TLoadOp::Load, TLoadArg::Map},
    {"DepreciationRentalHeader", TLoadOp::Load, TLoadArg::Map},
    {"EmploymentTerminationWorksheetOnly", TLoadOp::Load, TLoadArg::Map},
    {"SuperLumpSumWorksheetOnly", TLoadOp::Load, TLoadArg::None},
    {"SuperIncomeStreamWorksheet", TLoadOp::Load, TLoadArg::Map},
    {"NonSuperAnnuityWorksheet", TLoadOp::Load, TLoadArg::Map},
    {"ManagedFundsALL", TLoadOp::Load, TLoadArg::Map},
    {"SuperCoContributionALL", TLoadOp::Load, TLoadArg::None},
    {"SuperCoContributionSolelyEarned", TLoadOp::Load, TLoadArg::None},
    {"Partnership", TLoadOp::Load, TLoadArg::None},
    {"SuperCoContributionIncomeAdjustments", TLoadOp::Load, TLoadArg::None},
    {"SuperCoContributionSummary", TLoadOp::LoadData, TLoadArg::Map},
    {"LowValuePool", TLoadOp::Load, TLoadArg::Map},
    {"DeductionforPPQ", TLoadOp::Load, TLoadArg::Map},
    {"DeductionforPPQCostElement", TLoadOp::Load, TLoadArg::None},
    {"BusinessDeductionPP", TLoadOp::Load, TLoadArg::Map},
    {"BusinessDeductionPPCostElement", TLoadOp::Load, TLoadArg::None},
    {"BusinessDeductionNPP", TLoadOp::Load, TLoadArg::Map},
    {"BusinessDeductionNPPCostElement", TLoadOp::Load, TLoadArg::None},
    {"BusinessLongLifeSTSPool", TLoadOp::Load, TLoadArg::Map},
    {"BusinessSTSImmediateWriteOff", TLoadOp::Load, TLoadArg::Map},
    {"BusinessGeneralSTSPool", TLoadOp::Load, TLoadArg::Map},
    {"FMISIncome", TLoadOp::Load, TLoadArg::Map},
    {"FMISIncomeInitial", TLoadOp::Load, TLoadArg::Map},
    {"FMISDeduction", TLoadOp::Load, TLoadArg::None},
    {"CGTChoiceTable", TLoadOp::Load, TLoadArg::None},
    {"CGTShortForm", TLoadOp::Load, TLoadArg::None},
    {"IncomeTests", TLoadOp::Load, TLoadArg::Map},
    {"EmployeeShareScheme", TLoadOp::Load, TLoadArg::None},
    {"NetRentalPropertyLossWorksheetOnly", TLoadOp::Load, TLoadArg::Map},
    {"NetFinancialInvestmentLossWorksheetOnly", TLoadOp::Load, TLoadArg::Map},
};
// No step here passes the tag map, in line with the capital gains sections taking no ZLT tags.
// CGTChoiceTable and CGTShortForm are also in TableA with the same operation and argument, so the
// full load fills them too.
const TLoadStep TableB[] = {
    {"CGTAssReg", TLoadOp::Load, TLoadArg::None},
    {"CGTEarnoutArrangementWS", TLoadOp::Load, TLoadArg::None},
    {"CGTChoiceTable", TLoadOp::Load, TLoadArg::None},
    {"CGTNonAssWorksheet", TLoadOp::Load, TLoadArg::None},
    {"CGTWorksheet", TLoadOp::Load, TLoadArg::None},
    {"CGTShortForm", TLoadOp::Load, TLoadArg::None},
    {"CGTSimpleWorksheet", TLoadOp::Load, TLoadArg::None},
};
// Most steps use LoadPrefillData, but CarryForwardCapitalLosses, EmployeeShareSchemePrefill and
// SuperLumpSumPrefill use Load. The explicit flags matter in comparison with TableD: CL, DINB,
// DVLP and FEIData pass false here, and EmployeeShareSchemePrefill passes true.
const TLoadStep TableC[] = {
    {"KVOImposed", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"KVOImposedPrefill", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"BankInterest", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"CarryForwardCapitalLosses", TLoadOp::Load, TLoadArg::None},
    {"CL", TLoadOp::LoadPrefillData, TLoadArg::False},
    {"DAIP", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"DBUS", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"DINB", TLoadOp::LoadPrefillData, TLoadArg::False},
    {"DividendsCGTAdvisories", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"DLHO", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"DownloadedDeductions", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"DownloadedHELP", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"DVLP", TLoadOp::LoadPrefillData, TLoadArg::False},
    {"EmployeeShareSchemePrefill", TLoadOp::Load, TLoadArg::True},
    {"EmploymentTermination", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"FEIData", TLoadOp::LoadPrefillData, TLoadArg::False},
    {"ManagedFunds", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"MedicalExpense", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"PAYGSummary", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"PrivateHealthInsurance", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"PrivHealthIns", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"RentalCGTAdvisories", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"RentalPropertyDownloaded", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"SD", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"ShareDisposals", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"SuperIncomeStream", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"SuperLumpSumPrefill", TLoadOp::Load, TLoadArg::None},
    {"TPARSummary", TLoadOp::LoadPrefillData, TLoadArg::None},
};
// Each section here is also in TableC. Five of them get the opposite flag: DINB, CL, DVLP and
// FEIData pass true, EmployeeShareSchemePrefill passes false. The other four are called exactly as
// in TableC. Running this table and TableC on the same snapshot leaves these sections as the later
// run filled them, so a caller that needs both results has to use the first before starting the
// second.
const TLoadStep TableD[] = {
    {"DINB", TLoadOp::LoadPrefillData, TLoadArg::True},
    {"CL", TLoadOp::LoadPrefillData, TLoadArg::True},
    {"DVLP", TLoadOp::LoadPrefillData, TLoadArg::True},
    {"EmployeeShareSchemePrefill", TLoadOp::Load, TLoadArg::False},
    {"FEIData", TLoadOp::LoadPrefillData, TLoadArg::True},
    {"PAYGSummary", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"CarryForwardCapitalLosses", TLoadOp::Load, TLoadArg::None},
    {"KVOImposedPrefill", TLoadOp::LoadPrefillData, TLoadArg::None},
    {"TPARSummary", TLoadOp::LoadPrefillData, TLoadArg::None},
};
// Uniform steps: a plain Load with neither map nor flag.
const TLoadStep TableE[] = {
    {"AIOtherPensionsOrAnnuities", TLoadOp::Load, TLoadArg::None},
    {"AIPartnershipsAndTrusts", TLoadOp::Load, TLoadArg::None},
    {"AIForeignEntitiesPartB", TLoadOp::Load, TLoadArg::None},
    {"AIForeignEntitiesPartC", TLoadOp::Load, TLoadArg::None},
    {"AIOtherIncomeCategoryOne", TLoadOp::Load, TLoadArg::None},
    {"AIOtherIncomeCategoryTwo", TLoadOp::Load, TLoadArg::None},
    {"AINonEmployerSuperContribution", TLoadOp::Load, TLoadArg::None},
    {"AIOtherDeductions", TLoadOp::Load, TLoadArg::None},
    {"AISpouseTaxOffset", TLoadOp::Load, TLoadArg::None},
    {"AIGrossInterest", TLoadOp::Load, TLoadArg::None},
    {"AIDividends", TLoadOp::Load, TLoadArg::None},
    {"AIStandAlone", TLoadOp::Load, TLoadArg::None},
    {"AIForeignTaxCredit", TLoadOp::Load, TLoadArg::None},
};

// The table is taken by reference to the array, so N is deduced and a step added to a table needs
// no count changed elsewhere.
template <size_t N>
void Run(TQarnData& data, const TLoadStep (&steps)[N])
{
    // Fetched once per table, also for tables whose steps do not use it; the steps marked Map all
    // receive the address of this one map.
    const TZltTagMap& map = data.FieldNumbersToZltTagsMap();
    // Strictly in table order. Nothing is caught here, so an exception from one section skips the
    // remaining steps, while the sections before it stay loaded.
    for (const TLoadStep& step : steps)
        data.Section(step.Property)
            .RunLoad(step.Op, step.Arg == TLoadArg::Map ? &map : nullptr, step.Arg == TLoadArg::True);
}

} // namespace QarnConvertUnit

void TQarnConvert::LoadPersonalDataFromFieldsArray(TQarnData& data)
{
    // Held until the function returns, also when a load throws, so the guard's clean-up comes
    // after the last step.
    TScratchFieldsGuard guard;
    QarnConvertUnit::Run(data, QarnConvertUnit::Personal);
}

void TQarnConvert::LoadFromFieldsArray(TQarnData& data)
{
    // One guard spans both tables. The personal table is run directly instead of through
    // LoadPersonalDataFromFieldsArray, which would take a second guard inside this one.
    TScratchFieldsGuard guard;
    QarnConvertUnit::Run(data, QarnConvertUnit::Personal);
    QarnConvertUnit::Run(data, QarnConvertUnit::TableA);
}

void TQarnConvert::LoadCGTStuff(TQarnData& data)
{
    // Needed although the tables are only read: the loads behind them use the scratch fields for
    // worksheet records.
    TScratchFieldsGuard guard;
    QarnConvertUnit::Run(data, QarnConvertUnit::TableB);
}

void TQarnConvert::LoadPrefillItemsFromFieldsArray(TQarnData& data)
{
    // Gives the flagged sections the TableC variant, replacing what
    // LoadInfoOnlyItemsFromFieldsArray may have put in them.
    TScratchFieldsGuard guard;
    QarnConvertUnit::Run(data, QarnConvertUnit::TableC);
}

void TQarnConvert::LoadInfoOnlyItemsFromFieldsArray(TQarnData& data)
{
    // The counterpart for TableD; it refills only nine of the pre-fill sections and leaves the
    // rest of the snapshot as it was.
    TScratchFieldsGuard guard;
    QarnConvertUnit::Run(data, QarnConvertUnit::TableD);
}

void TQarnConvert::LoadAdditionalInformation(TQarnData& data)
{
    // Its sections appear in no other table, so it neither disturbs the other operations nor
    // depends on their order.
    TScratchFieldsGuard guard;
    QarnConvertUnit::Run(data, QarnConvertUnit::TableE);
}

// Copies the section's present values without loading it first, so GeneralTaxPayerInfo must
// already be filled or set by the caller. Only these three values are written; changes to other
// sections of the snapshot do not reach the field store here.
void TQarnConvert::SaveToFieldsArray(TQarnData& data)
{
    const TQarnSection& info = data.Section("GeneralTaxPayerInfo");
    SetFieldStr(TaxAgentNumberField, info.StringValue("TaxAgentNumber").Value());
    SetFieldStr(TaxFileNumberField, info.StringValue("TaxFileNumber").Value());
    // An exact text comparison: only "-1" ticks the box. "1", "Yes" or an empty text unticks it,
    // even if it was ticked before.
    if (info.StringValue("IsAustralianResidentYes").Value() == QLatin1String("-1"))
        SetFieldChecked(AustralianResidentField);
    else
        SetFieldUnchecked(AustralianResidentField);
    // The salary collection's own save writes nothing.
}
