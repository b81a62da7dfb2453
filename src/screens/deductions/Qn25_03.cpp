// Page 4001: whether there were other work-related expenses. No clears the item with
// its depreciation worksheets; the worksheet totals are recomputed whatever the answer.
#include "screens/deductions/WorkExpenseTable.h"

#include "calc/CalcWorksheetTotals.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn25_03Unit {

// Asks a yes/no question and handles both answers itself. A Yes targets the table page, or the
// occupation page when no occupation is entered. A No tries to clear the item, processes the
// depreciation worksheets and targets the next question. ShowPage comes last on both paths, once
// the target is set.
constexpr int TablePage = 4002;
constexpr int OccupationPage = 4007;
constexpr int DepreciationKind = 10;
constexpr int DepreciationWorksheetsField = 761;
const QList<int> ItemFields = {453, 549, 591, 951};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you have any other work-related expenses?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "For example, union fees, subscriptions, the work-related use of a home office, phone or computer, and "
             "the decline in value of tools and equipment."},
    OccupationLabel,
};

} // namespace Qn25_03Unit

class TQ25_03 : public TQuestionScreen {
public:
    explicit TQ25_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn25_03Unit::Controls); }

    void FormShow(QObject*) { ShowOccupationLabel(*this); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn25_03Unit;
        if (IsYes(sender)) {
            SetTarget(OccupationEntered() ? TablePage : OccupationPage);
        } else {
            // The review label and the worksheets field go only when ClearSectionFields returns
            // true; otherwise both stay as they are.
            if (ClearSectionFields(ItemFields, true)) {
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
                ClearField(DepreciationWorksheetsField);
            }
            // Runs whether or not the item was cleared, and after the clearing, so that processing
            // starts from the fields as the No left them.
            ProcessWorksheet(DepreciationKind);
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn25_03, TQ25_03, QARN_SCREEN_HANDLER(TQ25_03, FormShow), QARN_SCREEN_HANDLER(TQ25_03, UserYesNo))
