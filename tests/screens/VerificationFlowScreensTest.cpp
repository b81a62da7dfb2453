// The pages around the Qarn-password verification, in both flows: where each way out
// leads, the identity-not-matched texts, the password page that must be left by Next,
// and the correction of the tax file number or date of birth. The verification forms
// and the pages the flows lead to stand in as empty pages.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/Globals.h"
#include "core/ItemPredicates.h"
#include "core/PrefillResponses.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace VerificationFlowScreensTestUnit {

using qarn::test::Dialogs;

// Adds nothing to its base class, so a case that ends on such a page judges the arrival by the
// page number alone and meets no checks of a real form.
class TQVerifyStandIn : public TQuestionScreen {
public:
    explicit TQVerifyStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names given here, joined by a dot, are the text in StandIn. Change one without the other
// and the rows of the definition no longer find this class.
QARN_REGISTER_SCREEN(TestQnVerifyStandIn, TQVerifyStandIn)

constexpr const char* StandIn = "TestQnVerifyStandIn.TQVerifyStandIn";

// Every field the routing reads, so that each case starts from nothing.
const int RoutingFields[] = {1492, 2155, 2349, 2370, 2663, 2664, 2665, 2666, 2667, 2892, 3001, 3002, 3009, 3015};

// Next, Yes and No are pressed by button name through the driver and Back goes through PressBack,
// while NewPassword and Notice click buttons on the form itself. The trace of a failed case prints
// the value as a number, from 0 for Next to 5 for Notice.
enum class TTrigger { Next, Yes, No, Back, NewPassword, Notice };

// A case calls Route to reach the page with known marks and history, then Act to leave it, and
// then reads the driver's page. One host serves all the cases of a test, so whatever Route does
// not reset carries over from case to case.
class VerificationFlowScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Each row gives a page number, the form that fills it and the buttons it offers. The
        // pages whose routing is tested, such as 311 or 325, are not in the list, apart from 9215,
        // which gets its real form here because the definition has no place for it.
        ScreenFixtureUnit::LoadDefinition(
            {{11, StandIn, "Back, Next"},   {52, StandIn, "Next"},          {310, StandIn, "Yes, No"},
             {313, StandIn, "Back, Next"},  {314, StandIn, "Back, Next"},   {319, StandIn, "Back"},
             {327, StandIn, "Back, Next"},  {328, StandIn, "Back, Next"},   {340, StandIn, "Back, Next"},
             {343, StandIn, "Back, Next"},  {350, StandIn, "Back, Next"},   {390, StandIn, "Next"},
             {391, StandIn, "Back, Yes, No"}, {392, StandIn, "Back"},       {8103, StandIn, "Back, Next"},
             {8201, StandIn, "Back, Next"}, {8204, StandIn, "Back, Yes"},   {8207, StandIn, "Back, Next"},
             {8208, StandIn, "Back, Next"}, {8213, StandIn, "Back"},        {8222, StandIn, "Back, Next"},
             {8223, StandIn, "Back, Next"}, {8230, StandIn, "Yes, No"},     {8240, StandIn, "Back"},
             // The pre-fill twin of the password-error page, which the definition places nowhere.
             {9213, StandIn, "Back"},       {9215, "HICLodgeScrL.THICLodgeScrL", "Next"}});
        ReportPrinting() = TReportPrinting();
    }
    void TearDown() override
    {
        // The print hook is global, and the password page test installs one that holds references
        // to its own local variables. It has to go before the next test, or a later print would
        // write to variables that no longer exist.
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }

    // Shows from (into the history, after another page), then, after setup, the page.
    void Route(int from, int page, const std::function<void()>& setup = [] {})
    {
        // Only the listed fields are emptied. Others, such as the tax file number in 1, the date
        // of birth in 27 or the statement in 2013, stay as the case before left them.
        for (const int field : RoutingFields)
            ClearField(field);
        // With the history emptied first, Back can only find the pages shown below. After
        // Route(340, 311) it returns to 340, whatever an earlier case visited.
        HistoryList.Clear();
        if (!host) {
            StartHost(11);
        } else {
            // The last case's page goes without its leave check.
            host->UnloadChild(false);
        }
        driver->Show(11);
        driver->Show(from);
        // The setup runs between the two pages: from is shown with the routing fields empty, and
        // page already finds the marks when it is built. Tests that need marks set after the page
        // is up set them after Route returns.
        setup();
        driver->Show(page);
    }

    // Expects page to be the page now shown. It serves both to pick the name of the notice button
    // and to tell whether the click has already led away.
    void Act(int page, TTrigger trigger)
    {
        switch (trigger) {
        case TTrigger::Next:
            driver->Press("btnNext");
            break;
        case TTrigger::Yes:
            driver->Press("btnYes");
            break;
        case TTrigger::No:
            driver->Press("btnNo");
            break;
        case TTrigger::Back:
            PressBack();
            break;
        case TTrigger::NewPassword:
            Named<TTaxButton>("btnNewPassword")->click();
            break;
        case TTrigger::Notice:
            // The two flows spell this button's name differently, NoABtn on 330 and NOABtn on
            // 8225, and the lookup goes by the exact name.
            Named<TTaxButton>(page == 330 ? "NoABtn" : "NOABtn")->click();
            break;
        }
        // A click on the form's own buttons can return before the next page is up, so the old page
        // still showing means waiting for the new one. If the page has already changed, there is
        // no further screen to wait for.
        if (trigger == TTrigger::NewPassword || trigger == TTrigger::Notice)
            if (driver->Page() == page)
                driver->WaitForNewScreen();
    }

    QString LabelText(const char* name) const { return Named<TTextLbl>(name)->GetPlainText(); }
};

