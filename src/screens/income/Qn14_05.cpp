// Page 2204: a transfer to a non-resident trust. No clears the trust grid and its
// totals (asking first) and moves on to item 20.
#include "screens/common/QuestionScreen.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn14_05Unit {

// Puts the trust question and keeps its answer, its data and the next page in step. Yes records
// the answer and opens the following page, leaving stored data alone; No clears the trust data and
// leads out of the item to the foreign income page.
constexpr int YesField = 182;
constexpr int NoField = 181;
constexpr int ForeignIncomePage = 2301;
// The page in Qn14_03a keeps its grid in 840 and writes its total to 183, 1463 and 1603. A further
// total there would have to be added here, or it would outlive its table.
const QList<int> ItemFields = {183, 840, 1463, 1603};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you an <C12;T5;J80>Australian resident<.;T1> for tax purposes who at any time, directly or "
             "indirectly, transferred or caused the transfer of property (including money) or services to a "
             "non-resident trust?<.>"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "Chapter 2 of the foreign income return form guide explains the transferor trust measures, which may "
             "attribute to you income of a trust you transferred property or services to.\n"
             "A trust is non-resident when no trustee is an Australian resident and its central management and "
             "control is outside Australia."},
};

} // namespace Qn14_05Unit

class TQ14_05 : public TQuestionScreen {
public:
    explicit TQ14_05(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn14_05Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn14_05Unit;
        if (IsYes(sender)) {
            SetYesNoBoxes(YesField, NoField, true);
            SetTarget(NextScreen);
        } else {
            // When the clearing returns false, the boxes and labels keep their state; the target
            // is set below in either case.
            if (ClearSectionFields(ItemFields, true)) {
                RemoveReviewLabelVisible(QStringLiteral("TQ14_05"));
                // Belongs to the trust grid page, whose table has just been cleared.
                RemoveReviewLabelVisible(QStringLiteral("TQ14_03a"));
                SetYesNoBoxes(YesField, NoField, false);
            }
            SetTarget(ForeignIncomePage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn14_05, TQ14_05, QARN_SCREEN_HANDLER(TQ14_05, UserYesNo))
