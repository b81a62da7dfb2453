// Page 208: rebate income above the limit of the taxpayer's family situation.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace lodge_12Unit {

// Asks one yes-or-no question and uses the answer only to choose between pages 218 and 212. Page
// 208 is where a Yes on page 207 leads.
constexpr int YesPage = 218;
constexpr int NoPage = 212;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Was your rebate income above the limit for your situation?</bold>\nYou were eligible for the "
             "seniors and pensioners tax offset, and your rebate income was above the limit for single taxpayers, "
             "for each member of a couple, or for each member of a couple separated by illness."},
};

} // namespace lodge_12Unit

class TLodge12 : public TQuestionScreen {
public:
    explicit TLodge12(QWidget* owner) : TQuestionScreen(owner) { BuildForm(lodge_12Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace lodge_12Unit;
        // The page arguments go in the order Yes, No. Both are plain ints, so swapping them would
        // still compile and send each answer the wrong way.
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(lodge_12, TLodge12, QARN_SCREEN_HANDLER(TLodge12, UserYesNo))
