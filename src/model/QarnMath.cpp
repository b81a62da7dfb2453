#include "model/QarnMath.h"

#include "core/MoneyMath.h"

int32_t TQarnMath::RoundDown(double value)
{
    return int32_t(MoneyMath::Floor(value));
}

int32_t TQarnMath::RoundUp(double value)
{
    return int32_t(MoneyMath::RoundHalfUp(value));
}
