// Page 2131: the capital gains of item 18 conflict with those of the managed funds
// section; Next takes the user there, and Back from there returns here.
#include "screens/common/QuestionScreen.h"

#include "core/HistList.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_MfErrorsUnit {

// The same 301 stands in no control text, so this constant alone decides where Next goes.
constexpr int ManagedFundsPage = 301;
constexpr int EventSelectionPage = 2125;

// The link in the message carries its page number, 2125, inside the text itself, so moving that
// page means editing the string as well. The X marks likewise belong to the text.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMessage",
     .text = "<bold>Incorrect data entered.</bold>\n"
             "The data you have entered at item <bold>18</bold> conflicts with data entered in the <bold>Managed "
             "funds</bold> section of <@qarn> because:\n"
             "<X10>•<X20>one of the worksheets at item <bold>18</bold> results in a capital loss, or<X0>\n"
             "<X10>•<X20>the total current year capital gains entered in item <bold>18</bold> and the <bold>Managed "
             "Funds</bold> section exceeds $10,000.<X0>\n"
             "<X0>You must delete the capital gains tax data entered in the <bold>Managed funds</bold> section and "
             "enter it at item <bold>18</bold>.\n"
             "You can enter it through 'Trust distributions or managed funds' on the <C12;G2125>event selection "
             "screen<.>.\n"
             "Select <bold>Next</bold> to review the data you entered in the <bold>Managed funds</bold> section."},
};

} // namespace QnCGT_MfErrorsUnit

class TQCGT_MfErrors : public TQuestionScreen {
public:
    explicit TQCGT_MfErrors(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnCGT_MfErrorsUnit::Controls); }

    // The handler is set each time the page is shown, so leaving it runs UserYesNo of this screen.
    void FormShow(QObject*) { SetYesNoHandler(&TQCGT_MfErrors::UserYesNo); }

    void UserYesNo(QObject*)
    {
        // This page goes on the history before the target is set. Without that entry, Back from
        // page 301 would have no record of this page to return to.
        HistoryList.AddScreen();
        SetTarget(QnCGT_MfErrorsUnit::ManagedFundsPage);
    }
};

QARN_REGISTER_SCREEN(QnCGT_MfErrors, TQCGT_MfErrors, QARN_SCREEN_HANDLER(TQCGT_MfErrors, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_MfErrors, UserYesNo))
