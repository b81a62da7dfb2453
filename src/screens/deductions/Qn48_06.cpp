// Page 7409: the Medicare levy reduction or exemption (M1), half exemption, with a spouse for the whole year.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_06 : public TCategory1DayScreen {
public:
    explicit TQ48_06(QWidget* owner) : TCategory1DayScreen(owner, {877, 878}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06, TQ48_06, QARN_SCREEN_HANDLER(TQ48_06, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06, CheckValid))
