// Page 211: taxable income above the thresholds of the taxpayer's residency and age.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Lodge_04Unit {

// Yes goes straight to page 218 and skips the remaining reasons; No continues with the further
// reasons on page 212.
constexpr int YesPage = 218;
constexpr int NoPage = 212;

// The thresholds are described in words and no income field is read, so the taxpayer makes the
// comparison. A change to a threshold rule therefore touches this text and not the routing.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Was your taxable income above the threshold that applies to you?</bold>\n- A full-year "
             "resident: above the tax-free threshold.\n- A resident under 18 at the end of the year without "
             "salary or wages: above the lower limit for minors.\n- A part-year resident: above your part-year "
             "threshold.\n- A non-resident: any Australian income other than interest, dividends or royalties "
             "taxed at source."},
};

} // namespace Lodge_04Unit

class TLodge04 : public TQuestionScreen {
public:
    explicit TLodge04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Lodge_04Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Lodge_04Unit;
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(Lodge_04, TLodge04, QARN_SCREEN_HANDLER(TLodge04, UserYesNo))
