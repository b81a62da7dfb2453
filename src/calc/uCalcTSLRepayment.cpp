#include "calc/uCalcTSLRepayment.h"

#include "calc/CalcFieldQueries.h"
#include "calc/CalcMedicare.h"
#include "calc/CalcStudyLoans.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace uCalcTSLRepaymentUnit {

// No repayment at or below this income.
constexpr double RepaymentThreshold = 53344;

} // namespace uCalcTSLRepaymentUnit

double CalculateTSLRepaymentIncome() { return RepaymentIncome(GetFieldVal(96, true)); }

bool IsEligibleForTSL()
{
    return GetFieldVal(TradeSupportLoanRepayableAmountField, true) > 0 && !IsEligibleForM1ReductionOrExeption() &&
           CalculateTSLRepaymentIncome() > uCalcTSLRepaymentUnit::RepaymentThreshold;
}

double CalculateTSLRepayment()
{
    const double income = CalculateTSLRepaymentIncome();
    double rate = 0;
    if (IsEligibleForTSL() && income > uCalcTSLRepaymentUnit::RepaymentThreshold)
        rate = double(HELPRepaymentRate(income)) / 10000;
    // The compulsory repayment goes to the HELP debt first.
    double repayment =
        MoneyMath::ProductToPlaces(income, rate, 2, MoneyMath::TRounding::RoundDown) -
        GetFieldVal(HelpRepayableAmountField, false);
    if (repayment < 0)
        repayment = 0;
    const double loan = GetFieldVal(TradeSupportLoanRepayableAmountField, false);
    return repayment < loan ? repayment : loan;
}
