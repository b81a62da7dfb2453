/*
 * Supplies the row tests, shared columns and show and leave steps of the payment grids. A page
 * builds its grid, installs the wiring once, then calls ShowRows, which decides whether cell edits
 * reach the base's handler. On leaving, CheckRows runs the page's rules over the rows that remain
 * after empty ones are dropped.
 */
#include "screens/income/PaymentGridScreen.h"

#include "Morvik/XGrid.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace PaymentRows {

bool GrossWithoutTax(const TGridRow& row)
{
    return row.Has(PaymentGrossColumn) && !row.Has(PaymentTaxColumn);
}

// A row without a description never matches, even with both amounts missing; AmountMissing covers
// that row.
bool DescriptionNeedsAmounts(const TGridRow& row)
{
    return row.Has(PaymentDescriptionColumn) && (!row.Has(PaymentGrossColumn) || !row.Has(PaymentTaxColumn));
}

bool AmountMissing(const TGridRow& row)
{
    return !row.Has(PaymentGrossColumn) || !row.Has(PaymentTaxColumn);
}

bool DescriptionOrGross(const TGridRow& row)
{
    return !row.Has(PaymentDescriptionColumn) || !row.Has(PaymentGrossColumn);
}

bool TaxMissing(const TGridRow& row)
{
    return !row.Has(PaymentTaxColumn);
}

bool TaxNotBelowGross(const TGridRow& row)
{
    // The negated comparison makes equal amounts match: gross 500 with tax 500 is true, gross 500
    // with tax 499 is false. A row with both empty compares 0 with 0 and matches too.
    return !(MoneyMath::FromDollars(row.Number(PaymentGrossColumn)) > MoneyMath::FromDollars(row.Number(PaymentTaxColumn)));
}

} // namespace PaymentRows

const TGridColumnDef DescriptionColumn = {
    .header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30, .sortable = true};

TGridColumnDef GrossColumn(const char* header)
{
    return {.header = header, .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true};
}

const TGridColumnDef TaxWithheldColumn = {
    .header = "Tax\nwithheld", .width = 90, .type = ctNumeric, .maxLength = 10, .validChars = "0..9", .totalled = true};

void TPaymentGridScreen::BuildGrid(std::span<const TControlDef> intro, int listField,
                                   std::span<const TGridColumnDef> columns, std::span<const TControlDef> below)
{
    BuildGridPage(intro, "XGrid1", listField, columns, below, true);
}

void TPaymentGridScreen::InstallWiring(const TPrefillGridColumns& columns, TNewRowHandler rowDefaults)
{
    // The base must install its handler first, since the wrapper below captures it and takes its
    // place. The flag is read at each edit, so ShowRows can switch it later without rewiring.
    TPrefilledGridScreen::InstallWiring(columns, std::move(rowDefaults));
    const TXGrid1SetEditText wired = fGrid->OnSetEditText;
    fGrid->OnSetEditText = [this, wired](QObject* sender, int column, int row, const QString& text) {
        if (fCanSetEditText)
            wired(sender, column, row, text);
    };
}

bool TPaymentGridScreen::ShowRows()
{
    // Off while the base fills the grid, so that cells set by the fill are not followed as edits.
    fCanSetEditText = false;
    const bool downloaded = TPrefilledGridScreen::ShowRows(TSpareRow::AfterLastRow);
    fCanSetEditText = downloaded;
    return downloaded;
}

bool TPaymentGridScreen::CheckRows(std::span<const TGridRowRule> rules, bool showMessages,
                                   const std::function<bool()>& gridTest)
{
    ScreenValid = true;
    DropEmptyRows();
    // The grid test is skipped once a row fails, so it can count on rows that passed the rules.
    if (!RowsPass(rules, false, showMessages) || (gridTest && !gridTest())) {
        ScreenValid = false;
        return false;
    }
    // Asked last, so the user confirms deletions only on a grid that is otherwise valid. Without
    // messages the ticked rows are not questioned.
    if (showMessages && !fGrid->ContinueWithCheckedCheckbox(fWiring.Columns().deleteCheck)) {
        ScreenValid = false;
        fGrid->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
