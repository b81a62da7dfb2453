// Page 2311: whether other foreign income was received (lump sums from foreign super,
// rent, interest, dividends and the rest). No clears those grids (asking first) and
// moves on to the net foreign capital gain.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/ScreenClasses.h"

namespace Qn15_21Unit {

constexpr int CapitalGainPage = 2317;
// Field 2635 stands twice, as the item has always listed it.
const int ItemFields[] = {443,  843,  844,  845,  861,  862,  863,  864,  865,  866,  867,
                          868,  494,  495,  493,  965,  966,  967,  968,  2022, 2635, 2636,
                          2634, 2635, 2608, 2633, 2630, 2631, 2825, 2827, 2826, 2940, 2941};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive any of the following types of <C12;T5;J748>other income<.;T1> from "
             "overseas?<T0>\n"
             "- a lump sum payment from a foreign superannuation fund that is taxable;\n"
             "- an amount transferred from a foreign superannuation fund to an Australian superannuation fund;\n"
             "- rent;\n"
             "- interest, royalties or dividends;\n"
             "- foreign income from a trust, including a managed fund;\n"
             "- income from carrying on a business wholly or partly overseas;\n"
             "- other assessable foreign income not already included in your tax return."},
};

} // namespace Qn15_21Unit

class TQ15_21 : public TQuestionScreen {
public:
    explicit TQ15_21(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_21Unit::Controls); }

    void FormShow(QObject*) { SetYesNoHandler(&TQ15_21::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        if (IsYes(sender))
            YesAction();
        else
            NoAction();
        ShowPage();
    }

private:
    static void YesAction() { SetTarget(NextScreen); }

    static void NoAction()
    {
        ClearForeignIncomeList(Qn15_21Unit::ItemFields, {"TQ15_21"});
        SetTarget(Qn15_21Unit::CapitalGainPage);
    }
};

QARN_REGISTER_SCREEN(Qn15_21, TQ15_21, QARN_SCREEN_HANDLER(TQ15_21, FormShow))
