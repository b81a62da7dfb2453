// Program-wide flags shared by the shell and the headless folders.
#pragma once

// Help-desk mode: off at start and never switched on by the program itself.
extern bool HelpDeskMode;
// True while the current page lies in the capital gains pages (or while printing loads them).
extern bool CGTModuleActive;
// True when a screen reader was running when the main window was created.
extern bool VisionImpairedActive;
// Flipped by the help-desk menu command to show text variables by name.
extern bool ShowSystemParams;
