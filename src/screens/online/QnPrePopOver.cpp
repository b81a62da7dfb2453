// Page 326: data was downloaded before; the user decides whether to download again.
#include "screens/common/QuestionScreen.h"
#include "screens/online/PrefillDeclined.h"

#include "core/DependentFieldCascades.h"
#include "shell/ScreenClasses.h"

namespace QnPrePopOverUnit {

constexpr int MedicarePage = 322;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "You have already downloaded pre-fill information into this tax return.\n"
             "If you download again, the pre-filled information is replaced with the latest information, new "
             "information is added, and the information you entered yourself is kept.\n"
             "\n"
             "<bold>Do you want to download your data again?</bold>"},
};

} // namespace QnPrePopOverUnit

class TQPrePopOver : public TQuestionScreen {
public:
    explicit TQPrePopOver(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnPrePopOverUnit::Controls); }

    void UserYesNo(QObject* sender)
    {
        ClearServerCommunicationData();
        SetTarget(IsYes(sender) ? QnPrePopOverUnit::MedicarePage : PrefillDeclinedPage());
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnPrePopOver, TQPrePopOver, QARN_SCREEN_HANDLER(TQPrePopOver, UserYesNo))