// A tax file number and date of birth that pass the correction page's checks.
void ValidIdentity()
{
    // Both values are stored before the correction page is shown, so Next passes its checks
    // without anything being typed.
    SetFieldStr(1, QStringLiteral("123456782"));
    SetFieldStr(27, QStringLiteral("01/01/1980"));
}

} // namespace VerificationFlowScreensTestUnit

using namespace VerificationFlowScreensTestUnit;

// Runs each set of marks through both introductions, 311 for the pre-fill and 8205 for lodgment,
// and expects the matching page of each flow.
TEST_F(VerificationFlowScreensTest, IntroductionChoosesTheVerificationRoute)
{
    struct TCase {
        const char* name;
        QList<int> checked; // of 2663, 3001, 3002, 2667
        int prefill;
        int lodge;
    };
    // The rows fix the order in which the marks count. 3002 wins even with the other three set.
    // Without 2663 the lodger is a prior one, and 3001 decides between 329 and 314. With 2663, the
    // mark 2667 beats 3001 and gives 330; without 2667, 3001 decides between 327 and 313.
    const TCase cases[] = {
        {"more than four passwords win over everything", {3002, 2663, 3001, 2667}, 312, 8206},
        {"prior lodger with the service", {3001}, 329, 8224},
        {"prior lodger without it", {}, 314, 8208},
        {"first-time lodger, service unavailable", {2663, 3001, 2667}, 330, 8225},
        {"first-time lodger without the service", {2663}, 313, 8207},
        {"first-time lodger with the service", {2663, 3001}, 327, 8222},
    };
    for (const TCase& c : cases) {
        for (const auto& [intro, expected] : {std::pair{311, c.prefill}, std::pair{8205, c.lodge}}) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(intro));
            Route(intro == 311 ? 310 : 8204, intro);
            // The marks are set once the introduction is already on screen, so the route must be
            // chosen from the fields as they stand when Next is pressed, not as they were when the
            // page was built.
            for (const int field : c.checked)
                SetFieldChecked(field);
            Act(intro, TTrigger::Next);
            EXPECT_EQ(driver->Page(), expected);
        }
    }
    // The alerts password page reads the introduction's mark.
    Route(310, 311);
    // Route has just cleared 2155, so this text cannot be left over from the cases above.
    EXPECT_EQ(GetFieldStr(2155), "False");

    for (const int page : {311, 312, 315, 316, 318, 320, 329, 8205, 8212, 8215}) {
        // Nothing is checked in this loop; it only takes pictures. The number goes in through the
        // setup so that it is stored before the page is drawn.
        Route(340, page, [] { SetFieldStr(1, "123456782"); });
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page));
    }
    // The tax-file-number check starts on its Yes button.
    for (const int page : {320, 8214}) {
        Route(340, page);
        EXPECT_EQ(FocusName(), "btnYes") << page;
    }
}

