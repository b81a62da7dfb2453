// Page 1506: whether the taxpayer had trust income, credits or the rental affordability
// offset, worded for distributions beyond the managed funds section when that section
// holds trust amounts. No clears the item (asking first); item 14 follows either way.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcItem13.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn10_06Unit {

constexpr int TablePage = 1507;
constexpr int NextItemPage = 1601;

// Holds 1574 to 1577, the table and three totals that page 1510 keeps for trusts, so a No here
// also removes the additional information entered there.
const QList<int> ItemFields = {147,  421,  822,  823,  903,  907,  1568, 2880, 1569, 895,  1570, 1572, 1571,
                               1573, 1574, 1575, 1576, 1577, 2583, 2931, 2928, 2932, 2930, 2933, 2920};

// The question has two openings: s1 is the plain one and s2 the one for users with managed fund
// distributions. The list under s0 is common to both, so a change to it affects both wordings.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<s1><T1>Did you receive or were you entitled to:<.>\n<s2><T1>Other than the distribution already included "
             "in the Managed Funds section, did you receive or were you entitled to:<.>\n<s0>- income from a trust "
             "(including a managed fund)\n- a credit for amounts of tax paid on or amounts withheld from trust income, "
             "or\n- a share of the national rental affordability scheme tax offset\nOR\n- did you have an interest in "
             "a trust that made a loss from primary production activities?"},
    {.kind = TCtl::Text,
     .name = "lblManagedFunds",
     .text = "If your only trust income is from a managed fund, you can enter your statement in the <T1>Managed "
             "funds<T0> section instead."},
    {.kind = TCtl::Text,
     .name = "lblManagedFundsEntered",
     .text = "<@QarnCapitalized> has detected that you have previously entered details of a trust distribution "
             "through the <T1>Managed funds<T0> section.\nYou do not need to enter those details again: they are "
             "included at item 13 automatically. Use this item only for distributions from another source.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblException",
     .text = "<T1>Exception for primary producers<.>\nBeneficiaries of fixed and discretionary trusts may be able to "
             "use income averaging for their share of primary production income."},
};

} // namespace Qn10_06Unit

// The wording is chosen when the form is created, and the answer is handled by
// InterviewButtonClick, which FormShow installs.
class TQ10_06 : public TQuestionScreen {
public:
    explicit TQ10_06(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn10_06Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        // Read once and used for all three settings, so the wording and the notes cannot disagree.
        const bool funds = IsTrustsDataEnteredAtManagedFunds();
        Control<TTextLbl>("lblQuestion")->SetCurrentSection(funds ? 2 : 1);
        // Exactly one of the two managed funds notes is visible: the suggestion to use that
        // section, or the warning not to enter its amounts again.
        Control<QWidget>("lblManagedFunds")->setVisible(!funds);
        Control<QWidget>("lblManagedFundsEntered")->setVisible(funds);
    }

    // The answer handler is attached here and does not appear in the registration below, so
    // without this call nothing in this class would connect it to the buttons.
    void FormShow(QObject*) { SetYesNoHandler(&TQ10_06::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        using namespace Qn10_06Unit;
        if (IsYes(sender)) {
            SetTarget(TablePage);
        } else {
            // If the clearing does not go ahead, the trust fields and the review label are left as
            // they are, but the user still moves on to item 14.
            if (ClearFields(ItemFields, true)) {
                // Has to follow the clearing, so that the fields it sets are not wiped by it.
                SetTrustsFields();
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            }
            SetTarget(NextItemPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn10_06, TQ10_06, QARN_SCREEN_HANDLER(TQ10_06, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_06, FormShow))
