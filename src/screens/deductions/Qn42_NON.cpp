// Page 6406: a non-resident cannot claim the invalid and invalid carer offset.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn42_NONUnit {

// Tells a non-resident that the offset is not available and empties field 222. The field is
// cleared when the page shows and not on Next, so it is empty even if the user then goes Back.
// Next leaves the question.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "As you are not an Australian resident for tax purposes, you cannot claim a tax offset for your invalid "
             "and invalid carer."},
};

} // namespace Qn42_NONUnit

class TQ42_NON : public TQuestionScreen {
public:
    explicit TQ42_NON(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn42_NONUnit::Controls); }

    void FormShow(QObject*) { ClearField(222); }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(Qn42_NON, TQ42_NON, QARN_SCREEN_HANDLER(TQ42_NON, FormShow), QARN_SCREEN_HANDLER(TQ42_NON, UserYesNo))
