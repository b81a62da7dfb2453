#include "core/AmountSums.h"

MoneyMath::TAmount AmountSum(std::initializer_list<double> amounts)
{
    MoneyMath::TAmount sum = 0;
    for (double amount : amounts)
        sum += MoneyMath::ToAmount(amount);
    return sum;
}

double SumOfAmounts(std::initializer_list<double> amounts) { return MoneyMath::ToDouble(AmountSum(amounts)); }
