/*
 * Defines the flags, each off at start; HelpDeskMode is a const view of helpDeskMode.
 */
#include "core/Globals.h"

namespace GlobalsUnit {
bool helpDeskMode = false;
} // namespace GlobalsUnit
const bool& HelpDeskMode = GlobalsUnit::helpDeskMode;
bool CGTModuleActive = false;
bool VisionImpairedActive = false;
bool ShowSystemParams = false;
