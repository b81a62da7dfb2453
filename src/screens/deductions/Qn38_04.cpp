// Page 6218: dependent children or students for the base amount. No clears the table
// and the sole parent answers.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace Qn38_04Unit {
// Records whether there were dependants and branches on it: Yes ticks the field and opens the
// table, No removes what the table and the sole parent pages stored and goes on to the notional
// summary.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you have any dependent children or students during the <@IncomeYear> income year?<.>"},
};
} // namespace Qn38_04Unit

class TQ38_04 : public TQuestionScreen {
public:
    explicit TQ38_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_04Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace ZoneOffset;
        if (IsYes(sender)) {
            SetFieldChecked(DependantsField);
            SetTarget(DependantsTablePage);
        } else {
            // The table is emptied as well as the tick removed, so that rows from an earlier Yes
            // are not left behind.
            ClearField(DependantsTableField);
            SetFieldUnchecked(DependantsField);
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            // A Yes leaves these fields as they are; only a No clears them.
            for (const int field : {478, 479, 101})
                ClearField(field);
            SetTarget(NotionalSummaryPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn38_04, TQ38_04, QARN_SCREEN_HANDLER(TQ38_04, UserYesNo))
