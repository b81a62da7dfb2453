// The business depreciation summary's Next as a table, the summary and reconciliation
// pages driven as a user would, the project pool question and the item 15 splits.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/RolloverRules.h"
#include "Morvik/Textlbl.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/DepreciationSummary.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

// Checks the choice behind Next on the depreciation summary twice: as a table of inputs passed
// straight to QuestionFor and Decide, and through the controls of page 1745 and the pages around
// it. The fixture puts one blank screen behind five neighbouring pages, so that arriving there can
// be checked by page number alone. Tests seed fields and worksheets, open a page, type, and then
// read fields, messages and the current page. An answer to a dialog has to be queued before the
// click that raises it, and the dialogs are reset before messages are counted afresh.
class TQSummaryReturnStandIn : public TQuestionScreen {
public:
    explicit TQSummaryReturnStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// The names match the string "TestQnSummaryReturn.TQSummaryReturnStandIn" that SetUp gives for its
// five pages.
QARN_REGISTER_SCREEN(TestQnSummaryReturn, TQSummaryReturnStandIn)

namespace DepreciationSummaryTestUnit {

using namespace DepreciationSummary;

// Write-off amounts take precedence: the row "write-off, reset before" has other amounts too and
// still goes to the small business summary. A question comes up only in the rows that were
// reconciled and not reset since, and answering No to it stays on the page.
TEST(DepreciationSummaryNext, DecisionTable)
{
    const struct {
        const char* name;
        bool smallBusiness, other;
        // Filled by position: the first flag says the summary was reconciled before, the second
        // that the values were reset since. An empty pair of braces means never reconciled.
        TFlags flags;
        // Matters just in the rows that ask a question; the others pass false.
        bool answer;
        TQuestion question;
        TTarget target;
        // An empty optional expects Decide to give no value for that flag, which is not the same
        // as expecting false. Of these rows only "other only" expects a value for reset.
        std::optional<bool> entered, mode, reset;
        // No row expects both: the reconciliation is calculated where nothing has to be reset, and
        // values are reset after a Yes.
        bool reconcile, resetValues;
    } cases[] = {
        {"none, never reconciled", false, false, {}, false, TQuestion::None, TTarget::ReturnPage, false, false,
         std::nullopt, false, false},
        {"none, reset before", false, false, {true, true}, false, TQuestion::None, TTarget::ReturnPage, false, false,
         std::nullopt, false, false},
        {"none, reconciled: Yes", false, false, {true, false}, true, TQuestion::NoAmountsReset, TTarget::ReturnPage,
         false, false, std::nullopt, false, true},
        {"none, reconciled: No", false, false, {true, false}, false, TQuestion::NoAmountsReset, TTarget::Stay, false,
         false, std::nullopt, false, false},
        {"write-off, never reconciled", true, false, {}, false, TQuestion::None, TTarget::SmallBusinessSummary, true,
         true, std::nullopt, true, false},
        {"write-off, reset before", true, true, {true, true}, false, TQuestion::None, TTarget::SmallBusinessSummary,
         true, true, std::nullopt, false, false},
        {"write-off, reconciled: Yes", true, false, {true, false}, true, TQuestion::SmallBusinessReset,
         TTarget::SmallBusinessSummary, true, true, std::nullopt, false, true},
        {"write-off, reconciled: No", true, false, {true, false}, false, TQuestion::SmallBusinessReset,
         TTarget::Stay, true, false, std::nullopt, false, false},
        {"other only", false, true, {true, true, true}, false, TQuestion::None, TTarget::Reconciliation, false,
         false, false, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Tested apart from Decide, because the question has to be known before there is an answer
        // to pass on.
        EXPECT_EQ(QuestionFor(row.smallBusiness, row.other, row.flags), row.question);
        const TDecision decision = Decide(row.smallBusiness, row.other, row.flags, row.answer);
        EXPECT_EQ(decision.target, row.target);
        EXPECT_EQ(decision.smallBusinessEntered, row.entered);
        EXPECT_EQ(decision.smallBusinessMode, row.mode);
        EXPECT_EQ(decision.valuesReset, row.reset);
        EXPECT_EQ(decision.calculateReconciliation, row.reconcile);
        EXPECT_EQ(decision.resetValues, row.resetValues);
    }
    // The test is on the text and not on the number: a lone 0 with blanks around it is no amount,
    // but "00" is one.
    EXPECT_FALSE(HasAmount(" 0 "));
    EXPECT_FALSE(HasAmount(""));
    EXPECT_TRUE(HasAmount("00"));
}

class DepreciationSummaryTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, before the review labels and the page definitions are put
        // in place.
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition({{1707, "TestQnSummaryReturn.TQSummaryReturnStandIn", "Back, Next"},
                                           {1708, "TestQnSummaryReturn.TQSummaryReturnStandIn", "Back, Next"},
                                           {1728, "TestQnSummaryReturn.TQSummaryReturnStandIn", "Back, Next"},
                                           {1735, "TestQnSummaryReturn.TQSummaryReturnStandIn", "Back, Next"},
                                           {1746, "TestQnSummaryReturn.TQSummaryReturnStandIn", "Back, Next"}});
    }
    // Goes by way of 1708 so that the summary is shown afresh even if it was already open, and
    // sets the return page before 1745 appears. A return page of 0 means none.
    void OpenSummary(int returnPage)
    {
        Go(1708);
        host->ReturnPage = returnPage;
        Go(1745);
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
};

// An unreviewed general depreciation worksheet, rolled over (registered NPP) or imported
// and registered PP, shows the worksheets' review text at once, whichever page opened
// the summary; without one the strip stays down.
TEST_F(DepreciationSummaryTest, AnUnreviewedImportedWorksheetShowsItsReviewTextFromEveryOpeningPage)
{
    const QString text = QStringLiteral("Depreciation worksheet(s) exist for this item. Click 'General depreciation "
                                        "worksheet' and review all depreciation worksheets before proceeding.");
    // Fetched again at each use, so no pointer is kept while pages change.
    const auto strip = [] { return TChildForm::GetInterviewReviewPanel(); };
    // The cast relies on the current screen being a TChildForm, as the summary page is; it is used
    // only once the page number has been confirmed.
    const auto label = [&] { return static_cast<TChildForm*>(driver->Screen())->ReviewLabel(); };
    enum class TSource { None, Rollover, ImportedPP };
    for (const TSource source : {TSource::None, TSource::Rollover, TSource::ImportedPP}) {
        // Page 1727 serves here as a return page number and is not itself opened, which is why
        // SetUp does not define it.
        for (const int openedFrom : {1707, 1708, 1727}) {
            SCOPED_TRACE(testing::Message() << "source " << int(source) << ", opened from " << openedFrom);
            // Three sources and three opening pages make nine rounds in one test, so the labels
            // and field 763 (751 + 12, for kind 12) are cleared first to keep a round from seeing
            // the one before.
            InitialiseReviewLabels();
            ClearField(751 + 12);
            if (source != TSource::None) {
                CreateWorksheet(12, 1);
                SetFieldStr(710, QStringLiteral("Tractor"));
                SetFieldVal(726, 400);
                SetFieldVal(727, 400);
                FreeWorksheet(12, 1);
            }
            if (source == TSource::Rollover) {
                ASSERT_TRUE(RolloverDepreciation(12));
            } else if (source == TSource::ImportedPP) {
                // The item is added to the lookup before its label is made visible, and both calls
                // must use the same key.
                TReviewManager::AddDataLookupItem(QStringLiteral("Q14.PP.DepnTractor"), QStringLiteral("Q14|1727|Items|depr|PP|Tractor"));
                MakeDataReviewLabelVisible(QStringLiteral("Q14.PP.DepnTractor"));
            }
            OpenSummary(openedFrom);
            ASSERT_EQ(driver->Page(), 1745);
            ASSERT_NE(strip(), nullptr);
            if (source == TSource::None) {
                EXPECT_TRUE(strip()->isHidden());
                // Without a worksheet there is no review text to compare, so the round ends with
                // the hidden strip.
                continue;
            }
            EXPECT_FALSE(strip()->isHidden());
            ASSERT_NE(label(), nullptr);
            EXPECT_EQ(label()->GetPlainText().toStdString(), text.toStdString());
        }
    }
    qarn::test::SaveScreenshot(&window, "page_1745_review");
}

TEST_F(DepreciationSummaryTest, OnlyZerosGoBackAndWriteOffsGoToTheSmallBusinessSummary)
{
    // With no return page and nothing but a zero typed, Next ends on 1708.
    OpenSummary(0);
    qarn::test::SaveScreenshot(&window, "page_1745");
    TypeInto("edtPWOff", "0");
    Next();
    EXPECT_EQ(driver->Page(), 1708) << "no return page";

    OpenSummary(1707);
    TypeInto("edtPWOff", "500");
    TypeInto("edtPLVP", "100");
    TypeInto("tedPDepnTax", "250");
    Next();
    ASSERT_EQ(driver->Page(), 1744);
    EXPECT_TRUE(FieldChecked(2379));
    EXPECT_TRUE(FieldChecked(2577));
    // 100 + 250 = 350: the write-off of 500 is left out of this sum and is found in 1342 instead.
    EXPECT_EQ(GetFieldStr(2372), "350");
    EXPECT_EQ(GetFieldVal(1342), 500);
    qarn::test::SaveScreenshot(&window, "page_1744");
    Next();
    EXPECT_EQ(driver->Page(), 1707);
}

TEST_F(DepreciationSummaryTest, ReconciledBeforeTheResetQuestionDecides)
{
    // Field 2371 is the reconciled flag and 2378, the reset flag, stays unchecked, which is the
    // one combination that makes Next ask first.
    SetFieldChecked(2371);
    SetFieldVal(336, 90);
    SetFieldVal(1359, 5);
    OpenSummary(1707);
    TypeInto("edtPWOff", "500");
    qarn::test::Dialogs().Answer(mrNo);
    Next();
    EXPECT_EQ(driver->Page(), 1745);
    // After No the small business mode stays off, as in the table's row "write-off, reconciled:
    // No".
    EXPECT_FALSE(FieldChecked(2577));
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("You have previously reviewed the summary"));

