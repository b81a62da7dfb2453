// Page 7410: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for the whole year and a family agreement.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_06a : public TCategory1DayScreen {
public:
    explicit TQ48_06a(QWidget* owner) : TCategory1DayScreen(owner, {877}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06a, TQ48_06a, QARN_SCREEN_HANDLER(TQ48_06a, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06a, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06a, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06a, CheckValid))
