// The fields that more than one unit reads or writes, one name each, and the column
// layout of every grid that more than one unit walks. A grid lives in one list field,
// Cells texts a row, row after row; its columns are counted from 0 in stored order.
// A field or column used by one unit only keeps its local name there.
#pragma once

// The taxpayer: tax file number, title code, family name, given name, other given
// names, the given and other names joined as printed, date of birth ("dd/mm/yyyy").
constexpr int TaxFileNumberField = 1;
constexpr int TitleField = 6;
constexpr int FamilyNameField = 7;
constexpr int GivenAndOtherNamesField = 8;
constexpr int GivenNameField = 576;
constexpr int OtherGivenNamesField = 577;
constexpr int DateOfBirthField = 27;

// The taxpayer's name as printed on statements: the given and other names, a blank, the
// family name.
constexpr int PrintNameField = 397;

// Verifying a first-time lodger: the given name and family name on the proof of identity.
constexpr int VerificationGivenNameField = 1472;
constexpr int VerificationFamilyNameField = 1471;

// Contact details from the verification notice: area code, phone number, email address.
constexpr int VerificationAreaCodeField = 1487;
constexpr int VerificationPhoneField = 1488;
constexpr int EmailField = 1489;

// The online services password; cleared whenever the return is saved.
constexpr int PasswordField = 1482;

// Contact numbers: daytime area code and number, mobile.
constexpr int DaytimePhoneAreaCodeField = 28;
constexpr int DaytimePhoneNumberField = 29;
constexpr int MobilePhoneField = 3000;

// The refund account: BSB, account number, account name.
constexpr int BsbField = 35;
constexpr int AccountNumberField = 36;
constexpr int AccountNameField = 37;

// Main salary or wage occupation: its code, its description and its whole name.
constexpr int OccupationCodeField = 38;
constexpr int OccupationNameField = 587;
constexpr int OccupationDescriptionField = 39;

// The tax agent number written into every return.
constexpr int TaxAgentNumberField = 997;

// The estimate's caption: "Your estimated refund" or "Your estimated amount owing to the KVO".
constexpr int EstimateCaptionField = 699;

// Total tax withheld.
constexpr int TotalTaxWithheldField = 72;

// The payment summary schedule (list field, six cells a row), rebuilt before it is tested.
constexpr int PaymentSummaryScheduleField = 600;

// Eligible termination payment type code (one letter).
constexpr int EtpPaymentTypeField = 2416;

// Business: number of business activities; small business pool deductions for the
// low cost assets and the general pool.
constexpr int BusinessActivityCountField = 381;
constexpr int LowCostAssetPoolDeductionField = 1342;
constexpr int GeneralPoolDeductionField = 1343;

// The lodgment receipt: date, time and reference number; all three set once lodged.
constexpr int LodgmentDateField = 1478;
constexpr int LodgmentTimeField = 1490;
constexpr int LodgmentReferenceField = 1479;
// The lodgment reference line printed on the return.
constexpr int PrintedLodgmentReferenceField = 1715;
// Holds the lodged marker once the receipt fields are all set.
constexpr int LodgedMarkerField = 1453;

// Plain lists saved with the return: the review manager's outstanding labels in the order
// added, and its data lookups as key and label lines.
constexpr int ReviewLabelsField = 2031;
constexpr int ReviewLookupsField = 2049;

// The lodgment service's receipt token, and the text of the last error it reported.
constexpr int LodgmentReceiptTokenField = 1480;
constexpr int LodgmentErrorMessageField = 1491;

// Verifying identity: the given name alone (the verification given name field holds the
// whole name from a notice), the notice of assessment's date of issue ("dd/mm/yyyy") and
// the first of the four fields holding the groups of its reference number.
constexpr int VerificationGivenNameOnlyField = 2169;
constexpr int VerificationNoticeIssueDateField = 1477;
constexpr int VerificationNoticeReferenceFirstField = 2332;
// Checked when a verification step answered that the identity cannot be verified.
constexpr int IdentityCannotBeVerifiedField = 2892;

