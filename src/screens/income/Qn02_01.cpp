// Page 901: whether the taxpayer had Australian Government pensions or allowances
// (item 6). No clears the item, asking first; the seniors offset codes go with it
// unless the taxpayer is a senior Australian veteran.
#include "screens/common/QuestionScreen.h"

#include "core/TaxpayerPredicates.h"
#include "shell/ScreenClasses.h"

namespace Qn02_01Unit {

constexpr int GridPage = 902;
constexpr int NextItemPage = 1001;
const int ItemFields[] = {66, 67, 402, 411, 1311};
const int OffsetCodes[] = {103, 1311};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive any of the following Australian Government pensions and allowances?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblList",
     .text = "- age pension, bereavement allowance or carer payment\n- disability support pension, when you had "
             "reached age-pension age\n- wife pension or widow B pension\n- education entry payment and other "
             "taxable pensions and allowances paid by the Australian Government"},
    {.kind = TCtl::Text,
     .name = "lblTaxFree",
     .text = "Pensions and allowances that are not taxed go at item IT3."},
};

} // namespace Qn02_01Unit

class TQ02_01 : public TQuestionScreen {
public:
    explicit TQ02_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn02_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn02_01Unit;
        if (IsYes(sender)) {
            SetTarget(GridPage);
        } else {
            if (ClearItemOnNo(ItemFields) && !IsTaxPayerSeniorAustVeteran()) {
                for (const int field : OffsetCodes)
                    ClearField(field);
            }
            SetTarget(NextItemPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn02_01, TQ02_01, QARN_SCREEN_HANDLER(TQ02_01, UserYesNo))
