// The deferred business loss item as a user walks it: the entry routing, the activity
// page's checks, the test chain and what each branch clears, the ruling page, the
// summary grid with the lodged slots, and the split of the deferred totals.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "Morvik/MorvikInterfaces.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/IndustryCodes.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace DeferredLossScreensTestUnit {

// The worksheet kind that the calls to CreateWorksheet and FreeWorksheet below pass. The two calls
// must name the same kind and number.
constexpr int Kind = 6;
// The page where the item is finished: after No at the entry question, after a summary with
// nothing to split, and after a split that adds up.
constexpr int Question19 = 1901;

// Each test first puts fields or worksheets into the store, then opens a page with Go and presses
// buttons through the driver. What a page saved to an activity is read back with Stored, because
// those fields belong to a numbered worksheet and not to the return as a whole.
class DeferredLossTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // The text is read from the industry list itself, so a test gets a description the combo box
    // holds without depending on its wording. The list is initialised first, since at() needs the
    // entry to exist.
    static QString ListDescription(int index)
    {
        InitialiseItemsBusinessAct();
        return ItemsBusinessAct().at(index).Description;
    }
    // One activity as a test writes it down. An amount of 0 means that the field is left empty,
    // and ticked names the check fields to set by number. The braces at a call keep the list's
    // array alive only until that call ends, so Worksheet reads it at once and a copy must not be
    // kept.
    struct TActivity {
        QString description;
        bool partnership;
        double pp, npp, foreign;
        std::initializer_list<int> ticked;
    };
    // Fills one numbered activity without going through the pages. The type is held in two boxes,
    // 711 for a partnership and 712 for a sole trader, and exactly one of them is ticked here.
    static void Worksheet(int number, const TActivity& a)
    {
        CreateWorksheet(Kind, number);
        SetFieldStr(710, a.description);
        SetFieldChecked(a.partnership ? 711 : 712);
        // Writing a 0 would make it an entered zero, which is not the same as an empty field. A
        // test that needs an entered zero must set it itself.
        if (a.pp != 0)
            SetFieldVal(728, a.pp);
        if (a.npp != 0)
            SetFieldVal(729, a.npp);
        if (a.foreign != 0)
            SetFieldVal(731, a.foreign);
        for (int box : a.ticked)
            SetFieldChecked(box);
        FreeWorksheet(Kind, number);
    }
    // Opens the activity, copies the text out and closes it again before returning. It relies on
    // CreateWorksheet keeping the values of a number that already exists. A field without a value
    // compares equal to QString(), and a ticked box reads "X".
    static QString Stored(int number, int field)
    {
        CreateWorksheet(Kind, number);
        const QString text = GetFieldAll(field);
        FreeWorksheet(Kind, number);
        return text;
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
};

} // namespace DeferredLossScreensTestUnit

using namespace DeferredLossScreensTestUnit;

// The page after Yes depends on which income field holds an amount. With none it is 1802, with
// 285, 286 or 2827 it is 1803, and with 146 or 151 it is 1804. The rows share one store, so each
// row clears the whole group before it sets its own field.
TEST_F(DeferredLossTest, YesOnTheItemQuestionRoutesByTheIncomeItemsEntered)
{
    const struct {
        int field;
        int page;
    } cases[] = {{0, 1802}, {285, 1803}, {286, 1803}, {2827, 1803}, {146, 1804}, {151, 1804}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.field);
        // Business income is entered (285, 286): the net results 163 and 164 are its totals.
        for (int field : {146, 151, 387, 163, 164, 285, 286, 2634, 2827})
            ClearField(field);
        // Field 0 stands for the row with no income at all.
        if (row.field)
            SetFieldVal(row.field, 100);
        Go(1801);
        driver->Press("btnYes");
        EXPECT_EQ(driver->Page(), row.page);
    }
    // The last row leaves 1804 on the screen, which is why the picture is taken here.
    qarn::test::SaveScreenshot(&window, "page_1804");
    // Item 15 alone: the sole trader note leads to the activity page.
    for (int field : {146, 151, 286})
        ClearField(field);
    // With 151 gone and 285 set, Yes leads to 1803 and Next from there to 1805.
    SetFieldVal(285, 100);
    Go(1801);
    driver->Press("btnYes");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1805);
}

