// Page 5611: the taxpayer is not entitled to the seniors and pensioners offset.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace SAPTO_11Unit {

constexpr int SuperStreamPage = 5701;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "Based on your answers to questions during the interview, <@qarn> has worked out that you are not "
             "entitled to the <C12;J219>seniors and pensioners tax offset<.>."},
};

} // namespace SAPTO_11Unit

class TSAPTO_11 : public TQuestionScreen {
public:
    explicit TSAPTO_11(QWidget* owner) : TQuestionScreen(owner) { BuildForm(SAPTO_11Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        // Both codes are emptied when the page is created, before a button is pressed, so they are
        // gone whichever way the user leaves it.
        ClearField(SeniorsOffsetCodeField);
        ClearField(VeteranCodeField);
    }

    void UserYesNo(QObject* sender)
    {
        // For a sender other than Next no target is set here, so the jump to page 5701 belongs to
        // Next alone.
        if (IsNext(sender))
            SetTarget(SAPTO_11Unit::SuperStreamPage);
    }
};

QARN_REGISTER_SCREEN(SAPTO_11, TSAPTO_11, QARN_SCREEN_HANDLER(TSAPTO_11, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TSAPTO_11, UserYesNo))
