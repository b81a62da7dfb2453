// Page 7821: A3 does not apply. The item's answers, given while the taxpayer was
// eligible, go as soon as the page is created.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_22Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblReasons",
     .text = "<T1>This item does not apply to you<.> because:\n"
             "<X10>- you were 71 years old or older on <@EndTaxYear_Long>, or your taxable income was "
             "<@SCC_IncomeTestThreshold> or more, or you made no eligible personal super contribution, and\n"
             "<X10>- your adjusted taxable income was more than <@LISC_ATI_Threshold>."},
    {.kind = TCtl::Text,
     .name = "lblDeleted",
     .text = "<X0>If you previously answered this item and then changed your taxable income or adjusted taxable "
             "income and you are no longer eligible, <@qarn> will automatically delete the data at this item when "
             "you leave this screen."},
};

} // namespace QnSuperCoContribution_22Unit

class TQSuperCoContribution_22 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_22(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_22Unit::Controls);
    }

    void FormCreate(QObject*) { ClearSectionFields(SuperCoItem::ItemFields(), false); }

    void UserYesNo(QObject*) { SetTarget(SuperCoItem::FamilyTrustPage); }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_22, TQSuperCoContribution_22,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_22, FormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_22, UserYesNo))
