// Page 1804: what a general law partnership is; Next moves one screen on.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_04Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "A general law partnership is two or more people carrying on a business together with a view to "
             "profit.\nRead the help topic on partnerships before you go on."},
};
} // namespace qnDNCBL_04Unit

class TQDNCBL_04 : public TQuestionScreen {
public:
    explicit TQDNCBL_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qnDNCBL_04Unit::Controls); }
};

QARN_REGISTER_SCREEN(qnDNCBL_04, TQDNCBL_04)
