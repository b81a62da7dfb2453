// Page 8212: a Qarn password exists; the next page asks for it to lodge.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace LodgeScrIUnit {

// Shows four fixed sentences and nothing more: the class registers no handler, reads and writes no
// field and sets no target, so what Next and Back do on this page is not decided in this class,
// and a change of wording needs only the table.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<@QarnCapitalized> has detected that you have previously obtained an <@qarn> password."},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "You will need to enter the <@qarn> password to lodge online."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Select <T1>Next<.> to lodge online. If you have lost your password, you can get a new one there."},
    {.kind = TCtl::Text, .name = "TextLbl4", .text = "To quit the lodgment process, select <T1>Back<.>."},
};

} // namespace LodgeScrIUnit

class TLodgeScrI : public TQuestionScreen {
public:
    explicit TLodgeScrI(QWidget* owner) : TQuestionScreen(owner) { BuildForm(LodgeScrIUnit::Controls); }
};

QARN_REGISTER_SCREEN(LodgeScrI, TLodgeScrI)
