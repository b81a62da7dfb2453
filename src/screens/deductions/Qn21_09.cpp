// Page 3609: the logbook table: total expenses and the business-use percentage of each
// car, the claim rounded once over all rows.
#include "screens/deductions/WorkExpenseTable.h"

#include "shell/ScreenClasses.h"

namespace Qn21_09Unit {

// Keeps the logbook table and its claim, worked out from total expenses and business-use
// percentage. Recalculate runs when the page is shown and after edits, and stores the amount
// beside the table field. The grid limits both figures on entry, so the calculation only reads the
// rows.
constexpr int TableField = 560;
constexpr int AmountField = 561;

// Six characters are just enough for the largest percentage with two decimals, 100.00.
const TGridColumnDef Columns[] = {
    {.header = "Description of car\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    {.header = "Total\nexpenses", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
    {.header = "Business use\npercentage", .width = 100, .type = ctNumeric, .maxLength = 6, .validChars = "0..9,.",
     .decimals = 2},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter one row for each car: the total expenses of the car and the business-use percentage your "
             "logbook shows."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblClaim"},
};

} // namespace Qn21_09Unit

class TQ21_09 : public TWorkExpenseTable {
public:
    explicit TQ21_09(QWidget* owner)
        : TWorkExpenseTable(owner, Qn21_09Unit::Above, Qn21_09Unit::Columns, Qn21_09Unit::TableField,
                            Qn21_09Unit::Below)
    {
        fGrid->SetColMaxValue(1, 999999);
        // The width of six characters would also admit 999.99, so the percentage needs its own
        // maximum.
        fGrid->SetColMaxValue(2, 100);
        RecalculateOnEdits([this] { Recalculate(); });
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }
    void FormShow(QObject*) { Recalculate(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (LeavingForward())
            TableComplete("The table must be completed before going to the next screen.", true);
    }

    // Leads on to page 3610, as the one-third method does, since a car disposed of under either
    // may need a balancing adjustment.
    void UserYesNo(QObject*) { CarMethodNext(4, 3610); }

    void StoreControls(QObject*) { CarMethodStore(); }

private:
    void Recalculate() override
    {
        // All rows go in together and a single claim comes back; the rows are not put back into
        // the grid.
        const double claim = LogbookClaim(Rows());
        SetFieldVal(Qn21_09Unit::AmountField, claim);
        ShowClaim(claim);
    }
};

QARN_REGISTER_SCREEN(Qn21_09, TQ21_09, QARN_SCREEN_HANDLER(TQ21_09, FormCreate), QARN_SCREEN_HANDLER(TQ21_09, FormShow),
                     QARN_SCREEN_HANDLER(TQ21_09, CheckValid), QARN_SCREEN_HANDLER(TQ21_09, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ21_09, StoreControls))
