// Page 2065: the registration of a other asset or CGT event's worksheet.
#include "screens/cgt/CostBaseRegistration.h"

#include "cgt/CGT_Common.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_NotMentionedUnit {

// Designated initialisers have to follow the order in which the settings type declares its
// members. The code G is padded with an extra space so that its dash stands in the same column as
// those of OA and ON.
const TRegistrationSettings Settings{
    .page = 2065,
    .kind = 1869,
    .event = ceOtherAssets,
    .typeItems = {"G  - Goodwill on sale of business", "OA - Active asset - Other asset or CGT event", "ON - Non-active asset - Other asset or CGT event"},
    .dateQuestion = "<bold>What was your date of acquisition of the CGT asset?</bold>",
    .emptyOffset = 6,
    .defaultType = 2,
};

} // namespace QnCGT_NotMentionedUnit

// Nothing is overridden, so the page behaves just as the base does with these settings.
class TQCGT_NotMentioned : public TCostBaseRegistration {
public:
    explicit TQCGT_NotMentioned(QWidget* owner) : TCostBaseRegistration(owner, QnCGT_NotMentionedUnit::Settings) {}
};

QARN_REGISTER_SCREEN(QnCGT_NotMentioned, TQCGT_NotMentioned, QARN_SCREEN_HANDLER(TQCGT_NotMentioned, FormCreate), QARN_SCREEN_HANDLER(TQCGT_NotMentioned, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_NotMentioned, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_NotMentioned, CheckValid))
