// Page 2090: the registration of a forestry managed investment scheme interest's worksheet.
#include "screens/cgt/CostBaseRegistration.h"

#include "cgt/CGT_Common.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_ForestryUnit {

const TRegistrationSettings Settings{
    .page = 2090,
    .kind = 1870,
    .event = ceFMIS,
    .typeItems = {"FA - Active asset - Forestry managed investment scheme interest", "FN - Non-active asset - Forestry managed investment scheme interest"},
    .dateQuestion = "<bold>What was your date of acquisition of the CGT asset?</bold>",
    .emptyOffset = 6,
    .defaultType = 1,
};

} // namespace QnCGT_ForestryUnit

class TQCGT_Forestry : public TCostBaseRegistration {
public:
    explicit TQCGT_Forestry(QWidget* owner) : TCostBaseRegistration(owner, QnCGT_ForestryUnit::Settings) {}

protected:
    // A type alone on an unnamed interest lets the page go.
    void CompleteInput(TAssetRegistrationInput& input) const override { input.anyTypePassesEmpty = true; }
};

QARN_REGISTER_SCREEN(QnCGT_Forestry, TQCGT_Forestry, QARN_SCREEN_HANDLER(TQCGT_Forestry, FormCreate), QARN_SCREEN_HANDLER(TQCGT_Forestry, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_Forestry, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_Forestry, CheckValid))
