// Page 4104: the pool's total decline in value deduction split between financial
// investments, rental property and the rest.
#include "screens/common/LowValuePool.h"

#include "core/FieldStore.h"

namespace FurtherLPDAmountsDetailsUnit {

// Field 727 is the total that page 4105 splits, so its value decides here whether that page is
// needed.
constexpr int AdjustmentField = 727;
constexpr int AdjustmentPage = 4105;
constexpr int InterestPage = 4201;

// Fields and captions pair up by position, and the field numbers are not in ascending order: 2924
// is financial investment, 2926 rental property and 2925 the rest. Sorting the numbers would put
// rental amounts into the remainder. A total of 900 in field 723 agrees with a split of 400, 300
// and 200.
const TSplitScreenDef Def{
    .totalField = 723,
    .totalCaption = "Total decline in value deduction",
    .totalLength = 8,
    .splitFields = {2924, 2926, 2925},
    .splitCaptions = {"Low-value pool deduction relating to your financial investment",
                      "Low-value pool deduction relating to your rental property", "Remaining low-value pool deduction"},
    .intro = "Show how much of the low-value pool deduction relates to your financial investments, to your rental "
             "property and to the rest. If the value is zero enter 0.",
    .incompleteMessage = "All amounts for 'low-value pool deduction relating to your financial investment', "
                         "'low-value pool deduction relating to your rental property' and 'remaining low-value "
                         "pool deduction' must be completed. If the value is zero enter '0'.",
    .totalMessage = "The total of the 'low-value pool deduction relating to your financial investment', "
                    "'low-value pool deduction relating to your rental property' and 'remaining low-value pool "
                    "deduction' must equal the 'Total decline in value deduction'.",
};

} // namespace FurtherLPDAmountsDetailsUnit

// Supplies only the definition and the next page; the edits, messages and checks come from
// TLowValuePoolSplit.
class TFurtherLPDAmountsDetails : public TLowValuePoolSplit {
public:
    explicit TFurtherLPDAmountsDetails(QWidget* owner) : TLowValuePoolSplit(owner, FurtherLPDAmountsDetailsUnit::Def)
    {
    }

protected:
    int NextPage() const override
    {
        using namespace FurtherLPDAmountsDetailsUnit;
        // An adjustment of 250 leads to page 4105 to be split in its turn; zero or a negative
        // amount skips that page and goes straight to 4201.
        return GetFieldVal(AdjustmentField, true) > 0 ? AdjustmentPage : InterestPage;
    }
};

// None of the four handlers is declared in this class, so the names resolve to those inherited
// from TLowValuePoolSplit.
QARN_REGISTER_SCREEN(FurtherLPDAmountsDetails, TFurtherLPDAmountsDetails,
                     QARN_SCREEN_HANDLER(TFurtherLPDAmountsDetails, FormCreate),
                     QARN_SCREEN_HANDLER(TFurtherLPDAmountsDetails, FormShow),
                     QARN_SCREEN_HANDLER(TFurtherLPDAmountsDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TFurtherLPDAmountsDetails, UserYesNo))
