// The payment grids of items 2, 5 and 6 (description, gross, tax withheld, then the
// downloaded flag and source): the grid with its pre-fill wiring and show steps, and
// the row checks, which each page lists as a small table of tests, messages and box
// kinds run by one routine over every row that holds data.
#pragma once

#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"

#include "core/MessageDlg.h"

#include <QtCore/QString>

#include <span>

#include "screens/common/GridColumns.h"

class QarnGrid;

enum class TRowTest : uint8_t {
    GrossWithoutTax,         // a gross amount and no tax withheld
    DescriptionNeedsAmounts, // a description with the gross or the tax missing
    AmountMissing,           // the gross or the tax missing
    DescriptionOrGross,      // the description or the gross missing
    TaxMissing,              // no tax withheld
    TaxNotBelowGross,        // tax withheld at or above the gross (empty reads 0)
};

struct TRowRule {
    TRowTest test;
    const char* message;
    TMsgDlgType box;
    // The grid selects the row's tax withheld cell, shown or not.
    bool selectTax = false;
};

struct TPaymentGridRules {
    int description = 0;
    int gross = 1;
    int tax = 2;
    std::span<const TRowRule> rules;
};

// The first row (from 1) failing a rule, with the rule's message shown when
// showMessages; the grid takes the focus where the page's rule says. 0 when every
// row that holds data passes. Every such row is checked, the last one too.
int FirstFailingPaymentRow(QarnGrid& grid, const TPaymentGridRules& rules, bool showMessages);

// The first columns of the three grids: the description (not sent), the gross amount
// under its page's header and the tax withheld.
extern const TGridColumnDef DescriptionColumn;
TGridColumnDef GrossColumn(const char* header);
extern const TGridColumnDef TaxWithheldColumn;

// The base of the three grid pages.
class TPaymentGridScreen : public TQuestionScreen {
public:
    explicit TPaymentGridScreen(QWidget* owner) : TQuestionScreen(owner) {}

    void DeleteGridRows(QObject*) { fWiring.DeleteTickedRows(); }
    void RefreshChildForm() override;

protected:
    // The keyboard note, the intro, the grid bound to its field and the rows below.
    void BuildGrid(std::span<const TControlDef> intro, int listField, std::span<const TGridColumnDef> columns,
                   std::span<const TControlDef> below);
    // The wiring; edits of a cell are followed only while the grid is armed (downloaded
    // rows shown).
    void InstallWiring(const TPrefillGridColumns& columns, TNewRowHandler rowDefaults);
    // The show steps: delete boxes unticked, rows sorted, and with downloaded rows an
    // empty row for typing and the edit hook armed. True when any row was downloaded.
    bool ShowRows();
    // The leave check: rows holding only defaults dropped, the rows checked, and with
    // messages the ticked rows confirmed. A page's own test of the whole grid runs once
    // the rows pass. The screen's valid flag follows.
    bool CheckRows(const TPaymentGridRules& rules, bool showMessages, const std::function<bool()>& gridTest = {});
    // The default cells of a typed row: flag "N", source "MANUAL".
    TNewRowHandler FlagAndSource(const TPrefillGridColumns& columns) const;

    QarnGrid* fGrid = nullptr;
    TPrefillGrid fWiring;
    bool fCanSetEditText = false;
};
