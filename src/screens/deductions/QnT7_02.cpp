// Page 6214: the overseas forces offset question. No clears the overseas days, and
// the base amount too when no zone offset is claimed either.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace QnT7_02Unit {
// Sends a Yes to the overseas days page and, on a No, drops the entries that no longer apply
// before leaving the item. UserYesNo picks the branch and calls ShowPage last; OverseasNo sets a
// target on each of its paths but does not show the page itself. Where a No leads depends on
// whether overseas entries exist, whether they were cleared and whether ClaimField is checked.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you entitled to claim an overseas forces tax offset for serving in a specified overseas "
             "locality as a member of the Australian Defence Force or a United Nations armed force?<.>"},
};
} // namespace QnT7_02Unit

class TQT7_02 : public TQuestionScreen {
public:
    explicit TQT7_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT7_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace ZoneOffset;
        if (IsYes(sender))
            SetTarget(OverseasDaysPage);
        else
            OverseasNo();
        ShowPage();
    }

private:
    static void OverseasNo()
    {
        using namespace ZoneOffset;
        const QString baseLabel = QStringLiteral("TQ38_05");
        if (FieldDataExists(OverseasFields)) {
            // A false result means the overseas entries were kept, so the rebate, the base amount
            // and its review label are left as they stand.
            if (!ClearSectionFields(OverseasFields, true)) {
                SetTarget(NextQuestion);
                return;
            }
            // Comes after the clearing, so that the rebate is worked out without the overseas
            // entries.
            CalculateR10Rebate();
            if (FieldChecked(ClaimField)) {
                SetTarget(BaseAmountPage);
                return;
            }
            // Passes false because the question was already put for the overseas fields; one No
            // should not ask twice.
            ClearSectionFields(BaseAmountFields, false);
            RemoveReviewLabelVisible(baseLabel);
            SetTarget(NextQuestion);
            return;
        }
        if (FieldChecked(ClaimField)) {
            SetTarget(BaseAmountPage);
            return;
        }
        // With no overseas entries nothing has been asked yet, so this call asks, and the review
        // label goes only if the fields did.
        if (ClearSectionFields(BaseAmountFields, true))
            RemoveReviewLabelVisible(baseLabel);
        SetTarget(NextQuestion);
    }
};

QARN_REGISTER_SCREEN(QnT7_02, TQT7_02, QARN_SCREEN_HANDLER(TQT7_02, UserYesNo))
