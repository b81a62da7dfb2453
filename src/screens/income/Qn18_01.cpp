// Page 2501: the question of item 22, bonuses from life insurance companies and
// friendly societies.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn18_01Unit {

// Where No leads; it skips the bonus entry page that follows on Yes.
constexpr int NextItemPage = 3001;
// These fields are handed over with the answer so that YesNoQuestion can deal with the item's
// data. A field added to the item belongs in this list as well.
const int ItemFields[] = {428, 429, 431, 540, 200, 201};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive a bonus because your life insurance policy or friendly society insurance bond "
             "matured, or was terminated, forfeited, or surrendered in full or in part?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "A loss on a policy is not shown here. Bonuses on policies taken out before 28 August 1982, and "
             "bonuses received after the 10th year of a policy, are not assessable. Your insurer's statement shows "
             "the bonuses allocated to your policy."},
};

} // namespace Qn18_01Unit

// The page keeps no state of its own and needs no set-up on showing: the form is built once in the
// constructor, and a click passes straight to the shared question logic.
class TQ18_01 : public TQuestionScreen {
public:
    explicit TQ18_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn18_01Unit::Controls); }
    void UserYesNo(QObject* sender)
    {
        using namespace Qn18_01Unit;
        // The first target, NextScreen, is for Yes and the last, NextItemPage, for No; swapping
        // them would send each answer the wrong way.
        YesNoQuestion(sender, NextScreen, ItemFields, NextItemPage);
    }
};

QARN_REGISTER_SCREEN(Qn18_01, TQ18_01, QARN_SCREEN_HANDLER(TQ18_01, UserYesNo))
