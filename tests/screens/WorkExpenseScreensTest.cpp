// Items D1 to D4 as a user meets them: the car methods and their tables, the travel and
// clothing tables, and the self-education categories, driven through the real host.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/ReviewLabels.h"
#include "core/RolloverRules.h"
#include "core/WorksheetStore.h"
#include "Morvik/TaxEdit.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/MenuCommands.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace WorkExpenseScreensTestUnit {

class WorkExpenseScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
        SetFieldStr(38, QStringLiteral("221111"));
        SetFieldStr(39, QStringLiteral("Accountant"));
    }

    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    TTaxCheckBox* Box(const char* name) const { return Named<TTaxCheckBox>(name); }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
        grid->FocusCell(column == 0 ? 1 : 0, row);
    }
};

TEST_F(WorkExpenseScreensTest, MethodsOneAndThreeLeadThroughTheirScreens)
{
    Visit(3601);
    qarn::test::SaveScreenshot(&window, "page_3601");
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 3602);
    Box("cbxMethod1")->click();
    Box("cbxMethod3")->click();
    qarn::test::SaveScreenshot(&window, "page_3602");
    Next();
    ASSERT_EQ(driver->Page(), 3603);
    TypeCell(Grid(), 0, 1, "Sedan");
    TypeCell(Grid(), 1, 1, "1000");
    TypeCell(Grid(), 2, 1, "O");
    TypeCell(Grid(), 3, 1, "1");
    qarn::test::SaveScreenshot(&window, "page_3603");
    EXPECT_EQ(GetFieldVal(555), 650);
    Next();
    EXPECT_EQ(driver->Page(), 3606);
    Next();
    ASSERT_EQ(driver->Page(), 3607);
    qarn::test::SaveScreenshot(&window, "page_3607");
    Next();
    EXPECT_EQ(driver->Page(), 3610);
    EXPECT_EQ(GetFieldVal(81), 650);
    EXPECT_EQ(GetFieldStr(82), "S");
}

TEST_F(WorkExpenseScreensTest, WithoutAnOccupationYesGoesToThePicker)
{
    ClearField(38);
    Visit(3601);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 3613);
}

TEST_F(WorkExpenseScreensTest, UncheckingAMethodWithDataAsksAndClearsItOnYes)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldChecked(831);
    StoreTableRows(554, {{"Sedan", "100", "O", "1"}});
    SetFieldVal(555, 65);
    Visit(3602);
    dialogs.Answer(mrNo);
    Box("cbxMethod1")->click();
    EXPECT_TRUE(Box("cbxMethod1")->isChecked());
    EXPECT_FALSE(IsNULL(554));
    EXPECT_EQ(Texts(), QStringList{"You have already entered information for the 'Cents per kilometre method'.\r\n"
                                   "Are you sure you wish to delete this information?"});
    dialogs.Answer(mrYes);
    Box("cbxMethod1")->click();
    EXPECT_FALSE(Box("cbxMethod1")->isChecked());
    EXPECT_TRUE(IsNULL(554));
    EXPECT_TRUE(IsNULL(555));

    dialogs.Reset();
    PressBack();
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << "no method chosen is no check on Back";
    driver->Show(3602);
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 3602);
    EXPECT_EQ(Texts(), QStringList{"Select the method you wish to use."});
}

TEST_F(WorkExpenseScreensTest, NoOnTheCarQuestionClearsTheItemAndTheFlagsWhateverTheAnswer)
{
    auto& dialogs = qarn::test::Dialogs();
    const int fields[] = {81, 82, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 831, 832, 833, 834};
    SetFieldChecked(831);
    SetFieldVal(555, 10);
    SetFieldVal(563, 20);
    CarExpenseMethodFlags = {true, true, false, false};
    Visit(3601);
    dialogs.Answer(mrNo);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 3701);
    EXPECT_FALSE(IsNULL(555));
    EXPECT_FALSE(CarExpenseMethodFlags[0] || CarExpenseMethodFlags[1]);

    CarExpenseMethodFlags = {true, true, false, false};
    driver->Show(3601);
    dialogs.Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    for (int field : fields)
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_FALSE(CarExpenseMethodFlags[0]);
}

