// Page 7508: the days not liable for the surcharge as worked out from the answers (M2).
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnM2_15Unit {

constexpr int InsurancePage = 4601;

// The V1 slot has no value of its own; FormShow fills it as tag 1.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Based on your answers, <@qarn> has worked out the number of days\n"
             "that you are NOT liable for the Medicare levy surcharge to be: <bold><V1></bold>"},
};

} // namespace QnM2_15Unit

class TQM2_15 : public TQuestionScreen {
public:
    explicit TQM2_15(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnM2_15Unit::Controls); }

    void FormShow(QObject*)
    {
        // Totals first, because the next line reads a field that depends on the latest answers.
        CalcHooks().CalcTotals();
        // The format groups thousands and keeps a last digit, so 0 days shows as "0" and not as a
        // blank; 120 shows as "120".
        AnswerScreenTag(1, FormatFloat(QStringLiteral("#,##0"), GetFieldVal(SurchargeDaysNotLiableField, true)));
    }

    // There is nothing to answer here, so the sender is not looked at and the target is the same
    // for each button.
    void UserYesNo(QObject*) { SetTarget(QnM2_15Unit::InsurancePage); }
};

QARN_REGISTER_SCREEN(QnM2_15, TQM2_15, QARN_SCREEN_HANDLER(TQM2_15, FormShow), QARN_SCREEN_HANDLER(TQM2_15, UserYesNo))
