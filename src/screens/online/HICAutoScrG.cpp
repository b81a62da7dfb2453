// Pages 316 and 8210: the taxpayer cannot lodge online; the paper return and where to
// post it.
#include "screens/online/VerificationFlow.h"

#include "Morvik/TaxButton.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace HICAutoScrGUnit {

// lblNextStep carries a sentence for each flow, and ChildFormShow picks one; the other labels read
// the same in both.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "Our records show that you cannot lodge your tax return online."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "You can print your tax return, sign it and post it with any attachments to the KVO:\n"
             "<bold>KVO Paper Returns</bold>\n<bold>GPO Box 4700</bold>\n<bold>IN YOUR CAPITAL CITY</bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Write the last line exactly as shown; do not replace it with the name of your city. If you post your "
             "return from outside Australia, write <bold>SYDNEY NSW 2001 AUSTRALIA</bold> as the last line."},
    {.kind = TCtl::Text,
     .name = "lblNextStep",
     .text = "<s1>Select <bold>Next</bold> to enter your information by hand.\n"
             "<s2>Select <bold>Next</bold> to print your tax return."},
};

} // namespace HICAutoScrGUnit

// Both flows end up at the paper return, but Next means different things: the pre-fill user
// carries on with the interview, while the lodge user goes to print.
class TAlternativeLodgment : public TVerifyFlowScreen {
public:
    TAlternativeLodgment(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICAutoScrGUnit::Controls);
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TAlternativeLodgment::ChildFormYesNoClick);
        // The section number must match the <s1> and <s2> marks in the table above.
        Control<TTextLbl>("lblNextStep")->SetCurrentSection(IsPrefill() ? 1 : 2);
        // The help button belongs to the host and not to this screen, so it is reached only when
        // there is a host. The lodge flow leaves it as it is.
        if (IsPrefill() && Host())
            Host()->btnHelp->setVisible(false);
    }

    void ChildFormYesNoClick(QObject*)
    {
        // In the pre-fill flow the check decides between page 350, when it returns true, and page
        // 11. The lodge flow does not make the check and goes to 8103.
        if (IsPrefill())
            SetTarget(CheckRolloverPTRKAnswered() ? 350 : 11);
        else
            SetTarget(8103);
        // Setting a target does not replace this call: the page is shown here, once the target is
        // known.
        ShowPage();
    }
};

QARN_VERIFY_TWIN(HICAutoScrG, THICAutoScrG, TAlternativeLodgment, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICAutoScrG, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrG, TLodgeScrG, TAlternativeLodgment, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrG, ChildFormShow))