TEST_F(VerificationFlowScreensTest, EveryWayOutOfBothFlows)
{
    using F = std::function<void()>;
    const F none = [] {};
    // The returned functions run later, inside Route, when these helpers have long returned, so
    // they capture by value. The text pointer stays good because each caller passes a string
    // literal.
    const auto flow = [](const char* text) { return [text] { SetFieldStr(3015, QString::fromLatin1(text)); }; };
    const auto box = [](int field) { return [field] { SetFieldChecked(field); }; };
    // The return's copy of the pre-fill settings, with the rollover question answered or not.
    const auto rollover = [](bool answered) {
        return [answered] {
            // Setting the attribute first makes sure it is present in the settings, where true is
            // written as "-1". The unanswered case then rewrites that text to "false" and stores
            // the whole list again.
            ChangeAttributeValueInPrefillNode("rolloverPTRKAnswered", true);
            QString text = GetFieldLstAsStr(PrefillConfigField);
            if (!answered)
                text.replace(QStringLiteral("rolloverPTRKAnswered=\"-1\""), QStringLiteral("rolloverPTRKAnswered=\"false\""));
            SetFieldLst(PrefillConfigField, new QStringList(text.split(QLatin1Char('\n'))));
            // A replacement that finds nothing changes nothing and reports nothing, so the
            // predicate itself is asked whether the settings now say what the case needs. A
            // failure here leaves only this setup function; the case still goes on to its page.
            ASSERT_EQ(CheckRolloverPTRKAnswered(), answered);
        };
    };
    struct TCase {
        int from; // shown before, into the history
        int page;
        TTrigger trigger;
        F setup;
        int expected;
        bool visionImpaired = false;
    };
    // Rows that differ only in their setup show what a mark changes: Next on 316 leads to 11 with
    // the rollover question unanswered and to 350 once it is answered. Back on 329 goes to 391 or
    // 310 by the flow text and otherwise to the page before, 340; in vision-impaired mode it takes
    // 340 even with the "prefill" text. Next on 312 without a flow text expects 312 again, so the
    // page is not left.
    const TCase cases[] = {
        {340, 311, TTrigger::Back, none, 340},
        {8230, 8205, TTrigger::Back, none, 8204},
        {310, 312, TTrigger::Next, flow("alerts"), 391},
        {310, 312, TTrigger::Next, flow("prefill"), 310},
        {310, 312, TTrigger::Next, none, 312},
        {8230, 8206, TTrigger::Next, none, 8204},
        {340, 315, TTrigger::Yes, none, 316},
        {340, 315, TTrigger::No, none, 325},
        {8230, 8209, TTrigger::Yes, none, 8210},
        {8230, 8209, TTrigger::No, none, 8221},
        {340, 316, TTrigger::Next, rollover(false), 11},
        {340, 316, TTrigger::Next, rollover(true), 350},
        {340, 316, TTrigger::Back, none, 340},
        {8230, 8210, TTrigger::Next, none, 8103},
        {8230, 8210, TTrigger::Back, none, 8209},
        {340, 317, TTrigger::Next, none, 319},
        {340, 317, TTrigger::Next, box(2370), 392},
        {8230, 8211, TTrigger::Next, none, 8213},
        // A file that holds "Prepop" is not kept on the page.
        {8230, 8211, TTrigger::Next, [] { SetFieldStr(1492, "Prepop"); }, 8213},
        {340, 318, TTrigger::Next, none, 319},
        {340, 318, TTrigger::Back, none, 340},
        {8230, 8212, TTrigger::Next, none, 8213},
        {8230, 8212, TTrigger::Back, none, 8204},
        {340, 320, TTrigger::Yes, box(3009), 340},
        {340, 320, TTrigger::Yes, none, 343},
        {340, 320, TTrigger::No, none, 325},
        {8230, 8214, TTrigger::Yes, none, 8240},
        {8230, 8214, TTrigger::No, none, 8221},
        {8230, 8215, TTrigger::Next, none, 8213},
        {8230, 8215, TTrigger::NewPassword, [] { SetFieldStr(1492, "prepop"); }, 8205},
        {340, 9215, TTrigger::Next, none, 9213},
        {340, 9215, TTrigger::Next, box(2370), 392},
        {340, 9215, TTrigger::NewPassword, none, 311},
        {340, 325, TTrigger::Next, ValidIdentity, 310},
        {340, 325, TTrigger::Next, [] { ValidIdentity(); SetFieldChecked(2370); }, 390},
        {340, 325, TTrigger::Next,
         [] {
             ValidIdentity();
             SetFieldChecked(2370);
             // The only difference from the row above: with a stored family name the corrected
             // identity leads to 391, without one to 390.
             PrefillResponseHooks().StoredClientFamilyName = [] { return QStringLiteral("Lee"); };
         },
         391},
        {8230, 8221, TTrigger::Next, ValidIdentity, 8201},
        {340, 329, TTrigger::Yes, none, 314},
        {340, 329, TTrigger::No, none, 327},
        {340, 329, TTrigger::Back, flow("alerts"), 391},
        {340, 329, TTrigger::Back, flow("prefill"), 310},
        {340, 329, TTrigger::Back, none, 340},
        {340, 329, TTrigger::Back, flow("prefill"), 340, true},
        {8213, 8224, TTrigger::Yes, none, 8208},
        {8213, 8224, TTrigger::No, none, 8222},
        {8213, 8224, TTrigger::Back, none, 8230},
        // Back in vision-impaired mode takes the history into the lodgment pages, which
        // check the return first: this empty one fails and goes to its errors.
        {8213, 8224, TTrigger::Back, none, 8201, true},
        {340, 330, TTrigger::Next, none, 11},
        {340, 330, TTrigger::Next, box(2349), 350},
        {340, 330, TTrigger::Notice, none, 314},
        {8213, 8225, TTrigger::Next, none, 8230},
        {8213, 8225, TTrigger::Notice, none, 8208},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " trigger " + std::to_string(int(c.trigger)) + " expected " +
                     std::to_string(c.expected));
        Route(c.from, c.page, c.setup);
        // Switched on only around the action, so the pages are built in normal mode and just the
        // way out is taken in the other one. It is switched off before the next case builds its
        // pages.
        VisionImpairedActive = c.visionImpaired;
        Act(c.page, c.trigger);
        VisionImpairedActive = false;
        EXPECT_EQ(driver->Page(), c.expected);
        // One row's setup installs a stored family name. Left in place, it would still answer for
        // the rows that follow; it can only be dropped after the action, which is what reads it.
        PrefillResponseHooks() = TPrefillResponseHooks();
    }
}

