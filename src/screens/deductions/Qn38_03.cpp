// Page 6210: the days in each zone, which must add up to the days required.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_03Unit {
constexpr const char* Heading = "<T1>How many days did you live in each zone over the income year and the first income year of your continuous period?<.>\nYou previously entered a total of <V927> days.";
} // namespace Qn38_03Unit

class TQ38_03 : public TZoneDaysScreen {
public:
    explicit TQ38_03(QWidget* owner)
        : TZoneDaysScreen(owner, Qn38_03Unit::Heading, ZoneOffset::ZoneDaysFirstYearPage, ZoneOffset::AllowancePage)
    {
    }
};

QARN_REGISTER_SCREEN(Qn38_03, TQ38_03, QARN_SCREEN_HANDLER(TQ38_03, FormShow), QARN_SCREEN_HANDLER(TQ38_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ38_03, CheckValid))
