// Page 4501: whether there were costs of managing tax affairs.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn32_01Unit {

// Opens the tax affairs item: Yes goes to the table at 4502, No passes over it to 4701, where the
// table leads too. The two fields are the amount and the table that the 4502 screen uses, so a
// change of field there has to be made here as well.
const int ItemFields[] = {93, 461};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you incur any of the following expenses in managing your tax affairs?</bold>"},
    {.kind = TCtl::Text, .name = "lblGuide", .text = "Fees paid to a registered tax agent or adviser; an interest charge imposed by the KVO; an amount charged for underestimating a varied GST or PAYG instalment; costs of complying with your obligations in relation to another person's tax affairs."},
};

} // namespace Qn32_01Unit

class TQ32_01 : public TQuestionScreen {
public:
    explicit TQ32_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn32_01Unit::Controls); }

    void UserYesNo(QObject* sender) { YesNoQuestion(sender, 4502, Qn32_01Unit::ItemFields, 4701); }
};

QARN_REGISTER_SCREEN(Qn32_01, TQ32_01, QARN_SCREEN_HANDLER(TQ32_01, UserYesNo))
