// Page 6238: the notional sole parent component.
#include "core/FieldCatalogue.h"
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn37_04bUnit {
// Works out the sole parent component afresh each time the page is shown and puts it into the
// question's V101 slot; Next goes on to the invalid summary.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Your sole parent tax offset component is: <V101><.>"},
};
} // namespace Qn37_04bUnit

class TQ37_04b : public TQuestionScreen {
public:
    explicit TQ37_04b(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn37_04bUnit::Controls); }

    void FormShow(QObject*)
    {
        // The totals must run before the field is read, or the page could show an amount that
        // belongs to earlier answers.
        CalcHooks().CalcTotals();
        AnswerScreenTag(101, ZoneAmountText(GetFieldVal(ZoneSoleParentAmountField, true)));
    }

    void UserYesNo(QObject*) { SetTarget(ZoneOffset::InvalidSummaryPage); }
};

QARN_REGISTER_SCREEN(Qn37_04b, TQ37_04b, QARN_SCREEN_HANDLER(TQ37_04b, FormShow), QARN_SCREEN_HANDLER(TQ37_04b, UserYesNo))
