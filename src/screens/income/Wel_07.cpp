// Page 228: consent to repay the spouse's Family Assistance debt from the refund. Only a
// taxpayer with spouse details is asked; the others are told on page 231.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/InterviewShortcuts.h"
#include "shell/ScreenClasses.h"

namespace Wel_07Unit {

// Asks for consent and routes on the answer; the spouse's family name field decides whether the
// question applies at all. FormShow connects the Yes/No handler and, when that name is empty,
// moves straight on to page 231. Otherwise the page waits for InterviewButtonClick, which picks
// the next page or clears the item.
constexpr int ConsentDetailsPage = 229;
constexpr int NoSpousePage = 231;
const int ConsentFields[] = {249, 252, 253, 254, 255, 256};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you consent to use part or all of your <@TaxYear> tax refund to repay your spouse’s Family "
             "Assistance debt?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblWhen",
     .text = "Answer Yes only if all of these apply:\n<*>on <@EndTaxYear_Long> you were the spouse of a person who "
             "claimed family tax benefit or child care benefit, and your income was taken into account for that "
             "claim\n<*>your spouse has authorised you to quote their customer reference number (CRN)\n<*>your "
             "spouse has, or expects to have, a Family Assistance debt\n<*>you expect a refund\n<*>you consent to "
             "your refund being used to repay that debt."},
};

} // namespace Wel_07Unit

class TWelcome07 : public TQuestionScreen {
public:
    explicit TWelcome07(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Wel_07Unit::Controls); }

    void FormShow(QObject*)
    {
        using namespace Wel_07Unit;
        // InterviewButtonClick is not among the handlers registered below, so this call is what
        // connects it to the buttons.
        SetYesNoHandler(&TWelcome07::InterviewButtonClick);
        if (GetFieldStr(SpouseFamilyNameField).isEmpty()) {
            SetTarget(NoSpousePage);
            ShowPage(true);
        }
    }

    void InterviewButtonClick(QObject* sender)
    {
        using namespace Wel_07Unit;
        if (IsYes(sender)) {
            // The name is tested again on Yes, so an empty one still leads to 231 and not to the
            // details on 229.
            SetTarget(GetFieldStr(SpouseFamilyNameField).isEmpty() ? NoSpousePage : ConsentDetailsPage);
        } else {
            // No also clears these six fields, so an earlier Yes leaves no consent details behind.
            ClearItemOnNo(ConsentFields);
            ExitPersonalDetails();
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Wel_07, TWelcome07, QARN_SCREEN_HANDLER(TWelcome07, FormShow))
