// Lump sums in the estimate: employment termination payments, superannuation lump sums
// and lump sum A are sorted into rate buckets up to their caps; the lump sum offset is
// the ordinary tax on them less the tax at the concessional rates. Also the
// preservation-age routines that validation and the screens share.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <vector>

// The ETP worksheets and the superannuation lump-sum worksheets.
constexpr int ETPWorksheetKind = 1684;
constexpr int SuperLumpSumWorksheetKind = 1682;

// Rate buckets -----------------------------------------------------------------------------

struct TETPSLSTaxRate {
    double Amount = 0;
    double Rate = 0;
};
// At most one bucket per rate; rates are compared exactly.
using TETPSLSTaxRates = std::vector<TETPSLSTaxRate>;

void AddToOffSetRates(TETPSLSTaxRates& rates, double amount, double rate);
// 0 when there is no bucket of the rate.
double GetAmountForRate(const TETPSLSTaxRates& rates, double rate);
// The tax on an amount placed at the top of an income, each slice at the smaller of the
// given rate and its marginal rate (resident bands when box 2 is checked).
double ApplyNormalTaxToOffsetAmount(double rate, double amount, double topOfIncome);

// The lump sum offset (field 688 before the levy's ETP offset). Writes field 62 (the
// amount taxed at 45 %), 2770 (at the zero rate) and 696, and adds the zero-rate amount
// to ZeroRateLumpSums, which the caller sets to 0 first. Leaves TaxOnIncome holding the
// tax on field 695.
double LumpSumRebate();

// Lump sum A of the salary payment summaries (list field 404, column 3).
double GetTotalLumpSumA();

// Employment termination payments --------------------------------------------------------

class TETPTotalsByItem {
public:
    TETPTotalsByItem(const QString& item, QChar etpCode, double amount)
        : FItem(item), FETPCode(etpCode), FAmount(amount)
    {
    }

    QString FItem; // date of payment as text
    QChar FETPCode;
    double FAmount;
};
using TETPTotalsList = std::vector<TETPTotalsByItem>;

void CalculateETP(TETPSLSTaxRates& rates);
// The ETP worksheets with a capped code, sorted by SortByDate; returns their total.
double GetETPTotals(TETPTotalsList& items);
// Earlier dates first; on the same date R and S come before O and P. Otherwise stable.
void SortByDate(TETPTotalsList& items);
// Codes R and S: the ETP cap on the life-benefit cumulative.
void CalculateLifeBenefitETPCaps(TETPSLSTaxRates& rates, double& lifeCumulative, double amount);
// Codes O and P: the smaller of the ETP cap and the whole-of-income cap left above the
// income so far.
void CalculateSmallestLifeBenefitWholeOfIncomeETPCaps(TETPSLSTaxRates& rates, double& lifeCumulative,
                                                      double& wholeOfIncomeCumulative, double incomeSoFar,
                                                      double amount);
// Codes B and N: 30 % up to the ETP cap, 45 % above it.
void CalculateDeathBenefitETPCap(TETPSLSTaxRates& rates, double& deathCumulative, double amount);
// Code D: all at 45 %.
void CalculateDeathBenefitETPOneRateCap(TETPSLSTaxRates& rates, double amount);

// Superannuation lump sums ---------------------------------------------------------------

struct UntaxedItem {
    double untaxedAmount = 0;
    TDateTime dateOfPayment = 0;
    int ageAtPayment = 0;
    double taxRate = 0;
};

// The untaxed elements of one payer.
struct TSLSRecord {
    std::vector<UntaxedItem> untaxedItemList;
    double untaxedTotal = 0;
    QString abnNumber;
};

// Writes field 2760 (the taxed elements at the zero rate).
void CalculateSLS(TETPSLSTaxRates& rates);
// The taxed elements of the super lump sums at the zero rate, as CalculateSLS buckets them:
// field 2760, which the totals need before the estimate runs.
double ZeroRateSuperLumpSumTaxedElements();

// Preservation age -----------------------------------------------------------------------

// 55 to 60 by the date of birth in field 27; no date counts as the earliest.
int TaxPayerPreservationAge();
// The exact age at 30/06/2015 is below the preservation age of that date of birth.
bool TaxPayerIsUnderPreservationAge(TDateTime dateOfBirth);
bool TaxPayerIsUnderPreservationAge(int ageInYears);
// 1 July of (2015 - the preservation age).
TDateTime DateTaxPayerAbovePreservationAge();
