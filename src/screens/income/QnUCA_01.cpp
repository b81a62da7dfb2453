// Pages 1734 and 1739: whether the business had project amounts (PP or NPP by the
// current worksheet kind). Yes opens the kind's project pool pages; No clears them.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ProjectPool.h"

#include "calc/CalcWorksheetTotals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnUCA_01Unit {

constexpr int PPListField = 1353;
constexpr int NPPListField = 1356;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<s1><bold>Did you have capital expenditure directly connected with a primary production business "
             "project?</bold>\n<s2><bold>Did you have capital expenditure directly connected with a non-primary "
             "production business project?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "A project amount is capital expenditure incurred after 30 June 2001 that is directly connected with a "
             "project you carry on for a taxable purpose. It is written off over the project's life.\nProject "
             "amounts include amounts paid to create or upgrade community infrastructure, for site preparation, for "
             "feasibility studies, for environmental assessments, to obtain information or rights to intellectual "
             "property, and for ornamental trees or shrubs. Capital expenditure on mining and transport facilities "
             "may also be a project amount: see the <J151>guide to depreciating assets<.>.\nExpenditure that is "
             "otherwise deductible, or that forms part of the cost of a depreciating asset, is not a project "
             "amount."},
};

} // namespace QnUCA_01Unit

// The worksheet kind held by the host selects the question's wording, the review key and the list
// field. Kind() reads it afresh on each call, so nothing about the kind is kept in the screen.
class TQUCA_01 : public TQuestionScreen {
public:
    explicit TQUCA_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnUCA_01Unit::Controls); }

    void FormShow(QObject*)
    {
        // The label is switched off first and comes back only if DisplayReviewLabel accepts the
        // key of the current kind, so a label left from the other kind does not stay on view.
        SetDefaultReviewLabelVisibility(false);
        const bool pp = Kind() == ProjectPool::PPKind;
        Control<TTextLbl>("lblQuestion")->SetCurrentSection(pp ? 1 : 2);
        if (DisplayReviewLabel(ReviewKey()))
            SetDefaultReviewLabelVisibility(true);
        // FormShow is the one handler registered for this screen, so the Yes and No clicks are
        // connected here.
        SetYesNoHandler(&TQUCA_01::ChildFormYesNoClick);
    }

    void ChildFormYesNoClick(QObject* sender)
    {
        using namespace QnUCA_01Unit;
        TInterviewForm* host = Host();
        if (IsYes(sender)) {
            // The flag is lowered before the project pool pages open.
            if (host)
                host->fReturnFromLossWsheet = false;
            SetTarget(NextScreen);
        } else {
            RemoveReviewLabelVisible(ReviewKey());
            // The list goes before ProcessWorksheet runs, so that the kind is processed with its
            // list already cleared. The other kind's list is not touched.
            ClearSectionFields({Kind() == ProjectPool::PPKind ? PPListField : NPPListField}, true);
            ProcessWorksheet(Kind());
            // A positive ReturnPage wins. With zero, a negative number or no host, the next
            // question follows.
            const int page = host ? host->ReturnPage : 0;
            SetTarget(page > 0 ? page : NextQuestion);
        }
        ShowPage();
    }

private:
    static int Kind()
    {
        const TInterviewForm* host = Host();
        // Anything but NPPKind counts as PP, a missing host included, so the callers need no third
        // case.
        return host && host->CurrentWorksheetKind == ProjectPool::NPPKind ? ProjectPool::NPPKind
                                                                          : ProjectPool::PPKind;
    }
    static QString ReviewKey()
    {
        return Kind() == ProjectPool::PPKind ? QStringLiteral("TQUCA_01.PP") : QStringLiteral("TQUCA_01.NPP");
    }
};

QARN_REGISTER_SCREEN(QnUCA_01, TQUCA_01, QARN_SCREEN_HANDLER(TQUCA_01, FormShow))
