// Page 4605: the private health insurance policies, one row per statement line. The
// rules live in HealthPolicyRules; this screen shows their result, keeps the unique ids
// and the typed rows' defaults, and stores the sums.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/PrefilledGridRows.h"
#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "core/TaxpayerPredicates.h"
#include "validation/HealthPolicyRules.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "screens/deductions/WorkExpenseTable.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnPrivateHealthInsurance_03Unit {

using namespace HealthPolicy;

// Collects policy rows in a grid bound to field 2906, has CheckPolicies judge them and moves on to
// page 4606 or 7601. While the user edits, grid handlers mark typed rows, give out unique ids and
// wipe the defaults of emptied rows. On Next, UserYesNo comes before CheckValid: it cleans and
// stores the rows and raises fPruneOnPass, and CheckValid then prunes the insurer names in field
// 2907 if the rows pass. A refusal puts the cursor on a cell and keeps the page open.
constexpr int PoliciesField = 2906;
constexpr int OthersField = 2907;
constexpr int PremiumsSumField = 2908;
constexpr int RebateSumField = 2909;
constexpr int SpouseDiedField = 1312;
constexpr int OtherInsurerPage = 4606;
constexpr int MedicareSummaryPage = 7601;

// An entry's position is its column number. GridRows, the handlers and the rules address cells
// through the HealthPolicy column constants, so a column moved or added here needs the same change
// there. The tax claim codes listed here are a starting set that PopulateTaxClaimCode replaces.
const TGridColumnDef Columns[] = {
    {.header = "Health\ninsurer ID", .width = 70, .maxLength = 3, .capitals = true},
    {.header = "Membership\nnumber", .width = 120, .maxLength = 15,
     .validChars = "A..Z,a..z,0..9, ,!,@,$,%,&,(,),-,=,[,],;,:,',\",.,?,/,,,*", .capitals = true},
    {.header = "Your premiums\neligible for\nAustralian\nGovernment\nrebate $", .width = 100, .type = ctNumeric,
     .maxLength = 5, .validChars = "0..9", .totalled = true},
    {.header = "Your\nAustralian\nGovernment\nrebate\nreceived $", .width = 100, .type = ctNumeric, .maxLength = 5,
     .validChars = "0..9", .totalled = true},
    {.kind = TCol::PickList, .header = "Benefit\ncode", .width = 70, .items = "30,31,35,36,40,41"},
    {.kind = TCol::PickList, .header = "Tax claim\ncode", .width = 70, .items = "A,B"},
    {.header = "Downloaded", .hidden = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .readOnly = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 70},
    {.header = "Prefill from", .hidden = true},
    {.header = "ID", .hidden = true},
    {.header = "Unique ID", .hidden = true},
};

// The sections s1 to s6 of lblAttention follow the first six grid columns in order, because
// ShowAttention picks a section by column number.
const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each line of your private health insurance statement on a row of its own."},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Enter the health insurer ID shown at label B of your statement.\n"
             "<s2>Enter the membership number shown at label C of your statement.\n"
             "<s3>Enter your premiums eligible for the Australian Government rebate (label J), in whole dollars. "
             "Dependants covered by a family policy, and taxpayers whose spouse claims their share, leave this "
             "blank.\n"
             "<s4>Enter the Australian Government rebate you received (label K), in whole dollars.\n"
             "<s5>Select the benefit code shown at label L of your statement.\n"
             "<s6>Select your tax claim code. A row with code D, for your spouse's share, needs an identical row "
             "with code C for your own share.",
     .box = tlkAttention},
};

// Copies the grid's text into plain rows for the rules. Grid rows count from 1 and the list from
// 0, so grid row 3 is found at index 2. Blank rows are copied too; leaving them out would break
// that match.
TRows GridRows(const QarnGrid& grid)
{
    TRows rows;
    for (int row = 1; row <= grid.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColCount; ++column)
            cells.append(grid.GetCell(column, row));
        rows.append(cells);
    }
    return rows;
}

} // namespace QnPrivateHealthInsurance_03Unit

