// Page 6220: the notional offset for dependent children or students.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn38_12Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Your total notional tax offset for dependent children or students is: <V855><.>"},
};
} // namespace Qn38_12Unit

class TQ38_12 : public TQuestionScreen {
public:
    explicit TQ38_12(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_12Unit::Controls); }

    void FormShow(QObject*)
    {
        CalcHooks().CalcTotals();
        AnswerScreenTag(NotionalDependantOffsetsField, ZoneAmountText(GetFieldVal(NotionalDependantOffsetsField, true)));
    }

    void UserYesNo(QObject*) { SetTarget(FieldChecked(ZoneOffset::DependantsField) ? ZoneOffset::SoleParentPage : ZoneOffset::InvalidSummaryPage);
        CalcHooks().CalcTotals(); }
};

QARN_REGISTER_SCREEN(Qn38_12, TQ38_12, QARN_SCREEN_HANDLER(TQ38_12, FormShow), QARN_SCREEN_HANDLER(TQ38_12, UserYesNo))
