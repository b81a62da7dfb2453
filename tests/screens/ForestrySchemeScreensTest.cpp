// The forestry scheme income item as a user walks it: the interest page's lists and
// checks, the amounts of each participant type with the interest's income, the
// percentage rule, and the totals page.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

#include <utility>

namespace ForestrySchemeScreensTestUnit {

// These tests drive the forestry income pages as a user would, through the fixture's driver, and
// read the results from numbered fields, page numbers, focus and scripted dialogs. Most walks
// start at page 3002 through Interest(), go on to 3003 for an initial participant or 3004 for a
// subsequent one, and end on the totals page 3005. Tests that repeat the walk in a loop clear
// field 2461 first, so that one case's interest does not count in the next one's totals. A
// dialog's answer has to be queued before the step that raises it.
class ForestryTest : public ScreenFixtureUnit::ScreenTest {
protected:
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    // The interest page answered and left by Next.
    void Interest(const char* type, const char* cgt, const char* held)
    {
        Go(3002);
        TypeInto("NameOfFundTaxEdit", "Blue gum plantation");
        Choose("ParticipantTypeComboBox", QLatin1String(type));
        Choose("CGTEventOccurredComboBox", QLatin1String(cgt));
        // Chosen after the event question, because answering that one No empties and disables this
        // list.
        Choose("InterestHeldComboBox", QLatin1String(held));
        // Where Next leads depends on the participant type, so the page reached is left for the
        // caller to check.
        driver->Press("btnNext");
    }
};

} // namespace ForestrySchemeScreensTestUnit

using namespace ForestrySchemeScreensTestUnit;

TEST_F(ForestryTest, TheIncomeOfAnInterestFollowsItsAmounts)
{
    // For the subsequent cases, 3000 deductions less 500 receipts and 1000 proceeds leave 1500,
    // and 1000 + 1500 = 2500. Held at 25%, only 375 of the 1500 is added, giving 1375; a decrease
    // of 200 on 1000 is 20%, so 300 is added, giving 1300. With deductions of 1200 nothing is left
    // over (1200 - 500 - 1000 is below zero), and the expected 5000 is the proceeds plus the whole
    // 4000 market value.
    const struct {
        const char* name;
        const char* type;
        const char* held;
        std::vector<std::pair<const char*, const char*>> amounts;
        int total;      // field 2463 for initial, 2464 for subsequent
        double income;
    } cases[] = {
        {"initial, not held", "Initial participant", "No",
         {{"ThinningProceedsTaxEdit", "1000"}, {"MarketValueReductionTaxEdit", "5000"}}, 2463, 6000},
        {"initial, held", "Initial participant", "Yes",
         {{"ThinningProceedsTaxEdit", "1000"}, {"MarketValueTaxEdit", "800"}}, 2463, 1800},
        {"subsequent, not held", "Subsequent participant", "No",
         {{"ThinningProceedsTaxEdit", "1000"}, {"TotalDeductionsTaxEdit", "3000"}, {"IncidentalReceiptsTaxEdit", "500"},
          {"MarketValueTaxEdit", "4000"}}, 2464, 2500},
        {"subsequent, small deductions", "Subsequent participant", "No",
         {{"ThinningProceedsTaxEdit", "1000"}, {"TotalDeductionsTaxEdit", "1200"}, {"IncidentalReceiptsTaxEdit", "500"},
          {"MarketValueTaxEdit", "4000"}}, 2464, 5000},
        {"subsequent, held at 25%", "Subsequent participant", "Yes",
         {{"ThinningProceedsTaxEdit", "1000"}, {"TotalDeductionsTaxEdit", "3000"}, {"IncidentalReceiptsTaxEdit", "500"},
          {"MarketValueTaxEdit", "4000"}, {"MarketValueChangeTaxEdit", "25"}}, 2464, 1375},
        {"subsequent, held with a decrease", "Subsequent participant", "Yes",
         {{"ThinningProceedsTaxEdit", "1000"}, {"TotalDeductionsTaxEdit", "3000"}, {"IncidentalReceiptsTaxEdit", "500"},
          {"MarketValueTaxEdit", "4000"}, {"MarketValueDecreaseTaxEdit", "200"},
          {"MarketValueBeforeEventTaxEdit", "1000"}}, 2464, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearField(2461);
        Interest(c.type, "Yes", c.held);
        // The total field doubles as the mark of the participant type: 2463 goes with page 3003,
        // 2464 with 3004.
        ASSERT_EQ(driver->Page(), c.total == 2463 ? 3003 : 3004);
        for (const auto& [edit, text] : c.amounts)
            TypeInto(edit, QLatin1String(text));
        // Proceeds is the first amount typed, so focusing it again leaves the last edit and lets
        // its value count before the income is read.
        Edit("ThinningProceedsTaxEdit")->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(GetFieldVal(714), c.income);
        qarn::test::SaveScreenshot(&window, c.total == 2463 ? "page_3003" : "page_3004");
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 3005);
        EXPECT_EQ(GetFieldVal(c.total), c.income);
        // With a single interest entered, the overall total equals the total of its own type.
        EXPECT_EQ(GetFieldVal(2465), c.income);
    }
}

