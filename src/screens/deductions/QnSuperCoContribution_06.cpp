// Page 7805: the income of one joint income group (worksheet kind 2023), split into
// jointly earned income that is not from employment or business and income from
// business, against the amounts of the return. The worksheet list beside it makes and
// deletes groups; its hooks refuse a change while the open group is unfinished.
#include "screens/deductions/SuperCoWorksheetPage.h"

#include "Morvik/TaxEdit.h"
#include "calc/CalcFieldQueries.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QListWidget>

namespace QnSuperCoContribution_06Unit {

using T = TSuperCoContributionsCalc;

constexpr int ReviewedField = 746;
constexpr int SelectedGroupField = 2843;
constexpr int DeductionsPage = 7806;
constexpr int SolelyEarnedIncomePage = 7809;
constexpr int SolelyEarnedDeductionsPage = 7810;
// Zero-based position of "Distributions from trusts" in Rows, to be kept in step with that table.
// The row gets no exit check, and its first box receives the focus when CheckJointIncome refuses.
constexpr int TrustsRow = 2;

// A row ties a label and an amount of the return to the worksheet fields of its boxes. Forestry
// and other income have a field for each of the two columns, for example 719 and 721, where the
// other rows give one field.
const TSuperCoRow Rows[] = {
    {"Gross interest", &T::AAA, "Interest", 711, 0, 9},
    {"Dividends", &T::BBB, "Dividends", 712, 0, 9},
    {"Distributions from trusts", &T::CCC, "Trusts", 713, 0, 10, true},
    {"Foreign entities", &T::DDD, "ForeignEntities", 714},
    {"Foreign source income", &T::EEE, "ForeignSource", 715},
    {"Gross rent", &T::FFF, "Rent", 717},
    {"Bonuses from life insurance companies and friendly societies", &T::GGG, "Bonuses", 718},
    {"Forestry managed investment scheme income", &T::HHH, "Forestry", 719, 721},
    {"Other income", &T::JJJ, "OtherIncome", 720, 722},
};

// The return amounts handed to LoadReturnAmounts. ABA is among them although no row of the table
// shows it.
const TSuperCoWorksheetPage::TAmount Seen[] = {&T::AAA, &T::ABA, &T::BBB, &T::CCC, &T::DDD,
                                               &T::EEE, &T::FFF, &T::GGG, &T::HHH, &T::JJJ};

// The fields whose totals over all groups the return amounts must cover.
const int TotalFields[] = {711, 712, 714, 715, 717, 718, 719, 720, 721, 722};
// A value in one of these means that the group already has deductions, which turns on the
// comparison in CheckTotals.
const int DeductionFields[] = {723, 724, 725, 726, 727, 728, 729, 730, 731, 734, 735, 736, 737};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter this joint income group's share of each income amount shown on your tax return. Use the "
             "Existing worksheets list to add another group or to review one."},
    {.kind = TCtl::Edit,
     .name = "edGroupName",
     .tag = WorksheetTitleField,
     .field = dtString,
     .text = "Joint income group name",
     .validChars = "A..Z,a..z,0..9,-, ,'",
     .maxLength = 76},
    // The group has been reviewed: ticked by the page, never by the user. Bound, so that
    // the mark alone does not make an untouched group data.
    {.kind = TCtl::Check, .name = "cbReviewed", .tag = ReviewedField, .field = dtCheckBox},
};

const QString NameMessage = QStringLiteral("You must enter a name for the Joint income group.");
const QString UnfinishedMessage =
    QStringLiteral("You must complete the Joint income group worksheet for income on this screen and deductions on "
                   "the next screen before selecting another.");
const QString EmptyAlert = QStringLiteral(
    "If you have a Joint income group that does not have income but does have deductions, you still need to enter "
    "Joint income group name at this screen. If income amount is zero, enter '0'.\n\nIf you do not want to enter a "
    "new Joint income group, select 'Next'.");
