// Printing a report from a screen: the screens ask the reports subsystem for a report
// template filled with the parts of the return the data bits name, shown in the
// preview from which the user prints. The program installs the real printing at
// start-up; until then nothing is printed.
#pragma once

#include "reports/ReportDataBits.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QScrollArea;
class QWidget;

struct TReportPrinting {
    // The template by its resource name, with the return data of the bits; true when
    // the preview was shown (a caller that waits for the user to have seen it asks).
    std::function<bool(const QString& templateName, int dataBits)> PrintReport = [](const QString&, int) {
        return false;
    };
    // Several templates as one report, in list order.
    std::function<void(const QStringList& templateNames, int dataBits)> PrintMultipleReports =
        [](const QStringList&, int) {};
    // The same, answering whether the preview was shown (false when the print failed,
    // which was told, and until installed).
    std::function<bool(const QStringList& templateNames, int dataBits)> PreviewMultipleReports =
        [](const QStringList&, int) { return false; };
    // A picture of the panel straight onto the current printer.
    std::function<void(QWidget& panel)> PrintScreen = [](QWidget&) {};
    // The template prepared over the whole return and shown in a preview control that
    // fills the scroll area, at the zoom; raises when it cannot be prepared.
    std::function<void(QScrollArea& area, const QString& templateName, double zoom)> PreviewInArea =
        [](QScrollArea&, const QString&, double) {};
};

// The installed printing; assign a slot to install it, TReportPrinting() to reset it.
TReportPrinting& ReportPrinting();
