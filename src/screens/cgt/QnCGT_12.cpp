// Section 3 of a capital gains asset: its cost elements.
#include "screens/cgt/CostElementGrid.h"

#include "shell/ScreenClasses.h"

namespace QnCGT_12Unit {
// Field 2612 is the one the shares registration page fills with "Y" or "N". Of the three cost
// element pages this one alone has ten rows and sets exclusionDecimals; the class below adds no
// behaviour, so these settings are the page's whole difference.
const TCostElementSettings Settings{.rowsShown = 10,
                                    .paymentsAnswerField = 2612,
                                    .exclusionDecimals = true,
                                    .negativeAmounts = false,
                                    .guidanceOnClick = false};
} // namespace QnCGT_12Unit

class TQCGT_12 : public TCostElementScreen {
public:
    explicit TQCGT_12(QWidget* owner) : TCostElementScreen(owner, QnCGT_12Unit::Settings) {}
};

QARN_REGISTER_SCREEN(QnCGT_12, TQCGT_12, QARN_SCREEN_HANDLER(TQCGT_12, FormCreate), QARN_SCREEN_HANDLER(TQCGT_12, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_12, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_12, CheckValid))
