// Page 6301: the net medical expenses question (T5). Yes asks whether the offset was
// received before; No clears the item, asking first, with the statement's rows.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace QnT8_01Unit {
// Routes the medical expenses item: a Yes goes to the page about earlier claims, a No tries to
// clear the item and moves to the next question. The review label and the statement grid are
// touched only after ClearSectionFields reports success, so fields, label and rows stay in step.
const QList<int> ItemFields = {500, 3020, 2902, 2999, 3011, 3010, 221};
// The literal is split before 13 because a hex escape takes in every hex digit that follows it;
// joined up, the escape would swallow the 13.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you have net medical expenses over <@R8MedicalExpThreshold> in the <@IncomeYear> income year, "
             "and either receive this offset in your 2012\xE2\x80\x93" "13 and <@PreviousIncomeYear> assessments or pay "
             "for disability aids, attendant care or aged care?<.>"},
};
} // namespace QnT8_01Unit

class TQT8_01 : public TQuestionScreen {
public:
    explicit TQT8_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT8_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace MedicalExpenses;
        if (IsYes(sender)) {
            SetTarget(ReceivedBeforePage);
        } else {
            // A refusal skips the whole block, yet the user still moves on with the entries kept.
            if (ClearSectionFields(QnT8_01Unit::ItemFields, true)) {
                SetFieldChecked(StatementRowsField);
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
                // The rows are held in a grid of their own, which clearing ItemFields by number
                // does not cover.
                MedicareStatementRows().ClearGridData();
            }
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnT8_01, TQT8_01, QARN_SCREEN_HANDLER(TQT8_01, UserYesNo))
