// Page 7402: the number of dependent children for the family income reduction (M1).
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn48_02Unit {

// Asks for one number and uses the interview form to choose what follows: the spouse page if
// spouse details have been entered, otherwise the exemption question. The number itself does not
// affect the route. It has to be filled in before a forward move, while the page can be left in
// other ways with it empty.
constexpr int SpousePage = 7403;
constexpr int ExemptionPage = 7404;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>How many dependent children or students did you have?</bold>\n"
             "Count the children and students who were your dependants during <@IncomeYear>. Enter 0 if you had "
             "none."},
    {.kind = TCtl::Edit,
     .name = "edtDependants",
     .tag = M1DependentChildrenField,
     .field = dtNumeric,
     .text = "Number of dependent children and students",
     .validChars = "0..9",
     .maxLength = 2,
     .numeric = ntNumeric},
};

} // namespace Qn48_02Unit

class TQ48_02 : public TQuestionScreen {
public:
    explicit TQ48_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn48_02Unit::Controls); }

    void FormShow(QObject*)
    {
        // The text is set in code, so ReplaceVariables is called here to put the income year in
        // place of its tag before the edit receives it.
        Edit()->SetVIText(TVariableManager::ReplaceVariables(QStringLiteral(
            "Enter the number of your dependent children during <@IncomeYear> for Medicare levy reduction purposes.")));
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        // Only a blank is refused. An entered 0 is text and passes, which keeps "none" apart from
        // "not answered"; digits only and a length of 2 limit the entry to 0 to 99.
        if (Edit()->text().trimmed().isEmpty())
            RefuseLeave(QStringLiteral("You must enter the number of your dependent children or students.\r\n\r\nIf "
                                       "you have no dependent children, enter '0'."),
                        Edit());
    }

    void UserYesNo(QObject* sender)
    {
        // The null test guards the name lookup. Any sender but the Next button leaves the target
        // as it was.
        if (!sender || sender->objectName() != QLatin1String("btnNext"))
            return;
        // && binds before the ?:, so without a host form the route falls to the exemption page,
        // just as without spouse details.
        SetTarget(Host() && Host()->GetSpouseDetailsEntered() ? Qn48_02Unit::SpousePage : Qn48_02Unit::ExemptionPage);
    }

private:
    TTaxEdit* Edit() const { return Control<TTaxEdit>("edtDependants"); }
};

QARN_REGISTER_SCREEN(Qn48_02, TQ48_02, QARN_SCREEN_HANDLER(TQ48_02, FormShow), QARN_SCREEN_HANDLER(TQ48_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ48_02, UserYesNo))
