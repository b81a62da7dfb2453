// Page 4901: whether there was capital expenditure on a project. Yes opens the project
// pool worksheets; No clears them and the item's amounts.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcWorksheetTotals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnPPD_01Unit {

constexpr int ForestryPage = 5901;
const QList<int> ItemFields = {767, 1304, 1375, 1218};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you have a capital expenditure directly connected with a project?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "A project pool holds capital expenditure on a project you carry on for a taxable purpose that is not "
             "part of the cost of a depreciating asset. The worksheet works out your deduction."},
};

} // namespace QnPPD_01Unit

class TQPPD_01 : public TQuestionScreen {
public:
    explicit TQPPD_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnPPD_01Unit::Controls); }

    void FormShow(QObject*) { SetYesNoHandler(&TQPPD_01::ChildFormYesNoClick); }

    void ChildFormYesNoClick(QObject* sender)
    {
        using namespace QnPPD_01Unit;
        if (IsYes(sender)) {
            // The project pool pages serve this item by its kind and come back to page 5901.
            if (TInterviewForm* host = Host()) {
                host->CurrentWorksheetKind = ProjectPoolWorksheetKind;
                host->ReturnPage = 0;
                host->fReturnFromLossWsheet = false;
            }
            SetTarget(NextScreen);
        } else {
            if (ClearSectionFields(ItemFields, true))
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            SetTarget(ForestryPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnPPD_01, TQPPD_01, QARN_SCREEN_HANDLER(TQPPD_01, FormShow))