// Sign-in: the registration id (not empty once the identity was verified), and the method
// ("myGov" or "legacy") of the latest and of the first sign-in.
constexpr int RegistrationIdField = 1481;
constexpr int LatestSignInField = 3007;
constexpr int FirstSignInField = 3008;

// The Medicare card number and the primary individual reference number, sent for pre-fill.
constexpr int MedicareNumberField = 3003;
constexpr int MedicareIrnField = 3004;

// Days the taxpayer and all dependants had private patient hospital cover.
constexpr int PrivateHospitalCoverDaysField = 3021;

// Study and training loans repayable: HELP, Financial Supplement, Trade Support Loan.
constexpr int HelpRepayableAmountField = 3022;
constexpr int FinancialSupplementRepayableAmountField = 3023;
constexpr int TradeSupportLoanRepayableAmountField = 3024;

// The taxpayer's full name: title, given and other names, family name.
constexpr int FullNameField = 2295;
// The particular occupation: the second-level name chosen under the main occupation.
constexpr int ParticularOccupationField = 2299;

// Employment termination payment: date of payment, tax withheld, payer's ABN, taxable
// component.
constexpr int EtpPaymentDateField = 2412;
constexpr int EtpTaxWithheldField = 2413;
constexpr int EtpPayerAbnField = 2414;
constexpr int EtpTaxableComponentField = 2415;

// Superannuation lump sum: date of payment, tax withheld, taxed and untaxed elements of
// the taxable component, code ("M" for several payments) and payer's ABN.
constexpr int SuperLumpSumPaymentDateField = 2419;
constexpr int SuperLumpSumTaxWithheldField = 2420;
constexpr int SuperLumpSumTaxedElementField = 2421;
constexpr int SuperLumpSumUntaxedElementField = 2422;
constexpr int SuperLumpSumCodeField = 2423;
constexpr int SuperLumpSumPayerAbnField = 2425;

// Employee share schemes: the total of the discounts, and the discount from taxed upfront
// schemes eligible for the reduction.
constexpr int EmployeeShareDiscountTotalField = 2578;
constexpr int EmployeeShareEligibleForReductionField = 2693;

// Business: gross payments subject to foreign resident withholding (not from a payment
// summary), and intangible depreciating assets first deducted (P15).
constexpr int NppForeignResidentWithholdingField = 2039;
constexpr int IntangibleAssetsFirstDeductedField = 1345;

// Forestry managed investment schemes: the income and the deduction.
constexpr int ForestryMisIncomeField = 2465;
constexpr int ForestryMisDeductionField = 2428;

// Foreign income: net foreign rent, other net foreign employment income, net foreign
// employment income from payment summaries, and net foreign pension or annuity income
// without an undeducted purchase price.
constexpr int NetForeignRentField = 2608;
constexpr int OtherNetForeignEmploymentIncomeField = 2699;
constexpr int NetForeignEmploymentIncomePaymentSummaryField = 2700;
constexpr int NetForeignPensionIncomeField = 2705;

// Capital gains: the method letter ("D" Method 1, "E" Method 2, "N" none) and the
// Method 1 exemption or rollover code (one letter).
constexpr int CGTMethodField = 2624;
constexpr int CGTExemptionCodeField = 2953;

// Super co-contribution income: label F (investment, partnership and other sources),
// label G (employment and business), label H (other deductions from business income),
// and "C" when label F is an entered zero.
constexpr int SuperCoInvestmentIncomeField = 2677;
constexpr int SuperCoEmploymentIncomeField = 2678;
constexpr int SuperCoBusinessDeductionsField = 2679;
constexpr int SuperCoInvestmentIncomeNilField = 2761;

