// What the program puts behind the seams of its folders before the first window: the
// calculation and its neighbours, the capital gains module, the redirection queries,
// validation, pre-fill, printing, the return's data block and the online hooks. The
// program and the tests that drive its screens install the same, so that a test walks
// the pages a user walks.
#pragma once

// Everything but the shell's own services (InstallShellServices), which the program
// installs beside it and tests replace by their doubles (scripted dialogs, ...).
// Installing it again puts the same routines back.
void InstallProgramWiring();
