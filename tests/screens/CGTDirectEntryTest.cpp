// Page 2123 as a user meets it: the worksheet's calculations as the inputs are left, the
// leave check in its order, storing before the check, the tabs' one-method rule and the
// managed-fund gains.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace CGTDirectEntryTestUnit {

// The numbers name controls on the page by their field. The exemption question exists twice, once
// on each tab, with its own Yes and No.
constexpr int Page = 2123;
constexpr int LabelA = 2991, LabelH = 2992, LabelV = 2993;
constexpr int LabelYes = 2954, LabelNo = 2955;
constexpr int WorksheetYes = 2979, WorksheetNo = 2980;
constexpr int PriorLosses = 2643, CurrentLosses = 2644;
constexpr int DiscountGains = 2647, DiscountLosses = 2648;
constexpr int IndexedLosses = 2652, OtherLosses = 2656;

const QString QuestionIncomplete = QStringLiteral(
    "The question 'Have you applied an exemption or rollover?' must be completed. If you have not applied an "
    "exemption or rollover select No.");

class CGTDirectEntryTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    TTaxTabControl* Tabs() const { return Named<TTaxTabControl>("tabEntryMethod"); }
    QString Shown(const char* name) const { return Edit(name)->text(); }
    // Neither resets the dialogs nor queues an answer, so a test that expects a box has to do both
    // beforehand.
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    // The worksheet tab chosen on an empty page, the question answered No.
    void OpenWorksheet()
    {
        // The tab is changed with no answer queued, so the label tab must hold no data at this
        // point; otherwise the switch would ask first.
        Go(Page);
        Tabs()->setCurrentIndex(1);
        // Tick is a click and would take an existing tick away, so it is used here only while No
        // is still blank.
        if (!driver->ControlAs<TTaxCheckBox>(WorksheetNo)->isChecked())
            Tick(WorksheetNo);
    }
    static void AddFund(double netGains, double currentGains)
    {
        // Numbers the new worksheet one past the existing count, so each call adds a fund instead
        // of writing over an earlier one.
        const int number = WorkSheetRecCount(799) + 1;
        CreateWorksheet(799, number);
        SetFieldStr(739, QStringLiteral("Fund %1").arg(number));
        SetFieldVal(716, netGains);
        SetFieldVal(717, currentGains);
        FreeWorksheet(799, number);
    }
};

} // namespace CGTDirectEntryTestUnit

using namespace CGTDirectEntryTestUnit;

TEST_F(CGTDirectEntryTest, TheWorksheetWorksOutTheLabelsAsItsInputsAreLeft)
{
    // Half of 1001 is 500.5 and goes down to 500, while half of 1003 is 501.5 and goes up to 502,
    // so both leave a net gain of 501. In the third row 200 of losses uses up the gain of 200: the
    // discount and the net amount are blank, but the label shows 0 and EnteredZero is stored,
    // which keeps a calculated zero apart from an empty page.
    const struct {
        const char* name;
        const char* prior;
        const char* discount;
        const char* applied;
        const char *discountShown, *netShown, *labelA;
        double stored; // field 1578 once left
    } cases[] = {
        {"1,001: the half goes to the even dollar", "", "1001", "", "500", "501", "501", 501},
        {"1,003", "", "1003", "", "502", "501", "501", 501},
        {"losses use up the gain", "200", "200", "200", "", "", "0", EnteredZero},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OpenWorksheet();
        Enter(PriorLosses, row.prior);
        Enter(DiscountGains, row.discount);
        Enter(DiscountLosses, row.applied);
        EXPECT_EQ(Shown("edDiscountOtherDiscount"), row.discountShown);
        EXPECT_EQ(Shown("edDiscountOtherNetCapital"), row.netShown);
        EXPECT_EQ(Shown("edLabelNetCapital"), row.labelA);
        // The total label shows the gain as typed, before losses and discount.
        EXPECT_EQ(Shown("edLabelTotalCapital"), row.discount);
        Next();
        EXPECT_EQ(driver->Page(), 2201) << Texts().join(" | ").toStdString();
        EXPECT_EQ(GetFieldVal(1578), row.stored);
        EXPECT_EQ(GetFieldVal(1579), QString::fromLatin1(row.discount).toDouble());
        // The No given on the worksheet tab is checked in the fields outside the page, where Yes
        // must be clear and No set.
        EXPECT_FALSE(FieldChecked(2952));
        EXPECT_TRUE(FieldChecked(2981));
    }
}

