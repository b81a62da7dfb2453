// Page 4805: no deduction can be claimed for personal contributions this year.
#include "screens/common/QuestionScreen.h"

#include "screens/deductions/SuperContributionItem.h"
#include "shell/ScreenClasses.h"

namespace Qn28_06Unit {

// Shows a message and asks nothing: UserYesNo ignores its sender and names the page after the
// super item as the target. It clears no fields, so whatever the item holds is left as it was.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMessage",
     .text = "<bold>You are not entitled to claim a deduction for personal superannuation contributions this "
             "year.</bold>"},
};

} // namespace Qn28_06Unit

class TQ28_06 : public TQuestionScreen {
public:
    explicit TQ28_06(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn28_06Unit::Controls); }

    void UserYesNo(QObject*) { SetTarget(SuperContributionItem::NextItemPage); }
};

QARN_REGISTER_SCREEN(Qn28_06, TQ28_06, QARN_SCREEN_HANDLER(TQ28_06, UserYesNo))
