// Page 6236: the adjusted taxable income of the child or student; at the limit or
// above it there is no sole parent component.
#include "core/FieldCatalogue.h"
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn37_02Unit {
// Tests the child's income against ChildIncomeLimit, the same constant that is shown in the
// question. Below the limit the days of sole care are asked next; otherwise the days and the
// amount are cleared and the not eligible page follows.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>What was the adjusted taxable income (ATI) of your dependent child or student?<.>\n"
             "If you had more than one, enter the lowest ATI.\n"
             "If your dependent child or student\xE2\x80\x99s ATI is equal to or greater than <V1>, you will not be "
             "eligible for the sole parent rebate."},
    {.kind = TCtl::Edit, .name = "txdtChildATI", .tag = SoleCareChildIncomeField, .field = dtCurrency, .text = "ATI of the child or student",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
};
} // namespace Qn37_02Unit

class TQ37_02 : public TQuestionScreen {
public:
    explicit TQ37_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn37_02Unit::Controls);
        // Fills the V1 slot of the question, so it has to come after BuildForm has made the label.
        AnswerScreenTag(1, ZoneAmountText(ZoneOffset::ChildIncomeLimit));
    }

    void UserYesNo(QObject*)
    {
        using namespace ZoneOffset;
        // The box takes digits only, so for whole dollars this means at or above the limit: an
        // income equal to the limit is refused, one a dollar lower passes.
        if (Control<TTaxEdit>("txdtChildATI")->NumValue() > ChildIncomeLimit - 1) {
            ClearField(SoleCareDaysField);
            ClearField(ZoneSoleParentAmountField);
            SetTarget(SoleParentNotEligiblePage);
        } else {
            SetTarget(SoleCareDaysPage);
        }
    }
};

QARN_REGISTER_SCREEN(Qn37_02, TQ37_02, QARN_SCREEN_HANDLER(TQ37_02, UserYesNo))
