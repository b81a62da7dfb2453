// Page 4105: the assessable adjustment on disposal of the pool split between financial
// investments, rental property and the rest.
#include "screens/common/LowValuePool.h"

namespace FurtherLPDAssessableAdjustmentDetailsUnit {

// The same page that 4104 goes to when there is no adjustment, so both routes through the pool
// pages meet here.
constexpr int InterestPage = 4201;

// The total is field 727, the one page 4104 tests before it sends the user here. Fields and
// captions pair up by position: 2942 is financial investment, 2943 rental property and 2944 the
// rest, so both lists must be reordered together. An adjustment of 250 agrees with a split of 100,
// 150 and 0, where the 0 has to be entered because a blank amount counts as incomplete.
const TSplitScreenDef Def{
    .totalField = 727,
    .totalCaption = "Assessable adjustment on disposal of low-value pool",
    .totalLength = 10,
    .splitFields = {2942, 2943, 2944},
    .splitCaptions = {"Assessable adjustment relating to your financial investment",
                      "Assessable adjustment relating to your rental property", "Remaining assessable adjustment"},
    .intro = "Show how much of the assessable adjustment relates to your financial investments, to your rental "
             "property and to the rest. If the value is zero enter 0.",
    .incompleteMessage = "All amounts for 'assessable adjustment relating to your financial investment', "
                         "'assessable adjustment relating to your rental property' and 'remaining assessable "
                         "adjustment' must be completed. If the value is zero enter '0'.",
    .totalMessage = "The total of the 'assessable adjustment relating to your financial investment', 'assessable "
                    "adjustment relating to your rental property' and 'remaining assessable adjustment' must equal "
                    "the 'Assessable adjustment on disposal of low-value pool'.",
};

} // namespace FurtherLPDAssessableAdjustmentDetailsUnit

// Differs from the page 4104 screen only in its definition and in having a single way on.
class TFurtherLPDAssessableAdjustmentDetails : public TLowValuePoolSplit {
public:
    explicit TFurtherLPDAssessableAdjustmentDetails(QWidget* owner)
        : TLowValuePoolSplit(owner, FurtherLPDAssessableAdjustmentDetailsUnit::Def)
    {
    }

protected:
    // No condition is needed here, since this is the last split of the pool.
    int NextPage() const override { return FurtherLPDAssessableAdjustmentDetailsUnit::InterestPage; }
};

// The handlers are inherited from TLowValuePoolSplit; this class adds none of its own.
QARN_REGISTER_SCREEN(FurtherLPDAssessableAdjustmentDetails, TFurtherLPDAssessableAdjustmentDetails,
                     QARN_SCREEN_HANDLER(TFurtherLPDAssessableAdjustmentDetails, FormCreate),
                     QARN_SCREEN_HANDLER(TFurtherLPDAssessableAdjustmentDetails, FormShow),
                     QARN_SCREEN_HANDLER(TFurtherLPDAssessableAdjustmentDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TFurtherLPDAssessableAdjustmentDetails, UserYesNo))
