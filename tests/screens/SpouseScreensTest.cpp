// The spouse screens of the Medicare items (pages 7403, 7505) and of private health
// insurance (page 4604), driven as a user would in the real host: the period check
// with each page's words and stop policy, the lump-sum age rule, the full-year and died
// boxes, Back, and the recalculation of the dependant offsets.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnFile.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"
#include "shell/InterviewForm.h"
#include "shell/MenuCommands.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace SpouseScreensTestUnit {

using qarn::test::Dialogs;

constexpr int MedicarePage = 7403;
constexpr int SurchargeQuestionPage = 7505;
constexpr int SpouseInsurancePage = 4604;

// One number names both the edit on the page and the stored field behind it, so a test can set
// what is typed against what is kept. The two differ on purpose after a refused period: the edit
// holds the user's text and the field still holds the old date.
constexpr int From = 268;
constexpr int To = 269;

// Stands in for the pages around the spouse screens, which are not built here.
class TQAround : public TQuestionScreen {
public:
    explicit TQAround(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two arguments joined by a dot give the name that SetUp puts in its page definitions,
// "TestQnSpouse.TQAround". Change one and the other must follow, or the neighbouring pages have no
// class to open.
QARN_REGISTER_SCREEN(TestQnSpouse, TQAround)

struct TRecalc {
    // The order of the flags is the order in which the hook passes them: the recorder in SetUp
    // fills this aggregate by position, so swapping two members would compile and silently swap
    // what the tests check.
    bool fullYearBefore, fullYearNow, firstDayBefore, firstDayNow;
};

class SpouseScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        constexpr const char* A = "TestQnSpouse.TQAround";
        constexpr const char* B = "Back, Next";
        // These are the pages on either side of the three spouse pages, so that Next and Back have
        // a real page to land on. Next from 7505 is expected on 7507, not on 7506; with both
        // defined, a wrong step shows up as a wrong page number.
        ScreenFixtureUnit::LoadDefinition({{7402, A, B}, {7404, A, B}, {7504, A, B}, {7506, A, B}, {7507, A, B},
                                           {4603, A, B}, {4605, A, B}});
        // The hooks are one shared object, and the recorder put into it captures this fixture. The
        // copy lets TearDown put the former hooks back before the fixture is gone.
        saved = SpouseHooks();
        SpouseHooks().RecalculateT1T8T10 = [this](bool a, bool b, bool c, bool d) { recalcs.push_back({a, b, c, d}); };
        // A spouse with every amount the pages may ask for.
        SetFieldStr(262, QStringLiteral("Citizen"));
        SetFieldStr(580, QStringLiteral("Jo"));
        // The blanks around the second name are deliberate: the joined name is expected as "Jo
        // Ann", so joining has to trim them.
        SetFieldStr(581, QStringLiteral(" Ann "));
        SetFieldStr(265, QStringLiteral("01/01/1970"));
        // With an amount in each of these, Next raises no "Enter your spouse's ..." message, and a
        // test that wants one clears the field itself.
        for (const int field : {270, 809, 810, 808})
            SetFieldVal(field, 1000);
    }
    void TearDown() override
    {
        SpouseHooks() = saved;
        ScreenTest::TearDown();
    }

    // A fresh host for every visit: the page left behind may hold a refused period.
    void Visit(int page)
    {
        // The driver is dropped before the host it works on is deleted. ScreenValid is a global
        // that outlives both, so it is set back by hand, or a refusal on the last page would carry
        // over into this visit.
        driver.reset();
        delete host.data();
        ScreenValid = true;
        StartHost(page);
        // A failing ASSERT returns from this helper only, not from the test that called it.
        ASSERT_EQ(driver->Page(), page);
    }
    // The page reached from the one before it, so that Back has somewhere to go.
    void VisitFrom(int before, int page)
    {
        Visit(before);
        // Show moves on within the same host, which keeps the earlier page as the one to go back
        // to. A second Visit would build a new host with nothing behind it.
        driver->Show(page);
        ASSERT_EQ(driver->Page(), page);
    }
    void TickFullYear(bool ticked)
    {
        // A click toggles the box, so it is sent only when the state differs. Asking twice for the
        // same state therefore does nothing the second time.
        if (Box(266)->isChecked() != ticked)
            driver->Click(266);
    }

