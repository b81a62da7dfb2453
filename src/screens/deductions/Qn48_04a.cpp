// Page 7407: the Medicare levy reduction or exemption (M1), full exemption, with a spouse for part of the year.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_04a : public TCategory1DayScreen {
public:
    explicit TQ48_04a(QWidget* owner) : TCategory1DayScreen(owner, {871, 872, 873, 874, 875}, false) {}
};

QARN_REGISTER_SCREEN(Qn48_04a, TQ48_04a, QARN_SCREEN_HANDLER(TQ48_04a, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_04a, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_04a, UserYesNo), QARN_SCREEN_HANDLER(TQ48_04a, CheckValid))
