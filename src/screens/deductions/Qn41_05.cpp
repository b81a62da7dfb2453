// Page 5610: the offset is worked out at the tax estimate; on to the super income
// stream offset.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace Qn41_05Unit {

// Taken only when both stream fields are null.
constexpr int NoStreamsPage = 5708;
const int StreamFields[] = {2426, 2431};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "Your tax offset amount will be worked out for you at the tax estimate section.\n"
             "If you have a spouse and one of you cannot use all of the offset, the unused part may be transferred "
             "to the other automatically."},
};

} // namespace Qn41_05Unit

// Nothing is calculated or stored here; the one decision is where to go next.
class TQ41_05 : public TQuestionScreen {
public:
    explicit TQ41_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn41_05Unit::Controls); }

    void UserYesNo(QObject*)
    {
        namespace U = Qn41_05Unit;
        // Tests for null and not for an amount, so a stored zero in either field still counts as
        // an entry. For example, field 2426 null and field 2431 holding 0 leads to GotoT4Screen.
        if (IsNotNULL(U::StreamFields[0]) || IsNotNULL(U::StreamFields[1]))
            GotoT4Screen();
        else
            SetTarget(U::NoStreamsPage);
    }
};

QARN_REGISTER_SCREEN(Qn41_05, TQ41_05, QARN_SCREEN_HANDLER(TQ41_05, UserYesNo))
