// How page 2111 prepares the CGT schedule it previews. The program's loads the whole
// return into the report data and prepares the schedule template; a test may install
// another to see what the page does when preparing fails.
#pragma once

#include <functional>

class TReport;

struct TCGTSchedulePreparation {
    // Prepares the schedule's pages in the report; raises when it cannot.
    std::function<void(TReport& report)> Prepare;
};

// The installed preparation; assign Prepare to replace it, TCGTSchedulePreparation() to
// go back to the program's.
TCGTSchedulePreparation& CGTSchedulePreparation();
