// Page 4606: the names of insurers without a code of their own (OTH). Every policy is
// listed, in the policy grid's order, and a name follows its policy by the unique id.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "validation/HealthPolicyRules.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnPrivateHealthInsurance_04Unit {

using namespace HealthPolicy;

// Lets the user name the insurers shown as OTH, in a grid rebuilt from the stored policies
// whenever the page is shown. PopulateGrid combines the policies in field 2906 with the names the
// grid already holds from field 2907. The edit handler keeps names off rows with another ID, and
// CheckValid holds the user until each OTH row has a name, unless they go back. The way on is page
// 7601.
constexpr int PoliciesField = 2906;
constexpr int OthersField = 2907;
constexpr int MedicareSummaryPage = 7601;
// A minimum, not a limit: 3 policies still show 12 rows, and 15 policies show 15.
constexpr int FormRows = 12;

// The hidden unique ID travels with each row, since it is what ties a name to its policy. The
// order must match the Other column constants used below.
const TGridColumnDef Columns[] = {
    {.header = "Health insurer ID", .width = 110, .maxLength = 3, .readOnly = true},
    {.header = "Membership number", .width = 150, .maxLength = 15, .readOnly = true},
    {.header = "Other insurer details", .width = 260, .maxLength = 30},
    {.header = "Unique ID", .hidden = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Enter the name of each private health insurer shown with the ID OTH.</bold>"},
};

const char* const NameMissing =
    "Enter the name of the private health insurer in the 'Other insurer details' column. \r\nIf you wish to change "
    "or delete any details in this table, select 'Back' to go to the original data screen.";

} // namespace QnPrivateHealthInsurance_04Unit

class TQPrivateHealthInsurance_04 : public TQuestionScreen {
public:
    explicit TQPrivateHealthInsurance_04(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnPrivateHealthInsurance_04Unit;
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "etxgrdXGrid1", Columns, OthersField, 260);
        // The rows mirror the policies, so the user may not add or remove any here; that is done
        // on the policies page.
        fGrid->SetRowAutoInc(false);
        fGrid->SetDisableInsert(true);
        fGrid->SetDisableDelete(true);
        AddFullWidthRow(fGrid);
        // Text typed beside an insurer with a code of its own is wiped at once. The test for an
        // empty cell avoids a write when there is nothing to wipe.
        fGrid->OnSetEditText = [this](QObject*, int, int row, const QString&) {
            if (fGrid->GetCell(OtherIdCol, row) != QLatin1String("OTH") && !fGrid->GetCell(OtherDetailsCol, row).isEmpty())
                fGrid->SetCell(OtherDetailsCol, row, QString());
        };
    }

    void FormShow(QObject*) { PopulateGrid(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnPrivateHealthInsurance_04Unit;
        // Back is free even with names missing, because the message itself sends the user back to
        // correct the policies.
        if (LeavingByBack())
            return;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // Blanks count as no name. The first row found stops the search, so the user gets one
            // message and lands on that row.
            if (fGrid->GetCell(OtherIdCol, row) == QLatin1String("OTH") &&
                fGrid->GetCell(OtherDetailsCol, row).trimmed().isEmpty()) {
                ShowMessage(QLatin1String(NameMissing));
                fGrid->FocusCell(OtherDetailsCol, row);
                ScreenValid = false;
                return;
            }
        }
    }

    void UserYesNo(QObject*) { SetTarget(QnPrivateHealthInsurance_04Unit::MedicareSummaryPage); }

private:
    void PopulateGrid()
    {
        using namespace QnPrivateHealthInsurance_04Unit;
        TRows policies = TableRowsOf(PoliciesField, ColCount);
        // A file changed elsewhere may repeat an id; the later rows get ids of their own.
        if (AssignUniqueIds(policies))
            StoreTableRows(PoliciesField, policies);
        TRows shown;
        // The names are gathered before the grid is resized or rewritten below; afterwards the old
        // rows would be gone.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < OtherColCount; ++column)
                cells.append(fGrid->GetCell(column, row));
            shown.append(cells);
        }
        const TRows rows = OtherInsurerRows(policies, shown);
        // The row count comes first, as the loop below fills exactly that many rows.
        fGrid->SetRowCount(std::max<int>(FormRows, int(rows.size())));
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // Past the last policy the list is empty and value() gives an empty string, so text
            // left from an earlier, longer list is blanked. Cells already right are not written
            // again.
            const QStringList cells = row <= rows.size() ? rows.at(row - 1) : QStringList();
            for (int column = 0; column < OtherColCount; ++column)
                if (fGrid->GetCell(column, row) != cells.value(column))
                    fGrid->SetCell(column, row, cells.value(column));
        }
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(QnPrivateHealthInsurance_04, TQPrivateHealthInsurance_04,
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_04, FormShow),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_04, CheckValid),
                     QARN_SCREEN_HANDLER(TQPrivateHealthInsurance_04, UserYesNo))
