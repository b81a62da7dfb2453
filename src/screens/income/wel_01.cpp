// Page 3: the agency's commitment; Next is the host's.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace wel_01Unit {

// The three paragraphs share one label and are split by blank lines. The adjacent literals are
// joined without a separator, so a line that breaks between words must end with its own space.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblCommitment",
     .text = "The KVO is committed to giving you information that is accurate and up to date, so that you can "
             "meet your tax obligations with confidence.\n\nIf you follow the information in <@qarn> and it turns "
             "out to be wrong or misleading, and you make a mistake as a result, you will not be charged a penalty "
             "or interest, provided you acted reasonably and in good faith.\n\nIf a change of the law takes effect "
             "after this edition, you may still have to pay any extra tax that results."},
};

} // namespace wel_01Unit

class TWelcome01 : public TQuestionScreen {
public:
    explicit TWelcome01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(wel_01Unit::Controls); }
};

// A handler added to the class also needs its QARN_SCREEN_HANDLER entry here, as on page 4.
QARN_REGISTER_SCREEN(wel_01, TWelcome01)
