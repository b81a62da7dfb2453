// Page 3201: whether the taxpayer had discounts on employee share scheme interests
// (item 12). No clears the item, asking first, and the discounts are worked out again
// whatever the answer.
#include "screens/common/QuestionScreen.h"

#include "calc/uCalcEmployeeShareScheme.h"
#include "shell/ScreenClasses.h"

namespace EmployeeShareSchemes_01Unit {

// Yes opens the worksheet page; No goes to 301, past the share scheme pages 3202 to 3205.
constexpr int WorksheetPage = 3202;
constexpr int ManagedFundsPage = 301;
// Handed to ClearItemOnNo as one set. Two of them surface on page 3205: 2737 is the field its grid
// is bound to and 2578 is the total named in its closing text.
const int ItemFields[] = {2693, 2694, 2695, 2696, 2698, 2578, 2707, 2743, 2736, 2737, 2764};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did any of the following apply to you:</bold>\n- you received a discount on employee share scheme "
             "(ESS) interests acquired under a taxed-upfront scheme\n- you had a deferred taxing point for ESS "
             "interests acquired at a discount under a deferral scheme\n- a cessation time occurred during "
             "<@IncomeYear> for qualifying shares, stapled securities or rights you acquired before 1 July 2009, and "
             "you had not chosen to be taxed upfront?"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "ESS interests are shares, stapled securities or rights to acquire them that you, or an associate, "
             "received because of your employment. The discount is the difference between their market value and "
             "what you paid. Your employer's ESS statement shows which kind of scheme applies."},
};

} // namespace EmployeeShareSchemes_01Unit

// The constructor only lays out the text. The answer arrives at UserYesNo, which picks the next
// page and moves there.
class TEmployeeShareSchemes_01 : public TQuestionScreen {
public:
    explicit TEmployeeShareSchemes_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(EmployeeShareSchemes_01Unit::Controls);
    }

    // Each branch sets the target before the shared ShowPage call, so that call has a destination
    // for either answer.
    void UserYesNo(QObject* sender)
    {
        using namespace EmployeeShareSchemes_01Unit;
        if (IsYes(sender)) {
            SetTarget(WorksheetPage);
        } else {
            // The clear comes before the calculation, so the discounts are worked out from what
            // the clear has left in the fields.
            ClearItemOnNo(ItemFields);
            CalculateESSDiscount();
            SetTarget(ManagedFundsPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(EmployeeShareSchemes_01, TEmployeeShareSchemes_01,
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_01, UserYesNo))
