// Page 6273: the invalid and invalid carer component of the base amount.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace ZoneOrOverseasInvalidOffsetSummaryUnit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Your invalid and invalid carer tax offset component is: <V222><.>\n"
                     "If you have an invalid or invalid carer tax offset to claim, complete item T6 first."},
};
} // namespace ZoneOrOverseasInvalidOffsetSummaryUnit

// Shows a stored amount and takes no input, so it has nothing to check on leaving.
class TZoneOrOverseasInvalidOffsetSummary : public TQuestionScreen {
public:
    explicit TZoneOrOverseasInvalidOffsetSummary(QWidget* owner) : TQuestionScreen(owner) { BuildForm(ZoneOrOverseasInvalidOffsetSummaryUnit::Controls); }

    void FormShow(QObject*)
    {
        // Supplies the text for the V222 marker in the question, in whole dollars: 1234 appears as
        // $1,234. Reading the field here and not in the constructor picks up its value at the time
        // the page is shown.
        AnswerScreenTag(222, ZoneAmountText(GetFieldVal(222, true)));
    }

    // The sender is ignored, so whichever button calls this leads to the result page.
    void UserYesNo(QObject*) { SetTarget(ZoneOffset::ResultPage); }
};

QARN_REGISTER_SCREEN(ZoneOrOverseasInvalidOffsetSummary, TZoneOrOverseasInvalidOffsetSummary, QARN_SCREEN_HANDLER(TZoneOrOverseasInvalidOffsetSummary, FormShow), QARN_SCREEN_HANDLER(TZoneOrOverseasInvalidOffsetSummary, UserYesNo))
