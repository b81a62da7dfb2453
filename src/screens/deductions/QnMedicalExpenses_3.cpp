// Page 6308: expenses for disability aids, attendant care or aged care. No clears the
// item, asking first, with the statement's rows.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace QnMedicalExpenses_3Unit {
const QList<int> ItemFields = {500, 2902, 2999, 3011, 3010, 221};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you pay for medical expenses relating to disability aids, attendant care or aged care?<.>"},
};
} // namespace QnMedicalExpenses_3Unit

class TQnMedicalExpenses_3 : public TQuestionScreen {
public:
    explicit TQnMedicalExpenses_3(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnMedicalExpenses_3Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace MedicalExpenses;
        if (IsYes(sender)) {
            SetFieldChecked(DisabilityAidsField);
            SetFieldUnchecked(ReceivedBeforeField);
            SetTarget(ChildrenPage);
        } else {
            if (ClearSectionFields(QnMedicalExpenses_3Unit::ItemFields, true)) {
                RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
                MedicareStatementRows().ClearGridData();
            }
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnMedicalExpenses_3, TQnMedicalExpenses_3, QARN_SCREEN_HANDLER(TQnMedicalExpenses_3, UserYesNo))
