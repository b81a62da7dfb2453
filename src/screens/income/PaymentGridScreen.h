// The payment grids of items 2, 5 and 6 (description, gross, tax withheld, then the
// downloaded flag and source) on the pre-filled grid base: the edit hook armed only
// while downloaded rows are shown, and the row tests the three pages' rule tables
// pick from.
#pragma once

#include "screens/common/GridColumns.h"
#include "screens/common/PrefilledGridScreen.h"

#include <functional>
#include <span>

// The columns the three grids share.
constexpr int PaymentDescriptionColumn = 0;
constexpr int PaymentGrossColumn = 1;
constexpr int PaymentTaxColumn = 2;

namespace PaymentRows {
bool GrossWithoutTax(const TGridRow& row);         // a gross amount and no tax withheld
bool DescriptionNeedsAmounts(const TGridRow& row); // a description with the gross or the tax missing
bool AmountMissing(const TGridRow& row);           // the gross or the tax missing
bool DescriptionOrGross(const TGridRow& row);      // the description or the gross missing
bool TaxMissing(const TGridRow& row);              // no tax withheld
bool TaxNotBelowGross(const TGridRow& row);        // tax withheld at or above the gross (empty reads 0)
} // namespace PaymentRows

// The first columns of the three grids: the description (not sent), the gross amount
// under its page's header and the tax withheld.
extern const TGridColumnDef DescriptionColumn;
TGridColumnDef GrossColumn(const char* header);
extern const TGridColumnDef TaxWithheldColumn;

// The base of the three grid pages.
class TPaymentGridScreen : public TPrefilledGridScreen {
public:
    explicit TPaymentGridScreen(QWidget* owner) : TPrefilledGridScreen(owner) {}

protected:
    // The keyboard note, the intro, the grid bound to its field and the rows below.
    void BuildGrid(std::span<const TControlDef> intro, int listField, std::span<const TGridColumnDef> columns,
                   std::span<const TControlDef> below);
    // The wiring; edits of a cell are followed only while the grid is armed (downloaded
    // rows shown).
    void InstallWiring(const TPrefillGridColumns& columns, TNewRowHandler rowDefaults = {});
    // The show steps: delete boxes unticked, rows sorted, and with downloaded rows an
    // empty row for typing and the edit hook armed. True when any row was downloaded.
    bool ShowRows();
    // The leave check: rows holding only defaults dropped, the rows checked, and with
    // messages the ticked rows confirmed. A page's own test of the whole grid runs once
    // the rows pass. The screen's valid flag follows.
    bool CheckRows(std::span<const TGridRowRule> rules, bool showMessages, const std::function<bool()>& gridTest = {});

    bool fCanSetEditText = false;
};
