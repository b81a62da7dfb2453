// Page 5603: condition 2 of the seniors and pensioners offset, the income limits. With
// a pension at item 6 a No cannot end the claim: the user is told and goes on.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SeniorsOffset.h"

#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn41_04Unit {
constexpr int AnswerField = 815;
constexpr int SuperStreamPage = 5701;
const int ItemFields[] = {853, 103};

const char* const PensionWarning =
    "There is an amount at item 6 – Australian government pensions and allowances and further information is "
    "required at this item before you can lodge online. Select the OK button and Qarn will move to the next "
    "section of this item. Qarn will calculate your rebate income and will work out your tax offset amount.";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<s999><T1>Do you meet condition 2 – Income?<.>\n"
             "<s1>You meet this condition if you had a spouse and:\n"
             "<s1><X10>- your combined rebate income was less than $<V99992>; or\n"
             "<s1><X10>- you had to live apart due to illness or because one of you was in a nursing home, and "
             "your combined rebate income was less than $<V99993>.\n"
             "<s2>You meet this condition if you had no spouse and your rebate income was less than $<V99991>."},
};

} // namespace Qn41_04Unit

class TQ41_04 : public TQuestionScreen {
public:
    explicit TQ41_04(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn41_04Unit::Controls);
        // The rebate-income limits of the year.
        AnswerScreenTag(99991, FormatFloat(QStringLiteral("0,"), 50119));
        AnswerScreenTag(99992, FormatFloat(QStringLiteral("0,"), 83580));
        AnswerScreenTag(99993, FormatFloat(QStringLiteral("0,"), 95198));
    }

    void ChildFormShow(QObject*)
    {
        const bool couple = Host() && Host()->GetSpouseDetailsEntered();
        Control<TTextLbl>("lblQuestion")->SetCurrentSection(couple ? 1 : 2);
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn41_04Unit;
        // Read raw: an entered zero counts as a pension.
        const bool pension = GetFieldVal(GovernmentPensionsField) > 0;
        bool goOn = IsYes(sender) || pension;
        if (!IsYes(sender) && pension)
            MessageDlg(QString::fromUtf8(U::PensionWarning), mtWarning, mbOK, 0);
        if (goOn) {
            SetFieldNum(U::AnswerField, 1);
        } else if (ClearSectionFields({std::begin(U::ItemFields), std::end(U::ItemFields)}, true)) {
            ClearField(VeteranCodeField);
            SetFieldNum(U::AnswerField, 2);
            SetTarget(U::SuperStreamPage);
        } else {
            // The data kept: the claim goes on, its answer as it was.
            goOn = true;
        }
        if (goOn)
            SetTarget(SeniorsOffset::IncomeQuestionTarget());
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn41_04, TQ41_04, QARN_SCREEN_HANDLER(TQ41_04, ChildFormShow),
                     QARN_SCREEN_HANDLER(TQ41_04, UserYesNo))
