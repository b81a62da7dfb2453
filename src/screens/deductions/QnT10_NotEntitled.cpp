// Page 6407: the taxpayer's adjusted taxable income is over the limit of the invalid
// and invalid carer offset.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnT10_NotEntitledUnit {

constexpr int NextItemPage = 6501;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "You are not eligible for the invalid and invalid carer tax offset as your <C12;J200>adjusted taxable "
             "income<.> is over <@AdjustedTaxableIncome>."},
};

} // namespace QnT10_NotEntitledUnit

class TQT10_NotEntitled : public TQuestionScreen {
public:
    explicit TQT10_NotEntitled(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT10_NotEntitledUnit::Controls); }

    void ChildFormShow(QObject*) { ClearField(222); }

    void UserYesNo(QObject*) { SetTarget(QnT10_NotEntitledUnit::NextItemPage); }
};

QARN_REGISTER_SCREEN(QnT10_NotEntitled, TQT10_NotEntitled, QARN_SCREEN_HANDLER(TQT10_NotEntitled, ChildFormShow),
                     QARN_SCREEN_HANDLER(TQT10_NotEntitled, UserYesNo))
