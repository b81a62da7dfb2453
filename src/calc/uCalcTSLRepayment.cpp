/*
 * Works out the Trade Support Loan repayment from the taxable income of field 96. The eligibility
 * test gates the rate: when it fails, the rate stays 0 and so does the result. Otherwise the HELP
 * debt takes its part of the compulsory repayment first, and the loan caps what is left.
 */
#include "calc/uCalcTSLRepayment.h"
#include "core/AmountSums.h"

#include "calc/CalcFieldQueries.h"
#include "calc/CalcMedicare.h"
#include "calc/CalcStudyLoans.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace uCalcTSLRepaymentUnit {

// No repayment at or below this income.
constexpr MoneyMath::TAmount RepaymentThreshold = MoneyMath::Dollars(53344);

} // namespace uCalcTSLRepaymentUnit

MoneyMath::TAmount CalculateTSLRepaymentIncome() { return RepaymentIncome(FieldAmount(96)); }

bool IsEligibleForTSL()
{
    return FieldAmount(TradeSupportLoanRepayableAmountField) > 0 && !IsEligibleForM1ReductionOrExeption() &&
           CalculateTSLRepaymentIncome() > uCalcTSLRepaymentUnit::RepaymentThreshold;
}

double CalculateTSLRepayment()
{
    const MoneyMath::TAmount income = CalculateTSLRepaymentIncome();
    double rate = 0;
    if (IsEligibleForTSL() && income > uCalcTSLRepaymentUnit::RepaymentThreshold)
        rate = double(HELPRepaymentRate(income)) / 10000;
    // The compulsory repayment goes to the HELP debt first; a typed 0 of either debt is 0.
    const MoneyMath::TAmount compulsory = MoneyMath::FromDollars(
        MoneyMath::ProductToPlaces(MoneyMath::ToDollars(income), rate, 2, MoneyMath::TRounding::RoundDown));
    // With an income of 60,000 and a rate of, say, 4 %, 2,400 is compulsory: a HELP debt of 2,000
    // leaves 400, and one of 3,000 leaves 0.
    const MoneyMath::TAmount repayment = MoneyMath::NotBelowZero(compulsory - FieldAmount(HelpRepayableAmountField));
    const MoneyMath::TAmount loan = FieldAmount(TradeSupportLoanRepayableAmountField);
    return MoneyMath::ToDollars(repayment < loan ? repayment : loan);
}
