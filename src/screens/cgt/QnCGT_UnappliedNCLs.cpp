// Page 2121: after No to a capital gains event, whether earlier years left unapplied
// net capital losses; Yes asks for the amount carried forward, No clears it.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_UnappliedNCLsUnit {

constexpr int LossesCarriedForwardPage = 2124;
constexpr int ForeignEntitiesPage = 2201;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you have any unapplied net capital losses from earlier years?</bold>"},
};

} // namespace QnCGT_UnappliedNCLsUnit

class TQCGT_UnappliedNCLs : public TQuestionScreen {
public:
    explicit TQCGT_UnappliedNCLs(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGT_UnappliedNCLsUnit::Controls);
    }

    void FormShow(QObject*)
    {
        // Both targets are set again on each show, so a visit starts from the same two pages.
        fYesTarget = QnCGT_UnappliedNCLsUnit::LossesCarriedForwardPage;
        fNoTarget = QnCGT_UnappliedNCLsUnit::ForeignEntitiesPage;
    }

    void UserYesNo(QObject* sender)
    {
        // Going back sets no target and clears nothing, so an amount entered earlier survives it.
        if (!LeavingByBack()) {
            // A sender that IsYes does not accept is treated as No.
            if (IsYes(sender)) {
                SetTarget(fYesTarget);
            } else {
                // The amount is cleared before the step, or an earlier figure would stay in the
                // return after the user has answered No.
                ClearField(NetCapitalLossesCarriedForwardField);
                SetTarget(fNoTarget);
            }
        }
        // This runs on each way out of the branches, Back included.
        ShowPage();
    }

private:
    int fYesTarget = QnCGT_UnappliedNCLsUnit::LossesCarriedForwardPage;
    int fNoTarget = QnCGT_UnappliedNCLsUnit::ForeignEntitiesPage;
};

QARN_REGISTER_SCREEN(QnCGT_UnappliedNCLs, TQCGT_UnappliedNCLs, QARN_SCREEN_HANDLER(TQCGT_UnappliedNCLs, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_UnappliedNCLs, UserYesNo))