TEST_F(VerificationFlowScreensTest, RoutesThatUseUpTheirMarks)
{
    // The alerts route is taken once; the myGov pre-fill mark too.
    Route(340, 317, [] { SetFieldChecked(2370); });
    Act(317, TTrigger::Next);
    EXPECT_EQ(driver->Page(), 392);
    // A mark that stayed set would send the next visit to 392 again, where an unmarked 317 leads
    // to 319.
    EXPECT_FALSE(FieldChecked(2370));

    Route(340, 320, [] { SetFieldChecked(3009); });
    Act(320, TTrigger::Yes);
    EXPECT_EQ(driver->Page(), 340);
    EXPECT_FALSE(FieldChecked(3009));

    // A refused correction keeps the alerts route for the next try.
    Route(340, 325, [] {
        // Only the date of birth is given, so the missing tax file number is what refuses the
        // first Next. The number is then typed on the same page, without a new Route, because the
        // mark must survive the refusal itself.
        SetFieldChecked(2370);
        SetFieldStr(27, "01/01/1980");
    });
    // The answer is queued before the press, since the message opens and waits for it while the
    // press is still running.
    Dialogs().Answer(mrOk);
    Act(325, TTrigger::Next);
    EXPECT_EQ(driver->Page(), 325);
    EXPECT_TRUE(FieldChecked(2370));
    TypeInto("edTFN", "123456782");
    Act(325, TTrigger::Next);
    EXPECT_EQ(driver->Page(), 390);
    EXPECT_FALSE(FieldChecked(2370));
}

