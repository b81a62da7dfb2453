// Page 216: no return is needed. The page only informs; Back is the one way on.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Lodge_10Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblNoReturn",
     .text = "<bold>You do not need to lodge a tax return</bold>\nTell the KVO that you do not need to lodge by "
             "completing the non-lodgment advice online through your myGov account linked to the KVO.\nIf you will "
             "not need to lodge in future years either, say so in the advice so that the KVO does not expect a "
             "return from you.\nYou can now close <@qarn>."},
};

} // namespace Lodge_10Unit

class TLodge10 : public TQuestionScreen {
public:
    explicit TLodge10(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Lodge_10Unit::Controls); }
};

QARN_REGISTER_SCREEN(Lodge_10, TLodge10)
