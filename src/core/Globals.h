// Program-wide flags shared by the shell and the headless folders.
#pragma once

// Help-desk mode: off for the whole run. The program only reads it; nothing in it can
// switch the mode on (the test support sets it to try the help-desk branches).
extern const bool& HelpDeskMode;
// True while the current page lies in the capital gains pages (or while printing loads them).
extern bool CGTModuleActive;
// True when a screen reader was running when the main window was created.
extern bool VisionImpairedActive;
// Flipped by the help-desk menu command to show text variables by name.
extern bool ShowSystemParams;
