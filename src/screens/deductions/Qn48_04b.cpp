// Page 7408: the Medicare levy reduction or exemption (M1), full exemption, without a spouse.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_04bUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>You entered <V927> days in category 1.</bold>\n"
             "Enter the number of those days on which each condition applied."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 871, .field = dtNumeric,
     .text = "You had no dependants.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 872, .field = dtNumeric,
     .text = "Each of your dependants was in one of the exemption categories or had to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_04bUnit

class TQ48_04b : public TCategory1DayScreen {
public:
    explicit TQ48_04b(QWidget* owner) : TCategory1DayScreen(owner, Qn48_04bUnit::Controls, {871, 872}, false) {}
};

QARN_REGISTER_SCREEN(Qn48_04b, TQ48_04b, QARN_SCREEN_HANDLER(TQ48_04b, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_04b, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_04b, UserYesNo), QARN_SCREEN_HANDLER(TQ48_04b, CheckValid))