// The spouse: family name (a spouse is present when it is not null), date of birth and
// the dates the taxpayer had a spouse from and to.
constexpr int SpouseFamilyNameField = 262;
constexpr int SpouseDateOfBirthField = 265;
constexpr int SpouseFromField = 268;
constexpr int SpouseToField = 269;
// The spouse's first given name and other given names.
constexpr int SpouseGivenNameField = 580;
constexpr int SpouseOtherGivenNamesField = 581;
// The spouse's sex (two boxes), a spouse for the full year or part of it, and the
// spouse's taxable income, government pensions and allowances, and exempt pension income.
constexpr int SpouseIsMaleField = 250;
constexpr int SpouseIsFemaleField = 251;
constexpr int SpouseFullYearField = 266;
constexpr int SpousePartYearField = 267;
constexpr int SpouseTaxableIncomeField = 270;
constexpr int SpousePensionsField = 271;
constexpr int SpouseExemptPensionField = 272;
constexpr int SpouseReportableSuperField = 2687;
constexpr int SpouseFringeBenefitsField = 808;
constexpr int SpouseTrustIncomeField = 809;

// Seniors and pensioners offset: the tax offset code (one letter A to E) and the
// veteran code (V, W or X).
constexpr int SeniorsOffsetCodeField = 103;
constexpr int VeteranCodeField = 1311;

// Medicare: dependent children for the levy reduction (M1), dependent children for the
// surcharge and offsets, and the days not liable for the surcharge.
constexpr int M1DependentChildrenField = 113;
constexpr int DependentChildrenField = 118;
constexpr int SurchargeDaysNotLiableField = 117;

// The net medical expenses tax offset.
constexpr int NetMedicalExpensesOffsetField = 221;

// Under 18: the action code ("A" or "M") and the excepted net income.
constexpr int Under18CodeField = 122;
constexpr int ExceptedNetIncomeField = 121;

// Zone offset: the sole parent part, and the days in zone A, zone B and special areas.
constexpr int ZoneSoleParentAmountField = 101;
constexpr int ZoneADaysField = 488;
constexpr int ZoneBDaysField = 489;
constexpr int SpecialAreaDaysField = 490;

// Gross interest total (the sum of the gross interest grid).
constexpr int GrossInterestField = 73;

// Capital gains: total current year gains and net capital losses carried forward.
constexpr int TotalCurrentYearCapitalGainsField = 169;
constexpr int NetCapitalLossesCarriedForwardField = 175;

// Foreign income tax offset allowed, and the credits available for it.
constexpr int ForeignIncomeTaxOffsetField = 192;
constexpr int ForeignIncomeTaxCreditsAvailableField = 2661;

// Rent: gross rent, interest deductions, capital works deductions, other deductions.
constexpr int RentalGrossRentField = 195;
constexpr int RentalInterestDeductionsField = 196;
constexpr int RentalCapitalWorksField = 197;
constexpr int RentalOtherDeductionsField = 198;

// Residency: ticked when the taxpayer is an Australian resident.
constexpr int AustralianResidentField = 2;

// The country of the postal address and of the home address (empty in Australia).
constexpr int PostalCountryField = 16;
constexpr int HomeCountryField = 26;

// Item 6 total Australian government pensions and allowances.
constexpr int GovernmentPensionsField = 67;

// Item 11 dividends: unfranked amount, franked amount, franking credit.
constexpr int UnfrankedDividendsField = 75;
constexpr int FrankedDividendsField = 76;
constexpr int FrankingCreditField = 77;

// Item 9 attributed personal services income, and the net personal services income.
constexpr int AttributedPsiField = 386;
constexpr int NetPsiField = 387;

// Item 1 gross payments (the sum of the salary grid's gross amounts).
constexpr int SalaryGrossPaymentsField = 394;

// Item 13 primary production distributions from partnerships and from trusts.
constexpr int PrimaryProductionPartnershipsField = 146;
constexpr int PrimaryProductionTrustsField = 147;

// Business: net primary production and non-primary production income or loss, the net
// business income or loss total, and net farm management deposits or repayments.
constexpr int NetPrimaryProductionBusinessIncomeField = 163;
constexpr int NetNonPrimaryProductionBusinessIncomeField = 164;
constexpr int NetBusinessIncomeField = 364;
constexpr int NetFarmManagementDepositsField = 167;

