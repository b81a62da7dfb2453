// The zone or overseas forces offset item (T4): the eligibility route and the
// notional dependants table as tables, and the day checks, the overseas question and
// the base-amount pages driven as a user would in the real host.
#include "ScreenFixture.h"
#include "LabelLinks.h"

#include "Morvik/XGrid.h"
#include "Morvik/MorvikInterfaces.h"
#include "calc/CalcHooksInstall.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "online/ZltPrep.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"
#include "../support/HelpPages.h"
#include "../support/ProgramRecorder.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace ZoneOffsetScreensTestUnit {

namespace ZO = ZoneOffset;
using qarn::test::Dialogs;

constexpr int AfterItemPage = 6301;

// Stands in for the item after T4.
class TQAfterT4 : public TQuestionScreen {
public:
    explicit TQAfterT4(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names given here, joined by a dot, are the class string SetUp puts in the page
// definition. Renaming one without the other leaves the page without its screen.
QARN_REGISTER_SCREEN(TestQnAfterT4, TQAfterT4)

const QString TooMany365 = QStringLiteral("The total number of days is greater than 365. Correct before continuing.");

// Fixture for the whole item. Tests seed fields in the store, open a page by number and then drive
// its controls, so a check can look at the page shown, the text in an edit or the stored field.
class ZoneOffsetScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the definition adds the one extra page that follows the
        // item.
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition({{AfterItemPage, "TestQnAfterT4.TQAfterT4", "Back, Next"}});
    }

    // The page shown, in the host already running when there is one.
    void Open(int page)
    {
        // A second Open in the same test keeps the running host, and with it the page history and
        // the stored fields. Tests rely on this to seed fields between pages and to build a
        // history for Back.
        if (driver)
            driver->Show(page);
        else
            StartHost(page);
    }

    // The cast gives null when the control is not a line edit. Callers use the result at once, so
    // pass only fields shown as edits on the current page.
    QLineEdit* Edit(int field) const { return qobject_cast<QLineEdit*>(driver->Control(field)); }

    // The button pressed with OK queued for the boxes expected; the texts shown.
    QStringList Press(const char* button, int boxes = 0, int answer = mrOk)
    {
        // The dialog log runs on through the test, so the count before the press marks where the
        // new boxes start. Only texts from this press are returned, and an empty list means that
        // no box came up.
        const qsizetype before = Dialogs().Shown().size();
        // Answers are queued before the press because the boxes open while the button is being
        // handled. The count queued should match the boxes expected, or a spare answer is left for
        // a later one.
        for (int i = 0; i < boxes; ++i)
            Dialogs().Answer(answer);
        driver->Press(QString::fromLatin1(button));
        QStringList shown;
        for (qsizetype i = before; i < Dialogs().Shown().size(); ++i)
            shown << Dialogs().Shown()[i].text;
        return shown;
    }
    QStringList Next(int boxes = 0) { return Press("btnNext", boxes); }
};

// Fixes the element type, so that each inner brace is read as one row of cells even when the table
// has a single row.
std::vector<QStringList> Rows(std::initializer_list<QStringList> rows) { return rows; }

// Runs raw table cells through the same two steps, reading and then calculating, and keeps only
// the offset text in row order. The highest rebate is passed back through the pointer when a
// caller wants it.
std::vector<QString> Column5(const std::vector<QStringList>& rows, double* maxRebate = nullptr)
{
    std::vector<ZO::TDependant> dependants;
    for (const QStringList& cells : rows)
        dependants.push_back(ZO::ReadDependant(cells));
    std::vector<QString> offsets;
    for (const ZO::TNotional& notional : ZO::NotionalOffsets(dependants, maxRebate))
        offsets.push_back(notional.offset);
    return offsets;
}

} // namespace ZoneOffsetScreensTestUnit

using namespace ZoneOffsetScreensTestUnit;

