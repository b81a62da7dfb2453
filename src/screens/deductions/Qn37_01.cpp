// Page 6235: the sole parent question of the base amount.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace Qn37_01Unit {
// A Yes goes on to the child's income, while a No clears what the sole parent pages hold and goes
// straight to the component's summary.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Were you a sole parent or do special circumstances exist?<.>"},
};
} // namespace Qn37_01Unit

class TQ37_01 : public TQuestionScreen {
public:
    explicit TQ37_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn37_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace ZoneOffset;
        if (IsYes(sender)) {
            SetTarget(ChildIncomePage);
        } else {
            // After an earlier Yes these fields may still hold the child's income, the days and
            // the worked-out amount, which must not count once the answer is No.
            for (const int field : {SoleCareChildIncomeField, SoleCareDaysField, ZoneSoleParentAmountField})
                ClearField(field);
            SetTarget(SoleParentSummaryPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn37_01, TQ37_01, QARN_SCREEN_HANDLER(TQ37_01, UserYesNo))
