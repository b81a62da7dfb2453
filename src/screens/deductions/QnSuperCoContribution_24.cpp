// Page 7823: the low income super contribution is worked out by the KVO; the link to
// its page is a setting.
#include "screens/common/QuestionScreen.h"

#include "screens/common/AgencyAddress.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_24Unit {

const QString AddressSetting = QStringLiteral("LowIncomeSuperContributionAddress");
const QString DefaultAddress = QStringLiteral("https://www.kvo.gov.au/lisc");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblEligible",
     .text = "You may be eligible for a <C12;J1611>low income superannuation contribution<.>.  The KVO will work "
             "out the amount for you."},
    {.kind = TCtl::Text, .name = "lblMore"},
};

} // namespace QnSuperCoContribution_24Unit

class TQSuperCoContribution_24 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_24(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = QnSuperCoContribution_24Unit;
        BuildForm(U::Controls);
        const QString address = AgencyAddress(U::AddressSetting, U::DefaultAddress);
        Control<TTextLbl>("lblMore")->FMSetText(
            {QStringLiteral("For more about the contribution, visit %1.").arg(AgencyLink(address, address))});
    }

    void UserYesNo(QObject*) { SetTarget(SuperCoItem::FamilyTrustPage); }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_24, TQSuperCoContribution_24,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_24, UserYesNo))
