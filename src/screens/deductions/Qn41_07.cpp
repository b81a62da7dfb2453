// Page 5607: whether the taxpayer or the spouse met the veteran pension age test. The
// answer and the spouse details decide between the veteran code, the code letters and
// the end of the claim.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/TaxpayerPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn41_07Unit {

// The screens below are numbers within this question: 56 with screen 8 is page 5608.
constexpr int Question = 56;
constexpr int VeteranCodeScreen = 8;
constexpr int LettersScreen = 9;
constexpr int WorkedOutScreen = 10;
constexpr int NotEntitledScreen = 11;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>On <@EndTaxYear_Long> were you or your spouse a veteran or war widow or widower 60 years old or "
             "older and under 65 years old who met the veteran pension age test?<.>"},
};

} // namespace Qn41_07Unit

// The answer, the spouse details and, after a No, the pension and age tests pick one of four
// screens, and the code fields are brought into line with that choice.
class TQ41_07 : public TQuestionScreen {
public:
    explicit TQ41_07(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn41_07Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn41_07Unit;
        const bool spouse = Host() && Host()->GetSpouseDetailsEntered();
        // The default stands when there is no spouse and the claim goes on, since the letter can
        // then be settled here without another question.
        int screen = U::WorkedOutScreen;
        if (IsYes(sender)) {
            if (spouse) {
                // Neither code is touched on this branch; both keep their stored values on the way
                // to the veteran code screen.
                screen = U::VeteranCodeScreen;
            } else {
                SetFieldStr(SeniorsOffsetCodeField, QStringLiteral("A"));
                SetFieldStr(VeteranCodeField, QStringLiteral("V"));
            }
        } else {
            ClearField(VeteranCodeField);
            // A No ends the claim only when there is neither a pension above half a cent nor a
            // taxpayer of senior age. With a pension of 500 and a spouse, screen 9 follows; with
            // the same pension and no spouse, the letter becomes A and screen 10 follows.
            if (GetFieldVal(GovernmentPensionsField) <= 0.005 && !IsTaxPayerSenior()) {
                ClearField(SeniorsOffsetCodeField);
                screen = U::NotEntitledScreen;
            } else if (spouse) {
                ClearField(SeniorsOffsetCodeField);
                screen = U::LettersScreen;
            } else {
                SetFieldStr(SeniorsOffsetCodeField, QStringLiteral("A"));
            }
        }
        // The position has to be set before ShowPage, which displays it.
        Global::SetQuestionAndScreen(U::Question, screen);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn41_07, TQ41_07, QARN_SCREEN_HANDLER(TQ41_07, UserYesNo))
