// Page 350: the progressive summary, a tree of the return's sections and items with
// their amounts and review marks.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "screens/reports/ALPTaxReturnSummary.h"
#include "shell/InterviewForm.h"
#include "shell/NavigationTreePane.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace ProgressiveSummaryTestUnit {

using ScreenFixtureUnit::ScreenTest;

const QString EnDash = QString(QChar(0x2013));

// Fields and pre-fill attributes are set before ShowSummary puts up page 350, and the tree is read
// afterwards. Items are found by their text in column scCaption; the target page, review mark and
// expander state sit beside it as item data. Clicks go to the tree's viewport as mouse events, so
// the page's own handling of them is run.
class ProgressiveSummaryTest : public ScreenTest {
protected:
    // Null when another page is up. Item, Heading and the click helpers use the result without a
    // check, so call them while page 350 is shown.
    TALPTaxReturnSummary* Summary() const { return dynamic_cast<TALPTaxReturnSummary*>(driver->Screen()); }
    QTreeWidgetItem* Item(const QString& text) const { return Summary()->FindItem(text); }
    QTreeWidgetItem* Heading(const QString& text) const
    {
        QTreeWidget* tree = Summary()->Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(scCaption) == text)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // Direct children, in tree order. A null item gives an empty list, so a missing heading shows
    // up as a difference in the comparison and not as a crash.
    static QStringList Children(QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(scCaption);
        return texts;
    }
    static bool Marked(QTreeWidgetItem* item) { return item && item->data(scCaption, sirReview).toBool(); }

    // The summary shown and its after-show step run (headings opened but Deductions
    // and Tax offsets).
    void ShowSummary()
    {
        Go(350);
        ASSERT_NE(Summary(), nullptr);
        // Headings are opened and closed in this step. Without the wait, the expanded states and
        // the rectangles used by the click helpers could still change.
        driver->WaitForAfterShow();
    }
    // A left click on the item's text, as the user gives it.
    void ClickText(QTreeWidgetItem* item) const
    {
        QTreeWidget* tree = Summary()->Tree();
        // visualItemRect is in viewport coordinates, so the item is brought into view before its
        // rectangle is taken.
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 30, rect.center().y()));
    }
    // A click on the item's expander.
    void ClickExpander(QTreeWidgetItem* item) const
    {
        QTreeWidget* tree = Summary()->Tree();
        const QRect rect = tree->visualItemRect(item);
        // The item's rectangle begins after the indentation, and the expander is drawn in the
        // strip before it. With an indentation of 20, the click falls 10 pixels left of the
        // rectangle.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
    }
    static void WithPrefillData() { ChangeAttributeValueInPrefillNode(QStringLiteral("hasPrefillData"), true); }
};

} // namespace ProgressiveSummaryTestUnit

using namespace ProgressiveSummaryTestUnit;

