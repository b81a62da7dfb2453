// Page 3612: the balancing adjustment, as a deduction (counted at D5) or as income.
#include "screens/deductions/WorkExpenseClaims.h"

#include "Morvik/TaxEdit.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn21_12Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the balancing adjustment in whole dollars. A loss is a deduction; a profit is income."},
    {.kind = TCtl::Edit, .name = "txdtDeduction", .tag = 562, .field = dtCurrency, .text = "Deduction",
     .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "txdtIncome", .tag = 563, .field = dtCurrency, .text = "Income",
     .maxLength = 8, .numeric = ntCurrency},
};

} // namespace Qn21_12Unit

class TQ21_12 : public TQuestionScreen {
public:
    explicit TQ21_12(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn21_12Unit::Controls); }

    // The host stores the page only after this handler; the totals need it now.
    void UserYesNo(QObject*)
    {
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        CalcReturn();
        SetTarget(NextQuestion);
    }
};

QARN_REGISTER_SCREEN(Qn21_12, TQ21_12, QARN_SCREEN_HANDLER(TQ21_12, UserYesNo))
