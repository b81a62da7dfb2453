// Page 1504: deductions against partnership income. Next writes the item totals and
// goes to the deductions breakdown when some row has a non-primary production
// deferred loss or other deduction above 0.
#include "screens/income/PartnershipTable.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QTimer>

namespace Qn10_05Unit {

constexpr int BreakdownPage = 1513;
constexpr int CreditsPage = 1505;
constexpr int FirstColumn = 3;

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<.>If you can claim any deductions in relation to income or a loss from a partnership, enter the "
             "deductible amounts that relate to the partnership income or loss you have received in the table "
             "below.\nRemember, you cannot claim a deduction for amounts already claimed by the partnership or for "
             "expenses incurred in deriving exempt income.\nIf you cannot claim any deductions, select "
             "<T1>Next<T0>."},
};
const char* const Note =
    "<s1>Landcare operations and water facility expenses that relate to primary production income.\n<s2>A primary "
    "production non-commercial loss deferred from a prior year. Show it at item 16 as well and claim it nowhere "
    "else.\n<s3>Other deductions that relate to primary production income.\n<s4>Landcare operations and water "
    "facility expenses that relate to non-primary production income.\n<s5>A non-primary production non-commercial "
    "loss deferred from a prior year. Show it at item 16 as well and claim it nowhere else.\n<s6>Other deductions "
    "that relate to non-primary production income.";

} // namespace Qn10_05Unit

class TQ10_05 : public Item13::TTablePage {
public:
    explicit TQ10_05(QWidget* owner)
        : TTablePage(owner, Qn10_05Unit::Above, Partnerships::Columns({0, 3, 4, 5, 6, 7, 8}), Partnerships::TableField,
                     "AttentionTextLbl", Qn10_05Unit::Note)
    {
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            if (column != 0 && !text.isEmpty() && fGrid->GetCell(0, row).trimmed().isEmpty())
                fGrid->SetCell(column, row, QString());
        };
        // The note follows the column the user is on. The hidden income columns are never
        // the current one: a move there goes on to the first deduction column.
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int row) {
            ShowNote(column > 0 ? column - 2 : 0);
            if (column > 0 && column < Qn10_05Unit::FirstColumn)
                QTimer::singleShot(0, fGrid, [grid = fGrid, row] { grid->FocusCell(Qn10_05Unit::FirstColumn, row); });
        };
    }

    void FormShow(QObject*)
    {
        ShowNote(1);
        fGrid->setEnabled(true);
    }

    // The totals follow the table as stored, by every way off and every save.
    void StoreControls(QObject*) { Partnerships::StoreTotals(); }

    void UserYesNo(QObject*)
    {
        using namespace Qn10_05Unit;
        Partnerships::WriteTable();
        const auto deducted = [this](int row) {
            return Item13::AboveZero(fGrid->GetCell(7, row)) || Item13::AboveZero(fGrid->GetCell(8, row));
        };
        EmptyColumnsWhere({20, 21, 22}, deducted);
        if (AnyRow({7, 8}, &Item13::AboveZero)) {
            SetTarget(BreakdownPage);
            return;
        }
        for (int field : {2916, 2917, 2919})
            ClearField(field);
        SetTarget(CreditsPage);
    }
};

QARN_REGISTER_SCREEN(Qn10_05, TQ10_05, QARN_SCREEN_HANDLER(TQ10_05, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_05, FormShow), QARN_SCREEN_HANDLER(TQ10_05, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ10_05, StoreControls))