TEST_F(ForestryTest, APercentageAbove100BecomesTheWholeAndReplacesTheDecrease)
{
    Interest("Subsequent participant", "Yes", "Yes");
    TypeInto("MarketValueChangeTaxEdit", "150");
    // The percentage is corrected on leaving the edit, so focus has to move before the text is
    // read.
    Edit("ThinningProceedsTaxEdit")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Edit("MarketValueChangeTaxEdit")->text(), "100");
    EXPECT_FALSE(Edit("MarketValueDecreaseTaxEdit")->isEnabled());

    // A decrease above the value before the event is refused when left.
    TypeInto("MarketValueChangeTaxEdit", "0");
    // The percentage and the decrease exclude each other: a percentage of 100 disables the
    // decrease, and going back to 0 makes it available again.
    Edit("ThinningProceedsTaxEdit")->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(Edit("MarketValueDecreaseTaxEdit")->isEnabled());
    TypeInto("MarketValueBeforeEventTaxEdit", "1000");
    TypeInto("MarketValueDecreaseTaxEdit", "2000");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Edit("ThinningProceedsTaxEdit")->setFocus(Qt::OtherFocusReason);
    // Asserted, not just expected, because the next line indexes the first dialog.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("The decrease in market value of this forestry interest"));
    // Focus is read only after pending events have run, when it has to be back on the refused
    // edit.
    QCoreApplication::processEvents();
    EXPECT_EQ(FocusName(), "MarketValueDecreaseTaxEdit");
}

TEST_F(ForestryTest, TheInterestPageChecksItsDescriptionAndTheStillHeldList)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(3002);
    qarn::test::SaveScreenshot(&window, "page_3002");
    // The page is filled by hand here, since Interest() would type the description whose absence
    // is being tested.
    Choose("ParticipantTypeComboBox", "Initial participant");
    Choose("CGTEventOccurredComboBox", "Yes");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 3002);
    EXPECT_EQ(Texts(), QStringList{"You must enter a description for this interest."});

    // Answered Yes first so that there is a choice to lose when the event question turns to No.
    Choose("InterestHeldComboBox", "Yes");
    Choose("CGTEventOccurredComboBox", "No");
    auto* held = Named<TQarnComboBox>("InterestHeldComboBox");
    EXPECT_TRUE(held->Text().isEmpty());
    EXPECT_FALSE(held->isEnabled());
    // Still no description has been typed, yet with the event answered No the page is expected to
    // let Next through to 3003.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 3003);
}

TEST_F(ForestryTest, TheTotalsPageAndNoOnTheItemQuestion)
{
    Go(3005);
    qarn::test::SaveScreenshot(&window, "page_3005");
    const QString text = Named<TTextLbl>("lblQuestion")->GetPlainText();
    EXPECT_TRUE(text.contains("Total income amount: $0")) << text.toStdString();

    auto& dialogs = qarn::test::Dialogs();
    // Stored directly, so that there is an amount for the No button to keep or clear.
    SetFieldVal(2465, 100);
    // Declining the question keeps the amount and accepting it clears the field to null, not to
    // zero; both lead to page 2601. Declining has to come first, while there is still an amount to
    // keep.
    dialogs.Answer(mrNo);
    Go(3001);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2601);
    EXPECT_EQ(GetFieldVal(2465), 100);
    dialogs.Answer(mrYes);
    Go(3001);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2601);
    EXPECT_TRUE(IsNULL(2465));
}