    // Drops the No and its recorded message before the second attempt is given its Yes.
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrYes);
    Next();
    EXPECT_EQ(driver->Page(), 1744);
    EXPECT_TRUE(FieldChecked(2378));
    // The seeded 5 is gone, so Yes really did reset the values and not just the flag in 2378.
    EXPECT_EQ(GetFieldVal(1359), 0);
}

TEST_F(DepreciationSummaryTest, OtherAmountsGoToTheReconciliationWhichNeedsTheAccountFigures)
{
    // Starts from the reset state with a figure of 77 already in 336. Leaving by Next with other
    // amounts switches 2378 off before the reconciliation fills its boxes, so the 77 is kept.
    SetFieldChecked(2378);
    SetFieldVal(336, 77);
    OpenSummary(1707);
    TypeInto("tedPDepnTax", "250");
    TypeInto("tedNDepnProfTax", "40");
    Next();
    ASSERT_EQ(driver->Page(), 1720);
    EXPECT_FALSE(FieldChecked(2378));
    EXPECT_FALSE(FieldChecked(2379));
    EXPECT_TRUE(FieldChecked(2371));
    EXPECT_EQ(Edit("tedPPDepn")->text(), "250");
    EXPECT_EQ(Edit("DprPP")->text(), "77") << "the accounts' own figure stays";
    EXPECT_EQ(Edit("ProfitNP")->text(), "40") << "an empty box takes the summary figure";

    // After a reset the boxes start empty and take the summary figures.
    SetFieldChecked(2378);
    // Passes through another page so that 1720 is shown again and fills its boxes anew; this time
    // 2378 is on, and 250 replaces the 77.
    Go(1708);
    Go(1720);
    EXPECT_EQ(Edit("DprPP")->text(), "250");
    EXPECT_FALSE(FieldChecked(2378));
    qarn::test::SaveScreenshot(&window, "page_1720");

    // An empty box is refused while the summary holds 250 for the same line, whereas a typed 0
    // counts as an answer and lets Next through.
    Edit("DprPP")->clear();
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 1720);
    EXPECT_EQ(Texts(), QStringList{"Amounts are present in the Summary details for PP Depreciation but no amounts "
                                   "have been entered in the Reconciliation details for PP Depreciation as shown in "
                                   "your accounts. If it is zero, enter '0'."});
    TypeInto("DprPP", "0");
    Next();
    EXPECT_EQ(driver->Page(), 1707);
}

