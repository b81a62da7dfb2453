// Pages 1512 to 1516: the item 13 amounts split into the parts the income tests use.
// One class, driven by its member table: each page shows the rows of the partnerships
// or trusts table that have an amount to split, checks that the parts add up to it
// (whole dollars, 64-bit) and writes the parts back into that table whatever the
// check says.
#include "screens/common/BoundGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "screens/income/Item13Tables.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <memory>
#include <vector>

namespace DistributionBreakdownUnit {

const QString Continue = QStringLiteral("\n\nIf this is correct select Yes to continue. Otherwise select No to make a "
                                        "correction.");

// A question about a deduction part whose income part is 0.
struct TUnmatched {
    // partColumn counts grid columns, while incomeCell is an offset within the source row. The two
    // must not be mixed up: in PartnershipDeductions, column 3 is checked against cell 17.
    int partColumn;
    int incomeCell;
    const char* text; // "%1" stands for the name
};

// Describes one page. The source field is a flat string list with a fixed number of cells for each
// row, and the grid shows a selection of those cells followed by one hidden column with the source
// row's number. The columns list therefore needs one entry more than shown, in the same order.
struct TMember {
    int sourceField;
    int cells;
    // The source row is taken.
    bool (*taken)(const QStringList& cells, qsizetype first);
    // Offsets within a source row; the place in this list is the grid column. The name has to come
    // first, because a row with a blank column 0 is skipped by the checks and by the write-back.
    std::vector<int> shown;
    // The source cells whose sum the parts must equal.
    std::vector<int> sourceAmounts;
    // Columns from here up to the hidden one are typed by the user and written back; those before
    // it are only displayed.
    int firstPart; // the grid column of the first part
    std::vector<TGridColumnDef> columns;
    const char* above;
    const char* completion;
    const char* total;
    // Left empty on pages that have nothing to compare the parts with, and then AskUnmatched is
    // not called.
    std::vector<TUnmatched> questions;
    // Read-only when empty also in vision-impaired mode.
    bool alwaysReadOnlyWhenEmpty;
    // A function rather than a page number, because the page after trust income depends on what
    // the trusts table holds.
    int (*next)();
};

// An offset past the end of the list reads as empty text, so callers can test cells without
// checking the size first.
QString Cell(const QStringList& cells, qsizetype at)
{
    return at < cells.size() ? cells.at(at) : QString();
}

// A whole number; anything else reads as 0.
qint64 Whole(const QString& text)
{
    // "1,234" reads as 1234, but "12.50" is not a whole number and reads as 0.
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const qint64 value = plain.toLongLong(&ok);
    return ok ? value : 0;
}

// Serves both the partnership and the trust income pages, which keep their amount in cell 2 of the
// row.
bool IncomeTaken(const QStringList& cells, qsizetype first)
{
    return Item13::HasAmount(Cell(cells, first + 2));
}
bool PartnershipDeductionTaken(const QStringList& cells, qsizetype first)
{
    // One positive amount is enough to take the row. Zero, negative and unreadable amounts do not
    // count, so "-5" with "0" leaves the row out.
    return Whole(Cell(cells, first + 7)) > 0 || Whole(Cell(cells, first + 8)) > 0;
}
bool FrankedTaken(const QStringList& cells, qsizetype first)
{
    return Item13::HasAmount(Cell(cells, first + TrustsGrid::FrankedDistributionsFromTrusts));
}
bool TrustDeductionTaken(const QStringList& cells, qsizetype first)
{
    return Item13::HasAmount(Cell(cells, first + TrustsGrid::NPPOther));
}

int AfterPartnershipIncome() { return 1504; }
int AfterPartnershipDeductions() { return 1505; }
// The franked page is visited only if at least one trust has a franked amount to split. Otherwise
// the chain goes straight to 1508, the page that would follow the franked one anyway. A missing
// table also leads to 1508.
int AfterTrustIncome()
{
    const QStringList* rows = GetFieldLst(TrustsGrid::Field);
    if (rows)
        for (qsizetype first = 0; first + TrustsGrid::Cells <= rows->size(); first += TrustsGrid::Cells)
            if (FrankedTaken(*rows, first))
                return 1515;
    return 1508;
}
int AfterFranked() { return 1508; }
int AfterTrustDeductions() { return 1509; }

TGridColumnDef Name(const char* header)
{
    return {.header = header, .width = 180, .readOnly = true};
}
TGridColumnDef Amount(const char* header)
{
    return {.header = header, .width = 130, .type = ctNumeric, .readOnly = true};
}
// Whole dollars of that many digits (a minus is not one of them).
TGridColumnDef Part(const char* header, int digits, bool signedPart = true)
{
    return {.header = header, .width = 140, .type = ctNumeric, .maxLength = digits,
            .validChars = signedPart ? "-,0..9" : "0..9"};
}
// The hidden last column, which ties a grid row to its source row. It is needed because rows
// without an amount are left out, so grid and source row numbers differ.
TGridColumnDef Position(const char* header)
{
    return {.header = header, .hidden = true};
}

// Grid columns 0 to 4 come from cells 0, 2, 17, 18 and 19, so the parts are columns 2 to 4 and
// must add up to cell 2. An amount of 1000 passes with 400, 500 and 100. Cells 17 to 19 are read
// again by the questions of PartnershipDeductions.
const TMember PartnershipIncome{
    894, 23, &IncomeTaken, {0, 2, 17, 18, 19}, {2}, 2,
    {Name("Partnership name\n(Not sent to the KVO)"), Amount("Partnership\nnon-primary\nproduction amount"),
     Part("Partnership net\nfinancial investment\nincome or loss", 10),
     Part("Partnership net\nrental property\nincome or loss", 10), Part("Remaining\ndistribution  from\npartnership", 10),
     Position("clmnID")},
    "On the previous screen you provided an amount for non-primary production income or loss from a partnership. "
    "You need to split this amount into:\n- the distribution that relates to income or loss from an investment\n- the "
    "distribution that relates to rental property income or loss\n- the remaining distribution from the partnership\n"
    "Enter zero if there is no amount to be shown. To show a loss enter a minus (-) sign and then the amount.\nThe "
    "three right hand columns must add up to the Partnership non-primary production amount in each row.\nThe financial "
    "investment column is used for item IT5 and the rental property column for item IT6.",
    "The 'Partnership net financial investment income or loss', 'Partnership net rental property income or loss' and "
    "'Remaining distribution from partnership' columns must be completed for any rows that have an amount in the "
    "'Partnership non-primary production amount' column. If the value is zero enter '0'.",
    "The total of the 'Partnership net financial investment income or loss', 'Partnership net rental property income "
    "or loss' and 'Remaining distribution from partnership' must equal the 'Partnership non-primary production amount' "
    "for each partnership.",
    {}, false, &AfterPartnershipIncome};

// Two amounts are split together here: with 300 in cell 7 and 200 in cell 8 the parts must total
// 500. The second amount column moves the first part to column 3. Each question pairs a deduction
// part with the income part of the same sort, cells 17 to 19, which the partnership income page
// fills.
const TMember PartnershipDeductions{
    894, 23, &PartnershipDeductionTaken, {0, 7, 8, 20, 21, 22}, {7, 8}, 3,
    {Name("Partnership name\n(Not sent to the KVO)"), Amount("Non-primary\nproduction NCL\nfrom prior year"),
     Amount("Non-primary\nproduction other"), Part("Partnership financial\ninvestment deductions", 8),
     Part("Partnership rental\nproperty deductions", 8), Part("Remaining\npartnership\ndeductions", 8),
     Position("clmnID")},
    "On the previous screen you provided an amount for non-primary production deductions relating to a partnership. "
    "You need to split this amount into:\n- partnership financial investment deductions\n- partnership rental property "
    "deductions\n- remaining partnership deductions\nThe three right hand columns must add up to the total of the "
    "Non-primary production NCL from prior year amount and Non-primary production other amount in each row.\nEnter "
    "zero if there is no amount to be shown. To show a loss enter a minus (-) sign and then the amount.\nThe financial "
    "investment column is used for item IT5 and the rental property column for item IT6.",
    "The 'Partnership financial investment deductions', 'Partnership rental property deductions' and 'Remaining "
    "partnership deductions' columns must be completed for any rows that have an amount in the 'Non-primary "
    "production NCL from prior year' or 'Non-primary production other' columns. If the value is zero enter '0'.",
    "The total of the 'Partnership financial investment deductions', 'Partnership rental property deductions' and "
    "'Remaining partnership deductions' must equal the total of the 'Non-primary production NCL from prior year' and "
    "'Non-primary production other' for each partnership.",
    {{3, 17,
      "You have entered an amount for 'Partnership financial investment deductions' however, no amount has been "
      "entered on a previous screen at this item relating to financial investment income or loss for %1."},
     {4, 18,
      "You have entered an amount for 'Partnership rental property deductions' however, no amount has been entered on "
      "a previous screen at this item relating to rental property income or loss for %1."},
     {5, 19,
      "You have entered an amount for 'Remaining partnership deductions' however, no amount has been entered on a "
      "previous screen at this item for 'Remaining distribution from partnership' relating to income or loss amounts "
      "for %1."}},
    false, &AfterPartnershipDeductions};

using TG = TrustsGrid;

const TMember TrustIncome{
    TG::Field, TG::Cells, &IncomeTaken, {TG::Name, TG::NPPAmount, TG::ManagedInvestment, TG::OtherNPPTrust},
    {TG::NPPAmount}, 2,
    {Name("Trust name\n(Not sent to the KVO)"), Amount("Trust  non-primary\nproduction amount"),
     Part("Managed investment\nscheme income", 10), Part("Remaining non-primary\nproduction trust\namount", 10, false),
     Position("colID")},
    "On the previous screen you provided an amount for non-primary production income or loss from a trust. You need "
    "to split this amount into:\n- the amount relating to a managed investment scheme\n- the remaining trust amount\n"
    "Enter zero if there is no amount to be shown. To show a loss enter a minus (-) sign and then the amount.\nThe two "
    "right hand columns must add up to the Trust non-primary production amount in each row.\nThe managed investment "
    "scheme column is used for item IT5.",
    "The 'Managed investment scheme income' and 'Remaining non-primary production trust amount' columns must be "
    "completed for any rows that have an amount in the 'Trust non-primary production amount' column. If the value is "
    "zero enter '0'.",
    "The total of the 'Managed investment scheme income' and 'Remaining non-primary production trust amount' must "
    "equal the 'Trust non-primary production amount' for each trust.",
    {}, true, &AfterTrustIncome};

// Takes rows by the franked amount rather than the trust income amount, so its grid may list other
// trusts than the page before it.
const TMember TrustFranked{
    TG::Field, TG::Cells, &FrankedTaken,
    {TG::Name, TG::FrankedDistributionsFromTrusts, TG::FrankedDistributionInvestments, TG::OtherFrankedDistributions},
    {TG::FrankedDistributionsFromTrusts}, 2,
    {Name("Trust name\n(Not sent to the KVO)"), Amount("Franked distribution\nfrom trusts"),
     Part("Franked distribution\nrelated to investments", 8), Part("Remaining franked\ndistribution", 8, false),
     Position("colID")},
    "On a previous screen you provided an amount for franked distributions from a trust. You need to split this "
    "amount into:\n- the distribution relating to investments\n- the remaining franked distribution amount\nEnter zero "
    "if there is no amount to be shown.\nThe two right hand columns must add up to the Franked distribution from "
    "trusts amount in each row.\nThe investments column is used for item IT5.",
    "The 'Franked distribution related to investments' and 'Remaining franked distribution' columns must be completed. "
    "If the value is zero enter '0'.",
    "The total of the 'Franked distribution related to investments' and 'Remaining franked distribution' must equal "
    "the 'Franked distribution from trusts' for each trust.",
    {}, true, &AfterFranked};

// There is a single amount column, so the parts are columns 2 and 3. The questions compare them
// with cells 16 and 17 of the source row, which this grid does not show.
const TMember TrustDeductions{
    TG::Field, TG::Cells, &TrustDeductionTaken,
    {TG::Name, TG::NPPOther, TG::ManagedInvestDeductions, TG::OtherTrustDeductions}, {TG::NPPOther}, 2,
    {Name("Trust name\n(Not sent to the KVO)"), Amount("Non-primary\nproduction other"),
     Part("Managed investment\nscheme deductions", 8), Part("Remaining trust\ndeductions", 8, false), Position("colID")},
    "On the previous screen you provided an amount for non-primary production deductions relating to a trust. You "
    "need to split this amount into:\n- trust deductions relating to a managed investment scheme\n- remaining trust "
    "deductions\nEnter zero if there is no amount to be shown.\nThe two right hand columns must add up to the "
    "Non-primary production other amount in each row.\nThe managed investment scheme column is used for item IT5.",
    "The 'Managed investment scheme deductions' and 'Remaining trust deductions' columns must be completed for any rows "
    "that have an amount in the 'Non-primary production other' column. If the value is zero enter '0'.",
    "The total of the 'Managed investment scheme deductions' and 'Remaining trust deductions' must equal the "
    "'Non-primary production other' for each trust.",
    {{2, 16,
      "You have entered an amount for 'Managed investment scheme deductions' however, no amount has been entered on a "
      "previous screen at this item relating to managed investment scheme income for %1."},
     {3, 17,
      "You have entered an amount for 'Remaining trust deductions' however, no amount has been entered on a previous "
      "screen at this item for 'Remaining trust income' for %1."}},
    true, &AfterTrustDeductions};

} // namespace DistributionBreakdownUnit

