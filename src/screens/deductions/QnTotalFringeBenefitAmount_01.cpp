// Page 3111: IT1, whether the taxpayer received reportable fringe benefits amounts at or
// above the reporting threshold. Yes opens the table; No writes the item off as zero.
#include "screens/deductions/IncomeTestScreens.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnTotalFringeBenefitAmount_01Unit {

// Pre-fill put fringe benefits into IT1.
constexpr int PrefilledField = 2837;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive any reportable fringe benefits amounts of "
             "<@ReportableFringeBenefitsThreshhold> or more?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Your payment summary shows any reportable fringe benefits amount your employer provided."},
    {.kind = TCtl::Text,
     .name = "lblDirection",
     .text = "Downloaded information has been put into the income tests. <J1222>When to complete items IT1 to "
             "IT7<.> tells you more.",
     .box = tlkAttention},
};

} // namespace QnTotalFringeBenefitAmount_01Unit

class TQTotalFringeBenefitAmount_01 : public TIncomeTestQuestion {
public:
    explicit TQTotalFringeBenefitAmount_01(QWidget* owner)
        : TIncomeTestQuestion(owner, IncomeTestItems::FringeBenefits, QnTotalFringeBenefitAmount_01Unit::Controls)
    {
    }

    void FormShow(QObject*)
    {
        Control<TTextLbl>("lblDirection")->setVisible(FieldChecked(QnTotalFringeBenefitAmount_01Unit::PrefilledField));
    }
};

QARN_REGISTER_SCREEN(QnTotalFringeBenefitAmount_01, TQTotalFringeBenefitAmount_01,
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_01, FormShow),
                     QARN_SCREEN_HANDLER(TQTotalFringeBenefitAmount_01, UserYesNo))