// Business details: the business name and the first line of its address.
constexpr int BusinessNameField = 278;
constexpr int BusinessAddressLine1Field = 279;

// Business expenses: closing stock action code, total depreciation expenses, motor
// vehicle expenses action code, total salary and wage expenses and their action code,
// other depreciating assets first deducted, and the hours taken to prepare the item.
constexpr int ClosingStockCodeField = 311;
constexpr int DepreciationExpensesField = 338;
constexpr int MotorVehicleExpensesTotalField = 341;
constexpr int MotorVehicleExpensesCodeField = 342;
constexpr int SalaryWageExpensesField = 367;
constexpr int SalaryWageExpensesCodeField = 368;
constexpr int OtherDepreciatingAssetsFirstDeductedField = 370;
constexpr int PreparationHoursField = 377;

// Deferred non-commercial losses: from sole trader activities, and the total.
constexpr int SoleTraderDeferredLossesField = 391;
constexpr int TotalDeferredLossesField = 392;

// Item 20 net foreign pension or annuity income with an undeducted purchase price.
constexpr int NetForeignPensionWithUppField = 189;

// Net rent.
constexpr int RentalNetRentField = 199;

// Bonuses from life insurance companies and friendly societies: the action code.
constexpr int BonusesCodeField = 201;

// Other income: the label of category 2 ("See Attachments" when more than one).
constexpr int OtherIncomeCategory2LabelField = 204;

// Capital gains: total current year capital losses.
constexpr int TotalCurrentYearCapitalLossesField = 983;

// Totals: total income and total deductions.
constexpr int TotalIncomeField = 80;
constexpr int TotalDeductionsField = 95;

// Deductions: D7 interest deductions, the deductible amount of the undeducted purchase
// price of an Australian and of a foreign pension or annuity, D15 election expenses.
constexpr int InterestDeductionsField = 89;
constexpr int DeductibleUppField = 92;
constexpr int ForeignPensionDeductibleUppField = 211;
constexpr int ElectionExpensesField = 216;

// Work-related depreciation: the deductible balancing adjustments and the decline in
// value summed (the depreciation totals below), claimed with other work expenses.
constexpr int WorkDeclineInValueField = 951;

// Tax offsets: T1 dependant (spouse, child-housekeeper, housekeeper, invalid and carer),
// T2 superannuation income stream, T3 spouse contributions paid and the offset on them,
// and the T8 other tax offsets action code.
constexpr int DependantOffsetField = 99;
constexpr int SuperIncomeStreamOffsetField = 109;
constexpr int SpouseSuperContributionsField = 218;
constexpr int SpouseSuperContributionsOffsetField = 219;
constexpr int OtherTaxOffsetsCodeField = 224;

// The kind of dependant chosen on the dependant screens (1 the first choice).
constexpr int DependantKindField = 819;

// The spouse's customer reference number and separate net income.
constexpr int SpouseCrnField = 249;
constexpr int SpouseSeparateNetIncomeField = 273;

// Seniors and pensioners: the letters ticked (bits A 1, B 2, C 4, D 8, E 16) and the
// result of the last senior Australian test (1 yes, 2 no).
constexpr int SeniorsOffsetLettersField = 853;
constexpr int SeniorAustralianTestField = 922;

// Medicare levy M1: days of full exemption and the full exemption action code ("C").
constexpr int MedicareFullExemptionDaysField = 114;
constexpr int MedicareFullExemptionCodeField = 115;

// Zone offset: the notional dependant offsets, and for sole care the lowest adjusted
// taxable income of a child or student and the days of sole care.
constexpr int NotionalDependantOffsetsField = 855;
constexpr int SoleCareChildIncomeField = 478;
constexpr int SoleCareDaysField = 479;

// The estimate: the amount (positive owing, negative refund), the amount shown beside
// the caption, and the date it was worked out.
constexpr int EstimatedAmountOwingField = 91;
constexpr int EstimateResultAmountField = 675;
constexpr int EstimateDateField = 396;

