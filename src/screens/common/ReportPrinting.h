// Printing a report from a screen: the screens ask the reports subsystem for a report
// template filled with the parts of the return the data bits name, shown in the
// preview from which the user prints. The program installs the real printing at
// start-up; until then nothing is printed.
#pragma once

#include <QtCore/QString>

#include <functional>

// The parts of the return a report is given (bits, combined with |).
enum TReportData : int {
    rdAllData = 1,
    rdCGTSection = 2,
    rdPrefillItems = 4,
    rdInformationOnly = 8,
    rdPersonalData = 16,
};

struct TReportPrinting {
    // The template by its resource name, with the return data of the bits.
    std::function<void(const QString& templateName, int dataBits)> PrintReport = [](const QString&, int) {};
};

// The installed printing; assign a slot to install it, TReportPrinting() to reset it.
TReportPrinting& ReportPrinting();
