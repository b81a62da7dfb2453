// Page 17: the user corrects this year's tax file number and tries again.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "Morvik/CommonControlHelpers.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace R_Over08Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblChange",
     .text = "<bold>Enter your correct tax file number (TFN) and select Next.</bold>"},
    {.kind = TCtl::Edit, .name = "edTFN", .tag = TaxFileNumberField, .field = dtString, .text = "Tax file number", .maxLength = 11,
     .numeric = ntTFN},
};

} // namespace R_Over08Unit

// Next returns to page 13, where the file has to be selected again. RunRollover reads the number
// from its field at the start of each run, so the next attempt compares against the corrected one.
class TRollover08 : public TQuestionScreen {
public:
    explicit TRollover08(QWidget* owner) : TQuestionScreen(owner) { BuildForm(R_Over08Unit::Controls); }

    void FormShow(QObject*)
    {
        if (Host() && Host()->btnHelp)
            Host()->btnHelp->setVisible(false);
    }

    void UserYesNo(QObject*) { SetTarget(Rollover::SelectPage); }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Going back is not checked, so the user can leave without finishing the change.
        if (!LeavingForward())
            return;
        bool proceed = true;
        // The change of number is passed on from this edit box. If proceed comes back false, the
        // screen is marked invalid and the user stays here.
        CascadeTFN_Changes(Control<TTaxEdit>("edTFN"), nullptr, proceed);
        if (!proceed)
            ScreenValid = false;
    }
};

QARN_REGISTER_SCREEN(R_Over08, TRollover08, QARN_SCREEN_HANDLER(TRollover08, FormShow),
                     QARN_SCREEN_HANDLER(TRollover08, UserYesNo), QARN_SCREEN_HANDLER(TRollover08, CheckValid))
