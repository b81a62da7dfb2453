// The FQ schedule worksheets as the rule set reads them, and the rule set's method table.
#pragma once

#include "QarnFramework/Common/RunTime.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QChar>

#include <array>
#include <span>
#include <vector>

// One FQ schedule worksheet (kind 1333). Periods run from 1 to oeriPeriodCount.
struct TScheduleFQ {
    static constexpr int MaxPeriods = 10;

    int INM = 0; // schedule number
    int INF = 0;
    TDateTime ING = 0; // period from
    TDateTime INH = 0; // period to
    QChar INI;
    int INJ = 0;
    int oeriPeriodCount = 0;
    // Index 0 unused: INK[k], INL[k] are the start and end of period k.
    std::array<TDateTime, MaxPeriods + 1> INK{};
    std::array<TDateTime, MaxPeriods + 1> INL{};
};
using TScheduleFQArray = std::vector<TScheduleFQ>;

// One record per FQ worksheet; periods past the tenth are ignored and logged. The
// user's open worksheet is left as it was.
void ExtractFQSchedulesFromWorksheets(TScheduleFQArray& schedules);

// Every rule the rule set implements, in declaration order.
std::span<const TZLTMethod> ZLTRuleMethods();
