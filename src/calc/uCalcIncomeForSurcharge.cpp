/*
 * Builds the incomes used for the Medicare levy surcharge, decides day by day whether the taxpayer
 * is liable, and computes levy and surcharge on an income passed in. The day tests start from a
 * year that is wholly liable and clear days that fall under a threshold or are covered. The number
 * of days not liable then reaches the levy routine either as an argument or through its stored
 * field, so the short form depends on that field being up to date. Inputs and several results live
 * in the field store; working out the days also writes the day counts there.
 */
#include "calc/uCalcIncomeForSurcharge.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcAmounts.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcMedicare.h"
#include "calc/CalcTaxpayerQueries.h"
#include "calc/Calculat.h"
#include "calc/uCalcMLS.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <algorithm>

namespace uCalcIncomeForSurchargeUnit {

// Reportable fringe benefits below this are not counted.
constexpr CalcAmounts::TAmount FringeBenefitsMinimum = CalcAmounts::Dollars(3773);
// Below or at these incomes no day is liable.
constexpr double LowIncomeThreshold = 20896;
constexpr double SeniorLowIncomeThreshold = 33044;
constexpr double SingleDaysThreshold = 90000;
// With dependants both thresholds start here and grow for each child after the first.
constexpr double FamilyDaysThreshold = 180000;
constexpr double DaysIncreasePerChild = 1500;

double V(int field) { return GetFieldVal(field, true); }

// Incomes are added in ten-thousandths, so that cents that make up a threshold on paper
// are not a hair above or below it.
CalcAmounts::TAmount Amount(int field) { return CalcAmounts::V(field); }

// The minimum is a switch and not a deduction: 3,772 counts as 0, 3,773 counts in full.
CalcAmounts::TAmount ReportableFringeBenefits(int field)
{
    const CalcAmounts::TAmount amount = Amount(field);
    return amount >= FringeBenefitsMinimum ? amount : CalcAmounts::TAmount();
}

// Zero-based from the start of the income year; a date before it gives a negative index, which
// TestDays clips.
int DayIndex(TDateTime date) { return int(Trunc(date - TaxYearStart())); }

// Tests the days first..last that lie in the income year against the threshold:
// above it a day stays liable (and is counted) unless it is covered by private
// patient hospital cover; at or below it the day is not liable.
void TestDays(int first, int last, double income, double threshold, TLiableDays& liable, int& count)
{
    // Clipping keeps the index inside the array. A stretch whose last day precedes its first runs
    // no iteration, as when a spouse period starts on day 0 and the stretch before it is 0 to -1.
    if (first < 0)
        first = 0;
    if (last > DaysInIncomeYear - 1)
        last = DaysInIncomeYear - 1;
    // The income is compared in whole dollars: 90,000.40 rounds to 90,000 and is not above a
    // threshold of 90,000.
    const bool above = double(MoneyMath::Round(income)) > threshold;
    for (int day = first; day <= last; ++day) {
        if (above && !IndexIsLessOrEqualDaysCoveredByPPHC(day))
            ++count;
        else
            liable[size_t(day)] = false;
    }
}

} // namespace uCalcIncomeForSurchargeUnit

double CalculateTaxPayerTotalIncomeForSurcharge(bool includeExempt)
{
    namespace U = uCalcIncomeForSurchargeUnit;
    // The floor covers taxable income alone, so a loss does not eat into the extras: -5,000 with
    // fringe benefits of 4,000 gives 4,000.
    CalcAmounts::TAmount income = MoneyMath::NotBelowZero(U::Amount(96));
    if (includeExempt && income >= CalcAmounts::Dollars(1))
        income += U::Amount(191);
    income += U::ReportableFringeBenefits(126);
    income += U::Amount(2683) + U::Amount(2684) + U::Amount(2680) + U::Amount(214) + U::Amount(107);
    income -= U::Amount(2760);
    return CalcAmounts::ToDollars(income);
}

double CalculateSpouseTotalIncomeForSurcharge(bool includeTrustIncome)
{
    namespace U = uCalcIncomeForSurchargeUnit;
    CalcAmounts::TAmount income = MoneyMath::NotBelowZero(U::Amount(SpouseTaxableIncomeField));
    if (includeTrustIncome)
        income += U::Amount(SpouseTrustIncomeField);
    income += U::Amount(810);
    income += U::ReportableFringeBenefits(808);
    income += U::Amount(2690) + U::Amount(SpouseReportableSuperField);
    income -= U::Amount(2692);
    return CalcAmounts::ToDollars(income);
}

namespace uCalcIncomeForSurcharge {

double CalculateTaxPayerIncomeForSurchargePHIR() { return CalculateTaxPayerTotalIncomeForSurcharge(true); }

double CalculateSpouseIncomeForSurchargePHIR() { return CalculateSpouseTotalIncomeForSurcharge(true); }

double CalculateCombinedIncomeForSurchargePHIR()
{
    return MoneyMath::Amount4(CalculateTaxPayerIncomeForSurchargePHIR() + CalculateSpouseIncomeForSurchargePHIR());
}

} // namespace uCalcIncomeForSurcharge