// Checks the routing as a plain function, without opening pages. A case gives the page being left,
// the yes or no answer and the days of three years, and expects the next page, the fields to clear
// and what becomes of the claim box.
TEST_F(ZoneOffsetScreensTest, TheEligibilityPagesRouteByTheDays)
{
    // Days that a case leaves at 0 are not part of what it tests. The order of the cleared fields
    // matters, since the vectors are compared element by element.
    struct TCase {
        const char* name;
        int page;
        bool yes;
        int thisYear, lastYear, firstYear;
        int next;
        std::vector<int> cleared;
        ZO::TClaim claim;
    };
    // Kept means the step leaves the claim box as it was, which differs from unticking it: pages
    // in the middle of the route have not decided the claim yet.
    constexpr ZO::TClaim K = ZO::TClaim::Kept, T = ZO::TClaim::Ticked, U = ZO::TClaim::Unticked;
    // The limit is 183 days, tested on both sides. 183 this year is enough alone, while 182 asks
    // about last year. There 100 + 83 = 183 goes on and 100 + 82 = 182 does not. An earlier year
    // with 183 days of its own is refused, except that a full 365 last year leads to the question
    // about continuous residence.
    const TCase cases[] = {
        {"no days this year", ZO::DaysThisYearPage, false, 0, 0, 0, ZO::NotEligiblePage, {487, 427}, U},
        {"half a year", ZO::DaysThisYearPage, false, 183, 0, 0, ZO::ZoneDaysThisYearPage, {487, 427}, T},
        {"182 days", ZO::DaysThisYearPage, false, 182, 0, 0, ZO::DaysLastYearPage, {}, K},
        {"a whole year last year", ZO::DaysLastYearPage, false, 100, 365, 0, ZO::ContinuousPage, {}, K},
        {"together 183", ZO::DaysLastYearPage, false, 100, 83, 0, ZO::EntitledLastYearPage, {}, K},
        {"together 182", ZO::DaysLastYearPage, false, 100, 82, 0, ZO::NotEligiblePage, {427}, U},
        {"183 last year", ZO::DaysLastYearPage, false, 100, 183, 0, ZO::NotEligiblePage, {427}, U},
        {"entitled last year", ZO::EntitledLastYearPage, true, 0, 0, 0, ZO::NotEligiblePage, {427}, U},
        {"not entitled last year", ZO::EntitledLastYearPage, false, 0, 0, 0, ZO::ZoneDaysLastYearPage, {427}, T},
        {"continuous", ZO::ContinuousPage, true, 0, 0, 0, ZO::DaysFirstYearPage, {}, K},
        {"not continuous", ZO::ContinuousPage, false, 0, 0, 0, ZO::NotEligiblePage, {427}, U},
        {"first year together 183", ZO::DaysFirstYearPage, false, 100, 0, 83, ZO::EntitledFirstYearPage, {}, K},
        {"first year together 182", ZO::DaysFirstYearPage, false, 100, 0, 82, ZO::NotEligiblePage, {}, U},
        {"first year 183 alone", ZO::DaysFirstYearPage, false, 100, 0, 183, ZO::NotEligiblePage, {}, U},
        {"entitled in the first year", ZO::EntitledFirstYearPage, true, 0, 0, 0, ZO::NotEligiblePage, {}, U},
        {"not entitled in the first year", ZO::EntitledFirstYearPage, false, 0, 0, 0, ZO::ZoneDaysFirstYearPage, {}, T},
        {"not eligible", ZO::NotEligiblePage, false, 0, 0, 0, ZO::OverseasQuestionPage, {486, 487, 488, 489, 490, 491}, U},
    };
    for (const TCase& c : cases) {
        const ZO::TStep step = ZO::EligibilityStep(c.page, c.yes, c.thisYear, c.lastYear, c.firstYear);
        EXPECT_EQ(step.page, c.next) << c.name;
        EXPECT_EQ(step.cleared, c.cleared) << c.name;
        EXPECT_EQ(step.claim, c.claim) << c.name;
    }
    // The total asked for depends on the page. The first-year page adds 300 and 200 and caps the
    // sum at 365, the last-year page gives 100 + 90 = 190 and ignores the 200, and the this-year
    // page takes its own days with the fraction dropped, 183.9 becoming 183.
    EXPECT_EQ(ZO::RequiredZoneDays(ZO::ZoneDaysFirstYearPage, 300, 50, 200), 365);
    EXPECT_EQ(ZO::RequiredZoneDays(ZO::ZoneDaysLastYearPage, 100, 90, 200), 190);
    EXPECT_EQ(ZO::RequiredZoneDays(ZO::ZoneDaysThisYearPage, 183.9, 90, 200), 183);
    // A single overseas day is enough to go on to the base amount.
    EXPECT_EQ(ZO::OverseasDaysNext(0), ZO::OverseasNotEligiblePage);
    EXPECT_EQ(ZO::OverseasDaysNext(1), ZO::BaseAmountPage);
}

