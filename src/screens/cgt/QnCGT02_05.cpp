// Page 2101: the manual calculation table, one row per CGT event whose gain or loss
// the user has already worked out. The rows go to list field 1201; the choice table
// takes the rows not deferred. The type pick list shows the type's meaning and leaves
// its code.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTManualTable.h"
#include "cgt/CGT_Common.h"
#include "core/MessageDlg.h"
#include "screens/common/GridColumns.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QVBoxLayout>

namespace QnCGT02_05Unit {

using namespace ManualTableCols;

// The two heights belong to the holder around the grid: the taller one while the asset type is the
// current cell, the lower one for other cells.
constexpr int RowsOffered = 15;
constexpr int TypeEditedHeight = 513;
constexpr int NormalHeight = 273;

// The positions must agree with the column numbers in ManualTableCols, which the code uses to
// address cells. Hidden columns are part of each row as well: they are read, checked and written
// back with the visible ones.
const TGridColumnDef Columns[] = {
    {.header = "Section /\nGrouping", .hidden = true},
    {.header = "Asset description", .width = 200, .maxLength = 50},
    {.kind = TCol::PickList,
     .header = "Asset\ntype",
     .width = 60,
     .maxLength = 2,
     .items = "UA,UN,SA,SN,RA,RN,G,A,P,OA,ON,FA,FN"},
    {.kind = TCol::PickList, .header = "Listed on an\nAustralian\nsecurities\nexchange", .width = 80, .items = "Yes,No"},
    {.kind = TCol::PickList, .header = "Real Estate\nsituated in\nAustralia", .width = 80, .items = "Yes,No"},
    {.header = "Indexed\ngain (I)", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.header = "Discount\ngain (D)", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.header = "Choice\nReqd", .hidden = true},
    {.header = "Method\nchoice\n(I or D)", .hidden = true},
    {.header = "Other\ngain", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.header = "Loss", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.kind = TCol::PickList, .header = "Can the\ngain be\ndeferred?", .width = 80, .items = "No,Yes"},
    {.kind = TCol::PickList, .header = "Do you want\nto defer\nthis gain?", .width = 90, .items = "No,Yes"},
    {.header = "Do you want\nto defer?", .hidden = true},
    {.header = "Collectable\nloss applied", .type = ctNumeric, .maxLength = 10, .hidden = true},
    {.header = "Prior year\ncollectable\nloss applied", .type = ctNumeric, .maxLength = 10, .hidden = true},
    {.header = "Other loss\napplied", .type = ctNumeric, .maxLength = 10, .hidden = true},
    {.header = "Transferred in\nloss applied\n(Coy only)", .type = ctNumeric, .maxLength = 10, .hidden = true},
    {.header = "Net gain", .type = ctNumeric, .maxLength = 13, .hidden = true, .decimals = 2},
    {.header = "W/sheet\nnumber", .type = ctNumeric, .maxLength = 10, .hidden = true},
    {.header = "W/sheet\ncount", .type = ctNumeric, .maxLength = 10, .hidden = true},
    {.header = "Part A\nor B", .hidden = true},
    {.header = "Index\nfactor", .type = ctNumeric, .maxLength = 15, .hidden = true, .decimals = 5},
};

// Kept in the same order as the codes in the items list of the asset type column, one text for
// each code. Adding a type means adding it at the same place in both.
const char* const TypeTexts[] = {
    "UA - Active asset - Units in a unit trust",
    "UN - Non-active asset - Units in a unit trust",
    "SA - Active asset - Shares",
    "SN - Non-active asset - Shares",
    "RA - Active asset - Real estate",
    "RN - Non-active asset - Real estate",
    "G  - goodwill on sale of business",
    "A  - collectables",
    "P  - personal-use assets",
    "OA - Active asset - Other asset or CGT event",
    "ON - Non-active asset - Other asset or CGT event",
    "FA - Active asset - Forestry managed investment scheme interest",
    "FN - Non-active asset - Forestry managed investment scheme interest",
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblHeading",
     .text = "<bold>Manual calculations</bold>\n"
             "Enter one row for each CGT event whose capital gain or capital loss you have already worked out.\n"
             "Where both the indexation method and the discount method are open to you, enter both the indexed "
             "gain and the discount gain: you choose between them at the application of choices. Do not apply the "
             "discount percentage to the discount gain."},
};

