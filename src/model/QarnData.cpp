/*
 * Holds the snapshot as two parallel lists: a fixed table of property and class names, and the
 * owned objects, each at the index of its row. The constructor walks the table once, making each
 * section through the caller's factory or, without one, by class name, and building the tag map
 * when it meets the map's row. Later lookups go from a property name to an index to the object
 * there. The map's row holds a null section, and that null is how the other methods tell it from a
 * section. Taking a section out refills its slot, so the indexes stay valid.
 */
#include "model/QarnData.h"

#include <cstring>

// Built on the first call and kept until the program ends, so callers may hold the reference. A
// row's position is also its index in FSections, Published and IndexOf, so moving a row moves its
// object with it.
const std::vector<TSnapshotProperty>& SnapshotProperties()
{
    // Name is the key and has to be unique, because IndexOf stops at the first match. ClassName
    // may repeat: "Medicare" and "PrivateHealthInsurance" both use TMedicareCollection, yet each
    // row gets an object of its own.
    static const std::vector<TSnapshotProperty> properties = {
        {"GeneralTaxPayerInfo", "TGeneralTaxPayerInfo"},
        {"PersonalDetails", "TPersonalDetails"},
        {"CGTAssReg", "TCGTAssRegCollection"},
        {"CGTEarnoutArrangementWS", "TCGTEarnoutArrangementWSCollection"},
        {"CGTChoiceTable", "TCGTChoiceTableCollection"},
        {"CGTNonAssWorksheet", "TCGTNonAssWorksheetCollection"},
        {"CGTWorksheet", "TCGTWorksheetCollection"},
        {"CGTSimpleWorksheet", "TCGTSimpleWorksheetCollection"},
        {"CGTShortForm", "TCGTShortFormCollection"},
        {"PostalAddress", "TPostalAddress"},
        {"HomeAddress", "THomeAddress"},
        {"EFT", "TEFT"},
        {"Salary", "TSalaryCollection"},
        {"Deductions", "TDeductions"},
        {"Losses", "TLosses"},
        {"TaxOffsets", "TTaxOffsets"},
        {"TRPPrivateHealthInsurance", "TTRPPrivateHealthInsurance"},
        {"Medicare", "TMedicareCollection"},
        {"Adjustments", "TAdjustments"},
        {"SpousePersonalDetails", "TSpousePersonalDetails"},
        {"SpouseIncome", "TSpouseIncome"},
        {"TaxpayerDeclaration", "TTaxpayerDeclaration"},
        {"PartnershipsTrusts", "TPartnershipsTrusts"},
        {"PSI", "TPSI"},
        {"NetIncomeLossBusiness", "TNetIncomeLossBusiness"},
        {"DeferredNonCommercialBusinessLosses", "TDeferredNonCommercialBusinessLosses"},
        {"FarmManagmentCapitalGains", "TFarmManagmentCapitalGains"},
        {"ForeignEntities", "TForeignEntities"},
        {"CGTFMISRelated", "TCGTFMISRelated"},
        {"ForeignIncome", "TForeignIncome"},
        {"RentBonuses", "TRentBonuses"},
        {"OtherIncome", "TOtherIncome"},
        {"SupplementDeductions", "TSupplementDeductions"},
        {"SupplementOffsets", "TSupplementOffsets"},
        {"AdjustmentsAndCredit", "TAdjustmentsAndCredit"},
        {"BusinessPSI", "TBusinessPSI"},
        {"BusinessP2toP7", "TBusinessP2toP7"},
        {"BusinessP8", "TBusinessP8"},
        {"BusinessP8Expenses", "TBusinessP8Expenses"},
        {"BusinessP8ReconItems", "TBusinessP8ReconItems"},
        {"BusinessP9", "TBusinessP9"},
        {"BusinessP10toP19", "TBusinessP10toP19"},
        {"CGTPartA", "TCGTPartA"},
        {"CGTPartBtoD", "TCGTPartBtoD"},
        {"CGTPartEtoG", "TCGTPartEtoG"},
        {"CGTPartHtoJ", "TCGTPartHtoJ"},
        {"CGTPartKtoO", "TCGTPartKtoO"},
        {"DAIP", "TDAIPCollection"},
        {"DVLP", "TDVLPCollection"},
        {"DBUS", "TDBUSCollection"},
        {"DINB", "TDINBCollection"},
        {"DLHO", "TDLHOCollection"},
        {"ManagedFunds", "TManagedFundsCollection"},
        {"ManagedFundsALL", "TManagedFundsALLCollection"},
        {"PrivateHealthInsurance", "TMedicareCollection"},
        {"PrivHealthIns", "TPrivHealthInsCollection"},
        {"DownloadedHELP", "THELPSFSSDetails"},
        {"DownloadedDeductions", "TDeductionsDetails"},
        {"SD", "TSDCollection"},
        {"KVOImposed", "TKVOImposed"},
        {"KVOImposedPrefill", "TKVOImposed"},
        {"CarryForwardCapitalLosses", "TCarryForwardCapitalLosses"},
        {"CL", "TCLCollection"},
        {"MedicalExpense", "TMedicalExpenseCollection"},
        {"RentalCGTAdvisories", "TRentalCGTAdvisoriesCollection"},
        {"DividendsCGTAdvisories", "TDividendsCGTAdvisoriesCollection"},
        {"RentalProperty", "TRentalPropertyCollection"},
        {"RentalPropertyDownloaded", "TRentalPropertyDownloadedCollection"},
        {"FamilyAgreement", "TFamilyAgreement"},
        {"NonLodgment", "TNonLodgment"},
        {"Notes", "TNotesCollection"},
        {"PaymentSummarySchedule", "TPaymentSummaryScheduleCollection"},
        {"BankInterest", "TBankInterestCollection"},
        {"TaxCalculation", "TTaxCalculation"},
        {"AIOtherPensionsOrAnnuities", "TAIOtherPensionsOrAnnuitiesCollection"},
        {"AIPartnershipsAndTrusts", "TAIPartnershipsAndTrustsCollection"},
        {"AIForeignEntitiesPartB", "TAIForeignEntitiesPartBCollection"},
        {"AIForeignEntitiesPartC", "TAIForeignEntitiesPartCCollection"},
        {"AIOtherIncomeCategoryOne", "TAIOtherIncomeCategoryOneCollection"},
        {"AIOtherIncomeCategoryTwo", "TAIOtherIncomeCategoryTwoCollection"},
        {"AINonEmployerSuperContribution", "TAINonEmployerSuperContributionCollection"},
        {"AIOtherDeductions", "TAIOtherDeductionsCollection"},
        {"AISpouseTaxOffset", "TAISpouseTaxOffsetCollection"},
        {"AIGrossInterest", "TAIGrossInterestCollection"},
        {"AIDividends", "TAIDividendsCollection"},
        {"AIStandAlone", "TAIStandAloneCollection"},
        {"AIForeignTaxCredit", "TAIForeignTaxCredit"},
        {"DepreciationBusiness", "TDepreciationCollection"},
        {"DepreciationDeduction", "TDepreciationCollection"},
        {"DepreciationRental", "TDepreciationRentalCollection"},
        {"DepreciationRentalHeader", "TDepreciationRentalHeaderCollection"},
        {"EmploymentTermination", "TEmploymentTerminationCollection"},
        {"EmploymentTerminationWorksheetOnly", "TEmploymentTerminationWorksheetOnlyCollection"},
        {"SuperLumpSumPrefill", "TSuperLumpSumWorksheetPrefilled"},
        {"SuperLumpSumWorksheetOnly", "TSuperLumpSumWorksheetFormatted"},
        {"SuperIncomeStream", "TSuperIncomeStreamCollection"},
        {"SuperIncomeStreamWorksheet", "TSuperIncomeStreamWorksheetCollection"},
        {"NonSuperAnnuityWorksheet", "TNonSuperAnnuityWorksheetCollection"},
        {"LowValuePool", "TLowValuePoolCollection"},
        {"DeductionforPPQ", "TDeductionforPPQCollection"},
        {"DeductionforPPQCostElement", "TDeductionforPPQCostElementCollection"},
        {"BusinessDeductionPP", "TBusinessDeductionPPCollection"},
        {"BusinessDeductionPPCostElement", "TBusinessDeductionPPCostElementCollection"},
        {"BusinessDeductionNPP", "TBusinessDeductionNPPCollection"},
        {"BusinessDeductionNPPCostElement", "TBusinessDeductionNPPCostElementCollection"},
        {"BusinessLongLifeSTSPool", "TBusinessLongLifeSTSPoolCollection"},
        {"BusinessSTSImmediateWriteOff", "TBusinessSTSImmediateWriteOffCollection"},
        {"BusinessGeneralSTSPool", "TBusinessGeneralSTSPoolCollection"},
        {"FMISIncome", "TFMISIncomeCollection"},
        {"FMISIncomeInitial", "TFMISIncomeInitialCollection"},
        {"FMISDeduction", "TFMISDeduction"},
        {"PAYGSummary", "TPAYGSummary"},
        {"FieldNumbersToZltTagsMap", "TStrings"},
        {"IncomeTests", "TIncomeTests"},
        {"EmployeeShareScheme", "TEmployeeShareSchemeCollection"},
        {"EmployeeShareSchemePrefill", "TEmployeeShareSchemePrefilledCollection"},
        {"NetRentalPropertyLossWorksheetOnly", "TNetRentalPropertyLossWorksheetOnly"},
        {"NetFinancialInvestmentLossWorksheetOnly", "TNetFinancialInvestmentLossWorksheetOnly"},
        {"SuperCoContributionALL", "TSuperCoContributionALLCollection"},
        {"SuperCoContributionSolelyEarned", "TSuperCoContributionSolelyEarned"},
        {"Partnership", "TPartnershipCollection"},
        {"SuperCoContributionIncomeAdjustments", "TSuperCoContributionIncomeAdjustments"},
        {"SuperCoContributionSummary", "TSuperCoContributionSummaryCollection"},
        {"ShareDisposals", "TShareDisposalsCollection"},
        {"FEIData", "TFEIDataCollection"},
        {"TPARSummary", "TTPARSummaryCollection"},
    };
    return properties;
}

