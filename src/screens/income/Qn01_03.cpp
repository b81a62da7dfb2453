// Page 802: the payments grid of item 5, typed rows beside rows downloaded by pre-fill;
// a typed row is numbered after the highest row number. Next checks the rows silently
// (only a passing check drops the review marker) and stores the item's totals before
// the host checks them again with their messages.
#include "screens/income/PaymentGridScreen.h"

#include "core/FieldCatalogue.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"

#include "Morvik/XGrid.h"
#include "core/ReviewLabels.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace Qn01_03Unit {

// Shows a grid of payments, gives each typed row its defaults and a number, and keeps the item's
// two totals. FormShow fills the grid, UserYesNo runs a silent check, stores the column sums and
// moves on, and CheckValid runs the same rules with messages. Both checks share Rules, while
// fShowValidationMessages decides whether CheckValid speaks. The base class supplies fGrid and
// fWiring, which the constructor sets up before the handlers use them.
constexpr int GridField = Y5Grid::Field;
constexpr int TaxWithheldField = 64;
constexpr int AmountField = 65;

constexpr int ColDescription = 0;
constexpr int ColGross = 1;
constexpr int ColTax = 2;
constexpr int ColID = 8;

// These numbers are positions in Columns: 3 is the hidden downloaded flag, 4 the source and 7 the
// delete box. Inserting a column before one of them shifts the number, and ColID with it.
const TPrefillGridColumns Wiring{.first = ColDescription, .lastData = ColTax, .flag = 3, .source = 4, .deleteCheck = 7};

const TGridColumnDef Columns[] = {
    DescriptionColumn,
    GrossColumn("Gross\namount"),
    TaxWithheldColumn,
    {.header = "Down- loaded", .maxLength = 1, .hidden = true, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.header = "PAYG", .maxLength = 30, .hidden = true, .readOnly = true},
    {.header = "Index", .maxLength = 30, .hidden = true, .readOnly = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
    {.header = "ID", .maxLength = 30, .hidden = true, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details exactly as they appear on your payment summary or on the letter from the agency that "
             "paid you.\nShow tax withheld in whole dollars only; round any cents to the nearest dollar.\nThe "
             "beneficiary tax offset is worked out for you."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionTextLbl",
     .text = "If you have any questions about the pre-filled data, refer to your payment summary or contact your "
             "payer. If an amount was amended for <@IncomeYear>, update it in the table above.",
     .box = tlkAttention},
};

// Only the first rule names a column to focus, the tax cell, since that is the one left to fill
// in.
const TGridRowRule Rules[] = {
    {.fails = PaymentRows::GrossWithoutTax,
     .message = "You have entered an amount in the 'Gross amount' column without showing an amount of tax withheld. "
                "Enter the amount of tax withheld as shown on your payment summary. If no tax was withheld, enter '0' "
                "in the 'Tax withheld' column.",
     .box = mtWarning,
     .focusColumn = PaymentTaxColumn},
    {.fails = PaymentRows::AmountMissing,
     .message = "All columns of the table must be completed if a description is entered.",
     .box = mtWarning},
    {.fails = PaymentRows::TaxNotBelowGross,
     .message = "The amount at 'Tax withheld' cannot be greater than or equal to the amount of income shown. Check "
                "your payment summary to ensure that the amounts are correct, or check the amounts with the payer.",
     .box = mtWarning},
};

} // namespace Qn01_03Unit

class TQ01_03 : public TPaymentGridScreen {
public:
    explicit TQ01_03(QWidget* owner) : TPaymentGridScreen(owner)
    {
        using namespace Qn01_03Unit;
        BuildGrid(Intro, GridField, Columns, Below);
        fGrid->SetColMaxValue(ColTax, 99999999);
        // Kept as a separate handler so the row number can be added to the shared defaults instead
        // of replacing them.
        const TNewRowHandler flagAndSource = TypedRowDefaults(fGrid, Wiring, 1, 0);
        InstallWiring(Wiring, [this, flagAndSource](int row) {
            flagAndSource(row);
            // With numbers 1, 2 and 5 in the other rows, the new row gets 6; gaps are not filled,
            // so a new number cannot match one already in the grid.
            fGrid->SetCell(ColID, row, QString::number(getLastID(row) + 1));
        });
        OnDestroy = [this](QObject*) { fWiring.Refresh(); };
    }

    void FormShow(QObject*)
    {
        fShowValidationMessages = true;
        // The advice about pre-filled data appears only when ShowRows returns true.
        Control<TTextLbl>("AttentionTextLbl")->setVisible(ShowRows());
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn01_03Unit;
        fShowValidationMessages = false;
        // The result only decides about the review marker; a failed check does not stop the totals
        // from being stored below.
        if (CheckRows(Rules, false))
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Raised again before leaving, because CheckValid reads it and would otherwise refuse
        // without saying why.
        fShowValidationMessages = true;
        SetFieldVal(TaxWithheldField, fGrid->GetColumnSum(ColTax));
        SetFieldVal(AmountField, fGrid->GetColumnSum(ColGross));
        GotoAustralianGovernmentPensionsAndAllowances();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // The wiring is refreshed only after the rows pass; when the page is destroyed it is
        // refreshed without a check.
        if (CheckRows(Qn01_03Unit::Rules, fShowValidationMessages))
            fWiring.Refresh();
    }

private:
    // The highest row number of the other rows; 0 when none has one.
    int getLastID(int row) const
    {
        // Starting at 0 gives the first numbered row 1.
        int last = 0;
        for (int other = 1; other <= fGrid->RowCount(); ++other) {
            bool ok = false;
            const int id = fGrid->GetCell(Qn01_03Unit::ColID, other).trimmed().toInt(&ok);
            // The row being numbered is left out so its own old value cannot raise the result, and
            // cells that are blank or not a number are skipped.
            if (other != row && ok)
                last = std::max(last, id);
        }
        return last;
    }

    bool fShowValidationMessages = true;
};

QARN_REGISTER_SCREEN(Qn01_03, TQ01_03, QARN_SCREEN_HANDLER(TQ01_03, FormShow), QARN_SCREEN_HANDLER(TQ01_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ01_03, CheckValid), QARN_SCREEN_HANDLER(TQ01_03, DeleteGridRows))
