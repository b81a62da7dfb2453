// Page 7503: the number of dependent children for the surcharge threshold (M2); the
// income tests are reviewed on page 7511 first unless they are all answered.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "core/IncomeTestHelpers.h"
#include "shell/ScreenClasses.h"

namespace QnM2_03Unit {

// Where Next leads once the income tests are reviewed; 7511 below is the detour taken until then.
constexpr int ExemptionPage = 7504;
constexpr int IncomeTestReviewPage = 7511;

// Digits only and at most two of them, so the count runs from 0 to 99; a typed 0 is an answer, an
// empty edit is not a number.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>How many dependent children did you have?</bold>\n"
             "The number of dependent children raises the income threshold of the surcharge. Enter 0 if you had "
             "none."},
    {.kind = TCtl::Edit,
     .name = "txtChildren",
     .tag = DependentChildrenField,
     .field = dtNumeric,
     .text = "Number of dependent children",
     .validChars = "0..9",
     .maxLength = 2,
     .numeric = ntNumeric},
};

} // namespace QnM2_03Unit

class TQM2_03 : public TQuestionScreen {
public:
    explicit TQM2_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnM2_03Unit::Controls); }

    void FormShow(QObject*)
    {
        // The year is written out here, so this text does not follow the income year variable that
        // other pages use.
        Edit()->SetVIText(QStringLiteral("Enter the number of dependent children you had at any time during 2014-2015 "
                                          "here"));
    }

    // The close action is left alone; the helper gets the screen as well as the edit, so that it
    // can deal with a refusal itself.
    void CheckValid(QObject*, TCloseAction&) { RequireDependentChildren(*this, Edit()); }

    void UserYesNo(QObject* sender)
    {
        // A null sender or a button other than btnNext leaves the target as it was, so the income
        // test state is asked for on Next alone.
        if (!sender || sender->objectName() != QLatin1String("btnNext"))
            return;
        SetTarget(IncomeTestsReviewed() ? QnM2_03Unit::ExemptionPage : QnM2_03Unit::IncomeTestReviewPage);
    }

private:
    TTaxEdit* Edit() const { return Control<TTaxEdit>("txtChildren"); }
};

QARN_REGISTER_SCREEN(QnM2_03, TQM2_03, QARN_SCREEN_HANDLER(TQM2_03, FormShow), QARN_SCREEN_HANDLER(TQM2_03, CheckValid),
                     QARN_SCREEN_HANDLER(TQM2_03, UserYesNo))
