// Page 2607: other category 1 income, one row per amount.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "Morvik/XGrid.h"
#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn19_08Unit {

constexpr int GridField = Category1OtherIncomeGrid::Field;
constexpr int AmountField = 852;
constexpr int DescriptionField = 202;
// The column numbers come from Category1OtherIncomeGrid, and the entries of Columns must keep to
// the same order.
constexpr int ColDescription = Category1OtherIncomeGrid::Description;
constexpr int ColAmount = Category1OtherIncomeGrid::Amount;

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Sent to the KVO)", .width = 260, .maxLength = 36},
    {.header = "Amount", .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Title3", .width = 0, .maxLength = 30, .hidden = true, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "As you have received other category 1 income, you will need to complete the table below."},
};

} // namespace Qn19_08Unit

// Lets the user fill a plain grid bound to its field, then turns it into one description and one
// total in UserYesNo. Unlike the two prefilled grid screens it has no leaving check; the edit hook
// is what keeps an amount from standing without a description.
class TQ19_08 : public TQuestionScreen {
public:
    explicit TQ19_08(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn19_08Unit;
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 200);
        AddFullWidthRow(fGrid);
        // The earlier handler is saved before it is replaced and is called first inside the new
        // one, so the grid keeps its own response to an edit. An amount of 250 typed beside an
        // empty description is then wiped, and a description made up of spaces counts as empty.
        const TXGrid1SetEditText previous = fGrid->OnSetEditText;
        fGrid->OnSetEditText = [this, previous](QObject* sender, int column, int row, const QString& text) {
            if (previous)
                previous(sender, column, row, text);
            // No amount without a description.
            if (fGrid->GetCell(ColDescription, row).trimmed().isEmpty())
                fGrid->SetCell(column, row, QString());
        };
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn19_08Unit;
        // Qn19_04 and Qn19_10 ask about the label of TQ19_08 before they remove the one of
        // TQ19_02, so this removal affects what they decide.
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        const QString description = fGrid->GetCell(ColDescription, 1).trimmed();
        if (!description.isEmpty())
            SetFieldStr(DescriptionField, description);
        // The sum is stored before the calculation that follows, so the new total can be taken
        // into account.
        SetFieldVal(AmountField, fGrid->GetColumnSum(ColAmount));
        CalcOtherIncomeReturn();
        SetTarget(NextOtherIncomePage(7));
    }

private:
    // Set once in the constructor and used by the edit hook and UserYesNo, which both rely on it
    // not being null.
    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn19_08, TQ19_08, QARN_SCREEN_HANDLER(TQ19_08, UserYesNo))
