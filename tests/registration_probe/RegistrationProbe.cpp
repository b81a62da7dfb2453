// A screen file as the screen folders will hold them: one class, no header, registered
// by name and named by no other file. The registration test finds it only when the
// library that holds it is linked whole.
#include "shell/ChildForm.h"
#include "shell/ScreenClasses.h"

class TRegistrationProbe : public TChildForm {
public:
    using TChildForm::TChildForm;

    void FormShow(QObject*) {}
};

QARN_REGISTER_SCREEN(RegistrationProbe, TRegistrationProbe, QARN_SCREEN_HANDLER(TRegistrationProbe, FormShow))