TEST_F(CGTDirectEntryTest, AnEmptyPageShowsNothingAndStoresZeros)
{
    // Old amounts that the empty page must replace with zeros; unset fields would let the test
    // pass without any writing.
    for (int field : {1578, 1579, 175})
        SetFieldVal(field, 900);
    Go(Page);
    qarn::test::SaveScreenshot(&window, "page_2123");
    // With no input the results stay blank rather than showing 0, which is reserved for a gain
    // used up by losses.
    for (const char* name : {"edCapOtherTotal", "edDiscountOtherNet", "edDiscountOtherDiscount",
                             "edDiscountOtherNetCapital", "edIndexOtherNetCapital", "edOtherOtherNetCapital",
                             "edTotalCapital", "edTotalLosses", "edTotalNetCapital", "edBalanceOther",
                             "edLabelNetCapital", "edLabelTotalCapital", "edLabelCapitalLosses"})
        EXPECT_TRUE(Shown(name).isEmpty()) << name;
    EXPECT_EQ(Edit("edCapOtherTotal")->BackGroundColor(), 0xFFD3D3D3u);
    // Leaving an empty page raises no question, although the exemption was not answered.
    Next();
    EXPECT_EQ(driver->Page(), 2201);
    for (int field : {1578, 1579, 175})
        EXPECT_EQ(GetFieldVal(field), 0) << field;
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(CGTDirectEntryTest, TheLeaveCheckRefusesInItsOrderWithTheLabelsAlreadyStored)
{
    // The worksheet, corrected step by step.
    OpenWorksheet();
    Enter(PriorLosses, "100");
    Enter(CurrentLosses, "50");
    Enter(DiscountGains, "400");
    qarn::test::SaveScreenshot(&window, "page_2123_worksheet");
    // Current losses stay at 50 and the gain at 400. First, 100 of the 150 available is applied
    // while gain remains. Then 300 is more than 150; the entry is emptied and the label returns to
    // half of 400, which is 200. Last, 500 + 50 = 550 covers the 450 applied, but the gain of 400
    // does not.
    const struct {
        const char* name;
        const char *prior, *applied;
        const char* message;
        bool appliedEmptied;
        const char* labelAAfter; // the labels worked out again; nullptr: left as they were
    } worksheet[] = {
        {"losses left unapplied", "100", "100", "Losses must be applied until available gains are exhausted.", false,
         nullptr},
        {"more applied than available", "100", "300", "Losses applied cannot be more than the total losses available.",
         true, "200"},
        {"more applied than the gain", "500", "450", "Losses applied cannot be greater than Total capital gain.", true,
         nullptr},
    };
    for (const auto& row : worksheet) {
        SCOPED_TRACE(row.name);
        Enter(PriorLosses, row.prior);
        Enter(DiscountLosses, row.applied);
        // Taken before Next, because a refusal may empty the losses and work the label out again.
        // In the second row the stored value is (400 - 300) / 2 = 50, while the page shows 200
        // afterwards.
        const double labelA = Edit("edLabelNetCapital")->NumValue();
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        Next();
        EXPECT_EQ(driver->Page(), Page);
        EXPECT_EQ(Texts(), QStringList{row.message});
        EXPECT_EQ(Edit("edDiscountOtherLosses")->text().isEmpty(), row.appliedEmptied);
        // Stored before the check refused.
        EXPECT_EQ(GetFieldVal(1578), labelA);
        // The third row also empties the entry, but its labels are not worked out again, so there
        // is no new figure to compare.
        if (row.labelAAfter) {
            EXPECT_EQ(Shown("edLabelNetCapital"), row.labelAAfter);
        }
    }

    // The label tab, its data replacing the worksheet's.
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    // The worksheet holds data, so the change of tab asks first. The OK queued above answers that
    // box, and a fresh one is queued for the refusal that follows.
    Tabs()->setCurrentIndex(0);
    Enter(LabelA, "10");
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    // Net capital gain without a total breaks the next rule too, but the unanswered question is
    // reported first and by itself.
    EXPECT_EQ(Texts(), QStringList{QuestionIncomplete});
    EXPECT_EQ(FocusName(), "CheckBoxNo");
    EXPECT_EQ(GetFieldVal(1578), 10);

    Tick(LabelNo);
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(Texts(), QStringList{"You must fill in both 'Net capital gain ' and 'Total current year capital gains' "
                                   "if you fill in either of these fields."});

    // A total of 5 below the net gain of 10 satisfies the rule that both be filled in and so
    // reaches the comparison.
    Enter(LabelH, "5");
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(Texts(), QStringList{"'Net capital gain ' can not be greater than 'Total current year capital gains'."});

    // A carry-forward loss beside a gain: No stays, Yes goes on.
    Enter(LabelH, "20");
    Enter(LabelV, "5");
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrNo);
    Next();
    // This is a question and not a refusal, so the answer decides whether the page is left. The
    // loss of 5 is stored even though the user stays.
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].buttons, mbYesNo);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].caption, "Warning");
    EXPECT_TRUE(Texts()[0].startsWith("You have shown a carry forward capital loss and a net capital gain."));
    EXPECT_EQ(driver->Page(), Page);
    EXPECT_EQ(GetFieldVal(175), 5);

    // Yes to the exemption question without a code.
    Tick(LabelYes);
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    // The loss and the gain still stand side by side, yet the warning does not appear: the missing
    // code is found before it.
    EXPECT_EQ(Texts(), QStringList{"If you have selected Yes to the 'Have you applied an exemption or rollover?' "
                                   "question, a CGT exemption or rollover type code must be selected."});
    EXPECT_EQ(FocusName(), "CGTExemptionCombo");
    EXPECT_TRUE(FieldChecked(2952));

    Choose("CGTExemptionCombo", "S");
    qarn::test::Dialogs().Reset();
    // With a code chosen the carry-forward warning comes back, and this Yes lets the page go.
    qarn::test::Dialogs().Answer(mrYes);
    Next();
    EXPECT_EQ(driver->Page(), 2201);
    EXPECT_EQ(GetFieldStr(2953), "S");
    EXPECT_EQ(GetFieldVal(1579), 20);
}

