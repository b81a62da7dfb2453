// Page 8104: a small calculator of the low income super contribution; nothing of it is
// kept in the return.
#include "screens/common/AgencyAddress.h"
#include "screens/common/QuestionScreen.h"
#include "screens/online/EstimateTexts.h"

#include "shell/ScreenClasses.h"

namespace QnLowIncomeSuperContributionEstimateUnit {

constexpr int PrintPage = 8103;
// This number must match the V99990 tag in the text of lblLISCEstimate. If they differ, the label
// shows a bare "$" and no estimate.
constexpr int EstimateTag = 99990;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "At item A3 you said that concessional contributions were made to a complying super fund for you. You "
             "may be eligible for a low income superannuation contribution, which the KVO works out. A payment "
             "shows in your fund's statement."},
    {.kind = TCtl::Text, .name = "lblLink"},
    {.kind = TCtl::Text,
     .name = "lblCaption",
     .text = "Enter the amount of <C12;J1614>concessional contributions<.> made during <@IncomeYear>"},
    {.kind = TCtl::Edit, .name = "edtConcssionalContributions", .text = "Concessional contributions", .validChars = "0..9",
     .maxLength = 8, .numeric = ntNumeric},
    {.kind = TCtl::Text,
     .name = "lblLISCEstimate",
     .text = "<T1><italic>Qarn</italic> has estimated your low income superannuation contribution entitlement to be: "
             "<V99990><.>"},
};

} // namespace QnLowIncomeSuperContributionEstimateUnit

// The estimate is never stored; it is worked out while the label is drawn up. A key in the edit
// refreshes the label, the label asks lblLISCEstimateScreenTag for the text of its tag, and that
// reads the edit again through CalculateLISCEntitlement.
class TQLowIncomeSuperContributionEstimate : public TQuestionScreen {
public:
    explicit TQLowIncomeSuperContributionEstimate(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnLowIncomeSuperContributionEstimateUnit;
        BuildForm(Controls);
        // The link is put together at run time, which is why the control table gives lblLink no
        // text.
        Control<TTextLbl>("lblLink")->FMSetText(
            {QStringLiteral("See ") +
             AgencyLink(AgencyAddress(QStringLiteral("LISCAddress"), QStringLiteral("https://www.kvo.gov.au/lisc")),
                        QStringLiteral("the KVO's web site")) +
             QStringLiteral(" for more.")});
        auto* label = Control<TTextLbl>("lblLISCEstimate");
        // The handler has to be in place before the Refresh below, or the label would have nobody
        // to ask for the text of its tag.
        label->OnScreenTag = [this](TTextLbl*, int tag) { return lblLISCEstimateScreenTag(tag); };
        auto* edit = Control<TTaxEdit>("edtConcssionalContributions");
        // Key up is used because the edit already holds the new character by then. On key down the
        // estimate would lag one digit behind.
        edit->OnKeyUp = [label](QObject*, int&, QChar&, Qt::KeyboardModifiers) { label->Refresh(); };
        // No key has been pressed yet, so this call produces the estimate for the edit as it
        // stands when the form opens.
        label->Refresh();
    }

    void FormShow(QObject*) { Control<TTaxEdit>("edtConcssionalContributions")->setFocus(); }

    double CalculateLISCEntitlement() const
    {
        // The text is passed on as typed. The control table limits it to at most 8 digits, but it
        // can be empty, and turning it into a number is left to LiscEntitlement.
        return EstimateTexts::LiscEntitlement(Control<TTaxEdit>("edtConcssionalContributions")->text());
    }

    QString lblLISCEstimateScreenTag(int tag) const
    {
        // The label may hold other tags than the estimate's; they get this neutral text.
        if (tag != QnLowIncomeSuperContributionEstimateUnit::EstimateTag)
            return QStringLiteral("$");
        return EstimateTexts::LiscEstimateText(CalculateLISCEntitlement());
    }

    void UserYesNo(QObject*) { SetTarget(QnLowIncomeSuperContributionEstimateUnit::PrintPage); }
};

QARN_REGISTER_SCREEN(QnLowIncomeSuperContributionEstimate, TQLowIncomeSuperContributionEstimate,
                     QARN_SCREEN_HANDLER(TQLowIncomeSuperContributionEstimate, FormShow),
                     QARN_SCREEN_HANDLER(TQLowIncomeSuperContributionEstimate, UserYesNo))
