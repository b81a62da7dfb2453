// Page 7406: the Medicare levy reduction or exemption (M1), full exemption, with a spouse for the whole year.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_04 : public TCategory1DayScreen {
public:
    explicit TQ48_04(QWidget* owner) : TCategory1DayScreen(owner, {872, 873, 874, 875}, false) {}
};

QARN_REGISTER_SCREEN(Qn48_04, TQ48_04, QARN_SCREEN_HANDLER(TQ48_04, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_04, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_04, UserYesNo), QARN_SCREEN_HANDLER(TQ48_04, CheckValid))
