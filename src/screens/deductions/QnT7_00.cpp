// Page 6201: the zone or overseas forces offset question (T4). No clears the item,
// asking first, and recomputes the invalid and invalid carer offset.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcZoneOffsets.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace QnT7_00Unit {
constexpr int SpouseIncomeField = 464;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you entitled to claim for living in a zone or serving in an overseas force?<.>"},
};
} // namespace QnT7_00Unit

class TQT7_00 : public TQuestionScreen {
public:
    explicit TQT7_00(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT7_00Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnT7_00Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            if (ClearSectionFields(ZoneOffset::ItemFields, true)) {
                RemoveReviewLabelVisible(QStringLiteral("TQT7_00"));
                const double code = GetFieldVal(DependantKindField);
                if (code < 1 || code > 5)
                    ClearField(U::SpouseIncomeField);
                CalculateR10Rebate();
            }
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnT7_00, TQT7_00, QARN_SCREEN_HANDLER(TQT7_00, UserYesNo))
