// Page 5001: whether there were other deductions not claimed at D1 to D14.
#include "screens/common/QuestionScreen.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn33_01Unit {

// A Yes leads to the deductions table at 5002. A No empties the item's fields and goes past the
// table to 5101, so amounts from an earlier Yes do not stay in the return.
constexpr int TablePage = 5002;
constexpr int LossesPage = 5101;
// Of these, 215 and 217 are the description and table total that page 5002 stores.
const QList<int> ItemFields = {462, 215, 216, 217};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you have any other expenses that you have not been able to claim as deductions at items D1 to "
             "D14 or elsewhere on your tax return?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "For example election expenses, income protection, sickness and accident insurance premiums, and "
             "foreign exchange losses."},
};

} // namespace Qn33_01Unit

class TQ33_01 : public TQuestionScreen {
public:
    explicit TQ33_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn33_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn33_01Unit;
        if (IsYes(sender)) {
            SetTarget(TablePage);
        } else {
            // The review label goes only when ClearFields returns true. On false it stays, and the
            // interview still moves on to 5101.
            if (ClearFields(ItemFields, true))
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            SetTarget(LossesPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn33_01, TQ33_01, QARN_SCREEN_HANDLER(TQ33_01, UserYesNo))
