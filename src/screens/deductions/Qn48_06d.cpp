// Page 7413: the Medicare levy reduction or exemption (M1), half exemption, without a spouse.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_06dUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Of your <V927> category 1 days, <V928> do not qualify for the full exemption.</bold>\n"
             "Enter the number of those days on which each condition applied."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 876, .field = dtNumeric,
     .text = "You did not have a spouse but you had at least one dependant who was not in an exemption category and who did not have to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_06dUnit

class TQ48_06d : public TCategory1DayScreen {
public:
    explicit TQ48_06d(QWidget* owner) : TCategory1DayScreen(owner, Qn48_06dUnit::Controls, {876}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06d, TQ48_06d, QARN_SCREEN_HANDLER(TQ48_06d, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06d, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06d, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06d, CheckValid))
