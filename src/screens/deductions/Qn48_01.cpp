// Page 7401: the Medicare levy reduction or exemption question (M1). No clears the
// item (asking first) and marks it answered No in field 2002, whatever the answer.
#include "screens/common/QuestionScreen.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn48_01Unit {

constexpr int AnsweredNoField = 2002;
constexpr int ChildrenPage = 7402;
constexpr int SurchargePage = 7501;
const QList<int> ItemFields = {113, 406, 407, 517, 518, 519, 520, 521, 522, 531, 532,
                               871, 872, 873, 874, 875, 876, 877, 878, 879, 880};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you a low-income earner or were you in one of the <C12;J853>Medicare levy reduction<.;T1> or "
             "<C12;J851>Medicare levy exemption<.;T1> categories?<.>"},
};

} // namespace Qn48_01Unit

class TQ48_01 : public TQuestionScreen {
public:
    explicit TQ48_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn48_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn48_01Unit;
        CalcHooks().CalcTotals();
        ClearField(U::AnsweredNoField);
        if (!sender)
            return;
        if (IsYes(sender)) {
            SetTarget(U::ChildrenPage);
        } else {
            // A declined question keeps the data and still moves on.
            ClearSectionFields(U::ItemFields, true);
            InitField(U::AnsweredNoField, dtCheckBox);
            SetFieldChecked(U::AnsweredNoField);
            SetTarget(U::SurchargePage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn48_01, TQ48_01, QARN_SCREEN_HANDLER(TQ48_01, UserYesNo))