// Refusing the confirmation keeps the amounts but does not hold the user on the page. Both answers
// lead on, and only Yes empties 383 and 2939.
TEST_F(DeferredLossTest, NoClearsTheItemOnlyWhenConfirmedAndGoesToQuestion19EitherWay)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldVal(383, 500);
    SetFieldVal(2939, 20);
    // An answer is queued before the button is pressed, because the box opens and closes inside
    // Press.
    dialogs.Answer(mrNo);
    Go(1801);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), Question19);
    EXPECT_EQ(GetFieldVal(383), 500);
    dialogs.Answer(mrYes);
    Go(1801);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), Question19);
    EXPECT_TRUE(IsNULL(383));
    EXPECT_TRUE(IsNULL(2939));
    // Nothing resets the dialogs between the two visits, so this counts one confirmation for each
    // press of No.
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

// Three visits: an empty page passes in silence, an unlisted description is refused as if there
// were none, and a described partnership without an amount is refused with the focus on the amount
// to fill.
TEST_F(DeferredLossTest, TheActivityPageChecksWhatIsTyped)
{
    auto& dialogs = qarn::test::Dialogs();
    // Nothing entered: on to the next-activity question.
    Go(1805);
    qarn::test::SaveScreenshot(&window, "page_1805");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1815);
    EXPECT_TRUE(dialogs.Shown().empty());

    // A typed description the list does not hold, a type and a PP loss.
    Go(1805);
    auto* description = Named<TQarnComboBox>("ComboBox1");
    description->setFocus(Qt::OtherFocusReason);
    // Keystrokes are used instead of Choose because the text is in no list entry. The type and the
    // amount are then filled in properly, so that the description is the only thing left to
    // refuse.
    QTest::keyClicks(description, "Zzqx not an industry");
    Choose("cmbType", "Sole trader");
    TypeInto("edtPPLossAmt", "500");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1805);
    EXPECT_EQ(Texts(), QStringList{"Business activity description must be present."});
    EXPECT_EQ(dialogs.Shown().back().type, mtError);

    // A chosen description, a partnership and no loss amount.
    dialogs.Reset();
    Go(1805);
    Choose("ComboBox1", ListDescription(0));
    Choose("cmbType", "Partnership");
    // Both amounts are emptied, since either one could satisfy the check. The focus then goes to
    // the PP box, the first of the two.
    TypeInto("edtPPLossAmt", "");
    TypeInto("edtNPPLossAmt", "");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1805);
    EXPECT_EQ(Texts(), QStringList{"Details entered are incomplete.  Complete the loss amount."});
    EXPECT_EQ(FocusName(), "edtPPLossAmt");
}

