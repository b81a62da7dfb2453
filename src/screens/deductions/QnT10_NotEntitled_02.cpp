// Page 6410: the taxpayer's, or the couple's, adjusted taxable income is over the limit
// of the invalid and invalid carer offset.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnT10_NotEntitled_02Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "You are not eligible for the invalid and invalid carer tax offset:\n"
             "<X10>- for an invalid or invalid carer spouse, because your adjusted taxable income is over "
             "<@AdjustedTaxableIncome>;\n"
             "<X10>- for a parent, child, brother or sister, because your adjusted taxable income, or yours and your "
             "spouse's together, is over <@AdjustedTaxableIncome>."},
};

} // namespace QnT10_NotEntitled_02Unit

class TQT10_NotEntitled_02 : public TQuestionScreen {
public:
    explicit TQT10_NotEntitled_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnT10_NotEntitled_02Unit::Controls);
    }

    void FormShow(QObject*) { ClearField(222); }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(QnT10_NotEntitled_02, TQT10_NotEntitled_02, QARN_SCREEN_HANDLER(TQT10_NotEntitled_02, FormShow),
                     QARN_SCREEN_HANDLER(TQT10_NotEntitled_02, UserYesNo))
