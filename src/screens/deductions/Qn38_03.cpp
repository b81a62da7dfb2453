// Page 6210: the days in each zone, which must add up to the days required.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_03Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>How many days did you live in each zone over the income year and the first income year of your continuous period?<.>\nYou previously entered a total of <V927> days."},
    {.kind = TCtl::Edit, .name = "txdtZoneA", .tag = 488, .field = dtNumeric, .text = "Number of days in zone A",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtZoneB", .tag = 489, .field = dtNumeric, .text = "Number of days in zone B",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtSpecial", .tag = 490, .field = dtNumeric,
     .text = "Number of days in a special area", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Text, .name = "NoDays", .text = "Total number of days entered: 0"},
};
} // namespace Qn38_03Unit

class TQ38_03 : public TZoneDaysScreen {
public:
    explicit TQ38_03(QWidget* owner) : TZoneDaysScreen(owner, Qn38_03Unit::Controls, ZoneOffset::ZoneDaysFirstYearPage, ZoneOffset::AllowancePage) {}
};

QARN_REGISTER_SCREEN(Qn38_03, TQ38_03, QARN_SCREEN_HANDLER(TQ38_03, FormShow), QARN_SCREEN_HANDLER(TQ38_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ38_03, CheckValid))
