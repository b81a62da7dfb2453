// Page 6502: the landcare and water facility offset claimed.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnR11_04Unit {
// Takes the claimed offset into field 955 and goes on to page 6601. Answering No on page 6501
// clears the same field, so both pages must keep to one number.
constexpr int OtherOffsetsPage = 6601;
// Six digits would allow 999999; the ceiling of 13100 comes from maxValue.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "Enter your tax offset claim here. Your claim is the amount of landcare and water\n"
             "facility tax offset brought forward, which is shown on your <@PreviousIncomeYear> notice of\n"
             "assessment, less any <C12;J922>unused net exempt income<.>."},
    {.kind = TCtl::Edit, .name = "edtOffsetClaimed", .tag = 955, .field = dtCurrency, .text = "Tax offset claimed",
     .validChars = "0..9", .maxLength = 6, .numeric = ntCurrency, .maxValue = 13100},
};
} // namespace QnR11_04Unit

class TQR11_04 : public TQuestionScreen {
public:
    explicit TQR11_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnR11_04Unit::Controls); }

    // The amount, blank or not, does not affect the target.
    void UserYesNo(QObject*) { SetTarget(QnR11_04Unit::OtherOffsetsPage); }
};

QARN_REGISTER_SCREEN(QnR11_04, TQR11_04, QARN_SCREEN_HANDLER(TQR11_04, UserYesNo))
