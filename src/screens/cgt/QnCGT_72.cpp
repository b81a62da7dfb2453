// Page 2124: the net capital losses carried forward to later years (label V); Next
// goes on to item 19.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/InterviewShortcuts.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_72Unit {

// Shows one optional currency box, tagged with NetCapitalLossesCarriedForwardField, and chooses
// the following page when the user moves on. The form is built wholly from this table; the class
// adds only the navigation.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "Enter the net capital losses that are available to be carried forward to future years. Leave this blank "
             "if you have no net capital losses to carry forward."},
    {.kind = TCtl::Edit,
     .name = "txdtLossesCarriedForward",
     .tag = NetCapitalLossesCarriedForwardField,
     .field = dtCurrency,
     .text = "Net capital losses carried forward",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
};

} // namespace QnCGT_72Unit

class TQCGT_72 : public TQuestionScreen {
public:
    explicit TQCGT_72(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnCGT_72Unit::Controls); }

    void UserYesNo(QObject*)
    {
        // UserYesNo has to tell the directions apart: without this test a user going Back would
        // also run GotoForeignEntities, the jump that belongs to moving forward.
        if (!LeavingByBack())
            GotoForeignEntities();
    }
};

QARN_REGISTER_SCREEN(QnCGT_72, TQCGT_72, QARN_SCREEN_HANDLER(TQCGT_72, UserYesNo))