TEST_F(WorkExpenseScreensTest, AStoredRowIsCutToTheKilometreLimit)
{
    SetFieldChecked(831);
    StoreTableRows(554, {{"Rollover", "6000", "R", "2"}});
    Visit(3603);
    EXPECT_EQ(Grid()->GetCell(1, 1), "5000");
    EXPECT_EQ(GetFieldVal(555), 3800);
}

TEST_F(WorkExpenseScreensTest, TheEngineCapacityTakesOnlyItsThreeCodesTypedOrPasted)
{
    SetFieldChecked(831);
    StoreTableRows(554, {{"Sedan", "1000", "O", ""}});
    Visit(3603);
    QarnGrid* grid = Grid();
    QApplication::setActiveWindow(grid->window());
    grid->FocusCell(3, 1);
    auto* editor = qobject_cast<QLineEdit*>(grid->Columns(3)->CellControlIfCreated());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "0459");
    EXPECT_TRUE(editor->text().isEmpty());
    QGuiApplication::clipboard()->setText("4");
    qarn::test::Dialogs().Answer(mrOk);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(editor->text().isEmpty());
    EXPECT_EQ(Texts(), QStringList{"Result contains invalid characters"}) << "a refused paste says why";
    qarn::test::Dialogs().Reset();
    QGuiApplication::clipboard()->setText("2");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(grid->GetCell(3, 1), "2");
    EXPECT_EQ(GetFieldVal(555), 760);
}

TEST_F(WorkExpenseScreensTest, AnExpensiveCarIsCutAndEnterKeepsTheCursorInTheCostColumn)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldChecked(832);
    StoreTableRows(556, {{"Wagon", "", "365", "6000"}});
    Visit(3605);
    QarnGrid* grid = Grid();
    grid->FocusCell(1, 1);
    dialogs.Answer(mrOk);
    QTest::keyClicks(QApplication::focusWidget(), "60000");
    EXPECT_EQ(Texts(), QStringList{"Cost price cannot be more than $57,466."});
    EXPECT_EQ(grid->GetCell(1, 1), "57466");
    EXPECT_EQ(GetFieldVal(557), 6896);
    qarn::test::SaveScreenshot(&window, "page_3605");
}

TEST_F(WorkExpenseScreensTest, TheLogbookPercentageTakesTwoDecimalsAndAtMost100TypedOrPasted)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldChecked(834);
    StoreTableRows(560, {{"Ute", "10000", ""}});
    Visit(3609);
    QarnGrid* grid = Grid();
    QApplication::setActiveWindow(grid->window());
    const struct {
        const char* entered;
        bool pasted;
        const char* message;
        double claim;
    } cases[] = {
        {"33.33", false, "", 3333},
        {"12.5", true, "", 1250},
        {"100", false, "", 10000},
        // A third decimal: its key is refused; pasted, the share is rounded half to even.
        {"33.335", false, "", 3333},
        {"33.335", true, "", 3334},
        {"100.01", false, "Value must be between 0.00 and 100.00.", 1250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entered) + (c.pasted ? " pasted" : " typed"));
        dialogs.Reset();
        grid->FocusCell(2, 1);
        auto* editor = qobject_cast<QLineEdit*>(grid->Columns(2)->CellControlIfCreated());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->hasFocus());
        editor->selectAll();
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.entered));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(editor, QString::fromLatin1(c.entered));
        }
        if (*c.message)
            dialogs.Answer(mrOk);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        if (*c.message) {
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(editor->hasFocus()) << "the cell keeps the focus";
            EXPECT_EQ(grid->Col(), 2);
            // Put right, so that the next case starts from an accepted cell.
            editor->selectAll();
            QTest::keyClicks(editor, "12.5");
            QTest::keyClick(editor, Qt::Key_Tab);
        } else {
            EXPECT_TRUE(Texts().isEmpty());
        }
        EXPECT_EQ(GetFieldVal(561), c.claim);
    }
    Next();
    EXPECT_EQ(driver->Page(), 3610);
    EXPECT_EQ(GetFieldVal(81), 1250);
    // Shown again, the percentage keeps its decimals.
    StoreTableRows(560, {{"Ute", "10000", "33.33"}});
    Visit(3609);
    EXPECT_EQ(Grid()->GetCell(2, 1), "33.33");
    EXPECT_EQ(GetFieldVal(561), 3333);
}

