// Page 4804: the personal super contributions table. Each date must fall in the income
// year and, for a taxpayer turning 75, by the limit date; the item's total and the fund
// details follow the table, and an audit warning about eligible employment stops the
// user once.
#include "screens/deductions/WorkExpenseTable.h"

#include "QarnFramework/Common/StrProc.h"
#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "core/ValidationHooks.h"
#include "screens/deductions/SuperContributionDates.h"
#include "screens/deductions/SuperContributionItem.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "validation/ErrorMessages.h"

namespace Qn28_05Unit {

// Edits the contributions table and keeps the item's total and four fund fields in step with it.
// FormShow works out the age limit date that the date checks read, cell exits check one cell at a
// time, and CheckValid goes over the whole table when the user moves forward. Recalculate is the
// one method that writes the total and fund fields, so code here that changes cells calls it
// afterwards.
constexpr int TableField = SuperContributionsGrid::Field;
constexpr int TotalField = 214;
constexpr int FundNameField = 212;
constexpr int AccountField = 213;
constexpr int AbnField = 1437;
constexpr int TfnField = 1467;
constexpr int DateCol = SuperContributionsGrid::DateOfLastContribution;
constexpr int NameCol = SuperContributionsGrid::FundName;
constexpr int AccountCol = SuperContributionsGrid::AccountNo;
constexpr int AbnCol = SuperContributionsGrid::FundABN;
constexpr int TfnCol = SuperContributionsGrid::FundTFN;
constexpr int AmountCol = SuperContributionsGrid::AmountPaid;
constexpr int EmploymentWarningHelp = 9078;

// Cells are read through the SuperContributionsGrid column constants, so the order of these
// definitions has to match them.
const TGridColumnDef Columns[] = {
    {.header = "Date of last contribution\n(not sent to the KVO)", .width = 110, .type = ctDate, .maxLength = 10},
    {.header = "Name of fund or RSA", .width = 190, .maxLength = 76},
    {.header = "Account No.", .width = 110, .maxLength = 22},
    {.header = "Fund ABN", .width = 100, .maxLength = 11, .validChars = "0..9"},
    {.header = "Fund TFN", .width = 90, .maxLength = 9, .validChars = "0..9"},
    {.header = "Amount paid", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Deduction claimed", .type = ctNumeric, .hidden = true},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter a row for each complying superannuation fund or RSA to which you made personal contributions "
             "that you are eligible to claim."},
    {.kind = TCtl::Text, .name = "lblAge75", .box = tlkAttention},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblTotal"},
};

const char* const EmploymentWarning =
    "Warning\r\nVerify that your claim for superannuation deductions is correct as you have income attributable to "
    "eligible employment. Select the 'Help' button for further information.";

// The first rule a completed row breaks, or empty.
QString RowProblem(const QStringList& cells)
{
    // QStringList::value gives an empty string for an index past the end, so a short row counts as
    // unfilled there.
    const auto filled = [&cells](int column) { return !cells.value(column).trimmed().isEmpty(); };
    const auto anyOf = [&filled](std::initializer_list<int> columns) {
        for (int column : columns)
            if (filled(column))
                return true;
        return false;
    };
    // Each rule needs some filled cell before it applies, so a blank row passes them all. The
    // order picks the message: a row holding only an amount breaks the first three rules and is
    // told about the date.
    if (anyOf({NameCol, AccountCol, AbnCol, TfnCol, AmountCol}) && !filled(DateCol))
        return QStringLiteral("'Date of last contribution' must be completed.");
    if (anyOf({DateCol, NameCol, AmountCol}) && !filled(AbnCol) && !filled(TfnCol))
        return QStringLiteral("'Fund ABN' or 'Fund TFN' must be completed.");
    if (anyOf({DateCol, AbnCol, TfnCol, AmountCol}) && !filled(NameCol) && !filled(AccountCol))
        return QStringLiteral("'Name of fund or RSA' or 'Account No.' must be completed.");
    if (anyOf({DateCol, NameCol, AccountCol, AbnCol, TfnCol}) && !filled(AmountCol))
        return QStringLiteral("'Amount paid' must be completed.");
    return {};
}

} // namespace Qn28_05Unit

