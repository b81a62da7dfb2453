// Page 1727: the reconciliation items that lead from the business income and expenses
// to the net PP and NPP income or loss. Any NPP amount sends the user on to the split
// of the NPP income.
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <array>

namespace Qn11_06Unit {

using namespace BusinessItem;

// Works out the net PP and NPP result from total income, total expenses, deductions and
// adjustments. FormCreate has the totals calculated, FormShow reads them from the stored fields
// into read-only boxes, and Recompute then follows each change. Two tables of box names, one for
// each side, let a single formula serve both columns. FormShow also shortens the page history, and
// UserYesNo chooses the next page by whether any NPP amount is left.
constexpr int ExpensesPage = 1708;
constexpr int NPPSplitScreen = 31;


// These boxes carry 0 in place of a field number; FormShow fills them from fields 299, 300, 349
// and 350.
const TAmountLine Totals[] = {
    {"Total income", ShownAmount("edtPPIncome", 0), ShownAmount("edtNPPIncome", 0)},
    {"Total expenses", ShownAmount("edtPPExpenses", 0), ShownAmount("edtNPPExpenses", 0)},
};

// Names are local to a page: edtPP3 is the landcare line here but closing stock on the expenses
// page. The typed adjustments name their valid characters so that a minus sign is accepted.
const TAmountLine Lines[] = {
    {"Section 40-880 deduction", TypedAmount("edtPPSec40880", 1230), TypedAmount("edtNPPSec40880", 1231)},
    {"Business deduction for project pool", ShownAmount("edtPPProjPool", 1233), ShownAmount("edtNPPProjPool", 1234),
     LineButton("btnPPProjPool", "PP"), LineButton("btnNPPProjPool", "NPP")},
    {"Landcare operations and business deduction for decline in value of water facility", TypedAmount("edtPP3", 358),
     TypedAmount("edtNPP3", 359)},
    {"Income reconciliation adjustments – other than depreciation", TypedAmount("PPIncAdj", 1371, "-,0..9"),
     TypedAmount("NPPIncAdj", 1372, "-,0..9")},
    {"Income reconciliation adjustments – depreciation", ShownAmount("PPIncDep", 1367), ShownAmount("NPPIncDep", 1368),
     LineButton("btnPPIncDep", "PP"), LineButton("btnNPPIncDep", "NPP")},
    {"Expense reconciliation adjustments – other than depreciation", TypedAmount("PPExpAdj", 1373, "-,0..9"),
     TypedAmount("NPPExpAdj", 1374, "-,0..9")},
    {"Expense reconciliation adjustments – depreciation", ShownAmount("PPExpDep", 1369), ShownAmount("NPPExpDep", 1370),
     LineButton("btnPPExpDep", "PP"), LineButton("btnNPPExpDep", "NPP")},
    {"Deferred non-commercial business losses from a prior year", TypedAmount("edtPPNonComLoss", 1239),
     TypedAmount("edtNPPNonComLoss", 1240)},
    {"Net income or loss", ShownAmount("txtTotal1", 163), ShownAmount("txtTotal2", 164)},
    // Bound so that the host keeps them; never shown.
    {"", ShownAmount("edtPPHidden", 352), ShownAmount("edtNPPHidden", 353)},
};

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Business reconciliation items</bold>"},
};
const TControlDef Notes[] = {
    {.kind = TCtl::Text,
     .name = "lblNegative",
     .text = "Enter a negative reconciliation adjustment with a leading minus sign, for example -500."},
    {.kind = TCtl::Text,
     .name = "lblLandcare",
     .text = "Primary producers: enter deductions for capital expenditure on water facilities, fencing and fodder "
             "storage assets incurred from 7:30pm (AEST) 12 May 2015 at the landcare line.",
     .box = tlkAttention},
};


// The edits of one column, in the order the net amount needs them.
struct TColumnNames {
    const char* income;
    const char* expenses;
    // Subtracted from the net amount, so a deduction is entered as a positive figure.
    const char* deductions[4];
    // Added with the sign they carry, the expense adjustments included: -500 in PPExpAdj lowers
    // the net amount by 500.
    const char* adjustments[4];
    const char* net;
};
const TColumnNames PP{"edtPPIncome",
                      "edtPPExpenses",
                      {"edtPPSec40880", "edtPPProjPool", "edtPP3", "edtPPNonComLoss"},
                      {"PPIncAdj", "PPIncDep", "PPExpAdj", "PPExpDep"},
                      "txtTotal1"};
// Must keep the order of the PP table, because Recompute treats the two alike by position in the
// struct.
const TColumnNames NPP{"edtNPPIncome",
                       "edtNPPExpenses",
                       {"edtNPPSec40880", "edtNPPProjPool", "edtNPP3", "edtNPPNonComLoss"},
                       {"NPPIncAdj", "NPPIncDep", "NPPExpAdj", "NPPExpDep"},
                       "txtTotal2"};

} // namespace Qn11_06Unit