// The activity page reads an empty amount and a typed 0 alike, as 0, in every test of
// one amount. The cases run on one activity in this order: the refused ones leave their
// boxes empty again, the passing ones store the activity.
TEST_F(DeferredLossTest, EveryTestOfOneAmountReadsATypedZeroAsZero)
{
    auto& dialogs = qarn::test::Dialogs();
    // This message is for an activity with no description at all. Unlisted text in the box gets
    // the other message, tested above.
    const QString noWorksheet =
        QStringLiteral("You must select a current worksheet or enter a description for business activity.");
    const QString noAmount = QStringLiteral("Details entered are incomplete.  Complete the loss amount.");
    // All the amount boxes of the page. Each row types into every one of them, so no amount can be
    // left over from the row before.
    const char* const boxes[] = {"edtPPLossAmt", "edtNPPLossAmt", "TaxEdit1", "edtForeignLoss"};
    // An empty refusal means that no box may appear, and page is where Next must end. A lone zero
    // with no description and no type counts as an untouched page and goes to 1815. The same zero
    // beside a chosen type is refused, because the type shows that an activity was begun.
    const struct {
        const char* name;
        bool described;
        const char* type;
        std::vector<std::pair<const char*, const char*>> typed;
        QString refusal;
        int page;
    } cases[] = {
        {"nothing else, NPP 0", false, "", {{"edtNPPLossAmt", "0"}}, {}, 1815},
        {"nothing else, foreign 0", false, "", {{"edtForeignLoss", "0"}}, {}, 1815},
        {"nothing else, prior year 0", false, "", {{"TaxEdit1", "0"}}, {}, 1815},
        {"a type, PP 0", false, "Sole trader", {{"edtPPLossAmt", "0"}}, noWorksheet, 1805},
        {"described, PP 0 and NPP 0", true, "Partnership", {{"edtPPLossAmt", "0"}, {"edtNPPLossAmt", "0"}}, noAmount,
         1805},
        {"described, NPP 0", true, "Sole trader", {{"edtNPPLossAmt", "0"}}, noAmount, 1805},
        {"described, PP 100, foreign 0", true, "Partnership", {{"edtPPLossAmt", "100"}, {"edtForeignLoss", "0"}}, {},
         1806},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Reset();
        // The driver does not exist before the first Go, so it is tested first. A refused row
        // stays on 1805 and is not reopened, which carries its type and description into the next
        // row.
        if (driver == nullptr || driver->Page() != 1805)
            Go(1805);
        // A row without a description does not clear an earlier one. The undescribed rows
        // therefore have to come before the described ones.
        if (c.described)
            Choose("ComboBox1", ListDescription(0));
        if (*c.type)
            Choose("cmbType", QString::fromLatin1(c.type));
        // A box the row does not mention gets an empty text, which wipes what it held.
        for (const char* box : boxes) {
            QString text;
            for (const auto& [typedBox, typedText] : c.typed)
                if (QByteArray(box) == typedBox)
                    text = QString::fromLatin1(typedText);
            TypeInto(box, text);
        }
        if (!c.refusal.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), c.page);
        EXPECT_EQ(Texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        // Only a refused row is still on 1805. Its typed zeros are taken out here, so the next row
        // starts with empty amounts.
        if (driver->Page() == 1805)
            for (const auto& [typedBox, typedText] : c.typed)
                TypeInto(typedBox, QString());
    }
}

// A control's tag is the number of the field it edits. cmbType has tag 0 because its choice is
// kept in two boxes, 711 and 712, and so fits no single field.
TEST_F(DeferredLossTest, TheActivityPageBindsItsNamedControls)
{
    Go(1805);
    const struct {
        const char* name;
        int tag;
    } controls[] = {{"ComboBox1", 710}, {"edtPPLossAmt", 728}, {"edtNPPLossAmt", 729}, {"TaxEdit1", 725},
                    {"edtForeignLoss", 731}, {"cmbType", 0}};
    for (const auto& c : controls) {
        QWidget* control = Named<QWidget>(c.name);
        // ControlTag is given this pointer, so a control that was not found has to end the test
        // here.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(ControlTag(control), c.tag) << c.name;
    }
}

TEST_F(DeferredLossTest, TheTestPagesOpenWithTheActivityDescription)
{
    // An exception and a test ticked, so that pages 1809 and 1811 may be left.
    Worksheet(1, {ListDescription(0), false, 100, 0, 0, {714, 716}});
    for (int page : {1806, 1807, 1808, 1809, 1810, 1811, 1812, 1814}) {
        SCOPED_TRACE(page);
        Go(page);
        auto* line = Named<TTextLbl>("TextLbl1");
        ASSERT_NE(line, nullptr);
        // simplified() folds line breaks and runs of spaces in the label, so only the words are
        // compared.
        EXPECT_EQ(line->GetPlainText().simplified(), QStringLiteral("Business activity: ") + ListDescription(0));
        // A label only: these pages bind nothing of the activity.
        EXPECT_EQ(Named<TTaxEdit>("edtBusinessActivity"), nullptr);
    }
    // The ruling page shows it in its read-only edit.
    Go(1813);
    // This is the control the loop above showed to be absent from the other pages.
    auto* activity = Edit("edtBusinessActivity");
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->text(), ListDescription(0));
    EXPECT_TRUE(activity->isReadOnly());
}