TEST_F(WorkExpenseScreensTest, TheOneThirdTableChecksItsOdometerReadings)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldChecked(833);
    StoreTableRows(558, {{"Ute", "2000", "3000", "9000", "5000", "100"}});
    Visit(3607);
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 3607);
    EXPECT_EQ(Texts(), QStringList{"The Odometer start reading cannot be greater than the Odometer end reading."});
    EXPECT_EQ(Grid()->Col(), 4);
}

TEST_F(WorkExpenseScreensTest, KilometresAboveTheOdometerDifferenceAreReset)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldChecked(833);
    StoreTableRows(558, {{"Ute", "2000", "3000", "1000", "2000", "100"}});
    Visit(3607);
    dialogs.Answer(mrOk);
    Grid()->FocusCell(2, 1);
    QApplication::processEvents();
    EXPECT_EQ(Texts(), QStringList{"Business KMs are greater than odometer difference. \r\nBusiness KMs are being "
                                   "reset to zero. \r\nPlease check and enter the correct kilometres. "});
    EXPECT_EQ(Grid()->GetCell(1, 1), "0");
}

TEST_F(WorkExpenseScreensTest, TravelTableTotalsWithoutACheck)
{
    StoreTableRows(449, {{"Taxi", "120"}, {"Bus", "35"}, {"Parking", ""}});
    Visit(3702);
    qarn::test::SaveScreenshot(&window, "page_3702");
    Next();
    EXPECT_EQ(driver->Page(), 3801);
    EXPECT_EQ(GetFieldVal(83), 155);
}

TEST_F(WorkExpenseScreensTest, ClothingNeedsOneKindAndTakesTheCodeInItsOrder)
{
    auto& dialogs = qarn::test::Dialogs();
    StoreTableRows(450, {{"Boots", "90", ""}});
    Visit(3804);
    qarn::test::SaveScreenshot(&window, "page_3804");
    PressBack();
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    driver->Show(3804);
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(driver->Page(), 3804);
    EXPECT_EQ(Texts(), QStringList{"Select item that best describes the majority of the clothing for which you are "
                                   "claiming."});
    Box("cbCompulsory")->click();
    Box("cbProtective")->click();
    EXPECT_FALSE(Box("cbCompulsory")->isChecked()) << "the boxes act as one choice";
    Box("cbCompulsory")->setChecked(true);
    Next();
    EXPECT_EQ(driver->Page(), 3901);
    EXPECT_EQ(GetFieldStr(85), "P") << "protective is read first";
    EXPECT_EQ(GetFieldVal(84), 90);
}

TEST_F(WorkExpenseScreensTest, NoOnClothingWithDataKeptMovesToSelfEducation)
{
    SetFieldVal(84, 50);
    Visit(3801);
    qarn::test::Dialogs().Answer(mrNo);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 3901);
    EXPECT_EQ(GetFieldVal(84), 50);
}

TEST_F(WorkExpenseScreensTest, CategoriesAAndDPassTheETable)
{
    SelfEducationCategoryFlags.fill(false);
    Visit(3902);
    Box("cbxCategoryAorE_1")->click();
    Box("cbxCategoryD_4")->click();
    qarn::test::SaveScreenshot(&window, "page_3902");
    Next();
    ASSERT_EQ(driver->Page(), 3903);
    TypeCell(Grid(), 0, 1, "Fees");
    TypeCell(Grid(), 1, 1, "400");
    qarn::test::SaveScreenshot(&window, "page_3903");
    Next();
    ASSERT_EQ(driver->Page(), 3906);
    TypeCell(Grid(), 0, 1, "Car");
    TypeCell(Grid(), 1, 1, "100");
    Next();
    ASSERT_EQ(driver->Page(), 3907);
    Next();
    ASSERT_EQ(driver->Page(), 3908);
    EXPECT_EQ(GetFieldVal(86), 350);
    qarn::test::SaveScreenshot(&window, "page_3908");
    Named<QWidget>("rbIncome")->setProperty("checked", true);
    Next();
    EXPECT_EQ(GetFieldStr(87), "I");
}

