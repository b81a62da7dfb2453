// Pages 315 and 8209: the service does not know the tax file number; Yes confirms it
// (no online pre-fill or lodgment), No corrects it.
#include "core/FieldCatalogue.h"
#include "screens/online/VerificationFlow.h"

#include "shell/ScreenClasses.h"

namespace HICLodgeScrFUnit {


const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "The tax file number <V1> is not on the Qarn database.\n<bold>Is this your tax file number?</bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Select <bold>Yes</bold> if it is: online pre-fill and lodgment are then not available to you. Read "
             "about who can use them in help.\n"
             "Select <bold>No</bold> to correct your tax file number."},
};

} // namespace HICLodgeScrFUnit

// One class serves pages 315 and 8209; the flow given at construction is the only thing that tells
// them apart, so a change here alters both.
class TTFNNotOnDatabase : public TVerifyFlowScreen {
public:
    TTFNNotOnDatabase(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICLodgeScrFUnit::Controls);
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TTFNNotOnDatabase::ChildFormYesNoClick);
        // SetScreenTag runs first, since its result is the answer passed on; both calls must name
        // the same field.
        AnswerScreenTag(TaxFileNumberField, SetScreenTag(TaxFileNumberField));
    }

    // Yes goes on to NextScreen; No goes to the correction page, 325 in pre-fill and 8221 in
    // lodgment. TChangeTFNOrDOB serves those two pages, so the numbers must change together.
    void ChildFormYesNoClick(QObject* sender) { RouteYesNo(sender, NextScreen, FlowPage(325, 8221)); }
};

QARN_VERIFY_TWIN(HICLodgeScrF, THICLodgeScrF, TTFNNotOnDatabase, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICLodgeScrF, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrF, TLodgeScrF, TTFNNotOnDatabase, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrF, ChildFormShow))
