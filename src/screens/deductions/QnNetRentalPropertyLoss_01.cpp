// Page 3161: IT6, the net rental property loss the tax calculation worked out from the
// rent item; shown only.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnNetRentalPropertyLoss_01Unit {

constexpr int LossField = 2684;
constexpr int NextPage = 3171;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblLoss", .text = "<bold>Your net rental property loss is: $</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Qarn works this amount out from the rent item and your other rental property amounts. To change "
             "it, change those items."},
};

} // namespace QnNetRentalPropertyLoss_01Unit

class TQNetRentalPropertyLoss_01 : public TQuestionScreen {
public:
    explicit TQNetRentalPropertyLoss_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnNetRentalPropertyLoss_01Unit::Controls);
    }

    void FormShow(QObject*)
    {
        using namespace QnNetRentalPropertyLoss_01Unit;
        Control<TTextLbl>("lblLoss")->FMSetText(
            {QStringLiteral("<bold>Your net rental property loss is: $") + FloatToStr(GetFieldVal(LossField, true)) +
             QStringLiteral("</bold>")});
    }

    void UserYesNo(QObject*) { SetTarget(QnNetRentalPropertyLoss_01Unit::NextPage); }
};

QARN_REGISTER_SCREEN(QnNetRentalPropertyLoss_01, TQNetRentalPropertyLoss_01,
                     QARN_SCREEN_HANDLER(TQNetRentalPropertyLoss_01, FormShow),
                     QARN_SCREEN_HANDLER(TQNetRentalPropertyLoss_01, UserYesNo))