const QString DeleteQuestion = QStringLiteral(
    "Are you sure you want to delete the selected worksheet? If you delete this worksheet, any linked deductions for "
    "this joint income group you have entered on the next screen will also be deleted.");

// Gives an empty string when the worksheet has no title cell, so such a worksheet does not match
// the placeholder name in DeleteUnnamedWorksheets.
QString StoredName(int number)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(SuperCoJointKind, number, WorksheetTitleField);
    return cell ? GetDataRecStr(*cell) : QString();
}

} // namespace QnSuperCoContribution_06Unit

// ChildFormCreate prepares the list and its hooks, and FormShow loads the open group. From then on
// a group is left either through CheckValid, when the page is left, or through ListClick and
// BeforeNewClick, when another group is picked or added. These share the checks on blanks, name
// and capital gains.
class TQSuperCoContribution_06 : public TSuperCoWorksheetPage {
public:
    explicit TQSuperCoContribution_06(QWidget* owner) : TSuperCoWorksheetPage(owner)
    {
        using namespace QnSuperCoContribution_06Unit;
        BuildForm(Controls);
        // The box stays on the form, because SetUpPage ticks it, but the user has no use for it.
        Control<QWidget>("cbReviewed")->hide();
        BuildTable(Rows,
                   {QStringLiteral("Gross amount of income on your tax return"),
                    QStringLiteral("Jointly earned income that is not from employment or business"),
                    QStringLiteral("Jointly earned income from business")},
                   "edJointInv", "edJointBus");
        for (TTaxEdit* box : Table().Entries()) {
            const int row = Table().RowOf(box);
            // Box and row are captured by value, since the handler runs long after this loop has
            // ended. The trusts row is left out, so its boxes are not held to the return amount on
            // exit.
            if (row != TrustsRow)
                box->OnExit = [this, box, row](QObject*) { IncomeBoxExit(box, row); };
        }
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
    }

    void ChildFormCreate(QObject*)
    {
        using namespace QnSuperCoContribution_06Unit;
        // The page the user came from decides whether a new group is started, and whether the New
        // button is offered.
        const int from = HistoryList.GetCurrentPageIdx();
        const bool generate = from == SuperCoItem::JointGroupPage || from == SuperCoItem::AnotherJointGroupPage;
        fAllowNew = from == SolelyEarnedIncomePage || from == SolelyEarnedDeductionsPage;
        TInterviewForm* host = Host();
        if (!host)
            return;
        // The hooks and the New button first, so that the list is filled without the
        // old-style create entry.
        TNavNEWStyleWSForm* pane = host->GetWSNavForm();
        if (pane)
            InstallHooks(pane);
        host->PrepareWorksheet(SuperCoJointKind);
        if (!pane)
            return;
        // Coming from the question pages means another group is wanted. If the list already ends
        // in a new, unnamed entry, the third argument is off and that entry serves.
        if (generate) {
            const bool lastIsNew = LastEntryIsNew(pane);
            pane->ShowWorkSheetButtons(true, false, !lastIsNew, true);
            fNewWorksheet = true;
        } else {
            pane->ShowWorkSheetButtons(true, fAllowNew, false, true);
            // Otherwise the first group is opened, unless it is the current one already. List rows
            // count from 0 and worksheets from 1, so row 0 is worksheet 1.
            if (pane->WorkSheetsListBox->count() > 0 && pane->WorkSheetsListBox->currentRow() != 0)
                host->PrepareSpecificWorksheet(SuperCoJointKind, 1, false, true);
        }
        // Stored as a worksheet number: row 2 gives 3, and a list without a selection (row -1)
        // gives 0.
        SetFieldVal(SelectedGroupField, pane->WorkSheetsListBox->currentRow() + 1);
    }

