#include "app/wiring/ProgramWiring.h"
#include "shell/ProgramStart.h"
#include "validation/ZLTEdit.h"

int main(int argc, char* argv[])
{
    TQarnApplication app(argc, argv);
    InstallShellServices();
    InstallProgramWiring();
    // The edit rules are read at the first check, not before the first page.
    const int result = RunQarn(app);
    FreeZLTEdit();
    return result;
}
