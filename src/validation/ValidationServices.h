// What the validation passes and rules ask of folders above them: the clock, the
// capital gains schedule test and the superannuation lump sum worksheets. The owning
// folders install the real answers at start-up; the defaults answer as an empty return
// would, and the clock is the machine's.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <functional>

struct TValidationServices {
    // Today's date (day number); the date-of-birth test compares against it.
    std::function<TDateTime()> Today = [] { return Date(); };
    // The return needs a CGT schedule (the capital gains module's BWScheduleRequired).
    std::function<bool()> BWScheduleRequired = [] { return false; };
    // The taxed elements summed over the superannuation lump sums (worksheet kind 1682)
    // answered "not a death benefit"; sums without an answer do not count.
    std::function<double()> SuperLumpSumTaxedElementsNotDeathBenefit = [] { return 0.0; };
};

// The installed services; assign a slot to install it, TValidationServices() to reset.
TValidationServices& ValidationServices();
