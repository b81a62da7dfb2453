// Page 1005: whether the taxpayer received an Australian annuity. No clears the annuity
// worksheets, asking first; the summary follows when the item held data before.
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"

#include "shell/ScreenClasses.h"

namespace Qn06_05Unit {

constexpr int WorksheetPage = 1006;
const int ItemFields[] = {2431};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive an Australian annuity payment (also known as a non-superannuation "
             "annuity)?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNeeded",
     .text = "You need your PAYG payment summary \u2013 individual non-business and the deductible amount of the "
             "undeducted purchase price (UPP) from your payer's statement. You may be entitled to the seniors and "
             "pensioners tax offset."},
};

} // namespace Qn06_05Unit

class TQ06_05 : public TQuestionScreen {
public:
    explicit TQ06_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn06_05Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(Qn06_05Unit::WorksheetPage);
        } else if (AnnuityItemHasData()) {
            // Tested before the clearing: the summary still follows.
            ClearAnnuityWorksheets(Qn06_05Unit::ItemFields, false, {"TQ06_05"});
            SetTarget(AnnuitySummaryPage);
        } else {
            SetTarget(SuperLumpSumPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn06_05, TQ06_05, QARN_SCREEN_HANDLER(TQ06_05, UserYesNo))
