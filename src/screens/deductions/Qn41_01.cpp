// Page 5601: the start of the seniors and pensioners offset (T1). Reached from the
// validation list's page 5301 it leads back to the section overview.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

namespace Qn41_01Unit {

constexpr int ThisPage = 5601;
// Ticked by the redirection of page 5301.
constexpr int FromValidationField = 2893;
constexpr int ValidationQuestion = 53;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<T1>Seniors and pensioners tax offset<.>\n"
             "Qarn will now ask some questions to work out whether you can claim the "
             "<C12;J219>seniors and pensioners tax offset<.>:\n"
             "<X10>- whether you meet the conditions on Australian Government pensions and similar payments;\n"
             "<X10>- whether your income, and your spouse's, is below the limits;\n"
             "<X10>- whether your spouse is eligible too.\n"
             "You cannot claim the offset if you were in jail for the whole of the income year."},
};

} // namespace Qn41_01Unit

class TQ41_01 : public TQuestionScreen {
public:
    explicit TQ41_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn41_01Unit::Controls);
        OnDestroy = [](QObject*) {
            if (Global::PageIndex() != Qn41_01Unit::ThisPage)
                SetFieldUnchecked(Qn41_01Unit::FromValidationField);
        };
    }

    void UserYesNo(QObject*)
    {
        // The validation question has no screens: the host rolls over to the overview.
        if (FieldChecked(Qn41_01Unit::FromValidationField))
            Global::SetQuestionAndScreen(Qn41_01Unit::ValidationQuestion, CurrentScreen + 1);
        else
            SetTarget(NextScreen);
    }
};

QARN_REGISTER_SCREEN(Qn41_01, TQ41_01, QARN_SCREEN_HANDLER(TQ41_01, UserYesNo))
