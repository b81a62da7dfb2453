// Page 2202: an interest in a controlled foreign company. No clears the company grid
// and its totals (asking first) and moves on to the non-resident trusts.
#include "screens/common/QuestionScreen.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn14_02Unit {

// Records the answer about controlled foreign companies and steers the interview by it. Yes sets
// the boxes and goes on to the next page; No tries to clear the company data and then skips to the
// trust question. Both branches only set a target, and the shared ShowPage at the end makes the
// move.
constexpr int YesField = 179;
constexpr int NoField = 178;
constexpr int TrustQuestionPage = 2204;
// 839 is the grid on the page in Qn14_04, and 1462 and 3039 are the totals it writes, so the table
// and its sums go together.
const QList<int> ItemFields = {180, 839, 1462, 3039};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you an <C12;T5;J80>Australian resident<.;T1> for tax purposes who had either a direct or an "
             "indirect interest in a controlled foreign company (CFC), and did you, alone or with associates:<.>\n"
             "- have direct or indirect controlling interests totalling 10% or more in a foreign company, or\n"
             "- have effective control of a foreign company?"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "Chapter 1 of the foreign income return form guide explains these measures.\n"
             "The CFC measures may apply to income and gains of foreign companies in which you had a direct or "
             "indirect controlling interest, or which you effectively controlled."},
};

} // namespace Qn14_02Unit

class TQ14_02 : public TQuestionScreen {
public:
    explicit TQ14_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn14_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn14_02Unit;
        if (IsYes(sender)) {
            SetYesNoBoxes(YesField, NoField, true);
            SetTarget(NextScreen);
        } else {
            // The No box is set and the labels are removed only when the clearing reports success.
            // Otherwise the stored answer and data stay as they were, though the interview still
            // moves on.
            if (ClearSectionFields(ItemFields, true)) {
                RemoveReviewLabelVisible(QStringLiteral("TQ14_02"));
                // The grid page's label goes too, since its table has just been emptied.
                RemoveReviewLabelVisible(QStringLiteral("TQ14_04"));
                SetYesNoBoxes(YesField, NoField, false);
            }
            SetTarget(TrustQuestionPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn14_02, TQ14_02, QARN_SCREEN_HANDLER(TQ14_02, UserYesNo))
