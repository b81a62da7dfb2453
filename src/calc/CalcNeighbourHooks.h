// Routines of the capital gains module, of the income screens and of the core services
// that the calculations run. Those folders install them at start-up; until then each
// does nothing and no answer to the forestry scheme question is kept.
#pragma once

#include <functional>

class TNullableBoolean;

struct TCalcNeighbourHooks {
    // The capital gains event answer (170 yes, 171 no) from flags 1585 and 1584.
    std::function<void()> CalculateCGTEventOccurred = [] {};
    // Field 174 from the managed-fund (1557) and the module's (1578) net gains.
    std::function<void()> CalculateCGTNetCapitalGain = [] {};
    // Field 169 from the managed-fund (1558) and the module's (1579) current-year gains.
    std::function<void()> CalculateCGTCurrentYearCapitalGains = [] {};
    // Whether the capital gains event relates to a forestry managed investment scheme
    // interest; nullptr while nobody keeps the answer.
    std::function<TNullableBoolean*()> CGTEventIsRelatedToFMIS = [] { return static_cast<TNullableBoolean*>(nullptr); };
    // Recomputes the foreign-income amounts of the return into their fields.
    std::function<void()> CalcForeignIncome = [] {};
    // Builds the additional-information text for the undeducted purchase price of an
    // Australian pension from the worksheets of kind 1486.
    std::function<void()> ProcessUPPAusPensionWorksheet = [] {};
    // The automatically derived amounts of income tests IT4 (target foreign income,
    // grid 2714), IT5 (net financial investment income and loss) and IT6 (net rental
    // property income and loss), from the item totals.
    std::function<void()> CheckAndPopulateAutoFillDataAtIT4 = [] {};
    std::function<void()> CheckAndPopulateAutoFillDataAtIT5 = [] {};
    std::function<void()> CheckAndPopulateAutoFillDataAtIT6 = [] {};
};

// The installed hooks; assign a slot to install it, assign TCalcNeighbourHooks() to
// reset them.
TCalcNeighbourHooks& CalcNeighbourHooks();
