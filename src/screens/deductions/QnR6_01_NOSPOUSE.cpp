// Page 6107: without a spouse there is no spouse contributions offset.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnR6_01_NOSPOUSEUnit {

// Shows a notice without any input and then leaves the item.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "As <@qarn> has recorded that you did not have a spouse at any time during <@IncomeYear>, you cannot "
             "claim this tax offset."},
};

} // namespace QnR6_01_NOSPOUSEUnit

class TQR6_01_NOSPOUSE : public TQuestionScreen {
public:
    explicit TQR6_01_NOSPOUSE(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnR6_01_NOSPOUSEUnit::Controls); }

    // Goes to the next question rather than the next screen, which skips this item's remaining
    // pages, such as the one asking for the spouse's details.
    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(QnR6_01_NOSPOUSE, TQR6_01_NOSPOUSE, QARN_SCREEN_HANDLER(TQR6_01_NOSPOUSE, UserYesNo))
