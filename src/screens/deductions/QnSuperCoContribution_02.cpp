// Page 7801: A3, the eligibility question of the government super co-contribution.
// Yes apportions the return when an income test needs it, else goes straight to the
// adjustments; No clears the whole item (asking first) and turns to the low income
// contribution unless a known adjusted taxable income rules it out.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_02Unit {

constexpr int EnteredField = 2831;
constexpr int YesField = 2832;
constexpr int AnsweredField = 2957;
constexpr int PartnershipSelectedField = 2840;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<@QarnCapitalized> has identified that your <C12;J1610>adjusted taxable income<.> is "
             "<@LISC_ATI_Threshold> or less and you have answered item <T1>13<.> – Partnerships. To receive your "
             "correct entitlement to a <C12;J1611>low income superannuation contribution<.> you need to answer this "
             "item.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you make an eligible <C12;J1527>personal super contribution<.;T1> (for which you are not "
             "claiming a deduction) to a complying super fund or retirement savings account, and at least some of "
             "your income was from employment or business (including from a partnership)?<.>"},
};

} // namespace QnSuperCoContribution_02Unit

// UserYesNo stores the answer, clears what that answer makes pointless, and chooses the next page
// from the income tests in SuperCoItem.
class TQSuperCoContribution_02 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_02Unit::Controls);
    }

    // Marks the item as entered as soon as the form is created, before any answer is given.
    void FormCreate(QObject*) { SetFieldChecked(QnSuperCoContribution_02Unit::EnteredField); }

    void FormShow(QObject*)
    {
        // The tests are taken again at each show, so the notice follows amounts changed elsewhere
        // in the meantime.
        Control<TTextLbl>("lblAttention")->setVisible(SuperCoItem::ShowLowIncomeAttention(SuperCoItem::CurrentTests()));
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnSuperCoContribution_02Unit;
        using namespace SuperCoItem;
        // Set for Yes and No alike. YesField by itself could not tell a No from a question not yet
        // answered.
        SetFieldChecked(U::AnsweredField);
        // Taken once, before anything is cleared, so the target is chosen from the return as it
        // stood when the user answered.
        const TTests tests = CurrentTests();
        if (IsYes(sender)) {
            SetFieldChecked(U::YesField);
            // With no income to apportion, the entries of ItemFields ahead of the adjustments are
            // cleared without asking. This relies on the order of that list: the first
            // ItemFieldsBeforeAdjustments entries go and the adjustments stay.
            if (!tests.anyIncome)
                ClearSectionFields(ItemFields().mid(0, ItemFieldsBeforeAdjustments), false);
            SetTarget(EligibilityYes(tests));
        } else {
            SetFieldUnchecked(U::YesField);
            ClearField(U::PartnershipSelectedField);
            // Here the whole list is cleared, adjustments included, and true makes the call ask
            // the user first. The partnership selection above is cleared without a question.
            ClearSectionFields(ItemFields(), true);
            SetTarget(EligibilityNo(tests));
        }
        // The page is turned last, once the fields and the target are settled for both answers.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_02, TQSuperCoContribution_02,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_02, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_02, UserYesNo))