TEST_F(ZoneOffsetScreensTest, NoDaysLeadThroughNotEligibleToTheOverseasQuestion)
{
    // The claim and every field of the route are filled first, so that the nulls checked below can
    // only come from the pages clearing them.
    SetFieldChecked(ZO::ClaimField);
    for (const int field : {487, 488, 489, 490, 427})
        SetFieldVal(field, 10);
    SetFieldVal(491, 500);
    Open(ZO::DaysThisYearPage);
    driver->Type(486, QStringLiteral("0"));
    // Two presses share the clearing. Leaving the days page with 0 drops 487 and 427, and leaving
    // the not eligible page drops 486 to 491.
    Next();
    ASSERT_EQ(driver->Page(), ZO::NotEligiblePage);
    Next();
    EXPECT_EQ(driver->Page(), ZO::OverseasQuestionPage);
    for (const int field : {486, 487, 488, 489, 490, 491, 427})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_FALSE(FieldChecked(ZO::ClaimField));

    // 183 days go straight to this year's zone days, whose total must be field 486.
    Open(ZO::DaysThisYearPage);
    driver->Type(486, QStringLiteral("183"));
    Next();
    ASSERT_EQ(driver->Page(), ZO::ZoneDaysThisYearPage);
    // The required total is stored when the zone days page opens, before anything is typed there.
    EXPECT_EQ(GetFieldVal(ZO::RequiredDaysField), 183);
    driver->Type(488, QStringLiteral("100"));
    // 100 days fall short of 183, so one box is expected and the page stays. The 83 added next
    // makes the total exact.
    EXPECT_EQ(Next(1), QStringList{QStringLiteral(
                           "The total number of days should be equal to 183. Correct before continuing.")});
    driver->Type(489, QStringLiteral("83"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), ZO::AllowancePage);
}

TEST_F(ZoneOffsetScreensTest, ZoneDaysMustReachTheRequiredTotal)
{
    // 300 and 200 add up to 500, so the page has to ask for the cap of 365 and not for the sum.
    SetFieldVal(486, 300);
    SetFieldVal(427, 200);
    Open(ZO::ZoneDaysFirstYearPage);
    EXPECT_EQ(GetFieldVal(ZO::RequiredDaysField), 365);
    qarn::test::SaveScreenshot(&window, "page_6210");

    driver->Type(488, QStringLiteral("300"));
    // Too few days are reported only on leaving the page, because a partial total is normal while
    // typing. The text here has the word "entered", which the page for this year's days leaves
    // out.
    EXPECT_EQ(Next(1), QStringList{QStringLiteral(
                           "The total number of days entered should be equal to 365. Correct before continuing.")});
    EXPECT_EQ(driver->Page(), ZO::ZoneDaysFirstYearPage);

    // Too many while typing: the three edits go back to 0.
    Dialogs().Answer(mrOk);
    // 300 + 70 = 370 passes 365, and the box opens during typing. Its answer is therefore queued
    // directly beforehand and not through Press.
    driver->Type(489, QStringLiteral("70"));
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text, TooMany365);
    for (const int field : {488, 489, 490})
        EXPECT_EQ(Edit(field)->text(), QStringLiteral("0")) << field;
    EXPECT_EQ(Named<TTextLbl>("NoDays")->GetPlainText(), QStringLiteral("Total number of days entered: 0"));

    // 200 + 100 + 65 = 365, spread over all three edits, shows that the page can still be
    // completed after the reset.
    driver->Type(488, QStringLiteral("200"));
    driver->Type(489, QStringLiteral("100"));
    driver->Type(490, QStringLiteral("65"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), ZO::AllowancePage);
}

