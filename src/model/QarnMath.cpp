#include "model/QarnMath.h"

#include "core/MoneyMath.h"

int32_t TQarnMath::RoundDown(double value)
{
    return int32_t(MoneyMath::Floor(value));
}

int32_t TQarnMath::RoundUp(double value)
{
    // A half is added only to a positive value: a negative one's fraction never reaches 0.5.
    return int32_t(value < 0 ? MoneyMath::Trunc(value) : MoneyMath::RoundHalfUp(value));
}

int64_t TQarnMath::RoundDownShare(double amount, double percent)
{
    return MoneyMath::PercentOf(amount, percent, MoneyMath::TRounding::Floor);
}

int64_t TQarnMath::RoundUpShare(double amount, double percent)
{
    const bool negative = (amount < 0 && percent > 0) || (amount > 0 && percent < 0);
    return MoneyMath::PercentOf(amount, percent, negative ? MoneyMath::TRounding::Trunc : MoneyMath::TRounding::RoundHalfUp);
}
