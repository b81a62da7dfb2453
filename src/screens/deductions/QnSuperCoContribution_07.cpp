// Page 7806: the deductions of the joint income group entered on page 7805, split into
// deductions relating to jointly earned non-business and business income. The list
// beside it switches groups but never makes or deletes one.
#include "screens/deductions/SuperCoWorksheetPage.h"

#include "Morvik/TaxEdit.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QListWidget>

namespace QnSuperCoContribution_07Unit {

using T = TSuperCoContributionsCalc;

// Read once in ChildFormCreate as a group number counted from 1, to choose which joint income
// group the page opens on.
constexpr int SelectedGroupField = 2843;
// Row constants are positions in Rows, counted from 0: the foreign source line is the fourth entry
// and the low-value pool the eighth. Inserting or moving a row means changing them too, or the
// special cases below act on another deduction.
constexpr int LowValuePoolRow = 7;
constexpr int ForeignSourceRow = 3;
// The foreign source row's business field, which no box writes.
constexpr int ForeignSourceBusinessField = 733;

// The first number after the name is the row's non-business field and the second its business
// field. A row with no second number reports 0 from Field(row, 1), which the totals below test
// before adding. Interest, for instance, totals field 723 alone, while forestry totals 728 and
// 734.
const TSuperCoRow Rows[] = {
    {"Interest deductions", &T::KKK, "Interest", 723},
    {"Dividend deductions", &T::LLL, "Dividends", 724},
    {"Other deductions relating to distribution (trust distributions only)", &T::MMM, "Trusts", 725, 0, 10},
    {"Foreign source income deductions", &T::ADA, "ForeignSource", 726},
    {"Rent", &T::OOO, "Rent", 727},
    {"Forestry managed investment scheme deduction", &T::SSS, "Forestry", 728, 734},
    {"Other deductions", &T::RRR, "Other", 729, 735},
    {"Low-value pool deduction", &T::AEA, "LowValuePool", 730},
    {"Cost of managing tax affairs", &T::AGA, "ManagingCost", 731, 737},
};

// Holds the same nine amounts as Rows, in the same order. SetUpPage passes it to
// LoadReturnAmounts, so a deduction added to Rows needs its amount here as well.
const TSuperCoWorksheetPage::TAmount Seen[] = {&T::KKK, &T::LLL, &T::MMM, &T::ADA, &T::OOO,
                                               &T::SSS, &T::RRR, &T::AEA, &T::AGA};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter this joint income group's share of each deduction shown on your tax return."},
    {.kind = TCtl::Edit,
     .name = "edGroupName",
     .tag = WorksheetTitleField,
     .field = dtString,
     .text = "Joint income group name",
     .maxLength = 76},
};

} // namespace QnSuperCoContribution_07Unit

// ChildFormCreate connects the page to the navigator list and opens a group, then FormShow loads
// the return amounts that act as limits. Leaving a box stores the worksheet and compares the
// amounts with those limits. CheckValid repeats the comparison over every group before the user
// may go forward. A click in the list passes through ListClick, which can stop it, and then
// AfterListClick, which sets the page up again for the chosen group.
class TQSuperCoContribution_07 : public TSuperCoWorksheetPage {
public:
    explicit TQSuperCoContribution_07(QWidget* owner) : TSuperCoWorksheetPage(owner)
    {
        using namespace QnSuperCoContribution_07Unit;
        BuildForm(Controls);
        // The name is shown here to tell the user which group is open; it cannot be edited on this
        // page.
        Control<TTaxEdit>("edGroupName")->DoSetReadOnly(true, false);
        BuildTable(Rows,
                   {QStringLiteral("Deductions shown on your tax return"),
                    QStringLiteral("Deductions relating to jointly earned non-business income"),
                    QStringLiteral("Deductions relating to jointly earned business income")},
                   "edJointInv", "edJointBus");
        // Each handler keeps its own box and row, so one routine serves the whole table. The
        // low-value pool box gets no exit handler, and its total is compared with the return when
        // CheckValid runs.
        for (TTaxEdit* box : Table().Entries()) {
            const int row = Table().RowOf(box);
            if (row != LowValuePoolRow)
                box->OnExit = [this, box, row](QObject*) { DeductionBoxExit(box, row); };
        }
        // The lambda captures nothing, so recalculating the totals touches no member of a page
        // that is being destroyed.
        OnDestroy = [](QObject*) { SCCCalcTotals(); };
    }

    // Without a host nothing is set up. Without a navigator pane the worksheet is still prepared,
    // but no list events are connected and no stored group is reopened.
    void ChildFormCreate(QObject*)
    {
        using namespace QnSuperCoContribution_07Unit;
        TInterviewForm* host = Host();
        if (!host)
            return;
        TNavNEWStyleWSForm* pane = host->GetWSNavForm();
        if (pane) {
            // The pane keeps these callbacks and may call them after the page is gone. The
            // QPointer then reads as null, so a click is answered with false and the follow-up
            // does nothing, where a plain this would dangle.
            const QPointer<TQSuperCoContribution_07> self(this);
            pane->InitialiseEvents(
                nullptr, nullptr, nullptr, nullptr, nullptr,
                [self](bool& continueClick) { continueClick = self && self->ListClick(); },
                [self] {
                    if (self)
                        self->AfterListClick();
                },
                SelectHook(), true);
        }
        host->PrepareWorksheet(SuperCoJointKind);
        if (!pane)
            return;
        pane->ShowWorkSheetButtons(false, false, false, true);
        // The stored number may be 0 or may exceed the present number of groups. With three
        // groups, 1 to 3 are opened and 0 or 4 is ignored, leaving whatever PrepareWorksheet set
        // up.
        const int group = int(GetFieldVal(SelectedGroupField));
        if (group >= 1 && group <= WorkSheetRecCount(SuperCoJointKind))
            host->PrepareSpecificWorksheet(SuperCoJointKind, int16_t(group), false, true);
    }