// Drives a page from its TMember. FormShow copies the taken source rows into the grid, CheckValid
// checks the entries and puts them back into the source list, and UserYesNo sets the next page.
// The grid holds the user's entries in between, and the hidden row number is the only link back to
// the source.
class TDistributionBreakdown : public TQuestionScreen {
public:
    TDistributionBreakdown(QWidget* owner, const DistributionBreakdownUnit::TMember& member, const char* gridName)
        : TQuestionScreen(owner), fMember(member)
    {
        const TControlDef above[] = {
            AssistedKeyboardShortcutsNote,
            {.kind = TCtl::Text, .name = "lblQuestion", .text = member.above},
        };
        BuildForm(above);
        fGrid = NewBoundGrid(this, gridName, member.columns, 0, 240);
        AddFullWidthRow(fGrid);
    }

    void FormShow(QObject*)
    {
        using namespace DistributionBreakdownUnit;
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
        auto rows = std::make_unique<QStringList>();
        int taken = 0;
        if (const QStringList* source = GetFieldLst(fMember.sourceField)) {
            // A trailing group with fewer cells than a full row is ignored, which keeps the
            // offsets used below inside the list.
            for (qsizetype first = 0; first + fMember.cells <= source->size(); first += fMember.cells) {
                if (!fMember.taken(*source, first))
                    continue;
                // The shown cells are followed by the row number. With 23 cells to a row, the
                // third source row starts at 46 and gets "2", which WriteBack multiplies by 23 to
                // find 46 again.
                for (int cell : fMember.shown)
                    *rows << source->at(first + cell);
                *rows << QString::number(first / fMember.cells);
                ++taken;
            }
        }
        fGrid->LoadGrid(rows.get());
        if (taken > 0) {
            fGrid->SetRowCount(taken);
        } else {
            // One blank row remains when nothing was taken. Its empty name makes Check,
            // AskUnmatched and WriteBack pass over it.
            fGrid->SetRowCount(1);
            // With vision-impaired mode on, the partnership pages leave the blank row editable,
            // while the trust pages lock it in either mode.
            if (fMember.alwaysReadOnlyWhenEmpty || !VisionImpairedActive) {
                fGrid->SetAllowEditing(false);
                for (int column = 0; column < fGrid->ColCount(); ++column)
                    fGrid->SetColReadOnly(column, true, false);
            }
        }
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Set afresh on each attempt, since a refusal on an earlier one has set it to false.
        ScreenValid = true;
        // Going back is not checked, so the user can leave a half-finished split.
        if (LeavingForward())
            Check();
        // Runs after a refusal too, so blank or unbalanced parts reach the table exactly as they
        // stand in the grid.
        WriteBack();
    }

