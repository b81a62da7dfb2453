// Page 230: was there a spouse, married or de facto, at any time in the year? No with
// spouse details stored asks before they go.
#include "screens/common/QuestionScreen.h"
#include "screens/income/SpouseCommon.h"

#include "calc/CalcOffsets.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldCatalogue.h"
#include "core/LogManager.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace wel_06iUnit {

constexpr int SpouseNamePage = 225;
constexpr int RefundAccountPage = 227;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you have a spouse – married or de facto – at any time during <@IncomeYear>?</bold>"},
    SpouseDefinitionRow,
};

const QString DeleteQuestion = QStringLiteral(
    "Data exists for this item. Are you sure you want to delete it?  If you select 'Yes' all the Spouse details "
    "information will be lost.");

} // namespace wel_06iUnit

class TWelcome06i : public TQuestionScreen {
public:
    explicit TWelcome06i(QWidget* owner) : TQuestionScreen(owner) { BuildForm(wel_06iUnit::Controls); }

    // The answer handler is installed here instead of being registered below as a UserYesNo.
    void FormShow(QObject*) { SetYesNoHandler(&TWelcome06i::ChildFormYesNoClick); }

    // Yes goes on to the spouse's name and leaves stored data alone. No has to deal with stored
    // details before it goes on to the refund account.
    void ChildFormYesNoClick(QObject* sender)
    {
        using namespace wel_06iUnit;
        if (IsYes(sender)) {
            SetTarget(SpouseNamePage);
            ShowPage();
            return;
        }
        // Either field is enough to ask: a family name without a birth date counts, and so does a
        // date without a name. With neither, nothing is cleared and the page simply moves on.
        if (!GetFieldStr(SpouseFamilyNameField).isEmpty() || !IsDateNull(GetFieldStr(SpouseDateOfBirthField))) {
            const bool confirmed =
                qarnMessageDlg(DeleteQuestion, mtWarning, mbYesNo, 0, QStringLiteral("Warning")) == mrYes;
            // Both replies are recorded, so this comes before the early return.
            WriteDataExists(confirmed);
            // A refusal keeps the details and stays here, as no target has been set.
            if (!confirmed)
                return;
            ClearSpouseDetails();
            // Follows the clearing, so that it works from the return without the spouse details.
            ReEvaluateBNCAndGTQ();
            RemoveReviewLabelVisible(QStringLiteral("TWelcome06i"));
            RemoveReviewLabelVisible(QStringLiteral("TWelcome07"));
        }
        SetTarget(RefundAccountPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(wel_06i, TWelcome06i, QARN_SCREEN_HANDLER(TWelcome06i, FormShow))
