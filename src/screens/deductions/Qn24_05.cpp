// Page 3903: the table of category A, general expenses that are deductible.
#include "screens/deductions/SelfEducationTable.h"

#include "shell/ScreenClasses.h"

namespace Qn24_05Unit {

// Sets up the category A table page from its introductory text and category number, leaving the
// behaviour to TSelfEducationTable.
const TControlDef Above[] = {KeyboardShortcutsNote, SelfEducationIntro("List your general self-education expenses, such as course fees, textbooks, stationery and travel.")};

} // namespace Qn24_05Unit

class TQ24_05 : public TSelfEducationTable {
public:
    // Category numbers are those of the categories page, where 3902 + 1 leads here.
    explicit TQ24_05(QWidget* owner) : TSelfEducationTable(owner, 1, Qn24_05Unit::Above) {}
};

// The five handlers are inherited, as this class declares only a constructor.
QARN_REGISTER_SCREEN(Qn24_05, TQ24_05, QARN_SCREEN_HANDLER(TQ24_05, FormCreate),
                     QARN_SCREEN_HANDLER(TQ24_05, FormShow), QARN_SCREEN_HANDLER(TQ24_05, CheckValid),
                     QARN_SCREEN_HANDLER(TQ24_05, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ24_05, StoreControls))