// For each set of marks, compares the label sections and hidden parts of 330 and 8225 with the
// table, then checks which marks are gone after Next.
TEST_F(VerificationFlowScreensTest, IdentityNotMatchedTextsFollowTheFirstMark)
{
    // Hidden parts: L the notice-of-assessment line and button, A the attention box, N the
    // Next line; + the alternatives line shown (8225 only).
    struct TView {
        // Both numbers are the section a label currently shows, compared with CurrentSection.
        int message;
        int attention; // 8225 only
        const char* hidden;
    };
    struct TCase {
        bool firstTime;
        QList<int> marks;
        TView prefill;
        TView lodge;
    };
    // Where two marks are set, the rows show which one counts, whatever their order in the list:
    // 2666 with 2667 gives the same view as 2667 alone, and 2664 with 2665 gives prior lodgers
    // section 2, not the 4 of 2665 alone. On 8225, "AN+" means that the attention box and the Next
    // line are hidden and the alternatives line is shown.
    const TCase cases[] = {
        {true, {}, {5, 0, ""}, {1, 1, ""}},
        {true, {2664}, {1, 0, "L"}, {1, 1, "L"}},
        {true, {2665}, {3, 0, "L"}, {3, 3, "L"}},
        {true, {2667}, {5, 0, "LAN"}, {5, 1, "LAN"}},
        {true, {2666}, {7, 0, "L"}, {7, 5, "L"}},
        {true, {2892}, {5, 0, "LAN"}, {5, 1, "LAN"}},
        {true, {2666, 2667}, {5, 0, "LAN"}, {5, 1, "LAN"}},
        {false, {2664, 2665}, {2, 0, ""}, {2, 2, ""}},
        {false, {2665}, {4, 0, ""}, {4, 4, ""}},
        {false, {2667}, {6, 0, "A"}, {6, 1, "AN"}},
        {false, {2666}, {8, 0, ""}, {8, 6, ""}},
        {false, {2892}, {9, 0, "A"}, {9, 1, "AN+"}},
    };
    for (const TCase& c : cases) {
        for (const int page : {330, 8225}) {
            const TView& view = page == 330 ? c.prefill : c.lodge;
            SCOPED_TRACE(std::to_string(page) + (c.firstTime ? " first-time" : " prior") + " mark " +
                         std::to_string(c.marks.value(0)));
            // Used here to clear the marks and wait on another page. The marks are then set and
            // the page shown last, because its texts are chosen while it is being shown.
            Route(340, 311);
            if (c.firstTime)
                SetFieldChecked(2663);
            for (const int mark : c.marks)
                SetFieldChecked(mark);
            driver->Show(page);
            const QString hidden = QString::fromLatin1(view.hidden);
            EXPECT_EQ(Named<TTextLbl>("MessageLabel")->CurrentSection(), view.message);
            if (page == 8225) {
                // Checked in the rows that hide the box as well: a hidden label still has a
                // current section.
                EXPECT_EQ(Named<TTextLbl>("AttentionLabel")->CurrentSection(), view.attention);
            }
            // isHidden tells whether the widget itself was hidden, so the result does not depend
            // on whether the window around it is on screen.
            EXPECT_EQ(Named<TTextLbl>("lblDirection")->isHidden(), hidden.contains('L'));
            EXPECT_EQ(Named<TTaxButton>(page == 330 ? "NoABtn" : "NOABtn")->isHidden(), hidden.contains('L'));
            EXPECT_EQ(Named<TTextLbl>("AttentionLabel")->isHidden(), hidden.contains('A'));
            EXPECT_EQ(Named<TTextLbl>("lblNextLine")->isHidden(), hidden.contains('N'));
            if (page == 8225) {
                // The one letter with the opposite sense: this line is hidden unless the row has
                // the plus sign.
                EXPECT_EQ(Named<TTextLbl>("lblAlternatives")->isHidden(), !hidden.contains('+'));
            }
        }
    }

    // Leaving clears the marks, so that the next visit reads the next outcome.
    for (const int page : {330, 8225}) {
        Route(8213, page);
        // Set after the page is up, so that it is the leaving, and not the showing, that has to
        // clear them.
        for (const int mark : {2664, 2665, 2666, 2667, 2892})
            SetFieldChecked(mark);
        Act(page, TTrigger::Next);
        for (const int mark : {2664, 2665, 2666, 2667})
            EXPECT_FALSE(FieldChecked(mark)) << page << " " << mark;
        // 2892 is the exception: 330 clears it like the others, while 8225 leaves it set.
        EXPECT_EQ(FieldChecked(2892), page == 8225) << page;
    }

    Route(340, 311);
    SetFieldChecked(2892);
    driver->Show(330);
    qarn::test::SaveScreenshot(&window, "page_330");
    Route(8213, 8205);
    SetFieldChecked(2664);
    driver->Show(8225);
    qarn::test::SaveScreenshot(&window, "page_8225");
}