TEST_F(DeferredLossTest, AForeignLossWithNothingAtItem20AsksOnceThenPassesAndSoleTraderClearsPassiveInvestment)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(1805);
    // Ticked after Go, while the page has the activity open. Saving the activity as a sole trader
    // has to remove it, as the check of 723 below shows.
    SetFieldChecked(723);
    Choose("ComboBox1", ListDescription(1));
    Choose("cmbType", "Sole trader");
    TypeInto("edtNPPLossAmt", "900");
    TypeInto("edtForeignLoss", "100");
    // No means that the user wants to correct the entry, so the page stays and puts the focus on
    // the foreign loss.
    dialogs.Answer(mrNo);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1805);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("You have entered an amount for foreign business loss included in "
                                                   "the total amount of loss, and no other"));
    EXPECT_EQ(FocusName(), "edtForeignLoss");
    // Asked once per visit: the second Next passes without a box.
    driver->Press("btnNext");
    // A sole trader goes on to 1808, while the partnership further down goes to 1806.
    EXPECT_EQ(driver->Page(), 1808);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(Stored(1, 723), QString());
    EXPECT_EQ(Stored(1, 712), "X");

    // Yes on the first ask passes at once.
    dialogs.Reset();
    // Opening the page again starts a new visit, so the question is asked again although it was
    // already put once.
    Go(1805);
    Choose("ComboBox1", ListDescription(2));
    Choose("cmbType", "Partnership");
    TypeInto("edtPPLossAmt", "50");
    TypeInto("edtForeignLoss", "100");
    dialogs.Answer(mrYes);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1806);
}

// Walks two branches of one partnership activity. Yes on 1806 ticks 723 and drops the ruling type.
// No on 1810 and again on 1812 ends with 721 ticked and with 716, 717 and 720 empty, so the
// activity does not keep answers from two branches.
TEST_F(DeferredLossTest, EachTestPageClearsTheBranchNotTaken)
{
    Worksheet(1, {ListDescription(0), true, 100, 0, 0, {716, 717, 720}});
    // TActivity carries only amounts and boxes, so the ruling type is written by opening the
    // activity a second time.
    CreateWorksheet(Kind, 1);
    SetFieldStr(724, "PR");
    FreeWorksheet(Kind, 1);
    Go(1806);
    qarn::test::SaveScreenshot(&window, "page_1806");
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 1807);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1815);
    EXPECT_EQ(Stored(1, 723), "X");
    EXPECT_EQ(Stored(1, 724), QString());

    Go(1810);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1812);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1814);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1815);
    EXPECT_EQ(Stored(1, 716), QString());
    EXPECT_EQ(Stored(1, 717), QString());
    EXPECT_EQ(Stored(1, 720), QString());
    EXPECT_EQ(Stored(1, 721), "X");
}

// With no activity in the store, page 1811 has nothing to insist on and Next goes on to the
// summary, 1816. On 1815, Yes loops back to 1805 for another activity and No ends the loop.
TEST_F(DeferredLossTest, TheTestPagesWithoutADescriptionLetNextThroughAndTheLoopEndsAtTheReview)
{
    Go(1811);
    qarn::test::SaveScreenshot(&window, "page_1811");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1816);

    // A passed business activity test with the income tests not reviewed.
    Worksheet(1, {ListDescription(0), false, 100, 0, 0, {716}});
    Go(1815);
    driver->Press("btnNo");
    // With 716 ticked, No goes to 1818 and not straight to the summary.
    EXPECT_EQ(driver->Page(), 1818);
    Go(1815);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 1805);
}

