// Page 1801: whether the item of deferred business losses applies. Yes routes by the
// income items already entered; No clears the whole item.
#include "screens/common/QuestionScreen.h"
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace QnDNCBL_02Unit {
constexpr int NothingEnteredPage = 1802;
constexpr int NoPartnershipPage = 1803;
constexpr int PartnershipPage = 1804;
const int PartnershipFields[] = {146, 151};
const int OtherIncomeFields[] = {387, 163, 164, 2634, 2827};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you conduct a business activity:</bold>\n"
             "<bold>as a partner in a partnership that resulted in a loss or resulted in a loss after deducting your "
             "expenses, or</bold>\n"
             "<bold>as a sole trader that resulted in a loss?</bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Special rules decide whether such a loss can be used this year.\n"
             "This item applies only after you have shown a business loss at item 13, 14, 15 or 20."},
};

// Stops at the first field that holds something. An empty list counts as all null.
bool AllNull(std::span<const int> fields)
{
    for (int field : fields)
        if (!IsNULL(field))
            return false;
    return true;
}
} // namespace QnDNCBL_02Unit

// Works out the page for a Yes from what is already entered, then leaves the answer itself to
// YesNoQuestion, which also gets the list of fields that belong to the item.
class TQDNCBL_02 : public TQuestionScreen {
public:
    explicit TQDNCBL_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnDNCBL_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace QnDNCBL_02Unit;
        // Either partnership field is enough for 1804, whatever the other income fields hold. With
        // 146 and 151 both null, a value in 163 leads to 1803, and when those five fields are null
        // too the target is 1802.
        int yesTarget = PartnershipPage;
        if (AllNull(PartnershipFields))
            yesTarget = AllNull(OtherIncomeFields) ? NothingEnteredPage : NoPartnershipPage;
        // The target is worked out before the answer is known and matters only for a Yes.
        YesNoQuestion(sender, yesTarget, DeferredLossItemFields);
    }
};

QARN_REGISTER_SCREEN(QnDNCBL_02, TQDNCBL_02, QARN_SCREEN_HANDLER(TQDNCBL_02, UserYesNo))