    void UserYesNo(QObject*) { SetTarget(fMember.next()); }

private:
    // The hidden column follows the shown ones, so its index equals their number: five shown cells
    // are columns 0 to 4 and the row number is column 5.
    int IdColumn() const { return int(fMember.shown.size()); }
    int PartCount() const { return int(fMember.shown.size()) - fMember.firstPart; }

    // Marks the page invalid and puts the cursor on the cell to correct. An empty message skips
    // the dialog, for the case where the user has just answered No to a question and needs no
    // second box.
    void Refuse(const QString& message, int column, int row, TMsgDlgType type = mtInformation)
    {
        if (!message.isEmpty())
            qarnMessageDlg(message, type, mbOK, 0, QarnCaption);
        ScreenValid = false;
        fGrid->setFocus(Qt::OtherFocusReason);
        fGrid->FocusCell(column, row);
    }

    // Stops at the first problem, so the user sees one message at a time. Within a row, blank
    // parts are refused before the sum is compared, and the questions wait until all rows balance.
    void Check()
    {
        using namespace DistributionBreakdownUnit;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(0, row).trimmed().isEmpty())
                continue;
            qint64 parts = 0;
            for (int column = fMember.firstPart; column < IdColumn(); ++column) {
                const QString text = fGrid->GetCell(column, row).trimmed();
                // A blank part is not taken as zero; the user has to type 0.
                if (text.isEmpty())
                    return Refuse(QString::fromUtf8(fMember.completion), column, row);
                parts += Whole(text);
            }
            qint64 amount = 0;
            // Finds the grid column of each source amount and adds up what it shows. For
            // partnership deductions, cells 7 and 8 are columns 1 and 2. A source amount that is
            // not among the shown cells would be left out of the sum without notice.
            for (int cell : fMember.sourceAmounts)
                for (size_t i = 0; i < fMember.shown.size(); ++i)
                    if (fMember.shown[i] == cell)
                        amount += Whole(fGrid->GetCell(int(i), row));
            // The difference cannot be pinned on one part, so the cursor goes to the first of
            // them.
            if (parts != amount)
                return Refuse(QString::fromUtf8(fMember.total), fMember.firstPart, row);
        }
        if (!fMember.questions.empty())
            AskUnmatched();
    }

    // Asks about deductions that have no matching income part. It reads the income parts from the
    // source table because they are not in this page's grid. A No refuses the page at the part in
    // question, and the remaining questions are not asked.
    void AskUnmatched()
    {
        using namespace DistributionBreakdownUnit;
        const QStringList* source = GetFieldLst(fMember.sourceField);
        if (!source)
            return;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(0, row).trimmed().isEmpty())
                continue;
            const qsizetype first = Whole(fGrid->GetCell(IdColumn(), row)) * fMember.cells;
            // The income page lists only rows that pass this same test, so a row without an income
            // amount had no income parts to fill in and is not asked about.
            if (!Item13::HasAmount(Cell(*source, first + 2)))
                continue;
            for (const TUnmatched& question : fMember.questions) {
                // Only a positive part with an income part of 0 is questioned. A deduction of 300
                // against "0" or an empty cell asks, while one against "-50" does not, because a
                // loss is also an income entry.
                if (Whole(fGrid->GetCell(question.partColumn, row)) <= 0 ||
                    Whole(Cell(*source, first + question.incomeCell)) != 0)
                    continue;
                const QString text = QString::fromUtf8(question.text).arg(Cell(*source, first)) + Continue;
                if (qarnMessageDlg(text, mtConfirmation, mbYesNo, 0, QarnCaption) != mrYes)
                    return Refuse(QString(), question.partColumn, row);
            }
        }
    }

    // The parts of every named row go back to their source row.
    void WriteBack()
    {
        using namespace DistributionBreakdownUnit;
        // The list is changed in place and then passed to SetFieldLst. Cells that are not parts
        // keep their values.
        QStringList* source = GetFieldLst(fMember.sourceField);
        if (!source)
            return;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(0, row).trimmed().isEmpty())
                continue;
            const qsizetype first = Whole(fGrid->GetCell(IdColumn(), row)) * fMember.cells;
            // Skips a row number that no longer fits the table, as the indexing below must stay
            // within the list.
            if (first + fMember.cells > source->size())
                continue;
            // The shown list is used in reverse here: for partnership income, grid column 2 goes
            // to cell 17 of the row. The text is stored as typed, without conversion to a number.
            for (int column = fMember.firstPart; column < IdColumn(); ++column)
                (*source)[first + fMember.shown[size_t(column)]] = fGrid->GetCell(column, row);
        }
        SetFieldLst(fMember.sourceField, source);
    }

    // Held by reference, so the table must outlive the page. The ones passed in below are
    // namespace constants and do.
    const DistributionBreakdownUnit::TMember& fMember;
    QarnGrid* fGrid = nullptr;
};

