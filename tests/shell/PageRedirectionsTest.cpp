// The fixed code redirections, the redirection hook of screen classes and the
// redirection screen, each also through the real host.
#include "HostFixture.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/PrefillResponses.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/ChildForm.h"
#include "shell/PageRedirections.h"
#include "shell/ScreenClasses.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace PageRedirectionsTestUnit {

using HostFixtureUnit::Calls;
using HostFixtureUnit::Record;

void SpouseNamed()
{
    // A non-empty field 262 is enough to count as a named spouse. Several rows need this, because
    // pages 5501, 6101 and 7701 go elsewhere while the name is missing.
    SetFieldStr(262, "Kim");
}

// One row is one case: given prepares the answers, requested is the page asked for and shown the
// page that must come out. The text in what is printed when the row fails.
struct Row {
    const char* what;
    int requested;
    std::function<void()> given;
    int shown;
};

TEST(PageRedirections, TheCodeRedirectionsMapTheRequestedPage)
{
    const auto none = [] {};
    const auto plainLanguage = [] { SetFieldChecked(2589); };
    const auto veteran = [] { RedirectionQueries().IsTaxPayerSeniorAustVeteran = [] { return true; }; };
    // The sheet is written and then freed before the page is requested. The row for 5701 expects
    // 5706 and not 5708, so the amount must still be found after FreeWorksheet.
    const auto superOffsetWorksheet = [] {
        CreateWorksheet(1675, 1);
        SetFieldVal(714, 500);
        FreeWorksheet(1675, 1);
    };
    const Row rows[] = {
        {"no pre-fill download yet", 324, none, 310},
        {"pre-fill attempted", 324, [] { SetPrePoplastAttemptedDateTime(EncodeDate(2015, 7, 3)); }, 324},
        {"surname not downloaded", 390, none, 390},
        {"surname downloaded", 390, [] { PrefillResponseHooks().StoredClientFamilyName = [] { return QString("Lee"); }; },
         391},
        {"plain language off", 4001, none, 4001},
        {"plain language on", 4001, plainLanguage, 3502},
        {"plain language, page 3501", 3501, plainLanguage, 3501},
        {"plain language, page 3511", 3511, plainLanguage, 3511},
        {"plain language, gap 4600-4699", 4650, plainLanguage, 4650},
        {"plain language, range 4700-5299", 5299, plainLanguage, 3502},
        {"plain language, range 5900-5999", 5900, plainLanguage, 3502},
        {"plain language reviewed", 4001, [] { SetFieldChecked(2589); SetFieldChecked(2867); }, 4001},
        {"5301 senior veteran", 5301, veteran, 5601},
        {"5301 amount at 67", 5301, [] { SetFieldVal(67, 10); }, 5601},
        {"5301 otherwise", 5301, none, 5611},
        {"5501 married", 5501, [] { SetFieldChecked(3); }, 5532},
        {"5501 no spouse name", 5501, none, 5542},
        {"5501 income above 150000", 5501,
         [] {
             // The name has to be set as well, or the page would go to 5542 whatever the income
             // is.
             SpouseNamed();
             RedirectionQueries().CalculateTaxPayerTotalATI = [] { return 150000.01; };
         },
         5533},
        {"5501 income of 150000", 5501,
         [] {
             // Exactly 150000 stays on 5501, while 150000.01 goes to 5533: the limit itself does
             // not count as above.
             SpouseNamed();
             RedirectionQueries().CalculateTaxPayerTotalATI = [] { return 150000.0; };
         },
         5501},
        {"5601 senior veteran", 5601, veteran, 5601},
        {"5601 otherwise", 5601, none, 5611},
        {"5701 worksheets of kind 1675", 5701, superOffsetWorksheet, 5706},
        {"5701 field 2431", 5701, [] { SetFieldVal(2431, 1); }, 5706},
        {"5701 otherwise", 5701, none, 5708},
        {"5708 field 2431", 5708, [] { SetFieldVal(2431, 1); }, 5706},
        {"6101 no spouse name", 6101, none, 6107},
        {"6101 spouse named", 6101, SpouseNamed, 6101},
        {"6301 married", 6301, [] { SetFieldChecked(3); }, 6303},
        {"6401 married", 6401, [] { SetFieldChecked(3); }, 6406},
        {"6401 single", 6401, none, 6401},
        {"7001 eighteen on 30/06/2015", 7001, [] { SetFieldStr(27, "30/06/1997"); }, 7003},
        {"7001 eighteen on 01/07/2015", 7001, [] { SetFieldStr(27, "01/07/1997"); }, 7001},
        {"7001 no date of birth", 7001, none, 7001},
        {"7001 no date", 7001, [] { SetFieldStr(27, "soon"); }, 7001},
        {"7701 no spouse name", 7701, none, 7703},
        {"7801 co-contribution", 7801,
         [] { RedirectionQueries().IsTaxPayerEligibleForSCC = [] { return true; }; }, 7801},
        {"7801 low-income contribution", 7801,
         [] { RedirectionQueries().IsTaxPayerEligibleForLowIncomeSuperContribution = [] { return true; }; }, 7822},
        {"7801 neither", 7801, none, 7821},
        {"any other page", 100, [] { SetFieldChecked(2589); SetFieldChecked(3); }, 100},
    };
    for (const Row& row : rows) {
        // Both resets are made for every row, and before given runs. Otherwise a field or query
        // set by one row would decide the next, or the row's own preparation would be wiped out.
        qarn::test::ResetCoreState();
        RedirectionQueries() = TRedirectionQueries();
        row.given();
        EXPECT_EQ(TfRedirect::CheckForCodeBaseRedirection(row.requested), row.shown) << row.what;
    }
    // The last row may have left its own query functions in place, so the defaults are restored
    // for later tests.
    RedirectionQueries() = TRedirectionQueries();
}

