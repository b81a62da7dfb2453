// Page 4701: whether a foreign pension or annuity has a deductible amount of undeducted
// purchase price. Without net foreign pension income there is nothing to claim.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn31_03Unit {
constexpr int PensionTableField = 442;
constexpr int PensionColumns = 6;
constexpr int UppColumn = 5;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive a foreign pension or annuity that has a deductible amount of undeducted purchase "
             "price (UPP)?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "The UPP is the part of the purchase price of a pension or annuity that you paid yourself and for which "
             "you did not claim a deduction."},
};

} // namespace Qn31_03Unit

class TQ31_03 : public TQuestionScreen {
public:
    explicit TQ31_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn31_03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn31_03Unit;
        if (IsYes(sender)) {
            if (GetFieldVal(NetForeignPensionWithUppField) < 0.01) {
                ClearField(ForeignPensionDeductibleUppField);
                SetTarget(4703);
            } else {
                SetTarget(4702);
            }
        } else {
            // The item's review label stays: the table belongs to item 20.
            if (ClearSectionFields({ForeignPensionDeductibleUppField}, true)) {
                if (QStringList* cells = GetFieldLst(PensionTableField))
                    for (int cell = UppColumn; cell < cells->size(); cell += PensionColumns)
                        (*cells)[cell].clear();
            }
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn31_03, TQ31_03, QARN_SCREEN_HANDLER(TQ31_03, UserYesNo))
