// Page 1: a new return file, named and saved before the return begins.
#include "screens/income/NewFileCheck.h"

#include "shell/ScreenClasses.h"

class TWelcome0a : public TNewFileScreen {
public:
    explicit TWelcome0a(QWidget* owner)
        : TNewFileScreen(owner,
                         "No <V1> files were found in your Documents folder, so a new file will be created for "
                         "your return.",
                         // A typed extension reaches the file name check, which names a wrong one.
                         "A..Z,a..z,0..9, ,&,',/,-,(,),.")
    {
    }
};

QARN_REGISTER_SCREEN(wel_00a, TWelcome0a, QARN_SCREEN_HANDLER(TWelcome0a, UserYesNo),
                     QARN_SCREEN_HANDLER(TWelcome0a, CheckValid))
