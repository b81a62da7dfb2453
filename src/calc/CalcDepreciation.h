// Business and professional items: depreciation reconciled with the accounts, the
// action code of the depreciation label, the payment summary schedule of business and
// personal-services payers (list 600) and the capital allowances schedule (worksheet 1
// of kind 13) built from the depreciation worksheets.
#pragma once

#include "core/MoneyMath.h"

#include <array>
#include <cstddef>

// The capital allowances schedule's running sums by the schedule field each goes to
// (711 to 744); field 737 is a count of records, kept apart.
struct TCapitalAllowanceSums {
    static constexpr int FirstField = 711;
    static constexpr int LastField = 744;
    static constexpr int RecordCountField = 737;

    MoneyMath::TAmount& operator[](int field) { return Values[size_t(field - FirstField)]; }
    MoneyMath::TAmount operator[](int field) const { return Values[size_t(field - FirstField)]; }

    std::array<MoneyMath::TAmount, LastField - FirstField + 1> Values{};
    int RecordCount = 0;
};

// The depreciation adjustments of the income (1367, 1368) and expense (1369, 1370)
// reconciliations, the small business entity deductions (1342 to 1344) and the
// reconciliation totals 361, 362, 374 and 375. With box 2577 the depreciation expenses
// (336, 337) come from the worksheet figures.
void CalcBusinessDepn();
// Code 2009: "S" for small business pool declines only, "M" with general ones as well.
void SetDepreciationActionCode();
// The payment summary schedule (list 600): attributed PSI payers (list 102), PSI payers
// (list 466) and business payers (list 592).
void BuildSchedulePS();
// The assets acquired and disposed of in the year into the depreciation labels, and the
// capital allowances schedule rebuilt while the business schedule is required (dropped
// when it is not). May raise BusinessAssetsEntered.
void GetBusinessAssetValues();
// Adds the depreciation worksheets of the kind (other than buildings) to the schedule's
// sums 718 to 722, 732 and 733.
void GetDepnValuesforSchedule(int kind, TCapitalAllowanceSums& sums);
