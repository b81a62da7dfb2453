// Page 3141: IT4, whether the taxpayer received target foreign income. Exempt foreign
// employment income entered at item 20 belongs here too: then the item cannot be
// answered No.
#include "screens/deductions/IncomeTestScreens.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnTargetForeignIncome_01Unit {

// Exempt foreign employment income of item 20.
constexpr int ExemptForeignEmploymentField = 191;

// FormShow finds lblAttention by this name, so the two must be renamed together.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Did you receive any target foreign income?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Target foreign income is foreign income you did not show as assessable income, such as exempt "
             "foreign employment income."},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "You entered an amount elsewhere in your return that must be included at this item. Select "
             "<bold>Yes</bold> to review it.",
     .box = tlkAttention},
};

} // namespace QnTargetForeignIncome_01Unit

// Adds to the shared income test question a lock on the No button. The answer itself is handled by
// the inherited UserYesNo.
class TQTargetForeignIncome_01 : public TIncomeTestQuestion {
public:
    explicit TQTargetForeignIncome_01(QWidget* owner)
        : TIncomeTestQuestion(owner, IncomeTestItems::TargetForeignIncome, QnTargetForeignIncome_01Unit::Controls)
    {
    }

    // Sets both the notice and the button from the field on every showing, so that once the item
    // 20 amount is removed the notice goes and No can be chosen again.
    void FormShow(QObject*)
    {
        // Compares with zero rather than testing for a positive amount, so a negative amount also
        // locks the answer to Yes.
        const bool fromItem20 = GetFieldVal(QnTargetForeignIncome_01Unit::ExemptForeignEmploymentField) != 0;
        Control<TTextLbl>("lblAttention")->setVisible(fromItem20);
        // The screen may have no host form, or the host no No button; then only the notice is set.
        if (TInterviewForm* host = Host(); host && host->btnNo)
            host->btnNo->setEnabled(!fromItem20);
    }
};

QARN_REGISTER_SCREEN(QnTargetForeignIncome_01, TQTargetForeignIncome_01,
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_01, FormShow),
                     QARN_SCREEN_HANDLER(TQTargetForeignIncome_01, UserYesNo))
