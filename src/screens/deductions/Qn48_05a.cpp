// Page 7416: the days of full exemption within categories 2 and 3 (M1).
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_05aUnit {

// The category 2 days the page shows (<V928>; <V927> the category 3 days): display only,
// in depreciation total fields that no depreciation worksheet holds open here.
constexpr int Category2DaysField = 928;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "txtlbl1",
     .text = "<bold>On how many of your category 2 and category 3 days did each condition apply?</bold>\n"
             "Category 2 days: <V928>   Category 3 days: <V927>"},
    {.kind = TCtl::Edit, .name = "taxedt1", .tag = 880, .field = dtNumeric,
     .text = "You did not have any dependants for that period.", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "taxedt2", .tag = 879, .field = dtNumeric,
     .text = "All your dependants were in an exemption category for that period.", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_05aUnit

class TQ48_05a : public TCategory23DayScreen {
public:
    explicit TQ48_05a(QWidget* owner) : TCategory23DayScreen(owner, Qn48_05aUnit::Controls, Qn48_05aUnit::Category2DaysField) {}
};

QARN_REGISTER_SCREEN(Qn48_05a, TQ48_05a, QARN_SCREEN_HANDLER(TQ48_05a, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ48_05a, FormShow), QARN_SCREEN_HANDLER(TQ48_05a, UserYesNo))
