// Page 304: another managed fund statement? Yes goes back to the statement page (a
// statement then counts as blank exactly when its fund name is empty); No goes to the
// trustee credit details when some statement has them, else to partnerships.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "shell/ScreenClasses.h"

namespace ManagedFunds04Unit {

constexpr int StatementPage = 302;
constexpr int CreditDetailsPage = 303;
constexpr int PartnershipsPage = 1502;
constexpr int AnotherStatementFlag = 2369;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Do you have another statement from a managed fund from which you need to include income, "
             "deductions, credits or tax offsets in your <@IncomeYear> tax return?<.>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "The details from each managed fund should be shown on a separate worksheet in this section of "
             "<@qarn>.\nSelect <T1>No<.> if you have completed the managed funds section.\nSelect <T1>Yes<.> to "
             "enter further details or to amend your previous entries."},
};

} // namespace ManagedFunds04Unit

class TQManagedFunds04 : public TQuestionScreen {
public:
    explicit TQManagedFunds04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(ManagedFunds04Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace ManagedFunds04Unit;
        if (IsYes(sender)) {
            SetFieldChecked(AnotherStatementFlag);
            SetTarget(StatementPage);
        } else {
            SetTarget(CreditForTaxPaidByTrusteeHasValue() ? CreditDetailsPage : PartnershipsPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(ManagedFunds04, TQManagedFunds04, QARN_SCREEN_HANDLER(TQManagedFunds04, UserYesNo))
