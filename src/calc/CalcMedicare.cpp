/*
 * Works out the Medicare levy and surcharge for the tax estimate and leaves them, with the family
 * reduction and two family marks, in shared working values. EstimateMedicareStep sets
 * MedicareAdjustedIncome, then runs CalculateMedicare directly or as the callback of the
 * exempt-income method. The levy passes from the basic levy through the family reduction, the
 * exemption days and the exempt-income rate, in that order. The surcharge is worked out
 * separately, on an income base of its own. TaxableIncomeToTax, ZeroRateLumpSums and the resident
 * and senior flags must be set beforehand.
 */
#include "calc/CalcMedicare.h"
#include "core/AmountSums.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcOffsets.h"
#include "calc/Calculat.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "calc/uCalcMLS.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

double MedicareAdjustedIncome = 0;

namespace CalcMedicareUnit {

// Shade-in and full levy meet at the upper threshold: 0.1 x (41,305 - 33,044) and 0.02 x 41,305
// are both 826.10. Moving one threshold alone would make the levy jump there.
constexpr TMedicareThresholds SeniorThresholds{33044, 41305, 46000};
constexpr TMedicareThresholds OtherThresholds{20896, 26120, 35261};

constexpr double FullLevyRate = 0.02;
// Share of the income above the lower threshold taken while the levy shades in.
constexpr double ShadeInRate = 0.1;
// The family reduction falls by this share of the family income above the threshold.
constexpr double ReductionTaperRate = 0.08;
// No reduction above the family threshold times this.
constexpr double ReductionCeilingFactor = 1.25;
constexpr MoneyMath::TAmount FringeBenefitsMinimum = MoneyMath::Dollars(3773);
// Compared as text, so the same date typed in another form does not match.
const QString SpouseToYearEnd = QStringLiteral("30/06/2015");

double V(int field) { return GetFieldVal(field, true); }

double ToTenThousandth(double x) { return MoneyMath::ToPlaces(x, 4, MoneyMath::TRounding::Round); }

// Any fraction of a cent adds a cent; read from the 15-digit text so that float noise
// (522.40000000000001) adds nothing.
double RoundUpToCents(double x) { return double(RoundUp(true, x * 100)) / 100; }

double NotBelowZero(double x) { return x < 0 ? 0 : x; }

} // namespace CalcMedicareUnit

const TMedicareThresholds& MedicareThresholds(bool senior)
{
    return senior ? CalcMedicareUnit::SeniorThresholds : CalcMedicareUnit::OtherThresholds;
}

double BasicMedicareLevy(double income, const TMedicareThresholds& thresholds)
{
    namespace U = CalcMedicareUnit;
    if (income > thresholds.Upper)
        return U::FullLevyRate * income;
    if (income > thresholds.Lower)
        return U::ShadeInRate * (income - thresholds.Lower);
    return 0;
}

// Both parts are taken from the same levy. In a 365-day year, a levy of 1,000 with 100 full days
// and 50 half days loses 273.98 and 68.50, which leaves 657.52.
double ApplyMedicareExemptionDays(double levy)
{
    namespace U = CalcMedicareUnit;
    const double fullDays = double(MoneyMath::Round(U::V(MedicareFullExemptionDaysField)));
    const double halfDays = double(MoneyMath::Round(U::V(116)));
    const double fullPart = U::RoundUpToCents(fullDays * levy / DaysInIncomeYear);
    const double halfPart = U::RoundUpToCents(halfDays * levy / DaysInIncomeYear / 2);
    return U::NotBelowZero(levy - fullPart - halfPart);
}

int MedicareDependants() { return int(MoneyMath::Round(CalcMedicareUnit::V(M1DependentChildrenField))); }

bool SpouseIncomeJoinsFamilyIncome()
{
    return FieldChecked(SpouseFullYearField) || GetFieldStr(SpouseToField) == CalcMedicareUnit::SpouseToYearEnd || FieldChecked(1312);
}

bool IsEligibleForM1ReductionOrExeption()
{
    // A blank dependants field refuses the reduction even with a spouse; an entered 0 goes on to
    // the spouse test.
    if (FieldChecked(2002) || IsNULL(M1DependentChildrenField))
        return false;
    return CalcMedicareUnit::V(M1DependentChildrenField) >= 1 || SpouseIncomeJoinsFamilyIncome();
}

double GetSpouseBasicLevy(double spouseIncome)
{
    return BasicMedicareLevy(spouseIncome, MedicareThresholds(SpouseSeniorFlag));
}