// The chosen categories are those whose tables hold lines, also in a return reopened
// on a table page without the choice page shown first.
TEST_F(WorkExpenseScreensTest, AReturnReopenedOnATableKeepsItsCategories)
{
    SelfEducationCategoryFlags.fill(false);
    Visit(3902);
    Box("cbxCategoryAorE_1")->click();
    Box("cbxCategoryC_3")->click();
    Next();
    ASSERT_EQ(driver->Page(), 3903);
    TypeCell(Grid(), 0, 1, "Fees");
    TypeCell(Grid(), 1, 1, "400");
    Next();
    ASSERT_EQ(driver->Page(), 3905);
    TypeCell(Grid(), 0, 1, "Repairs");
    TypeCell(Grid(), 1, 1, "100");
    Next();
    ASSERT_EQ(driver->Page(), 3907);
    TypeCell(Grid(), 0, 1, "Childcare");
    TypeCell(Grid(), 1, 1, "20");
    Next();
    ASSERT_EQ(driver->Page(), 3908);
    EXPECT_EQ(GetFieldVal(86), 370);

    driver->Show(3903);
    SetFieldStr(1, QStringLiteral("123456782"));
    const QString path = InDocuments(QStringLiteral("selfeducation.tax"));
    ASSERT_TRUE(SaveData(path, false, true));
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    ASSERT_EQ(Global::PageIndex(), 3903);
    driver->Show(Global::PageIndex());
    Next();
    EXPECT_EQ(driver->Page(), 3905) << "the C table is not passed over";
    EXPECT_EQ(GetFieldVal(86), 370);
    Next();
    EXPECT_EQ(driver->Page(), 3907);
    Next();
    EXPECT_EQ(driver->Page(), 3908);
    EXPECT_EQ(GetFieldVal(86), 370);

    // Only the E table holds lines: the A-and-E box stays ticked, and Next keeps the table.
    ClearField(564);
    ClearField(565);
    ASSERT_TRUE(SaveData(path, false, true));
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    driver->Show(3902);
    EXPECT_TRUE(Box("cbxCategoryAorE_1")->isChecked());
    EXPECT_TRUE(Box("cbxCategoryC_3")->isChecked());
    Next();
    EXPECT_EQ(driver->Page(), 3903);
    EXPECT_FALSE(IsNULL(572));
    EXPECT_EQ(GetFieldVal(86), 100);
}

TEST_F(WorkExpenseScreensTest, UntickingAWithDataOnlyInTheETableClearsBoth)
{
    auto& dialogs = qarn::test::Dialogs();
    SelfEducationCategoryFlags = {true, false, false, false, true};
    StoreTableRows(572, {{"Childcare", "300"}});
    SetFieldVal(573, 300);
    Visit(3902);
    ASSERT_TRUE(Box("cbxCategoryAorE_1")->isChecked());
    dialogs.Answer(mrYes);
    Box("cbxCategoryAorE_1")->click();
    EXPECT_EQ(Texts(), QStringList{"You have already entered information for \"Category A and Category E\".\r\nAre you "
                                   "sure you wish to delete this information?"});
    EXPECT_TRUE(IsNULL(572));
    EXPECT_TRUE(IsNULL(573));
    EXPECT_FALSE(SelfEducationCategoryFlags[0] || SelfEducationCategoryFlags[4]);
    dialogs.Answer(mrOk);
    Next();
    EXPECT_EQ(Texts().last(), "Select the button next to the category or categories you wish to claim.");
}

} // namespace WorkExpenseScreensTestUnit

