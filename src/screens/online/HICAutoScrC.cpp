// Pages 312 and 8206: five or more Qarn passwords were issued already, so no new one is.
#include "screens/online/VerificationFlow.h"

#include "core/InterviewPosition.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

namespace HICAutoScrCUnit {

// lblHelpDesk has no text here because its sentence is put together in the constructor, with the
// phone number filled in.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Our records show that at least five Qarn passwords have been issued for you.\n"
             "As a security precaution, a new Qarn password cannot be issued."},
    {.kind = TCtl::Text, .name = "lblHelpDesk"},
};

} // namespace HICAutoScrCUnit

// The page issues nothing and offers one way on: the start of verification in the pre-fill flow,
// or the declaration in the lodge flow.
class TVerifyLockout : public TVerifyFlowScreen {
public:
    TVerifyLockout(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICAutoScrCUnit::Controls);
        Control<TTextLbl>("lblHelpDesk")->FMSetText(
            {TVariableManager::HelpDeskSentence(QStringLiteral("For help, phone the Qarn IT Help Desk on %1."), &TTextLbl::EscapeMarkup)});
    }

    void ChildFormShow(QObject*) { SetYesNoHandler(&TVerifyLockout::ChildFormYesNoClick); }

    void ChildFormYesNoClick(QObject*)
    {
        // The step back is relative to the current screen: from 8206, question 82 and screen 6, it
        // leads to 8204. Moving either page means changing the 2.
        if (!IsPrefill()) {
            // Back to the taxpayer's declaration.
            Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen - 2);
            return;
        }
        // Any other flow text keeps the page.
        if (const int start = VerificationStartPage(false))
            SetTarget(start);
    }
};

// Both twins need ChildFormShow, since that is where the Next handler is set.
QARN_VERIFY_TWIN(HICAutoScrC, THICAutoScrC, TVerifyLockout, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICAutoScrC, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrC, TLodgeScrC, TVerifyLockout, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrC, ChildFormShow))
