// Page 8216: the lodgment was refused because a lodgment of this year is on record.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace LodgeScrMUnit {

// Shows fixed text and sends the user on to the estimate, page 8101. ChildFormShow prepares the
// host at each show: it hides the help button and installs ChildFormYesNoClick, which only sets
// the target and leaves the page change to its caller.
constexpr int EstimatePage = 8101;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<s3><AL>Our records show you have already lodged a <@TaxYear> tax return using <@qarn>.<.>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "To correct a mistake in the return you lodged, <J1341>request an amendment<.>."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Select <T1>Next<.> if you wish to review the tax estimate. Otherwise, <C12;J9397>close <@qarn><.>."},
};

} // namespace LodgeScrMUnit

class TLodgeScrM : public TQuestionScreen {
public:
    explicit TLodgeScrM(QWidget* owner) : TQuestionScreen(owner) { BuildForm(LodgeScrMUnit::Controls); }

    void ChildFormShow(QObject*)
    {
        // Host() may be null and the host may have no help button; both are tested before the
        // button is touched.
        if (TInterviewForm* host = Host(); host && host->btnHelp)
            host->btnHelp->hide();
        SetYesNoHandler(&TLodgeScrM::ChildFormYesNoClick);
    }

    void ChildFormYesNoClick(QObject*) { SetTarget(LodgeScrMUnit::EstimatePage); }
};

QARN_REGISTER_SCREEN(LodgeScrM, TLodgeScrM, QARN_SCREEN_HANDLER(TLodgeScrM, ChildFormShow))