TEST_F(DeferredLossTest, TheTestBoxesExcludeEachOther)
{
    Worksheet(1, {ListDescription(0), false, 100, 0, 0, {}});
    Go(1811);
    // click() is used instead of setting the field, because the exclusion has to come from the
    // box's own handling of a click. Ticking T3 must take T1 off again, and leaving the page then
    // stores 718.
    Named<TTaxCheckBox>("CheckBoxT1")->click();
    Named<TTaxCheckBox>("CheckBoxT3")->click();
    EXPECT_FALSE(Named<TTaxCheckBox>("CheckBoxT1")->isChecked());
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1815);
    EXPECT_EQ(Stored(1, 718), "X");
    // A description and no box: refused.
    auto& dialogs = qarn::test::Dialogs();
    // The activity has a description, so this page demands a box before it lets Next through.
    // Without a description such a page would let the user pass.
    Go(1809);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1809);
    EXPECT_EQ(Texts(), QStringList{"Type of exemption business activity must be present."});
}

// AN needs only a number, PR needs a year and a number, and with no type all three are asked for.
// The message names just the parts that apply: PR with 2010 and no number asks for year and
// number, while AN with no number asks for the number alone.
TEST_F(DeferredLossTest, TheRulingPageChecksTypeYearAndNumber)
{
    Worksheet(1, {ListDescription(0), false, 100, 0, 0, {}});
    auto& dialogs = qarn::test::Dialogs();
    const struct {
        const char* type;
        const char* year;
        const char* number;
        const char* message; // nullptr: passes
    } cases[] = {
        {"AN", "", "123", nullptr},
        {"PR", "2010", "", "Enter the year and number of the product ruling."},
        {"", "", "", "Enter type, year and number of product or private ruling."},
        {"AN", "", "", "Enter the number of the private ruling."},
        {"PR", "2010", "40B", nullptr},
    };
    for (const auto& row : cases) {
        // A passing row has no message, so its number identifies it in a failure.
        SCOPED_TRACE(row.message ? row.message : row.number);
        dialogs.Reset();
        Go(1813);
        // The type is chosen before the year, because the type decides whether the year list can
        // be used at all.
        Choose("cbxType", QLatin1String(row.type));
        Choose("cbxYear", QLatin1String(row.year));
        TypeInto("edtPrRulingNumber", QLatin1String(row.number));
        if (row.message)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.message) {
            EXPECT_EQ(driver->Page(), 1813);
            EXPECT_EQ(Texts(), QStringList{QLatin1String(row.message)});
        } else {
            EXPECT_EQ(driver->Page(), 1815);
            // Leaving the page with a complete ruling also ticks 720, the box the summary later
            // reads as a ruling.
            EXPECT_EQ(Stored(1, 720), "X");
        }
    }
    // A year with a private ruling: the list has one, so it is set behind the type.
    dialogs.Reset();
    Go(1813);
    qarn::test::SaveScreenshot(&window, "page_1813");
    auto* year = Named<TQarnComboBox>("cbxYear");
    EXPECT_EQ(year->count(), 19);
    // The last entry is a single space, not an empty text, so a comparison with an empty string
    // would not match it.
    EXPECT_EQ(year->itemText(18), " ");
    Choose("cbxType", "PR");
    Choose("cbxYear", "2003");
    // Changing from PR to AN has to empty the year already chosen and lock the list, or 2003 would
    // stay with a ruling that has no year.
    Choose("cbxType", "AN");
    EXPECT_TRUE(year->Text().isEmpty());
    EXPECT_FALSE(year->isEnabled());
}

