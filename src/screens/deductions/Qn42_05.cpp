// Page 6405: the invalid and invalid carer offset as worked out from the dependants.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTimeDecimal.h"
#include "calc/CalcTotals.h"
#include "calc/CalcZoneOffsets.h"
#include "calc/uCalcDependencyTaxOffsets.h"
#include "shell/ScreenClasses.h"

namespace Qn42_05Unit {

// Works the offset out afresh each time the page shows and puts it in the <V1> place of the text.
// The rebate and the totals are recalculated before the amount is read, so that it follows answers
// changed on earlier pages. The page takes no input, and Next leaves the question.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblResult",
     .text = "<T1><@QarnCapitalized> has worked out your invalid and invalid carer tax offset to be: <V1><.>"},
};

} // namespace Qn42_05Unit

class TQ42_05 : public TQuestionScreen {
public:
    explicit TQ42_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn42_05Unit::Controls); }

    void FormShow(QObject*)
    {
        CalculateR10Rebate();
        CalcTotals();
        AnswerScreenTag(1, RunTimeDecimal::CurrencyText(CalcDependantInvalidAndCarerTaxOffset(), 0));
    }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(Qn42_05, TQ42_05, QARN_SCREEN_HANDLER(TQ42_05, FormShow), QARN_SCREEN_HANDLER(TQ42_05, UserYesNo))
