// Page 7504: whether the taxpayer or a dependant was in an exemption category or a
// dependant only for part of the year (M2): Yes lets the user work out the days not
// liable, No has them derived from income and the days covered.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnM2_02AUnit {

constexpr int DaysNotFromIncomeField = 585;
constexpr int BelowThresholdNoField = 924;
constexpr int BelowThresholdYesField = 925;
constexpr int AnswerYesField = 2669;
constexpr int AnswerNoField = 2670;
constexpr int SpousePage = 7505;
constexpr int DaysNotLiablePage = 7506;
constexpr int DaysCoveredPage = 7507;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you or any of your <C12;J861>dependants<.><T1> in a <C12;J851>Medicare levy exemption<.> "
             "<T1>category at any time during <@IncomeYear>, or did you have dependants who were only your "
             "dependants for part of <@IncomeYear>?<.>"},
};

} // namespace QnM2_02AUnit

class TQM2_02A : public TQuestionScreen {
public:
    explicit TQM2_02A(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnM2_02AUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnM2_02AUnit;
        const bool spouse = Host() && Host()->GetSpouseDetailsEntered();
        if (IsYes(sender)) {
            SetTarget(spouse ? U::SpousePage : U::DaysNotLiablePage);
            SetFieldChecked(U::DaysNotFromIncomeField);
            SetYesNoBoxes(U::BelowThresholdNoField, U::BelowThresholdYesField, true);
            SetFieldChecked(U::AnswerYesField);
            if (FieldChecked(U::AnswerNoField)) {
                ClearField(SurchargeDaysNotLiableField);
                SetFieldUnchecked(U::AnswerNoField);
            }
        } else {
            SetTarget(spouse ? U::SpousePage : U::DaysCoveredPage);
            for (const int field : {U::DaysNotFromIncomeField, U::BelowThresholdYesField, U::BelowThresholdNoField})
                SetFieldUnchecked(field);
            SetYesNoBoxes(U::AnswerNoField, U::AnswerYesField, true);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnM2_02A, TQM2_02A, QARN_SCREEN_HANDLER(TQM2_02A, UserYesNo))
