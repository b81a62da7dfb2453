// Page 6206: the continuous period in a remote area.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_02bUnit {
// Passes the answer about the continuous period to EligibilityStep under page number 6206, applies
// the result and shows the next page.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Have you lived or worked continuously in a remote area for less than five years, where <@StartLastYear_Long> is included in the continuous period?<.>"},
};
} // namespace Qn38_02bUnit

class TQ38_02b : public TQuestionScreen {
public:
    explicit TQ38_02b(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_02bUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        // No days are asked here, so zeros are passed in their place. The step is applied before
        // ShowPage is called.
        ApplyZoneStep(ZoneOffset::EligibilityStep(6206, IsYes(sender), 0, 0, 0));
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn38_02b, TQ38_02b, QARN_SCREEN_HANDLER(TQ38_02b, UserYesNo))
