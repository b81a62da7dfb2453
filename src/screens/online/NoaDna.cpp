// Pages 329 and 8224: a prior lodger with the authentication service chooses between a
// notice of assessment (Yes) and questions specific to them (No).
#include "screens/online/VerificationFlow.h"

#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace NoaDnaUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<bold>Do you have a notice of assessment?</bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "1. Select <bold>Yes</bold> to verify your identity with the details of your notice of assessment."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "2. Select <bold>No</bold> to verify your identity by answering questions specific to you."},
};

} // namespace NoaDnaUnit

class TNoticeQuestion : public TVerifyFlowScreen {
public:
    TNoticeQuestion(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(NoaDnaUnit::Controls);
    }

    void ChildFormCreate(QObject*)
    {
        if (Host())
            Host()->SetCaptionText(QStringLiteral("Prior lodger – Do you have a notice of assessment?"));
    }

    void UserYesNo(QObject* sender)
    {
        RouteYesNo(sender, FlowPage(314, 8208), FlowPage(327, 8222));
    }

    // The pre-fill twin goes back to where its flow started, else by the interview's rules.
    void PrevClicked(QObject*)
    {
        if (const int start = IsPrefill() ? VerificationStartPage(false) : 8230)
            Global::SetPageIndex(start);
    }
};

QARN_VERIFY_TWIN(NoaDna, TNoaDna, TNoticeQuestion, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(TNoaDna, ChildFormCreate), QARN_SCREEN_HANDLER(TNoaDna, UserYesNo),
                 QARN_SCREEN_HANDLER(TNoaDna, PrevClicked))
QARN_VERIFY_TWIN(VerifyDnaNoa, TVerifyDnaNoa, TNoticeQuestion, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TVerifyDnaNoa, UserYesNo), QARN_SCREEN_HANDLER(TVerifyDnaNoa, PrevClicked))
