// Page 4603: the number of dependent children; the spouse's details follow only when
// there was a spouse during the year.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/ReturnPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnPrivateHealthInsurance_02Unit {

// Asks for the number of dependent children and chooses the next page from the spouse answers
// already in the return. The count plays no part in the routing: UserYesNo looks at the spouse
// predicate alone, while CheckValid decides whether the page may be left at all.
constexpr int SpousePage = 4604;
constexpr int PoliciesPage = 4605;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>How many dependent children did you have?</bold>"},
    {.kind = TCtl::Edit,
     .name = "edt1",
     .tag = DependentChildrenField,
     .field = dtNumeric,
     .text = "Number of dependent children",
     .validChars = "0..9",
     .maxLength = 2,
     .numeric = ntNumeric},
};

} // namespace QnPrivateHealthInsurance_02Unit

class TQPrivateHealthInsurance_02 : public TQuestionScreen {
public:
    explicit TQPrivateHealthInsurance_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnPrivateHealthInsurance_02Unit::Controls);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Going anywhere but forward is allowed with an empty box, so the user can step back
        // without first making up a number.
        if (!LeavingForward())
            return;
        auto* edit = Control<TTaxEdit>("edt1");
        // The test is on the text, not its value, so '0' is an answer and passes, while an empty
        // box or one holding blanks is refused.
        if (!edit->text().trimmed().isEmpty())
            return;
        RefuseLeave(QStringLiteral("Dependent children must have a value.\r\n\r\nIf you have no dependent children, "
                                   "enter '0'."),
                    edit, mtError);
    }

    void UserYesNo(QObject*)
    {
        using namespace QnPrivateHealthInsurance_02Unit;
        // A spouse for even part of the year leads to 4604; without one that page is skipped and
        // 4605 comes next.
        SetTarget(IsSpouseTherePartYearOrFullYear() ? SpousePage : PoliciesPage);
    }
};

QARN_REGISTER_SCREEN(QnPrivateHealthInsurance_02, TQPrivateHealthInsurance_02,
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_02, UserYesNo))