// Serves two places, the pick list's display texts and the attention label, so both show the same
// wording.
QStringList TypeLines()
{
    QStringList lines;
    for (const char* text : TypeTexts)
        lines.append(QString::fromLatin1(text));
    return lines;
}

} // namespace QnCGT02_05Unit

class TQCGT02_05 : public TQuestionScreen {
public:
    explicit TQCGT02_05(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT02_05Unit;
        BuildForm(Controls);
        // The grid sits in a holder with its own layout, so changing the holder's fixed height is
        // enough to resize the grid.
        fLayout = new QWidget(this);
        fLayout->setObjectName(QStringLiteral("Layout1"));
        auto* box = new QVBoxLayout(fLayout);
        box->setContentsMargins(0, 0, 0, 0);
        fGrid = NewBoundGrid(fLayout, "XGrid1", Columns, CGTFields::ManualTable, 0);
        // The cast holds because the asset type column is declared as a pick list. The texts set
        // next are for display; the codes stay in the column's items.
        auto* types = static_cast<TTaxPickListColumn*>(fGrid->Columns(AssetType));
        types->SetListDisplayValues(TypeLines());
        types->SetMaxLengthAffectsDisplay(true);
        fGrid->SetRowCount(RowsOffered);
        box->addWidget(fGrid);
        fLayout->setFixedHeight(NormalHeight);
        AddFullWidthRow(fLayout);

        fAttention = new TTextLbl(this);
        fAttention->setObjectName(QStringLiteral("lblAttentionText"));
        fAttention->SetKind(tlkAttention);
        fAttention->FMSetText(TypeLines());
        // Stays hidden until the asset type cell is entered, and is hidden again when a cell is
        // left.
        fAttention->hide();
        AddFullWidthRow(fAttention);

        fGrid->OnEnterCell = [this](QObject*, int column, int row) { XGrid1EnterCell(column, row); };
        // Runs before the move and can stop it. The two handlers below cannot; they just tidy the
        // row.
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int& newColumn, int&, bool& canExit) {
            XGrid1CanExitCell(column, row, newColumn, canExit);
        };
        // The row's grouping follows the cell left and the cell moved to, whatever the way.
        fGrid->OnExitCell = [this](QObject*, int column, int row) { GroupRow(column, row); };
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int row) { GroupRow(column, row); };
    }

    void FormShow(QObject*)
    {
        AddToCGTEventNavigated(QStringLiteral("ceManualCalculations"));
        auto* heading = Control<TTextLbl>("lblHeading");
        // The heading takes the focus only where it can accept it, that is, when it is visible and
        // has a focus policy.
        if (heading && heading->isVisible() && heading->focusPolicy() != Qt::NoFocus)
            heading->setFocus(Qt::OtherFocusReason);
        fGrid->ForceScrollTo(0, 0);
    }

    void UserYesNo(QObject*) { GotoApplicationChoiceTable(); }

    // Next and Back alike: the table is stored either way, and the choice table reads it.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        // The check works on a copy of the rows and may change it. List index 0 is grid row 1,
        // hence the r + 1 in the loop below.
        QList<QStringList> rows = Rows();
        const auto problem = CheckManualTable(rows);
        // Rows emptied by the check are emptied in the table too.
        for (int r = 0; r < rows.size(); ++r)
            for (int column = 0; column < fGrid->ColCount(); ++column)
                if (rows[r][column] != fGrid->GetCell(column, r + 1))
                    fGrid->SetCell(column, r + 1, rows[r][column]);
        // Comes after the write-back, so the table already shows the cleaned rows when the message
        // appears. The problem's row goes to FocusCell as it is, so it must already be a grid row
        // counted from 1.
        if (problem)
            DisplayValidationMessage(problem->message, problem->column, problem->row);
    }

