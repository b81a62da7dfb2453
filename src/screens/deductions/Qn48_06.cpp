// Page 7409: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for the whole year.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_06Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Of your <V927> category 1 days, <V928> do not qualify for the full exemption.</bold>\n"
             "Enter the number of those days on which each condition applied."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 877, .field = dtNumeric,
     .text = "You had a spouse – with or without dependent children for that period – who was not in an exemption category and who did not have to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 878, .field = dtNumeric,
     .text = "You had a spouse who met at least one of the category 1 medical conditions and you had a child who was not in an exemption category and was dependent on both of you, and you make a family agreement stating that you will pay the half levy for your joint dependants.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_06Unit

class TQ48_06 : public TCategory1DayScreen {
public:
    explicit TQ48_06(QWidget* owner) : TCategory1DayScreen(owner, Qn48_06Unit::Controls, {877, 878}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06, TQ48_06, QARN_SCREEN_HANDLER(TQ48_06, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06, CheckValid))
