// Pages 1737, 1742 and 4904: another project? The kind's totals are brought up to date
// either way; the summary is shown only when there are two projects or more.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ProjectPool.h"

#include "calc/CalcWorksheetTotals.h"
#include "core/InterviewPosition.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnPPD_03aUnit {

// The field behind the summary grid of TQPPD_04, which uses the same number.
constexpr int SummaryField = 1218;

// The text is empty here because it depends on the kind; FormShow fills it in.
const TControlDef Question[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = ""},
};

// A kind that is neither of the two business ones gets the general wording.
QString QuestionText(int kind)
{
    if (kind == ProjectPool::PPKind)
        return QStringLiteral("<bold>Did you have capital expenditure directly connected with another primary "
                              "production business project?</bold>");
    if (kind == ProjectPool::NPPKind)
        return QStringLiteral("<bold>Did you have capital expenditure directly connected with another non-primary "
                              "production business project?</bold>");
    return QStringLiteral("<bold>Did you have capital expenditure directly connected with another project?</bold>");
}

} // namespace QnPPD_03aUnit

// Closes the loop over the projects of one kind: Yes leads back to a new project, No leads to the
// summary or out.
class TQPPD_03a : public TQuestionScreen {
public:
    explicit TQPPD_03a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnPPD_03aUnit::Question); }

    void FormShow(QObject*)
    {
        // Set before anything else, since the question, the help, the caption and later the click
        // handler use it.
        fKind = ProjectPool::Kind();
        Control<TTextLbl>("lblQuestion")->FMSetText({QnPPD_03aUnit::QuestionText(fKind)});
        SetHelpContext(ProjectPool::HelpContext(fKind));
        if (Host())
            Host()->SetCaptionText(ProjectPool::Caption(fKind, false));
        SetYesNoHandler(&TQPPD_03a::ChildFormYesNoClick);
    }

    void ChildFormYesNoClick(QObject* sender)
    {
        // Runs before the branches, so the totals are current whichever way the user goes.
        ProcessWorksheet(fKind);
        if (IsYes(sender)) {
            // Two pages back is the project page, for example 1735 from 1737. Clearing the flag
            // keeps TQPPD_02 from reopening the project just finished.
            SetTarget(Global::PageIndex() - 2);
            if (TInterviewForm* host = Host())
                host->fReturnFromLossWsheet = false;
        } else if (WorkSheetRecCount(fKind) >= 2) {
            SetTarget(NextScreen);
        } else {
            // With fewer than two projects the summary page is passed over, so rows left from a
            // time with more projects are cleared here.
            ClearField(QnPPD_03aUnit::SummaryField);
            ProjectPool::TargetReturnPage();
        }
        ShowPage();
    }

private:
    int fKind = ProjectPool::DeductionKind;
};

QARN_REGISTER_SCREEN(QnPPD_03a, TQPPD_03a, QARN_SCREEN_HANDLER(TQPPD_03a, FormShow))
