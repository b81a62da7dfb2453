// Page 7408: the Medicare levy reduction or exemption (M1), full exemption, without a spouse.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_04b : public TCategory1DayScreen {
public:
    explicit TQ48_04b(QWidget* owner) : TCategory1DayScreen(owner, {871, 8720}, false) {}
};

QARN_REGISTER_SCREEN(Qn48_04b, TQ48_04b, QARN_SCREEN_HANDLER(TQ48_04b, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_04b, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_04b, UserYesNo), QARN_SCREEN_HANDLER(TQ48_04b, CheckValid))