TEST_F(VerificationFlowScreensTest, PasswordPageMustBeLeftByNextAndPrintsItsPanel)
{
    struct TCase {
        int page;
        const char* firstTime;
        const char* name;
    };
    // With "Y" the name is put together from its parts, and only 8211 includes the middle one:
    // "Ann Lee" on 317, "Ann Mary Lee" on 8211. With "N" both pages show the first name alone,
    // although the other parts are stored too.
    for (const TCase& c : {TCase{317, "Y", "Ann Lee"}, TCase{8211, "Y", "Ann Mary Lee"}, TCase{317, "N", "Ann"},
                           TCase{8211, "N", "Ann"}}) {
        SCOPED_TRACE(c.page);
        Route(340, 311);
        SetFieldStr(1482, "0123456789ABCDEF");
        SetFieldStr(1484, c.firstTime);
        SetFieldStr(1472, "Ann");
        SetFieldStr(1473, "Mary");
        SetFieldStr(1471, "Lee");
        SetFieldStr(1474, "01/02/1980");
        driver->Show(c.page);
        EXPECT_EQ(LabelText("lblName").trimmed(), QStringLiteral("Name: %1").arg(c.name));
        EXPECT_TRUE(LabelText("lblPassword").contains("0123456789ABCDEF"));
        EXPECT_TRUE(LabelText("lblDOB").contains("01/02/1980"));
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1%2").arg(c.page).arg(QLatin1String(c.firstTime)));

        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        // The save must fail with its message and leave the user on the page. The answer queued
        // above closes that message.
        EXPECT_FALSE(SaveReturn(false, true));
        EXPECT_EQ(Texts(), QStringList{"You must complete this section before saving."});
        EXPECT_EQ(driver->Page(), c.page);

        QString printed;
        bool enabledWhilePrinting = true;
        // Stands in for the printer and notes the state of things in the middle of the print. It
        // runs within the click, so both variables can be read as soon as the click returns.
        ReportPrinting().PrintScreen = [&](QWidget& panel) {
            printed = panel.objectName();
            enabledWhilePrinting = Named<TTaxButton>("btnPrint")->isEnabled();
        };
        Named<TTaxButton>("btnPrint")->click();
        EXPECT_EQ(printed, "QarnPanel1");
        // 317 disables its print button for the length of the print and 8211 does not; afterwards
        // the button is enabled on both.
        EXPECT_EQ(enabledWhilePrinting, c.page == 8211);
        EXPECT_TRUE(Named<TTaxButton>("btnPrint")->isEnabled());

        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), c.page == 317 ? 319 : 8213);
        // The demand to complete the page must end with it, or it would still be reported on the
        // page that follows.
        EXPECT_FALSE(InterviewHost().QuestionMustBeCompleted());
    }
}