// Back is checked as Next is: the days are stored either way and the offset reads them.
TEST_F(ZoneOffsetScreensTest, TheDayChecksHoldOnBackToo)
{
    // One row for each page with a check: a value that Back must refuse, the message it gives, and
    // a value that lets the same press through.
    struct TCase {
        int page;
        int field;
        const char* typed;
        QString message;
        const char* fixed;
    };
    const TCase cases[] = {
        {ZO::ZoneDaysFirstYearPage, 488, "100",
         QStringLiteral("The total number of days entered should be equal to 365. Correct before continuing."), "365"},
        {ZO::ZoneDaysThisYearPage, 488, "100",
         QStringLiteral("The total number of days should be equal to 300. Correct before continuing."), "300"},
        {ZO::SoleCareDaysPage, 479, "",
         QStringLiteral("You must enter the number of days.\r\nIf it was zero, enter '0'. If it was for the full "
                        "year, enter '365'."),
         "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.page);
        // With these days the first-year page needs 365 and the this-year page needs 300, which
        // are the numbers in the messages above. The sole care page checks only its own field.
        SetFieldVal(486, 300);
        SetFieldVal(427, 200);
        // A refused Back has taken this page off the history; the one before is still there.
        Open(ZO::AllowancePage);
        Open(ZO::BaseAmountPage);
        Open(c.page);
        driver->Type(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(Press("btnPrev", 1), QStringList{c.message});
        EXPECT_EQ(driver->Page(), c.page);
        // A refusal must also put the cursor back in the field to correct, not just keep the page.
        EXPECT_EQ(QApplication::focusWidget(), driver->Control(c.field));

        driver->Type(c.field, QString::fromLatin1(c.fixed));
        EXPECT_TRUE(Press("btnPrev").isEmpty());
        EXPECT_EQ(driver->Page(), ZO::BaseAmountPage);
        // Compared as stored text, so a typed 0 counts as an entry and is told apart from an empty
        // field.
        EXPECT_EQ(GetFieldAll(c.field), QString::fromLatin1(c.fixed));
    }
}

TEST_F(ZoneOffsetScreensTest, ForAScreenReaderTheZoneACaptionOfTheYearsPageLinksToTheZones)
{
    const qarn::test::ProgramRecorder viewer; // the help viewer, started without waiting
    qarn::test::InstallHelpPages();
    SetFieldVal(486, 365);
    // Switched on before the page is opened, so that it is already in force when the captions are
    // set up.
    VisionImpairedActive = true;
    Open(ZO::ZoneDaysThisYearPage);
    ASSERT_EQ(driver->Page(), ZO::ZoneDaysThisYearPage);
    TTextLbl* caption = nullptr;
    // The caption is found by its visible text, since the link belongs to the label and not to the
    // edit. Trimming allows for spaces around the text.
    for (TTextLbl* label : driver->Screen()->findChildren<TTextLbl*>())
        if (label->GetPlainText().trimmed() == QStringLiteral("Number of days in zone. A"))
            caption = label;
    ASSERT_NE(caption, nullptr);
    // The edit has to announce the same words as its caption, because a screen reader user hears
    // the edit and not the label beside it.
    EXPECT_EQ(dynamic_cast<IQarnCtrl*>(Edit(488))->GetVIText(), QStringLiteral("Number of days in zone. A"));
    ScreenFixtureUnit::ClickLabelLink(caption, lkJump, 831);
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected hyperlink")), 1);
}

// The four edits work as two pairs, 454 with 455 and 456 with 457, each with its own limit and its
// own stored total, 424 and 430.
TEST_F(ZoneOffsetScreensTest, AnOverseasPairAboveAYearIsZeroedAndTheRemoteEditFollowsTheDays)
{
    Open(ZO::OverseasDaysPage);
    // The second edit of the first pair is open only while the first holds days, so 454 must be
    // typed before 455.
    EXPECT_FALSE(Edit(455)->isEnabled());
    driver->Type(454, QStringLiteral("200"));
    ASSERT_TRUE(Edit(455)->isEnabled());
    driver->Type(456, QStringLiteral("10"));
    driver->Type(457, QStringLiteral("5"));
    Dialogs().Answer(mrOk);
    // 200 + 200 = 400 is over the limit. The reset puts 0 in 454, which in turn disables 455 and
    // empties it, while the other pair keeps its 10 and 5.
    driver->Type(455, QStringLiteral("200"));
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text,
              QStringLiteral("Check the number of days entered. The total number of days cannot exceed 365. Correct "
                             "before continuing."));
    EXPECT_EQ(Edit(454)->text(), QStringLiteral("0"));
    EXPECT_FALSE(Edit(455)->isEnabled());
    EXPECT_TRUE(Edit(455)->text().isEmpty());
    EXPECT_EQ(Edit(456)->text(), QStringLiteral("10"));
    EXPECT_EQ(Edit(457)->text(), QStringLiteral("5"));
    Next();
    EXPECT_EQ(driver->Page(), ZO::BaseAmountPage);
    // The totals are written on leaving the page: 0 for the pair that was reset and 10 + 5 = 15
    // for the other.
    EXPECT_EQ(GetFieldVal(424, true), 0);
    EXPECT_EQ(GetFieldVal(430), 15);

    // Nothing entered: not eligible, and the totals are 0.
    for (const int field : {454, 455, 456, 457})
        ClearField(field);
    Open(ZO::OverseasDaysPage);
    Next();
    EXPECT_EQ(driver->Page(), ZO::OverseasNotEligiblePage);
    EXPECT_EQ(GetFieldVal(424, true), 0);
    EXPECT_EQ(GetFieldVal(430, true), 0);

    // Zone days of half a year still go on to the base amount.
    SetFieldVal(488, 183);
    Next();
    EXPECT_EQ(driver->Page(), ZO::BaseAmountPage);
}

TEST_F(ZoneOffsetScreensTest, NoToOverseasKeepsTheBaseAmountOnlyForAZoneClaim)
{
    // Puts back both groups of answers before each half: 454 and 858 for overseas service, and
    // 478, 479 and 101 for the base amount.
    const auto fill = [] {
        SetFieldVal(454, 100);
        SetFieldVal(858, 300);
        for (const int field : {478, 479, 101})
            SetFieldVal(field, 50);
    };
    fill();
    SetFieldChecked(ZO::ClaimField);
    Open(ZO::OverseasQuestionPage);
    // Answering Yes to the box agrees to drop the overseas answers. The zone claim still needs the
    // base amount, so those fields stay and its page comes next.
    EXPECT_EQ(Press("btnNo", 1, mrYes).size(), 1);
    EXPECT_EQ(driver->Page(), ZO::BaseAmountPage);
    EXPECT_TRUE(IsNULL(454) && IsNULL(858));
    EXPECT_EQ(GetFieldVal(478), 50);

    // Without a zone claim the base amount goes too, without a second question.
    fill();
    SetFieldUnchecked(ZO::ClaimField);
    Open(ZO::OverseasQuestionPage);
    // Exactly one box may appear although two groups of answers go. With no claim left the item
    // ends here.
    EXPECT_EQ(Press("btnNo", 1, mrYes).size(), 1);
    EXPECT_EQ(driver->Page(), AfterItemPage);
    for (const int field : {454, 858, 478, 479, 101})
        EXPECT_TRUE(IsNULL(field)) << field;
}

// The user says they cannot claim a zone offset but keeps the zone days, then has no
// overseas service and lets the base amount and the offset go: no totals pass brings
// the zone offset back from the days kept.
TEST_F(ZoneOffsetScreensTest, AZoneOffsetRuledOutByItsPagesStaysOutOfTheTotals)
{
    // The hooks let the totals work out the zone offset from the stored days, which is what could
    // bring back a claim that the pages have ruled out.
    InstallCalcHooks();
    SetFieldVal(486, 200);
    SetFieldVal(488, 200);
    SetFieldChecked(ZO::ClaimField);
    CalcTotals();
    // Proves that 200 days in field 488 do give an offset of 338 while the claim stands, so the
    // nulls further down mean something.
    ASSERT_EQ(GetFieldVal(220), 338);

    Open(ZO::ZoneQuestionPage);
    // Answering No to the box keeps the days, so from here on the claim and the stored days
    // disagree.
    EXPECT_EQ(Press("btnNo", 1, mrNo).size(), 1);
    EXPECT_EQ(driver->Page(), ZO::OverseasQuestionPage);
    EXPECT_EQ(GetFieldVal(488), 200);
    EXPECT_EQ(Press("btnNo", 1, mrYes).size(), 1);
    EXPECT_EQ(driver->Page(), AfterItemPage);
    EXPECT_TRUE(IsNULL(220));
    // Runs the update once more after the item is finished. Field 488 still holds 200, so the
    // offset stays away only if the claim box is respected.
    host->UpdateZLTTagData();
    EXPECT_TRUE(IsNULL(220));
    EXPECT_TRUE(IsNULL(857));
}

// The claim box follows the answers as they stand: an answer that ruled the zone out,
// corrected with Back, leaves the same offset as the straight way.
TEST_F(ZoneOffsetScreensTest, AnAnswerCorrectedWithBackLeavesTheSameZoneOffset)
{
    InstallCalcHooks();
    for (const bool detour : {false, true}) {
        SCOPED_TRACE(detour ? "with the detour" : "straight");
        // The host is reused for the second round, so the store is emptied and set up again.
        // Otherwise answers from the straight run would carry over into the detour.
        FreeFields(true);
        InitFields();
        Open(ZO::OpeningPage);
        Press("btnYes");
        ASSERT_EQ(driver->Page(), ZO::ZoneQuestionPage);
        Press("btnYes");
        ASSERT_EQ(driver->Page(), ZO::DaysThisYearPage);
        driver->Type(486, QStringLiteral("100"));
        Next();
        ASSERT_EQ(driver->Page(), ZO::DaysLastYearPage);
        if (detour) {
            // 100 + 82 = 182 misses the limit by one day and unticks the claim. Back is pressed
            // instead of Next, because Next on the not eligible page would also clear the 100 days
            // in field 486.
            driver->Type(487, QStringLiteral("82"));
            Next();
            ASSERT_EQ(driver->Page(), ZO::NotEligiblePage);
            EXPECT_FALSE(FieldChecked(ZO::ClaimField));
            PressBack();
            ASSERT_EQ(driver->Page(), ZO::DaysLastYearPage);
        }
        driver->Type(487, QStringLiteral("365"));
        Next();
        ASSERT_EQ(driver->Page(), ZO::ContinuousPage);
        Press("btnYes");
        ASSERT_EQ(driver->Page(), ZO::DaysFirstYearPage);
        // 100 this year and 100 in the first year make 200, which is over 183 while the first year
        // alone is under it, so the entitlement question follows.
        driver->Type(427, QStringLiteral("100"));
        Next();
        ASSERT_EQ(driver->Page(), ZO::EntitledFirstYearPage);
        // This No is the answer that ticks the claim, in both rounds. The box unticked by the
        // detour must be ticked again here.
        Press("btnNo");
        ASSERT_EQ(driver->Page(), ZO::ZoneDaysFirstYearPage);
        // The total required is 100 + 100 = 200. The 365 days of last year are not counted, or
        // this entry would be refused.
        driver->Type(488, QStringLiteral("200"));
        Next();
        ASSERT_EQ(driver->Page(), ZO::AllowancePage);
        Next();
        ASSERT_EQ(driver->Page(), ZO::OverseasQuestionPage);
        Press("btnNo");
        ASSERT_EQ(driver->Page(), ZO::BaseAmountPage);
        Next();
        ASSERT_EQ(driver->Page(), ZO::DependantsQuestionPage);
        Press("btnNo");
        ASSERT_EQ(driver->Page(), ZO::NotionalSummaryPage);
        Next();
        ASSERT_EQ(driver->Page(), ZO::InvalidSummaryPage);
        Next();
        ASSERT_EQ(driver->Page(), ZO::ResultPage);
        // The same 338 must come out of both rounds, as the days that count are the same.
        EXPECT_EQ(GetFieldVal(220), 338);
        Next();
        ASSERT_EQ(driver->Page(), AfterItemPage);
        host->UpdateZLTTagData();
        // The text is built from the tag data, so the update comes first. The offset must appear
        // in it as well as in field 220.
        PrepZlt();
        ASSERT_NE(GetFieldLst(ZltTextField), nullptr);
        EXPECT_TRUE(GetFieldLst(ZltTextField)->contains(QStringLiteral("^ATS338")))
            << GetFieldLst(ZltTextField)->join(' ').toStdString();
    }
}

TEST_F(ZoneOffsetScreensTest, TheNotionalOffsetsOfTheDependantsTable)
{
    double maxRebate = 0;
    // One child at the higher rate, the first among equals.
    EXPECT_EQ(Column5(Rows({{"Ann", "10", "0", "N", "365"}, {"Bob", "12", "0", "N", "365"}}), &maxRebate),
              (std::vector<QString>{"376", "282"}));
    EXPECT_EQ(maxRebate, 376);
    // 376 - 179.5 = 196.5 at the higher rate, 102.5 at the lower: halves to even.
    const std::vector<ZO::TDependant> one = {ZO::ReadDependant({"Ann", "10", "1000", "N", "365"})};
    const std::vector<ZO::TNotional> notional = ZO::NotionalOffsets(one);
    EXPECT_EQ(notional[0].offset, QStringLiteral("196"));
    EXPECT_EQ(notional[0].higherRate, QStringLiteral("196"));
    // Ann would get 196 at the higher rate against 376 for Bob, so the higher rate goes to him
    // although she comes first. She falls to 282 - 179.5 = 102.5, shown as 102.
    EXPECT_EQ(Column5(Rows({{"Ann", "10", "1000", "N", "365"}, {"Bob", "12", "0", "N", "365"}})),
              (std::vector<QString>{"102", "376"}));
    // A student of 24 keeps the higher rate and is never the chosen child.
    EXPECT_EQ(Column5(Rows({{"Sue", "24", "0", "y", "365"}, {"Bob", "12", "0", "N", "365"}})),
              (std::vector<QString>{"376", "376"}));
    // 22 and no student: nothing, and no higher-rate amount.
    const std::vector<ZO::TNotional> older = ZO::NotionalOffsets({ZO::ReadDependant({"Tom", "22", "0", "N", "365"})});
    EXPECT_EQ(older[0].offset, QStringLiteral("0"));
    EXPECT_TRUE(older[0].higherRate.isEmpty());
    // The income-free area: 286 reduces nothing, 287 by 1.25.
    EXPECT_EQ(Column5(Rows({{"Sue", "20", "286", "Y", "365"}})), std::vector<QString>{"376"});
    EXPECT_EQ(Column5(Rows({{"Sue", "20", "287", "Y", "365"}})), std::vector<QString>{"375"});
    // Part of a year is paid by the day: 376 * 100 / 365 = 103.01, shown as 103.
    EXPECT_EQ(Column5(Rows({{"Sue", "20", "0", "Y", "100"}})), std::vector<QString>{"103"});
    // A row without a name shows nothing.
    const std::vector<ZO::TNotional> unnamed = ZO::NotionalOffsets({ZO::ReadDependant({"", "10", "0", "N", "365"})});
    EXPECT_TRUE(unnamed[0].offset.isEmpty());
    EXPECT_TRUE(unnamed[0].higherRate.isEmpty());
}

TEST_F(ZoneOffsetScreensTest, TheDependantsTableFillsItsComputedColumns)
{
    // The table is stored as one flat list with seven cells to a row. The last two cells are left
    // blank because the page has to work them out.
    auto* rows = new QStringList{"Ann", "10", "0", "N", "365", "", "", "Bob", "12", "0", "N", "365", "", ""};
    InitField(ZO::DependantsTableField, dtList);
    ASSERT_TRUE(SetFieldLst(ZO::DependantsTableField, rows));
    Open(ZO::DependantsTablePage);
    qarn::test::SaveScreenshot(&window, "page_6219");
    auto* grid = Named<QarnGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);
    // The column comes first and then the row. Data rows start at 1, so these are Ann and Bob,
    // with the same amounts as in the calculation test.
    EXPECT_EQ(grid->GetCell(5, 1), QStringLiteral("376"));
    EXPECT_EQ(grid->GetCell(5, 2), QStringLiteral("282"));
    Next();
    EXPECT_EQ(driver->Page(), ZO::NotionalSummaryPage);
}