private:
    // Takes the hidden columns too, so that a cell's place in the list equals its column number.
    QStringList RowCells(int row) const
    {
        QStringList cells;
        for (int column = 0; column < fGrid->ColCount(); ++column)
            cells.append(fGrid->GetCell(column, row));
        return cells;
    }
    QList<QStringList> Rows() const
    {
        QList<QStringList> rows;
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            rows.append(RowCells(row));
        return rows;
    }
    // The counterpart of RowCells. Cells that did not change are left alone, so they raise no
    // needless change in the grid.
    void PutRow(int row, const QStringList& cells)
    {
        for (int column = 0; column < cells.size(); ++column)
            if (cells[column] != fGrid->GetCell(column, row))
                fGrid->SetCell(column, row, cells[column]);
    }

    // Refuses the move first, then brings the user to the cell at fault.
    void DisplayValidationMessage(const QString& message, int column, int row)
    {
        RefuseLeave(message);
        fGrid->FocusCell(column, row);
    }

    void XGrid1EnterCell(int column, int row)
    {
        using namespace QnCGT02_05Unit;
        if (column == AssetType) {
            // Remembers the type as it was before editing. XGrid1CanExitCell passes it on, so the
            // exit rules can tell the old type from the new one.
            fTypeOnEntry = fGrid->GetCell(AssetType, row);
            fLayout->setFixedHeight(TypeEditedHeight);
            fAttention->show();
        } else {
            // Shrinks the holder again. The label is not touched here, since leaving the type cell
            // has already hidden it.
            fLayout->setFixedHeight(NormalHeight);
        }
    }

    void XGrid1CanExitCell(int column, int row, int& newColumn, bool& canExit)
    {
        fAttention->hide();
        QStringList cells = RowCells(row);
        // The exit rules get the row as a list that they may alter, together with the type held on
        // entry. PutRow then stores the result before any message is shown, so the user sees the
        // adjusted row behind it.
        const TManualCellExit exit = ManualTableCellExit(cells, column, fTypeOnEntry);
        PutRow(row, cells);
        if (!exit.information.isEmpty())
            MessageDlg(exit.information, mtInformation, mbOK, 0);
        if (!exit.error.isEmpty())
            MessageDlg(exit.error, mtError, mbOK, 0);
        // The target column is replaced only when the exit is refused. Otherwise the move goes
        // where the user was heading.
        if (!exit.canExit) {
            canExit = false;
            newColumn = exit.newColumn;
        }
    }

    void GroupRow(int column, int row)
    {
        // Skips the grouping and description columns, heading rows and rows without a description,
        // so a blank row does not pick up a grouping and start to look filled.
        if (column <= Description || row < 1 || fGrid->GetCell(Description, row).trimmed().isEmpty())
            return;
        fGrid->SetCell(Grouping, row, ManualTableGrouping(fGrid->GetCell(AssetType, row)));
        // A wish to defer stands only beside "Yes" in the column before it. If that is changed to
        // "No" or blanked, an earlier "Yes" to deferring is emptied.
        if (fGrid->GetCell(CanDefer, row) != QLatin1String("Yes") && !fGrid->GetCell(WantDefer, row).isEmpty())
            fGrid->SetCell(WantDefer, row, QString());
    }

    // Repeated as class members so that methods such as GroupRow can use the short names without
    // opening the namespace.
    static constexpr int Grouping = ManualTableCols::Grouping;
    static constexpr int Description = ManualTableCols::Description;
    static constexpr int AssetType = ManualTableCols::AssetType;
    static constexpr int CanDefer = ManualTableCols::CanDefer;
    static constexpr int WantDefer = ManualTableCols::WantDefer;

    QarnGrid* fGrid = nullptr;
    QWidget* fLayout = nullptr;
    TTextLbl* fAttention = nullptr;
    // Set on entering an asset type cell and not cleared afterwards, so while another column is
    // current it still holds the last type cell's value.
    QString fTypeOnEntry;
};

QARN_REGISTER_SCREEN(QnCGT02_05, TQCGT02_05, QARN_SCREEN_HANDLER(TQCGT02_05, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT02_05, UserYesNo), QARN_SCREEN_HANDLER(TQCGT02_05, CheckValid))
