// Page 2055: the registration of a personal use asset or collectable's worksheet.
#include "screens/cgt/CostBaseRegistration.h"

#include "cgt/CGT_Common.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_PersUseUnit {

// Kind 455 is also tested in TRolloverScreen::FormCreate, which hides the exemption question for
// it, so the two must change together. The -1 cannot be a position in typeItems.
const TRegistrationSettings Settings{
    .page = 2055,
    .kind = 455,
    .event = cePersonalUseOrCollectables,
    .typeItems = {"A  - Collectables", "P  - Personal use assets"},
    .dateQuestion = "<bold>What was your date of acquisition of the CGT asset?</bold>",
    .emptyOffset = 6,
    .defaultType = -1,
};

} // namespace QnCGT_PersUseUnit

class TQCGT_PersUse : public TCostBaseRegistration {
public:
    // This screen passes a third constructor argument, which the other registration screens here
    // leave out.
    explicit TQCGT_PersUse(QWidget* owner) : TCostBaseRegistration(owner, QnCGT_PersUseUnit::Settings, true) {}
};

QARN_REGISTER_SCREEN(QnCGT_PersUse, TQCGT_PersUse, QARN_SCREEN_HANDLER(TQCGT_PersUse, FormCreate), QARN_SCREEN_HANDLER(TQCGT_PersUse, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_PersUse, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_PersUse, CheckValid))
