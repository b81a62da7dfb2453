// Page 6216: not eligible for an overseas forces offset. A zone offset claimed still
// goes on to the base amount; otherwise the item is left.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace Qn38_08Unit {
constexpr int HalfYear = 183;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Based on your answers, you are not eligible for an overseas forces tax offset.<.>"},
};
} // namespace Qn38_08Unit

class TQ38_08 : public TQuestionScreen {
public:
    explicit TQ38_08(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_08Unit::Controls); }

    void UserYesNo(QObject*)
    {
        using namespace ZoneOffset;
        if (GetFieldVal(ZoneADaysField, true) + GetFieldVal(ZoneBDaysField, true) + GetFieldVal(SpecialAreaDaysField, true) >= Qn38_08Unit::HalfYear) {
            SetTarget(BaseAmountPage);
            return;
        }
        if (!FieldChecked(ClaimField) && ClearSectionFields(ItemFields, true))
            RemoveReviewLabelVisible(QStringLiteral("TQ38_05"));
        SetTarget(NextQuestion);
        CalculateR10Rebate();
    }
};

QARN_REGISTER_SCREEN(Qn38_08, TQ38_08, QARN_SCREEN_HANDLER(TQ38_08, UserYesNo))
