// Page 2140: after the labels were entered directly, the managed-fund amounts beside the
// item's own and the item 18 labels they give.
#include "core/FieldCatalogue.h"
#include "screens/cgt/CGTItemSummary.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_DirectDataEntrySummaryUnit {

// Fills the summary when shown: managed-fund amounts first, then one row from the stored item
// fields, then totals over both grids.
constexpr int NextItemPage = 2201;
constexpr int HiddenFundsCGTTop = 60;
constexpr int HiddenFundsTotalTop = 200;

} // namespace QnCGT_DirectDataEntrySummaryUnit

class TQCGT_DirectDataEntrySummary : public TCGTItemSummary {
public:
    explicit TQCGT_DirectDataEntrySummary(QWidget* owner) : TCGTItemSummary(owner, QString(), "TextLbl1") {}

    void FormShow(QObject*)
    {
        using namespace QnCGT_DirectDataEntrySummaryUnit;
        // This and the row inserted below must come before ShowTotals, which is given column sums
        // taken at that moment.
        LoadManageFunds(false, HiddenFundsCGTTop, HiddenFundsTotalTop);
        // LoadCGT
        InsertCGTRow({QString(), Plain(GetFieldVal(1578)), Plain(GetFieldVal(1579)), Plain(GetFieldVal(NetCapitalLossesCarriedForwardField))});
        // Columns 1 and 2 add the funds to the item's own amounts: 500 in field 1578 and 200 from
        // funds give 700. Losses carried forward, column 3, come from the item alone.
        ShowTotals(fCGT->ColSum(1) + fMF->ColSum(1), fCGT->ColSum(2) + fMF->ColSum(2), fCGT->ColSum(3));
    }

    void UserYesNo(QObject*) { SetTarget(QnCGT_DirectDataEntrySummaryUnit::NextItemPage); }
};

QARN_REGISTER_SCREEN(QnCGT_DirectDataEntrySummary, TQCGT_DirectDataEntrySummary,
                     QARN_SCREEN_HANDLER(TQCGT_DirectDataEntrySummary, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_DirectDataEntrySummary, UserYesNo))
