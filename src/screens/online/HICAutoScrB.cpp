// Pages 311 and 8205: how a Qarn password is obtained, and which verification route
// Next takes.
#include "screens/online/VerificationFlow.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace HICAutoScrBUnit {

// These fields are inputs to RoutePage; this screen reads them and does not change them.
constexpr int FirstTimeLodgerField = 2663;
constexpr int AuthServiceField = 3001;
constexpr int ManyPasswordsField = 3002;
constexpr int AuthServiceUnavailableField = 2667;
constexpr int AlertsPasswordField = 2155;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblPasswordNeeded",
     .text = "<s1>You need a Qarn password to pre-fill your tax return.\n"
             "<s2>You need a Qarn password to lodge your tax return online."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "To get one, the KVO verifies your identity, either with the details of a notice of assessment issued "
             "between <@FirstDayNOAIssued> and <@LatestTFNNotificationDate>, or by asking you questions specific to "
             "you."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "Once your identity is matched, your Qarn password is shown on the screen."},
    {.kind = TCtl::Text, .name = "TextLbl4", .text = "Select <bold>Next</bold> to start verifying your identity."},
};

} // namespace HICAutoScrBUnit

// One class serves both flows. The flow passed to the constructor decides which sentence is shown
// and which page of each pair is opened.
class TQarnPasswordIntro : public TVerifyFlowScreen {
public:
    TQarnPasswordIntro(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICAutoScrBUnit::Controls);
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TQarnPasswordIntro::ChildFormYesNoClick);
        // Section 1 is the <s1> sentence about pre-filling and section 2 the <s2> sentence about
        // lodging.
        Control<TTextLbl>("lblPasswordNeeded")->SetCurrentSection(IsPrefill() ? 1 : 2);
        // The alerts password page reads it.
        if (IsPrefill())
            SetFieldStr(HICAutoScrBUnit::AlertsPasswordField, QStringLiteral("False"));
    }

    // The route is worked out when the user answers, so it follows the fields as they are at that
    // moment.
    void ChildFormYesNoClick(QObject*) { SetTarget(RoutePage()); }

    // The first rule that applies.
    int RoutePage() const
    {
        namespace U = HICAutoScrBUnit;
        // Tested first, so that a taxpayer with too many passwords is sent to the lockout page
        // whatever the other fields say. FlowPage takes the pre-fill page first and the lodge page
        // second.
        if (FieldChecked(U::ManyPasswordsField))
            return FlowPage(312, 8206);
        // Taxpayers not marked as first-time lodgers leave here, so the unavailable mark below has
        // no effect on them.
        if (!FieldChecked(U::FirstTimeLodgerField))
            return FieldChecked(U::AuthServiceField) ? FlowPage(329, 8224) : FlowPage(314, 8208);
        // Must come before the last rule: when both service fields are checked, the unavailable
        // page wins.
        if (FieldChecked(U::AuthServiceUnavailableField))
            return FlowPage(330, 8225);
        // Example: a first-time lodger in the lodge flow, with the service field checked and
        // neither of the other two marks set, goes to 8222.
        return FieldChecked(U::AuthServiceField) ? FlowPage(327, 8222) : FlowPage(313, 8207);
    }
};

// Registers two screens built on the same class; they differ in name and flow, and both run
// ChildFormShow when shown.
QARN_VERIFY_TWIN(HICAutoScrB, THICAutoScrB, TQarnPasswordIntro, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICAutoScrB, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrB, TLodgeScrB, TQarnPasswordIntro, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrB, ChildFormShow))
