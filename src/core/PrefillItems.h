// The typed items of a downloaded pre-fill message as the core's helpers read them.
// The pre-fill library implements it over its message types.
#pragma once

#include "QarnFramework/Common/RunTime.h"

class IPrefillItem {
public:
    virtual ~IPrefillItem() = default;
    // The item's date and time (an XML Schema date or date-time), day 0 = 30/12/1899.
    virtual TDateTime DateTimeValue() const = 0;
    // The item's decimal amount as sent (0 when it says 0).
    virtual double DecimalValue() const = 0;
};
