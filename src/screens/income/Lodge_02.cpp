// Page 205: whether the taxpayer is sure a return must be lodged; No walks through the reasons one by one.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Lodge_02Unit {

constexpr int YesPage = 218;
constexpr int NoPage = 206;
const int ClearedOnYes[] = {700, 701};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you need to lodge a tax return?</bold>\nSelect <bold>Yes</bold> if you are sure you need "
             "to lodge.\nSelect <bold>No</bold> if you do not, or if you are unsure: the next screens go through "
             "each reason for lodging."},
};

} // namespace Lodge_02Unit

class TLodge02 : public TQuestionScreen {
public:
    explicit TLodge02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Lodge_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Lodge_02Unit;
        if (IsYes(sender))
            for (const int field : ClearedOnYes)
                SetFieldUnchecked(field);
        RouteYesNo(sender, YesPage, NoPage);
    }
};

QARN_REGISTER_SCREEN(Lodge_02, TLodge02, QARN_SCREEN_HANDLER(TLodge02, UserYesNo))
