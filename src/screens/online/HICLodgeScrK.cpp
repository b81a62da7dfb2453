// Pages 320 and 8214: the tax file number does not match the one linked to the myGov
// user name; Yes signs in to myGov again, No corrects the tax file number.
#include "core/FieldCatalogue.h"
#include "screens/online/VerificationFlow.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace HICLodgeScrKUnit {

constexpr int MyGovFromPrefillField = 3009;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "The tax file number <V1> does not match the tax file number linked to the myGov user name you "
             "entered."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Select <bold>Yes</bold> to re-enter your myGov user name and password.\n"
             "Select <bold>No</bold> to re-enter your tax file number."},
    {.kind = TCtl::Text,
     .name = "AttentionLabel",
     .text = "Do not use another person's tax file number or myGov user name.",
     .box = tlkAttention},
};

} // namespace HICLodgeScrKUnit

class TCheckTFN : public TVerifyFlowScreen {
public:
    TCheckTFN(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICLodgeScrKUnit::Controls);
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TCheckTFN::ChildFormYesNoClick);
        AnswerScreenTag(TaxFileNumberField, SetScreenTag(TaxFileNumberField));
        // Host() can be null, so the focus moves to Yes only when there is a form that holds the
        // button.
        if (Host())
            SetActiveControl(Host()->btnYes);
    }

    void ChildFormYesNoClick(QObject* sender)
    {
        namespace U = HICLodgeScrKUnit;
        // The lodgment target for Yes; pre-fill replaces it below.
        int yesTarget = 8240;
        if (IsPrefill()) {
            // Field 3009 is read before it is cleared: when it is checked Yes goes to 340,
            // otherwise to 343. Clearing it first would send each Yes to 343.
            yesTarget = FieldChecked(U::MyGovFromPrefillField) ? 340 : 343;
            // Only Yes uses the mark up. With 3009 checked, No leaves it checked, so a later Yes
            // here still goes to 340; the Yes after that goes to 343 unless the field has been
            // checked again.
            if (IsYes(sender))
                SetFieldUnchecked(U::MyGovFromPrefillField);
        }
        RouteYesNo(sender, yesTarget, FlowPage(325, 8221));
    }
};

QARN_VERIFY_TWIN(HICLodgeScrK, THICLodgeScrK, TCheckTFN, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICLodgeScrK, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrK, TLodgeScrK, TCheckTFN, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrK, ChildFormShow))
