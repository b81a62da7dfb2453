// The summaries of the tax offsets and other items sections: the amounts each line
// shows, the marks of the items and where the links and Next lead.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "calc/CalcHooksInstall.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "screens/common/SummaryLabels.h"
#include "../support/Screenshot.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <algorithm>

namespace SectionSummariesTestUnit {

// Reads a summary by calling the label's own tag handlers, so the tests see the text, colour and
// weight a line would get without examining pixels. The handlers answer from the store at the time
// of the call.
class SectionSummariesTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    void TearDown() override
    {
        // Tests install lambdas that hold references to their local variables, which are gone by
        // now. The hooks are blanked before the base class takes the host down, so nothing run
        // there can call them.
        CalcHooks() = TCalcHooks();
        ScreenTest::TearDown();
    }
    void Visit(int page)
    {
        // The host is started by the first visit, so fields set before it are in place when the
        // page first appears. Later visits reuse the host and show the page again, even if it is
        // the current one.
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    // Looked up on each call because the screen changes with the page. The helpers below use the
    // result unchecked, so a page with this label must be showing.
    TTextLbl* Summary() const { return driver->Screen()->findChild<TTextLbl*>("SummaryTextLbl"); }
    QString Value(int field) const { return Summary()->OnScreenTag(Summary(), field); }
    QRgb Colour(const QString& tag) const
    {
        // A starting value that differs from opaque black, so a test expecting 0xFF000000 passes
        // only if the handler wrote the colour.
        QRgb colour = 0x123456;
        Summary()->OnStringColorTag(Summary(), tag, colour);
        return colour;
    }
    bool Bold(const QString& tag) const
    {
        // A handler that leaves the font alone gives the weight of the application's default font.
        QFont font;
        Summary()->OnFontTag(Summary(), tag, font);
        return font.bold();
    }
};

TEST_F(SectionSummariesTest, OffsetsSummaryShowsCodesAmountsAndAnEmptyTotal)
{
    Visit(6701);
    ASSERT_EQ(driver->Page(), 6701);
    // No offsets: no amount and no bold line.
    for (const int field : {103, 109, 219, 220, 222, 257, 223, 2897, 112, 2902})
        EXPECT_TRUE(Value(field).isEmpty()) << field;
    for (const char* tag : {"Senior-Caption", "Annuity-Number", "Medical-Caption", "OtherRefundOffsets-Caption"})
        EXPECT_FALSE(Bold(QString::fromLatin1(tag))) << tag;
    qarn::test::SaveScreenshot(&window, "page_6701");

    // The page is not shown again after these changes, as Value() asks the handler afresh. An
    // entered zero appears as "0" in an item such as 219, but the total in 112 stays empty for it.
    SetFieldStr(103, QStringLiteral("A"));
    SetFieldVal(219, EnteredZero);
    SetFieldVal(112, EnteredZero);
    SetFieldVal(257, 1234.5);
    EXPECT_EQ(Value(103), QStringLiteral("A"));
    EXPECT_EQ(Value(219), QStringLiteral("0"));
    EXPECT_TRUE(Value(112).isEmpty());
    EXPECT_EQ(Value(257), QStringLiteral("1,234.5"));
    SetFieldVal(112, 1500);
    EXPECT_EQ(Value(112), QStringLiteral("1,500"));
}

TEST_F(SectionSummariesTest, OffsetsSummaryListsT1ToT9ThenTheTotalAndTheMedicalOffset)
{
    Visit(6701);
    ASSERT_EQ(driver->Page(), 6701);
    const QStringList lines = Summary()->text();
    // Nine items at 0 to 8, a blank at 9, the total at 10, a blank at 11 and the medical offset at
    // 12.
    ASSERT_EQ(lines.size(), 13) << qPrintable(lines.join('\n'));
    const struct {
        const char* tag;
        // A field of 0 means the item's line has no amount of its own: Medical points to the
        // separate line below, which shows field 2902.
        int help, page, field;
    } items[] = {{"Senior", 219, 5601, 103},    {"Annuity", 220, 5701, 109},   {"Spousesuper", 824, 6101, 219},
                 {"Forces", 45, 6201, 220},     {"Medical", 47, 6301, 0},      {"Parent", 817, 6401, 222},
                 {"Landcare", 628, 6501, 257},  {"Otheroffsets", 537, 6601, 223}, {"OtherRefundOffsets", 1546, 6001, 2897}};
    for (int i = 0; i < 9; ++i) {
        const QString& line = lines[i];
        const auto& item = items[i];
        SCOPED_TRACE(qPrintable(line));
        // The index is one behind the item number: i = 0 is T1, with parts such as "<iSenior>",
        // "J219" and "G5601".
        EXPECT_TRUE(line.contains(QStringLiteral("T%1.").arg(i + 1)));
        for (const QString& part : {QStringLiteral("<i%1>").arg(item.tag), QStringLiteral("f%1-Number").arg(item.tag),
                                    QStringLiteral("J%1").arg(item.help), QStringLiteral("f%1-Caption").arg(item.tag),
                                    QStringLiteral("G%1").arg(item.page)})
            EXPECT_TRUE(line.contains(part)) << qPrintable(part);
        // The closing bracket makes the number match to its end; "V22" alone would also be found
        // in "V220>".
        if (item.field)
            EXPECT_TRUE(line.contains(QStringLiteral("V%1>").arg(item.field)));
    }
    EXPECT_TRUE(lines[4].contains(QStringLiteral("see Net medical expenses tax offset below")));
    EXPECT_TRUE(lines[9].isEmpty());
    EXPECT_TRUE(lines[10].contains(QStringLiteral("Total tax offsets")) && lines[10].contains(QStringLiteral("V112>")));
    EXPECT_TRUE(lines[11].isEmpty());
    // The offset outside the total links to T5 and carries no second review icon.
    const QString& medical = lines[12];
    EXPECT_TRUE(medical.contains(QStringLiteral("Net medical expenses tax offset (not included in total tax offsets)")));
    EXPECT_TRUE(medical.contains(QStringLiteral("fMedical-Caption")) && medical.contains(QStringLiteral("G6301")) &&
                medical.contains(QStringLiteral("V2902>")));
    EXPECT_FALSE(medical.contains(QStringLiteral("<iMedical>")));
}

TEST_F(SectionSummariesTest, OffsetsSummaryRecalculatesAndLeadsToTheOtherItems)
{
    int totals = 0;
    // Counts calls instead of calculating. It is installed before the visit because the page asks
    // for totals while it is being shown.
    CalcHooks().CalcTotals = [&totals] { ++totals; };
    Visit(6701);
    ASSERT_EQ(driver->Page(), 6701);
    // At least one, since starting the host and showing the page may ask more than once.
    EXPECT_GE(totals, 1);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6801);
}

