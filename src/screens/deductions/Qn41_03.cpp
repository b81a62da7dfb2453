// Page 5602: condition 1 of the seniors and pensioners offset. A pension at item 6
// settles the answer as Yes; without one, only a taxpayer of veteran pension age may
// say Yes.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn41_03Unit {
// 1 means the condition is met and 2 that it is not; the spouse's details page writes the same
// field.
constexpr int AnswerField = 815;
constexpr int SuperStreamPage = 5701;
const int ItemFields[] = {853, 103};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Do you meet condition 1 – Eligibility for Australian Government pensions and similar "
             "payments?<.>\n"
             "You meet this condition if one of these applies:\n"
             "<X10>A: you received an Australian Government pension or allowance shown at item 6;\n"
             "<X10>B: you had reached age pension age and were eligible for the age pension but were not paid "
             "it, because of the income or assets tests, and you met the residence conditions;\n"
             "<X10>C: you met the veteran pension age test and were eligible for a pension or allowance from the "
             "veterans' affairs department but were not paid it."},
};

} // namespace Qn41_03Unit

// FormShow limits which of the two buttons can be pressed, and UserYesNo acts on the one chosen,
// giving the No button back before the page changes.
class TQ41_03 : public TQuestionScreen {
public:
    explicit TQ41_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn41_03Unit::Controls); }

    void FormShow(QObject*)
    {
        namespace U = Qn41_03Unit;
        if (!Host())
            return;
        // Half a cent is the tolerance: 0.004 counts as no pension and leaves No enabled, while
        // 1200 disables it.
        const bool pension = GetFieldVal(GovernmentPensionsField) > 0.005;
        const bool amount = IsNotNULL(GovernmentPensionsField) && !IsZero(GovernmentPensionsField, false);
        Host()->btnNo->setEnabled(!pension);
        // Yes needs either the veteran age test or an amount in the pension field; with neither,
        // only No can be pressed.
        Host()->btnYes->setEnabled(IsTaxPayerSeniorAustVeteran() || amount);
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn41_03Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
            SetFieldNum(U::AnswerField, 1);
        } else {
            // A false result means the item's data was kept. The veteran code and the earlier
            // answer then stay too, so that they still agree with the data.
            if (ClearSectionFields({std::begin(U::ItemFields), std::end(U::ItemFields)}, true)) {
                ClearField(VeteranCodeField);
                SetFieldNum(U::AnswerField, 2);
            }
            // Set whether or not the data was cleared, so a No leaves for the same page in both
            // cases.
            SetTarget(U::SuperStreamPage);
        }
        // The button belongs to the host and not to this page, so a lock left on it would carry
        // over to the pages that follow.
        if (Host())
            Host()->btnNo->setEnabled(true);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn41_03, TQ41_03, QARN_SCREEN_HANDLER(TQ41_03, FormShow),
                     QARN_SCREEN_HANDLER(TQ41_03, UserYesNo))