// The empty std::function tests false in Build, which then makes each section with
// CreateModelObject.
TQarnData::TQarnData() : TQarnData(TSectionFactory()) {}

// The factory is used only while the constructor runs and is not kept, so what it refers to need
// not live longer. Replacements made by TakeSection do not go through it.
TQarnData::TQarnData(const TSectionFactory& factory)
{
    Build(factory);
}

// Members are destroyed in reverse order of declaration: the map goes first, then the sections, so
// a section's destructor must not use the map.
TQarnData::~TQarnData() = default;

// Pushes exactly one entry for each row, which keeps both lists aligned. A factory has to return
// an object for each row it is given: a null entry would be taken for the map.
void TQarnData::Build(const TSectionFactory& factory)
{
    const std::vector<TSnapshotProperty>& properties = SnapshotProperties();
    FSections.reserve(properties.size());
    for (const TSnapshotProperty& property : properties) {
        // The table must keep a row with this name. Without it FMap would stay null, and
        // FieldNumbersToZltTagsMap() dereferences it unchecked.
        if (std::strcmp(property.Name, ZltTagMapProperty) == 0) {
            // Complete before any section can be loaded.
            FMap = std::make_unique<TFieldNumbersToZltTagsMap>();
            CreateZltTagMap();
            // Holds the map's place, so the rows after it keep the same index in both lists.
            FSections.push_back(nullptr);
            continue;
        }
        FSections.push_back(factory ? factory(property) : CreateModelObject(QString::fromLatin1(property.ClassName)));
    }
}

