// Employee share scheme discounts: the summary grid (list 2737, one row per employer)
// totalled into the item's fields, and the total of discounts to include in income
// (2578), which depends on whether the taxpayer qualifies for the reduction of up to
// 1,000 of the discounts from taxed-upfront schemes eligible for it.
#pragma once

// The income the reduction is tested on: taxable income less the discounts (2903) plus
// the discounts, not below 0, with reportable fringe benefits of at least 3,773,
// reportable employer super contributions, investment and rental losses and deductible
// personal super contributions added.
double CalculateESSIncomeTest();

// No discount eligible for the reduction.
bool IsScenario1();
// Income for the test above 180,000: no reduction.
bool IsScenario2();
// Income for the test up to 180,000 and an eligible discount below 1,000: reduced to 0.
bool IsScenario3();
// Income for the test up to 180,000 and an eligible discount of 1,000 or more: 1,000 off.
bool IsScenario4();

// The grid's column totals into 2693 to 2696, 2698, 2707 and 2743, the total of
// discounts into 2578, then the foreign income amounts.
void CalculateESSDiscount();
