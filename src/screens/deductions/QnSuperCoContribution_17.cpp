// Page 7816: A3, whether any income or deductions must be adjusted. No removes the
// adjustments (asking first) and the labels they fed.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_17Unit {

const QList<int> AdjustmentFields = {2817, 2824};
const QList<int> LabelFields = {SuperCoInvestmentIncomeField, SuperCoEmploymentIncomeField,
                                SuperCoBusinessDeductionsField};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Does your tax return show any of the following?<.>\n"
             "<X10>- income from work that ceased before 1 July <@LastYear>\n"
             "<X10>- employment or business income not shown at the worksheets or the salary items\n"
             "<X10>- business deductions not shown at item 15 or the worksheets\n"
             "<X10>- personal services or business income not related to employment or a business"},
};

} // namespace QnSuperCoContribution_17Unit

class TQSuperCoContribution_17 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_17(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_17Unit::Controls);
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnSuperCoContribution_17Unit;
        if (IsYes(sender)) {
            SetTarget(SuperCoItem::IncomeAdjustmentsPage);
        } else {
            ClearSectionFields(U::AdjustmentFields, true);
            ClearSectionFields(U::LabelFields, false);
            SetTarget(SuperCoItem::OtherAdjustmentsQuestionPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_17, TQSuperCoContribution_17,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_17, UserYesNo))