TEST_F(SectionSummariesTest, OtherItemsSummaryFormatsEachFieldItsOwnWay)
{
    std::vector<QString> calls;
    CalcHooks().Estimate = [&calls] {
        // The stub writes 883 itself, so the value checked later can come from nowhere but the
        // estimate.
        calls.push_back(QStringLiteral("estimate"));
        SetFieldVal(883, 18200);
    };
    CalcHooks().CalcTotals = [&calls] { calls.push_back(QStringLiteral("totals")); };
    Visit(7303);
    ASSERT_EQ(driver->Page(), 7303);
    // The estimate, then the totals over what it wrote.
    const auto estimate = std::adjacent_find(calls.begin(), calls.end(), [](const QString& a, const QString& b) {
        return a == QStringLiteral("estimate") && b == QStringLiteral("totals");
    });
    EXPECT_NE(estimate, calls.end()) << qPrintable(QStringList(calls.begin(), calls.end()).join(' '));
    EXPECT_EQ(Value(883), QStringLiteral("18,200"));
    EXPECT_FALSE(Bold(QStringLiteral("Parttaxfree-Caption")));
    qarn::test::SaveScreenshot(&window, "page_7303");

    // Field 226 keeps two decimals and drops the leading zero (0.5 gives ".50"), while the others
    // round to whole amounts: 1234.6 gives "1,235" and -50.4 gives "-50".
    const struct {
        int field;
        double value;
        const char* shown;
    } cases[] = {
        {226, 0.5, ".50"},    {226, EnteredZero, "0.00"}, {226, 0, ""},       {2677, 1234.6, "1,235"},
        {2678, 1000, "1,000"}, {2678, -50.4, "-50"},         {2679, EnteredZero, "0"},
        {121, EnteredZero, "0"}, {107, 2500, "2,500"},
    };
    for (const auto& c : cases) {
        // A plain 0 in the table stands for an empty field. EnteredZero is a different, non-zero
        // value, which is how field 226 can show "0.00" for one and nothing for the other.
        if (c.value == 0)
            ClearField(c.field);
        else
            SetFieldVal(c.field, c.value);
        EXPECT_EQ(Value(c.field), QString::fromLatin1(c.shown))
            << c.field << " " << c.value << " " << qPrintable(Value(c.field)) << " " << qPrintable(GetFieldAll(c.field));
    }
    ClearField(2679);
    EXPECT_TRUE(Value(2679).isEmpty());
    // This summary has no review icons, so the handler for them is left unset.
    EXPECT_EQ(Summary()->OnIconTag, nullptr);

    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 3101);
}