// Needs FMap to exist already. The leading :: picks the free function; the plain name would find
// this member again.
void TQarnData::CreateZltTagMap()
{
    ::CreateZltTagMap(FMap->Map);
}

int TQarnData::PublishedCount() const
{
    return int(FSections.size());
}

// The index must lie from 0 to PublishedCount() - 1; it is not checked. The snapshot still owns
// the object, and after TakeSection a pointer fetched earlier refers to the section that was
// handed out.
TPublished TQarnData::Published(int index) const
{
    TPublished published;
    published.Name = SnapshotProperties()[size_t(index)].Name;
    // The cast to the common base gives both branches one type, as a section and the map are
    // otherwise unrelated classes.
    published.Object = FSections[size_t(index)] ? static_cast<TQarnObject*>(FSections[size_t(index)].get())
                                                : FMap.get();
    return published;
}

// Compares the text exactly, case included. "PersonalDetails" gives 1, the second row; an unknown
// name gives -1, which callers must test before indexing.
int TQarnData::IndexOf(const char* property) const
{
    const std::vector<TSnapshotProperty>& properties = SnapshotProperties();
    for (size_t i = 0; i < properties.size(); ++i)
        if (std::strcmp(properties[i].Name, property) == 0)
            return int(i);
    return -1;
}

TQarnSection& TQarnData::Section(const char* property) const
{
    const int index = IndexOf(property);
    // The second test catches the map's own name: it has a valid index but no section, so it
    // raises the same exception as an unknown name.
    if (index < 0 || !FSections[size_t(index)])
        throw EClassNotFound(std::string("TQarnData has no section ") + property);
    return *FSections[size_t(index)];
}

// The caller gets the loaded object itself, not a copy. References from an earlier Section call
// follow that object to its new owner; a new call returns the replacement.
std::unique_ptr<TQarnSection> TQarnData::TakeSection(const char* property)
{
    const int index = IndexOf(property);
    if (index < 0 || !FSections[size_t(index)])
        throw EClassNotFound(std::string("TQarnData has no section ") + property);
    std::unique_ptr<TQarnSection>& slot = FSections[size_t(index)];
    // The replacement is made from the old object's descriptor while that object is still in the
    // slot, so an exception here leaves the snapshot unchanged. After the swap, the slot holds the
    // new object and taken the old one.
    std::unique_ptr<TQarnSection> taken = CreateModelObject(slot->Desc());
    slot.swap(taken);
    return taken;
}