    // The cast gives null when the control is of another kind, so ask only for fields that the
    // page on show holds as a line edit.
    QLineEdit* Edit(int field) const { return qobject_cast<QLineEdit*>(driver->Control(field)); }
    QAbstractButton* Box(int field) const { return qobject_cast<QAbstractButton*>(driver->Control(field)); }

    void Period(const QString& from, const QString& to)
    {
        driver->Type(From, from);
        driver->Type(To, to);
    }

    // Next with OK queued for the number of messages expected; the messages shown.
    QStringList Next(int messages = 0)
    {
        // Dialogs keeps every message since its last reset, so the count taken here marks where
        // this press begins. With three already shown and two more raised, entries 3 and 4 are
        // returned.
        const qsizetype before = Dialogs().Shown().size();
        // The answers must be queued before the press, because the messages come up while the
        // button is still being handled.
        for (int i = 0; i < messages; ++i)
            Dialogs().Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        QStringList shown;
        for (qsizetype i = before; i < Dialogs().Shown().size(); ++i)
            shown << Dialogs().Shown()[i].text;
        return shown;
    }

    TSpouseHooks saved;
    // One entry for each call of the hook. Opening a page frees the one before it, which may
    // itself recalculate, so tests clear this list after arriving and count only what leaving
    // adds.
    std::vector<TRecalc> recalcs;
};

// The wording is compared character by character. Page 7403 has no comma after "entered" and one
// blank between the sentences; page 7505 has the comma and five blanks. Making them alike would
// break the tests.
const QString FromWithoutTo7403 = QStringLiteral(
    "If Date From is entered then Date To must also be entered. If Date To is the end of the year, enter 30/06/2015.");
const QString FromWithoutTo7505 = QStringLiteral("If Date From is entered, then Date To must also be entered.     If "
                                                 "Date To is the end of the year, enter 30/06/2015.");
const QString ToBeforeFrom = QStringLiteral("The Date To must be after the Date From.");

} // namespace SpouseScreensTestUnit

using namespace SpouseScreensTestUnit;

// The pair 15/03/2015 to 15/03/2015 pins the edge of the order rule: To may equal From, and only
// an earlier To is refused. Typed dates also tick the part-year box 267 and leave 266 unticked,
// even when they span the whole year from 01/07/2014 to 30/06/2015.
TEST_F(SpouseScreensTest, AFullPeriodAndASingleDayAreAcceptedOnBothMedicarePages)
{
    for (const int page : {MedicarePage, SurchargeQuestionPage}) {
        for (const auto& [from, to] : {std::pair{"01/07/2014", "30/06/2015"}, {"15/03/2015", "15/03/2015"}}) {
            Visit(page);
            Period(QString::fromLatin1(from), QString::fromLatin1(to));
            EXPECT_TRUE(Next().isEmpty()) << page << from;
            EXPECT_EQ(driver->Page(), page == MedicarePage ? 7404 : 7507) << page;
            EXPECT_TRUE(FieldChecked(267)) << page;
            EXPECT_FALSE(FieldChecked(266)) << page;
            EXPECT_EQ(GetFieldStr(From), QString::fromLatin1(from));
            EXPECT_EQ(GetFieldStr(To), QString::fromLatin1(to));
            EXPECT_EQ(GetFieldStr(263), QStringLiteral("Jo Ann"));
        }
    }
}

