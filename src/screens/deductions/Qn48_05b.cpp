// Page 7417: the days of full exemption within categories 2 and 3 (M1).
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_05bUnit {

// The category 2 days the page shows (<V927>; <V928> the category 3 days): display only,
// in depreciation total fields that no depreciation worksheet holds open here.
constexpr int Category2DaysField = 927;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "txtlbl1",
     .text = "<bold>On how many of your category 2 and category 3 days did each condition apply?</bold>\n"
             "Category 2 days: <V927>   Category 3 days: <V928>"},
    {.kind = TCtl::Edit, .name = "taxedt1", .tag = 880, .field = dtNumeric,
     .text = "All your dependants were in an exemption category for that period.", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "taxedt2", .tag = 879, .field = dtNumeric,
     .text = "You did not have any dependants for that period.", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_05bUnit

class TQ48_05b : public TCategory23DayScreen {
public:
    explicit TQ48_05b(QWidget* owner) : TCategory23DayScreen(owner, Qn48_05bUnit::Controls, Qn48_05bUnit::Category2DaysField) {}
};

QARN_REGISTER_SCREEN(Qn48_05b, TQ48_05b, QARN_SCREEN_HANDLER(TQ48_05b, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ48_05b, FormShow), QARN_SCREEN_HANDLER(TQ48_05b, UserYesNo))
