// Page 6404: the taxpayer's share of the maintenance of each dependant of page 6402;
// the others' share is what is left of 100.
#include "screens/common/BoundGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn42_04Unit {

// Lists the dependants by name and has the user type one percentage for each, from which the other
// is worked out. FormShow copies the names in from the dependants' own field, while the shares
// live in the field the grid is bound to. Each key release sends the current row through
// SettleRow, and CheckValid holds the user on the page while a named row lacks its share.
constexpr int SharePageShownField = 482;
constexpr int DependantsField = 480;
constexpr int GridField = 481;
// The dependants' field is a flat list with three cells for each dependant, the name first, so the
// name for row 2 is at index (2 - 1) * 3 = 3.
constexpr int DependantCells = 3;
constexpr int ColName = 0;
constexpr int ColYours = 1;
constexpr int ColOthers = 2;

const TGridColumnDef Columns[] = {
    {.header = "Name of dependant", .width = 220, .maxLength = 30, .readOnly = true},
    {.header = "Yours", .width = 80, .type = ctNumeric, .maxLength = 3, .validChars = "0..9"},
    {.header = "Others", .width = 80, .type = ctNumeric, .maxLength = 3, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the percentage proportion of the contributions to the maintenance of your dependant."},
};

} // namespace Qn42_04Unit

class TQ42_04 : public TQuestionScreen {
public:
    explicit TQ42_04(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn42_04Unit;
        BuildForm(U::Intro);
        fGrid = NewBoundGrid(this, "XGrid1", U::Columns, U::GridField, 200);
        FixGridRows(fGrid);
        AddFullWidthRow(fGrid);
        fGrid->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { SettleRow(fGrid->Row()); };
        // Text typed into a row without a dependant is wiped as it arrives, so shares cannot be
        // entered for nobody.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString&) {
            if (Named(row))
                return;
            fGrid->SetCell(column, row, QString());
        };
    }

    void FormShow(QObject*)
    {
        namespace U = Qn42_04Unit;
        SetFieldChecked(U::SharePageShownField);
        const QStringList* dependants = GetFieldLst(U::DependantsField);
        // A missing list counts as no dependants. The division drops an incomplete tail: 7 cells
        // give 2 rows.
        const int rows = dependants ? int(dependants->size()) / U::DependantCells : 0;
        if (rows == 0) {
            fGrid->Clear();
            return;
        }
        // The grid grows here but does not shrink. Rows left over from a longer list are blanked
        // in the loop below, shares included.
        if (fGrid->RowCount() < rows)
            fGrid->SetRowCount(rows);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (row <= rows) {
                fGrid->SetCell(U::ColName, row, dependants->at((row - 1) * U::DependantCells));
                continue;
            }
            for (int column = U::ColName; column <= U::ColOthers; ++column)
                fGrid->SetCell(column, row, QString());
        }
        // Puts the user in the column they can type in, which is also the one SettleRow insists
        // on.
        fGrid->SetCol(U::ColYours);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn42_04Unit;
        ScreenValid = true;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // A typed 0 is an answer and passes; a blank is not.
            if (!Named(row) || !fGrid->GetCell(U::ColYours, row).trimmed().isEmpty())
                continue;
            fGrid->FocusCell(U::ColYours, row);
            MessageDlg(QStringLiteral("'Yours' must be completed."), mtError, mbOK, 0);
            ScreenValid = false;
            return;
        }
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(QStringLiteral("TQ42_04"));
        SetTarget(NextScreen);
    }

    // Yours at most 100; Others the rest. A row without a name holds no shares.
    void SettleRow(int row)
    {
        namespace U = Qn42_04Unit;
        // Key releases also arrive while another column is current, and those must leave the
        // shares as they are.
        if (row < 1 || row > fGrid->RowCount() || fGrid->Col() != U::ColYours)
            return;
        if (!Named(row)) {
            fGrid->SetCell(U::ColYours, row, QString());
            fGrid->SetCell(U::ColOthers, row, QString());
            return;
        }
        QString yours = fGrid->GetCell(U::ColYours, row).trimmed();
        // Three digits allow up to 999, so 150 is cut back to 100 and Others becomes 0.
        if (yours.toInt() > 100) {
            yours = QStringLiteral("100");
            fGrid->SetCell(U::ColYours, row, yours);
        }
        // Typing 60 gives Others 40. If Yours is then emptied, Others still holds a figure, so it
        // is set to 100 - 0 = 100. With both cells blank nothing is written, and a row not yet
        // answered stays blank.
        if (!yours.isEmpty() || !fGrid->GetCell(U::ColOthers, row).trimmed().isEmpty())
            fGrid->SetCell(U::ColOthers, row, QString::number(100 - yours.toInt()));
        fGrid->viewport()->update();
    }

private:
    bool Named(int row) const { return !fGrid->GetCell(Qn42_04Unit::ColName, row).trimmed().isEmpty(); }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn42_04, TQ42_04, QARN_SCREEN_HANDLER(TQ42_04, FormShow), QARN_SCREEN_HANDLER(TQ42_04, CheckValid),
                     QARN_SCREEN_HANDLER(TQ42_04, UserYesNo))
