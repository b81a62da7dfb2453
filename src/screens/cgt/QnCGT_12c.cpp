// Section 3 of a capital gains asset: its cost elements.
#include "screens/cgt/CostElementGrid.h"

#include "shell/ScreenClasses.h"

namespace QnCGT_12cUnit {
// Here paymentsAnswerField is zero, where the two sister pages name a field. It is also the only
// one of the three to set negativeAmounts, so a change to how the shared screen treats negative
// amounts should be tried on this page.
const TCostElementSettings Settings{.rowsShown = 8,
                                    .paymentsAnswerField = 0,
                                    .exclusionDecimals = false,
                                    .negativeAmounts = true,
                                    .guidanceOnClick = false};
} // namespace QnCGT_12cUnit

class TQCGT_12c : public TCostElementScreen {
public:
    explicit TQCGT_12c(QWidget* owner) : TCostElementScreen(owner, QnCGT_12cUnit::Settings) {}
};

QARN_REGISTER_SCREEN(QnCGT_12c, TQCGT_12c, QARN_SCREEN_HANDLER(TQCGT_12c, FormCreate), QARN_SCREEN_HANDLER(TQCGT_12c, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_12c, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_12c, CheckValid))
