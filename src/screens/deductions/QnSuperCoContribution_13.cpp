// Page 7812: A3, the start of the partnership worksheets.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_13Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblPartnerships",
     .text = "<T1>Partnerships<.>\n"
             "You have answered item 13 – Partnerships. Select Next to open the worksheet of each partnership in "
             "turn."},
};

} // namespace QnSuperCoContribution_13Unit

class TQSuperCoContribution_13 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_13(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_13Unit::Controls);
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_13, TQSuperCoContribution_13)
