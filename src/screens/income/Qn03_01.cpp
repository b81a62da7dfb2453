// Page 502: the statements the taxpayer needs for salary or wages, and how long to keep
// them.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn03_01Unit {

// Shows two blocks of fixed text about payment records and neither asks for nor stores anything.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblStatements",
     .text = "<bold>What you need</bold>\n- Your PAYG payment summaries \u2013 individual non-business.\n- Any "
             "letters or statements from your payers showing the salary, wages or lump sums paid and the tax "
             "withheld."},
    {.kind = TCtl::Text,
     .name = "lblKeep",
     .text = "Keep your payment summaries for five years from the date you lodge your return; see the "
             "<Hhttps://www.kvo.example/records>KVO web site<.> for details.\nIf a payment summary is missing and "
             "your payer cannot give you a copy, you may complete a statutory declaration with the details of your "
             "income and the tax withheld."},
};

} // namespace Qn03_01Unit

// Adds no handlers or fields to the base screen, so its behaviour comes from there.
class TQ03_01 : public TQuestionScreen {
public:
    // The text is laid out once, when the page is created.
    explicit TQ03_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn03_01Unit::Controls); }
};

// No handlers are listed because the page has no answer, check or store step of its own.
QARN_REGISTER_SCREEN(Qn03_01, TQ03_01)
