// Page 1508: deductions against trust income. Next writes the item totals and goes to
// the deductions breakdown when some row has non-primary production other deductions.
#include "screens/income/TrustTable.h"

#include "shell/ScreenClasses.h"

namespace Qn10_12Unit {

using TG = TrustsGrid;

constexpr int BreakdownPage = 1516;
constexpr int CreditsPage = 1509;

const TControlDef Above[] = {
    AssistedKeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>If you can claim any deductions in relation to income from a trust, enter the deductible amounts "
             "that relate to the trust income you have received in the table below. Do not show cents.<.>\nAs a "
             "beneficiary of a discretionary trust you cannot claim the expenses of the trust itself.\nIf you cannot "
             "claim any deductions, select <T1>Next<.>."},
};
const char* const Note =
    "<s2>Deductions that relate to your primary production distribution (13 X of a managed fund statement).\n<s4>"
    "Deductions that relate to your non-primary production distribution (13 Y of a managed fund statement). The "
    "prepayment provisions may limit what you can claim.";

// The names are shown, not typed, here.
std::array<TGridColumnDef, Trusts::Cells> Columns()
{
    // This is a local copy of the column definitions, so making the name read-only here leaves the
    // other trust pages, where names are typed, unchanged.
    auto columns = Trusts::Columns({TG::Name, TG::PPOther, TG::NPPOther});
    columns[TG::Name].readOnly = true;
    return columns;
}

} // namespace Qn10_12Unit

class TQ10_12 : public Item13::TTablePage {
public:
    explicit TQ10_12(QWidget* owner)
        : TTablePage(owner, Qn10_12Unit::Above, Qn10_12Unit::Columns(), Trusts::TableField, "YellowLbl",
                     Qn10_12Unit::Note)
    {
        // The column and text arguments are ignored: an edit to one amount empties both landcare
        // cells of that row. Changing the primary production deduction from 300 to 350 therefore
        // also drops the non-primary production landcare amount. Other rows keep theirs, and cells
        // that are already empty are not written again.
        fGrid->OnSetEditText = [this](QObject*, int, int row, const QString&) {
            for (int column : {Qn10_12Unit::TG::PPLandcareExpenses, Qn10_12Unit::TG::NPPLandcareExpenses})
                if (!fGrid->GetCell(column, row).isEmpty())
                    fGrid->SetCell(column, row, QString());
        };
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) {
            // Subtracting 3 reaches sections s2 and s4 of Note only while PPOther is 5 and
            // NPPOther is 7. Renumbering the grid columns means changing this line or the section
            // numbers. The name column passes 0, which has no section.
            ShowNote(column == Qn10_12Unit::TG::PPOther || column == Qn10_12Unit::TG::NPPOther ? column - 3 : 0);
        };
    }

    // No section belongs to the name column, so the page opens with 0 until the user moves to a
    // deduction cell.
    void FormShow(QObject*) { ShowNote(0); }

    // The totals follow the table as stored, by every way off and every save.
    void StoreControls(QObject*) { Trusts::StoreTotals(false); }

    void UserYesNo(QObject*)
    {
        using namespace Qn10_12Unit;
        Trusts::WriteTable();
        EmptyColumnsWhere({TG::ManagedInvestDeductions, TG::OtherTrustDeductions},
                          [this](int row) { return Item13::HasAmount(fGrid->GetCell(TG::NPPOther, row)); });
        // Only the non-primary production column decides the route. One row with an amount there
        // is enough for page 1516; a table with nothing but primary production deductions goes
        // straight on to 1509.
        SetTarget(AnyRow({TG::NPPOther}, &Item13::HasAmount) ? BreakdownPage : CreditsPage);
    }
};

QARN_REGISTER_SCREEN(Qn10_12, TQ10_12, QARN_SCREEN_HANDLER(TQ10_12, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_12, FormShow), QARN_SCREEN_HANDLER(TQ10_12, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ10_12, StoreControls))
