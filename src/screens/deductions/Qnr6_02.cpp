// Page 6102: whether every condition of the spouse contributions offset was met; No
// leaves the item and clears it without asking.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qnr6_02Unit {

// Decides whether the item goes on after the conditions are read. A Yes continues to the next
// screen; a No clears each listed field and leaves for the next question. Field 856 is also one of
// the income fields Qnr6_04 adds up, so a No removes that part of its sum too.
const int ItemFields[] = {218, 219, 856};

// The $13,800 limit fits the rule in Qnr6_04: at that income the $3,000 is reduced by 13,800 less
// 10,800, which leaves nothing.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you meet all of these conditions?<.>\n"
             "<X10>- the sum of your spouse's assessable income, total reportable fringe benefits amounts and "
             "reportable employer superannuation contributions was less than $13,800;\n"
             "<X10>- you did not claim a deduction for the contributions;\n"
             "<X10>- the contributions went to a complying superannuation fund or an RSA;\n"
             "<X10>- you and your spouse were both Australian residents when the contributions were made;\n"
             "<X10>- you and your spouse were not living separately and apart on a permanent basis.\n"
             "Your spouse's assessable income is their income before any deductions."},
};

} // namespace Qnr6_02Unit

class TQr6_02 : public TQuestionScreen {
public:
    explicit TQr6_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qnr6_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            SetTarget(NextQuestion);
            for (const int field : Qnr6_02Unit::ItemFields)
                ClearField(field);
        }
        // Shared by both answers and placed last, so the target is set and the fields are cleared
        // before the page changes.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qnr6_02, TQr6_02, QARN_SCREEN_HANDLER(TQr6_02, UserYesNo))
