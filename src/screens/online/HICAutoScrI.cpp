// Pages 318 and 8212: a Qarn password was obtained before; the next page asks for it
// (and offers a new one). The lodge twin keeps the interview's own Next and Back.
#include "screens/online/VerificationFlow.h"

#include "shell/ScreenClasses.h"

namespace HICAutoScrIUnit {

// Each of the last three labels has an <s1> text for pre-filling and an <s2> text for lodging. A
// label added with both must also be named in the constructor's loop.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<@QarnCapitalized> has detected that you have previously obtained an <@qarn> password."},
    {.kind = TCtl::Text,
     .name = "lblPasswordNeeded",
     .text = "<s1>You will need to enter the <@qarn> password to pre-fill your tax return.\n"
             "<s2>You will need to enter the <@qarn> password to lodge online."},
    {.kind = TCtl::Text,
     .name = "lblNextStep",
     .text = "<s1>Select <T1>Next<.> to continue. If you have lost your password, you can get a new one there.\n"
             "<s2>Select <T1>Next<.> to lodge online. If you have lost your password, you can get a new one there."},
    {.kind = TCtl::Text,
     .name = "lblQuitStep",
     .text = "<s1>To quit the download, select <T1>Back<.>.\n<s2>To quit the lodgment process, select <T1>Back<.>."},
};

} // namespace HICAutoScrIUnit

// The flow is fixed when the screen is created, so the texts are chosen once in the constructor
// and not each time the page is shown.
class TPreviousPassword : public TVerifyFlowScreen {
public:
    TPreviousPassword(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICAutoScrIUnit::Controls);
        // Runs after BuildForm, because the labels are looked up by name and must exist by then.
        for (const char* name : {"lblPasswordNeeded", "lblNextStep", "lblQuitStep"})
            Control<TTextLbl>(name)->SetCurrentSection(IsPrefill() ? 1 : 2);
    }

    void ChildFormShow(QObject*) { SetYesNoHandler(&TPreviousPassword::ChildFormYesNoClick); }

    // Follows the interview's own sequence instead of naming a page, so the same handler would fit
    // either flow.
    void ChildFormYesNoClick(QObject*) { SetTarget(NextScreen); }
};

// The pre-fill twin registers ChildFormShow and so gets the handler above. The lodge twin is
// registered without it, and its Next handler is therefore not replaced.
QARN_VERIFY_TWIN(HICAutoScrI, THICAutoScrI, TPreviousPassword, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICAutoScrI, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrI, TLodgeScrI, TPreviousPassword, TVerifyFlow::Lodge)
