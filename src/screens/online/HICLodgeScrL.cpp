// Page 8215 (the pre-fill twin is placed on no page): the Qarn password entered cannot
// be matched; Next re-enters it, "New password" starts the verification again.
#include "screens/online/VerificationFlow.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace HICLodgeScrLUnit {

constexpr int FromAlertsField = 2370;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "The Qarn password you entered cannot be matched."},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "Select <bold>Next</bold> to enter your Qarn password again."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "If you have lost your Qarn password or need a new one, your identity must be verified again: select "
             "<bold>New password</bold>."},
    {.kind = TCtl::Button, .name = "btnNewPassword", .text = "N&ew password"},
};

} // namespace HICLodgeScrLUnit

class TPasswordError : public TVerifyFlowScreen {
public:
    TPasswordError(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICLodgeScrLUnit::Controls);
        OnClick("btnNewPassword", [this] { btnNewPasswordClick(); });
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TPasswordError::ChildFormYesNoClick);
        if (Host())
            Host()->btnHelp->setVisible(false);
    }

    void ChildFormYesNoClick(QObject*)
    {
        if (IsPrefill() && FieldChecked(HICLodgeScrLUnit::FromAlertsField))
            SetTarget(392);
        else
            Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen - 2);
    }

    // Field 1492 is not read: whatever a file holds there, a new password is verified.
    void btnNewPasswordClick()
    {
        ChildCheckValid = nullptr;
        SetTarget(FlowPage(311, 8205));
        ShowPage(!IsPrefill());
    }
};

QARN_VERIFY_TWIN(HICLodgeScrL, THICLodgeScrL, TPasswordError, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICLodgeScrL, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrL, TLodgeScrL, TPasswordError, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrL, ChildFormShow))
