/*
 * Ties a grid to the claim functions by copying its cells into plain rows, letting a claim correct
 * them, and writing the changed cells back. Edits and row deletions call the handler given to
 * RecalculateOnEdits, and Next on a car method table calls the virtual Recalculate before it picks
 * the next page. The grid is the working copy: amounts and completeness checks read it directly,
 * not the list field. Labels are looked up by name and may be absent from a screen, in which case
 * the calls that show them do nothing.
 */
#include "screens/deductions/WorkExpenseTable.h"

#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"

#include "Morvik/Textlbl.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "screens/common/ScreenConventions.h"
#include "shell/ControlBinding.h"

TWorkExpenseTable::TWorkExpenseTable(QWidget* owner, std::span<const TControlDef> above,
                                     std::span<const TGridColumnDef> columns, int listField,
                                     std::span<const TControlDef> below)
    : TQuestionScreen(owner)
{
    BuildForm(above);
    fGrid = NewBoundGrid(this, "XGrid1", columns, listField, 180);
    fGrid->SetMustSupplyCol1(true);
    AddFullWidthRow(fGrid);
    BuildInto(this, below);
    // Looked up after both groups of controls are built, since either may hold the note. It stays
    // hidden until ShowF9NoteWhenVisionImpaired decides.
    if (auto* note = Control<TTextLbl>("stxF9Msg"))
        note->hide();
}

TTableRows TWorkExpenseTable::Rows() const
{
    TTableRows rows;
    // Cell rows are addressed from 1 in the grid and from 0 in the result, so result row 0 is grid
    // row 1. PutRows and IncompleteRow make the same shift.
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < fGrid->ColCount(); ++column)
            cells.append(fGrid->GetCell(column, row));
        rows.append(cells);
    }
    // Only blank rows at the end are dropped. One in the middle stays, so that row numbers still
    // match the grid when cells are written back or focused.
    while (!rows.isEmpty() && RowComplete(rows.last()) && rows.last().join(QString()).trimmed().isEmpty())
        rows.removeLast();
    return rows;
}

void TWorkExpenseTable::PutRows(const TTableRows& rows)
{
    for (int row = 0; row < rows.size() && row < fGrid->RowCount(); ++row)
        for (int column = 0; column < rows.at(row).size() && column < fGrid->ColCount(); ++column)
            if (fGrid->GetCell(column, row + 1) != rows.at(row).at(column))
                fGrid->SetCell(column, row + 1, rows.at(row).at(column));
}

int TWorkExpenseTable::IncompleteRow(bool blanksCountAsFilled) const
{
    const TTableRows rows = Rows();
    for (int row = 0; row < rows.size(); ++row)
        if (!RowComplete(rows.at(row), blanksCountAsFilled))
            return row + 1;
    return 0;
}

void TWorkExpenseTable::ShowAttentionSection(int section)
{
    if (auto* label = Control<TTextLbl>("lblAttention"))
        label->SetCurrentSection(section);
}

void TWorkExpenseTable::ShowClaim(double claim)
{
    if (auto* label = Control<TTextLbl>("lblClaim"))
        label->FMSetText({ClaimLabelText(claim)});
}

void TWorkExpenseTable::ShowF9NoteWhenVisionImpaired()
{
    if (auto* note = Control<TTextLbl>("stxF9Msg"))
        note->setVisible(VisionImpairedActive);
}

void TWorkExpenseTable::RecalculateOnEdits(std::function<void()> recalculate)
{
    fGrid->OnSetEditText = [recalculate](QObject*, int column, int, const QString&) {
        // Column 0 is the description, which no claim reads, so typing there does not recalculate.
        if (column >= 1)
            recalculate();
    };
    fGrid->OnRowDeleted = recalculate;
    // Label sections are numbered one above the columns: entering column 0 shows section 1.
    fGrid->OnEnterCell = [this](QObject*, int column, int) { ShowAttentionSection(column + 1); };
}

void TWorkExpenseTable::StoreItemAmount(int amountField) const
{
    SetFieldVal(amountField, AmountColumnTotal(Rows()));
}

void TWorkExpenseTable::CarMethodNext(int method, int noneTarget)
{
    RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    Recalculate();
    SetTarget(CarMethodNextPage(method, noneTarget));
}

bool TWorkExpenseTable::TableComplete(const char* message, bool blanksCountAsFilled)
{
    const int row = IncompleteRow(blanksCountAsFilled);
    if (row == 0)
        return true;
    RefuseLeave(QString::fromLatin1(message), fGrid, mtError);
    // The row is already 1-based, as the grid expects, and the focus goes to the first cell after
    // the description.
    fGrid->FocusCell(1, row);
    return false;
}

const TControlDef OccupationLabel{.kind = TCtl::Text, .name = "lblOccupation", .box = tlkAttention};

void ShowOccupationLabel(TQuestionScreen& screen)
{
    auto* label = screen.Control<TTextLbl>("lblOccupation");
    if (!label)
        return;
    SetOccupationHelpText(label);
    label->OnScreenClick = [](TTextLbl* clicked, int part) { OccupationLblScreenClick(clicked, part); };
}

bool OccupationEntered()
{
    return !GetFieldAll(OccupationCodeField).trimmed().isEmpty();
}