namespace WorkExpenseScreensTestUnit {

class OtherWorkExpensesTest : public WorkExpenseScreensTest {
protected:
    void SetUp() override
    {
        WorkExpenseScreensTest::SetUp();
        InstallModalRunner([this](QDialog& dialog) {
            afterShowTexts += dialog.findChild<TTextLbl*>()->text().join(QString());
            return int(mrOk);
        });
    }
    QStringList afterShowTexts;
};

TEST_F(OtherWorkExpensesTest, TheTotalsCountTheDeclineAndTheBalancingAdjustment)
{
    StoreTableRows(453, {{"Union fees", "120.50", "N", "2", "", ""}, {"Tools", "30.00", "N", "2", "", ""}});
    SetFieldVal(951, 100);
    Visit(4002);
    driver->WaitForAfterShow();
    ASSERT_EQ(afterShowTexts.size(), 1);
    EXPECT_TRUE(afterShowTexts[0].contains("Deductions you can claim"));
    qarn::test::SaveScreenshot(&window, "page_4002");
    Next();
    EXPECT_EQ(driver->Page(), 4101);
    EXPECT_EQ(GetFieldVal(591), 250.50);
    EXPECT_EQ(GetFieldVal(88), 251);
}

TEST_F(OtherWorkExpensesTest, ARolledOverDepreciationWorksheetShowsItsReviewText)
{
    Visit(4001);
    CreateWorksheet(10, 1);
    SetFieldStr(710, QStringLiteral("Laptop"));
    // Last year's closing values.
    SetFieldVal(726, 400);
    SetFieldVal(727, 400);
    FreeWorksheet(10, 1);
    ASSERT_TRUE(RolloverDepreciation(10));
    Visit(4002);
    driver->WaitForAfterShow();
    auto* screen = static_cast<TChildForm*>(driver->Screen());
    ASSERT_NE(TChildForm::GetInterviewReviewPanel(), nullptr);
    EXPECT_FALSE(TChildForm::GetInterviewReviewPanel()->isHidden());
    EXPECT_EQ(screen->ReviewLabel2()->GetPlainText().toStdString(),
              "Depreciation worksheet(s) exist for this item. Select 'Decline in value' and review all depreciation "
              "worksheets before proceeding.");
}

TEST_F(OtherWorkExpensesTest, AnAmountClaimedTakesItsCents)
{
    StoreTableRows(453, {{"Union fees", "", "N", "2", "", ""}});
    Visit(4002);
    driver->WaitForAfterShow();
    QarnGrid* grid = Grid();
    QApplication::setActiveWindow(grid->window());
    grid->FocusCell(1, 1);
    auto* editor = qobject_cast<QLineEdit*>(grid->Columns(1)->CellControlIfCreated());
    ASSERT_NE(editor, nullptr);
    // A third decimal is a key the column refuses, without a word.
    QTest::keyClicks(editor, "120.505");
    EXPECT_EQ(editor->text(), "120.50");
    editor->selectAll();
    QTest::keyClicks(editor, "120.5");
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(grid->GetCell(1, 1), "120.50");
    Next();
    EXPECT_EQ(driver->Page(), 4101);
    EXPECT_EQ(GetFieldVal(591), 120.50);
}

TEST_F(OtherWorkExpensesTest, AManualDeclineBlocksTheWorksheet)
{
    // A typed 0 is a manual figure too.
    for (const double decline : {40.0, EnteredZero}) {
        SCOPED_TRACE(decline);
        qarn::test::Dialogs().Reset();
        // Off the page first, so that leaving it stores nothing over the amount set here.
        Visit(4001);
        SetFieldVal(951, decline);
        Visit(4002);
        qarn::test::Dialogs().Answer(mrOk);
        Named<QPushButton>("btnDecline")->click();
        EXPECT_EQ(Texts(), QStringList{"Manual figures have been entered; unable to process depreciation worksheet.\r\n"
                                       "Delete manual input."});
        EXPECT_EQ(driver->Page(), 4002);
    }
}

// A right click on either edit is the button's: no edit menu opens, so its Paste, Cut and
// Delete are not ways into the decline in value.
TEST_F(OtherWorkExpensesTest, ARightClickOnTheDeclineEditsIsTheDeclineButton)
{
    for (const char* name : {"txdtDecline", "txdtBalancing"}) {
        SCOPED_TRACE(name);
        qarn::test::Dialogs().Reset();
        Visit(4001);
        SetFieldVal(951, 40.0);
        Visit(4002);
        auto* edit = Named<TTaxEdit>("txdtDecline");
        const QString before = edit->text();
        edit->selectAll();
        qarn::test::Dialogs().Answer(mrOk);
        qarn::test::ChooseFromContextMenu(Named<TTaxEdit>(name), QStringLiteral("Delete"));
        QApplication::processEvents();
        EXPECT_EQ(Texts(), QStringList{"Manual figures have been entered; unable to process depreciation worksheet.\r\n"
                                       "Delete manual input."});
        EXPECT_EQ(edit->text(), before);
        EXPECT_EQ(driver->Page(), 4002);
    }
}

} // namespace WorkExpenseScreensTestUnit

