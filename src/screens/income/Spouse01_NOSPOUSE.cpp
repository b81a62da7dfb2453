// Page 7703: no spouse is recorded, so there are no spouse details to give here.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Spouse01_NOSPOUSEUnit {

// The same page that 7702 leads to, so this way round skips the page of the spouse's income.
constexpr int SpouseOffsetsPage = 7901;

// Neither row has a field, so the page shows text and takes no input of its own.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<@qarn> has recorded that you did not have a spouse during <@IncomeYear>.\nIf you did have a spouse, "
             "go back to the spouse question: select Personal details on the menu bar or in the navigator."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "After a change there, review these items:\n<*>consent to repay Family Assistance debt\n<*>T1, T3, T4, "
             "T5 and T6\n<*>M1 and M2\n<*>your private health insurance policy details."},
};

} // namespace Spouse01_NOSPOUSEUnit

class TSpouseScr1_NOSPOUSE : public TQuestionScreen {
public:
    explicit TSpouseScr1_NOSPOUSE(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Spouse01_NOSPOUSEUnit::Controls);
    }

    // Does not look at the sender: whichever button raised it, the target is the same.
    void UserYesNo(QObject*) { SetTarget(Spouse01_NOSPOUSEUnit::SpouseOffsetsPage); }
};

// Registers no CheckValid handler, as there is no entry on the page that could be incomplete.
QARN_REGISTER_SCREEN(Spouse01_NOSPOUSE, TSpouseScr1_NOSPOUSE, QARN_SCREEN_HANDLER(TSpouseScr1_NOSPOUSE, UserYesNo))
