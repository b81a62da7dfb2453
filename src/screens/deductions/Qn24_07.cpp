// Page 3905: the table of category C, repairs to items of equipment.
#include "screens/deductions/SelfEducationTable.h"

#include "shell/ScreenClasses.h"

namespace Qn24_07Unit {

// Sets up the category C table page by giving TSelfEducationTable its introductory text and
// category number.
const TControlDef Above[] = {SelfEducationIntro("List the repairs to equipment you used for your course.")};

} // namespace Qn24_07Unit

class TQ24_07 : public TSelfEducationTable {
public:
    // The 3 matches the categories page, which clears fields 568 and 569 for this category when it
    // is unticked.
    explicit TQ24_07(QWidget* owner) : TSelfEducationTable(owner, 3, Qn24_07Unit::Above) {}
};

QARN_REGISTER_SCREEN(Qn24_07, TQ24_07, QARN_SCREEN_HANDLER(TQ24_07, FormCreate),
                     QARN_SCREEN_HANDLER(TQ24_07, FormShow), QARN_SCREEN_HANDLER(TQ24_07, CheckValid),
                     QARN_SCREEN_HANDLER(TQ24_07, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ24_07, StoreControls))
