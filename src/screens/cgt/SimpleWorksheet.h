// The computation the simple CGT worksheets (pages 2126 and 2128) run on their register
// each time an input is left. The program's is the register's own preparation; a test
// may install another to see what the screens do when it fails.
#pragma once

#include <functional>

class TCGTAssetRegister;

struct TSimpleWorksheetComputation {
    // Fills the register from the open worksheet: PrepAssetRegister, then PrepAssetWsheet.
    std::function<void(TCGTAssetRegister&)> Run;
};

// The installed computation; assign Run to replace it, TSimpleWorksheetComputation() to
// go back to the register's own.
TSimpleWorksheetComputation& SimpleWorksheetComputation();
