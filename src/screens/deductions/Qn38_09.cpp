// Page 6241: the zone or overseas forces offset worked out from the answers.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn38_09Unit {
constexpr int OffsetField = 220;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Based on your answers, <@qarn> has worked out that you are entitled to a zone or overseas forces "
             "tax offset of: <V220><.>\n"
             "If you qualify for both offsets you can claim only the higher one, which is the amount shown."},
};
} // namespace Qn38_09Unit

class TQ38_09 : public TQuestionScreen {
public:
    explicit TQ38_09(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_09Unit::Controls); }

    void FormShow(QObject*)
    {
        namespace U = Qn38_09Unit;
        ClearTaxOffsetData();
        CalculateZoneRebate();
        AnswerScreenTag(U::OffsetField, ZoneAmountText(GetFieldVal(U::OffsetField, true)));
    }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(Qn38_09, TQ38_09, QARN_SCREEN_HANDLER(TQ38_09, FormShow), QARN_SCREEN_HANDLER(TQ38_09, UserYesNo))
