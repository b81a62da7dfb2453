// Page 5708: no super income streams at item 7, so no offset for them.
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/SuperStreamOffset.h"

#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn39_04bUnit {


const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "<T1>Australian superannuation income stream tax offset.<.>\n"
             "You did not show any Australian superannuation income stream at item 7, so there is no tax offset to "
             "claim here."},
};

} // namespace Qn39_04bUnit

class TQ39_04b : public TQuestionScreen {
public:
    explicit TQ39_04b(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn39_04bUnit::Controls); }

    void FormShow(QObject*)
    {
        ClearField(SuperIncomeStreamGrid::Field);
        SetYesNoHandler(&TQ39_04b::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        CalcHooks().CalcTotals();
        SetTarget(SuperStreamOffset::NextItemPage());
    }
};

QARN_REGISTER_SCREEN(Qn39_04b, TQ39_04b, QARN_SCREEN_HANDLER(TQ39_04b, FormShow),
                     QARN_SCREEN_HANDLER(TQ39_04b, UserYesNo))
