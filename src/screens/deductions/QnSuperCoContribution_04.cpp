// Page 7803: A3, the categories the worksheets split the return's amounts into.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_04Unit {

// A single text with no field behind it, so the page has nothing to load, check or store.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblCategories",
     .text = "<T1>The worksheets sort your income and deductions into four kinds each:<.>\n"
             "<X10>- income earned jointly in a joint income group\n"
             "<X10>- income earned solely by you from employment or business\n"
             "<X10>- income earned solely by you not from employment or business\n"
             "<X10>- income from partnerships\n"
             "and the deductions that relate to each of them."},
};

} // namespace QnSuperCoContribution_04Unit

// An information page: it adds no handler of its own and is registered without any, so moving on
// and back rests on what TQuestionScreen does by default.
class TQSuperCoContribution_04 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_04(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_04Unit::Controls);
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_04, TQSuperCoContribution_04)
