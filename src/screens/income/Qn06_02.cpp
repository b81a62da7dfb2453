// Page 1002: whether the taxpayer received a superannuation income stream. No clears
// its worksheets, asking first, and goes on to annuities.
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn06_02Unit {

// Chooses between the stream worksheet and the annuity question. A No affects streams alone and
// does not end the item, so the interview still goes on to page 1005 rather than to the next item.
constexpr int WorksheetPage = 1003;
constexpr int AnnuityQuestionPage = 1005;
// The annuity field 2431 is left out on purpose of scope: a No to streams must not touch annuity
// worksheets.
const int ItemFields[] = {2426};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive a superannuation income stream payment?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "A superannuation income stream payment summary shows a taxable component (taxed and untaxed elements), "
             "a tax-free component, any lump sum in arrears and any tax offset amount."},
};

} // namespace Qn06_02Unit

class TQ06_02 : public TQuestionScreen {
public:
    explicit TQ06_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn06_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(Qn06_02Unit::WorksheetPage);
        } else {
            // The marker is the same text that the worksheet page holds as its ItemMarker, so the
            // two have to change together.
            ClearAnnuityWorksheets(Qn06_02Unit::ItemFields, true, {"TQ06_02"});
            SetTarget(Qn06_02Unit::AnnuityQuestionPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn06_02, TQ06_02, QARN_SCREEN_HANDLER(TQ06_02, UserYesNo))
