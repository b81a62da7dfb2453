// Page 6240: no notional sole parent component, the child's income being at the limit.
#include "screens/common/QuestionScreen.h"

#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace Qn38_18Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>You are not eligible for the notional sole parent tax offset.<.>\n"
             "Your dependent child or student's ATI was <@MaximumSNIForChild_Plus1> or more."},
};
} // namespace Qn38_18Unit

class TQ38_18 : public TQuestionScreen {
public:
    explicit TQ38_18(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_18Unit::Controls); }

    void UserYesNo(QObject*) { SetTarget(ZoneOffset::InvalidSummaryPage); }
};

QARN_REGISTER_SCREEN(Qn38_18, TQ38_18, QARN_SCREEN_HANDLER(TQ38_18, UserYesNo))
