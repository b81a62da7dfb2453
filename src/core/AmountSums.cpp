#include "core/AmountSums.h"

#include "core/FieldStore.h"

MoneyMath::TAmount FieldAmount(int field) { return MoneyMath::FromDollars(GetFieldVal(field, true)); }

MoneyMath::TAmount RawFieldAmount(int field) { return MoneyMath::FromDollars(GetFieldVal(field, false)); }

MoneyMath::TAmount EnteredAmount(double value) { return MoneyMath::FromDollars(WithoutEnteredZero(value)); }

MoneyMath::TAmount FieldAmountSum(std::initializer_list<int> fields)
{
    MoneyMath::TAmount sum;
    for (int field : fields)
        sum += FieldAmount(field);
    return sum;
}

MoneyMath::TAmount AmountSum(std::initializer_list<double> amounts)
{
    MoneyMath::TAmount sum;
    for (double amount : amounts)
        sum += MoneyMath::FromDollars(amount);
    return sum;
}

double SumOfAmounts(std::initializer_list<double> amounts) { return MoneyMath::ToDollars(AmountSum(amounts)); }
