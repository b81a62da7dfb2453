// The lines of the co-contribution summary, as the return model builds them. Screens
// read them through this seam; the program installs the model's reader, tests a double.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <vector>

// One line: its name and the three amounts as texts (" 0" for a zero amount).
struct TSuperCoSummaryLine {
    QString name;
    QString totalIncome;
    QString eligibleIncome;
    QString businessDeductions;
};

struct TSuperCoSummarySource {
    // The lines of the return as it is; none until installed.
    std::function<std::vector<TSuperCoSummaryLine>()> LoadData = [] { return std::vector<TSuperCoSummaryLine>(); };
};

// The installed source; assign a slot to install it, TSuperCoSummarySource() to reset.
TSuperCoSummarySource& SuperCoSummarySource();
