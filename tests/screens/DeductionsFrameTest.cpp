// The screens that frame the deductions section, driven as a user would in the real
// host: the overview, the agency's advisory that the host shows once, last year's
// deductions with their report, and the summary; and the summary label's helper.
#include "LabelLinks.h"
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Encrypt.h"
#include "core/Globals.h"
#include "core/IniFile.h"
#include "core/QarnRegistry.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "shell/ScreenClasses.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "screens/common/SummaryLabels.h"
#include "../support/TestSupport.h"
#include "../support/ProgramRecorder.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace DeductionsFrameTestUnit {

constexpr int StartPage = 101;
constexpr int OverviewPage = 3501;
constexpr int AdvisoryPage = 3502;
constexpr int PriorDeductionsPage = 3511;
constexpr int CarPage = 3601;
constexpr int InterestPage = 4201;
constexpr int SummaryPage = 5201;
// LoadDefinition in SetUp ties this page number to the screen class registered below; the tests
// that go to the page rely on that row.
constexpr int ProgressiveSummaryPage = 350;

// Fields of the store that act as ticks. The pages read and set them, so the tests use them both
// to arrange a route and to see what a page recorded.
constexpr int AdvisoryDownloaded = 2589;
constexpr int AdvisoryShown = 2867;
constexpr int PriorDeductions = 2344;
constexpr int FromProgressiveSummary = 2629;

// Stands in for the progressive summary, which is not built here.
class TQProgressiveSummary : public TQuestionScreen {
public:
    explicit TQProgressiveSummary(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names given here, joined by a dot, must match the class name in the definition row of
// SetUp.
QARN_REGISTER_SCREEN(TestQnDeductions, TQProgressiveSummary)

class DeductionsFrameTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition(
            {{ProgressiveSummaryPage, "TestQnDeductions.TQProgressiveSummary", "Back, Next"}});
    }
    void TearDown() override
    {
        // The hook set by the printing test captures that test's locals by reference. Putting back
        // a default object here keeps it from being called once they are gone.
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }

    // Lets a loop use one host for several passes: the first call starts it on the page, later
    // ones move the running host there. After a first pass that ended on 3601, for example, the
    // second simply shows 3501.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }

    // Searches the screen shown at the moment of the call, so a control is looked up again after a
    // page change. A wrong name or type gives null.
    template <class T>
    T* Find(const char* name) const
    {
        return driver->Screen()->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace DeductionsFrameTestUnit

using namespace DeductionsFrameTestUnit;

TEST_F(DeductionsFrameTest, TheOverviewShowsTheDownloadedAdvisoryOnceThenGoesOn)
{
    for (const bool prior : {false, true}) {
        SCOPED_TRACE(prior ? "last year's deductions downloaded" : "no deductions downloaded");
        // The store carries over from one pass to the next, and the first pass ends with the
        // advisory marked as shown. Each flag is therefore set or cleared explicitly, or the
        // second pass would skip the advisory.
        SetFieldChecked(AdvisoryDownloaded);
        SetFieldUnchecked(AdvisoryShown);
        prior ? SetFieldChecked(PriorDeductions) : SetFieldUnchecked(PriorDeductions);
        Visit(OverviewPage);
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), AdvisoryPage);
        // The tick is there as soon as the page shows, before Next is pressed.
        EXPECT_TRUE(FieldChecked(AdvisoryShown));
        if (prior)
            qarn::test::SaveScreenshot(&window, "page_3502");

        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), prior ? PriorDeductionsPage : CarPage);

        // Same route with the tick now set: Next on 3501 goes past 3502, straight to 3511 with
        // last year's deductions or to 3601 without.
        driver->Show(OverviewPage);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), prior ? PriorDeductionsPage : CarPage) << "the advisory is seen once";
    }
}

