/*
 * Works out the compulsory HELP and SFSS repayments for the year from the outstanding debt, the
 * repayment income and a rate table. Both take the smaller of the debt and the rate applied to the
 * whole income, and both give way to the Medicare family relief. CalculateHELPRepayment reads the
 * marks, reduction and levy that CalculateMedicare leaves behind, so it must run after it, and it
 * stores its result in field 1402. CalculateSFSSRepayment gets the same values as parameters and
 * only returns its amount.
 */
#include "calc/CalcStudyLoans.h"
#include "core/AmountSums.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/Calculat.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace CalcStudyLoansUnit {

using MoneyMath::Dollars;
using MoneyMath::TAmount;

constexpr int64_t Scale = MoneyMath::Scale; // ten-thousandths of a dollar

// A band runs from its value to the next band's value; rates in ten-thousandths.
struct TRepaymentBand {
    TAmount From;
    int64_t Rate;
};

// Rates apply to the whole income, not to the part within a band: 60,000 falls in the band from
// 59,422, and 4.5% of it is 2,700. Bands must stay in ascending order.
constexpr TRepaymentBand HELPRepaymentBands[] = {
    {Dollars(0), 0},        {Dollars(53345), 400}, {Dollars(59422), 450}, {Dollars(65498), 500},
    {Dollars(68940), 550},  {Dollars(74106), 600}, {Dollars(80258), 650}, {Dollars(84482), 700},
    {Dollars(92971), 750},  {Dollars(99070), 800},
};
// Where the HELP table's last band ends.
constexpr TAmount HELPTableEnd = Dollars(2147483647);

constexpr TRepaymentBand SFSSRepaymentBands[] = {
    {Dollars(0), 0},
    {Dollars(53345), 200},
    {Dollars(65498), 300},
    {Dollars(92971), 400},
};

constexpr TAmount FringeBenefitsFrom = Dollars(3773);

template <size_t N>
int64_t RateOfBand(const TRepaymentBand (&bands)[N], TAmount income)
{
    int64_t rate = 0;
    // The last band reached wins, so an income exactly on a band's start already takes that band's
    // rate.
    for (const TRepaymentBand& band : bands)
        if (income >= band.From)
            rate = band.Rate;
    return rate;
}

// The amount at the rate (ten-thousandths) to the nearest ten-thousandth, halves to even.
TAmount MultiplyRate(TAmount amount, int64_t rate)
{
    return TAmount(MoneyMath::Divide(MoneyMath::TWide(amount.TenThousandths()) * rate, Scale, MoneyMath::TRounding::Round));
}

// Down to whole cents (toward zero).
TAmount TruncateToCents(TAmount amount)
{
    // Whole cents are multiples of 100 ten-thousandths: 27,456 becomes 27,400, or 2.74 dollars.
    return TAmount(MoneyMath::Divide(amount.TenThousandths(), 100, MoneyMath::TRounding::Trunc) * 100);
}

} // namespace CalcStudyLoansUnit

MoneyMath::TAmount RepaymentIncome(MoneyMath::TAmount taxableIncome)
{
    namespace U = CalcStudyLoansUnit;
    const U::TAmount fringeBenefits = FieldAmount(126);
    // A negative taxable income counts as 0 before the other amounts are added, so a loss does not
    // offset them. Fringe benefits count in full from 3,773 and not at all below it.
    return MoneyMath::NotBelowZero(taxableIncome) + FieldAmountSum({191, 2680, 2683, 2684, 214}) +
           (fringeBenefits >= U::FringeBenefitsFrom ? fringeBenefits : U::TAmount());
}

int64_t HELPRepaymentRate(MoneyMath::TAmount income)
{
    namespace U = CalcStudyLoansUnit;
    if (income >= U::HELPTableEnd)
        return 0;
    return U::RateOfBand(U::HELPRepaymentBands, income);
}

bool RepaymentExcusedByMedicare(bool withinReductionRange, bool atOrBelowFamilyThreshold, double familyReduction,
                                double medicareLevy)
{
    // Within the reduction range the relief still needs a levy of 0 or an actual reduction; being
    // in the range is not enough.
    return atOrBelowFamilyThreshold || (withinReductionRange && (medicareLevy == 0 || familyReduction > 0));
}

double CalculateHELPRepayment()
{
    namespace U = CalcStudyLoansUnit;
    U::TAmount debt = MoneyMath::NotBelowZero(FieldAmountSum({HelpRepayableAmountField, 2117}) - FieldAmountSum({546, 547}));
    if (debt > U::TAmount(U::Scale / 100)) {
        const U::TAmount income = RepaymentIncome(FieldAmount(96));
        U::TAmount compulsory;
        // When excused, compulsory keeps its initial 0, and the comparison below brings the
        // repayment down to 0.
        if (income >= 0 && !RepaymentExcusedByMedicare(FamilyIncomeWithinReductionRange,
                                                       FamilyIncomeAtOrBelowFamilyThreshold, FamilyReductionAmount,
                                                       MedicareLevy))
            compulsory = U::MultiplyRate(income, HELPRepaymentRate(income));
        // With income of 60,000 the compulsory amount is 2,700: a debt of 10,000 repays 2,700, a
        // debt of 2,000 just 2,000.
        if (debt > compulsory)
            debt = compulsory;
    }
    const double repayment = MoneyMath::ToDollars(U::TruncateToCents(debt));
    SetFieldVal(1402, repayment);
    return repayment;
}

double CalculateSFSSRepayment(bool withinReductionRange, bool atOrBelowFamilyThreshold, double familyReduction,
                              double medicareLevy, double taxableIncome)
{
    namespace U = CalcStudyLoansUnit;
    const U::TAmount debt =
        FieldAmountSum({FinancialSupplementRepayableAmountField, 825}) - FieldAmountSum({976, 971});
    if (debt <= 0)
        return 0;
    const U::TAmount income = RepaymentIncome(MoneyMath::FromDollars(taxableIncome));
    if (RepaymentExcusedByMedicare(withinReductionRange, atOrBelowFamilyThreshold, familyReduction, medicareLevy))
        return 0;
    const int64_t rate = U::RateOfBand(U::SFSSRepaymentBands, income);
    if (rate == 0)
        return 0;
    // An income of 70,000 falls in the 3% band and gives 2,100, which a smaller debt then limits.
    const U::TAmount repayment = U::TruncateToCents(U::MultiplyRate(income, rate));
    return MoneyMath::ToDollars(debt <= repayment ? debt : repayment);
}
