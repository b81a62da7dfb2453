// Page 3001: whether forestry scheme income was received; No clears the item's
// worksheets and totals.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QNFMIS_01Unit {
constexpr int InterestPage = 3002;
constexpr int Question26 = 2601;
// The fields a No empties. A field that later pages of the item fill must be listed here too, or
// its old value would outlive a change of the answer to No.
const int ItemFields[] = {2463, 2464, 2465, 2461};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you receive income from a forestry managed investment scheme (FMIS)?</bold>\n"
             "This includes thinning receipts and receipts from the sale or harvest of the trees.\n"
             "An initial participant shows, after a CGT event, the market value of the interest at the time of the "
             "event when it is no longer held, or the amount by which its market value was reduced when it is still "
             "held.\n"
             "For a subsequent participant the program asks what it needs to work out the income."},
};
} // namespace QNFMIS_01Unit

class TQFMIS_01 : public TQuestionScreen {
public:
    explicit TQFMIS_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QNFMIS_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace QNFMIS_01Unit;
        // The whole page is this one call: Yes goes on to page 3002, while No clears ItemFields
        // and moves to 2601, past the pages that would fill them.
        YesNoQuestion(sender, InterestPage, ItemFields, Question26);
    }
};

QARN_REGISTER_SCREEN(QNFMIS_01, TQFMIS_01, QARN_SCREEN_HANDLER(TQFMIS_01, UserYesNo))
