// Section 3 of a capital gains asset: its cost elements.
#include "screens/cgt/CostElementGrid.h"

#include "shell/ScreenClasses.h"

namespace QnCGT_12bUnit {
// The payments answer comes from field 2615 here, not from 2612 as on QnCGT_12, so the two must
// not be merged. This is the only one of the three cost element pages with guidanceOnClick set; it
// has eight rows, like QnCGT_12c.
const TCostElementSettings Settings{.rowsShown = 8,
                                    .paymentsAnswerField = 2615,
                                    .exclusionDecimals = false,
                                    .negativeAmounts = false,
                                    .guidanceOnClick = true};
} // namespace QnCGT_12bUnit

class TQCGT_12b : public TCostElementScreen {
public:
    explicit TQCGT_12b(QWidget* owner) : TCostElementScreen(owner, QnCGT_12bUnit::Settings) {}
};

QARN_REGISTER_SCREEN(QnCGT_12b, TQCGT_12b, QARN_SCREEN_HANDLER(TQCGT_12b, FormCreate), QARN_SCREEN_HANDLER(TQCGT_12b, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_12b, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_12b, CheckValid))