// The dates are date edits: typed without slashes, without leading zeros or with a
// two-digit year, each is shown and stored in the one form "dd/mm/yyyy", so that the
// first day of the year is recognised.
TEST_F(SpouseScreensTest, DatesTypedInAnyFormAreStoredPadded)
{
    const std::pair<int, int> pages[] = {{SpouseInsurancePage, 4605}, {MedicarePage, 7404}, {SurchargeQuestionPage, 7507}};
    const std::pair<const char*, const char*> typed[] = {
        {"01072014", "30062015"}, {"1/7/2014", "30/6/2015"}, {"010714", "30/6/15"}};
    for (const auto& [page, next] : pages) {
        for (const auto& [from, to] : typed) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(page).arg(from, to).toStdString());
            Visit(page);
            Period(QString::fromLatin1(from), QString::fromLatin1(to));
            EXPECT_EQ(Edit(From)->text(), QStringLiteral("01/07/2014"));
            recalcs.clear();
            EXPECT_TRUE(Next().isEmpty());
            EXPECT_EQ(driver->Page(), next);
            EXPECT_EQ(GetFieldStr(From), QStringLiteral("01/07/2014"));
            EXPECT_EQ(GetFieldStr(To), QStringLiteral("30/06/2015"));
            // Page 7403 is left out because it recalculates when it is freed rather than as part
            // of Next; the test of the four flags covers it.
            if (page != MedicarePage) {
                ASSERT_EQ(recalcs.size(), 1u);
                // This is the point of the padding: "1/7/2014" and "010714" must count as the
                // first day of the year just as "01/07/2014" does.
                EXPECT_TRUE(recalcs[0].firstDayNow);
            }
        }
    }
    // The spouse pages of the offsets show the dates the same way.
    for (const int page : {5606, 6103, 6408}) {
        SCOPED_TRACE(page);
        Visit(page);
        Period(QStringLiteral("1/7/2014"), QStringLiteral("300615"));
        EXPECT_EQ(Edit(From)->text(), QStringLiteral("01/07/2014"));
        // Typing in From again takes the user out of To, so that To is read after it has been
        // left, as From was above.
        driver->Type(From, QStringLiteral("15/3/2015"));
        EXPECT_EQ(Edit(To)->text(), QStringLiteral("30/06/2015"));
    }
}

TEST_F(SpouseScreensTest, AToDateBeforeTheFromDateIsRefusedAndEmptied)
{
    for (const int page : {MedicarePage, SurchargeQuestionPage, SpouseInsurancePage}) {
        // The stored dates differ from the typed ones, so a check that wrote before refusing would
        // be caught: From would read 02/07/2014 instead of 01/08/2014. The typed To is a single
        // day before From, the smallest gap that is refused.
        SetFieldStr(From, QStringLiteral("01/08/2014"));
        SetFieldStr(To, QStringLiteral("30/06/2015"));
        Visit(page);
        Period(QStringLiteral("02/07/2014"), QStringLiteral("01/07/2014"));
        EXPECT_EQ(Next(1), QStringList{ToBeforeFrom}) << page;
        EXPECT_EQ(driver->Page(), page);
        EXPECT_TRUE(Edit(To)->text().isEmpty());
        // The refused check wrote no date.
        EXPECT_EQ(GetFieldStr(From), QStringLiteral("01/08/2014")) << page;
        EXPECT_EQ(GetFieldStr(To), QStringLiteral("30/06/2015")) << page;
    }
}

TEST_F(SpouseScreensTest, ADeadSpouseLetsThePeriodStayOpenOnlyOnTheSurchargePage)
{
    Visit(SurchargeQuestionPage);
    driver->Type(From, QStringLiteral("15/03/2015"));
    driver->Click(1312);
    ASSERT_TRUE(Box(1312)->isChecked());
    ClearField(270); // no amounts are asked without a To date
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 7507);

    Visit(MedicarePage);
    driver->Type(From, QStringLiteral("15/03/2015"));
    driver->Click(1312);
    EXPECT_EQ(Next(1), QStringList{FromWithoutTo7403});
    EXPECT_EQ(driver->Page(), MedicarePage);
}