// 724 holds the ruling type and 727 the year. The year is text here, while the summary also writes
// it as a number to 2089.
TEST_F(DeferredLossTest, TheRulingPageHoldsTypeAndYearAsLongTexts)
{
    Worksheet(1, {ListDescription(0), false, 100, 0, 0, {}});
    Go(1813);
    for (const int field : {724, 727})
        EXPECT_EQ(FieldType(field), dtString) << field;
}

TEST_F(DeferredLossTest, TheRulingHintFollowsTheFocusedField)
{
    Worksheet(1, {ListDescription(0), false, 100, 0, 0, {}});
    Go(1813);
    auto* hint = Named<QWidget>("lblHint");
    // The hint is hidden until a type is chosen, which is checked right after.
    EXPECT_FALSE(hint->isVisible());
    Choose("cbxType", "PR");
    EXPECT_TRUE(hint->isVisible());
    // F8 explains the field that has the focus, so the focus goes to the number before the key is
    // sent.
    Edit("edtPrRulingNumber")->setFocus(Qt::OtherFocusReason);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    QTest::keyClick(Edit("edtPrRulingNumber"), Qt::Key_F8);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("Enter the number of your ruling. For example, for ruling PR2003/40B"));
}

// The activities are sorted by loss, and the three largest fill the slots at 227, 233 and 239, six
// fields apart. Losses of 100, 400, 300 and 200 put activity 2 first, then 3, then 4, and activity
// 1 appears only in the grid.
TEST_F(DeferredLossTest, TheSummaryKeepsTheLargestLossesFirstAndFillsThreeSlots)
{
    const double losses[] = {100, 400, 300, 200};
    // The foreign amounts run the other way: sorting by them would give the order 1, 4, 3, 2, so a
    // wrong sort key cannot pass.
    const double foreign[] = {90, 10, 50, 70};
    for (int i = 0; i < 4; ++i)
        Worksheet(i + 1, {ListDescription(i), true, losses[i], 0, foreign[i], {721}});
    Go(1816);
    qarn::test::SaveScreenshot(&window, "page_1816");
    auto* grid = Named<QarnGrid>("XGrid1");
    ASSERT_EQ(grid->RowCount(), 4);
    const double expected[] = {400, 300, 200, 100};
    // Data rows count from 1, hence row - 1 for the array.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(grid->GetCell(13, row).toDouble(), expected[row - 1]) << row;
    EXPECT_EQ(GetFieldStr(227), ListDescription(1));
    EXPECT_EQ(GetFieldStr(233), ListDescription(2));
    EXPECT_EQ(GetFieldStr(239), ListDescription(3));
    EXPECT_EQ(GetFieldVal(1339), 400);
    EXPECT_EQ(GetFieldVal(1341), 200);
    EXPECT_EQ(GetFieldStr(228), "P");
    EXPECT_EQ(GetFieldStr(229), "8");
    int code = 0;
    // The lookup must succeed first, or the next lines would compare the slot with the initial 0.
    ASSERT_TRUE(IndustryCodeOfDescription(ListDescription(1), code));
    EXPECT_EQ(GetFieldNum(231), code);
    // The same code as text, padded to five digits: a code of 123 would read "00123" here but 123
    // in 231.
    EXPECT_EQ(GetFieldStr(2129), QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0')));
    // The total takes in all four losses, 400 + 300 + 200 + 100, including the one that got no
    // slot.
    EXPECT_EQ(GetFieldVal(383), 1000);
    EXPECT_EQ(GetFieldNum(2088), 0);

    // The grid refuses Delete.
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(Texts(), QStringList{"Row deletion not allowed on this grid"});
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(DeferredLossTest, TheSummaryTypesOfLossRulingsAndUnknownDescriptions)
{
    // Both 716 and 721 are ticked. The passed test wins: the type of loss is "1" and not "8", and
    // 391 stays empty because the 300 is not deferred.
    Worksheet(1, {ListDescription(0), false, 300, 0, 0, {716, 721}});
    Worksheet(2, {"Not a listed activity", true, 200, 0, 0, {720}});
    // The ruling is stored in three parts. The summary joins them to "PR2010/40B" for 2095 and for
    // the grid, and also keeps the year and the number apart in 2089 and 2092. With a loss of 200
    // this activity takes the second slot.
    CreateWorksheet(Kind, 2);
    SetFieldStr(724, "PR");
    SetFieldStr(727, "2010");
    SetFieldStr(726, "40B");
    FreeWorksheet(Kind, 2);
    Go(1816);
    EXPECT_EQ(GetFieldStr(229), "1");
    EXPECT_EQ(GetFieldStr(228), "S");
    EXPECT_TRUE(IsNULL(391));
    EXPECT_EQ(GetFieldStr(235), "5");
    EXPECT_EQ(GetFieldStr(2095), "PR2010/40B");
    EXPECT_EQ(GetFieldNum(2089), 2010);
    EXPECT_EQ(GetFieldStr(2092), "40B");
    EXPECT_EQ(Named<QarnGrid>("XGrid1")->GetCell(12, 2), "PR2010/40B");
    // No code is taken from a neighbouring entry.
    EXPECT_TRUE(IsNULL(2135));
    EXPECT_TRUE(IsNULL(237));
    // Nothing deferred: Next skips both splits.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), Question19);
}

TEST_F(DeferredLossTest, AZeroDeferredPartnershipLossIsAnEnteredZeroAndSkipsTheSplit)
{
    Worksheet(1, {ListDescription(0), true, 0, 0, 0, {721}});
    // An old split amount. It has to go when the split page is skipped, because no total is left
    // for it to divide.
    SetFieldVal(2934, 5);
    Go(1816);
    // The two checks belong together: the field must hold something, and what it holds is 0.
    // Worksheet wrote no amount for this activity, so the entered zero comes from the summary.
    EXPECT_FALSE(IsNULL(383));
    EXPECT_EQ(GetFieldVal(383, true), 0);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), Question19);
    EXPECT_TRUE(IsNULL(2934));
}