TEST_F(CGTDirectEntryTest, OnlyOneTabHoldsData)
{
    Go(Page);
    Enter(LabelA, "10");
    qarn::test::Dialogs().Answer(mrCancel);
    Tabs()->setCurrentIndex(1);
    // The tab control has already moved when the question is asked, so Cancel has to move it back.
    // That second move must not ask again, hence exactly one box.
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(Texts()[0], "For data integrity reasons you should only enter data in one of the tab options. If you "
                          "change your method of data entry, then data that exists for this item will be "
                          "deleted.\r\n\r\nSelect 'OK' to proceed otherwise select 'Cancel'.");
    // Back on the label tab without a second box, the data kept.
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(Shown("Label17ATaxEdit"), "10");
    EXPECT_EQ(FocusName(), "CheckBoxYes");

    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    // Accepting the change empties the tab that was left, and the focus goes to the exemption
    // question of the new one.
    EXPECT_TRUE(Shown("Label17ATaxEdit").isEmpty());
    EXPECT_EQ(FocusName(), "ExemptionRolloverYes");

    // Nothing on the worksheet: back at once.
    qarn::test::Dialogs().Reset();
    Tabs()->setCurrentIndex(0);
    // No answer was queued, and none was needed: the worksheet had no data to lose.
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    EXPECT_EQ(FocusName(), "CheckBoxYes");
}

