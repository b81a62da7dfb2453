// Page 7407: the Medicare levy reduction or exemption (M1), full exemption, with a spouse for part of the year.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_04aUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>You entered <V927> days in category 1.</bold>\n"
             "Enter the number of those days on which each condition applied."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 871, .field = dtNumeric,
     .text = "You had no dependants.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 872, .field = dtNumeric,
     .text = "Each of your dependants (including your spouse) was in one of the exemption categories or had to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = 873, .field = dtNumeric,
     .text = "Your only dependant was your spouse who was not in an exemption category and had to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit4", .tag = 874, .field = dtNumeric,
     .text = "You had dependent children who were not in an exemption category but who were also dependants of your spouse who had to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit5", .tag = 875, .field = dtNumeric,
     .text = "You had dependent children who were not in an exemption category but who were also dependants of your spouse who was in exemption category 1, and you make a family agreement stating that your spouse will pay the half levy for your joint dependants.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_04aUnit

class TQ48_04a : public TCategory1DayScreen {
public:
    explicit TQ48_04a(QWidget* owner) : TCategory1DayScreen(owner, Qn48_04aUnit::Controls, {871, 872, 873, 874, 875}, false) {}
};

QARN_REGISTER_SCREEN(Qn48_04a, TQ48_04a, QARN_SCREEN_HANDLER(TQ48_04a, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_04a, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_04a, UserYesNo), QARN_SCREEN_HANDLER(TQ48_04a, CheckValid))