    void FormShow(QObject*)
    {
        using namespace QnSuperCoContribution_06Unit;
        TNavNEWStyleWSForm* pane = Host() ? Host()->GetWSNavForm() : nullptr;
        // ListClick later looks at this entry to see whether the group open at the start still has
        // its placeholder name. Without a list it is -1, which switches that test off.
        fSelectedAtShow = pane ? pane->WorkSheetsListBox->currentRow() : -1;
        // Both flags start afresh at each show, so the empty-page alert appears once per visit and
        // one empty worksheet can be deleted.
        fAlertShown = false;
        fDeleted = false;
        SetUpPage();
        // The placeholder must not stay in the box, because NameEntered would take it for a name
        // given by the user.
        if (NameBox()->text() == TNavNEWStyleWSForm::NewWorksheetText)
            NameBox()->clear();
    }

    void UserYesNo(QObject*)
    {
        BindLeaveCheck();
        // Disabled boxes are ignored here, unlike in CheckValid. A page whose amounts stand only
        // in disabled boxes therefore counts as empty and leads to the question about another
        // group.
        const bool empty = !NameEntered() && EnabledIncomeBlank();
        SetTarget(empty ? SuperCoItem::AnotherJointGroupPage : NextScreen);
    }

    void CheckValid(QObject*, TCloseAction&) override
    {
        using namespace QnSuperCoContribution_06Unit;
        // The checks below, and the storing and deleting after them, apply to moving forward only.
        if (!LeavingForward())
            return;
        if (!CheckJointIncome())
            return;
        // All the boxes count here, including disabled ones, so a worksheet with an amount
        // anywhere is not deleted as empty.
        const bool empty = !NameEntered() && AllIncomeBlank();
        // The first try to move on from an empty page shows the alert and stays. The second finds
        // fAlertShown set and goes on to the deletion below.
        if (empty && !fAlertShown) {
            fAlertShown = true;
            RefuseLeave(EmptyAlert);
            return;
        }
        if (empty && fAlertShown && !fDeleted && WorkSheetRecCount(SuperCoJointKind) > 0) {
            // The open worksheet is the empty one, whichever place it has in the list.
            fDeleted = true;
            if (Host())
                Host()->DeleteInterviewWorkSheet(SuperCoJointKind, OpenWorksheetNo);
        } else if (!empty) {
            // The order gives one message at a time: a named group with a blank box, then amounts
            // without a name, then totals above the return.
            if (!CheckBlankIncome() || !CheckName() || !CheckTotals())
                return;
        }
        SetYesNoHandler(&TQSuperCoContribution_06::UserYesNo);
        Table().ClearReturnBoxes();
        // An empty worksheet was dealt with above and must not be stored again.
        if (Host() && !empty)
            Host()->StoreInterviewWorksheet(true);
        // Runs after the store, so a name just typed has replaced the placeholder and the group is
        // not swept away with the unnamed ones.
        DeleteUnnamedWorksheets();
        fNewWorksheet = false;
    }

private:
    TTaxEdit* NameBox() const { return Control<TTaxEdit>("edGroupName"); }
    bool NameEntered() const { return !NameBox()->text().trimmed().isEmpty(); }

    // The income boxes in the order the blank test visits them.
    QList<TTaxEdit*> IncomeBoxes() const { return Table().EntriesByColumn(); }
    bool AllIncomeBlank() const
    {
        for (TTaxEdit* box : IncomeBoxes())
            if (!TSuperCoAmountTable::Blank(box))
                return false;
        return true;
    }
    bool EnabledIncomeBlank() const
    {
        // An amount in a disabled box does not count, because the user cannot change it.
        for (TTaxEdit* box : IncomeBoxes())
            if (box->isEnabled() && !TSuperCoAmountTable::Blank(box))
                return false;
        return true;
    }