void CalculateMedicare()
{
    namespace U = CalcMedicareUnit;
    // Reset first, because several paths below leave some of these unwritten and would otherwise
    // pass on the results of an earlier run.
    MedicareLevy = 0;
    MedicareLevySurcharge = 0;
    FamilyReductionAmount = 0;
    FamilyIncomeWithinReductionRange = false;
    FamilyIncomeAtOrBelowFamilyThreshold = false;

    // A senior who takes the beneficiary offset instead keeps the ordinary thresholds.
    const bool senior = SeniorFlag && CalculateBeneficiaryTaxOffset() < CalculateSAPTO();
    const TMedicareThresholds& thresholds = MedicareThresholds(senior);
    // The zero-rate lump sums are left out of the levy's income but added back for the surcharge
    // base further down.
    const double income = SumOfAmounts({TaxableIncomeToTax, -ZeroRateLumpSums});
    const double exempt = U::V(191);

    double levy = 0;
    if (ResidentFlag || exempt != 0) {
        const double fullLevy = BasicMedicareLevy(income, thresholds);
        levy = fullLevy;
        if (IsEligibleForM1ReductionOrExeption()) {
            const int dependants = MedicareDependants();
            const double familyThreshold = thresholds.FamilyBase + dependants * MedicareFamilyIncreasePerDependant;
            // At 1.25 times the threshold the reduction has tapered to nothing, since 2% of the
            // threshold equals 8% of the quarter above it. The ceiling factor, taper and levy rate
            // therefore have to change together.
            const double ceiling = double(MoneyMath::Product(familyThreshold, U::ReductionCeilingFactor, MoneyMath::TRounding::Trunc));
            const double spouseIncome = U::V(SpouseTaxableIncomeField);
            double familyIncome = income;
            if (SpouseIncomeJoinsFamilyIncome())
                familyIncome = SumOfAmounts({income, spouseIncome, -U::V(2692)});

            if (familyIncome <= ceiling) {
                FamilyIncomeWithinReductionRange = true;
                if (familyIncome > familyThreshold) {
                    double reduction = U::FullLevyRate * familyThreshold -
                                       U::ToTenThousandth(U::ReductionTaperRate * (familyIncome - familyThreshold));
                    if (spouseIncome >= MedicareSpouseShareIncome) {
                        // Non-senior example without dependants: incomes of 22,000 and 21,000 give
                        // a reduction of 86.10, split into 44.05 and 42.05. The spouse's levy is
                        // 10.40, so 31.65 comes back and the taxpayer's reduction is 75.70.
                        double own = reduction * income / familyIncome;
                        const double spouseShare = U::ToTenThousandth(reduction - own);
                        const double spouseLevy = GetSpouseBasicLevy(spouseIncome);
                        // What the spouse's own levy cannot absorb comes back to the taxpayer.
                        if (spouseShare > spouseLevy)
                            own += spouseShare - spouseLevy;
                        reduction = own;
                    }
                    reduction = U::NotBelowZero(reduction);
                    // Keeps the whole reduction even where it exceeds the levy; the study loan
                    // repayments test whether it is above 0.
                    FamilyReductionAmount = reduction;
                    // Can fall below 0 when the reduction exceeds the full levy; the
                    // exemption-days step then holds the result at 0.
                    levy = fullLevy - reduction;
                } else {
                    FamilyIncomeAtOrBelowFamilyThreshold = true;
                    levy = 0;
                }
            }
        }
        levy = ApplyMedicareExemptionDays(levy);
    }

    // Exempt foreign employment income: the levy's average rate on the whole income
    // applies to the adjusted income only.
    if (!IsNULL(191) && exempt != 0) {
        // A zero income has no average rate, and the other branch would divide by it.
        if (income == 0) {
            levy = 0;
        } else {
            // The levy is rounded to whole dollars before the division. A levy of 1,200 on 60,000
            // gives a rate of 0.02, so an adjusted income of 50,000 carries 1,000.
            const double rate = StrToFloat(MyReal2Str(20, 8, double(MoneyMath::Round(levy)) / income));
            levy = U::NotBelowZero(MoneyMath::ProductToPlaces(MedicareAdjustedIncome, rate, 2, MoneyMath::TRounding::Trunc));
        }
    }
    MedicareLevy = levy;

    const MoneyMath::TAmount withLumpSums = AmountSum({income, ZeroRateLumpSums});
    const int daysNotLiable = FieldChecked(120) ? DaysInIncomeYear : int(MoneyMath::Round(U::V(SurchargeDaysNotLiableField)));
    if (ResidentFlag && daysNotLiable != DaysInIncomeYear) {
        using MoneyMath::TRounding;
        using MoneyMath::WholeDollars;
        // Held at 0 or more before the other parts are added, so that a loss does not reduce them.
        // The lump sums included here come off again together with field 107.
        MoneyMath::TAmount base = WholeDollars(MoneyMath::NotBelowZero(withLumpSums), TRounding::Round);
        base += WholeDollars(FieldAmount(107) - MoneyMath::FromDollars(ZeroRateLumpSums), TRounding::Round);
        if (FieldAmount(126) >= U::FringeBenefitsMinimum)
            base += FieldAmount(126);
        base -= WholeDollars(FieldAmount(191), TRounding::Round);
        MedicareLevySurcharge =
            U::NotBelowZero(RoundDownToDecimal(2, CalculateMLSTotal(MoneyMath::ToDollars(base))));
    }
}

void EstimateMedicareStep()
{
    if (IsNULL(191)) {
        MedicareAdjustedIncome = TaxableIncomeToTax;
        CalculateMedicare();
    } else {
        TaxOnIncomeWithExemptForeignEmploymentIncome([](double adjustedIncome) {
            MedicareAdjustedIncome = adjustedIncome;
            CalculateMedicare();
        });
    }
    // To the nearest thousandth of a dollar, then down to whole cents.
    MedicareLevy = MoneyMath::ToPlaces(MoneyMath::ToPlaces(MedicareLevy, 3, MoneyMath::TRounding::Round), 2, MoneyMath::TRounding::Trunc);
}