class TQPrivateHealthInsurance_03 : public TQuestionScreen {
public:
    explicit TQPrivateHealthInsurance_03(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "etxgrdXGrid1", Columns, PoliciesField, 260);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);

        // Entering a cell needs its column, for the help text; leaving one needs its row, for the
        // unique id.
        fGrid->OnEnterCell = [this](QObject*, int column, int) { EnterCell(column); };
        fGrid->OnExitCell = [this](QObject*, int, int row) { ExitCell(row); };
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
            GridKeyDownWithReadOnlyColumns(*fGrid, DownloadedCol, IdCol, SourceCol, key, shift);
        };
        // A row emptied from the keyboard loses its marks as the key is released, without waiting
        // for Next.
        fGrid->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { ClearDefaultsOfEmptyRows(); };
    }

    void ChildFormCreate(QObject*)
    {
        // The lookup can come back null, so the note is touched only when it is there.
        if (auto* note = Control<TTextLbl>("stxF9Msg"))
            note->setVisible(VisionImpairedActive);
        PopulateTaxClaimCode();
    }

    void FormShow(QObject*)
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        SetYesNoHandler(&TQPrivateHealthInsurance_03::UserYesNo);
        fGrid->SetDataSourceCol(SourceCol);
        fGrid->SetDeleteCheckCol(DeleteCol);
        ProcessPreFillGridOnScreenEntry(*fGrid, MembershipCol, SourceCol);
        fGrid->FocusCell(IdCol, 1);
        ShowAttention(IdCol);
        // The whole-dollar question may be asked afresh each time the page is shown.
        fWholeDollarAsked = false;
    }

    // Holds on Back too: the rows are the statement's lines and must be complete.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        // With a message box already open, the page stays and no rule is run, so a second box
        // cannot open on top of the first.
        if (TMessageDialogs::IsShowingMessageDialog()) {
            ScreenValid = false;
            return;
        }
        // The cursor's place is noted before any box opens, because one outcome in Show puts the
        // user back there.
        const int startColumn = fGrid->Col();
        const int startRow = fGrid->Row();
        // The first context flag needs all three: under 18 at the end of the tax year, no spouse
        // at year end, and field 1312 unticked. A taxpayer of 17 with a spouse at year end
        // therefore gives false.
        const bool minor = TaxpayerAgeInYearsAtEndOfTaxYear() < 18;
        const TCheckContext context{minor && !HadSpouseAtYearEnd() && !FieldChecked(SpouseDiedField),
                                    fWholeDollarAsked};
        TRuleFailure failure = CheckPolicies(GridRows(*fGrid), context);
        if (failure.box == TBox::WholeDollars && failure.rule != 0) {
            // Set before the question is put, so that after a No the next check is told it has
            // been asked. No leads to the cell in question; Yes empties the failure, which then
            // counts as a pass below.
            fWholeDollarAsked = true;
            if (qarnMessageDlg(failure.message, mtConfirmation, mbYesNo, 0, QarnCaption) != mrYes) {
                Refuse(failure.column, failure.row);
                return;
            }
            failure = {};
        }
        if (failure.rule != 0) {
            Show(failure, startColumn, startRow);
            return;
        }
        SetYesNoHandler(&TQPrivateHealthInsurance_03::UserYesNo);
        // Reached only when the rows have passed. Names are pruned if UserYesNo raised the flag
        // and the user is not going back; the flag is then lowered either way.
        if (fPruneOnPass && !LeavingByBack())
            PruneOtherInsurers();
        fPruneOnPass = false;
    }

    void UserYesNo(QObject*)
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        // A row without data may still hold a mark or an id. All its cells are blanked before the
        // rows are stored, so that no such remnant is saved as a policy.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (HoldsData(GridRows(*fGrid).at(row - 1)))
                continue;
            for (int column = 0; column < ColCount; ++column)
                if (!fGrid->GetCell(column, row).isEmpty())
                    fGrid->SetCell(column, row, QString());
        }
        // Stored with its sums.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        // The other insurers' names go only once the rows pass the check, so that a
        // refused Next loses no name.
        fPruneOnPass = true;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // The target is set from the cleaned rows, though CheckValid may still refuse the move.
        SetTarget(HasOtherInsurer(GridRows(*fGrid)) ? OtherInsurerPage : MedicareSummaryPage);
    }

    // The premium and rebate sums follow the table, by every way off and every save.
    void StoreControls(QObject*)
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        // The sums come from the grid as it stands, not from the stored rows. Rebates of 120 and
        // 80 put 200 in field 2909.
        SetFieldVal(PremiumsSumField, fGrid->ColSum(PremiumsCol));
        SetFieldVal(RebateSumField, fGrid->ColSum(RebateCol));
    }

    // Uses the same check column that FormShow gives the grid through SetDeleteCheckCol.
    void DeleteGridRows(QObject*) { fGrid->DeleteSelectedRows(HealthPolicy::DeleteCol); }

