// Page 14: the rollover worked; the rolled-over items must be reviewed.
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "shell/ScreenClasses.h"

namespace R_Over05Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblDone",
     .text = "<bold>Your <V99998> data has been rolled over into this return.</bold>"},
    {.kind = TCtl::Text,
     .name = "lblReview",
     .text = "Check every rolled-over item before you lodge. Items with rolled-over data you have not yet looked at "
             "are highlighted on the summary screens."},
    {.kind = TCtl::Text,
     .name = "lblLodge",
     .text = "You cannot lodge online until you have opened every item with rolled-over data.",
     .box = tlkAttention},
};

} // namespace R_Over05Unit

// Reached when RunRollover returns DonePage, which it does after the rolled return has been loaded
// again and saved. By then the work folder is gone, so this page has nothing to clean up.
class TRollover05 : public TQuestionScreen {
public:
    explicit TRollover05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(R_Over05Unit::Controls); }

    // The sender is ignored: whichever button calls this, the interview goes on at page 203.
    void UserYesNo(QObject*) { SetTarget(Rollover::PostalAddressPage); }
};

QARN_REGISTER_SCREEN(R_Over05, TRollover05, QARN_SCREEN_HANDLER(TRollover05, UserYesNo))