// The open worksheet's title (first of the scratch fields).
constexpr int WorksheetTitleField = 710;

// Item 1 salary and wage payment summaries (page 504), one row per payer. The grid
// definitions resource lists 13 columns for it (ShowWarning left out); the stored row
// has all 14.
struct Y1Grid {
    static constexpr int Field = 404;
    enum Column : int {
        PayerABN,
        PayerName,
        GrossSalary,
        LumpSumA,
        LumpSumAType,
        LumpSumB,
        TaxWithheld,
        ShowWarning, // the miskeyed-income marker
        NotUsed,
        Downloaded,
        Source,
        Delete,
        PrefilledFrom,
        ID,
    };
    static constexpr int Cells = ID + 1;
    // The payer columns: a row with these all empty is no payment summary.
    static constexpr int LastPayerColumn = TaxWithheld;
};

// Item 2 allowances, earnings, tips and director's fees, one row per payment summary.
struct Y2Grid {
    static constexpr int Field = 405;
    enum Column : int { Description, GrossAmt, TaxWithheld, Downloaded, Source, Delete, ID };
    static constexpr int Cells = ID + 1;
};

// Item 5 Australian government allowances and payments. The grid definitions list 8
// columns for it (Delete left out); the stored row has all 9.
struct Y5Grid {
    static constexpr int Field = 401;
    enum Column : int { Description, GrossAmt, TaxWithheld, Downloaded, Source, PAYG, Index, Delete, ID };
    static constexpr int Cells = ID + 1;
};

// Item 6 Australian government pensions and allowances. The grid definitions list 6
// columns for it (Delete left out); the stored row has all 7.
struct Y6Grid {
    static constexpr int Field = 402;
    enum Column : int { Description, GrossAmt, TaxWithheld, Downloaded, Source, Index, Delete };
    static constexpr int Cells = Delete + 1;
};

// IT1 total reportable fringe benefits amounts, one row per employer.
struct TotalReportableFringeBenefitsGrid {
    static constexpr int Field = 403;
    enum Column : int { EmployerName, FringeBenefitsAmount, Downloaded, Source, Delete, PrefilledFrom, ID };
    static constexpr int Cells = ID + 1;
};

// Gross interest, one row per account.
struct GrossInterestGrid {
    static constexpr int Field = 409;
    enum Column : int {
        Description,
        GrossInterestAmt,
        TFNAmountWithheld,
        Downloaded,
        NumAccountHolders,
        TotalGrossInterest,
        TotalTFNAmountWithheld,
        Source,
        PrefillItem,
        ID,
        Delete,
    };
    static constexpr int Cells = Delete + 1;
};

// Item 7 superannuation income streams, one row per annuity worksheet: rebuilt by the
// totals, shown and coded on the tax offset pages.
struct SuperIncomeStreamGrid {
    static constexpr int Field = 408;
    enum Column : int { Description, TaxedElement, UntaxedElement, DeathOrDisability, TaxOffset };
    static constexpr int Cells = TaxOffset + 1;
};

// Item 9 attributed personal services income (page 1102), one row per personal services
// entity.
struct AttributedPersonalServicesIncomeGrid {
    static constexpr int Field = 102;
    enum Column : int { PayerABN, PayerName, AttributedPSI, TaxWithheld, Downloaded, Source, ID, Delete };
    static constexpr int Cells = Delete + 1;
};

// Item 24 category 1 lump sum payments in arrears (page 2606).
struct LumpSumInArrearsGrid {
    static constexpr int Field = 447;
    enum Column : int { Description, PaymentAmount, TaxWithheld, Downloaded, Source, Delete, PrefilledFrom, ID };
    static constexpr int Cells = ID + 1;
};

// Item 24 category 2 other income (page 2609). The income type is "IT5" (income from a
// financial investment) or "O" (other income); the two amount columns after Source are
// hidden and kept empty.
struct Category2OtherIncomeGrid {
    static constexpr int Field = 847;
    enum Column : int {
        Description,
        IncomeType,
        Amount,
        Downloaded,
        Source,
        FinancialInvestmentIncome,
        OtherIncome,
        Delete,
    };
    static constexpr int Cells = Delete + 1;
};

