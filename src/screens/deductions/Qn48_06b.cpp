// Page 7411: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for part of the year.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_06b : public TCategory1DayScreen {
public:
    explicit TQ48_06b(QWidget* owner) : TCategory1DayScreen(owner, {876, 877, 878}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06b, TQ48_06b, QARN_SCREEN_HANDLER(TQ48_06b, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06b, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06b, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06b, CheckValid))
