#include "core/Globals.h"

bool HelpDeskMode = false;
bool CGTModuleActive = false;
bool VisionImpairedActive = false;
bool ShowSystemParams = false;
