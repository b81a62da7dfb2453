// Page 102: what changed this year, with links to the help.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace wel_whatIsNewUnit {

constexpr int GuidePage = 5;

// The years, the 2% rate and the $180,000 threshold are plain words here, not tags filled from the
// program's data, so a new edition has to change them by hand.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = "<bold>Key changes for 2014-2015</bold>"},
    {.kind = TCtl::Text,
     .name = "lblChanges",
     .text = "<*><bold>myGov notices</bold>: your notice of assessment can be delivered to your myGov inbox.\n"
             "<*><bold>Temporary budget repair levy</bold>: a levy of 2% applies to taxable income over $180,000.\n"
             "<*><bold>Dividend washing</bold>: no franking credit is allowed for shares bought in a dividend "
             "washing arrangement.\n<*><bold>Accelerated depreciation</bold>: the instant asset write-off for small "
             "business is lower from 1 January 2014.\n<*><bold>Trade Support Loans</bold>: a new loan for "
             "apprentices is repaid through the tax system.\n"
             "<X0>Select <J2>help<.> for more about each change."},
    {.kind = TCtl::Button, .name = "btnExtraInfo", .text = "Guide to using Qarn"},
};

} // namespace wel_whatIsNewUnit

class TWhatIsNew : public TQuestionScreen {
public:
    explicit TWhatIsNew(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(wel_whatIsNewUnit::Controls);
        // This button belongs to the page, not to the host, so its handler both sets the target
        // and shows it. UserYesNo below only sets one.
        OnClick("btnExtraInfo", [] {
            SetTarget(wel_whatIsNewUnit::GuidePage);
            ShowPage();
        });
    }

    // NextQuestion takes the place of a page number, so this screen need not know which page
    // follows it. The guide, by contrast, is named by number.
    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(wel_whatIsNew, TWhatIsNew, QARN_SCREEN_HANDLER(TWhatIsNew, UserYesNo))