TEST_F(DeductionsFrameTest, AnItemOpenedBeforeTheAdvisoryWasSeenComesAfterIt)
{
    SetFieldChecked(AdvisoryDownloaded);
    StartHost(StartPage);
    driver->Show(InterestPage); // as the Deductions menu does
    ASSERT_EQ(driver->Page(), AdvisoryPage);
    // The page asked for is kept in two fields while the advisory is in front of it: 4201 is held
    // as 42 and 1.
    EXPECT_EQ(GetFieldNum(2336), 42);
    EXPECT_EQ(GetFieldNum(2337), 1);

    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), InterestPage);
    // Both halves are emptied once used, so a later visit to the advisory does not lead back to
    // this item.
    EXPECT_TRUE(IsNULL(2336));
    EXPECT_TRUE(IsNULL(2337));
}

TEST_F(DeductionsFrameTest, TheAdvisoryReturnsToTheProgressiveSummaryItWasOpenedFrom)
{
    SetFieldChecked(AdvisoryDownloaded);
    // This tick decides where Next leads. Without it, and with no page stored, Next would go on
    // into the section, as the next test shows.
    SetFieldChecked(FromProgressiveSummary);
    StartHost(StartPage);
    driver->Show(AdvisoryPage);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), ProgressiveSummaryPage);
    // The tick serves for one return and is cleared on the way.
    EXPECT_FALSE(FieldChecked(FromProgressiveSummary));
}

TEST_F(DeductionsFrameTest, TheAdvisoryReachedWithoutAStoredPageGoesOnIntoTheSection)
{
    // Seen before and reached again from elsewhere: nothing was stored to return to.
    for (const bool prior : {false, true}) {
        SCOPED_TRACE(prior ? "last year's deductions downloaded" : "no deductions downloaded");
        SetFieldChecked(AdvisoryShown);
        prior ? SetFieldChecked(PriorDeductions) : SetFieldUnchecked(PriorDeductions);
        // The second pass begins where the first ended, on 3601, so the start page is shown again
        // to give both passes the same origin.
        Visit(StartPage);
        driver->Show(AdvisoryPage);
        ASSERT_EQ(driver->Page(), AdvisoryPage);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), prior ? PriorDeductionsPage : CarPage);
    }
}

TEST_F(DeductionsFrameTest, TheAdvisoryLinksTheOccupationGuidesOfTheSettingsThroughTheLabel)
{
    const QString fallback = QStringLiteral("https://www.kvo.gov.au/occupations");
    // One row is shown as stored, a full web address with a query. The others fall back: nothing
    // set, label markup inside the address, a scheme that is not a web one, and no scheme at all.
    const struct {
        const char* stored; // nullptr: not set
        QString shown;
    } cases[] = {
        {nullptr, fallback},
        {"https://guides.example.test/work?x=1", QStringLiteral("https://guides.example.test/work?x=1")},
        {"https://guides.example.test/<C10>red", fallback},
        {"file:///etc/passwd", fallback},
        {"guides.example.test", fallback},
    };
    SetFieldChecked(AdvisoryShown);
    StartHost(StartPage);
    // The row with nothing set has to come first: the later rows write the entry and none removes
    // it.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored ? row.stored : "not set");
        if (row.stored) {
            TQarnIniFile ini(TQarnRegistry::GetIniFilePathAndName(2015));
            // The setting is stored encrypted, so a plain string written here would not be what
            // the page expects to read.
            TQarnRegistry::WriteBinaryDataItemToRegistry(ini, QStringLiteral("OccupationGuidesAddress"),
                                                         EncryptRegistry(QString::fromLatin1(row.stored)));
            ini.UpdateFile();
        }
        // From the second row on the advisory is already the page shown; showing it again makes
        // the label take up the setting just written.
        driver->Show(AdvisoryPage);
        auto* label = Find<TTextLbl>("lblAddress");
        // Grabbing the widget makes it paint, so the links are read from a label that has been
        // drawn.
        label->grab();
        ASSERT_EQ(label->GetHyperLinkCount(), 1);
        EXPECT_EQ(label->GetHLink(0).URL, row.shown);
        EXPECT_TRUE(label->GetPlainText().contains(row.shown));
    }

    // The link opens through the label, as a web address and nothing else.
    const qarn::test::ProgramRecorder browser;
    driver->Show(AdvisoryPage);
    ScreenFixtureUnit::ClickLabelLink(Find<TTextLbl>("lblAddress"), lkHyperLink, 1);
    // One call with one argument is expected: the click opens a single address and passes nothing
    // besides it.
    EXPECT_EQ(browser.Calls(), QList<QStringList>{{fallback}}) << "the last setting was refused";
}

