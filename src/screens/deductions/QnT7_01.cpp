// Page 6202: the zone tax offset question. No clears the zone days (asking first) and
// goes on to the overseas forces question.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace QnT7_01Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you entitled to claim a zone tax offset for living or working in a remote or isolated area of "
             "Australia, not including an offshore oil or gas rig?<.>"},
};
} // namespace QnT7_01Unit

class TQT7_01 : public TQuestionScreen {
public:
    explicit TQT7_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT7_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace ZoneOffset;
        if (IsYes(sender)) {
            SetFieldChecked(ClaimField);
            SetTarget(DaysThisYearPage);
        } else {
            ClearSectionFields(ZoneFields, true);
            SetFieldUnchecked(ClaimField);
            SetTarget(OverseasQuestionPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnT7_01, TQT7_01, QARN_SCREEN_HANDLER(TQT7_01, UserYesNo))
