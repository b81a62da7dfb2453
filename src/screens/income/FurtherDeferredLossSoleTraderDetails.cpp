// Page 1819: the sole trader deferred total split for the income tests.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace FurtherDeferredLossSoleTraderDetailsUnit {
// The partnership page clears these same three fields when there is no sole trader loss, so a
// change here has to be made there too.
const int SplitFields[3] = {2937, 2938, 2939};
} // namespace FurtherDeferredLossSoleTraderDetailsUnit

// The base class gets the total field, the split fields and the caption; only the way on is
// decided here.
class TFurtherDeferredLossSoleTraderDetails : public TDeferredLossSplitScreen {
public:
    explicit TFurtherDeferredLossSoleTraderDetails(QWidget* owner)
        : TDeferredLossSplitScreen(owner, 391, FurtherDeferredLossSoleTraderDetailsUnit::SplitFields,
                                   "Net deferred losses from sole trader activities")
    {
    }

    // Nothing is left to split after this page, so the target does not depend on any amount.
    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(FurtherDeferredLossSoleTraderDetails, TFurtherDeferredLossSoleTraderDetails,
                     QARN_SCREEN_HANDLER(TFurtherDeferredLossSoleTraderDetails, UserYesNo),
                     QARN_SCREEN_HANDLER(TFurtherDeferredLossSoleTraderDetails, CheckValid))
