// Page 7003: A1 for a taxpayer of 18 or more, who is sent here instead of 7001.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn46_03Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblNotApplicable",
     .text = "As you were 18 years old or older on 30 June <@TaxYear>, this item does not apply to you."},
};

} // namespace Qn46_03Unit

class TQ46_03 : public TQuestionScreen {
public:
    explicit TQ46_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn46_03Unit::Controls); }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(Qn46_03, TQ46_03, QARN_SCREEN_HANDLER(TQ46_03, UserYesNo))
