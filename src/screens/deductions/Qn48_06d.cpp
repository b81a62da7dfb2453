// Page 7413: the Medicare levy reduction or exemption (M1), half exemption, without a spouse.
#include "screens/deductions/MedicareDayScreen.h"

class TQ48_06d : public TCategory1DayScreen {
public:
    explicit TQ48_06d(QWidget* owner) : TCategory1DayScreen(owner, {876}, true) {}
};

QARN_REGISTER_SCREEN(Qn48_06d, TQ48_06d, QARN_SCREEN_HANDLER(TQ48_06d, ChildFormCreate), QARN_SCREEN_HANDLER(TQ48_06d, FormShow),
                     QARN_SCREEN_HANDLER(TQ48_06d, UserYesNo), QARN_SCREEN_HANDLER(TQ48_06d, CheckValid))
