// Page 1754: the business low-value pool's decline in value split between financial
// investments, rental property and the rest, for the income tests.
#include "screens/common/LowValuePool.h"

#include "core/FieldStore.h"

namespace FurtherLowValuePoolDetailsUnit {

// The total that the adjustment page splits. It is read here only to decide whether that page is
// needed.
constexpr int AdjustmentField = 727;
constexpr int AdjustmentPage = 1755;
constexpr int SummaryPage = 1745;

// The split arrays are matched by position, and the field numbers are not in rising order: 2924 is
// the investment part, 2926 the rental part and 2925 the remainder. Sorting them would swap the
// rental and remaining amounts. A total of 600 could be split as 250, 150 and 200, with 0 typed
// where a part has no amount, since an empty part is refused as incomplete.
const TSplitScreenDef Def{
    .totalField = 723,
    .totalCaption = "Total decline in value deduction",
    .totalLength = 8,
    .splitFields = {2924, 2926, 2925},
    .splitCaptions = {"low-value pool deduction relating to your financial investment",
                      "low-value pool deduction relating to your rental property", "remaining low-value pool deduction"},
    .intro = "<@QarnCapitalized> has calculated your total decline in value deduction.\nYou need to split this amount "
             "into:",
    .incompleteMessage = "All amounts for ‘low-value pool deduction relating to your financial investment’, "
                         "‘low-value pool deduction relating to your rental property’ and ‘remaining low-value pool "
                         "deduction’ must be completed. If the value is zero enter ‘0’.",
    .totalMessage = "The total of the ‘low-value pool deduction relating to your financial investment’, ‘low-value "
                    "pool deduction relating to your rental property’ and ‘remaining low-value pool deduction’ must "
                    "equal the ‘Total decline in value deduction’.",
    .totalName = "edtTotalLowValuePoolDeduction",
    .splitNames = {"edtLowValuePoolDeductionInvestments", "edtLowValuePoolDeductionRental",
                   "edtOtherLowValuePoolDeduction"},
    .closing = "The three amounts must add up to the total decline in value deduction. Enter zero if there is no "
               "amount to be shown.\n<@QarnCapitalized> will use the first amount to work out item IT5 – Net "
               "financial investment loss and the second to work out item IT6 – Net rental property loss.",
};

} // namespace FurtherLowValuePoolDetailsUnit

// Differs from the assessable adjustment page in its definition and in having a choice of next
// page.
class TFurtherLowValuePoolDetails : public TLowValuePoolSplit {
public:
    explicit TFurtherLowValuePoolDetails(QWidget* owner)
        : TLowValuePoolSplit(owner, FurtherLowValuePoolDetailsUnit::Def)
    {
    }

protected:
    // An adjustment of 120 in field 727 leads to its own split page, 1755; with 0 or less there is
    // nothing to split and the summary, 1745, comes next. The field is read at the time of the
    // call, so a recalculated adjustment is taken into account.
    int NextPage() const override
    {
        using namespace FurtherLowValuePoolDetailsUnit;
        return GetFieldVal(AdjustmentField, true) > 0 ? AdjustmentPage : SummaryPage;
    }
};

// The four handlers are inherited, since this class defines none of them.
QARN_REGISTER_SCREEN(FurtherLowValuePoolDetails, TFurtherLowValuePoolDetails,
                     QARN_SCREEN_HANDLER(TFurtherLowValuePoolDetails, FormCreate),
                     QARN_SCREEN_HANDLER(TFurtherLowValuePoolDetails, FormShow),
                     QARN_SCREEN_HANDLER(TFurtherLowValuePoolDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TFurtherLowValuePoolDetails, UserYesNo))
