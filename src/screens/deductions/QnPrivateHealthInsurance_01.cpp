// Page 4601: whether the taxpayer was covered by private health insurance. A taxpayer
// whose days free of the surcharge rest on hospital cover must answer Yes.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/IncomeTestHelpers.h"
#include "core/ReviewLabels.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"


namespace QnPrivateHealthInsurance_01Unit {

constexpr int IncomeTestReviewPage = 4602;
constexpr int ChildrenPage = 4603;
constexpr int MedicareSummaryPage = 7601;
const QList<int> ItemFields = {2906, 2907, 2908, 2909, 973};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>At any time during <@IncomeYear> were you covered by a private health insurance policy, or did "
             "you pay for a policy that covered only your dependent children?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Your private health insurance statement shows the details you need for the next screens."},
};

// Days free of the surcharge that rest on private patient hospital cover.
bool CoverRequired()
{
    return GetFieldVal(SurchargeDaysNotLiableField) > 0.0011 && FieldChecked(2660);
}

} // namespace QnPrivateHealthInsurance_01Unit

class TQPrivateHealthInsurance_01 : public TQuestionScreen {
public:
    explicit TQPrivateHealthInsurance_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnPrivateHealthInsurance_01Unit::Controls);
    }

    void FormShow(QObject*)
    {
        if (TInterviewForm* host = Host(); host && host->btnNo && QnPrivateHealthInsurance_01Unit::CoverRequired())
            host->btnNo->setEnabled(false);
    }

    void UserYesNo(QObject* sender)
    {
        using namespace QnPrivateHealthInsurance_01Unit;
        if (IsYes(sender)) {
            SetTarget(IncomeTestsReviewed() ? ChildrenPage : IncomeTestReviewPage);
        } else {
            // A declined question keeps the data and still moves on.
            ClearSectionFields(ItemFields, true);
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            SetTarget(MedicareSummaryPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnPrivateHealthInsurance_01, TQPrivateHealthInsurance_01,
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_01, FormShow),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_01, UserYesNo))
