// Page 2306: whether foreign employment income was received. No clears the three
// employment grids (asking first) and moves on to other foreign income.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "core/IncomeTestHelpers.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn15_13Unit {

// Asks one question and routes on the answer. FormShow attaches the click handler. Yes goes
// straight to its page and leaves stored data alone, while No tries to clear the section,
// recalculates and then moves on.
constexpr int YesPage = 2310;
constexpr int NoPage = 2311;
// Derived figures are cleared along with the tables: 444 is the table of TQ15_16 and 437, 439 and
// 964 are its sums, while 1395 and 2639 are sums written by TQ15_14.
const QList<int> ItemFields = {444, 1394, 2747, 1395, 437, 439, 964, 2639, 2772, 2773, 2700, 2682};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive any <C12;J761>foreign employment income<.;T1> while working overseas or income "
             "from performing work or services in the <C12;J1703>Joint Petroleum Development Area<.;T1>?<T0>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "Foreign employment income is salary, wages, commissions, bonuses and allowances you earned working "
             "overseas.\n"
             "If you are a temporary resident, show only foreign employment income you earned while a temporary "
             "resident."},
};

} // namespace Qn15_13Unit

class TQ15_13 : public TQuestionScreen {
public:
    explicit TQ15_13(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_13Unit::Controls); }

    void FormShow(QObject*) { SetYesNoHandler(&TQ15_13::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        using namespace Qn15_13Unit;
        if (IsYes(sender)) {
            SetTarget(YesPage);
            ShowPage();
            return;
        }
        // The target income and the review labels go only when the clearing reports true.
        // Otherwise they stay with the data, but No still leads to NoPage.
        if (ClearSectionFields(ItemFields, true)) {
            ClearTargetForeignIncome();
            for (const char* label : {"TQ15_13", "TQ15_16", "TQ15_14"})
                RemoveReviewLabelVisible(QString::fromLatin1(label));
        }
        // Comes after the clearing, so that the recalculation does not work from amounts about to
        // be removed.
        CalcForeignIncome();
        SetTarget(NoPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn15_13, TQ15_13, QARN_SCREEN_HANDLER(TQ15_13, FormShow))
