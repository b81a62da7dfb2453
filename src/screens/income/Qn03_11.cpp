// Page 602: the payments grid of item 2, typed rows beside rows downloaded by pre-fill.
// Next stores the item's two totals before the rows are checked.
#include "screens/income/PaymentGridScreen.h"

#include "core/FieldCatalogue.h"
#include "screens/common/GridColumns.h"

#include "Morvik/XGrid.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn03_11Unit {

// Builds an editable table between an introduction and a note, and carries two of its column sums
// into the item's fields. The constructor makes the grid first and then attaches the wiring that
// tells the base class which column plays which part. FormShow shows the rows, UserYesNo stores
// the sums, and CheckValid applies the row rules. The grid is the state they share, and the note
// about pre-filled data follows what the grid holds.
constexpr int GridField = Y2Grid::Field;
constexpr int TaxWithheldField = 55;
constexpr int AmountField = 56;

constexpr int ColDescription = 0;
constexpr int ColGross = 1;
constexpr int ColTax = 2;

// These are positions in Columns: data in 0 to 2, then flag, source and delete box in 3, 4 and 5.
// The ID column at 6 has no entry here. A column inserted above them means renumbering, or the
// wiring would use the wrong cells.
const TPrefillGridColumns Wiring{.first = ColDescription, .lastData = ColTax, .flag = 3, .source = 4, .deleteCheck = 5};

const TGridColumnDef Columns[] = {
    DescriptionColumn,
    GrossColumn("Gross\nreceived"),
    TaxWithheldColumn,
    {.header = "Down-\nloaded", .maxLength = 30, .hidden = true, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
    {.header = "ID", .maxLength = 30, .hidden = true, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details of payments received in the table below.\nShow whole dollars only; leave out "
             "the cents.\nDo not show amounts you have already shown at another item, such as item 1.\nIf you do not "
             "have all your documents, contact the payer."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionLbl",
     .text = "If you have any questions about the pre-filled data, refer to your payment summary or contact your "
             "payer. If an amount was amended for <@IncomeYear>, update it in the table above.",
     .box = tlkAttention},
};

// Only the first rule sends the focus to a given column, the one it asks to have filled in. The
// comparison of tax with gross is shown as a warning, the other two as information.
const TGridRowRule Rules[] = {
    {.fails = PaymentRows::GrossWithoutTax,
     .message = "You have entered an amount in the 'Gross received' column without showing an amount of tax withheld. "
                "Enter the amount of tax withheld as shown on your payment summary. If no tax was withheld, enter '0' "
                "in the 'Tax withheld' column.",
     .box = mtInformation,
     .focusColumn = PaymentTaxColumn},
    {.fails = PaymentRows::DescriptionNeedsAmounts,
     .message = "All columns of the table must be completed if a description is entered.",
     .box = mtInformation},
    {.fails = PaymentRows::TaxNotBelowGross,
     .message = "The amount you entered at 'Tax withheld' cannot exceed the amount of income shown. Check your "
                "payment summary to ensure that you have entered the correct amounts, or check the amounts with the "
                "payer.",
     .box = mtWarning},
};

} // namespace Qn03_11Unit

class TQ03_11 : public TPaymentGridScreen {
public:
    explicit TQ03_11(QWidget* owner) : TPaymentGridScreen(owner)
    {
        using namespace Qn03_11Unit;
        // BuildGrid has to come first, since the next line already works on fGrid.
        BuildGrid(Intro, GridField, Columns, Below);
        // Tax withheld is capped at eight digits, 99,999,999; the gross column is given no cap
        // here.
        fGrid->SetColMaxValue(ColTax, 99999999);
        InstallWiring(Wiring);
    }

    // ShowRows both brings up the rows and supplies the answer for the note, so the call cannot be
    // dropped even if the note goes.
    void FormShow(QObject*) { Control<TTextLbl>("AttentionLbl")->setVisible(ShowRows()); }

    // Next: the totals follow the grid even when the check then keeps the page.
    void UserYesNo(QObject*)
    {
        using namespace Qn03_11Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Typed and downloaded rows sit in one grid and are summed together: gross amounts of 300
        // and 450 store 750.
        SetFieldVal(AmountField, fGrid->GetColumnSum(ColGross));
        SetFieldVal(TaxWithheldField, fGrid->GetColumnSum(ColTax));
        fWiring.Refresh();
        SetTarget(NextScreen);
    }

    void CheckValid(QObject*, TCloseAction&) { CheckRows(Qn03_11Unit::Rules, true); }

    void DeleteGridRows(QObject* sender)
    {
        // The rows must be gone before the flag column is looked at again. Deleting the last
        // downloaded row then hides the note, while deleting a typed row beside a downloaded one
        // leaves it showing.
        TPaymentGridScreen::DeleteGridRows(sender);
        Control<TTextLbl>("AttentionLbl")->setVisible(GridContainsDownloadedData(*fGrid, Qn03_11Unit::Wiring.flag));
    }
};

QARN_REGISTER_SCREEN(Qn03_11, TQ03_11, QARN_SCREEN_HANDLER(TQ03_11, FormShow), QARN_SCREEN_HANDLER(TQ03_11, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ03_11, CheckValid), QARN_SCREEN_HANDLER(TQ03_11, DeleteGridRows))
