// Page 210: an allowance or payment together with other taxable payments above the year's limit.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace lodge_15Unit {

// Asks one yes-or-no question and routes on it: Yes goes to page 218 and No to page 212, the same
// two pages that page 208 leads to.
constexpr int YesPage = 218;
constexpr int NoPage = 212;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Was your taxable income above the limit for <V99998>-<V99999>?</bold>\nYou received an "
             "Australian Government allowance or payment, and together with your other taxable payments your "
             "taxable income was above the limit for the year."},
};

} // namespace lodge_15Unit

class TLodge15 : public TQuestionScreen {
public:
    explicit TLodge15(QWidget* owner) : TQuestionScreen(owner) { BuildForm(lodge_15Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace lodge_15Unit;
        // Unlike the handler of page 207, this one writes no field itself before it routes; the
        // answer serves to pick the page.
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(lodge_15, TLodge15, QARN_SCREEN_HANDLER(TLodge15, UserYesNo))
