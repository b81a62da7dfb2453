// The fields that more than one unit reads or writes, one name each, and the column
// layout of every grid that more than one unit walks. A grid lives in one list field,
// Cells texts a row, row after row; its columns are counted from 0 in stored order.
// A field or column used by one unit only keeps its local name there.
#pragma once

// The taxpayer's date of birth, "dd/mm/yyyy".
constexpr int DateOfBirthField = 27;

// The spouse: family name (a spouse is present when it is not null), date of birth and
// the dates the taxpayer had a spouse from and to.
constexpr int SpouseFamilyNameField = 262;
constexpr int SpouseDateOfBirthField = 265;
constexpr int SpouseFromField = 268;
constexpr int SpouseToField = 269;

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
