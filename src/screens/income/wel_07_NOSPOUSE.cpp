// Page 231: without a spouse recorded the consent cannot be given.
#include "screens/common/QuestionScreen.h"

#include "core/InterviewShortcuts.h"
#include "shell/ScreenClasses.h"

namespace wel_07_NOSPOUSEUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblNoSpouse",
     .text = "As <@qarn> has recorded you did not have a spouse at any time during <@IncomeYear>, you cannot consent "
             "to use all or part of your <@TaxYear> tax refund to repay your spouse's Family Assistance debt."},
};

} // namespace wel_07_NOSPOUSEUnit

// Takes no input and stores nothing; it explains why the consent is closed and then leaves.
class TWelcome07_NOSPOUSE : public TQuestionScreen {
public:
    explicit TWelcome07_NOSPOUSE(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(wel_07_NOSPOUSEUnit::Controls);
    }

    // Leaves through the shared exit, so this screen holds no page number of its own. The sender
    // is ignored: whichever button arrives here has the same effect.
    void UserYesNo(QObject*) { ExitPersonalDetails(); }
};

QARN_REGISTER_SCREEN(wel_07_NOSPOUSE, TWelcome07_NOSPOUSE, QARN_SCREEN_HANDLER(TWelcome07_NOSPOUSE, UserYesNo))
