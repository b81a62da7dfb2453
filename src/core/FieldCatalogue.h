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