TEST_F(DeductionsFrameTest, LastYearsDeductionsArePrintedAndNextReturnsWhereTheUserCameFrom)
{
    QList<QPair<QString, int>> printed;
    // The hook runs inside the click on the button, which is the one moment when its disabled
    // state can be seen. After the click returns, the button must be enabled again.
    ReportPrinting().PrintReport = [&](const QString& name, int bits) {
        EXPECT_FALSE(Find<TTaxButton>("btnPrint")->isEnabled()) << "no second report while one is open";
        printed.append({name, bits});
        return true;
    };
    SetFieldChecked(PriorDeductions);
    StartHost(StartPage);
    driver->Show(PriorDeductionsPage);
    qarn::test::SaveScreenshot(&window, "page_3511");
    EXPECT_EQ(qobject_cast<TChildForm*>(driver->Screen())->ActiveControl(), Find<TTaxButton>("btnPrint"));
    auto* box = Find<TTaxCheckBox>("cbDownloaded");
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());

    QTest::mouseClick(Find<TTaxButton>("btnPrint"), Qt::LeftButton);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].first, "PriorYearDeductions");
    EXPECT_EQ(printed[0].second, 1 | 4);
    EXPECT_TRUE(Find<TTaxButton>("btnPrint")->isEnabled());

    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), CarPage);

    // The same Next has two outcomes. Reached from the start page it went on to 3601; reached from
    // the progressive summary it goes back to 350.
    driver->Show(ProgressiveSummaryPage);
    driver->Show(PriorDeductionsPage);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), ProgressiveSummaryPage);
}

TEST_F(DeductionsFrameTest, TheOverviewNamesOnlyTheButtonsAndTheMenuToVisionImpairedUsers)
{
    StartHost(OverviewPage);
    qarn::test::SaveScreenshot(&window, "page_3501");
    EXPECT_TRUE(Find<TTextLbl>("lblMoving")->GetPlainText().contains("navigator"));

    VisionImpairedActive = true;
    // The overview was already showing when the mode was switched on. Leaving it and coming back
    // makes its labels take their text under the new mode.
    driver->Show(StartPage);
    driver->Show(OverviewPage);
    const QString moving = Find<TTextLbl>("lblMoving")->GetPlainText();
    EXPECT_FALSE(moving.contains("navigator"));
    EXPECT_TRUE(moving.contains("Deductions menu"));
    EXPECT_TRUE(moving.contains("deductions summary")) << "the lines for every mode stay";
    EXPECT_FALSE(Find<TTextLbl>("lblMenuNote")->GetPlainText().contains("navigator"));
}

