// Page 1755: the business low-value pool's assessable adjustment on disposal split
// between financial investments, rental property and the rest.
#include "screens/common/LowValuePool.h"

namespace FurtherAssessableAdjustmentDetailsUnit {

// Page number returned by NextPage.
constexpr int SummaryPage = 1745;

// The three split arrays go together by position: financial investment, rental property,
// remainder. Field 2942 thus belongs to the first caption and the first edit name, and reordering
// one array alone would store amounts under the wrong heading. A total of 900 may be split as 400,
// 300 and 200; 400, 300 and 100 falls short and calls for totalMessage.
const TSplitScreenDef Def{
    .totalField = 727,
    .totalCaption = "Assessable adjustment on disposal of low-value pool",
    .totalLength = 10,
    .splitFields = {2942, 2943, 2944},
    .splitCaptions = {"assessable adjustment relating to your financial investment",
                      "assessable adjustment relating to your rental property", "remaining assessable adjustment"},
    .intro = "<@QarnCapitalized> has calculated your assessable adjustment on disposal of low-value pool.\nYou need "
             "to split this amount into:",
    .incompleteMessage = "All amounts for ‘assessable adjustment relating to your financial investment’, "
                         "‘assessable adjustment relating to your rental property’ and ‘remaining assessable "
                         "adjustment’ must be completed. If the value is zero enter ‘0’.",
    .totalMessage = "The total of the ‘assessable adjustment relating to your financial investment’, ‘assessable "
                    "adjustment relating to your rental property’ and ‘remaining assessable adjustment’ must equal "
                    "the ‘Assessable adjustment on disposal of low-value pool’.",
    .totalName = "edtTotalLowValuePoolDeduction",
    .splitNames = {"edtAssessableAdjustmentInvestment", "edtAssessableAdjustmentRental", "edtOtherAssessableAdjustment"},
    .closing = "The three amounts must add up to the assessable adjustment. Enter zero if there is no amount to be "
               "shown.\n<@QarnCapitalized> will use the first amount to work out item IT5 – Net financial investment "
               "loss and the second to work out item IT6 – Net rental property loss.",
};

} // namespace FurtherAssessableAdjustmentDetailsUnit

// Supplies only the definition and the next page; the behaviour comes from TLowValuePoolSplit,
// which the decline in value page shares, so a change there reaches both.
class TFurtherAssessableAdjustmentDetails : public TLowValuePoolSplit {
public:
    // Def lives at namespace scope and so outlasts the screen, which matters if the base class
    // refers to it after construction.
    explicit TFurtherAssessableAdjustmentDetails(QWidget* owner)
        : TLowValuePoolSplit(owner, FurtherAssessableAdjustmentDetailsUnit::Def)
    {
    }

protected:
    // No condition here, because this is the later of the two pool splits: the decline in value
    // page leads here when field 727 is above 0, and otherwise goes straight to the same summary.
    int NextPage() const override { return FurtherAssessableAdjustmentDetailsUnit::SummaryPage; }
};

QARN_REGISTER_SCREEN(FurtherAssessableAdjustmentDetails, TFurtherAssessableAdjustmentDetails,
                     QARN_SCREEN_HANDLER(TFurtherAssessableAdjustmentDetails, FormCreate),
                     QARN_SCREEN_HANDLER(TFurtherAssessableAdjustmentDetails, FormShow),
                     QARN_SCREEN_HANDLER(TFurtherAssessableAdjustmentDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TFurtherAssessableAdjustmentDetails, UserYesNo))
