// Page 7101: A2, did the taxpayer become or stop being a resident during the year.
// No moves on to the co-contribution item and, once the item is cleared, sets field
// 514 back to the return's initial -1.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn47_01Unit {

constexpr int InitialValueField = 514;
constexpr int CoContributionPage = 7801;
const QList<int> ItemFields = {123, 124, 458, 513, 515, 869, 975};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>In <@IncomeYear> did you become or stop being an Australian resident?<.>"},
    {.kind = TCtl::Text,
     .name = "lblResidency",
     .text = "Read about <C12;J75>residency<.> if you are not sure. Your answer is used to work out your "
             "tax-free threshold."},
};

} // namespace Qn47_01Unit

class TQ47_01 : public TQuestionScreen {
public:
    explicit TQ47_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn47_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn47_01Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            SetTarget(U::CoContributionPage);
            if (ClearSectionFields(U::ItemFields, true))
                SetFieldNum(U::InitialValueField, -1);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn47_01, TQ47_01, QARN_SCREEN_HANDLER(TQ47_01, UserYesNo))