TEST_F(CGTDirectEntryTest, StoredAnswersChooseTheTabAndTheCode)
{
    // Data on the worksheet: that tab is shown and the label tab emptied.
    SetFieldStr(2953, QStringLiteral("S"));
    SetFieldVal(DiscountGains, 100);
    // Both tabs have a stored Yes, so the tick on the label tab can disappear only because the
    // worksheet's data takes precedence.
    SetFieldChecked(LabelYes);
    SetFieldChecked(WorksheetYes);
    Go(Page);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_FALSE(driver->ControlAs<TTaxCheckBox>(LabelYes)->isChecked());
    // The code is stored once, in field 2953, and is shown in the combo of the tab in use.
    EXPECT_EQ(Named<TQarnComboBox>("CGTExemptionRolloverWkshtCombo")->currentText(), "S");
    EXPECT_EQ(Shown("edLabelTotalCapital"), "100");
    // The page is left before the fields are changed, so that the next visit loads the new code
    // from the store.
    driver->Show(2201);

    // A letter that is not in the list selects nothing.
    SetFieldStr(2953, QStringLiteral("G"));
    // With Yes stored, the code would be wanted; the unknown letter still leaves both combos
    // without a selection instead of falling back to a first entry.
    SetFieldChecked(LabelYes);
    Go(Page);
    for (const char* name : {"CGTExemptionCombo", "CGTExemptionRolloverWkshtCombo"}) {
        EXPECT_EQ(Named<TQarnComboBox>(name)->ItemIndex(), -1) << name;
        EXPECT_TRUE(Named<TQarnComboBox>(name)->currentText().isEmpty()) << name;
    }
}

TEST_F(CGTDirectEntryTest, ManagedFundGainsTakeTheLossesAndLeadToTheSummary)
{
    AddFund(300, 600);
    // A loss stored before the fund was added. The page must empty it as well as disable the edit,
    // and it still decides which tab opens first.
    SetFieldVal(PriorLosses, 70);
    SetFieldChecked(3038);
    Go(Page);
    for (int field : {PriorLosses, CurrentLosses, DiscountLosses, IndexedLosses, OtherLosses}) {
        auto* edit = driver->ControlAs<TTaxEdit>(field);
        EXPECT_FALSE(edit->isEnabled()) << field;
        EXPECT_TRUE(edit->text().isEmpty()) << field;
    }
    // The stored losses put the worksheet in front; emptied, it lets the label tab in at once.
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    // Visibility is asked relative to the screen, so the answer does not depend on whether the
    // windows above it are shown.
    EXPECT_TRUE(Named<QWidget>("MAnagedFundsWorksheetLabel")->isVisibleTo(driver->Screen()));
    Tabs()->setCurrentIndex(0);
    EXPECT_TRUE(Named<QWidget>("ManagedFundsTextLbl")->isVisibleTo(driver->Screen()));
    Enter(LabelA, "40");
    Enter(LabelH, "50");
    Tick(LabelNo);
    Next();
    // With a managed fund present Next leads to page 2140 instead of 2201, and it clears the
    // review mark in field 3038, which Back keeps.
    EXPECT_EQ(driver->Page(), 2140);
    EXPECT_FALSE(FieldChecked(3038));
}