TEST_F(DeductionsFrameTest, TheSummaryListsEveryItemAndItsCaptionsOpenTheItems)
{
    qarn::test::FillField(830);     // D7 holds data
    SetFieldVal(211, 1234.5);     // D11 holds data and shows its amount
    SetFieldVal(90, EnteredZero); // D9's total is an entered zero
    StartHost(StartPage);
    // Gives the car item a review state without any amount, so its line below is the bare caption.
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(TTaxQuestion::car));
    driver->Show(SummaryPage);
    qarn::test::SaveScreenshot(&window, "page_5201");
    auto* summary = Find<TTextLbl>("SummaryTextLbl");
    const QStringList lines = summary->GetPlainTextLines();
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], "D1. Work-related car expenses");
    // An entered zero is printed, unlike an amount that was never entered, which leaves the
    // caption alone.
    EXPECT_EQ(lines[8], "D9. Gifts or donations 0");
    EXPECT_EQ(lines[10], "D11. Deductible amount of undeducted purchase price of a foreign pension or annuity 1,234.5");
    // The total is D11's 1,234.5 plus D9's entered zero.
    EXPECT_EQ(lines[15], "Total deductions 1,234.5");
    EXPECT_EQ(lines[17], "L1. Losses of earlier years carried forward");

    // A caption link is identified by the page it opens, here 4201, not by its place in the label.
    ScreenFixtureUnit::ClickLabelLink(summary, lkScreen, InterestPage);
    EXPECT_EQ(driver->Page(), InterestPage);

    driver->Show(SummaryPage);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 5401);
}

// The summary label's helper -------------------------------------------------------------------

TEST_F(DeductionsFrameTest, SummaryAmountsShowTheValueTheEnteredZeroOrNothing)
{
    SetFieldVal(81, 1234.5);
    SetFieldVal(83, EnteredZero);
    SetFieldVal(84, 2000000);
    EXPECT_EQ(TSummaryLabels::DefaultValueText(81), "1,234.5");
    EXPECT_EQ(TSummaryLabels::DefaultValueText(83), "0");
    EXPECT_EQ(TSummaryLabels::DefaultValueText(84), "2,000,000");
    // Field 86 is not set in this test, so it gives an empty text, where the entered zero of field
    // 83 gives "0".
    EXPECT_EQ(TSummaryLabels::DefaultValueText(86), "");

    // The policy answers for field 81 and returns no value for the rest. Field 81 then reads "own"
    // in place of "1,234.5", and field 83 falls through to the default "0".
    const TSummaryLabels own([](int field) -> std::optional<QString> {
        if (field == 81)
            return QStringLiteral("own");
        return std::nullopt;
    });
    EXPECT_EQ(own.ValueText(81), "own");
    EXPECT_EQ(own.ValueText(83), "0") << "fields the policy leaves keep the default";
}

TEST_F(DeductionsFrameTest, SummaryEmphasisFollowsTheItemsDataState)
{
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(TTaxQuestion::car)); // state 1
    qarn::test::FillField(449);                                                            // travel: state 2
    TSummaryLabels labels;

    // A tag is an item name, optionally followed by a hyphen and a part. Letter case does not
    // matter in either: "car-Number" finds the car item, and "Travel-CAPTION" counts as its
    // caption.
    EXPECT_EQ(labels.StateOfTag("car-Number"), tqdsUnreviewedData);
    EXPECT_EQ(labels.IconOfTag("Car"), tlkAttentionSmall);
    EXPECT_TRUE(labels.BoldOfTag("Car-Number"));
    EXPECT_FALSE(labels.TitleColourOfTag("Car-Caption")) << "the title colour is for reviewed data";

    // Travel's data needs no review, so the attention icon goes, the number stays bold, and the
    // title colour applies to the caption but not to the number.
    EXPECT_EQ(labels.IconOfTag("Travel"), tlkNone);
    EXPECT_TRUE(labels.BoldOfTag("Travel-Number"));
    EXPECT_TRUE(labels.TitleColourOfTag("Travel-CAPTION"));
    EXPECT_FALSE(labels.TitleColourOfTag("Travel-Number"));

    // An item without data gets no emphasis, and a tag that names no item is treated the same way
    // instead of failing.
    EXPECT_EQ(labels.IconOfTag("Clothing"), tlkNone);
    EXPECT_FALSE(labels.BoldOfTag("Clothing-Number"));
    EXPECT_FALSE(labels.BoldOfTag("NoSuchItem-Number"));
}