namespace WorkExpenseScreensTestUnit {

QStringList Downloaded(const char* description, const char* amount)
{
    return {QLatin1String(description), QLatin1String(amount), "Y", "0", "", "ID1"};
}

TEST_F(OtherWorkExpensesTest, ADownloadedRowIsReadOnlyAndGoesWithCtrlDelete)
{
    auto& dialogs = qarn::test::Dialogs();
    StoreTableRows(453, {Downloaded("Union fees", "200.00"), {"Tools", "30.00", "N", "2", "", ""}});
    Visit(4002);
    QarnGrid* grid = Grid();
    int downloadedRow = grid->GetCell(2, 1) == "Y" ? 1 : 2;
    grid->FocusCell(0, downloadedRow);
    dialogs.Answer(mrOk);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(Texts(), QStringList{"You cannot edit this field as it is for information purposes only.\r\nMake any "
                                   "necessary adjustments to the Your Share columns.\r\nYou can delete the entire row "
                                   "by holding down Ctrl and pressing the Delete key."});
    EXPECT_EQ(grid->GetCell(0, downloadedRow), "Union fees");

    dialogs.Reset();
    dialogs.Answer(mrOk);
    grid->FocusCell(0, downloadedRow);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Texts(), QStringList{"Are you sure you want to delete this row?"});
    bool stillThere = false;
    for (int row = 1; row <= grid->RowCount(); ++row)
        stillThere = stillThere || grid->GetCell(0, row) == "Union fees";
    EXPECT_FALSE(stillThere);
}

TEST_F(OtherWorkExpensesTest, LeavingWithTickedRowsAsksAndNoKeepsThePage)
{
    StoreTableRows(453, {{"Tools", "30.00", "N", "2", "", ""}});
    Visit(4002);
    QarnGrid* grid = Grid();
    grid->SetCell(4, 1, QStringLiteral("True"));
    qarn::test::Dialogs().Answer(mrNo);
    Next();
    EXPECT_EQ(driver->Page(), 4002);
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(OtherWorkExpensesTest, AnEmptyWorksheetLeavesTheDeclineTyped)
{
    CreateWorksheet(10, 1);
    FreeWorksheet(10, 1);
    SetFieldVal(951, 40);
    Visit(4002);
    EXPECT_FALSE(Named<TTaxEdit>("txdtDecline")->isReadOnly());
    EXPECT_EQ(GetFieldVal(951), 40);
}

TEST_F(OtherWorkExpensesTest, WorksheetsMakeTheDeclineReadOnlyAndTheButtonOpensThem)
{
    CreateWorksheet(10, 1);
    SetFieldVal(725, 75);
    FreeWorksheet(10, 1);
    Visit(4002);
    EXPECT_TRUE(Named<TTaxEdit>("txdtDecline")->isReadOnly());
    EXPECT_EQ(GetFieldVal(951), 75);
    Named<QPushButton>("btnDecline")->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 4003);
}

TEST_F(WorkExpenseScreensTest, NoOnOtherWorkExpensesClearsTheItemAndItsWorksheets)
{
    CreateWorksheet(10, 1);
    FreeWorksheet(10, 1);
    StoreTableRows(453, {{"Tools", "30.00", "N", "2", "", ""}});
    SetFieldVal(591, 30);
    SetFieldVal(951, 0.0011);
    Visit(4001);
    qarn::test::Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 4101);
    for (int field : {453, 549, 591, 951})
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(WorkSheetRecCount(10), 0);
}

TEST_F(WorkExpenseScreensTest, AnEnteredZeroInterestAsksAndKeepsTheMarker)
{
    SetFieldVal(73, EnteredZero);
    Visit(4201);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 4202);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4203);
    EXPECT_EQ(GetFieldVal(73), EnteredZero);

    StoreTableRows(830, {{"Fees", "20"}});
    SetFieldVal(89, 20);
    driver->Show(4202);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 4401);
    EXPECT_TRUE(IsNULL(830));
    EXPECT_TRUE(IsNULL(89));
}

// A cent of interest or dividends is an amount: straight to the table, no question
// about writing a 0 at the item.
TEST_F(WorkExpenseScreensTest, ACentOfIncomeGoesStraightToTheTable)
{
    SetFieldVal(73, 0.01);
    Visit(4201);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4203);
    SetFieldVal(75, 0.01);
    SetFieldVal(76, EnteredZero);
    driver->Show(4401);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4403);
}

TEST_F(WorkExpenseScreensTest, FrankedDividendsGoStraightToTheTableAndNoKeepsTheItemOrder)
{
    SetFieldVal(76, 50);
    Visit(4401);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4403);

    driver->Show(4201);
    const int order[] = {4401, 4301, 4501, 4701};
    for (int page : order) {
        driver->Press(QStringLiteral("btnNo"));
        EXPECT_EQ(driver->Page(), page);
    }
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_GT(driver->Page(), 4703);
}

