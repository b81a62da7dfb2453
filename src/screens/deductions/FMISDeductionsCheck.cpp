// Page 5901: whether payments were made to a forestry managed investment scheme.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace FMISDeductionsCheckUnit {

constexpr int OtherDeductionsPage = 5001;
// A No answer empties these fields, so a field that belongs to this item has to be listed here or
// its old value would survive the No.
const QList<int> ItemFields = {2428, ForestryDeductionsGrid::Field};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you make payments to a forestry managed investment scheme (FMIS)?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "You may claim a deduction when you held a forestry interest in the scheme during the year, your "
             "payments were made to a forestry manager under a formal agreement, and the manager expects at least "
             "70% of the payments to be spent directly on forestry."},
};

} // namespace FMISDeductionsCheckUnit

class TFMISDeductionsCheck : public TQuestionScreen {
public:
    explicit TFMISDeductionsCheck(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(FMISDeductionsCheckUnit::Controls);
    }

    // Attaches the Yes/No handler when the page is shown. The registration below names only
    // FormShow, so the answer reaches ChildFormYesNoClick through this call alone.
    void FormShow(QObject*) { SetYesNoHandler(&TFMISDeductionsCheck::ChildFormYesNoClick); }

    void ChildFormYesNoClick(QObject* sender)
    {
        using namespace FMISDeductionsCheckUnit;
        // A sender that is not Yes is treated as No and takes the clearing branch.
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            // The review label is removed only when ClearSectionFields returns true, while the
            // move to page 5001 follows in either case.
            if (ClearSectionFields(ItemFields, true))
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            SetTarget(OtherDeductionsPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(FMISDeductionsCheck, TFMISDeductionsCheck, QARN_SCREEN_HANDLER(TFMISDeductionsCheck, FormShow))
