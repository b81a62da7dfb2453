// Page 2903: another superannuation lump sum goes on a worksheet of its own.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace SuperLumpSum03Unit {

constexpr int WorksheetPage = 2902;
constexpr int NextItemPage = 1101;

// The table holds text only and declares no yes and no buttons, so the answer reaches UserYesNo as
// its sender.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive another Australian superannuation lump sum payment?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "Each PAYG payment summary \u2013 superannuation lump sum you received requires a separate worksheet."},
};

} // namespace SuperLumpSum03Unit

class TQSuperLumpSum03 : public TQuestionScreen {
public:
    // The table is static, so the form can be built in full here, with nothing left to fill when
    // the page is shown.
    explicit TQSuperLumpSum03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(SuperLumpSum03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        // The order of the pages matters: the worksheet comes first, the next item second.
        RouteYesNo(sender, SuperLumpSum03Unit::WorksheetPage, SuperLumpSum03Unit::NextItemPage);
    }
};

QARN_REGISTER_SCREEN(SuperLumpSum03, TQSuperLumpSum03, QARN_SCREEN_HANDLER(TQSuperLumpSum03, UserYesNo))
