// Page 3906: the table of category D, car expenses under the cents per kilometre or 12% of original value method.
#include "screens/deductions/SelfEducationTable.h"

#include "shell/ScreenClasses.h"

namespace Qn24_08Unit {

const TControlDef Above[] = {SelfEducationIntro("List the car expenses of your course worked out under the cents per kilometre or 12% of original value method.")};

} // namespace Qn24_08Unit

class TQ24_08 : public TSelfEducationTable {
public:
    explicit TQ24_08(QWidget* owner) : TSelfEducationTable(owner, 4, Qn24_08Unit::Above) {}
};

QARN_REGISTER_SCREEN(Qn24_08, TQ24_08, QARN_SCREEN_HANDLER(TQ24_08, FormCreate),
                     QARN_SCREEN_HANDLER(TQ24_08, FormShow), QARN_SCREEN_HANDLER(TQ24_08, CheckValid),
                     QARN_SCREEN_HANDLER(TQ24_08, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ24_08, StoreControls))
