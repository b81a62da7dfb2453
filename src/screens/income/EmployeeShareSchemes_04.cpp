// Page 3204: another employer's scheme goes on a worksheet of its own; otherwise the
// summary, through the income test review while a taxed-upfront discount needs it.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "shell/ScreenClasses.h"

namespace EmployeeShareSchemes_04Unit {

constexpr int WorksheetPage = 3202;
constexpr int IncomeTestReviewPage = 3203;
constexpr int SummaryPage = 3205;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you have another employee share scheme?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "Each employer with whom you participated in an employee share scheme requires a separate worksheet."},
};

} // namespace EmployeeShareSchemes_04Unit

// Closes the loop around the worksheet page: Yes leads back to 3202, and the summary is reached
// only after a No, either at once or by way of 3203.
class TEmployeeShareSchemes_04 : public TQuestionScreen {
public:
    explicit TEmployeeShareSchemes_04(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(EmployeeShareSchemes_04Unit::Controls);
    }

    void UserYesNo(QObject* sender)
    {
        using namespace EmployeeShareSchemes_04Unit;
        // Yes is tested first, so the income test review does not come up while schemes are still
        // being added. IncomeTestsReviewed is asked only when the eligible discount is above zero;
        // with a discount of 0, or once the tests are reviewed, a No goes straight to 3205.
        if (IsYes(sender))
            SetTarget(WorksheetPage);
        else if (GetFieldVal(EmployeeShareEligibleForReductionField, true) > 0 && !IncomeTestsReviewed())
            SetTarget(IncomeTestReviewPage);
        else
            SetTarget(SummaryPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(EmployeeShareSchemes_04, TEmployeeShareSchemes_04,
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_04, UserYesNo))