// D5 other work-related expenses (page 4002), one row per expense.
struct OtherWorkExpensesGrid {
    static constexpr int Field = 453;
    enum Column : int { Description, AmountClaimed, Downloaded, Source, Delete, ID };
    static constexpr int Cells = ID + 1;
};

// D9 gifts or donations, one row per gift.
struct GiftsGrid {
    static constexpr int Field = 459;
    enum Column : int { Description, AmountClaimed, Downloaded, Source, Delete, ID };
    static constexpr int Cells = ID + 1;
};

// Dividends, one row per company or trust. The columns from NumAccountHolders to
// TotalTFNWithheld are information columns, "N/A" once rolled over.
struct DividendsGrid {
    static constexpr int Field = 508;
    enum Column : int {
        CompanyOrTrust,
        UnfrankedAmt,
        FrankedAmt,
        FrankingCrdt,
        TFNWithheld,
        Downloaded,
        NumAccountHolders,
        TotalUnfrankedAmt,
        TotalFrankedAmount,
        TotalFrankingCrdt,
        TotalTFNWithheld,
        Source,
        Delete,
    };
    static constexpr int Cells = Delete + 1;
};

// Item 20 exempt foreign employment income (page 2307), one row per employer. The grid
// definitions name column 6 Id and column 7 Delete; the stored row has them the other
// way round.
struct ExemptForeignEmploymentGrid {
    static constexpr int Field = 1394;
    enum Column : int { Name, Income, Deductions, TaxWithheld, Downloaded, Source, Delete, ID };
    static constexpr int Cells = ID + 1;
};

// IT2 reportable employer superannuation contributions, one row per employer.
struct ReportableEmployerSuperGrid {
    static constexpr int Field = 2712;
    enum Column : int { EmployerName, ContributionAmount, Downloaded, Source, Delete, PrefilledFrom, ID };
    static constexpr int Cells = ID + 1;
};

// IT3 tax-free government pensions, one row per pension.
struct TaxFreeGovernmentPensionsGrid {
    static constexpr int Field = 2713;
    enum Column : int { Description, PensionAmount, Downloaded, Source, Delete, ID };
    static constexpr int Cells = ID + 1;
};

// Item 20 other foreign employment income with a payment summary (page 2310), one row
// per employer. The grid definitions list the markers in another order (Source, delete,
// Downloaded); the stored row keeps Downloaded, Source, Delete.
struct ForeignEmploymentIncomeGrid {
    static constexpr int Field = 2747;
    enum Column : int { Name, Income, Deductions, TaxPaid, Downloaded, Source, Delete, PrefilledFrom, ID };
    static constexpr int Cells = ID + 1;
};

// The CGT earnout arrangements, one row per arrangement. Role is "B" or "S" after the
// party ("Yes, as a buyer" or "Yes, as a seller"); a loss is written with a leading minus.
struct EarnoutGrid {
    static constexpr int Field = 2873;
    enum Column : int { Role, Party, Years, CurrentYear, CapitalProceeds, GainOrLoss };
    static constexpr int Cells = GainOrLoss + 1;
};

// The totals of the open kind's depreciation worksheets (work-related, business or one
// rental property's assets): the assessable balancing amounts, the deductible balancing
// amounts and the decline in value. ProcessWorksheet writes them; the summary pages, the
// rental rollover and the model read them.
constexpr int DepreciationAssessableTotalField = 927;
constexpr int DepreciationDeductibleTotalField = 928;
constexpr int DepreciationDeclineTotalField = 929;

// D15 other deductions (page 5002), one row per deduction. The expense type is "IT5",
// "IT6" or "O"; the three hidden columns after Amount hold the row's amount under its
// type for the income tests.
struct OtherDeductionsGrid {
    static constexpr int Field = 462;
    enum Column : int { Description, ExpenseType, Amount, FinancialInvestment, ForeignRentalDebt, OtherDeductions };
    static constexpr int Cells = OtherDeductions + 1;
};

