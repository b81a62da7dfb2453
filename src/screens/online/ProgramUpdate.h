// The seam of the program update pages (50 to 53): the client-patch call and the start of
// the download. The program uses the defaults; screen tests replace them.
#pragma once

#include "online/RequiredInstaller.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TUpdateManager;

struct TProgramUpdateSteps {
    std::function<TPatchDetails()> AskService = &AskClientPatchService;
    // Starts the controller's download (DoUpdate); raises TCustomDownloadError.
    std::function<void(TUpdateManager& controller)> StartDownload;
};
TProgramUpdateSteps& ProgramUpdateSteps();

// "Estimated time left hh:nn:ss ( 500 KB of 1,464 KB)"; the time in days.
QString DownloadTimeText(double timeLeft, int64_t position, int64_t contentLength);