TEST_F(SpouseScreensTest, TheMedicarePageShowsEveryDateMessageTheSurchargePageTheFirst)
{
    // 01/07/2015 lies one day past the year and also after the To date, so it breaks two rules at
    // once. Page 7403 carries on through its checks and shows both messages; page 7505 stops at
    // the year rule and empties From.
    Visit(MedicarePage);
    Period(QStringLiteral("01/07/2015"), QStringLiteral("30/06/2015"));
    EXPECT_EQ(Next(2), (QStringList{QStringLiteral("If Date From is entered then it must be within the current year."),
                                    ToBeforeFrom}));

    Visit(SurchargeQuestionPage);
    Period(QStringLiteral("01/07/2015"), QStringLiteral("30/06/2015"));
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("If Date From is entered, then it must be within the current year.")});
    EXPECT_TRUE(Edit(From)->text().isEmpty());

    // No To date, the died box unticked: the words with five blanks, the To edit emptied.
    Edit(From)->setText(QStringLiteral("01/07/2014"));
    Edit(To)->clear();
    EXPECT_EQ(Next(1), QStringList{FromWithoutTo7505});
    // A text that is no date is refused by the date edit itself.
    Period(QStringLiteral("01/07/2014"), QStringLiteral("31/02/2015"));
    // February has no 31st day. The message is counted inside Next, so it appears when the button
    // is pressed and not while the text is being typed.
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("The date must be in dd/mm/yyyy format.")});
    EXPECT_EQ(driver->Page(), SurchargeQuestionPage);
    // Lets whatever the refusal left queued run before the edits are changed again.
    QApplication::processEvents();
    Edit(From)->clear();
    driver->Type(To, QStringLiteral("01/05/2015"));
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("If Date To is entered, then Date From must also be entered. If "
                                                  "Date From is the start of the year, enter 01/07/2014.")});
}

TEST_F(SpouseScreensTest, TheZeroRateLumpSumNeedsASpouseAged55To59)
{
    struct Case {
        const char* born;
        bool accepted;
    };
    // The cases sit on both edges of the range. Born 01/07/1954, the spouse is already 60 on
    // 01/07/2014 and is refused; born a day later, still 59 on that day and accepted. Born
    // 30/06/1960, the spouse turns 55 on the last day of the year and is accepted; born a day
    // later, still 54 and refused. So being 55 to 59 on some day of the year is enough.
    const Case cases[] = {{"01/07/1954", false}, {"02/07/1954", true}, {"30/06/1960", true}, {"01/07/1960", false}};
    for (const int page : {MedicarePage, SurchargeQuestionPage, SpouseInsurancePage}) {
        for (const Case& c : cases) {
            SetFieldStr(265, QString::fromLatin1(c.born));
            Visit(page);
            // The full-year box makes the dates unnecessary, which leaves the age rule as the one
            // reason for a refusal.
            TickFullYear(true);
            driver->Type(2692, QStringLiteral("500"));
            const QStringList shown = Next(c.accepted ? 0 : 1);
            EXPECT_EQ(shown.isEmpty(), c.accepted) << page << " " << c.born;
            if (!c.accepted) {
                EXPECT_TRUE(shown.first().contains(QStringLiteral("years old at the time they received")));
                EXPECT_TRUE(Edit(2692)->text().isEmpty());
            }
        }
    }
    // Without a date of birth there is no age: the user is asked for it.
    ClearField(265);
    Visit(SpouseInsurancePage);
    TickFullYear(true);
    driver->Type(2692, QStringLiteral("500"));
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("Enter your spouse's date of birth.")});
    // The user is returned to the lump sum, the amount that raised the question.
    EXPECT_EQ(QApplication::focusWidget(), Edit(2692));
}

TEST_F(SpouseScreensTest, BackSkipsTheAgeRuleOnTheSurchargePageAndMarksAPartYear)
{
    // A spouse born on this day is 54 throughout the year, so Next would refuse the lump sum typed
    // below. Back from 7505 has to let it pass without a message.
    SetFieldStr(265, QStringLiteral("01/07/1960"));
    SetFieldChecked(266);
    VisitFrom(7504, SurchargeQuestionPage);
    TickFullYear(false); // the dates may be typed
    Period(QStringLiteral("01/07/2014"), QStringLiteral("30/06/2015"));
    driver->Type(2692, QStringLiteral("500"));
    PressBack();
    EXPECT_EQ(driver->Page(), 7504);
    EXPECT_FALSE(FieldChecked(266));
    EXPECT_TRUE(FieldChecked(267));

    // The Medicare page holds the age rule on Back too.
    VisitFrom(7402, MedicarePage);
    Period(QStringLiteral("01/07/2014"), QStringLiteral("30/06/2015"));
    driver->Type(2692, QStringLiteral("500"));
    // The OK answers the age message that Back raises here; the page must then stay where it is.
    Dialogs().Answer(mrOk);
    PressBack();
    EXPECT_EQ(driver->Page(), MedicarePage);
}

