// Page 2320: whether foreign assets worth A$50,000 or more were held; the last page of
// item 20.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/ScreenClasses.h"

namespace Qn15_25Unit {

// Records a yes or no answer in a pair of fields and closes the item. Both answers take the same
// path: recalculate the foreign income, store the answer, then go to the next question.
constexpr int YesField = 194;
constexpr int NoField = 193;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>At any time during <@IncomeYear>, did you own or have an interest in <C12;J751>assets<.;T1> "
             "located outside Australia that had a <C12;T5;J450>total value<.;T1> of A$50,000 or more?<T0>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "Assets include land and buildings, shares, bank accounts, money owed to you and interests in "
             "foreign trusts; any legal or beneficial interest counts.\n"
             "If all the assets you held overseas are covered under item <T1>19<.>, your answer to this question "
             "is <T1>No<.>."},
};

} // namespace Qn15_25Unit

class TQ15_25 : public TQuestionScreen {
public:
    explicit TQ15_25(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_25Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn15_25Unit;
        CalcForeignIncome();
        // Yes has the higher number, 194, and No the lower, 193. The call takes Yes first, so
        // sorting the arguments by number would reverse the stored answer.
        SetYesNoBoxes(YesField, NoField, IsYes(sender));
        // The target must be set before ShowPage acts on it.
        SetTarget(NextQuestion);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn15_25, TQ15_25, QARN_SCREEN_HANDLER(TQ15_25, UserYesNo))
