// Page 6601: the other non-refundable tax offsets (T8). No clears the item, asking
// first, and goes on to the refundable offsets.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnT11_01Unit {
constexpr int InfrastructurePage = 6604;
constexpr int RefundableOffsetsPage = 6001;
const int ItemFields[] = {501, 502, 505, 506, 1701};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Were you entitled to a tax offset for:<.>\n"
             "- interest from the infrastructure borrowings scheme, or\n"
             "- work or services performed in the Joint Petroleum Development Area (JPDA) of the Timor Sea?"},
};
} // namespace QnT11_01Unit

class TQT11_01 : public TQuestionScreen {
public:
    explicit TQT11_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnT11_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnT11_01Unit;
        if (IsYes(sender)) {
            SetTarget(U::InfrastructurePage);
        } else {
            ClearSectionFields(QList<int>(std::begin(U::ItemFields), std::end(U::ItemFields)), true);
            SetTarget(U::RefundableOffsetsPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnT11_01, TQT11_01, QARN_SCREEN_HANDLER(TQT11_01, UserYesNo))
