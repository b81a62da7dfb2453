// Page 703: another employment termination payment goes on a worksheet of its own.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn03_09Unit {

// The same page that Yes leads to in Qn03_08; the two constants have to agree.
constexpr int WorksheetPage = 702;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you have another employment termination payment (ETP)?</bold>"},
    {.kind = TCtl::Text, .name = "lblNote", .text = "Each ETP needs a worksheet of its own."},
};

} // namespace Qn03_09Unit

// Together with page 702 this makes a loop: Yes goes back there for the next payment, and No
// leaves the item for the next question.
class TQ03_09 : public TQuestionScreen {
public:
    explicit TQ03_09(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn03_09Unit::Controls); }

    void UserYesNo(QObject* sender) { RouteYesNo(sender, Qn03_09Unit::WorksheetPage, NextQuestion); }
};

QARN_REGISTER_SCREEN(Qn03_09, TQ03_09, QARN_SCREEN_HANDLER(TQ03_09, UserYesNo))