TEST_F(ForestryTest, ADecreaseAboveTheValueBeforeTheEventStopsEveryWayOffThePage)
{
    const QString tooLarge = QStringLiteral("The decrease in market value of this forestry interest as a result of the "
                                            "CGT event must not be greater than the market value of this forestry "
                                            "interest just before the CGT event.");
    for (const auto& way : WaysOffThePage(3002)) {
        SCOPED_TRACE(way.way);
        ClearField(2461);
        Interest("Subsequent participant", "Yes", "Yes");
        ASSERT_EQ(driver->Page(), 3004);
        // Qt reports a focus widget only for the active window, and both the Tab keys and the
        // later focus check rely on it.
        QApplication::setActiveWindow(&window);
        const std::pair<const char*, const char*> amounts[] = {
            {"ThinningProceedsTaxEdit", "1000"}, {"TotalDeductionsTaxEdit", "3000"}, {"IncidentalReceiptsTaxEdit", "500"},
            {"MarketValueTaxEdit", "4000"}, {"MarketValueBeforeEventTaxEdit", "1000"}};
        for (const auto& [edit, text] : amounts) {
            TypeInto(edit, QLatin1String(text));
            // Tab leaves each edit as a user would, so these amounts are settled before the
            // decrease is typed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // This edit is not left here: the way off the page under test has to be what sets off the
        // check.
        TypeInto("MarketValueDecreaseTaxEdit", QStringLiteral("2000"));
        const int decreaseField = Edit("MarketValueDecreaseTaxEdit")->Tag();
        // Taken before the attempt to leave, to show that a refusal does not alter the stored
        // decrease.
        const double stored = GetFieldVal(decreaseField);
        // Drops earlier dialogs so that the count below covers this way off alone.
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        way.leave();
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), 3004);
        // The worksheet's own rule stops the file commands first; either way one message.
        ASSERT_EQ(Texts().size(), 1);
        if (Texts().first() != QStringLiteral("You must complete this section before closing.") &&
            Texts().first() != QStringLiteral("You must complete this section before saving."))
            EXPECT_EQ(Texts().first(), tooLarge);
        EXPECT_EQ(QApplication::focusWidget(), Edit("MarketValueDecreaseTaxEdit"));
        EXPECT_EQ(GetFieldVal(decreaseField), stored);
        // Mended, the page is left as the user goes on.
        qarn::test::Dialogs().Reset();
        // 200 is within the 1000 before the event, so Next has to pass with no message at all.
        TypeInto("MarketValueDecreaseTaxEdit", QStringLiteral("200"));
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 3005);
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    }
}

// The amount pages' check works out the totals over every interest: the interest the page
// shows stays whole however often the check runs before the page is left (each way off
// the page runs it, a refused one included).
TEST_F(ForestryTest, AnInterestCheckedTwiceKeepsItsAnswers)
{
    const struct {
        const char* type;
        std::vector<std::pair<const char*, const char*>> amounts;
        int total;
        double income;
    } cases[] = {
        {"Initial participant", {{"ThinningProceedsTaxEdit", "1000"}, {"MarketValueReductionTaxEdit", "5000"}}, 2463, 6000},
        {"Subsequent participant",
         {{"ThinningProceedsTaxEdit", "1000"}, {"TotalDeductionsTaxEdit", "3000"}, {"IncidentalReceiptsTaxEdit", "500"},
          {"MarketValueTaxEdit", "4000"}}, 2464, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ClearField(2461);
        Interest(c.type, "Yes", "No");
        for (const auto& [edit, text] : c.amounts)
            TypeInto(edit, QLatin1String(text));
        Edit("ThinningProceedsTaxEdit")->setFocus(Qt::OtherFocusReason);
        // The first run of the check, called directly; Next then runs it again on the same
        // interest.
        EXPECT_TRUE(host->IsChildDialogValid());
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 3005);
        // Had the second run counted the interest twice or damaged it, this total would differ
        // from the single income.
        EXPECT_EQ(GetFieldVal(c.total), c.income);

        // The interest shown again from the list holds its answers.
        host->SelectItem(nullptr, 3002);
        QApplication::processEvents();
        ASSERT_EQ(driver->Page(), 3002);
        // The interest just entered: the last above "** Create new worksheet **".
        QListWidget* list = host->GetWSNavForm()->WorkSheetsListBox;
        // Guards the index below: with fewer than two rows, count - 2 would be negative.
        ASSERT_GE(list->count(), 2);
        QListWidgetItem* interest = list->item(list->count() - 2);
        // Item views take mouse events on their viewport, and visualItemRect gives its rectangle
        // in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(interest).center());
        QApplication::processEvents();
        EXPECT_EQ(Named<TQarnComboBox>("ParticipantTypeComboBox")->Text(), QLatin1String(c.type));
        EXPECT_EQ(Named<TQarnComboBox>("CGTEventOccurredComboBox")->Text(), "Yes");
        EXPECT_EQ(Named<TQarnComboBox>("InterestHeldComboBox")->Text(), "No");
        // The income has to come back with the reselected interest, not only its three list
        // answers.
        EXPECT_EQ(GetFieldVal(714), c.income);
    }
}
