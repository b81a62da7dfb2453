#include "prefill/PrefillTypeTables.h"

// Names are the services' own, irregular spellings included (TaxWitheldAmt,
// WorkRelatedSelfEducationExpensesActionCode, the Apport prefix of the dividends).
namespace PrefillTypeTablesUnit {

// The request and response messages of the service itself.
const TPrefillTypeRow ServiceMessages[] = {
    {"X51000", "X01001", "X51001:GetPreFillAdviceRequest"},
    {"X52000", "X02001", "X52001:*DownloadId X52002:GetPreFillAdviceResponse"},
    {"DownloadId", "", "prefillId:text downloadId:int!"},
};

// The advice request and response, process messages and the base item types.
const TPrefillTypeRow Envelope[] = {
    {"GetPreFillAdviceRequest", "",
     "Sender:SenderType TransInfo:TransInfoType GetPreFillSearchCriteria:GetPreFillSearchCriteriaType"},
    {"SenderType", "", "SoftwareName:S SoftwarePackageName:S SoftwarePackageRelease:S"},
    {"TransInfoType", "", "MsgVersion:S SenderTransRef:S TransCode:S WSDLVersion:S"},
    {"GetPreFillSearchCriteriaType", "",
     "TFN:S Year:P TAN:S MedicareNo:S MedicareIRN:S MedicareAdditionalIRNs:[StringItemType MedicareRequestOrigin:S"},
    {"GetPreFillAdviceResponse", "",
     "ProcessMessages:[ProcessMessage Sender:SenderType TransInfo:TransInfoType ITRData:ITRDataType"},
    {"ProcessMessage", "",
     "MessageCode:text Description:text CategoryCode:text FieldName:text Location:text SeverityCode:severity!"},
    {"BaseType", "", ""},
    {"StringItemType", "BaseType", "Value:text"},
    {"MonetaryItemType", "BaseType", "Value:decimal!"},
    {"DateItemType", "BaseType", "Value:datetime!"},
    {"BooleanType", "BaseType", "Value:bool!"},
    {"PositiveIntType", "BaseType", "Value:uint!"},
};

// The pre-fill payload.
const TPrefillTypeRow Container[] = {
    {"ITRDataType", "",
     "Client:ClientType "
     "ClientContact:ClientContactType ClientContactLastUpdatedDate:D "
     "PriorYearData:PriorYearDataType PriorYearDataLastUpdatedDate:D "
     "CGTPropertiesSold:CGTPropertiesSoldType CGTPropertiesSoldLastUpdatedDate:D "
     "CGTClassRuling:CGTClassRulingType CGTClassRulingLastUpdatedDate:D "
     "CGTSoldSecurities:CGTSoldSecuritiesType CGTSoldSecuritiesLastUpdatedDate:D "
     "RentalIncome:RentalIncomeType RentalIncomeLastUpdatedDate:D "
     "BankInterest:[BankInterestType BankInterestLastUpdatedDate:D "
     "ManagedFundDistribution:[ManagedFundDistributionType ManagedFundDistributionLastUpdatedDate:D "
     "ShareDividend:[ShareDividendType ShareDividendLastUpdatedDate:D "
     "FarmManagementDeposits:[FarmManagementDepositsType FarmManagementDepositsLastUpdatedDate:D "
     "GovtPaymentSummary:[GovtPaymentSummaryType GovtPaymentSummaryLastUpdatedDate:D "
     "EmploymentTerminationPaymentSummary:[EmploymentTerminationPaymentSummaryType "
     "EmploymentTerminationLastUpdatedDate:D "
     "IndividualNonBusinessPaymentSummary:[IndividualNonBusinessPaymentSummaryType "
     "IndividualNonBusinessLastUpdatedDate:D "
     "NonGovtSuperLumpSumPaymentSummary:[NonGovtSuperLumpSumPaymentSummaryType "
     "NonGovtSuperLumpSumLastUpdatedDate:D "
     "NonGovtSuperPensionPaymentSummary:[NonGovtSuperPensionPaymentSummaryType "
     "NonGovtSuperPensionLastUpdatedDate:D "
     "BusinessAndPersonalServiceIncomePaymentSummary:[BusinessAndPersonalServiceIncomePaymentSummaryType "
     "BusinessAndPersonalServiceIncomeLastUpdatedDate:D "
     "ForeignEmploymentIncomePaymentSummary:[ForeignEmploymentIncomePaymentSummaryType "
     "ForeignEmploymentIncomeLastUpdatedDate:D "
     "KVOImposed:KVOImposedType KVOImposedLastUpdatedDate:D "
     "HELP:HELPType HELPLastUpdatedDate:D "
     "MedicareData:MedicareDataType "
     "MLSPolicies:[MLSPolicyType MLSPoliciesLastUpdatedDate:D "
     "PHIRebates:[PHIRebateType PHIRebatesLastUpdatedDate:D "
     "PAYGInstalments:PAYGInstalmentsType PAYGInstalmentsLastUpdatedDate:D "
     "LowRateCap:LowRateCapType LowRateCapLastUpdatedDate:D "
     "PrimaryProducers:[PrimaryProducersType PrimaryProducersLastUpdatedDate:D "
     "SpecialProfessionals:[SpecialProfessionalsType SpecialProfessionalsLastUpdatedDate:D "
     "NonLodgerReminders:[NonLodgerReminderType NonLodgerRemindersLastUpdatedDate:D "
     "EmployeeShareSchemes:[EmployeeShareSchemeType EmployeeShareSchemesLastUpdatedDate:D "
     "WorkRelatedExpenses:WorkRelatedExpensesType WorkRelatedExpensesLastUpdatedDate:D "
     "TaxablePayments:[TaxablePaymentsType TaxablePaymentsLastUpdatedDate:D "
     "PartnershipScheduleDistributions:[PartnershipScheduleDistributionType "
     "PartnershipScheduleDistributionLastUpdatedDate:D"},
};

// The person and contact types.
const TPrefillTypeRow PersonContact[] = {
    {"PersonalDetailsType", "", "FamilyName:S GivenName:S MiddleName:S DateOfBirth:D"},
    {"PersonType", "PersonalDetailsType", "Title:S Suffix:S Gender:S"},
    {"IdentificationDetailType", "", "TFN:S MedicareNo:S MedicareIRN:S"},
    {"AddressType", "", "Line1:S Line2:S Suburb:S State:S PostCode:S Country:S"},
    {"PhoneType", "", "AreaCode:S PhoneNo:S"},
};

// The investment accounts.
const TPrefillTypeRow InvestmentAccounts[] = {
    {"CommonAIIRType", "",
     "FinancialInstitutionName:S BankDetail:BankAccountType NumberOfInvestors:P TFNWithheldCreditAmt:M "
     "ApportionedTFNWithheldCreditAmt:M LastUpdatedTimestamp:D"},
    {"BankAccountType", "", "BSB:S AccountNumber:S AccountName:S"},
    {"BankInterestType", "CommonAIIRType", "GrossInterestAmt:M ApportionedInterestAmt:M"},
    {"FarmManagementDepositsType", "CommonAIIRType",
     "TotalRepaymentAmt:M DeductibleDepositAmt:M DeductibleDepositDate:D TransferInAmt:M TransferInDate:D "
     "TransferOutAmt:M TransferOutDate:D MultipleAccountSeqNr:P OriginalDeductibleDepositDt:D "
     "FirstRepaymentAmt:M FirstRepaymentDt:D FirstTransferOutAmt:M FirstTransferOutDt:D "
     "SecondRepaymentAmt:M SecondRepaymentDt:D SecondTransferOutAmt:M SecondTransferOutDt:D "
     "ThirdRepaymentAmt:M ThirdRepaymentDt:D ThirdTransferOutAmt:M ThirdTransferOutDt:D "
     "FourthRepaymentAmt:M FourthRepaymentDt:D FourthTransferOutAmt:M FourthTransferOutDt:D"},
};

// The capital gains and rental records.
const TPrefillTypeRow CapitalGainsRental[] = {
    {"CGTRentalSalesType", "", "StreetAddressLine1:S StreetAddressLine2:S Suburb:S State:S"},
    {"CGTShareType", "", "CompanyName:S CompanyABN:S KVORuling:S"},
    {"CGTSecuritiesType", "",
     "InvestorSurname:S InvestorFirstName:S InvestorSecondName:S IssuerName:S ASXCode:S "
     "AccountHoldingTypeOrNumber:S NumberOfInvestors:P DateSharesDisposed:D QuantityOfSharesDisposed:S "
     "CGTSecuritiesExceededInd:S BuybackTransactionInd:S"},
    {"RentalScheduleType", "", "PropertyAddress:AddressType DateIncomeFirstEarned:D"},
};

// Health cover and Medicare.
const TPrefillTypeRow HealthMedicare[] = {
    {"MemberDetailsType", "PersonType",
     "MemberFromDate:D MemberToDate:D UnderAge:B MedicalExpenses:[MedicalExpensesType"},
    {"MedicalExpensesType", "",
     "ServiceType:S ChargeAmt:M TotalBenefitsPaid:M TotalReceiptsPresented:M TotalReceiptsUnpresented:M"},
    {"MLSPolicyType", "", "PolicyType:S MLSStartDate:D MLSEndDate:D FundDetails:FundDetailType"},
    {"FundDetailType", "", "FundCode:S MembershipNumber:S FundName:S"},
    {"PHIRebateType", "", "BenefitCode:S RebatesReceivedAmt:M YourRebatableComponent:M FundDetails:FundDetailType"},
};

// Business and other income.
const TPrefillTypeRow BusinessIncome[] = {
    {"PrimaryProducersType", "", "IncomeAveraging:IncomeAveragingType"},
    {"SpecialProfessionalsType", "", "IncomeAveraging:IncomeAveragingType"},
    {"IncomeAveragingType", "", "IncomeYear:P TaxableIncomeAmt:M"},
    {"TaxablePaymentsType", "",
     "ReportedPayerABN:S PayerName:S MatchedPayeeABN:S AmendmentCode:S GrossAmt:M TaxWitheldAmt:M TotalGSTAmt:M "
     "LastUpdatedTimestamp:D"},
    {"PartnershipScheduleDistributionType", "",
     "VDXTransactionId:S ReportedPartnershipABN:S PartnershipName:S TotalPrimaryProductionFromPartnershipAmt:M "
     "TotalNonPrimaryProductionFromPartnershipAmt:M CreditWithheldWhereABNNotQuotedAmt:M "
     "FrankingCreditsFromFrankingDividendAmt:M AustralianFrankingCreditsFromNZFrankingCompanyAmt:M "
     "NationalRentalAffordabilitySchemeTaxOffsetAmt:M TotalTaxWithheldAmt:M FrankedDistributionsFromTrustsAmt:M "
     "LastUpdatedTimestamp:D"},
    {"EmployeeShareSchemeType", "",
     "AmendmentCode:S ProviderName:S ProviderABNOrWPN:S BranchNumber:P ProviderEmployeeIdentifier:S "
     "AccountHoldingType:S AccountHoldingNumber:S PlanReferenceNumber:S "
     "NumberESSInterestsTaxedUpfrontEligibleReduction:S NumberESSInterestsTaxedUpfrontNotEligibleReduction:S "
     "NumberESSInterestsDeferred:S DiscountTaxedUpfrontEligibleReductionAmt:S "
     "DiscountTaxedUpfrontNotEligibleReductionAmt:S DiscountDeferralSchemesAmt:S "
     "AssessableDiscountSharesAcquiredAmt:S TFNWithheldAmt:M LastUpdatedTimestamp:D"},
    {"GovtPaymentSummaryType", "",
     "AgencyABN:S BenefitTypeDescription:S BenefitTypeCode:S TaxReturnLabel:S PaymentPeriodStartDate:D "
     "PaymentPeriodEndDate:D RemoteAreaAllowanceAmt:M TaxExemptAmt:M TaxWithheldAmt:M TaxableIncomeAmt:M "
     "GroupTypeCode:S"},
};

// Prior-year deductions and reminders.
const TPrefillTypeRow PriorYearReminders[] = {
    {"DeductionsType", "",
     "WorkRelatedCarExpenses:M NonEmployerSponsoredSuper:M WorkRelatedCarExpenseActionCode:S "
     "WorkRelatedTravelExpenses:M WorkRelatedClothingCleaningExpenses:M "
     "WorkRelatedClothingCleaningExpenseActionCode:S WorkRelatedSelfEducationExpenses:M "
     "WorkRelatedSelfEducationExpensesActionCode:S OtherWorkRelatedExpenses:M LowValuePoolDeduction:M "
     "InterestDeduction:M DividendDeduction:M GiftOrDonations:M TaxAffairManagementCost:M "
     "ForeignPensionUPPDeductibleAmt:M ProjectPoolDeduction:M OtherDeductions:M "
     "OtherDeductionsElectionExpenses:M ForestryManagedInvestmentSchemeAmt:M "
     "NonEmployerSuperContributionsFundName:S NonEmployerSuperContributionsABN:S "
     "MultipleEmployerSuperFundsIndicator:S MedicalExpensesOffsetUsedIndicator:S"},
    {"WorkRelatedExpensesType", "", "WorkRelatedExpensesReminderFlag:S SweAdvisoryReminderFlag:S"},
    {"NonLodgerReminderType", "", "NonLodgmentYear:P"},
    {"LowRateCapClaimType", "", "Year:P LrcUsedAmt:M LastAction:S DateClaimed:D"},
};

// Client, contact, prior-year and account segments.
const TPrefillTypeRow ClientSegments[] = {
    {"ClientType", "", "ClientDetail:PersonType ResidencyStatus:S IdentificationDetail:IdentificationDetailType"},
    {"ClientContactType", "", "PostalAddress:AddressType HomeAddress:AddressType ContactPhone:PhoneType"},
    {"PriorYearDataType", "",
     "SpouseDetail:PersonType DependantsMedicareExempt:P DependantsMedicareSurcharge:P Deductions:DeductionsType "
     "OccupationCode:S OccupationDescription:S PartnershipAndTrustsIncomeFlag:S NetPersonalServicesIncomeFlag:S "
     "NetIncomeOrLossFromBusinessFlag:S ForeignIncomeFlag:S ForeignSourceIncomeFlag:S "
     "CGTSharesIncomeReminderFlag:S CGTLossesCarryForward:M ForestryManagedInvestmentSchemeReminderFlag:S "
     "SpouseOffsetClaimAmt:M SpouseOffsetClaimType:S"},
    {"HELPType", "", "HECSBalance:M HESLBalance:M TSLBalance:M"},
    {"LowRateCapType", "", "AccumLrcAmt:M LrcClaims:[LowRateCapClaimType"},
    {"PAYGInstalmentsType", "", "TotalNetDebit:S Quarter1:S Quarter2:S Quarter3:S Quarter4:S"},
    {"KVOImposedType", "",
     "IOPAmount:M IEPAmount:M DRIAmount:M GICSICLPICreditAmount:M GICSICLPIDebitAmount:M "
     "GICSICLPINullAmountInd:S ExclusionReasonCode:S"},
    {"MedicareDataType", "", "MemberDetails:[MemberDetailsType"},
};

// Payment summaries: eleven common elements, then each kind's own.
const TPrefillTypeRow PaymentSummaries[] = {
    {"CommonPaymentSummaryType", "",
     "PaymentSummaryType:S ClientABN:S PayerABN:S PayerCAC:S PayerName:S PaymentPeriodStartDate:D "
     "PaymentPeriodEndDate:D AmendmentCode:S TotalAmtTaxPaid:M PaymentSummaryVersion:S LastUpdatedTimestamp:D"},
    {"EmploymentTerminationPaymentSummaryType", "CommonPaymentSummaryType",
     "PaymentDate:D TaxableComponent:M TaxFreeComponent:M EarlyTermPaymentCode:S"},
    {"NonGovtSuperPensionPaymentSummaryType", "CommonPaymentSummaryType",
     "TaxableComponent:M TaxableComponentUntaxed:M TaxFreeComponent:M TaxableOffsetAmt:M LumpSumArrearsTaxed:M "
     "LumpSumArrearsUntaxed:M LumpSumArrearsTaxFree:M AgeStatusInd:S"},
    {"ForeignEmploymentIncomePaymentSummaryType", "CommonPaymentSummaryType",
     "IncomeType:S GrossPaymentAmt:M LumpSumA:M LumpSumD:M LumpSumE:M LumpSumAType:S AustralianTaxWithheldAmt:M "
     "ForeignTaxWithheldAmt:M ReportableFringeBenefitsAmt:M ReportableEmployerSuperContributionsAmt:M"},
    {"BusinessAndPersonalServiceIncomePaymentSummaryType", "CommonPaymentSummaryType",
     "PaymentDate:D GrossPaymentAmt:M PaymentType:P ReportableEmployerSuperContributionsAmt:M"},
    {"IndividualNonBusinessPaymentSummaryType", "CommonPaymentSummaryType",
     "ReportedFringeBenefits:M CDEPPaymentAmt:M LumpSumA:M LumpSumB:M LumpSumD:M LumpSumE:M TotalAllowancesAmt:M "
     "GrossPaymentAmt:M IncomeType:S OtherIncome:M PaperScanIndicator:S ReportableEmployerSuperContributionsAmt:M "
     "WorkplaceGivingAmt:M UnionAndProfessionalFees:M ExemptForeignEmploymentIncomeAmt:M LumpSumAType:S BarCode:S "
     "DeductibleUPPAmt:M"},
    {"NonGovtSuperLumpSumPaymentSummaryType", "CommonPaymentSummaryType",
     "PaymentDate:D TaxableComponent:M TaxableComponentUntaxed:M TaxFreeComponent:M DeathBenefit:S "
     "DeathBenefitType:S AgeStatusInd:S"},
};

// Managed funds, dividends, rental and the capital gains advisories.
const TPrefillTypeRow FundsDividendsAdvisories[] = {
    {"ManagedFundDistributionType", "CommonAIIRType",
     "FrankingCreditsAmt:M ApportionedFrankingCreditsAmt:M "
     "CreditTaxPaidByTrusteeAmt:M ApportionedCreditTaxPaidByTrusteeAmt:M "
     "NZFrankingCreditsAmt:M ApportionedNZFrankingCreditsAmt:M "
     "NonPrimaryProductionIncomeAmt:M ApportionedNonPrimaryProductionIncomeAmt:M "
     "OtherDeductionsAmt:M ApportionedOtherDeductionsAmt:M "
     "CreditForeignResidentWithholdingAmt:M ApportionedCreditForeignResidentWithholdingAmt:M "
     "NetCapitalGainsAmt:M ApportionedNetCapitalGainsAmt:M "
     "TotalCurrentYearCGAmt:M ApportionedTotalCurrentYearCGAmt:M "
     "AssessableForeignIncomeAmt:M ApportionedAssessableForeignIncomeAmt:M "
     "OtherForeignIncomeAmt:M ApportionedOtherForeignIncomeAmt:M "
     "ForeignTaxOffsetAmt:M ApportionedForeignTaxOffsetAmt:M "
     "NationalRentalAffordabilitySchemeTaxOffsetAmt:M ApportionedNationalRentalAffordabilitySchemeTaxOffsetAmt:M "
     "ShareOfCreditTaxWithheldABNUnquotedAmt:M ApportionedShareOfCreditTaxWithheldABNUnquotedAmt:M "
     "ControlledForeignCompanyIncomeAmt:M ApportionedControlledForeignCompanyIncomeAmt:M "
     "FrankedDistributionsFromTrustAmt:M ApportionedFrankedDistributionsFromTrustAmt:M "
     "PrimaryProductionIncomeAmt:M ApportionedPrimaryProductionIncomeAmt:M "
     "DiscountedCapitalGainAmt:M ApportionedDiscountedCapitalGainAmt:M "
     "CapitalGainIndexedAmt:M ApportionedCapitalGainIndexedAmt:M "
     "OtherCapitalGainAmt:M ApportionedOtherCapitalGainAmt:M "
     "OtherDeductionPrimaryProductionIncomeAmt:M ApportionedOtherDeductionPrimaryProductionIncomeAmt:M "
     "ForeignRentAmt:M ApportionedForeignRentAmt:M"},
    {"ShareDividendType", "CommonAIIRType",
     "UnfrankedDividend:M ApportUnfrankedDividend:M FrankedDividend:M ApportFrankedDividend:M TotalFranking:M "
     "ApportFranking:M"},
    {"RentalIncomeType", "", "InvalidRentalAddressInd:S RentalSchedules:[RentalScheduleType"},
    {"CGTPropertiesSoldType", "", "CGTPropertiesSoldExceededInd:S CGTRentalSales:[CGTRentalSalesType"},
    {"CGTClassRulingType", "", "CGTClassRulingExceededInd:S CGTShares:[CGTShareType"},
    {"CGTSoldSecuritiesType", "", "CGTSoldSecuritiesExceededInd:S CGTSecurities:[CGTSecuritiesType"},
};

#define QARN_PREFILL_TABLE(rows, service) {rows, sizeof(rows) / sizeof(rows[0]), service}

const TPrefillTable Tables[] = {
    QARN_PREFILL_TABLE(ServiceMessages, true),
    QARN_PREFILL_TABLE(Envelope, false),
    QARN_PREFILL_TABLE(Container, false),
    QARN_PREFILL_TABLE(PersonContact, false),
    QARN_PREFILL_TABLE(InvestmentAccounts, false),
    QARN_PREFILL_TABLE(CapitalGainsRental, false),
    QARN_PREFILL_TABLE(HealthMedicare, false),
    QARN_PREFILL_TABLE(BusinessIncome, false),
    QARN_PREFILL_TABLE(PriorYearReminders, false),
    QARN_PREFILL_TABLE(ClientSegments, false),
    QARN_PREFILL_TABLE(PaymentSummaries, false),
    QARN_PREFILL_TABLE(FundsDividendsAdvisories, false),
};

#undef QARN_PREFILL_TABLE

} // namespace PrefillTypeTablesUnit

const TPrefillTable* PrefillTables(size_t& count)
{
    count = sizeof(PrefillTypeTablesUnit::Tables) / sizeof(PrefillTypeTablesUnit::Tables[0]);
    return PrefillTypeTablesUnit::Tables;
}
