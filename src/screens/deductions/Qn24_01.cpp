// Page 3901: whether there were work-related self-education expenses. Yes goes to the
// categories, through the occupation picker when the occupation is not complete; No
// clears the item and forgets the categories chosen, whatever the answer.
#include "core/FieldCatalogue.h"
#include "screens/deductions/WorkExpenseTable.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn24_01Unit {

constexpr int CategoryPage = 3902;
constexpr int OccupationPage = 3909;
const int ItemFields[] = {86, 87, 564, 565, 566, 567, 568, 569, 570, 571, 572, 573};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you have any work-related self-education expenses?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Self-education expenses are the costs of a course at a school, college, university or other place "
             "of education that has a direct connection with your work as an employee."},
    OccupationLabel,
};

} // namespace Qn24_01Unit

class TQ24_01 : public TQuestionScreen {
public:
    explicit TQ24_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn24_01Unit::Controls); }

    void FormShow(QObject*) { ShowOccupationLabel(*this); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn24_01Unit;
        if (!IsYes(sender))
            SelfEducationCategoryFlags.fill(false);
        const bool occupation = !IsNULL(OccupationCodeField) && !GetFieldStr(OccupationDescriptionField).trimmed().isEmpty() && OccupationEntered();
        YesNoQuestion(sender, occupation ? CategoryPage : OccupationPage, ItemFields);
    }
};

QARN_REGISTER_SCREEN(Qn24_01, TQ24_01, QARN_SCREEN_HANDLER(TQ24_01, FormShow), QARN_SCREEN_HANDLER(TQ24_01, UserYesNo))