TEST_F(DepreciationSummaryTest, ManualFiguresAndWorksheetBoxesRefuseEachOther)
{
    OpenSummary(1707);
    // A single manual figure is enough to block the worksheet button. The second half turns this
    // round: once a worksheet exists, it is typing into a box that is refused.
    TypeInto("edtPGeneral", "10");
    qarn::test::Dialogs().Answer(mrOk);
    Named<QAbstractButton>("btnInstantWriteOff")->click();
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), 1745);
    EXPECT_EQ(Texts(), QStringList{"Manual figures have been entered; unable to process depreciation worksheet."
                                   "\r\nDelete manual input."});

    // A general depreciation worksheet fills the boxes.
    CreateWorksheet(12, 1);
    SetFieldStr(710, "Tractor");
    FreeWorksheet(12, 1);
    SetFieldVal(1363, 300);
    qarn::test::Dialogs().Reset();
    // The page has to be left and opened again for the boxes to lock, as the worksheet was made
    // while the summary was showing.
    Go(1708);
    Go(1745);
    EXPECT_TRUE(Edit("tedPDepnTax")->isReadOnly());
    qarn::test::Dialogs().Answer(mrOk);
    Edit("edtPWOff")->setFocus(Qt::OtherFocusReason);
    // The key raises the message and is dropped, so the box must still be empty.
    QTest::keyClicks(Edit("edtPWOff"), "7");
    EXPECT_TRUE(Edit("edtPWOff")->text().isEmpty());
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("A worksheet exists for this field."));
}

