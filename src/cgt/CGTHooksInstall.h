// Puts the capital gains module's routines into the seams of the core and the
// calculation. The program's start-up calls it once.
#pragma once

void InstallCGTHooks();
