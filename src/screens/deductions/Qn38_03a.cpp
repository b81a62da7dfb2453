// Page 6211: the days in each zone, which must add up to the days required.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_03aUnit {
constexpr const char* Heading = "<T1>How many days did you live in each zone between <@LastYear2_Long> and <@EndTaxYear_Long>?<.>\nYou previously entered a total of <V927> days.";
} // namespace Qn38_03aUnit

class TQ38_03a : public TZoneDaysScreen {
public:
    explicit TQ38_03a(QWidget* owner)
        : TZoneDaysScreen(owner, Qn38_03aUnit::Heading, ZoneOffset::ZoneDaysLastYearPage, ZoneOffset::AllowancePage)
    {
    }
};

QARN_REGISTER_SCREEN(Qn38_03a, TQ38_03a, QARN_SCREEN_HANDLER(TQ38_03a, FormShow), QARN_SCREEN_HANDLER(TQ38_03a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ38_03a, CheckValid))