    void SetUpPage()
    {
        using namespace QnSuperCoContribution_06Unit;
        // The return amounts are loaded first, since the states applied to the boxes next depend
        // on them.
        LoadReturnAmounts(Seen);
        Table().ApplyReturnStates(false);
        SetFieldChecked(ReviewedField);
        // The field and its bound box are both ticked, so the two agree when the controls are
        // stored.
        Control<QAbstractButton>("cbReviewed")->setChecked(true);
    }

    void IncomeBoxExit(TTaxEdit* box, int row)
    {
        if (Host())
            Host()->StoreInterviewWorksheet(true);
        // Compares the box with the return amount of its own row. Totals over several groups are
        // left to CheckTotals.
        HoldWhenAbove(box, Table().Amount(Fresh(), row));
    }

    // The non-employment income entered plus the return's capital gains is not below 0;
    // false after refusing.
    bool CheckJointIncome()
    {
        using namespace QnSuperCoContribution_06Unit;
        // An empty capital gains field counts as 0. With gains of 500, first-column amounts adding
        // up to -700 give -200 and are refused, while -500 gives 0 and passes. The business column
        // takes no part.
        double sum = IsNULL(TotalCurrentYearCapitalGainsField) ? 0 : GetFieldVal(TotalCurrentYearCapitalGainsField, true);
        for (int row = 0; row < Table().Count(); ++row)
            sum += TSuperCoAmountTable::Value(Table().Entry(row, 0));
        if (sum >= 0)
            return true;
        // The focus goes to the trusts box whichever row brought the sum below 0.
        Refuse(GetSCCIncomeJointNotFromEmploymentValidationMsg(), Table().Entry(TrustsRow, 0));
        return false;
    }
    bool CheckBlankIncome()
    {
        // A group without a name passes here. CheckName catches it if it holds amounts.
        if (!NameEntered())
            return true;
        TTaxEdit* blank = FirstBlank(IncomeBoxes());
        if (!blank)
            return true;
        Refuse(GetSCCMustEnterIncomeAmountMsg(), blank);
        return false;
    }
    bool CheckName()
    {
        // A wholly blank page needs no name, so the message is kept for amounts entered without
        // one.
        if (NameEntered() || AllIncomeBlank())
            return true;
        RefuseLeave(QnSuperCoContribution_06Unit::NameMessage, NameBox());
        return false;
    }
    // Once the group holds deductions, the return amounts must cover every group's income.
    bool CheckTotals()
    {
        using namespace QnSuperCoContribution_06Unit;
        bool hasDeductions = false;
        for (int field : DeductionFields)
            hasDeductions = hasDeductions || !IsNULL(field);
        if (!hasDeductions)
            return true;
        // The open group must be stored first, because the totals below are meant to cover the
        // amounts now in the boxes too.
        if (Host())
            Host()->StoreInterviewWorksheet(true);
        // Field 713 is not in TotalFields, so the trusts row is not compared with its return
        // amount here.
        for (int field : TotalFields) {
            for (int row = 0; row < Table().Count(); ++row) {
                for (int column = 0; column < 2; ++column) {
                    if (Table().Field(row, column) != field)
                        continue;
                    TTaxEdit* box = Table().Entry(row, column);
                    // Equal amounts pass. With 1,000 on the return, groups of 600 and 400 are
                    // accepted, while 600 and 500 make 1,100 and are refused at this group's box.
                    // Boxes that cannot be entered are skipped, as the user could not correct
                    // them.
                    if (TSuperCoAmountTable::Enterable(box) && Table().Amount(Fresh(), row) < SuperCoJointTotal(field)) {
                        Refuse(GetSCCTotalAmountExceedMsg(), box);
                        return false;
                    }
                }
            }
        }
        return true;
    }

    void DeleteUnnamedWorksheets()
    {
        using namespace QnSuperCoContribution_06Unit;
        // Counts down, because deleting a worksheet moves the later ones up. Counting up with 2
        // and 3 both unnamed would delete 2, turn 3 into 2 and pass it by.
        for (int number = WorkSheetRecCount(SuperCoJointKind); number >= 1; --number)
            if (StoredName(number) == TNavNEWStyleWSForm::NewWorksheetText)
                DeleteWorksheet(SuperCoJointKind, number);
    }

