// Income item totals: the income grids (one list field each, cells row after row) and
// worksheets turned into the item fields of the return: totals, tax withheld, the first
// payers' details, code boxes and the summary lists printed with the return. Each
// routine recomputes its fields from scratch.
#pragma once

#include "core/MoneyMath.h"

#include <QtCore/QString>

#include <cstdint>

// The text that stands for payers or amounts listed on an attachment.
inline const QString cSeeAttachments = QStringLiteral("See Attachments");

// One annuity worksheet while the super income stream summary (list 408) is rebuilt;
// amounts in ten-thousandths of a dollar.
struct TSuperData {
    QString PayerName;
    MoneyMath::TAmount TaxedEmt;
    MoneyMath::TAmount UntaxedEmt;
    MoneyMath::TAmount LSTaxedEmt;
    MoneyMath::TAmount LsUntaxedEmt;
    MoneyMath::TAmount offset;
    bool LoadBefore = false;
};

// Salary and wage payment summaries (list 404): the first four payers into 40 to 51,
// the fifth and later ones summed under "See Attachments" into 52 to 54, lump sums A
// (58) and B (2986, 60), gross (2708) and the payment type (1435).
void CalculateSalaryandWagesTotals();
// Attributed personal services income (list 102): 385 withheld, 386 amount.
void CalculateAPSI();
// Reportable fringe benefits (list 403) into 126.
void CalculateFringeBenefit();
// Tax-free government pensions (list 2713) into 2681.
void CalculateTaxFreeGovtPensions();
// Reportable employer super contributions (list 2712) into 2680.
void CalculateSuperContributions();
// Dividends (list 508) into 75 to 78 in whole dollars, and 445.
void CalculateDividends();
// The pre-fill handler's dividend totals: 75 to 78 in cents; 445 is left alone.
void CalculateDividendTotals();
// Allowances, earnings and tips (list 405): 56 gross, 55 withheld.
void CalculateAllowancesTotals();
// Gross interest (list 409): 73 in whole dollars, 74 TFN amounts withheld.
void CalculateInterestTotals();
// Government allowances (list 401: 64, 65) and pensions (list 402: 66, 67).
void CalculateCentrelinkTotals();
// Australian annuities and super income streams (kinds 1675, 1680) into 70, 71, 2411,
// 2417, 2418, 2424 and 2436, and the summary list 408 rebuilt while worksheets of kind
// 1675 exist (the user's column 3 kept by row).
void CalculateOtherAustraliaAnnuitiesandPensionsTotals();
// Employment termination payments (kind 1684) into 63, 599 and 2412 to 2416.
void CalculateETPTotals();
// Super lump sums (kind 1682) into 2419 to 2425, 2442 and 2443; each worksheet's code
// (722) and counted taxed element (723) written back when there are several.
void CalculateSuperLumpSumTotals();
// The super income stream offset (109): column 4 of list 408 in whole dollars.
void CalculateT4SuperIncomeStream();
// Other income: the lists 447, 448, 846 and 847 and the other-income amounts of the
// deduction items into categories 1 (203, label 202) and 2 (205, label 204), with
// 206, 207, 496, 542, 848 to 852, 963, 2066 and 2946.
void CalculateOtherIncome();
// Employee share schemes (kind 1985) into their summary grid (list 2737), then the
// discount.
void CalculateESS();
