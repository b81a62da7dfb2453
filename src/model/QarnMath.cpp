#include "model/QarnMath.h"

#include <cmath>

int32_t TQarnMath::RoundDown(double value)
{
    return int32_t(std::floor(value));
}

int32_t TQarnMath::RoundUp(double value)
{
    const double whole = std::trunc(value);
    return int32_t(value - whole >= 0.5 ? whole + 1 : whole);
}