TEST_F(ZoneOffsetScreensTest, TheSoleParentPages)
{
    // No dependants: the table and the sole parent answers go, then 6220 leads to 6273.
    SetFieldChecked(ZO::DependantsField);
    // Old sole parent answers are planted so that No on the dependants question has something to
    // remove.
    for (const int field : {478, 479, 101})
        SetFieldVal(field, 20);
    Open(ZO::DependantsQuestionPage);
    driver->Press(QStringLiteral("btnNo"));
    ASSERT_EQ(driver->Page(), ZO::NotionalSummaryPage);
    for (const int field : {492, 478, 479, 101})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_FALSE(FieldChecked(ZO::DependantsField));
    Next();
    EXPECT_EQ(driver->Page(), ZO::InvalidSummaryPage);

    struct TCase {
        const char* income;
        int page;
    };
    // The limit is tested on both sides: an income of 1785 goes on to the days of sole care and
    // 1786 does not.
    for (const TCase& c : {TCase{"1785", ZO::SoleCareDaysPage}, TCase{"1786", ZO::SoleParentNotEligiblePage}}) {
        SetFieldVal(479, 100);
        SetFieldVal(101, 50);
        Open(ZO::ChildIncomePage);
        driver->Type(478, QString::fromLatin1(c.income));
        Next();
        EXPECT_EQ(driver->Page(), c.page) << c.income;
        // The stored days must go only when the income rules the claim out. On the eligible route
        // the 100 stays for the next page.
        EXPECT_EQ(IsNULL(479), c.page == ZO::SoleParentNotEligiblePage) << c.income;
    }
    Open(ZO::ChildIncomePage);
    EXPECT_TRUE(Named<TTextLbl>("lblQuestion")->GetPlainText().contains(QStringLiteral("$1,786")));

    Open(ZO::SoleCareDaysPage);
    driver->Type(479, QString());
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("You must enter the number of days.\r\nIf it was zero, enter '0'. "
                                                  "If it was for the full year, enter '365'.")});
    // 366 is corrected by the page itself, yet the press is still refused, so the user sees the
    // new 365 before going on. The second Next then passes without a box.
    Edit(479)->setText(QStringLiteral("366"));
    EXPECT_EQ(Next(1), QStringList{QStringLiteral(
                           "You entered a number of days greater than 365. The value will be reset to 365.")});
    EXPECT_EQ(driver->Page(), ZO::SoleCareDaysPage);
    EXPECT_EQ(Edit(479)->text(), QStringLiteral("365"));
    Next();
    EXPECT_EQ(driver->Page(), ZO::SoleParentSummaryPage);
    Next();
    EXPECT_EQ(driver->Page(), ZO::InvalidSummaryPage);
    Next();
    EXPECT_EQ(driver->Page(), ZO::ResultPage);
    qarn::test::SaveScreenshot(&window, "page_6241");
    Next();
    EXPECT_EQ(driver->Page(), AfterItemPage);
}
