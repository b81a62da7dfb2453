// Page 2201: the opening question of item 19, foreign entities. No clears the item
// (asking first when it holds data), answers its three questions No and goes on to
// item 20.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn14_01Unit {

const QList<int> ItemFields = {180, 183, 186, 839, 840, 841, 1330, 1462, 1463, 1464, 1602, 1603, 3039};
// The No and Yes boxes of the item's three answers.
const std::pair<int, int> Answers[] = {{178, 179}, {181, 182}, {184, 185}};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you an <C12;J80>Australian resident<.;T1> for tax purposes who:<.>\n"
             "- had either a direct or an indirect interest in a controlled foreign company (CFC), or\n"
             "- at any time, directly or indirectly transferred or caused the transfer of property (including money) "
             "or services to a non-resident trust?"},
    {.kind = TCtl::Text,
     .name = "lblTemporaryResident",
     .text = "<X0>If you are a <C12;T4;J9264>temporary resident<.> you will not need to show your foreign investment "
             "income at this item."},
};

} // namespace Qn14_01Unit

class TQ14_01 : public TQuestionScreen {
public:
    explicit TQ14_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn14_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn14_01Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
            ShowPage();
            return;
        }
        if (ClearSectionFields(ItemFields, true)) {
            RemoveReviewLabelVisible(QStringLiteral("TQ14_01"));
            for (const auto& [no, yes] : Answers)
                SetYesNoBoxes(yes, no, false);
            CalcForeignIncome();
        }
        SetTarget(NextQuestion);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn14_01, TQ14_01, QARN_SCREEN_HANDLER(TQ14_01, UserYesNo))