class TQ28_05 : public TWorkExpenseTable {
public:
    explicit TQ28_05(QWidget* owner)
        : TWorkExpenseTable(owner, Qn28_05Unit::Above, Qn28_05Unit::Columns, Qn28_05Unit::TableField,
                            Qn28_05Unit::Below)
    {
        // With fCellChecks false, canExit keeps the value the grid passed in, so moves of the
        // current cell during CheckValid set off no second message.
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int&, int&, bool& canExit) {
            if (!fCellChecks)
                return;
            canExit = CellExit(column, row);
        };
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }

    void FormShow(QObject*)
    {
        // Each showing may warn again. The limit is worked out afresh from the date of birth, and
        // has to be set before the note is made from it or a date is checked.
        fWarningShown = false;
        fLimit = Age75LimitDate(GetFieldStr(DateOfBirthField));
        const QString note = Age75Note(fLimit);
        auto* label = Control<TTextLbl>("lblAge75");
        label->FMSetText({note});
        label->setVisible(!note.isEmpty());
        Recalculate();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        Recalculate();
        // Cell checks are off while the table is examined and come back on whatever the result.
        // The && keeps the employment warning back until the table itself is valid.
        fCellChecks = false;
        const bool valid = TableValid() && EmploymentWarningSeen();
        fCellChecks = true;
        if (!valid)
            ScreenValid = false;
        SetYesNoHandler(&TQ28_05::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        Recalculate();
        SetTarget(SuperContributionItem::NextItemPage);
    }

protected:
    void Recalculate() override
    {
        using namespace Qn28_05Unit;
        const double total = fGrid->ColSum(AmountCol);
        SetFieldVal(TotalField, total);
        Control<TTextLbl>("lblTotal")->FMSetText({QStringLiteral("Total deduction claimed ") + FormatCurr(total, 0)});
        // A name in row 2 means more than one fund, which the single fund fields cannot describe:
        // name and account then refer to attachments, and both numbers are cleared.
        if (!fGrid->GetCell(NameCol, 2).trimmed().isEmpty()) {
            SetFieldStr(FundNameField, QStringLiteral("See Attachments"));
            SetFieldStr(AccountField, QStringLiteral("See Attachments"));
            ClearField(AbnField);
            ClearField(TfnField);
            return;
        }
        // Row 1 supplies the fund details. An empty cell clears its field, so an old value or a
        // 'See Attachments' left from a two-row table does not linger.
        const auto put = [this](int field, int column) {
            const QString text = fGrid->GetCell(column, 1).trimmed();
            if (text.isEmpty())
                ClearField(field);
            else
                SetFieldStr(field, text);
        };
        put(FundNameField, NameCol);
        put(AccountField, AccountCol);
        put(AbnField, AbnCol);
        put(TfnField, TfnCol);
    }

private:
    bool CellExit(int column, int row)
    {
        using namespace Qn28_05Unit;
        if (column == DateCol) {
            // DateValid has already shown its message and recalculated when it returns false.
            if (!DateValid(row))
                return false;
            Recalculate();
        } else if (column == AbnCol) {
            // An empty ABN may be left, since a TFN can identify the fund instead; RowProblem asks
            // for one of the two.
            const QString abn = fGrid->GetCell(AbnCol, row).trimmed();
            if (!abn.isEmpty() && !ValidABNNo(abn, false, true)) {
                MessageDlg(QStringLiteral("Invalid Australian business number (ABN)"), mtInformation, mbOK, 0);
                return false;
            }
        } else if (column == AmountCol) {
            Recalculate();
        }
        return true;
    }

    // The date check of one row: the box, then the date put right or the row emptied.
    bool DateValid(int row)
    {
        using namespace Qn28_05Unit;
        const TContributionDate result = CheckContributionDate(fGrid->GetCell(DateCol, row), fLimit);
        if (result == TContributionDate::Valid)
            return true;
        MessageDlg(ContributionDateMessage(result), mtInformation, mbOK, 0);
        // A date after the limit empties the whole row, amount included; other bad dates have only
        // the date cell replaced.
        if (result == TContributionDate::AfterLimit) {
            for (int column = 0; column < fGrid->ColCount(); ++column)
                fGrid->SetCell(column, row, QString());
        } else {
            fGrid->SetCell(DateCol, row, ContributionDateReplacement(result));
        }
        // Emptying a row with 500 in it takes 500 off the total, so the fields are written again.
        // The answer is false even though the cell has been put right, which holds the user on the
        // page to see the change.
        Recalculate();
        return false;
    }

    bool TableValid()
    {
        using namespace Qn28_05Unit;
        // Dates come first because DateValid may alter or empty a row, and the completeness rules
        // below should judge the row as it then stands. The walk stops at the first bad date, so
        // one attempt to leave changes one row at most.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (!DateValid(row)) {
                fGrid->SetRow(row);
                fGrid->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            QStringList cells;
            // The hidden column is copied too, so that positions in the list equal grid columns,
            // as RowProblem expects.
            for (int column = 0; column < fGrid->ColCount(); ++column)
                cells.append(fGrid->GetCell(column, row));
            const QString problem = RowProblem(cells);
            if (!problem.isEmpty()) {
                RefuseLeave(problem, fGrid, mtError);
                fGrid->SetRow(row);
                return false;
            }
        }
        return true;
    }

    // The audit warning about eligible employment, shown once a showing.
    bool EmploymentWarningSeen()
    {
        using namespace Qn28_05Unit;
        // The first refusal sets the flag; the next attempt passes here without running the audit
        // again.
        if (fWarningShown)
            return true;
        try {
            ValidationHooks().PassAudit();
        } catch (...) {
            // The audit is advice here; a failing rule never blocks the table.
        }
        if (!WarningExists(QStringLiteral("W513")))
            return true;
        qarnMessageDlg(QLatin1String(EmploymentWarning), mtWarning, mbOK | mbHelp, EmploymentWarningHelp,
                       QStringLiteral("Warning"));
        // Set only once the box has been shown. Without the warning the flag stays false, and a
        // later attempt in the same showing runs the audit again.
        fWarningShown = true;
        return false;
    }

    // Set by FormShow and passed to CheckContributionDate with each date.
    std::optional<TDateTime> fLimit;
    bool fCellChecks = true;
    bool fWarningShown = false;
};

QARN_REGISTER_SCREEN(Qn28_05, TQ28_05, QARN_SCREEN_HANDLER(TQ28_05, FormCreate), QARN_SCREEN_HANDLER(TQ28_05, FormShow),
                     QARN_SCREEN_HANDLER(TQ28_05, CheckValid), QARN_SCREEN_HANDLER(TQ28_05, UserYesNo))
