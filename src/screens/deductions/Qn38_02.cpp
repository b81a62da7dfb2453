// Page 6205: the zone offset of the previous income year.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_02Unit {
// Sends a Yes/No answer through EligibilityStep and shows the page that follows.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Were you entitled to a zone tax offset for the <@PreviousIncomeYear> income year?<.>"},
};
} // namespace Qn38_02Unit

class TQ38_02 : public TQuestionScreen {
public:
    explicit TQ38_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        // The three zeros fill the day counts, which are not read for this question; the answer
        // and the page number 6205 are what is passed on.
        ApplyZoneStep(ZoneOffset::EligibilityStep(6205, IsYes(sender), 0, 0, 0));
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn38_02, TQ38_02, QARN_SCREEN_HANDLER(TQ38_02, UserYesNo))