TEST_F(SectionSummariesTest, OtherItemsSummaryShowsTheThresholdTheEstimateUsed)
{
    // Uses the program's own calculation, unlike the stubs of the previous test.
    InstallCalcHooks();
    const struct {
        bool resident;
        const char* shown;
    } cases[] = {{true, "18,200"}, {false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resident);
        // Set before the visit, because the estimate runs as the page is shown. The second pass
        // shows the same page again, and the threshold of 18,200 must then disappear.
        c.resident ? SetFieldChecked(2) : SetFieldUnchecked(2);
        Visit(7303);
        ASSERT_EQ(driver->Page(), 7303);
        EXPECT_EQ(Value(883), QLatin1String(c.shown));
        // No other items: every caption in the regular font.
        for (const char* item : {"Under18", "Parttaxfree", "SuperCoContribution", "Familytrust", "Earlypayments"})
            EXPECT_FALSE(Bold(QStringLiteral("%1-Caption").arg(QLatin1String(item)))) << item;
    }
}

TEST_F(SectionSummariesTest, MedicareSummaryMarksDescriptionsAndItems)
{
    Visit(7601);
    ASSERT_EQ(driver->Page(), 7601);
    // No M2 answer: an empty value and a regular line.
    EXPECT_TRUE(Value(120).isEmpty());
    EXPECT_FALSE(Bold(QStringLiteral("2068")));
    EXPECT_FALSE(Bold(QStringLiteral("M2-Caption")));
    EXPECT_EQ(Colour(QStringLiteral("2068")), 0xFF000000);
    qarn::test::SaveScreenshot(&window, "page_7601");

    // Field 120 reads as "Y" once checked, and as "N" after 119 is checked, so the two act as the
    // answers to one question.
    SetFieldChecked(120);
    SetFieldVal(2068, 1);
    EXPECT_EQ(Value(120), QStringLiteral("Y"));
    EXPECT_TRUE(Bold(QStringLiteral("2068")));
    EXPECT_EQ(Colour(QStringLiteral("2068")), TSummaryLabels::TitleColour());
    SetFieldChecked(119);
    EXPECT_EQ(Value(120), QStringLiteral("N"));

    // An entered zero counts as an answer here and makes the caption bold, though the amount is
    // nothing.
    SetFieldVal(113, EnteredZero);
    EXPECT_EQ(Value(113), GetFieldAll(113));
    EXPECT_TRUE(Bold(QStringLiteral("M1-Caption")));
    EXPECT_EQ(Colour(QStringLiteral("M1-Caption")), TSummaryLabels::TitleColour());
}

TEST_F(SectionSummariesTest, MedicareSummaryShowsTheReviewMarkOfM2)
{
    SetFieldChecked(120);
    Visit(7601);
    ASSERT_EQ(driver->Page(), 7601);
    // The mark is kept under the class name of the question's entry screen, so "M2" is first
    // turned into that name. The page is visited again to pick up a mark made after it was shown.
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(StrToTaxQuestion(QStringLiteral("M2"))));
    Visit(7601);
    ASSERT_EQ(driver->Page(), 7601);
    // Starts at none, so the handler has to set a kind for the check to pass.
    TTextLblKind kind = tlkNone;
    Summary()->OnIconTag(Summary(), QStringLiteral("M2"), kind);
    EXPECT_NE(kind, tlkNone);
    EXPECT_TRUE(Bold(QStringLiteral("M2-Number")));
    EXPECT_TRUE(Bold(QStringLiteral("M2-Caption")));
    // The mark outlives the page, so the test takes it off itself.
    RemoveReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(StrToTaxQuestion(QStringLiteral("M2"))));
}