class TQ11_06 : public TQuestionScreen {
public:
    explicit TQ11_06(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn11_06Unit;
        using namespace BusinessItem;
        BuildForm(Heading);
        AddAmountTable(*this, Totals);
        AddAmountTable(*this, Lines);
        BuildInto(this, Notes);
        for (const char* name : {"edtPPHidden", "edtNPPHidden"}) {
            Control<QWidget>(name)->setVisible(false);
            Control<QWidget>(name)->setEnabled(false);
        }
        for (const char* name : {"edtPPIncome", "edtNPPIncome", "edtPPExpenses", "edtNPPExpenses", "txtTotal1", "txtTotal2"})
            Control<TTaxEdit>(name)->setReadOnly(true);
        for (const bool pp : {true, false}) {
            // The last argument is true on this page, while the income page passes false for its
            // own worksheet boxes.
            GuardWorksheetBox(Control<TTaxEdit>(pp ? "edtPPProjPool" : "edtNPPProjPool"), WorksheetOnlyMessage(false, pp, true));
            for (const char* name : pp ? std::array{"PPIncDep", "PPExpDep"} : std::array{"NPPIncDep", "NPPExpDep"})
                GuardWorksheetBox(Control<TTaxEdit>(name), WorksheetOnlyMessage(true, pp, true));
        }
        OnClick("btnPPProjPool", [] { OpenProjectPoolQuestion(true); });
        OnClick("btnNPPProjPool", [] { OpenProjectPoolQuestion(false); });
        for (const char* name : {"btnPPIncDep", "btnPPExpDep"})
            OnClick(name, [] { OpenDepreciationSummary(true); });
        for (const char* name : {"btnNPPIncDep", "btnNPPExpDep"})
            OnClick(name, [] { OpenDepreciationSummary(false); });
        for (TTaxEdit* box : findChildren<TTaxEdit*>()) {
            // Recompute writes the net boxes, so listening to them would call it again from
            // within.
            if (box->objectName().startsWith(QLatin1String("txtTotal")))
                continue;
            // The box is passed along because Recompute may have to shorten the text that was just
            // typed into it.
            connect(box, &QLineEdit::textChanged, this, [this, box] { Recompute(box); });
        }
    }

    void FormCreate(QObject*)
    {
        // Raised again here, so that a form that has been shown before also stays quiet until
        // FormShow has filled it.
        fIsLoading = true;
        // Comes before FormShow, which reads the income and expense totals from the stored fields.
        CalcHooks().CalcTotals();
    }

    void FormShow(QObject*)
    {
        using namespace Qn11_06Unit;
        // Used while the loading flag is still up, so the four boxes can be filled without a
        // Recompute after each one.
        const auto show = [this](const char* name, int field) {
            Control<TTaxEdit>(name)->setText(QString::number(GetFieldVal(field, true), 'f', 0));
        };
        show("edtPPIncome", 299);
        show("edtNPPIncome", 300);
        show("edtPPExpenses", 349);
        show("edtNPPExpenses", 350);
        fIsLoading = false;
        // Null means that no single box was changed: the minus sign handling is skipped and both
        // columns are worked out.
        Recompute(nullptr);
        // Back returns to the expenses page, whatever depreciation pages were visited.
        while (HistoryList.Count() > 0) {
            // With the expenses page followed by two depreciation pages in the list, both are
            // taken off and the loop stops at 1708. It also stops when the current page is on top.
            const int top = HistoryList.GetCurrentPageIdx();
            if (top == ExpensesPage || top == Global::PageIndex())
                break;
            // The loop depends on this call taking an entry off the list; if 1708 is not in it, an
            // empty list ends the loop.
            HistoryList.GoBackScreen(0);
        }
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn11_06Unit;
        using BusinessItem::BoxAmount;
        // The net amount alone is not enough: NPP income of 5000 and expenses of 5000 leave 0, yet
        // the split page must still follow.
        const bool anyNPP = BoxAmount(Control<TTaxEdit>("txtTotal2")) != 0
                            || BoxAmount(Control<TTaxEdit>("edtNPPIncome")) != 0
                            || BoxAmount(Control<TTaxEdit>("edtNPPExpenses")) != 0;
        if (anyNPP) {
            Global::SetQuestionAndScreen(CurrentQuestion, NPPSplitScreen);
            return;
        }
        // Reached when no NPP amount is left. On the way to the split page these fields keep what
        // they hold.
        ClearFields({2921, 2922, 2923}, false);
        SetTarget(NextScreen);
    }

private:
    void Recompute(TTaxEdit* changed)
    {
        using namespace Qn11_06Unit;
        using BusinessItem::BoxAmount;
        if (fIsLoading)
            return;
        if (changed) {
            // A minus sign typed after the digits starts the amount afresh.
            const QString text = changed->text();
            // The search starts at the second character, so a leading minus is left alone: "-500"
            // finds nothing, while "12-7" finds position 2 and becomes "-7".
            const int minus = text.indexOf(QLatin1Char('-'), 1);
            if (minus > 0) {
                changed->setText(text.mid(minus));
                return; // the shortened text comes back through the change signal
            }
        }
        // Both columns are worked out again whichever box changed, since the caller does not say
        // which side it belongs to.
        for (const TColumnNames* column : {&PP, &NPP}) {
            // Income 90000 less expenses 60000 and deductions of 2000 leaves 28000; adjustments of
            // 500 and -1500 then bring the net amount to 27000.
            double net = BoxAmount(Control<TTaxEdit>(column->income)) - BoxAmount(Control<TTaxEdit>(column->expenses));
            for (const char* name : column->deductions)
                net -= BoxAmount(Control<TTaxEdit>(name));
            for (const char* name : column->adjustments)
                net += BoxAmount(Control<TTaxEdit>(name));
            Control<TTaxEdit>(column->net)->setText(QString::number(net, 'f', 0));
        }
    }

    bool fIsLoading = true;
};

// Unlike the other two pages, this one registers no StoreControls; its net amounts sit in boxes
// tagged 163 and 164.
QARN_REGISTER_SCREEN(Qn11_06, TQ11_06, QARN_SCREEN_HANDLER(TQ11_06, FormCreate), QARN_SCREEN_HANDLER(TQ11_06, FormShow),
                     QARN_SCREEN_HANDLER(TQ11_06, UserYesNo))
