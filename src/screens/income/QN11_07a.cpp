// Page 1729: the election to value trading stock below cost, market selling value or
// replacement value.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QN11_07aUnit {

constexpr int HoursPage = 1730;
constexpr int ElectionField = 373;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you elect to value some of your trading stock at less than cost, market selling value or "
             "replacement value?</bold>"},
};

} // namespace QN11_07aUnit

class TQ11_07a : public TQuestionScreen {
public:
    explicit TQ11_07a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QN11_07aUnit::Controls); }

    // The answer lives only in field 373, ticked for Yes and unticked for No. It has to be stored
    // before routing, because both answers lead to page 1730 and the route taken says nothing
    // about them. Changing from Yes to No therefore needs the explicit untick, or the old election
    // would stay.
    void UserYesNo(QObject* sender)
    {
        using namespace QN11_07aUnit;
        if (IsYes(sender))
            SetFieldChecked(ElectionField);
        else
            SetFieldUnchecked(ElectionField);
        RouteYesNo(sender, HoursPage, HoursPage);
    }
};

QARN_REGISTER_SCREEN(QN11_07a, TQ11_07a, QARN_SCREEN_HANDLER(TQ11_07a, UserYesNo))
