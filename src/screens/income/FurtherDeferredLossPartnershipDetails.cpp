// Page 1817: the partnership deferred total split for the income tests.
#include "screens/income/DeferredLoss.h"

#include "core/FieldCatalogue.h"
#include "shell/ScreenClasses.h"

namespace FurtherDeferredLossPartnershipDetailsUnit {
// The fields this page fills in, as passed to the base class.
const int SplitFields[3] = {2934, 2935, 2936};
// These belong to the sole trader split page and are listed here only to be cleared when that page
// is skipped. They must match its own list.
const int SoleTraderSplit[] = {2937, 2938, 2939};
} // namespace FurtherDeferredLossPartnershipDetailsUnit

class TFurtherDeferredLossPartnershipDetails : public TDeferredLossSplitScreen {
public:
    explicit TFurtherDeferredLossPartnershipDetails(QWidget* owner)
        : TDeferredLossSplitScreen(owner, 383, FurtherDeferredLossPartnershipDetailsUnit::SplitFields,
                                   "Your share of net deferred losses from partnership activities")
    {
    }

    void UserYesNo(QObject*)
    {
        using namespace FurtherDeferredLossPartnershipDetailsUnit;
        // The sole trader split is asked for only if there is a total to split.
        if (GetFieldVal(SoleTraderDeferredLossesField, true) > 0) {
            SetTarget(DeferredLoss::SoleTraderSplitPage);
            return;
        }
        // With no sole trader loss the user never reaches the page where these amounts could be
        // corrected, so parts left from an earlier total are cleared before moving on.
        ClearSectionFields(QList<int>(std::begin(SoleTraderSplit), std::end(SoleTraderSplit)), false);
        SetTarget(NextQuestion);
    }
};

QARN_REGISTER_SCREEN(FurtherDeferredLossPartnershipDetails, TFurtherDeferredLossPartnershipDetails,
                     QARN_SCREEN_HANDLER(TFurtherDeferredLossPartnershipDetails, UserYesNo),
                     QARN_SCREEN_HANDLER(TFurtherDeferredLossPartnershipDetails, CheckValid))
