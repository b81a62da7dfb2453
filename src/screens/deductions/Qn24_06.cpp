// Page 3904: the table of category B, the decline in value of depreciating assets.
#include "screens/deductions/SelfEducationTable.h"

#include "shell/ScreenClasses.h"

namespace Qn24_06Unit {

// Sets up the category B table page by giving TSelfEducationTable its introductory text and
// category number.
const TControlDef Above[] = {KeyboardShortcutsNote, SelfEducationIntro("List the decline in value of depreciating assets you used for your course, such as a computer.")};

} // namespace Qn24_06Unit

class TQ24_06 : public TSelfEducationTable {
public:
    // The 2 must agree with the categories page, which reaches this page as 3902 + 2 and clears
    // fields 566 and 567 for it.
    explicit TQ24_06(QWidget* owner) : TSelfEducationTable(owner, 2, Qn24_06Unit::Above) {}
};

QARN_REGISTER_SCREEN(Qn24_06, TQ24_06, QARN_SCREEN_HANDLER(TQ24_06, FormCreate),
                     QARN_SCREEN_HANDLER(TQ24_06, FormShow), QARN_SCREEN_HANDLER(TQ24_06, CheckValid),
                     QARN_SCREEN_HANDLER(TQ24_06, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ24_06, StoreControls))
