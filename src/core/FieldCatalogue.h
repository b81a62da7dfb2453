// The fields that more than one unit reads or writes, one name each, and the column
// layout of every grid that more than one unit walks. A grid lives in one list field,
// Cells texts a row, row after row; its columns are counted from 0 in stored order.
// A field or column used by one unit only keeps its local name there.
#pragma once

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