    void FormShow(QObject*)
    {
        // Lets the over-total message appear again each time the page is shown.
        fWarned = false;
        SetUpPage();
    }

    // CheckValid installs this as the yes/no handler once all its tests have passed.
    void UserYesNo(QObject*)
    {
        BindLeaveCheck();
        SetTarget(NextScreen);
    }

    void CheckValid(QObject*, TCloseAction&) override
    {
        // The tests apply to forward moves; in other directions the user may leave with blank or
        // excessive amounts.
        if (!LeavingForward())
            return;
        // Blanks are looked for column by column, so an empty non-business box is reported before
        // an empty business box in a higher row.
        if (TTaxEdit* blank = FirstBlank(Table().EntriesByColumn())) {
            Refuse(GetSCCMustEnterExpensesAmountMsg(), blank);
            return;
        }
        // Stored before the loop below, because RowTotal adds up worksheet fields and not the
        // boxes on screen. Without this the open group's latest amounts could be missing from the
        // totals.
        if (Host())
            Host()->StoreInterviewWorksheet(true);
        for (TTaxEdit* box : Table().EntriesByColumn()) {
            const int row = Table().RowOf(box);
            // Equality passes: with 500 on the return, groups adding up to 500 are accepted and
            // 501 is refused. Boxes that take no entry are skipped, so the refusal points at one
            // the user can correct.
            if (TSuperCoAmountTable::Enterable(box) && Table().Amount(Fresh(), row) < RowTotal(row)) {
                Refuse(GetSCCTotalAmountExceedMsg(), box);
                return;
            }
        }
        SetYesNoHandler(&TQSuperCoContribution_07::UserYesNo);
    }

private:
    // Shared by the first showing and by each change of group. The amounts are loaded first, since
    // the box states are derived from them.
    void SetUpPage()
    {
        LoadReturnAmounts(QnSuperCoContribution_07Unit::Seen);
        Table().ApplyReturnStates(true);
    }

    // The row's fields totalled over every group.
    double RowTotal(int row) const
    {
        using namespace QnSuperCoContribution_07Unit;
        double total = SuperCoJointTotal(Table().Field(row, 0));
        if (Table().Field(row, 1) != 0)
            total += SuperCoJointTotal(Table().Field(row, 1));
        // Rows gives the foreign source line no second field, so its total is field 726 from the
        // table plus this one added by hand.
        if (row == ForeignSourceRow)
            total += SuperCoJointTotal(ForeignSourceBusinessField);
        return total;
    }

    // Makes two comparisons with the return amount: first this group's two columns, then the row's
    // total over the groups. The worksheet is stored between them so that the second sees what was
    // just typed. A blank box skips the first comparison but is still stored and totalled.
    void DeductionBoxExit(TTaxEdit* box, int row)
    {
        const double limit = Table().Amount(Fresh(), row);
        if (!TSuperCoAmountTable::Blank(box)) {
            double entered = 0;
            for (int column = 0; column < 2; ++column)
                entered += TSuperCoAmountTable::Value(Table().Entry(row, column));
            // With a limit of 1,000, entries of 600 and 500 make 1,100 and bring up the message.
            // There is no return here: the amounts are still stored and go on to the second
            // comparison.
            if (entered > limit) {
                MessageDlg(GetSCCAmountExceedMsg(), mtInformation, mbOK, 0);
                box->PreventExit();
            }
        }
        if (Host())
            Host()->StoreInterviewWorksheet(true);
        double total = SuperCoJointTotal(Table().Field(row, 0));
        if (Table().Field(row, 1) != 0)
            total += SuperCoJointTotal(Table().Field(row, 1));
        // The flag is set before the dialog opens, so another box exit while it is showing cannot
        // raise the same message twice.
        if (limit < total && !fWarned) {
            fWarned = true;
            MessageDlg(GetSCCTotalAmountExceedMsg(), mtInformation, mbOK, 0);
            box->PreventExit();
        }
    }

    // Returns false to cancel the click in the navigator list, which keeps the user on a group
    // that still has a blank box.
    bool ListClick()
    {
        // While a message is already on screen the blank test is skipped and the click goes
        // through, so no second message is stacked on the first.
        if (!TMessageDialogs::IsShowingMessageDialog()) {
            if (TTaxEdit* blank = FirstBlank(Table().EntriesByColumn())) {
                Refuse(GetSCCMustEnterExpensesAmountMsg(), blank);
                return false;
            }
        }
        return true;
    }

    // Another group may now fill the boxes, so the leave check is bound again and the limits and
    // box states are renewed.
    void AfterListClick()
    {
        BindLeaveCheck();
        SetUpPage();
    }

    // Cleared in FormShow but not on a change of group, so the over-total message appears at most
    // once per showing. CheckValid ignores the flag and refuses an excessive total each time.
    bool fWarned = false;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_07, TQSuperCoContribution_07,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_07, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_07, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_07, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_07, CheckValid))