TEST_F(SpouseScreensTest, TheDiedBoxFollowsTheToDateAsItIsTyped)
{
    for (const int page : {SurchargeQuestionPage, SpouseInsurancePage}) {
        Visit(page);
        driver->Type(From, QStringLiteral("01/07/2014"));
        driver->Click(1312);
        ASSERT_TRUE(Box(1312)->isChecked());
        // A period that runs to the last day of the year leaves no room for a death within it, so
        // the box is both unticked and disabled. The text without slashes shows that the date is
        // recognised in that form too.
        driver->Type(To, QStringLiteral("30062015"));
        EXPECT_FALSE(Box(1312)->isEnabled()) << page;
        EXPECT_FALSE(Box(1312)->isChecked()) << page;
        driver->Type(To, QStringLiteral("15/05/2015"));
        EXPECT_TRUE(Box(1312)->isEnabled()) << page;

        // The page has not been left, so the fields are filled by hand. Ticking the full-year box
        // must then empty them at once, without waiting for Next.
        SetFieldStr(From, QStringLiteral("01/07/2014"));
        SetFieldStr(To, QStringLiteral("15/05/2015"));
        TickFullYear(true);
        EXPECT_TRUE(IsNULL(From)) << page;
        EXPECT_TRUE(IsNULL(To)) << page;
        EXPECT_FALSE(Edit(From)->isEnabled());
        EXPECT_FALSE(Box(1312)->isEnabled());
    }
}

TEST_F(SpouseScreensTest, TheOffsetsAreRecalculatedOncePerVisitWithTheFourFlags)
{
    SetFieldChecked(266);
    Visit(SpouseInsurancePage);
    TickFullYear(false);
    Period(QStringLiteral("01/07/2014"), QStringLiteral("30/06/2015"));
    recalcs.clear();
    EXPECT_TRUE(Next().isEmpty());
    ASSERT_EQ(recalcs.size(), 1u);
    EXPECT_TRUE(recalcs[0].fullYearBefore);
    EXPECT_FALSE(recalcs[0].fullYearNow);
    // No From date was stored before this visit; the ticked full-year box alone counts as having a
    // spouse on the first day.
    EXPECT_TRUE(recalcs[0].firstDayBefore);
    EXPECT_TRUE(recalcs[0].firstDayNow);

    // The Medicare page recalculates when it is freed, whichever way it is left.
    ClearField(266);
    VisitFrom(7402, MedicarePage);
    // Next stored 01/07/2014 on the visit above, so the first-day flag is true before this visit.
    // Moving From to 02/07/2014 turns it false, while the full-year flag is false on both sides.
    Period(QStringLiteral("02/07/2014"), QStringLiteral("30/06/2015"));
    recalcs.clear();
    PressBack();
    ASSERT_EQ(recalcs.size(), 1u);
    EXPECT_FALSE(recalcs[0].fullYearBefore);
    EXPECT_FALSE(recalcs[0].fullYearNow);
    EXPECT_TRUE(recalcs[0].firstDayBefore);
    EXPECT_FALSE(recalcs[0].firstDayNow);
}

TEST_F(SpouseScreensTest, RequiredAmountsFollowTheEachPagesRule)
{
    // Page 4604: only with the box ticked or both dates.
    ClearField(270);
    Visit(SpouseInsurancePage);
    // A From date and the died box without a To date meet neither condition, so the empty taxable
    // income is not asked for.
    driver->Type(From, QStringLiteral("01/07/2014"));
    driver->Click(1312);
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 4605);

    Visit(SpouseInsurancePage);
    // Both the stored field and the edit are emptied, because the visit has already filled the
    // edit.
    ClearField(270);
    Edit(270)->clear();
    TickFullYear(true);
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("Enter your spouse's taxable income. If it is zero, enter '0'.")});

    // Page 7505: 270, 809, 810, 808 in that order.
    Visit(SurchargeQuestionPage);
    TickFullYear(false);
    Period(QStringLiteral("01/07/2014"), QStringLiteral("30/06/2015"));
    for (const int field : {270, 809, 810, 808})
        Edit(field)->clear();
    QStringList order;
    // Each pass presses Next, takes the single message for the first empty amount and answers it
    // with 0, so the next pass reaches the next amount. This also proves that the focus lands on
    // the refused edit: a 0 typed elsewhere would bring the same message again. Thirty characters
    // are enough to tell the four messages apart.
    for (int i = 0; i < 4; ++i) {
        const QStringList shown = Next(1);
        ASSERT_EQ(shown.size(), 1);
        order << shown.first().left(30);
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText(QStringLiteral("0"));
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("Enter your spouse's taxable in"),
                                  QStringLiteral("Enter your spouse's share of t"),
                                  QStringLiteral("Enter any distributions to you"),
                                  QStringLiteral("Enter your spouse's total repo")}));
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_7505"));
}

