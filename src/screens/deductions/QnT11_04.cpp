// Page 6605: the Joint Petroleum Development Area offset, worked out by hand.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnT11_04Unit {
constexpr int RefundableOffsetsPage = 6001;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Joint Petroleum Development Area tax offset<.>\n"
             "Work this offset out by hand, following its instruction sheet."},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 1701, .field = dtCurrency,
     .text = "Enter the amount of tax offset you can claim", .validChars = "0..9", .maxLength = 5,
     .numeric = ntCurrency},
};
} // namespace QnT11_04Unit

class TQT11_04 : public TQuestionScreen {
public:
    explicit TQT11_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT11_04Unit::Controls); }

    void UserYesNo(QObject*) { SetTarget(QnT11_04Unit::RefundableOffsetsPage); }
};

QARN_REGISTER_SCREEN(QnT11_04, TQT11_04, QARN_SCREEN_HANDLER(TQT11_04, UserYesNo))