    // The worksheet list's hooks ---------------------------------------------------------

    static bool LastEntryIsNew(TNavNEWStyleWSForm* pane)
    {
        const int count = pane->WorkSheetsListBox->count();
        // The count is tested first, so an empty list does not lead to reading the text of a null
        // item.
        return count > 0 && pane->WorkSheetsListBox->item(count - 1)->text() == TNavNEWStyleWSForm::NewWorksheetText;
    }

    void InstallHooks(TNavNEWStyleWSForm* pane)
    {
        // The hooks are handed to the list and may be called after this page is gone. The QPointer
        // is null by then: the hooks that ask permission answer false and the others do nothing.
        const QPointer<TQSuperCoContribution_06> self(this);
        pane->InitialiseEvents(
            nullptr,
            [self](int, int, bool& continueDel) {
                continueDel = self && self->DeleteMessage();
            },
            nullptr,
            [self](int, int) {
                if (self)
                    self->AfterDelete();
            },
            [self](int, int, bool& allowed) { allowed = self && self->BeforeNewClick(); },
            [self](bool& continueClick) { continueClick = self && self->ListClick(); },
            [self] {
                if (self)
                    self->AfterListClick();
            },
            SelectHook(), true);
    }

    TNavNEWStyleWSForm* Pane() const { return Host() ? Host()->GetWSNavForm() : nullptr; }

    bool DeleteMessage()
    {
        // Closing the box in any way other than Yes keeps the worksheet.
        return qarnMessageDlg(QnSuperCoContribution_06Unit::DeleteQuestion, mtConfirmation, mbYesNo, 0,
                              QStringLiteral("Qarn 2015")) == mrYes;
    }

    void AfterDelete()
    {
        TNavNEWStyleWSForm* pane = Pane();
        // While groups remain, the page stays usable. Once the last is gone, the boxes are
        // disabled and creating becomes the one action left in the list, until BeforeNewClick
        // opens them again.
        if (!pane || WorkSheetRecCount(SuperCoJointKind) > 0)
            return;
        NameBox()->DoSetEnabled(false, true);
        for (TTaxEdit* box : Table().Entries())
            box->DoSetEnabled(false, true);
        pane->SetAllowCreate(true);
        pane->SetAllowDelete(false);
        fNewWorksheet = false;
    }

    bool BeforeNewClick()
    {
        using namespace QnSuperCoContribution_06Unit;
        TNavNEWStyleWSForm* pane = Pane();
        if (!pane)
            return false;
        // The number the new group will take: with two entries in the list it is 3.
        const int afterLast = pane->WorkSheetsListBox->count() + 1;
        if (NameEntered()) {
            // A named group must be complete before another is started, and the focus goes to its
            // first blank box.
            if (TTaxEdit* blank = FirstBlank(IncomeBoxes())) {
                Refuse(GetSCCMustEnterIncomeAmountMsg(), blank);
                return false;
            }
        }
        // With no worksheet in the store there is no group to name, so this test is skipped and
        // the first one can be made.
        if (WorkSheetRecCount(SuperCoJointKind) > 0 && !NameEntered() && !AllIncomeBlank()) {
            SetFieldVal(SelectedGroupField, afterLast);
            RefuseLeave(NameMessage, NameBox());
            return false;
        }
        if (!CheckJointIncome())
            return false;
        // One unfinished group at a time: a list that still ends in a placeholder entry refuses a
        // further one.
        if (LastEntryIsNew(pane)) {
            SetFieldVal(SelectedGroupField, afterLast);
            RefuseLeave(UnfinishedMessage);
            return false;
        }
        fNewWorksheet = true;
        // Undoes the state left by AfterDelete: deleting is allowed again, and creating is barred
        // while the new group is open.
        pane->SetAllowDelete(true);
        pane->SetAllowCreate(false);
        NameBox()->DoSetEnabled(true, false);
        // The boxes are opened before SetUpPage, which then applies the states that follow from
        // the return amounts. The other way round, this loop would override them.
        for (TTaxEdit* box : Table().Entries())
            TSuperCoAmountTable::SetWritable(box, true);
        SetUpPage();
        SetFieldVal(SelectedGroupField, afterLast);
        return true;
    }