TEST_F(WorkExpenseScreensTest, TheUppCannotExceedTheAmountLessDeductions)
{
    auto& dialogs = qarn::test::Dialogs();
    StoreTableRows(442, {{"UK pension", "P", "10000", "2000", "0", ""}});
    SetFieldVal(189, 8000);
    Visit(4701);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 4702);
    QarnGrid* grid = Grid();
    grid->FocusCell(5, 1);
    dialogs.Answer(mrOk);
    QTest::keyClicks(QApplication::focusWidget(), "8001");
    EXPECT_EQ(Texts(), QStringList{"Deductible amount cannot be greater than the amount received less deductions."});
    EXPECT_TRUE(grid->GetCell(5, 1).isEmpty());
    grid->FocusCell(5, 1);
    QTest::keyClicks(QApplication::focusWidget(), "8000");
    grid->FocusCell(0, 1);
    qarn::test::SaveScreenshot(&window, "page_4702");
    Next();
    EXPECT_EQ(GetFieldVal(211), 8000);
}

TEST_F(WorkExpenseScreensTest, WithoutNetForeignPensionIncomeTheUppIsEmptied)
{
    SetFieldVal(211, 300);
    Visit(4701);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 4703);
    EXPECT_TRUE(IsNULL(211));
}

} // namespace WorkExpenseScreensTestUnit

namespace WorkExpenseScreensTestUnit {

TEST_F(OtherWorkExpensesTest, ADownloadedAmountRefusesATypedRunOrAPasteWholeWithOneMessage)
{
    const QString readOnly = "You cannot edit this field as it is for information purposes only.\r\nMake any "
                             "necessary adjustments to the Your Share columns.\r\nYou can delete the entire row by "
                             "holding down Ctrl and pressing the Delete key.";
    struct TPage {
        int page;
        int table;
        int total;
        const char* amount; // as downloaded into the page's amount column
    };
    enum class TWay { Typed, CtrlV, MenuPaste, Backspace };
    auto& dialogs = qarn::test::Dialogs();
    for (const TPage page : {TPage{4002, 453, 591, "250.00"}, TPage{4302, 459, 90, "250"}}) {
        for (const TWay way : {TWay::Typed, TWay::CtrlV, TWay::MenuPaste, TWay::Backspace}) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", way " << int(way));
            StoreTableRows(page.table, {Downloaded("Union fees", page.amount)});
            Visit(page.page);
            ASSERT_EQ(driver->Page(), page.page);
            QarnGrid* grid = Grid();
            QApplication::setActiveWindow(grid->window());
            ASSERT_EQ(grid->GetCell(2, 1), "Y");
            grid->FocusCell(1, 1);
            dialogs.Reset();
            dialogs.Answer(mrOk);
            QWidget* cell = QApplication::focusWidget();
            QGuiApplication::clipboard()->setText(QStringLiteral("300"));
            switch (way) {
            case TWay::Typed: QTest::keyClicks(cell, QStringLiteral("300")); break;
            case TWay::CtrlV: QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier); break;
            case TWay::MenuPaste: qarn::test::PasteFromContextMenu(cell); break;
            case TWay::Backspace:
                QTest::keyClick(cell, Qt::Key_End);
                QTest::keyClick(cell, Qt::Key_Backspace);
                break;
            }
            EXPECT_EQ(Texts(), QStringList{readOnly});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(grid->GetCell(1, 1), QLatin1String(page.amount));
            Next();
            EXPECT_NE(driver->Page(), page.page);
            EXPECT_EQ(GetFieldVal(page.total), 250);
        }
    }
}

} // namespace WorkExpenseScreensTestUnit

