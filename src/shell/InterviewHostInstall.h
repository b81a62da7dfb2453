// Puts the interview host into the main window: the host frame the window creates when
// it is first shown, what the window and the commands ask of it, and what the host asks
// of the window.
#pragma once

void InstallInterviewFormHost();