    bool ListClick()
    {
        using namespace QnSuperCoContribution_06Unit;
        // A click that arrives while a message is open is refused, so no second message is stacked
        // on the first.
        if (TMessageDialogs::IsShowingMessageDialog())
            return false;
        // The leave check stays in its slot: the selection hook takes it out while the
        // worksheet changes, so a refused pick keeps it.
        if (NameEntered()) {
            if (TTaxEdit* blank = FirstBlank(IncomeBoxes())) {
                Refuse(GetSCCMustEnterIncomeAmountMsg(), blank);
                return false;
            }
        }
        // Unlike BeforeNewClick, this does not look at the number of worksheets: amounts without a
        // name keep the user on the group.
        if (!NameEntered() && !AllIncomeBlank()) {
            RefuseLeave(NameMessage, NameBox());
            return false;
        }
        if (!CheckJointIncome())
            return false;
        TNavNEWStyleWSForm* pane = Pane();
        // Refuses when a new group was started, the entry selected at show still has its
        // placeholder name, the list still ends in one, and something has been entered. A page
        // left wholly blank may be left for another group. The index is tested before item(),
        // which returns null outside the list.
        if (fNewWorksheet && pane && fSelectedAtShow >= 0 && fSelectedAtShow < pane->WorkSheetsListBox->count()
            && pane->WorkSheetsListBox->item(fSelectedAtShow)->text() == TNavNEWStyleWSForm::NewWorksheetText
            && LastEntryIsNew(pane) && !(AllIncomeBlank() && !NameEntered())) {
            RefuseLeave(UnfinishedMessage);
            return false;
        }
        // Done once the change is accepted, so a refused click leaves the return amounts on view.
        Table().ClearReturnBoxes();
        return true;
    }

    void AfterListClick()
    {
        using namespace QnSuperCoContribution_06Unit;
        TNavNEWStyleWSForm* pane = Pane();
        if (!pane)
            return;
        // The list has moved by now, so this is the row of the newly opened group.
        const int row = pane->WorkSheetsListBox->currentRow();
        // A new last entry can arrive with a numbered default name, "Worksheet No 3" for row 2. It
        // is cleared like the placeholder, so that the user has to give a real name.
        if (row >= 0 && row == pane->WorkSheetsListBox->count() - 1 && LastEntryIsNew(pane)
            && NameBox()->text() == QStringLiteral("Worksheet No %1").arg(row + 1))
            NameBox()->clear();
        SetFieldVal(SelectedGroupField, row + 1);
        BindLeaveCheck();
        // The new group has its own amounts and reviewed mark, so the page is set up again as at
        // show.
        SetUpPage();
    }

    // The host has stored and closed the worksheet by now.
    void ChildFormDestroy() { SCCCalcTotals(); }

    // True when the user came from one of the two solely earned pages. ChildFormCreate passes it
    // on to the list's buttons.
    bool fAllowNew = false;
    // Set when a group is started, on arrival or by New, and cleared once the page is left forward
    // or the last group is deleted. ListClick applies its unfinished test while it is set.
    bool fNewWorksheet = false;
    bool fAlertShown = false;
    // Stops a repeated leave check from deleting a second worksheet in the same visit.
    bool fDeleted = false;
    int fSelectedAtShow = -1;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_06, TQSuperCoContribution_06,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_06, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_06, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_06, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_06, CheckValid))