void CalculateDaysLiableBaseOnInc(double income, TLiableDays& liable)
{
    namespace U = uCalcIncomeForSurchargeUnit;
    using CalcFieldQueries::FieldDateNull;
    // The tests below can only clear days, so returning early means liable for the whole year,
    // with 811, 812 and 814 left as they were.
    liable.fill(true);
    // Whole-year cover or an exemption category answered on M2, or M2 not reached yet.
    if (FieldChecked(585) || !FieldChecked(860))
        return;

    const bool senior =
        CalcTaxpayerQueries::IsSeniorAustralian(1311) || CalcTaxpayerQueries::IsSeniorAustralian(2319);
    const double lowIncome = senior ? U::SeniorLowIncomeThreshold : U::LowIncomeThreshold;
    const int children = int(MoneyMath::Round(U::V(DependentChildrenField)));
    // The first child adds nothing to the family threshold: three children give 180,000 + 2 *
    // 1,500 = 183,000.
    const double familyThreshold =
        children > 1 ? U::FamilyDaysThreshold + (children - 1) * U::DaysIncreasePerChild : U::FamilyDaysThreshold;
    // One child already moves a single taxpayer from 90,000 to the family base of 180,000; from
    // there both thresholds are equal.
    const double singleThreshold =
        children > 0 ? U::FamilyDaysThreshold + (children - 1) * U::DaysIncreasePerChild : U::SingleDaysThreshold;
    const double familyIncome = SumOfAmounts({income, CalculateSpouseTotalIncomeForSurcharge(true)});

    bool spousePeriod = true;
    TDateTime start = TaxYearStart();
    TDateTime end = TaxYearEnd();
    // Without the full-year box both dates are needed; if either is missing, the whole year is
    // tested as single.
    if (!FieldChecked(SpouseFullYearField)) {
        if (FieldDateNull(SpouseFromField) || FieldDateNull(SpouseToField)) {
            spousePeriod = false;
        } else {
            start = GetFieldDateDefault(SpouseFromField, TaxYearStart());
            // Box 1312 extends the period to the end of the year, whatever end date was entered.
            end = FieldChecked(1312) ? TaxYearEnd() : GetFieldDateDefault(SpouseToField, TaxYearEnd());
        }
    }

    int single = 0;
    int family = 0;
    if (!spousePeriod) {
        U::TestDays(0, DaysInIncomeYear - 1, income, singleThreshold, liable, single);
    } else {
        // The year is split around the spouse period, with the family income and threshold
        // applying only inside it. A period from day 100 to day 199 gives 0 to 99 single, 100 to
        // 199 family and 200 to 364 single, the last bound being 199 + 165.
        const int s = U::DayIndex(start);
        const int e = U::DayIndex(end);
        U::TestDays(0, s - 1, income, singleThreshold, liable, single);
        if (end > start)
            U::TestDays(s, e, familyIncome, familyThreshold, liable, family);
        U::TestDays(e + 1, e + int(Trunc(TaxYearEnd() - end)), income, singleThreshold, liable, single);
    }

    // Needed after the tests because a spouse's income can make days liable for a low earner:
    // 20,000 with a spouse on 200,000 exceeds 180,000, yet no day stays liable. An income exactly
    // at the limit is cleared too.
    if (income <= lowIncome)
        liable.fill(false);

    SetFieldVal(814, single + family);
    SetFieldVal(811, family);
    SetFieldVal(812, single);
}

bool IndexIsLessOrEqualDaysCoveredByPPHC(int dayIndex)
{
    return dayIndex < GetFieldVal(PrivateHospitalCoverDaysField, true);
}

int CalculateDaysNotLiable() { return CalculateDaysNotLiable(CalculateTaxPayerTotalIncomeForSurcharge(true)); }

int CalculateDaysNotLiable(double income)
{
    TLiableDays liable{};
    // Runs even when the user's own count is used, so the stored day counts are refreshed either
    // way. If it returns early, all 365 days are liable and the computed result is 0.
    CalculateDaysLiableBaseOnInc(income, liable);
    int liableDays = 0;
    for (bool day : liable)
        liableDays += day ? 1 : 0;

    const bool ownCount = FieldChecked(2669);
    const int days = ownCount ? int(MoneyMath::Round(GetFieldVal(2994, true))) : DaysInIncomeYear - liableDays;
    // The user's own count of 0 shows as an entered zero.
    if (days < 1 && ownCount && GetFieldVal(2994, false) == EnteredZero)
        SetFieldVal(SurchargeDaysNotLiableField, EnteredZero);
    return days;
}

void CalculateM2DaysCovered()
{
    if (FieldChecked(585) || !FieldChecked(860))
        return;
    const int days = CalculateDaysNotLiable();
    if (days != DaysInIncomeYear) {
        SetFieldChecked(924);
        // 924 and 925 are set as a pair. When no day is liable but the spouse was there for part
        // of the year, neither branch runs and the earlier answer stays.
        SetFieldUnchecked(925);
    } else if (FieldChecked(SpouseFullYearField) || CalcFieldQueries::FieldDateNull(SpouseFromField)) {
        SetFieldChecked(925);
        SetFieldUnchecked(924);
    }
    SetFieldVal(SurchargeDaysNotLiableField, days < 1 ? EnteredZero : double(days));
}