private:
    void PopulateTaxClaimCode()
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        // The codes offered depend on the spouse at year end, field 1312 and the date of birth. If
        // the column is not a pick list the cast gives null and its items stay as they were.
        if (auto* codes = dynamic_cast<TTaxPickListColumn*>(fGrid->Columns(CodeCol)))
            codes->SetItems(TaxClaimCodesOffered(HadSpouseAtYearEnd(), FieldChecked(SpouseDiedField),
                                                 GetFieldStr(DateOfBirthField)));
    }

    void EnterCell(int column)
    {
        MarkTypedRows();
        ShowAttention(column);
    }

    // Every row typed (an insurer's id and no download mark) is marked as typed.
    void MarkTypedRows()
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // A row that already has a download mark is skipped, so a prefilled row keeps its own
            // source. Once 'N' is written the row no longer matches, which lets EnterCell and
            // ExitCell both call this without harm.
            if (!fGrid->GetCell(IdCol, row).isEmpty() && fGrid->GetCell(DownloadedCol, row).isEmpty()) {
                fGrid->SetCell(DownloadedCol, row, QStringLiteral("N"));
                fGrid->SetCell(SourceCol, row, QStringLiteral("MANUAL"));
            }
        }
    }

    void ExitCell(int row)
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        // A row typed is marked when a cell of it is left, whichever way follows.
        MarkTypedRows();
        // Row numbers outside the grid are dropped here, because the at() below needs an index
        // within the list.
        if (row < 1 || row > fGrid->RowCount())
            return;
        const TRows rows = GridRows(*fGrid);
        if (!HoldsData(rows.at(row - 1))) {
            // An emptied row gives up its id, so that a policy typed there later does not inherit
            // the insurer name tied to the old one.
            if (!fGrid->GetCell(UniqueIdCol, row).isEmpty())
                fGrid->SetCell(UniqueIdCol, row, QString());
        } else if (fGrid->GetCell(UniqueIdCol, row).trimmed().isEmpty()) {
            // The id is given once, when the row first holds data, and later edits keep it. Page
            // 4606 matches names by this id, so renumbering would part a name from its policy.
            fGrid->SetCell(UniqueIdCol, row, QString::number(NextUniqueId(rows)));
        }
    }

    void ClearDefaultsOfEmptyRows()
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        const TRows rows = GridRows(*fGrid);
        // Clears just the two marks that MarkTypedRows writes. The unique id of an emptied row is
        // left to ExitCell, and any other remnant to UserYesNo.
        for (int row = 1; row <= rows.size(); ++row) {
            if (HoldsData(rows.at(row - 1)))
                continue;
            for (int column : {DownloadedCol, SourceCol})
                if (!fGrid->GetCell(column, row).isEmpty())
                    fGrid->SetCell(column, row, QString());
        }
    }

    void ShowAttention(int column)
    {
        auto* label = Control<TTextLbl>("lblAttention");
        // Columns past the tax claim code have no help section, so the label is hidden for them.
        // Sections count from 1: the premiums column, number 2, shows s3.
        const bool shown = column >= 0 && column <= HealthPolicy::CodeCol;
        label->setVisible(shown);
        if (shown)
            label->SetCurrentSection(column + 1);
    }

    void Refuse(int column, int row)
    {
        // Clearing ScreenValid is what keeps the page open; the rest takes the user to the cell to
        // be put right.
        ScreenValid = false;
        fGrid->setFocus(Qt::OtherFocusReason);
        fGrid->FocusCell(column, row);
    }

    void Show(const HealthPolicy::TRuleFailure& failure, int startColumn, int startRow)
    {
        using namespace HealthPolicy;
        switch (failure.box) {
        case TBox::ConfirmCodeEorF:
            // OK blanks the premiums, rebate and benefit code of the failing row and returns the
            // cursor to where it was. Cancel keeps them and goes to the tax claim code instead.
            // Both refuse the move, so the changed row is checked again on the next attempt.
            if (qarnMessageDlg(failure.message, mtWarning, mbOK | mbCancel, 0, QarnCaption) == mrOk) {
                for (int column : {PremiumsCol, RebateCol, BenefitCol})
                    fGrid->SetCell(column, failure.row, QString());
                Refuse(startColumn, startRow);
            } else {
                Refuse(CodeCol, failure.row);
            }
            fGrid->viewport()->update();
            return;
        case TBox::SpouseShare:
        case TBox::MixedCodes:
            qarnMessageDlg(failure.message, mtWarning, mbOK | mbHelp, SpouseShareHelp, QStringLiteral("Warning"));
            break;
        case TBox::Error:
        case TBox::WholeDollars:
            MessageDlg(failure.message, mtError, mbOK, 0);
            break;
        }
        Refuse(failure.column, failure.row);
        if (failure.rule == 7)
            fGrid->viewport()->update();
    }

    void PruneOtherInsurers()
    {
        using namespace QnPrivateHealthInsurance_03Unit;
        const TRows others = TableRowsOf(OthersField, OtherColCount);
        // Both tables are read from the stored fields, not the grid, so UserYesNo must have stored
        // the rows first. The namespace is spelt out because the bare name would find this method
        // itself.
        const TRows kept = HealthPolicy::PruneOtherInsurers(others, TableRowsOf(PoliciesField, ColCount));
        // Pruning can only be seen here as a shorter list, so an equal count means nothing is
        // written.
        if (kept.size() != others.size())
            StoreTableRows(OthersField, kept);
    }

    QarnGrid* fGrid = nullptr;
    // Passed to CheckPolicies in its context; set when the question is put and reset by FormShow.
    bool fWholeDollarAsked = false;
    // Carries the request to prune from UserYesNo to CheckValid.
    bool fPruneOnPass = false;
};

QARN_REGISTER_SCREEN(QnPrivateHealthInsurance_03, TQPrivateHealthInsurance_03,
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_03, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_03, FormShow),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_03, CheckValid),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_03, DeleteGridRows),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_03, StoreControls))
