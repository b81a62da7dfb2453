// Page 7404: whether the taxpayer was in a Medicare levy exemption category (M1).
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn48_03aUnit {

// Stores the answer in field 2771 and branches on it: Yes goes on to the day counts, No offers to
// clear the exemption data and skips to the surcharge page.
constexpr int ExemptField = 2771;
constexpr int CategoriesPage = 7405;
constexpr int SurchargePage = 7501;
// Includes the six day counts of page 7405 (517 to 522) and those of the later day pages, such as
// 872 to 875, 879 and 880. Compared with the list page 7401 clears, only 113 is absent, so a No
// here leaves that field alone.
const QList<int> ExemptionFields = {406, 407, 517, 518, 519, 520, 521, 522, 531, 532,
                                    871, 872, 873, 874, 875, 876, 877, 878, 879, 880};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you in a Medicare levy exemption category at any time during the period "
             "<@StartTaxYear_Long> to <@EndTaxYear_Long>?<T0>"},
};

} // namespace Qn48_03aUnit

class TQ48_03a : public TQuestionScreen {
public:
    explicit TQ48_03a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn48_03aUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn48_03aUnit;
        if (IsYes(sender)) {
            // Nothing is cleared on Yes, so day counts entered earlier are still there on the next
            // page.
            SetFieldChecked(U::ExemptField);
            SetTarget(U::CategoriesPage);
        } else {
            // Unticked before the clearing is offered, so the answer is stored as No even if the
            // user keeps the data.
            SetFieldUnchecked(U::ExemptField);
            // A declined question keeps the data and still moves on.
            ClearSectionFields(U::ExemptionFields, true);
            SetTarget(U::SurchargePage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn48_03a, TQ48_03a, QARN_SCREEN_HANDLER(TQ48_03a, UserYesNo))
