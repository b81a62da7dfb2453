// Page 1802: nothing at the income items the losses come from, so the item does not apply.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_03Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "You have not shown any income or loss at items 13, 14, 15 or 20 (other foreign source income "
             "only), so this item does not apply to you.\n"
             "To show a business loss, go back to those items with the navigation tree or Back."},
};
} // namespace qnDNCBL_03Unit

class TQDNCBL_03 : public TQuestionScreen {
public:
    explicit TQDNCBL_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qnDNCBL_03Unit::Controls); }
    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(qnDNCBL_03, TQDNCBL_03, QARN_SCREEN_HANDLER(TQDNCBL_03, UserYesNo))
