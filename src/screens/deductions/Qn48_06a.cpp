// Page 7410: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for the whole year and a family agreement.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_06aUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Of your <V927> category 1 days, <V928> do not qualify for the full exemption.</bold>\n"
             "Enter the number of those days on which each condition applied."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 877, .field = dtNumeric,
     .text = "You had a spouse – with or without dependent children for that period – who was not in an exemption category and who did not have to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_06aUnit

class TQ48_06a : public TCategory1DayScreen {
public:
    explicit TQ48_06a(QWidget* owner) : TCategory1DayScreen(owner, Qn48_06aUnit::Controls, {877}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06a, TQ48_06a, QARN_SCREEN_HANDLER(TQ48_06a, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06a, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06a, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06a, CheckValid))
