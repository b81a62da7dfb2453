// Page 1301: was any interest paid or credited from an Australian source (item 10)?
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn09_01Unit {

constexpr int InterestGridPage = 1302;
constexpr int DividendsPage = 1401;
constexpr int ClearedMarkerField = 2146;
// 74 is the TFN total that page 1302 writes and 842 the table of page 1304, so a No here also
// reaches what later pages of the item stored.
const int ItemFields[] = {73, 74, 409, 842};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Was any <J1>interest<.> paid or credited to you from any source in Australia?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "Include interest from bank, building society and credit union accounts, term deposits, cash "
             "management trusts, children's accounts you operate for your own use, and interest the KVO paid or "
             "credited to you.\nDo not include interest distributed by a trust or partnership: it goes at item 13. "
             "Interest credited to a first home saver account is not shown anywhere on your return."},
};

} // namespace Qn09_01Unit

// Yes leads into the item at page 1302; No goes straight to page 1401, past pages 1302 to 1304.
class TQ09_01 : public TQuestionScreen {
public:
    explicit TQ09_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn09_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn09_01Unit;
        if (IsYes(sender)) {
            SetTarget(InterestGridPage);
        } else {
            // The marker is emptied only when ClearItemOnNo returns true. On false it keeps its
            // value, and the page still moves on to 1401.
            if (ClearItemOnNo(ItemFields))
                SetFieldStr(ClearedMarkerField, QString());
            SetTarget(DividendsPage);
        }
        // Comes last because each branch has to set its target first.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn09_01, TQ09_01, QARN_SCREEN_HANDLER(TQ09_01, UserYesNo))
