// The calculations that headless code starts (totals of a worksheet kind, ...). The
// calculation library installs them at start-up; until then they do nothing.
#pragma once

#include <functional>

struct TCalcHooks {
    // Walks the worksheets of the kind and writes their totals into the return fields.
    std::function<void(int kind)> ProcessWorksheet = [](int) {};
};

// The installed hooks; assign a slot to install it, assign TCalcHooks() to reset them.
TCalcHooks& CalcHooks();
