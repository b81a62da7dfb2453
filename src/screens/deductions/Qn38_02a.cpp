// Page 6209: not eligible for a zone tax offset. Next clears the zone answers and
// goes on to the overseas forces question.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_02aUnit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Based on your answers, you are not eligible for a zone tax offset.<.>"},
};
} // namespace Qn38_02aUnit

class TQ38_02a : public TQuestionScreen {
public:
    explicit TQ38_02a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_02aUnit::Controls); }

    void UserYesNo(QObject*) { ApplyZoneStep(ZoneOffset::EligibilityStep(ZoneOffset::NotEligiblePage, false, 0, 0, 0)); }
};

QARN_REGISTER_SCREEN(Qn38_02a, TQ38_02a, QARN_SCREEN_HANDLER(TQ38_02a, UserYesNo))