// The split has to divide 1000. 500 + 300 + 100 is 900 and is refused, and 500 + 300 + 200 passes.
// With the third box empty the user is told that an amount is lacking, not that the sum of 800 is
// wrong.
TEST_F(DeferredLossTest, TheSplitMustBeCompleteAndAddUpToTheTotal)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldVal(383, 1000);
    const struct {
        const char* investing;
        const char* rental;
        const char* other;
        const char* startsWith; // nullptr: passes
    } cases[] = {
        {"500", "300", "100", "The total of \u2018deferred loss amount"},
        {"500", "300", "", "All amounts for \u2018deferred loss amount"},
        {"500", "300", "200", nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.other);
        dialogs.Reset();
        Go(1817);
        TypeInto("edtLossFromInvesting", QLatin1String(row.investing));
        TypeInto("edtLossFromRental", QLatin1String(row.rental));
        TypeInto("edtOtherLossAmount", QLatin1String(row.other));
        if (row.startsWith)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.startsWith) {
            EXPECT_EQ(driver->Page(), 1817);
            ASSERT_EQ(dialogs.Shown().size(), 1u);
            EXPECT_TRUE(dialogs.Shown()[0].text.startsWith(QString::fromUtf8(row.startsWith)))
                << dialogs.Shown()[0].text.toStdString();
            // A full row checks the end of the message, which names the total to match. The row
            // with an empty box checks instead that the focus went to that box.
            if (*row.other)
                EXPECT_TRUE(dialogs.Shown()[0].text.endsWith(
                    QString::fromUtf8("must equal \u2018Your share of net deferred losses from partnership activities\u2019.")));
            else {
                EXPECT_EQ(FocusName(), "edtOtherLossAmount");
            }
        } else {
            EXPECT_EQ(driver->Page(), Question19);
        }
    }
    qarn::test::SaveScreenshot(&window, "page_1817");
}