TEST_F(SectionSummariesTest, OverviewsShowTheirSecondTextsToVisionImpairedUsers)
{
    for (const bool visionImpaired : {false, true}) {
        SCOPED_TRACE(visionImpaired);
        // Set before the visit so that the labels choose their section as the page is shown: 1
        // normally, 2 for vision impaired users.
        VisionImpairedActive = visionImpaired;
        Visit(5401);
        ASSERT_EQ(driver->Page(), 5401);
        auto* ways = driver->Screen()->findChild<TTextLbl*>(QStringLiteral("lblWays"));
        EXPECT_EQ(ways->CurrentSection(), visionImpaired ? 2 : 1);
        // These three labels are hidden exactly when the second texts are in use.
        for (const char* name : {"lblNavigator", "lblSummary", "lblReturnView"})
            EXPECT_EQ(driver->Screen()->findChild<TTextLbl*>(QLatin1String(name))->isHidden(), visionImpaired) << name;
        for (const int page : {7304, 6801}) {
            Visit(page);
            ASSERT_EQ(driver->Page(), page);
            for (TTextLbl* label : driver->Screen()->findChildren<TTextLbl*>())
                EXPECT_EQ(label->CurrentSection(), visionImpaired ? 2 : 1) << page;
        }
    }
    VisionImpairedActive = false;
}

TEST_F(SectionSummariesTest, OtherItemsOverviewLeadsToA1)
{
    Visit(6801);
    ASSERT_EQ(driver->Page(), 6801);
    driver->Press(QStringLiteral("btnNext"));
    // Compares the question, not the page: 7001 and 7010 would both give 70, so a redirection
    // within A1 does not matter.
    EXPECT_EQ(driver->Page() / 100, 70);
}

TEST_F(SectionSummariesTest, ClickingSeniorsTakesTheRedirection)
{
    // Aged 59 on 30/06/2015, one day short of 60, so the link to 5601 ends at 5611.
    SetFieldStr(27, QStringLiteral("01/07/1955"));
    Visit(6701);
    ASSERT_EQ(driver->Page(), 6701);
    Summary()->OnScreenClick(Summary(), 5601);
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), 5611);
}

TEST_F(SectionSummariesTest, WalkThroughTheOffsetsOfAReturnWithoutOffsets)
{
    SetFieldStr(27, QStringLiteral("01/07/1975"));
    Visit(5401);
    ASSERT_EQ(driver->Page(), 5401);
    QList<int> pages{driver->Page()};
    // Answers No where that button can be used and presses Next elsewhere. The limit of 40 steps
    // ends a walk that goes round in circles.
    for (int step = 0; step < 40 && driver->Page() != 6701; ++step) {
        auto* no = window.findChild<QAbstractButton*>(QStringLiteral("btnNo"));
        const bool answerNo = no && no->isVisible() && no->isEnabled();
        driver->Press(answerNo ? QStringLiteral("btnNo") : QStringLiteral("btnNext"));
        QApplication::processEvents();
        // A press that changes nothing means the walk is stuck; the assertion below then prints
        // the pages reached.
        if (driver->Page() == pages.last())
            break;
        pages.append(driver->Page());
    }
    ASSERT_EQ(driver->Page(), 6701) << qPrintable([&] {
        QStringList shown;
        for (int page : pages)
            shown << QString::number(page);
        return shown.join(' ');
    }());
    EXPECT_TRUE(Texts().isEmpty());
    // The items in their order: T9 (question 60) after T8 (66), then the summary.
    QList<int> questions;
    // Neighbouring pages of one question collapse into one entry, so 5601 and 5611 give a single
    // 56. A question returned to later would appear twice and fail the comparison.
    for (int page : pages)
        if (questions.isEmpty() || questions.last() != page / 100)
            questions.append(page / 100);
    EXPECT_EQ(questions, (QList<int>{54, 56, 57, 61, 62, 63, 64, 65, 66, 60, 67}));
    qarn::test::SaveScreenshot(&window, "page_6701_walk");
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6801);
}

} // namespace SectionSummariesTestUnit