// D7 interest deductions (page 4203), one row per expense. The grid definitions call it
// DividendDeductionsGrid; it holds the interest deductions.
struct InterestDeductionsGrid {
    static constexpr int Field = 830;
    enum Column : int { Description, AmountClaimed };
    static constexpr int Cells = AmountClaimed + 1;
};

// Dividend deductions (page 4403), one row per expense.
struct DividendDeductionsGrid {
    static constexpr int Field = 2711;
    enum Column : int { Description, AmountClaimed };
    static constexpr int Cells = AmountClaimed + 1;
};

// The private health insurance statement lines, one row per policy, rebuilt by the
// totals from the statement grid (2906).
struct HealthInsuranceStatementGrid {
    static constexpr int Field = 973;
    enum Column : int { HealthFundID, MembershipNumber, PremiumsPaid, RebateReceived, BenefitCode, TaxClaimCode };
    static constexpr int Cells = TaxClaimCode + 1;
};

// L1 tax losses of earlier income years (page 5102): the losses brought forward, one row
// per loss, and the calculation rows below them (Label holds each row's caption).
struct EarlierYearLossesGrid {
    static constexpr int Field = 516;
    enum Column : int { Description, PPAmount, NPPAmount };
    static constexpr int Cells = NPPAmount + 1;
};
struct LossesCalculationGrid {
    static constexpr int Field = 1313;
    enum Column : int { Label, Maximum, PPAmount, NPPAmount };
    static constexpr int Cells = NPPAmount + 1;
};

// Forestry managed investment scheme deductions (page 5902), one row per payment.
struct ForestryDeductionsGrid {
    static constexpr int Field = 2430;
    enum Column : int { Description, Amount };
    static constexpr int Cells = Amount + 1;
};

// Item 24 other category 1 income (page 2607), one row per amount; the third cell is
// hidden and kept empty.
struct Category1OtherIncomeGrid {
    static constexpr int Field = 448;
    enum Column : int { Description, Amount, Spare };
    static constexpr int Cells = Spare + 1;
};

// D12 personal superannuation contributions (page 4804), one row per fund.
struct SuperContributionsGrid {
    static constexpr int Field = 574;
    enum Column : int { DateOfLastContribution, FundName, AccountNo, FundABN, FundTFN, AmountPaid, DeductionClaimed };
    static constexpr int Cells = DeductionClaimed + 1;
};

// The additional information schedule lines of the net foreign capital gain (page 2317):
// two rows, a caption and its amount, the gain first and then the foreign tax paid.
struct ForeignCapitalGainScheduleGrid {
    static constexpr int Field = 2179;
    enum Column : int { Caption, Amount };
    static constexpr int Cells = Amount + 1;
    enum Row : int { GainRow, TaxPaidRow };
};

// Item 13 trusts (pages 1507 to 1509, split on 1512 to 1516), one row per trust. The
// columns from ManagedInvestment on are hidden and hold the splits the income tests use.
struct TrustsGrid {
    static constexpr int Field = 895;
    enum Column : int {
        Name,
        PPAmount,
        NPPAmount,
        FrankedDistributionsFromTrusts,
        PPLandcareExpenses,
        PPOther,
        NPPLandcareExpenses,
        NPPOther,
        ABNCredit,
        NotUsed,
        FrankingCredit,
        TFNAmount,
        TFNWithheldCloselyHeldTrusts,
        TrusteeTaxCredit,
        FRWCredit,
        NRASTaxOffset,
        ManagedInvestment,
        OtherNPPTrust,
        FrankedDistributionInvestments,
        OtherFrankedDistributions,
        ManagedInvestDeductions,
        OtherTrustDeductions,
    };
    static constexpr int Cells = OtherTrustDeductions + 1;
};

// The worksheet list of the detailed CGT calculation (worksheet kind 469, one record),
// the data of the capital gains tax schedule.
constexpr int DetailedCgtCalculationListField = 1220;
