// Page 6304: the number of dependent children, which the offset's income test needs.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "core/IncomeTestHelpers.h"
#include "core/VariableManager.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnMedicalExpenses_1Unit {
// The edit shares DependentChildrenField with page 7503 of the surcharge, so both pages work on
// one count and a change made here holds there too.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>How many dependent children did you have during the <@IncomeYear> income year?<.>\n"
             "The number of your dependent children decides the income threshold of the offset."},
    {.kind = TCtl::Edit, .name = "txdtChildren", .tag = DependentChildrenField, .field = dtNumeric,
     .text = "Number of dependent children", .validChars = "0..9", .maxLength = 2, .numeric = ntNumeric},
};
} // namespace QnMedicalExpenses_1Unit

class TQnMedicalExpenses_1 : public TQuestionScreen {
public:
    explicit TQnMedicalExpenses_1(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnMedicalExpenses_1Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        // The variable in this text is replaced here, before the edit gets it, so that the user
        // hears the year and not the markup.
        Edit()->SetVIText(TVariableManager::ReplaceVariables(
            QStringLiteral("How many dependent children did you have during the <@IncomeYear> income year?")));
    }

    // The same helper as on page 7503, so one rule decides on both pages whether the count will
    // do.
    void CheckValid(QObject*, TCloseAction&) { RequireDependentChildren(*this, Edit()); }

    // The order of the tests matters. Income tests still to be reviewed come first even when there
    // is a spouse; the spouse page follows only after them. Without a host the spouse counts as
    // not entered, and the page after the income tests is taken.
    void UserYesNo(QObject*)
    {
        using namespace MedicalExpenses;
        if (!IncomeTestsReviewed())
            SetTarget(IncomeTestsPage);
        else if (Host() && Host()->GetSpouseDetailsEntered())
            SetTarget(SpousePage);
        else
            SetTarget(PageAfterIncomeTests());
    }

private:
    // The lookup goes by name and type, so the string must stay equal to the name in the control
    // table.
    TTaxEdit* Edit() const { return Control<TTaxEdit>("txdtChildren"); }
};

QARN_REGISTER_SCREEN(QnMedicalExpenses_1, TQnMedicalExpenses_1, QARN_SCREEN_HANDLER(TQnMedicalExpenses_1, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_1, CheckValid),
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_1, UserYesNo))