TEST_F(VerificationFlowScreensTest, CorrectionChecksAndTheDownloadedStatementWarning)
{
    struct TCase {
        const char* tfn;
        const char* dob;
        const char* message;
        const char* focus;
    };
    // With both entries empty only the number is complained of, so it is checked first and takes
    // the focus.
    const TCase cases[] = {
        {"", "01/01/1980", "Tax file number must be entered.", "edTFN"},
        {"123456782", "", "Date of birth must be entered.", "edDOB"},
        {"", "", "Tax file number must be entered.", "edTFN"},
    };
    for (const int page : {325, 8221}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::to_string(page) + " " + c.message);
            // Neither field is among those Route clears, so a number kept from the case before
            // would make an empty entry look filled.
            Route(340, page, [] {
                ClearField(1);
                ClearField(27);
            });
            TypeInto("edTFN", QString::fromLatin1(c.tfn));
            TypeInto("edDOB", QString::fromLatin1(c.dob));
            Dialogs().Reset();
            Dialogs().Answer(mrOk);
            driver->Press("btnNext");
            EXPECT_EQ(Texts(), QStringList{c.message});
            EXPECT_EQ(driver->Page(), page);
            EXPECT_EQ(FocusName(), c.focus);
        }
    }

    // A changed number with a downloaded statement held: No puts the stored values back.
    const QString warning = QStringLiteral(
        "You have previously downloaded your Medicare Benefit Tax Statement.\r\nProceeding to change your TFN, name or "
        "date of birth will cause this information to be deleted.\r\nAre you sure you wish to continue with this "
        "change?");
    Route(340, 325, [] {
        ValidIdentity();
        // Any held text will do: the warning depends on a statement being there while the number
        // changes.
        SetFieldStr(2013, "statement");
    });
    qarn::test::SaveScreenshot(&window, "page_325");
    TypeInto("edTFN", "876543210");
    Dialogs().Reset();
    Dialogs().Answer(mrNo);
    driver->Press("btnNext");
    // Lets queued work finish before the page and its edit are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(), QStringList{warning});
    EXPECT_EQ(driver->Page(), 325);
    // The spaces are removed because the edit may show the number in groups; only the digits
    // matter here.
    EXPECT_EQ(Named<QLineEdit>("edTFN")->text().remove(' '), "123456782");
    EXPECT_EQ(GetFieldStr(2013), "statement");

    // Typed again because No has put 123456782 back. This time Yes lets the change through: the
    // page moves on, the statement is deleted and the new number is stored.
    TypeInto("edTFN", "876543210");
    Dialogs().Answer(mrYes);
    driver->Press("btnNext");
    QCoreApplication::processEvents();
    EXPECT_EQ(driver->Page(), 310);
    EXPECT_TRUE(IsNULL(2013));
    EXPECT_EQ(GetFieldStr(1).remove(' '), "876543210");
}

TEST_F(VerificationFlowScreensTest, InterviewEntriesOfTheVerificationPages)
{
    ScreenFixtureUnit::LoadDefinition();
    struct TCase {
        int page;
        int help;
        const char* banner; // empty: another piece of work's page
    };
    // Twin pages of the two flows can differ: 329 has no help topic while 8224 has 616.
    const TCase cases[] = {
        {311, 616, "Introduction – get an Qarn password"}, {312, 0, "Security lock out"},
        {313, 0, ""}, {314, 0, ""},
        {315, 0, "Tax file number not on Qarn database"}, {316, 0, "Alternative lodgment options"},
        {317, 0, "Your Qarn password"}, {318, 0, "Previous Qarn password detected"},
        {320, 0, "Check tax file number"}, {325, 0, "Change tax file number or date of birth"},
        {327, 0, ""}, {328, 158, ""},
        {329, 0, "Prior lodger – Do you have a notice of assessment?"},
        {330, 158, "Verification – Identity not matched"},
        {8205, 616, "Introduction – get an Qarn password"}, {8206, 0, "Security lock out"},
        {8207, 0, ""}, {8208, 0, ""},
        {8209, 0, "Tax file number not on Qarn database"}, {8210, 0, "Alternative lodgment options"},
        {8211, 0, "Your Qarn password"}, {8212, 0, "Previous Qarn password detected"},
        {8214, 0, "Check tax file number"}, {8215, 0, "Qarn password error"},
        {8221, 0, "Change tax file number or date of birth"}, {8222, 0, ""}, {8223, 158, ""},
        {8224, 616, "Prior lodger – Do you have a notice of assessment?"},
        {8225, 158, "Verification – Identity not matched"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.page);
        const TScreenItem* item = TScreenItem::FindByPageIndex(c.page);
        ASSERT_NE(item, nullptr);
        // Of the pages listed only these two enter the history. 325, the pre-fill counterpart of
        // 8221, does not.
        EXPECT_EQ(item->IncludeInHistoryList(), c.page == 311 || c.page == 8221);
        EXPECT_EQ(item->HelpTopicId(), c.help);
        // A row with an empty banner still has its history flag and help topic checked.
        if (*c.banner) {
            // Some banners contain a long dash, which takes several bytes in UTF-8 and would come
            // out garbled if read as Latin-1.
            EXPECT_EQ(item->BannerText(), QString::fromUtf8(c.banner));
        }
    }
    // The pre-fill twin of the password-error page is registered though no page names it.
    EXPECT_NE(TScreenClasses::Find("HICLodgeScrL.THICLodgeScrL"), nullptr);
}
