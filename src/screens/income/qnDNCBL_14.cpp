// Page 1815: another activity, or on to the summary (through the income test review
// when a business activity test was passed and the income tests are still open).
#include "screens/common/QuestionScreen.h"
#include "screens/common/StoredWorksheets.h"
#include "screens/income/DeferredLoss.h"

#include "calc/uNonCommercialBusinessLoss.h"
#include "core/IncomeTestHelpers.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace qnDNCBL_14Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<bold>Did you have another business activity net loss?</bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Select Yes while you have activities that have no worksheet yet."},
};

// Reads the stored worksheets, numbered from 1, and stops at the first tick. With two worksheets
// where only the second has field 718 ticked, it makes four checks on the first and three on the
// second, then returns true. No worksheets gives false.
bool PassedBusinessActivityTest()
{
    const int count = StoredWorksheetCount(BusinessActivityWorksheetKind);
    for (int number = 1; number <= count; ++number)
        for (int field : {716, 717, 718, 719})
            if (StoredWorksheetChecked(BusinessActivityWorksheetKind, number, field))
                return true;
    return false;
}
} // namespace qnDNCBL_14Unit

// Closes the loop over activities: Yes goes back to the entry page and No leaves it. The review of
// the income tests comes in between only when a stored worksheet passed a test and that review is
// not yet done.
class TQDNCBL_14 : public TQuestionScreen {
public:
    explicit TQDNCBL_14(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qnDNCBL_14Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace DeferredLoss;
        // Cleared for either answer. Left set, it would make ChildFormCreate of TQDNCBL_06 reopen
        // the worksheet just finished when the user wants to enter another activity.
        if (Host())
            Host()->fReturnFromLossWsheet = false;
        if (IsYes(sender))
            SetTarget(EntryPage);
        else if (qnDNCBL_14Unit::PassedBusinessActivityTest() && !IncomeTestsReviewed())
            SetTarget(IncomeTestReviewPage);
        else
            SetTarget(SummaryPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_14, TQDNCBL_14, QARN_SCREEN_HANDLER(TQDNCBL_14, UserYesNo))
