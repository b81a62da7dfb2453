// Page 4301: whether a gift or donation was made.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn30_01Unit {

// Opens the gifts item: Yes goes to the table at 4302, No to 4501, the page the table itself leads
// to. ItemFields is what YesNoQuestion receives as the item's data, so it has to cover the table
// and its amount.
const int ItemFields[] = {459, 90};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you make a gift or donation?</bold>"},
    {.kind = TCtl::Text, .name = "lblGuide", .text = "You can claim gifts of $2 or more to organisations that are deductible gift recipients."},
};

} // namespace Qn30_01Unit

class TQ30_01 : public TQuestionScreen {
public:
    explicit TQ30_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn30_01Unit::Controls); }

    void UserYesNo(QObject* sender) { YesNoQuestion(sender, 4302, Qn30_01Unit::ItemFields, 4501); }
};

QARN_REGISTER_SCREEN(Qn30_01, TQ30_01, QARN_SCREEN_HANDLER(TQ30_01, UserYesNo))