// Makes a subclass whose constructor takes only the owner, with the table and grid name fixed, and
// registers it with the three handlers inherited from TDistributionBreakdown. A new page needs a
// TMember and one line below.
#define QARN_BREAKDOWN_PAGE(Unit, Member, GridName)                                                              \
    class T##Unit : public TDistributionBreakdown {                                                              \
    public:                                                                                                      \
        explicit T##Unit(QWidget* owner) : TDistributionBreakdown(owner, DistributionBreakdownUnit::Member, GridName) \
        {                                                                                                        \
        }                                                                                                        \
    };                                                                                                           \
    QARN_REGISTER_SCREEN(Unit, T##Unit, QARN_SCREEN_HANDLER(T##Unit, FormShow),                                  \
                         QARN_SCREEN_HANDLER(T##Unit, CheckValid), QARN_SCREEN_HANDLER(T##Unit, UserYesNo))

// The partnership pages share one grid name and one source field, and the trust pages share
// another of each. Pages of a group therefore edit different cells of the same rows.
QARN_BREAKDOWN_PAGE(QnNPP_AdditionalDetails, PartnershipIncome, "PartnershipsXGrid")
QARN_BREAKDOWN_PAGE(QnNPP_PartnershipDeductionsBreakdown, PartnershipDeductions, "PartnershipsXGrid")
QARN_BREAKDOWN_PAGE(QnTrustIncome, TrustIncome, "TrustsXGrid")
QARN_BREAKDOWN_PAGE(QnTrustFrankedDistributions, TrustFranked, "TrustsXGrid")
QARN_BREAKDOWN_PAGE(QnTrustDeductionsBreakdown, TrustDeductions, "TrustsXGrid")
