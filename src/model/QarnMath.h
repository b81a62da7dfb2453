// The two rounding rules applied to amounts before they are stored or shown as whole
// dollars: income shares are rounded down, expense shares up. A share of an amount is
// worked out exactly first and then rounded by the same rule (RoundDownShare, RoundUpShare).
#pragma once

#include <cstdint>

class TQarnMath {
public:
    TQarnMath() = delete;
    // Toward minus infinity: 2.9 gives 2, -2.1 gives -3.
    static int32_t RoundDown(double value);
    // The whole part toward zero, plus 1 when the fraction is 0.5 or more; a negative
    // value's fraction is negative, so it is only truncated (-2.5 gives -2).
    static int32_t RoundUp(double value);
    // percent % of amount, worked exactly, then rounded as RoundDown and RoundUp do.
    static int64_t RoundDownShare(double amount, double percent);
    static int64_t RoundUpShare(double amount, double percent);
};