// Assets on the simplified depreciation worksheet make the summary take its boxes from
// the worksheets, as a general depreciation worksheet does.
TEST_F(DepreciationSummaryTest, TheSimplifiedWorksheetsAssetsLockTheBoxes)
{
    // An asset in either grid alone must lock the boxes, so the two are tried in turn.
    for (const int grid : {744, 745}) {
        SCOPED_TRACE(grid);
        // Removes the worksheet of the round before, so that the boxes are seen open first and
        // then locked by this grid's asset.
        DeleteWorksheet(17, 1);
        OpenSummary(1707);
        EXPECT_FALSE(Edit("tedPDepnTax")->isReadOnly());
        CreateWorksheet(17, 1);
        SetFieldLst(grid, new QStringList({"Drill", "100", "1000", "", "300", ""}));
        FreeWorksheet(17, 1);
        OpenSummary(1707);
        EXPECT_TRUE(Edit("tedPDepnTax")->isReadOnly());
    }
}

TEST_F(DepreciationSummaryTest, TheProjectPoolQuestionClearsOnlyItsKind)
{
    CreateWorksheet(602, 1);
    SetFieldStr(710, "Dam");
    FreeWorksheet(602, 1);
    CreateWorksheet(605, 1);
    SetFieldStr(710, "Shed");
    FreeWorksheet(605, 1);
    Go(1708);
    host->ReturnPage = 1707;
    // Picks which pool the question is about: with 602 set, answering No and confirming deletes
    // the Dam worksheet and leaves the Shed of kind 605.
    host->CurrentWorksheetKind = 602;
    Go(1734);
    qarn::test::SaveScreenshot(&window, "page_1734");
    qarn::test::Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 1707);
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(WorkSheetRecCount(602), 0);
    EXPECT_EQ(WorkSheetRecCount(605), 1);

    Go(1734);
    // Switched on beforehand, so that finding it off afterwards shows that Yes cleared it.
    host->fReturnFromLossWsheet = true;
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 1735);
    EXPECT_FALSE(host->fReturnFromLossWsheet);
}

TEST_F(DepreciationSummaryTest, TheNPPSplitTakesLossesWithTheirSign)
{
    // The two parts typed below, -400 and -600, already add up to this -1000, yet Next is refused
    // until the rental box holds something too; a 0 is enough.
    SetFieldVal(164, -1000);
    Go(1731);
    TTaxEdit* investing = Edit("edtNetIncomeOrLossInvesting");
    TypeInto("edtNetIncomeOrLossInvesting", "-400");
    // With the cursor at the very start, a digit would land in front of the minus sign.
    investing->setCursorPosition(0);
    QTest::keyClicks(investing, "9");
    EXPECT_EQ(investing->text(), "-400") << "nothing goes before the minus sign";
    TypeInto("edtOtherNPPNetIncomeOrLoss", "-600");
    qarn::test::Dialogs().Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 1731);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("All amounts for"));
    TypeInto("edtNetIncomeOrLossRental", "0");
    qarn::test::SaveScreenshot(&window, "page_1731");
    Next();
    EXPECT_EQ(driver->Page(), 1728);
    EXPECT_EQ(GetFieldVal(2921), -400);
    PressBack();
    EXPECT_NE(driver->Page(), 1728);
}

TEST_F(DepreciationSummaryTest, ThePoolDeductionSplitGoesOnToTheAdjustmentOnlyWithOne)
{
    // The order matters: the last round has the adjustment of 50 and so ends on 1755, the page
    // that Back is tried from after the loop.
    for (const double adjustment : {0.0, 50.0}) {
        SCOPED_TRACE(adjustment);
        CreateWorksheet(5, 1);
        SetFieldVal(723, 500);
        SetFieldVal(727, adjustment);
        FreeWorksheet(5, 1);
        qarn::test::Dialogs().Reset();
        Go(1754);
        // 100 + 100 + 300 uses up the whole deduction of 500, so the adjustment alone decides
        // between 1755 and 1745.
        TypeInto("edtLowValuePoolDeductionInvestments", "100");
        TypeInto("edtLowValuePoolDeductionRental", "100");
        TypeInto("edtOtherLowValuePoolDeduction", "300");
        Next();
        EXPECT_EQ(driver->Page(), adjustment > 0 ? 1755 : 1745);
    }
    PressBack();
    EXPECT_NE(driver->Page(), 1755);
}

} // namespace DepreciationSummaryTestUnit
