// Page 7501: the Medicare levy surcharge question (M2), compulsory. Changing the answer
// resets what the other road worked out (fields 117 and 118).
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnM2_01Unit {

constexpr int CoveredNoField = 119;
constexpr int CoveredYesField = 120;
constexpr int DaysNotFromIncomeField = 585;
constexpr int DaysFromIncomeField = 860;
constexpr int AnsweredField = 2068;
constexpr int AnswerYesField = 2625;
constexpr int AnswerNoField = 2626;
constexpr int DaysCoveredPage = 7502;
constexpr int ChildrenPage = 7503;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblCompulsory", .text = "This item is compulsory.", .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you and all your <C12;J861>dependants<.;T1>, including your <C12;J440>spouse<.;T1>, covered "
             "by an appropriate level of private patient hospital cover for the whole of <@IncomeYear>?<.>"},
};

} // namespace QnM2_01Unit

// The answer is kept as a pair of fields, one for Yes and one for No, so that the next visit can
// tell a changed answer from a repeated one.
class TQM2_01 : public TQuestionScreen {
public:
    explicit TQM2_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnM2_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnM2_01Unit;
        const bool yes = IsYes(sender);
        // The field of the opposite answer: on Yes this is 2626, on No 2625.
        const int earlierOther = yes ? U::AnswerNoField : U::AnswerYesField;
        // True only when the answer has changed. A first answer finds neither field checked, and a
        // repeated one finds only its own, so in both cases the two amounts are kept.
        if (FieldChecked(earlierOther)) {
            SetFieldVal(DependentChildrenField, 0);
            SetFieldVal(SurchargeDaysNotLiableField, 0);
            // Must be cleared along with the amounts; left checked, it would make the next click
            // look like another change and reset them again.
            SetFieldUnchecked(earlierOther);
        }
        SetFieldChecked(yes ? U::AnswerYesField : U::AnswerNoField);
        SetYesNoBoxes(U::CoveredYesField, U::CoveredNoField, yes);
        if (yes)
            SetFieldChecked(U::DaysNotFromIncomeField);
        else
            SetFieldUnchecked(U::DaysNotFromIncomeField);
        // Cleared for both answers, unlike 585, which follows the answer.
        SetFieldUnchecked(U::DaysFromIncomeField);
        SetFieldVal(U::AnsweredField, 1);
        SetTarget(yes ? U::DaysCoveredPage : U::ChildrenPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnM2_01, TQM2_01, QARN_SCREEN_HANDLER(TQM2_01, UserYesNo))
