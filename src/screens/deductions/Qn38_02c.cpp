// Page 6208: the zone offset of the first income year of the continuous period.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_02cUnit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Were you entitled to a zone tax offset in the first income year?<.>"},
};
} // namespace Qn38_02cUnit

class TQ38_02c : public TQuestionScreen {
public:
    explicit TQ38_02c(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_02cUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        ApplyZoneStep(ZoneOffset::EligibilityStep(6208, IsYes(sender), 0, 0, 0));
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn38_02c, TQ38_02c, QARN_SCREEN_HANDLER(TQ38_02c, UserYesNo))
