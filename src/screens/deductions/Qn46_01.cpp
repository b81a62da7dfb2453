// Page 7001: A1, under 18. Yes (an exception applied) clears the excepted income; a
// user who keeps those amounts stays on the question, since they would contradict Yes.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn46_01Unit {

// Settles whether an exception frees a user under 18 from this item. Yes goes to another page once
// the excepted income is cleared, and No goes on to the next screen to collect it. The exception
// mark is written in the same branch as the target, so it changes when the user moves on.
constexpr int ExceptionField = 969;
constexpr int PartYearPage = 7101;
const QList<int> ItemFields = {511, 512};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "You were under 18 years old on <@EndTaxYear_Long>, so you must complete this item."},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did any of the following apply to you on <@EndTaxYear_Long>?<.>\n"
             "<X10>- you worked full time, or for three months or more of the year, and intend to work full time "
             "next year\n"
             "<X10>- you received a disability support pension, or someone received a carer allowance for you\n"
             "<X10>- you were permanently blind\n"
             "<X10>- you had a permanent or long disability\n"
             "<X10>- you received a double orphan pension and had little support from relatives\n"
             "<X10>- a permanent disability kept you from working full time and you had little support\n"
             "<X10>- you were the main beneficiary of a special disability trust"},
    {.kind = TCtl::Text,
     .name = "lblAnswer",
     .text = "Select Yes if one of these applied: all your income is taxed at the normal rates. Otherwise select No."},
};

} // namespace Qn46_01Unit

class TQ46_01 : public TQuestionScreen {
public:
    explicit TQ46_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn46_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn46_01Unit;
        if (IsYes(sender)) {
            // False means the amounts were kept. Neither the target nor the mark is then set, and
            // ShowPage below brings the same question up again.
            if (ClearSectionFields(U::ItemFields, true)) {
                SetTarget(U::PartYearPage);
                SetFieldChecked(U::ExceptionField);
            }
        } else {
            // Code and amount are emptied before the next screen, so figures from an earlier pass
            // are not carried into a new No.
            ClearField(Under18CodeField);
            ClearField(ExceptedNetIncomeField);
            SetFieldUnchecked(U::ExceptionField);
            SetTarget(NextScreen);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn46_01, TQ46_01, QARN_SCREEN_HANDLER(TQ46_01, UserYesNo))
