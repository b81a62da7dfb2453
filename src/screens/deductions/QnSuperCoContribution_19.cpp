// Page 7818: A3, any other adjustments. No removes them (asking first) and the labels;
// with nothing left for the summary to list the item ends here.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/common/SuperCoSummarySource.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_19Unit {

const QList<int> AdjustmentFields = {2818, 2822, 2823};
const QList<int> LabelFields = {SuperCoInvestmentIncomeField, SuperCoEmploymentIncomeField,
                                SuperCoBusinessDeductionsField, SuperCoInvestmentIncomeNilField};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Did you have any other adjustments?<.>"},
};

} // namespace QnSuperCoContribution_19Unit

class TQSuperCoContribution_19 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_19(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_19Unit::Controls);
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnSuperCoContribution_19Unit;
        if (IsYes(sender)) {
            SetTarget(SuperCoItem::OtherAdjustmentsPage);
        } else {
            ClearSectionFields(U::AdjustmentFields, true);
            ClearSectionFields(U::LabelFields, false);
            SetTarget(SuperCoItem::OtherAdjustmentsNo(!SuperCoSummarySource().LoadData().empty()));
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_19, TQSuperCoContribution_19,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_19, UserYesNo))
