// Page 3151: IT5, the net financial investment loss the tax calculation worked out from
// other items; shown only.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnNetFinancialInvestmentLoss_01Unit {

constexpr int LossField = 2683;
constexpr int NextPage = 3161;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblLoss", .text = "<bold>Your net financial investment loss is: $</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Qarn works this amount out from your financial investment income and deductions elsewhere in your "
             "return. To change it, change those items."},
};

} // namespace QnNetFinancialInvestmentLoss_01Unit

class TQNetFinancialInvestmentLoss_01 : public TQuestionScreen {
public:
    explicit TQNetFinancialInvestmentLoss_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnNetFinancialInvestmentLoss_01Unit::Controls);
    }

    void FormShow(QObject*)
    {
        using namespace QnNetFinancialInvestmentLoss_01Unit;
        Control<TTextLbl>("lblLoss")->FMSetText(
            {QStringLiteral("<bold>Your net financial investment loss is: $") + FloatToStr(GetFieldVal(LossField, true)) +
             QStringLiteral("</bold>")});
    }

    void UserYesNo(QObject*) { SetTarget(QnNetFinancialInvestmentLoss_01Unit::NextPage); }
};

QARN_REGISTER_SCREEN(QnNetFinancialInvestmentLoss_01, TQNetFinancialInvestmentLoss_01,
                     QARN_SCREEN_HANDLER(TQNetFinancialInvestmentLoss_01, FormShow),
                     QARN_SCREEN_HANDLER(TQNetFinancialInvestmentLoss_01, UserYesNo))
