// Page 1403: dividends received while a foreign resident without withholding tax?
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Dividends_NonResidentUnit {

constexpr int EmployeeSharesPage = 3201;
// The item has a single field, but YesNoQuestion is given it as an array.
const int ItemFields[] = {2007};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Were you a foreign resident for tax purposes for all or part of the year and, during any period "
             "you were a foreign resident, were you paid or credited with any dividend:</bold>\n<*>that was not "
             "fully franked and was not declared to be conduit foreign income, and\n<*>on which you have not paid "
             "<J1>withholding tax<.>?"},
};

} // namespace Dividends_NonResidentUnit

class TDividends_NonResident : public TQuestionScreen {
public:
    explicit TDividends_NonResident(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Dividends_NonResidentUnit::Controls);
    }

    // Directs the answer buttons to InterviewButtonClick when the page is shown. FormShow is the
    // only handler registered below, so without this call a click would not reach that method.
    void FormShow(QObject*) { SetYesNoHandler(&TDividends_NonResident::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        using namespace Dividends_NonResidentUnit;
        // Passes on the clicked button, the item's field and two page targets, NextScreen and
        // 3201. The page itself keeps no record of the answer.
        YesNoQuestion(sender, NextScreen, ItemFields, EmployeeSharesPage);
    }
};

QARN_REGISTER_SCREEN(Dividends_NonResident, TDividends_NonResident,
                     QARN_SCREEN_HANDLER(TDividends_NonResident, FormShow))
