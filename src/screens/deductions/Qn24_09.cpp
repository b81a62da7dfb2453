// Page 3907: the table of category E, self-education expenses that are not deductible.
#include "screens/deductions/SelfEducationTable.h"

#include "shell/ScreenClasses.h"

namespace Qn24_09Unit {

// Sets up the category E table page on the same base class as the other categories.
const TControlDef Above[] = {SelfEducationIntro("List the self-education expenses that are not deductible, such as child care costs. They lower the $250 reduction.")};

} // namespace Qn24_09Unit

class TQ24_09 : public TSelfEducationTable {
public:
    // The categories page has no box for category 5 and does not target it directly; its flag
    // follows category 1, and its table field is 562 + 2 * 5 = 572.
    explicit TQ24_09(QWidget* owner) : TSelfEducationTable(owner, 5, Qn24_09Unit::Above) {}
};

QARN_REGISTER_SCREEN(Qn24_09, TQ24_09, QARN_SCREEN_HANDLER(TQ24_09, FormCreate),
                     QARN_SCREEN_HANDLER(TQ24_09, FormShow), QARN_SCREEN_HANDLER(TQ24_09, CheckValid),
                     QARN_SCREEN_HANDLER(TQ24_09, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ24_09, StoreControls))
