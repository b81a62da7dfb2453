// Page 6212: the days in each zone, which must add up to the days required.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/Globals.h"
#include "shell/ScreenClasses.h"

namespace Qn38_03bUnit {
// A screen reader user reaches the zones' explanation from the zone A caption.
constexpr const char* LinkedZoneA = "Number of days in <C12;J831>zone. A<.>";
constexpr const char* Heading = "<T1>How many days did you live in each zone in the <@IncomeYear> income year?<.>\nYou previously entered a total of <V927> days.";
} // namespace Qn38_03bUnit

class TQ38_03b : public TZoneDaysScreen {
public:
    explicit TQ38_03b(QWidget* owner)
        : TZoneDaysScreen(owner, Qn38_03bUnit::Heading, ZoneOffset::ZoneDaysThisYearPage, ZoneOffset::AllowancePage,
                          VisionImpairedActive ? Qn38_03bUnit::LinkedZoneA : nullptr)
    {
    }
};

QARN_REGISTER_SCREEN(Qn38_03b, TQ38_03b, QARN_SCREEN_HANDLER(TQ38_03b, FormShow), QARN_SCREEN_HANDLER(TQ38_03b, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ38_03b, CheckValid))
