#include "calc/CalcStudyLoans.h"
#include "core/AmountSums.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/Calculat.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace CalcStudyLoansUnit {

constexpr int64_t Scale = 10000; // ten-thousandths of a dollar

constexpr int64_t Dollars(int64_t dollars) { return dollars * Scale; }

// A band runs from its value to the next band's value; rates in ten-thousandths.
struct TRepaymentBand {
    int64_t From; // ten-thousandths of a dollar
    int64_t Rate;
};

constexpr TRepaymentBand HELPRepaymentBands[] = {
    {Dollars(0), 0},        {Dollars(53345), 400}, {Dollars(59422), 450}, {Dollars(65498), 500},
    {Dollars(68940), 550},  {Dollars(74106), 600}, {Dollars(80258), 650}, {Dollars(84482), 700},
    {Dollars(92971), 750},  {Dollars(99070), 800},
};
// Where the HELP table's last band ends.
constexpr int64_t HELPTableEnd = Dollars(2147483647);

constexpr TRepaymentBand SFSSRepaymentBands[] = {
    {Dollars(0), 0},
    {Dollars(53345), 200},
    {Dollars(65498), 300},
    {Dollars(92971), 400},
};

constexpr MoneyMath::TAmount FringeBenefitsFrom = MoneyMath::Dollars(3773);

int64_t ToUnits(double x) { return MoneyMath::FromDollars(x).TenThousandths(); }

template <size_t N>
int64_t RateOfBand(const TRepaymentBand (&bands)[N], int64_t income)
{
    int64_t rate = 0;
    for (const TRepaymentBand& band : bands)
        if (income >= band.From)
            rate = band.Rate;
    return rate;
}

// a x b / Scale to the nearest whole unit, halves to even.
int64_t MultiplyRate(int64_t amount, int64_t rate)
{
    return MoneyMath::Divide(MoneyMath::TWide(amount) * rate, Scale, MoneyMath::TRounding::Round);
}

// Down to whole cents (toward zero).
int64_t TruncateToCents(int64_t units) { return MoneyMath::Divide(units, 100, MoneyMath::TRounding::Trunc) * 100; }

double V(int field) { return GetFieldVal(field, true); }

} // namespace CalcStudyLoansUnit

double RepaymentIncome(double taxableIncome)
{
    namespace U = CalcStudyLoansUnit;
    const MoneyMath::TAmount fringeBenefits = FieldAmount(126);
    const MoneyMath::TAmount income =
        MoneyMath::NotBelowZero(MoneyMath::FromDollars(taxableIncome)) + FieldAmountSum({191, 2680, 2683, 2684, 214}) +
        (fringeBenefits >= U::FringeBenefitsFrom ? fringeBenefits : MoneyMath::TAmount());
    return MoneyMath::ToDollars(income);
}

int64_t HELPRepaymentRate(double income)
{
    namespace U = CalcStudyLoansUnit;
    const int64_t units = U::ToUnits(income);
    if (units >= U::HELPTableEnd)
        return 0;
    return U::RateOfBand(U::HELPRepaymentBands, units);
}

bool RepaymentExcusedByMedicare(bool withinReductionRange, bool atOrBelowFamilyThreshold, double familyReduction,
                                double medicareLevy)
{
    return atOrBelowFamilyThreshold || (withinReductionRange && (medicareLevy == 0 || familyReduction > 0));
}

double CalculateHELPRepayment()
{
    namespace U = CalcStudyLoansUnit;
    int64_t debt = U::ToUnits(U::V(HelpRepayableAmountField)) + U::ToUnits(U::V(2117)) - U::ToUnits(U::V(546)) -
                   U::ToUnits(U::V(547));
    if (debt < 0)
        debt = 0;
    if (debt > U::Scale / 100) {
        const double income = RepaymentIncome(U::V(96));
        int64_t compulsory = 0;
        if (income >= 0 && !RepaymentExcusedByMedicare(FamilyIncomeWithinReductionRange,
                                                       FamilyIncomeAtOrBelowFamilyThreshold, FamilyReductionAmount,
                                                       MedicareLevy))
            compulsory = U::MultiplyRate(U::ToUnits(income), HELPRepaymentRate(income));
        if (debt > compulsory)
            debt = compulsory;
    }
    const double repayment = double(U::TruncateToCents(debt)) / U::Scale;
    SetFieldVal(1402, repayment);
    return repayment;
}

double CalculateSFSSRepayment(bool withinReductionRange, bool atOrBelowFamilyThreshold, double familyReduction,
                              double medicareLevy, double taxableIncome)
{
    namespace U = CalcStudyLoansUnit;
    const int64_t debt = U::ToUnits(U::V(FinancialSupplementRepayableAmountField)) + U::ToUnits(U::V(825)) -
                         U::ToUnits(U::V(976)) - U::ToUnits(U::V(971));
    if (debt <= 0)
        return 0;
    const int64_t income = U::ToUnits(RepaymentIncome(taxableIncome));
    if (RepaymentExcusedByMedicare(withinReductionRange, atOrBelowFamilyThreshold, familyReduction, medicareLevy))
        return 0;
    const int64_t rate = U::RateOfBand(U::SFSSRepaymentBands, income);
    if (rate == 0)
        return 0;
    const int64_t repayment = U::TruncateToCents(U::MultiplyRate(income, rate));
    return double(debt <= repayment ? debt : repayment) / U::Scale;
}