TEST(PageRedirections, RedirectedPagesLeaveTheirMarks)
{
    SetFieldChecked(2589);
    EXPECT_EQ(TfRedirect::CheckForCodeBaseRedirection(4001), 3502);
    // The page left behind is kept in two parts: 4001 / 100 = 40 in field 2336 and the remainder 1
    // in field 2337.
    EXPECT_EQ(GetFieldVal(2336), 40);
    EXPECT_EQ(GetFieldVal(2337), 1);

    SetFieldVal(67, 10);
    // Asked for directly, 5601 stays and leaves no mark. This has to come before the request for
    // 5301, which reaches the same page but checks field 2893.
    EXPECT_EQ(TfRedirect::CheckForCodeBaseRedirection(5601), 5601);
    EXPECT_FALSE(FieldChecked(2893));
    EXPECT_EQ(TfRedirect::CheckForCodeBaseRedirection(5301), 5601);
    EXPECT_TRUE(FieldChecked(2893));
}

// Screens of the host tests below ---------------------------------------------------------

class TQPlain : public TChildForm {
public:
    using TChildForm::TChildForm;
    // ClassName gives the name of the actual class, so the derived screens that register this
    // handler record their own name and a test can tell which screen was made.
    void FormCreate(QObject*) { Record(ClassName() + ".FormCreate"); }
};

// Sends the interview elsewhere before any screen of it is made.
class TQGoesElsewhere : public TQPlain {
public:
    using TQPlain::TQPlain;
    // Static, because it is asked while no object of the class exists. The new page goes back
    // through the reference.
    static bool DoRedirection(int& newPageIndex)
    {
        newPageIndex = 310;
        return true;
    }
};

class TQStaysHere : public TQPlain {
public:
    using TQPlain::TQPlain;
    // Returns true but leaves the page index alone, so that true by itself must not be taken for a
    // change of page.
    static bool DoRedirection(int&) { return true; }
};

// Moves on to page 5301 from its show handler.
class TQToRedirect : public TQPlain {
public:
    using TQPlain::TQPlain;
    void FormShow(QObject*)
    {
        // The new page is set before the load of this screen is aborted, so the page to go to is
        // already known when the load stops.
        Global::SetPageIndex(5301);
        AbortLoad();
    }
};

// A handler has to be listed for each class, inherited ones included. TQToRedirect lists just
// FormShow, so its creation is not recorded.
QARN_REGISTER_SCREEN(QnRedirectTest, TQPlain, QARN_SCREEN_HANDLER(TQPlain, FormCreate))
QARN_REGISTER_SCREEN(QnRedirectTest, TQGoesElsewhere, QARN_SCREEN_HANDLER(TQGoesElsewhere, FormCreate),
                     QARN_SCREEN_HANDLER(TQGoesElsewhere, DoRedirection))
QARN_REGISTER_SCREEN(QnRedirectTest, TQStaysHere, QARN_SCREEN_HANDLER(TQStaysHere, FormCreate),
                     QARN_SCREEN_HANDLER(TQStaysHere, DoRedirection))
QARN_REGISTER_SCREEN(QnRedirectTest, TQToRedirect, QARN_SCREEN_HANDLER(TQToRedirect, FormShow))

