// The decimal a double stands for, as the exact money arithmetic reads it.
#pragma once

#include "core/MoneyMath.h"

namespace MoneyMath {

// x's 15-significant-digit text rounded, halves away from zero, to at most `decimals`
// places: num / den, den the smallest power of ten that holds it. For |x| below 10^15.
struct TDecimalRatio {
    TWide num = 0;
    TWide den = 1;
};
TDecimalRatio DecimalRatio(double x, int decimals);
// The same reading taken from the text itself. DecimalRatio reaches it by integer
// arithmetic on the double's binary value and asks the text only where that cannot
// decide; this is what it must equal.
TDecimalRatio DecimalRatioByText(double x, int decimals);

} // namespace MoneyMath
