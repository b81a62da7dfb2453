// Page 7412: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for part of the year and a family agreement.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_06c : public TCategory1DayScreen {
public:
    explicit TQ48_06c(QWidget* owner) : TCategory1DayScreen(owner, {876, 877}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06c, TQ48_06c, QARN_SCREEN_HANDLER(TQ48_06c, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06c, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06c, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06c, CheckValid))
