// Page 6211: the days in each zone, which must add up to the days required.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn38_03aUnit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>How many days did you live in each zone between <@LastYear2_Long> and <@EndTaxYear_Long>?<.>\nYou previously entered a total of <V927> days."},
    {.kind = TCtl::Edit, .name = "txdtZoneA", .tag = 488, .field = dtNumeric, .text = "Number of days in zone A",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtZoneB", .tag = 489, .field = dtNumeric, .text = "Number of days in zone B",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtSpecial", .tag = 490, .field = dtNumeric,
     .text = "Number of days in a special area", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Text, .name = "NoDays", .text = "Total number of days entered: 0"},
};
} // namespace Qn38_03aUnit

class TQ38_03a : public TZoneDaysScreen {
public:
    explicit TQ38_03a(QWidget* owner) : TZoneDaysScreen(owner, Qn38_03aUnit::Controls, ZoneOffset::ZoneDaysLastYearPage, ZoneOffset::AllowancePage) {}
};

QARN_REGISTER_SCREEN(Qn38_03a, TQ38_03a, QARN_SCREEN_HANDLER(TQ38_03a, FormShow), QARN_SCREEN_HANDLER(TQ38_03a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ38_03a, CheckValid))
