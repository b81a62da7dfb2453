// Page 310: whether to pre-fill the return with the data the KVO holds.
#include "screens/common/QuestionScreen.h"
#include "screens/online/PrefillDeclined.h"

#include "core/DependentFieldCascades.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace HICAutoScrAUnit {

constexpr int PrePopOverPage = 326;
constexpr int MedicarePage = 322;
// Marks that the user came here by the quick button; it is read once and then cleared.
constexpr int QuickPrefillField = 2331;
constexpr int AnsweredField = 2366;
constexpr int VerifyFlowField = 3015;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "The pre-fill service fills in parts of your tax return with information the KVO holds about you, "
             "such as payment summaries from employers, interest from banks, dividends, government payments and "
             "private health insurance details."},
    {.kind = TCtl::Text,
     .name = "lblAttnBox",
     .text = "You can use the pre-fill service on any computer.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextS3",
     .text = "Most information is available from late July. You are responsible for checking the pre-filled "
             "information and for correcting and completing your tax return.\n"
             "Information that can be pre-filled includes payment summaries, interest, dividends, government "
             "payments, private health insurance and details from your last tax return.\n"
             "\n"
             "<bold>Do you want to pre-fill your tax return?</bold>"},
};

} // namespace HICAutoScrAUnit

// The page's one piece of state, fFromQuickButton, is set when the page is shown and used when the
// question is answered.
class THICAutoScrA : public TQuestionScreen {
public:
    explicit THICAutoScrA(QWidget* owner) : TQuestionScreen(owner) { BuildForm(HICAutoScrAUnit::Controls); }

    void ChildFormShow(QObject*)
    {
        namespace U = HICAutoScrAUnit;
        // The flow is kept in a field and not in this object, so it is still there after this page
        // is gone.
        SetFieldStr(U::VerifyFlowField, QStringLiteral("prefill"));
        // The mark must be copied before the next line clears it. Because it is cleared, a later
        // visit by another way does not look like a quick-button visit, and the member keeps the
        // value until the user answers.
        fFromQuickButton = FieldChecked(U::QuickPrefillField);
        ClearField(U::QuickPrefillField);
        SetYesNoHandler(&THICAutoScrA::DownloadUserYesNo);
    }

    void DownloadUserYesNo(QObject* sender)
    {
        namespace U = HICAutoScrAUnit;
        ScreenValid = true;
        ClearServerCommunicationData();
        // This field counts answers and does not record which one was given: the first turns empty
        // into "Y", the second turns "Y" into "N", and after that "N" stays.
        const QString answered = GetFieldStr(U::AnsweredField);
        if (answered.isEmpty())
            SetFieldStr(U::AnsweredField, QStringLiteral("Y"));
        else if (answered == QLatin1String("Y"))
            SetFieldStr(U::AnsweredField, QStringLiteral("N"));
        // Yes goes to page 326 when pre-fill data is already present and to page 322 when it is
        // not. No returns through the history for a user who came by the quick button, and goes to
        // the declined page for everyone else.
        if (IsYes(sender))
            SetTarget(PrefillDataExists(pdkPrefill) ? U::PrePopOverPage : U::MedicarePage);
        else if (fFromQuickButton)
            Global::SetPageIndex(HistoryList.GoBackScreen(0));
        else
            SetTarget(PrefillDeclinedPage());
        // Shows the page chosen above, so it has to follow all the branches.
        ShowPage();
    }

private:
    bool fFromQuickButton = false;
};

QARN_REGISTER_SCREEN(HICAutoScrA, THICAutoScrA, QARN_SCREEN_HANDLER(THICAutoScrA, ChildFormShow),
                     QARN_SCREEN_HANDLER(THICAutoScrA, DownloadUserYesNo))
