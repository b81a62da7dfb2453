// Page 7822: the low income super contribution. Yes leads a partner of a partnership
// into the worksheets, everyone else to a page that says the KVO works it out.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_23Unit {

constexpr int YesField = 2956;
constexpr int AnsweredField = 2958;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were concessional contributions made for you to a complying super fund while your adjusted "
             "taxable income was <@LISC_ATI_Threshold> or less, and did employment and business income make up 10% "
             "or more of your total income?<.>"},
    {.kind = TCtl::Text,
     .name = "lblIncomeTests",
     .text = "You have not answered all of the income test items. Items IT1, IT2, IT3, IT4 and IT7 may change your "
             "adjusted taxable income; above <@LISC_ATI_Threshold> the contribution is not paid.",
     .box = tlkAttention},
};

} // namespace QnSuperCoContribution_23Unit

class TQSuperCoContribution_23 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_23(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_23Unit::Controls);
    }

    void FormShow(QObject*) { Control<TTextLbl>("lblIncomeTests")->setVisible(!IncomeTestsReviewed()); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnSuperCoContribution_23Unit;
        SetFieldChecked(U::AnsweredField);
        if (IsYes(sender)) {
            SetFieldChecked(U::YesField);
            SetTarget(SuperCoItem::LowIncomeYes(SuperCoItem::CurrentTests()));
        } else {
            SetFieldUnchecked(U::YesField);
            SetTarget(SuperCoItem::FamilyTrustPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_23, TQSuperCoContribution_23,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_23, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_23, UserYesNo))