// Needs no screen: static methods write into a bare item and one column's text is compared. Tax
// keeps two decimals and is blank at 0.001, while income is rounded to whole units. Negative tax
// is shown, so the blank is not for everything below the limit.
TEST(ProgressiveSummary, AmountTextsKeepEveryCent)
{
    struct Case {
        const char* name;
        std::function<void(QTreeWidgetItem*)> set;
        int column;
        const char* text;
    };
    using S = TALPTaxReturnSummary;
    // In SetSectionValues a field number of -1 means no field for that column. The first number
    // feeds scTax and the last scOther; some section names bring special handling, as the cases
    // show.
    const Case cases[] = {
        {"tax, two decimals", [](QTreeWidgetItem* i) { S::SetTaxData(i, 1234.5); }, scTax, "1,234.50"},
        {"tax, no single-precision loss", [](QTreeWidgetItem* i) { S::SetTaxData(i, 1234567.89); }, scTax, "1,234,567.89"},
        {"tax at the threshold", [](QTreeWidgetItem* i) { S::SetTaxData(i, 0.001); }, scTax, ""},
        {"negative tax", [](QTreeWidgetItem* i) { S::SetTaxData(i, -12.3); }, scTax, "-12.30"},
        {"small income", [](QTreeWidgetItem* i) { S::SetIncomeData(i, 0.05); }, scIncome, ""},
        {"income rounded", [](QTreeWidgetItem* i) { S::SetIncomeData(i, 1234.6); }, scIncome, "1,235"},
        {"income in millions", [](QTreeWidgetItem* i) { S::SetIncomeData(i, 12345678.4); }, scIncome, "12,345,678"},
        {"other, small", [](QTreeWidgetItem* i) { S::SetOtherData(i, false, 0.1); }, scOther, ""},
        {"other, always", [](QTreeWidgetItem* i) { S::SetOtherData(i, true, 0); }, scOther, "0"},
        {"offset empty, foreign income given",
         [](QTreeWidgetItem* i) {
             SetFieldVal(418, 100);
             S::SetSectionValues(i, "foreignsource", -1, -1, 192, "");
         },
         scOther, "0.00"},
        {"offset given",
         [](QTreeWidgetItem* i) {
             SetFieldVal(192, 1234567.89);
             S::SetSectionValues(i, "foreignsource", -1, -1, 192, "");
         },
         scOther, "1,234,567.89"},
        {"offset and foreign income empty", [](QTreeWidgetItem* i) { S::SetSectionValues(i, "foreignsource", -1, -1, 192, ""); },
         scOther, ""},
        {"dividend credits: 77 + 78",
         [](QTreeWidgetItem* i) {
             // 78 is the field passed in; 77 is added because of the section name: 10 + 2.5 =
             // 12.50.
             SetFieldVal(77, 10);
             SetFieldVal(78, 2.5);
             S::SetSectionValues(i, "dividends", 78, -1, -1, "");
         },
         scTax, "12.50"},
        {"fringe benefits entered as zero",
         [](QTreeWidgetItem* i) {
             // 0.0011 stands for a zero the user typed: it is not quite nothing, so the column is
             // filled, and rounding to whole units makes it 0.
             SetFieldVal(126, 0.0011);
             S::SetSectionValues(i, "fringebenefits", -1, -1, 126, "");
         },
         scOther, "0"},
        {"senior code as text",
         [](QTreeWidgetItem* i) {
             SetFieldStr(103, "B");
             S::SetSectionValues(i, "senior", -1, -1, 103, "");
         },
         scOther, "B"},
        {"co-contribution shows no tax",
         [](QTreeWidgetItem* i) {
             // Passed as the tax field, yet scTax stays blank: this section is an exception to the
             // usual rule.
             SetFieldVal(2677, 500);
             S::SetSectionValues(i, "supercocontribution", 2677, -1, -1, "");
         },
         scTax, ""},
        {"taxable income within 0.0005 of 226",
         [](QTreeWidgetItem* i) {
             // 1000.0005 - 1000 is 0.0005, too little to show. The next case leaves 1500.25 - 1000
             // = 500.25.
             SetFieldVal(1352, 1000.0005);
             SetFieldVal(226, 1000);
             S::DoIncomeHeader(i);
         },
         scTax, ""},
        {"taxable income above 226",
         [](QTreeWidgetItem* i) {
             SetFieldVal(1352, 1500.25);
             SetFieldVal(226, 1000);
             S::DoIncomeHeader(i);
         },
         scTax, "500.25"},
    };
    for (const Case& c : cases) {
        // Values left from an earlier case would change the result: 100 in field 418, for one,
        // would turn the blank of the empty-offset case into 0.00.
        FreeFields(false);
        QTreeWidgetItem item;
        c.set(&item);
        EXPECT_EQ(item.text(c.column), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(ProgressiveSummary, TextsWiderThanTheColumnEndInDots)
{
    const QFontMetrics metrics{QFont()};
    EXPECT_EQ(TALPTaxReturnSummary::FitText("D1. Car", metrics), "D1. Car");
    const QString cut = TALPTaxReturnSummary::FitText(QString(200, 'W'), metrics);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_LT(metrics.horizontalAdvance(cut), TALPTaxReturnSummary::MaxTextWidth);
    // Puts one more W back before the dots: that text must already reach the limit. Together with
    // the check above, this pins the cut to one exact length.
    EXPECT_GE(metrics.horizontalAdvance(cut.left(cut.size() - 3) + "W..."), TALPTaxReturnSummary::MaxTextWidth)
        << "no more is cut than needed";
}

TEST_F(ProgressiveSummaryTest, TheTreeShowsWhatHoldsDataAndNothingElse)
{
    SetFieldStr(38, QStringLiteral("123456"));
    SetFieldStr(39, QStringLiteral("Carpenter"));
    SetFieldStr(587, QStringLiteral("Builder"));
    SetFieldStr(2299, QString(60, 'x'));
    // Counting from 0, entry 2 comes out as the income, 52,000, and entry 6 as the tax, 9,000.00.
    SetFieldLst(404, new QStringList({"", "", "52000", "", "", "", "9000", "N", "", "N", "2", "", "", ""}));
    ShowSummary();

    QStringList headings;
    for (int i = 0; i < Summary()->Tree()->topLevelItemCount(); ++i)
        headings << Summary()->Tree()->topLevelItem(i)->text(scCaption);
    EXPECT_EQ(headings, QStringList({"Income", "Deductions", "Tax offsets", "Other items", "Income tests",
                                     "Medicare items", "Higher Education and Trade Support Loans"}));

    QTreeWidgetItem* salary = Item("1. Salary and wages - Carpenter");
    ASSERT_NE(salary, nullptr) << Children(Heading("Income")).join('|').toStdString();
    EXPECT_EQ(salary->text(scTax), "9,000.00");
    EXPECT_EQ(salary->text(scIncome), "52,000");
    EXPECT_EQ(salary->data(scCaption, sirTag).toInt(), 501);
    EXPECT_EQ(Item("10. Gross interest"), nullptr) << "no data, no field: absent";
    EXPECT_NE(Item("IT5. Net financial investment loss"), nullptr) << "shown always";
    EXPECT_NE(Item("IT6. Net rental property loss"), nullptr);
    EXPECT_EQ(Item("IT1. Total reportable fringe benefits amounts"), nullptr);

    // A section without data keeps its heading and gets this one line, unlike a single item such
    // as gross interest, which is left out.
    EXPECT_EQ(Children(Heading("Medicare items")), QStringList({"No data present"}));
    EXPECT_EQ(Children(Heading("Higher Education and Trade Support Loans")), QStringList({"No data present"}));

    // Deductions is closed by now, but closing a heading hides its children and does not remove
    // them, so they can still be read.
    const QStringList deductions = Children(Heading("Deductions"));
    ASSERT_FALSE(deductions.isEmpty());
    const QString occupation = deductions.first();
    EXPECT_TRUE(occupation.startsWith("Occupation " + EnDash + " Builder xxx")) << occupation.toStdString();
    EXPECT_TRUE(occupation.endsWith("...")) << "wider than 400 pixels";
    EXPECT_EQ(Item(occupation)->data(scCaption, sirTag).toInt(), 351);
    EXPECT_EQ(Summary()->LodgeButtonTag(), 0);
    EXPECT_TRUE(FieldChecked(2382));
    EXPECT_TRUE(FieldChecked(2349));

    EXPECT_TRUE(Heading("Income")->isExpanded());
    EXPECT_FALSE(Heading("Deductions")->isExpanded()) << "closed after the screen showed";
    EXPECT_FALSE(Heading("Tax offsets")->isExpanded());
    EXPECT_FALSE(Heading("Income")->data(scCaption, sirExpanderHidden).toBool());
    EXPECT_TRUE(Heading("Other items")->data(scCaption, sirExpanderHidden).toBool());
    EXPECT_TRUE(Heading("Income tests")->isExpanded());
    EXPECT_TRUE(Heading("Income")->font(scIncome).bold());
    EXPECT_FALSE(salary->font(scIncome).bold());
}

// One marked question should show in three places: on its own item, on the heading above it, and
// in the lodgment button, whose tag is 99 instead of 0 and which then refuses to go on.
TEST_F(ProgressiveSummaryTest, AReviewMarkReachesItsHeadingAndHoldsBackLodgment)
{
    WithPrefillData();
    Go(401); // the return's review labels are set up with the host
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(TTaxQuestion::car));
    ShowSummary();
    EXPECT_TRUE(Summary()->Lodge()->isVisible());
    // ShowSummary leaves Deductions closed, so one click opens it; on an open heading the same
    // click would close it.
    ClickExpander(Heading("Deductions"));
    EXPECT_TRUE(Heading("Deductions")->isExpanded());
    QTreeWidgetItem* car = Item("D1. Work-related car expenses");
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(Marked(car));
    EXPECT_TRUE(Marked(Heading("Deductions")));
    EXPECT_FALSE(Marked(Heading("Income")));
    EXPECT_FALSE(car->icon(scCaption).isNull());
    EXPECT_EQ(Summary()->LodgeButtonTag(), 99);

    qarn::test::Dialogs().Answer(mrOk);
    QTest::mouseClick(Summary()->Lodge(), Qt::LeftButton);
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown().first().text,
              "You must review any items with a review symbol (!) before you can lodge the return.");
    EXPECT_EQ(qarn::test::Dialogs().Shown().first().caption, "Qarn 2015");
    // Field 2384 is what an accepted click sets, as the test without marks shows, so it must stay
    // clear when the click is refused.
    EXPECT_FALSE(FieldChecked(2384));
    EXPECT_EQ(driver->Page(), 350);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_350_review"));
}

// These marks are set by label name, TQM2_01 and TQHECS_01, and each must reach both its item and
// the heading above. Filled sections also lose the line that says no data is present.
TEST_F(ProgressiveSummaryTest, MedicareAndLoanItemsCarryTheirOwnMarks)
{
    SetFieldChecked(2458);
    SetFieldChecked(120);
    SetFieldVal(117, 30);
    SetFieldVal(3023, 1500.5);
    Go(401);
    MakeReviewLabelVisible(QStringLiteral("TQM2_01"));
    MakeReviewLabelVisible(QStringLiteral("TQHECS_01"));
    ShowSummary();

    QTreeWidgetItem* medicare = Heading("Medicare items");
    EXPECT_EQ(medicare->text(scOther), "Completed");
    QTreeWidgetItem* m2 = Item("M2 - Medicare levy surcharge (MLS)");
    ASSERT_NE(m2, nullptr) << Children(medicare).join('|').toStdString();
    EXPECT_EQ(Children(medicare), QStringList({"M2 - Medicare levy surcharge (MLS)"}));
    EXPECT_EQ(m2->data(scCaption, sirTag).toInt(), 7501);
    EXPECT_TRUE(Marked(m2));
    EXPECT_TRUE(Marked(medicare));
    EXPECT_EQ(Children(m2), QStringList({"Covered for WHOLE period", "Number of days NOT liable for surcharge"}));
    EXPECT_EQ(m2->child(0)->text(scOther), "Y");
    EXPECT_EQ(m2->child(1)->text(scOther), "30");

    QTreeWidgetItem* loans = Heading("Higher Education and Trade Support Loans");
    EXPECT_EQ(Children(loans), QStringList({"Financial Supplement"}));
    EXPECT_EQ(loans->child(0)->text(scOther), "1,500.50");
    EXPECT_EQ(loans->child(0)->data(scCaption, sirTag).toInt(), 7901);
    EXPECT_TRUE(Marked(loans->child(0)));
    EXPECT_TRUE(Marked(loans));
    EXPECT_EQ(Summary()->LodgeButtonTag(), 99);
}

// The click works in two steps: it sets field 2384 at once and leaves the page change for later.
// The screen that owns the button therefore stays up until the click has returned.
TEST_F(ProgressiveSummaryTest, ToLodgmentWithoutMarksGoesToTheEstimateAfterTheClick)
{
    WithPrefillData();
    ShowSummary();
    QTest::mouseClick(Summary()->Lodge(), Qt::LeftButton);
    EXPECT_TRUE(FieldChecked(2384));
    EXPECT_EQ(driver->Screen(), Summary()) << "the page changes once the click has returned";
    // Summary() and Screen() would also be equal if both were null; this rules that out.
    EXPECT_NE(Summary(), nullptr);
    driver->WaitForNewScreen();
    EXPECT_EQ(Global::PageIndex(), 8002);
}

TEST_F(ProgressiveSummaryTest, TheLodgmentButtonShowsOnlyWithPrefillAndNoRollover)
{
    ShowSummary();
    EXPECT_FALSE(Summary()->Lodge()->isVisible()) << "no pre-fill data";
    WithPrefillData();
    ChangeAttributeValueInPrefillNode(QStringLiteral("hasRolloverData"), true);
    Go(401);
    ShowSummary();
    EXPECT_FALSE(Summary()->Lodge()->isVisible()) << "rollover data";
}

TEST_F(ProgressiveSummaryTest, ClickingAnItemJumpsToItsPage)
{
    SetFieldChecked(2589);
    ShowSummary();
    // A page without a jump stays put.
    auto* noJump = new QTreeWidgetItem(Heading("Income"), QStringList({"Not a page"}));
    // The item belongs to the Income heading, its parent, and is deleted with it, so the test does
    // not free it. NoJumpPage takes the place of a page number.
    noJump->setData(scCaption, sirTag, TALPTaxReturnSummary::NoJumpPage);
    ClickText(noJump);
    // Page changes are delayed, so the page number alone would not prove that nothing is coming;
    // the idle timer does.
    EXPECT_FALSE(host->tChildNewScreenTimer->isActive());
    EXPECT_EQ(driver->Page(), 350);
    QTreeWidget* tree = Summary()->Tree();
    QTest::mouseMove(tree->viewport(), tree->visualItemRect(Heading("Income")).center());
    EXPECT_TRUE(Heading("Income")->font(scCaption).underline());
    EXPECT_TRUE(Heading("Income")->font(scIncome).underline());
    QTest::mouseMove(tree->viewport(), tree->visualItemRect(noJump).center());
    EXPECT_FALSE(noJump->font(scCaption).underline()) << "an item that never jumps";
    EXPECT_FALSE(Heading("Income")->font(scCaption).underline());

    ClickExpander(Heading("Deductions"));
    QTreeWidgetItem* advisory = Item("Pre-Lodgment Advisory " + EnDash + " Work related expenses");
    ASSERT_NE(advisory, nullptr);
    ClickText(advisory);
    EXPECT_TRUE(FieldChecked(2629));
    driver->WaitForNewScreen();
    EXPECT_EQ(Global::PageIndex(), 3502);
}

TEST_F(ProgressiveSummaryTest, NextGoesToTheIncomeSectionAndTheSummaryButtonComesBack)
{
    ShowSummary();
    ASSERT_NE(host->GetNavForm(), nullptr);
    EXPECT_FALSE(host->GetNavForm()->bSummary->isEnabled()) << "the summary is shown already";
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 401);
    // The navigation pane is asked for again and not kept from before, so the check holds for the
    // one in place after the page change.
    ASSERT_NE(host->GetNavForm(), nullptr);
    EXPECT_TRUE(host->GetNavForm()->bSummary->isEnabled()) << "back once the summary is gone";
}

// Makes a picture to look at: the check is that a file name came back, not what the picture shows.
// A salary, a negative amount and a review mark on interest are put into one return.
TEST_F(ProgressiveSummaryTest, APictureOfAFixtureReturn)
{
    WithPrefillData();
    SetFieldStr(39, QStringLiteral("Carpenter"));
    SetFieldLst(404, new QStringList({"Acme", "", "52000", "", "", "", "9000", "N", "", "N", "2", "", "", ""}));
    SetFieldVal(3022, 12345.67);
    SetFieldVal(2683, -1500);
    Go(401);
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(TTaxQuestion::interest));
    ShowSummary();
    const QString file = qarn::test::SaveScreenshot(&window, QStringLiteral("page_350"));
    EXPECT_FALSE(file.isEmpty());
}
