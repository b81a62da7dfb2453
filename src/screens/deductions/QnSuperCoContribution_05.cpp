// Page 7804: A3, membership of a joint income group. No removes the group worksheets
// (asking first) and moves on to the solely earned amounts either way.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_05Unit {

// Held as a list because ClearSectionFields works on lists of fields.
const QList<int> JointGroupFields = {2774};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you in a <.;C12;J1476;T1>joint income<.;T1> group in <@IncomeYear>?<.>"},
    {.kind = TCtl::Text,
     .name = "lblDefinition",
     .text = "A joint income group is a group of people who earn income together, such as joint owners of a bank "
             "account, shares or a rental property."},
};

} // namespace QnSuperCoContribution_05Unit

// The answer itself is not stored by this handler. It decides the next page and, for No, whether
// the group worksheets are offered for removal.
class TQSuperCoContribution_05 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_05(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_05Unit::Controls);
    }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(SuperCoItem::JointIncomePage);
        } else {
            // The true argument asks before removing. The result is not used, because a user who
            // keeps the worksheets goes on to the solely earned page as well.
            ClearSectionFields(QnSuperCoContribution_05Unit::JointGroupFields, true);
            SetTarget(SuperCoItem::SolelyEarnedPage);
        }
        // Follows both branches, since the target must be set before the page turns.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_05, TQSuperCoContribution_05,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_05, UserYesNo))
