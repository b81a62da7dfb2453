// Page 2: a new return file, chosen in place of the existing ones of page 0.
#include "screens/income/NewFileCheck.h"

#include "shell/ScreenClasses.h"

class TWelcome0b : public TNewFileScreen {
public:
    explicit TWelcome0b(QWidget* owner)
        : TNewFileScreen(owner,
                         "A new file will be created for your return. To open an existing <V1> file instead, select "
                         "<bold>Back</bold>.",
                         "A..Z,a..z,0..9, ,-")
    {
    }
};

QARN_REGISTER_SCREEN(wel_00b, TWelcome0b, QARN_SCREEN_HANDLER(TWelcome0b, UserYesNo),
                     QARN_SCREEN_HANDLER(TWelcome0b, CheckValid))