class PageRedirectionsInTheHost : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        // Page 5301 uses the real redirection screen, and the others are test screens. The pages a
        // redirection can lead to, such as 310, 3502, 5601 and 5611, have to be loaded as well.
        HostFixtureUnit::LoadPages({
            Page(100, "QnRedirectTest.TQPlain", StandardUi()),
            Page(170, "QnRedirectTest.TQGoesElsewhere", StandardUi()),
            Page(171, "QnRedirectTest.TQStaysHere", StandardUi()),
            Page(172, "QnRedirectTest.TQToRedirect", StandardUi()),
            Page(310, "QnRedirectTest.TQPlain", StandardUi()),
            Page(324, "QnRedirectTest.TQPlain", StandardUi()),
            Page(3502, "QnRedirectTest.TQPlain", StandardUi()),
            Page(4001, "QnRedirectTest.TQPlain", StandardUi()),
            Page(5301, "fRedirect.TfRedirect", StandardUi()),
            Page(5601, "QnRedirectTest.TQPlain", StandardUi()),
            Page(5611, "QnRedirectTest.TQPlain", StandardUi()),
        });
    }
};

TEST_F(PageRedirectionsInTheHost, RequestedPagesAreShownAsTheAnswersCallFor)
{
    StartHost(324);
    EXPECT_EQ(Global::PageIndex(), 310);
    EXPECT_EQ(LogLinesWith("Displayed screen 310"), 1);
    // The history holds the page that was shown, 310, and not the requested 324.
    EXPECT_EQ(HistoryList.GetCurrentPageIdx(), 310);

    SetFieldChecked(2589);
    EXPECT_TRUE(host->ShowNewScreen(4001));
    EXPECT_EQ(Global::PageIndex(), 3502);
    EXPECT_EQ(GetFieldVal(2336), 40);
    EXPECT_EQ(GetFieldVal(2337), 1);
}

TEST_F(PageRedirectionsInTheHost, AScreenClassMaySendTheInterviewElsewhereBeforeItIsMade)
{
    StartHost(100);
    // Drops the FormCreate recorded for the start page 100, so that the list below holds the calls
    // of this step alone.
    Calls().clear();
    EXPECT_TRUE(host->ShowNewScreen(170));
    EXPECT_EQ(Global::PageIndex(), 310);
    // One screen is created, the plain one of page 310. The class of page 170 is asked for its
    // redirection but no screen of it is made, although the log has a line for both pages.
    EXPECT_EQ(Calls(), QStringList({"TQPlain.FormCreate"}));
    EXPECT_EQ(LogLinesWith("Displayed screen 170"), 1);
    EXPECT_EQ(LogLinesWith("Displayed screen 310"), 1);
    EXPECT_EQ(HistoryList.GetCurrentPageIdx(), 310);

    // The same page index back: the screen is built as usual.
    Calls().clear();
    EXPECT_TRUE(host->ShowNewScreen(171));
    EXPECT_EQ(Global::PageIndex(), 171);
    EXPECT_EQ(Calls(), QStringList({"TQStaysHere.FormCreate"}));
}

TEST_F(PageRedirectionsInTheHost, TheRedirectionScreenPassesItsPageOn)
{
    StartHost(100);
    EXPECT_TRUE(host->ShowNewScreen(172));
    // The way leads from 172 to 5301 and on to 5611, since neither the veteran query nor field 67
    // applies. Field 2893 stays unchecked on this way.
    EXPECT_EQ(Global::PageIndex(), 5611);
    EXPECT_FALSE(FieldChecked(2893));

    // With an amount in field 67 the same request ends at 5601 instead, and field 2893 records
    // that it came by way of 5301.
    SetFieldVal(67, 10);
    EXPECT_TRUE(host->ShowNewScreen(172));
    EXPECT_EQ(Global::PageIndex(), 5601);
    EXPECT_TRUE(FieldChecked(2893));
    EXPECT_NE(host->CurrentInterviewForm(), nullptr);
    EXPECT_EQ(host->CurrentInterviewForm()->ClassName(), "TQPlain");
}

TEST(PageRedirections, AgeAtTheYearEndCountsWholeYears)
{
    // Ages are counted at 30/06/2015: a birth on 30/06/1997 gives 18 and one a day later 17. The
    // result 0 has two meanings, a child under one year as with 1/7/2014, and a date that is empty
    // or impossible, such as month 13.
    const std::pair<const char*, int> births[] = {
        {"", 0}, {"30/06/1997", 18}, {"01/07/1997", 17}, {"29/02/1996", 19}, {"1/7/2014", 0}, {"31/13/1990", 0}};
    for (const auto& [birth, age] : births) {
        SetFieldStr(27, birth);
        EXPECT_EQ(TaxpayerAgeAtYearEnd(), age) << birth;
    }
}

} // namespace PageRedirectionsTestUnit