double ReturnSpouseBasicLevy(double spouseIncome) { return GetSpouseBasicLevy(spouseIncome); }

void GetMedicareOnTaxableIncome(double& levy, double& surcharge, double income, double amount)
{
    // Uses the days as last stored; it does not work them out for this income.
    GetMedicareOnTaxableIncome(levy, surcharge, int(MoneyMath::Round(GetFieldVal(SurchargeDaysNotLiableField, true))), income, amount);
}

void GetMedicareOnTaxableIncome(double& levy, double& surcharge, int daysNotLiable, double income, double amount)
{
    namespace U = uCalcIncomeForSurchargeUnit;
    const double levyIncome = SumOfAmounts({income, -amount});
    levy = 0;
    surcharge = 0;

    // A non-resident with exempt foreign employment income still goes through the levy
    // calculation, though not through the surcharge below.
    if (CalcTaxpayerQueries::TaxpayerIsResident() || U::V(191) != 0) {
        const TMedicareThresholds& thresholds = MedicareThresholds(IsTaxPayerSeniorAustralianForMedicare());
        double basic = BasicMedicareLevy(levyIncome, thresholds);
        if (basic != 0) {
            // Whole cents of the ten-decimal text, so that 522.3999999... stays 522.40.
            basic = MoneyMath::ToPlaces(StrToFloat(FormatFloat(QStringLiteral("0.0000000000"), basic)), 2, MoneyMath::TRounding::Trunc);
        }

        levy = basic;
        if (IsEligibleForM1ReductionOrExeption()) {
            const int dependants = MedicareDependants();
            const double familyThreshold = thresholds.FamilyBase + dependants * MedicareFamilyIncreasePerDependant;
            // The reduction formula below reaches 0 at 1.25 times the family threshold, where 0.08
            // of the excess equals 0.02 of the threshold. A threshold of 40,000 gives a ceiling of
            // 50,000, and a family income of 45,000 gives 800 - 400 = 400.
            const double ceiling =
                double(MoneyMath::Product(dependants * MedicareFamilyIncreasePerDependant + thresholds.FamilyBase, 1.25, MoneyMath::TRounding::Trunc));
            const double spouseIncome = IsNULL(SpouseTaxableIncomeField) ? 0 : U::V(SpouseTaxableIncomeField);
            const double spouseLumpSum = IsNULL(2692) ? 0 : U::V(2692);
            double familyIncome = levyIncome;
            if (SpouseIncomeJoinsFamilyIncome())
                familyIncome = SumOfAmounts({levyIncome, spouseIncome, -spouseLumpSum});

            if (familyIncome > ceiling) {
                levy = basic;
            } else if (familyIncome > familyThreshold) {
                double reduction = 0.02 * familyThreshold - 0.08 * (familyIncome - familyThreshold);
                if (spouseIncome >= MedicareSpouseShareIncome) {
                    // Split in proportion to income. With an own share of 300, a spouse share of
                    // 100 and a spouse levy of 40, the unused 60 comes back and the taxpayer gets
                    // 360.
                    double own = reduction * levyIncome / familyIncome;
                    const double spouseShare = reduction - own;
                    const double spouseLevy = ReturnSpouseBasicLevy(spouseIncome);
                    // The spouse cannot use more of the reduction than their own levy.
                    if (spouseLevy < spouseShare)
                        own = own + spouseShare - spouseLevy;
                    reduction = own;
                }
                // A negative reduction would raise the levy above the basic amount.
                if (reduction < 0)
                    reduction = 0;
                levy = basic - reduction;
            } else {
                levy = 0;
            }
        }
        // Applied after the family reduction, and also when no reduction was considered.
        levy = ApplyMedicareExemptionDays(levy);
    }

    // Box 120 stands for a full year without liability. The count acts as a switch here: any value
    // other than 365 leads to the surcharge, and the number itself is not passed on to
    // CalculateMLSTotal.
    const int days = FieldChecked(120) ? DaysInIncomeYear : daysNotLiable;
    if (CalcTaxpayerQueries::TaxpayerIsResident() && days != DaysInIncomeYear) {
        using MoneyMath::FromDollars;
        // Rounding to whole dollars happens before the fringe benefits are added, so their cents
        // stay in the base.
        const CalcAmounts::TAmount base =
            MoneyMath::WholeDollars(FromDollars(income) - FromDollars(amount) + U::Amount(107), MoneyMath::TRounding::Round) +
            U::ReportableFringeBenefits(126);
        surcharge = CalculateMLSTotal(MoneyMath::ToDollars(base));
        if (surcharge != 0)
            surcharge = MoneyMath::ToPlaces(surcharge, 2, MoneyMath::TRounding::Trunc);
        if (surcharge < 0)
            surcharge = 0;
    }
}
