// Page 7815: A3, another partnership. Every partnership filled in from item 13 must be
// completed first: until then No is disabled.
#include "screens/common/QuestionScreen.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "screens/deductions/SuperCoItem.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_16Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "To continue with this item, you must complete all partnership worksheet details relating to all "
             "partnerships shown at item <T1>13<.>. Click <T1>Yes<.>, <@qarn> will display the next partnership "
             "worksheet for you to complete the relevant details.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you have a partnership which you have not already included on a partnership worksheet?<.>"},
};

} // namespace QnSuperCoContribution_16Unit

class TQSuperCoContribution_16 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_16(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_16Unit::Controls);
    }

    void FormShow(QObject*)
    {
        const bool reviewed = IsAllAutoFilledReviewed();
        Control<TTextLbl>("lblAttention")->setVisible(!reviewed);
        if (TInterviewForm* host = Host(); host && host->btnNo)
            host->btnNo->setEnabled(reviewed);
    }

    void UserYesNo(QObject* sender)
    {
        RouteYesNo(sender, SuperCoItem::PartnershipWorksheetPage, SuperCoItem::AdjustableIncomePage);
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_16, TQSuperCoContribution_16,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_16, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_16, UserYesNo))
