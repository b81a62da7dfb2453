// Page 7808: A3, the kinds of solely earned income and deductions the next worksheets ask.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_09Unit {

// A single label holds both the heading and the explanation, separated by the line break in the
// text.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblCategories",
     .text = "<T1>Income and deductions earned solely by you<.>\n"
             "The next worksheets ask for your solely earned income from employment or business and your solely "
             "earned income from other sources, then for the deductions that relate to each."},
};

} // namespace QnSuperCoContribution_09Unit

// Nothing is entered or calculated here. The screen is registered without handlers of its own, so
// its behaviour beyond building the label comes from TQuestionScreen.
class TQSuperCoContribution_09 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_09(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_09Unit::Controls);
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_09, TQSuperCoContribution_09)
