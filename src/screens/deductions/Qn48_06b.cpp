// Page 7411: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for part of the year.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_06bUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Of your <V927> category 1 days, <V928> do not qualify for the full exemption.</bold>\n"
             "Enter the number of those days on which each condition applied."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 876, .field = dtNumeric,
     .text = "You did not have a spouse but you had at least one dependant who was not in an exemption category and who did not have to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 877, .field = dtNumeric,
     .text = "You had a spouse – with or without dependent children for that period – who was not in an exemption category and who did not have to pay the Medicare levy.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = 878, .field = dtNumeric,
     .text = "You had a spouse who met at least one of the category 1 medical conditions and you had a child who was not in an exemption category and was dependent on both of you, and you make a family agreement stating that you will pay the half levy for your joint dependants.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_06bUnit

class TQ48_06b : public TCategory1DayScreen {
public:
    explicit TQ48_06b(QWidget* owner) : TCategory1DayScreen(owner, Qn48_06bUnit::Controls, {876, 877, 878}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06b, TQ48_06b, QARN_SCREEN_HANDLER(TQ48_06b, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06b, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06b, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06b, CheckValid))