// Back stores the labels as Next does and runs the same checks; a page that passes
// leaves the way to the host, with the review mark kept.
TEST_F(CGTDirectEntryTest, BackStoresTheLabelsAndIsCheckedAsNextIs)
{
    // The first two cases answer the exemption question because it is checked ahead of the label
    // rules and would hide them. The third leaves it open with labels that are otherwise in order,
    // and the last one passes.
    const struct {
        const char* a;
        const char* h;
        bool answered;
        const char* refusal;
    } cases[] = {
        {"10", "", true,
         "You must fill in both 'Net capital gain ' and 'Total current year capital gains' if you fill in either of "
         "these fields."},
        {"30", "20", true, "'Net capital gain ' can not be greater than 'Total current year capital gains'."},
        {"40", "50", false,
         "The question 'Have you applied an exemption or rollover?' must be completed. If you have not applied an "
         "exemption or rollover select No."},
        {"40", "50", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.h);
        qarn::test::Dialogs().Reset();
        SetFieldChecked(3038);
        // Visiting page 2002 first gives Back a known place to go.
        Go(2002);
        Go(Page);
        Enter(LabelA, c.a);
        Enter(LabelH, c.h);
        if (c.answered && !driver->ControlAs<TTaxCheckBox>(LabelNo)->isChecked())
            Tick(LabelNo);
        // A second click on the ticked box removes the tick, which returns the question to
        // unanswered.
        if (!c.answered && driver->ControlAs<TTaxCheckBox>(LabelNo)->isChecked())
            Tick(LabelNo);
        // An answer is queued only for a case that shows a box, so the passing case is not left
        // with one unused.
        if (c.refusal)
            qarn::test::Dialogs().Answer(mrOk);
        PressBack();
        // Checked for the refused cases and the passing one alike: the net gain reaches the store
        // either way.
        EXPECT_EQ(GetFieldVal(1578), QString::fromLatin1(c.a).toDouble());
        EXPECT_TRUE(FieldChecked(3038));
        if (c.refusal) {
            EXPECT_EQ(driver->Page(), Page);
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.refusal)});
            // Emptied, the page lets the next case leave it.
            TypeInto("Label17ATaxEdit", QString());
            // Together with the line above this empties both labels, and a page without amounts
            // passes even if the question is open.
            TypeInto("Label17HTaxEdit", QString());
        } else {
            EXPECT_EQ(driver->Page(), 2002);
            EXPECT_TRUE(Texts().isEmpty());
        }
    }
}

// A Back the page refuses leaves the way back as it was: mended, the next Back goes there.
TEST_F(CGTDirectEntryTest, ARefusedBackKeepsTheWayBack)
{
    SetFieldChecked(3038);
    Go(2002);
    Go(Page);
    // A net gain without a total and without an answer is enough for the page to refuse Back.
    Enter(LabelA, "10");
    qarn::test::Dialogs().Answer(mrOk);
    PressBack();
    ASSERT_EQ(driver->Page(), Page);
    ASSERT_EQ(Texts().size(), 1);
    qarn::test::Dialogs().Reset();
    // Removing the one amount mends the page. The exemption question is still open, but it is not
    // asked of an empty page.
    TypeInto("Label17ATaxEdit", QString());
    PressBack();
    // Had the refused Back used up its entry in the history, this second one would not arrive at
    // 2002.
    EXPECT_EQ(driver->Page(), 2002);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(CGTDirectEntryTest, TheLabelEditsExplainThemselvesAndTheResultsAreNotTyped)
{
    Go(Page);
    auto* attention = Named<TTextLbl>("AttentionTextLbl");
    EXPECT_FALSE(attention->isVisibleTo(driver->Screen()));
    // The explanation follows the focus: section 2 belongs to the total gains edit and section 3
    // to the losses edit, and it is hidden again once the focus reaches a check box.
    Edit("Label17HTaxEdit")->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(attention->isVisibleTo(driver->Screen()));
    EXPECT_EQ(attention->CurrentSection(), 2);
    // Queued before the key is sent, because F8 opens its help in a box that has to be answered.
    qarn::test::Dialogs().Answer(mrOk);
    QTest::keyClick(Edit("Label17HTaxEdit"), Qt::Key_F8);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains("18 H")) << Texts()[0].toStdString();
    Edit("Label17VTaxEdit")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(attention->CurrentSection(), 3);
    driver->Control(LabelYes)->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(attention->isVisibleTo(driver->Screen()));

    // A result passes the focus on when entered and takes no click.
    Tabs()->setCurrentIndex(1);
    auto* total = Edit("edTotalNetCapital");
    total->setFocus(Qt::OtherFocusReason);
    // Lets events that are still waiting run, so that a focus change which was posted rather than
    // made at once is finished before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(total->hasFocus());
    // The result edit stays enabled, so it is not disabling that keeps the focus away from it.
    EXPECT_TRUE(total->isEnabled());
    auto* available = Edit("edCapOtherTotal");
    // The same rule for the mouse: a click on a result must not leave the cursor in it.
    QTest::mouseClick(available, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(available->hasFocus());
}
