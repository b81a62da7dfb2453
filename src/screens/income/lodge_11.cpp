// Page 207: eligibility for the seniors and pensioners tax offset; the answer is kept for later items.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "shell/ScreenClasses.h"

namespace lodge_11Unit {

// Records the answer in a field and then routes on it: Yes leads to page 208, No to page 209.
constexpr int YesPage = 208;
constexpr int NoPage = 209;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Were you eligible for the seniors and pensioners tax offset?</bold>\nYou may be eligible if "
             "you reached age pension age, or received an Australian Government pension, during the year."},
};

} // namespace lodge_11Unit

class TLodge11 : public TQuestionScreen {
public:
    explicit TLodge11(QWidget* owner) : TQuestionScreen(owner) { BuildForm(lodge_11Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace lodge_11Unit;
        // No is stored as 2, not 0, so code that reads this field has to compare it with 1; a test
        // for non-zero would take No for Yes.
        SetFieldNum(SeniorAustralianTestField, IsYes(sender) ? 1 : 2);
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(lodge_11, TLodge11, QARN_SCREEN_HANDLER(TLodge11, UserYesNo))