TEST_F(SpouseScreensTest, TheDateInstructionIsATabStopWhileTheDatesApply)
{
    // Pages 7403 and 4604, for a screen reader only.
    for (const int page : {MedicarePage, SpouseInsurancePage}) {
        for (const bool visionImpaired : {false, true}) {
            SCOPED_TRACE(testing::Message() << page << " " << visionImpaired);
            // Set before the visit, because the first expectation is about the label as the page
            // opens. Field 266 is cleared for the same reason: the dates must apply from the
            // start.
            VisionImpairedActive = visionImpaired;
            ClearField(266);
            Visit(page);
            auto* label = driver->Screen()->findChild<TTextLbl*>(QStringLiteral("lblDates"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetTabStop(), visionImpaired);
            TickFullYear(true);
            EXPECT_FALSE(label->GetTabStop());
            TickFullYear(false);
            EXPECT_EQ(label->GetTabStop(), visionImpaired);
        }
    }
    // The flag is global and would otherwise stay on for the tests that follow.
    VisionImpairedActive = false;
}

// Page 7505 is not in this list because its picture is saved at the end of the required-amounts
// test.
TEST_F(SpouseScreensTest, ThePagesLookRight)
{
    for (const int page : {MedicarePage, SpouseInsurancePage}) {
        Visit(page);
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page));
    }
}

// The spouse's given names as one text (field 263, printed on the return; 255 for the
// consent's spouse) and the part-year box (267) follow the page as left by every way off,
// not by Next alone.
TEST_F(SpouseScreensTest, EveryWayOffASpousePageStoresTheJoinedNamesAndThePartYear)
{
    // Page 229 differs twice: it joins the names into 255 instead of 263, and it asks for no
    // period, so box 267 is not checked there.
    const struct {
        int page;
        int names;
        bool dated; // the page asks for the period
    } pages[] = {{225, 263, true},  {229, 255, false}, {4604, 263, true}, {5606, 263, true}, {6103, 263, true},
                 {6306, 263, true}, {6408, 263, true}, {7403, 263, true}, {7505, 263, true}, {7701, 263, true}};
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Next", [this] { driver->Press(QStringLiteral("btnNext")); }},
        {"a page-changing menu command", [this] { driver->Show(7404); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
    };
    ScreenFixtureUnit::FillPersonalDetails();
    CurrentFileName = InDocuments(QStringLiteral("SPOUSE.TAX"));
    for (const auto& page : pages) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", " << way.way);
            Dialogs().Reset();
            // Emptied before each visit, since the pass before has left "Kim Ann" and a ticked 267
            // behind. Without this a page that stored nothing would still pass.
            ClearField(page.names);
            SetFieldUnchecked(266);
            SetFieldUnchecked(267);
            SetFieldChecked(250);
            SetFieldStr(249, QStringLiteral("123456789A"));
            for (const int field : {271, 272, 856})
                SetFieldVal(field, 1000);
            SetFieldStr(From, QStringLiteral("01/07/2014"));
            // The period ends halfway through the year, so the part-year box has to come out
            // ticked, although no date is typed on the page.
            SetFieldStr(To, QStringLiteral("31/12/2014"));
            Visit(page.page);
            ASSERT_TRUE(driver->Control(580));
            // Only the first name is changed; the second is still " Ann " from SetUp, so "Kim Ann"
            // proves that the join used the edited text and not the stored "Jo".
            driver->Type(580, QStringLiteral("Kim"));
            way.leave();
            QApplication::processEvents();
            EXPECT_EQ(GetFieldStr(page.names).toStdString(), "Kim Ann");
            if (page.dated)
                EXPECT_TRUE(FieldChecked(267)) << "a spouse until 31/12/2014";
        }
    }
    CurrentFileName.clear();
}