namespace WorkExpenseScreensTestUnit {

// D5's and D9's totals are the page's table as left, with D5's decline in value, by every
// way off: a downloaded row and a typed one whose amount is typed over.
TEST_F(OtherWorkExpensesTest, EveryWayOffWritesTheTotalsOfTheTableAndTheDecline)
{
    struct TPage {
        int page;
        int table;
        const char* downloaded;
        const char* typed;
        QList<std::pair<int, double>> totals;
    };
    const TPage pages[] = {
        {4002, 453, "200.00", "30.50", {{591, 270.50}, {88, 271}}},
        {4302, 459, "200", "30", {{90, 230}}},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Next", [this] { Next(); }},
        {"Back", [this] { driver->Press(QStringLiteral("btnPrev")); }},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, 4501); }},
        {"a page-changing menu command", [this] { driver->Show(4501); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
    };
    ScreenFixtureUnit::FillPersonalDetails();
    CurrentFileName = InDocuments(QStringLiteral("D5D9.TAX"));
    for (const TPage& page : pages) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", " << way.way);
            qarn::test::Dialogs().Reset();
            Visit(4501);
            for (const int field : {453, 459, 591, 88, 90})
                ClearField(field);
            StoreTableRows(page.table, {Downloaded("Union fees", page.downloaded), {"Tools", "10", "N", "2", "", ""}});
            SetFieldVal(951, 40);
            Visit(page.page);
            ASSERT_EQ(driver->Page(), page.page);
            driver->WaitForAfterShow();
            QarnGrid* grid = Grid();
            QApplication::setActiveWindow(grid->window());
            int row = 1;
            while (row < grid->RowCount() && grid->GetCell(0, row) != "Tools")
                ++row;
            ASSERT_EQ(grid->GetCell(0, row), "Tools");
            grid->FocusCell(1, row);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(page.typed));
            way.leave();
            QApplication::processEvents();
            for (const auto& [field, total] : page.totals)
                EXPECT_EQ(GetFieldVal(field), total) << "field " << field;
            EXPECT_EQ(GetFieldVal(951), 40) << "the decline in value as typed";
        }
    }
    Visit(4501);
    CurrentFileName.clear();
}

} // namespace WorkExpenseScreensTestUnit

namespace WorkExpenseScreensTestUnit {

// A table page's item amount (and D3's code, D1's total and code) is the table as left,
// by every way off, not by Next alone: a row typed and the page left by a menu command or
// File > Save is in the totals, the saved file and the lodged return.
TEST_F(WorkExpenseScreensTest, EveryWayOffATablePageWritesItsItemAmount)
{
    const struct {
        int page;
        int table;
        QStringList row;
        const char* box; // a box the leave check wants ticked, else nullptr
        QList<std::pair<int, double>> amounts;
        std::pair<int, const char*> code; // {0, nullptr}: none
    } pages[] = {
        {3603, 554, {"Sedan", "1000", "O", "1"}, nullptr, {{555, 650}, {81, 650}}, {82, "S"}},
        {3702, 449, {"Fees", "120"}, nullptr, {{83, 120}}, {}},
        {3804, 450, {"Fees", "120"}, "cbProtective", {{84, 120}}, {85, "P"}},
        {3903, 564, {"Fees", "120"}, nullptr, {{565, 120}}, {}},
        {4203, 830, {"Fees", "120"}, nullptr, {{89, 120}}, {}},
        {4403, 2711, {"Fees", "120"}, nullptr, {{2686, 120}}, {}},
        {4502, 461, {"Fees", "120"}, nullptr, {{93, 120}}, {}},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Next", [this] { Next(); }},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, 4701); }},
        {"a page-changing menu command", [this] { driver->Show(4701); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
    };
    ScreenFixtureUnit::FillPersonalDetails();
    CurrentFileName = InDocuments(QStringLiteral("TABLES.TAX"));
    for (const auto& page : pages) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", " << way.way);
            qarn::test::Dialogs().Reset();
            Visit(4701);
            ClearField(page.table);
            for (const auto& [field, amount] : page.amounts)
                ClearField(field);
            if (page.code.first)
                ClearField(page.code.first);
            SelfEducationCategoryFlags.fill(false);
            SelfEducationCategoryFlags[0] = true;
            CarExpenseMethodFlags = {true, false, false, false};
            SetFieldChecked(831);
            Visit(page.page);
            ASSERT_EQ(driver->Page(), page.page);
            if (page.box)
                Box(page.box)->click();
            for (int column = 0; column < page.row.size(); ++column)
                TypeCell(Grid(), column, 1, page.row[column]);
            way.leave();
            QApplication::processEvents();
            for (const auto& [field, amount] : page.amounts)
                EXPECT_EQ(GetFieldVal(field), amount) << "field " << field;
            if (page.code.first)
                EXPECT_EQ(GetFieldStr(page.code.first).toStdString(), page.code.second);
        }
    }
    Visit(4701);
    ClearField(831);
    CurrentFileName.clear();
}

} // namespace WorkExpenseScreensTestUnit
