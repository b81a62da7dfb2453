// The net medical expenses item (T5) driven as a user would in the real host: the
// statement's rows put in and taken out through a double of the pre-fill handler, the
// route through the income tests, the table's totals and guarded rows, and the print.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "screens/common/SpousePeriodCheck.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <stdexcept>
#include <gtest/gtest.h>

namespace MedicalExpensesScreensTestUnit {

namespace ME = MedicalExpenses;
using qarn::test::Dialogs;

// The page the tests expect after the medical expenses table. SetUp defines it, so leaving the
// table has somewhere to land.
constexpr int NextItemPage = 6401;

// Adds nothing to TQuestionScreen: the tests only check which page the driver has reached, so the
// pages beyond the item need no content.
class TQAfterT5 : public TQuestionScreen {
public:
    explicit TQAfterT5(QWidget* owner) : TQuestionScreen(owner) {}
};

// The definition strings in SetUp refer to this screen as "TestQnAfterT5.TQAfterT5", so the two
// names here and there must change together.
QARN_REGISTER_SCREEN(TestQnAfterT5, TQAfterT5)

class MedicalExpensesScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Both pages outside the item share the one empty screen and differ only in their page
        // number and buttons.
        ScreenFixtureUnit::LoadDefinition({{NextItemPage, "TestQnAfterT5.TQAfterT5", "Back, Yes, No"},
                                           {ME::InvalidOffsetNonResidentPage, "TestQnAfterT5.TQAfterT5", "Back, Next"}});
        // The copy must be taken before SegmentLoads is replaced below, or TearDown would put the
        // double back instead of the earlier hooks.
        fSegments = PrefillSegments();
        // The double puts no rows in the table. It counts the call and checks StatementRowsField,
        // so the tests judge by the counter and by what the screen makes of that mark.
        MedicareStatementRows().PrefillMedicalExpense = [this] {
            ++added;
            SetFieldChecked(ME::StatementRowsField);
        };
        // Only counts. StatementRowsField is left as it is, which lets a test see what a later Yes
        // does after a removal.
        MedicareStatementRows().ClearGridData = [this] { ++removed; };
        // The flag is read when the hook is called, not when it is set, so a test can change
        // medicareHeld at any time. Any segment other than MedicareDataField reads as not held.
        PrefillSegments().SegmentLoads = [this](int field) { return field == ME::MedicareDataField && medicareHeld; };
    }
    void TearDown() override
    {
        // The hooks set in SetUp hold a pointer to this fixture and are reached through shared
        // objects, so they must be replaced before the fixture is destroyed.
        MedicareStatementRows() = TMedicareStatementRows();
        PrefillSegments() = fSegments;
        // The print test's hook refers to a list local to that test, which has already ended by
        // now, so the hook must not outlive it.
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }

    // The first call starts the host on the page; later calls move the same driver. Field values
    // therefore carry over from one Open to the next within a test, and several tests build on
    // that.
    void Open(int page)
    {
        if (driver)
            driver->Show(page);
        else
            StartHost(page);
    }
    // Takes the button's object name, such as "btnNext", not its caption.
    void Press(const char* button) { driver->Press(QString::fromLatin1(button)); }

    // Sets field 126 and the six fields 2680 to 2685 to 1. With these unanswered the children page
    // leads to IncomeTestsPage; with them answered it goes past it.
    static void AnswerIncomeTests()
    {
        SetFieldVal(126, 1);
        for (int field = 2680; field <= 2685; ++field)
            SetFieldVal(field, 1);
    }

    // Counts calls to the handler, not rows. GoogleTest builds a new fixture for each test, so
    // both counters start at 0.
    int added = 0;
    int removed = 0;
    bool medicareHeld = true;

private:
    TPrefillSegments fSegments;
};

} // namespace MedicalExpensesScreensTestUnit

using namespace MedicalExpensesScreensTestUnit;

TEST_F(MedicalExpensesScreensTest, ANonResidentSeesTheNonResidentPage)
{
    SetFieldChecked(3);
    // An old total is planted so that the null check below proves it was cleared, not merely never
    // set.
    SetFieldVal(ME::TotalField, 500);
    Open(6301);
    // Page 6301 was asked for, but the host settles on 6303.
    EXPECT_EQ(driver->Page(), 6303);
    EXPECT_TRUE(IsNULL(ME::TotalField));
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::InvalidOffsetNonResidentPage);
}

TEST_F(MedicalExpensesScreensTest, TheStatementRowsGoInOnceAndStayOutOnceRemoved)
{
    AnswerIncomeTests();
    SetFieldVal(118, 1);
    Open(ME::ReceivedBeforePage);
    Press("btnYes");
    EXPECT_EQ(driver->Page(), ME::ChildrenPage);
    EXPECT_TRUE(FieldChecked(ME::ReceivedBeforeField));
    // The second Yes finds the question already answered Yes, so the handler must not be called
    // again.
    Open(ME::ReceivedBeforePage);
    Press("btnYes");
    EXPECT_EQ(added, 1);

    // No after Yes takes them out and asks the second question.
    Open(ME::ReceivedBeforePage);
    Press("btnNo");
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(driver->Page(), ME::DisabilityAidsPage);
    EXPECT_FALSE(FieldChecked(ME::ReceivedBeforeField));

    // Yes again: field 2455 stays set, so the rows stay out.
    Open(ME::ReceivedBeforePage);
    Press("btnYes");
    EXPECT_EQ(added, 1);
}

TEST_F(MedicalExpensesScreensTest, UnreadableMedicareDataAddsNothingAndSkipsTheStatement)
{
    medicareHeld = false;
    // A failing read must count as no data: an exception that escaped the screen would fail the
    // test.
    PrefillSegments().SegmentLoads = [](int) -> bool { throw std::runtime_error("not a segment"); };
    AnswerIncomeTests();
    SetFieldVal(118, 1);
    Open(ME::ReceivedBeforePage);
    ASSERT_NE(Named<QWidget>("lblAttention"), nullptr);
    EXPECT_FALSE(Named<QWidget>("lblAttention")->isVisible());
    Press("btnYes");
    EXPECT_EQ(added, 0);
    // In the routing test this field sends the children page to StatementPage. Here, with the data
    // unreadable, the page must go to TablePage instead.
    SetFieldChecked(ME::DisabilityAidsField);
    Open(ME::ChildrenPage);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::TablePage);
}

// The same page is left three times with the answers building up: nothing answered, income tests
// answered, then DisabilityAidsField checked as well. The order matters, since no step undoes the
// one before.
TEST_F(MedicalExpensesScreensTest, TheChildrenPageRoutesThroughTheIncomeTests)
{
    SetFieldVal(118, 2);
    Open(ME::ChildrenPage);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::IncomeTestsPage);

    AnswerIncomeTests();
    Open(ME::ChildrenPage);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::TablePage);

    SetFieldChecked(ME::DisabilityAidsField);
    Open(ME::ChildrenPage);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::StatementPage);

    // An empty count is refused.
    Open(ME::ChildrenPage);
    qobject_cast<QLineEdit*>(driver->Control(118))->clear();
    // The reply is queued before the press because the press itself raises the message.
    Dialogs().Answer(mrOk);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::ChildrenPage);
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text,
              QStringLiteral("Dependent children must have a value.\r\rIf you have no dependent children, enter '0'."));
}

TEST_F(MedicalExpensesScreensTest, ThePrintButtonPrintsTheStatement)
{
    QList<QPair<QString, int>> printed;
    // Returns true to report a successful print, and records what was asked for so the name and
    // bits can be checked.
    ReportPrinting().PrintReport = [&printed](const QString& name, int bits) {
        printed.append({name, bits});
        return true;
    };
    // Field 7 holds the family name and field 8 the given name; printing joins them in field 397
    // as "Jane Citizen".
    SetFieldStr(7, QStringLiteral("Citizen"));
    SetFieldStr(8, QStringLiteral("Jane"));
    Open(ME::StatementPage);
    qarn::test::SaveScreenshot(&window, "page_6309");
    Press("btnPrint");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].first, QStringLiteral("MedicareBenefitTaxStatement"));
    EXPECT_EQ(printed[0].second, 20);
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected Preview or Print")), 1);
    EXPECT_EQ(GetFieldStr(397), QStringLiteral("Jane Citizen"));
    EXPECT_TRUE(Named<QWidget>("btnPrint")->isEnabled());
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::TablePage);
    EXPECT_TRUE(FieldChecked(ME::CompletedField));
}

TEST_F(MedicalExpensesScreensTest, TheTableTotalsNeverGoBelowZero)
{
    // Seven strings make a row. The first four are the description, the gross amount, the amount
    // taken off it and the net, which is left blank for the table to work out: 100 - 150 = -50 and
    // 300 - 0 = 300.
    auto* rows = new QStringList{"Glasses", "100", "150", "", "N", "MANUAL", "",
                                 "Hearing aid", "300", "0", "", "Y", "PRE-FILL", ""};
    InitField(ME::TableField, dtList);
    ASSERT_TRUE(SetFieldLst(ME::TableField, rows));
    SetFieldChecked(ME::DisabilityAidsField);
    Open(ME::TablePage);
    qarn::test::SaveScreenshot(&window, "page_6302");
    QarnGrid* grid = Named<QarnGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);
    // The test does not rely on the order of the rows. Data rows are numbered 1 and 2, so the
    // other row is 3 minus this one.
    int glasses = grid->GetCell(0, 1) == QLatin1String("Glasses") ? 1 : 2;
    // A single row may go negative; only the total is held at zero. Here it is -50 + 300 = 250.
    EXPECT_EQ(grid->GetCell(3, glasses), QStringLiteral("-50"));
    EXPECT_EQ(GetFieldVal(ME::TotalField), 250);

    // The downloaded description is guarded; its amount is not.
    const int downloaded = 3 - glasses;
    grid->FocusCell(0, downloaded);
    Dialogs().Answer(mrOk);
    // Keys go to whichever widget has the focus, as FocusCell moves it to the cell under test.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text,
              QStringLiteral("This column cannot be edited as it is a pre-filled record. \r\nYou can delete the entire "
                             "row by holding down Ctrl and pressing the Delete key."));
    EXPECT_EQ(grid->GetCell(0, downloaded), QStringLiteral("Hearing aid"));
    grid->FocusCell(2, downloaded);
    // Taking 400 off 300 gives -100, and with the -50 of the other row the sum is -150, so the
    // total must show 0.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("400"));
    // Moving to another row ends the edit before the total is read.
    grid->FocusCell(0, glasses);
    EXPECT_EQ(GetFieldVal(ME::TotalField, true), 0);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), NextItemPage);
    EXPECT_FALSE(FieldChecked(ME::DisabilityAidsCodeField));
}

TEST_F(MedicalExpensesScreensTest, ARowWhoseDescriptionIsErasedStillCountsInEveryTotal)
{
    // The nets are 3000 - 500 = 2500, 100 - 400 = -300 and 0 - 0 = 0, so the total is 2200. The
    // negative row lowers it.
    auto* rows = new QStringList{"Wheelchair", "3000", "500", "", "N", "MANUAL", "", "Carer", "100", "400", "",
                                 "N",          "MANUAL", "",   "Aids", "0", "0", "", "N", "MANUAL", ""};
    InitField(ME::TableField, dtList);
    ASSERT_TRUE(SetFieldLst(ME::TableField, rows));
    SetFieldChecked(ME::DisabilityAidsField);
    Open(ME::TablePage);
    QarnGrid* grid = Named<QarnGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);
    // Empties a cell by keyboard. Delete is sent without Ctrl, because Ctrl with Delete removes
    // the whole row. Tab then leaves the cell, and pending events are run so the totals are up to
    // date.
    const auto erase = [grid](int column, int row) {
        grid->FocusCell(column, row);
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(cell, Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    };
    // Finds a row by its gross amount, since descriptions get erased. It returns 0 when none
    // matches, as data rows start at 1. The grid is captured by reference because the pointer is
    // set again after the page is reopened.
    const auto rowOf = [&grid](const char* gross) {
        for (int row = 1; row <= grid->RowCount(); ++row)
            if (grid->GetCell(1, row) == QLatin1String(gross))
                return row;
        return 0;
    };
    // The field, the label and the totals row must agree, so a change that updates only one of
    // them fails here.
    const auto expectTotal = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(GetFieldVal(ME::TotalField), 2200);
        EXPECT_EQ(Named<TTextLbl>("lblTotal")->GetPlainText(), QStringLiteral("Total net medical expense: $2,200"));
        EXPECT_EQ(grid->GetColumnSum(3), 2200) << "the totals row";
    };
    expectTotal("shown");

    // The description is the user's own note: erased, the row's amounts still count.
    erase(0, rowOf("3000"));
    ASSERT_NE(rowOf("3000"), 0);
    EXPECT_TRUE(grid->GetCell(0, rowOf("3000")).isEmpty());
    EXPECT_EQ(grid->GetCell(3, rowOf("3000")), QStringLiteral("2500"));
    expectTotal("description erased");
    // Emptied whole, a row keeps no net amount.
    const int aids = rowOf("0");
    ASSERT_NE(aids, 0);
    for (const int column : {0, 1, 2})
        erase(column, aids);
    EXPECT_TRUE(grid->GetCell(3, aids).isEmpty());
    expectTotal("a row emptied");

    Press("btnNext");
    EXPECT_EQ(driver->Page(), NextItemPage);
    EXPECT_EQ(GetFieldVal(ME::TotalField), 2200);
    Open(ME::TablePage);
    // The grid is looked up again, as reopening the page may have built a new one.
    grid = Named<QarnGrid>("XGrid1");
    expectTotal("shown again");
}

TEST_F(MedicalExpensesScreensTest, AnAmountLeftByAnOlderLayoutOpensAsAnEmptyTable)
{
    // As a file of that layout holds it.
    InitField(ME::TableField, dtCurrency);
    // The table's field holds a plain amount instead of a list. The page must open with a blank
    // first row and a total of 0, not 1234.
    FieldRecord(ME::TableField)->SetValue(1234);
    Open(ME::TablePage);
    QarnGrid* grid = Named<QarnGrid>("XGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->GetCell(0, 1).isEmpty());
    EXPECT_EQ(GetFieldVal(ME::TotalField, true), 0);
}

TEST_F(MedicalExpensesScreensTest, TheSpousePeriodMayBeOneDayButNotBackwards)
{
    AnswerIncomeTests();
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldStr(580, QStringLiteral("Sam"));
    SetFieldVal(270, 20000);
    Open(ME::SpousePage);
    qarn::test::SaveScreenshot(&window, "page_6306");
    auto* from = Named<QLineEdit>("fromTaxEdit");
    auto* to = Named<QLineEdit>("toTaxEdit");
    ASSERT_TRUE(from && to);
    from->setText(QStringLiteral("15/03/2015"));
    to->setText(QStringLiteral("14/03/2015"));
    Dialogs().Answer(mrOk);
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::SpousePage);
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text, QStringLiteral("The Date To must be after the Date From."));
    // The refused To date is cleared, while the From date stays and is used again below.
    EXPECT_TRUE(SpousePeriod::IsBlank(to->text()));

    // From and To are now the same day, which is accepted although the message says "after".
    to->setText(QStringLiteral("15/03/2015"));
    Press("btnNext");
    EXPECT_EQ(driver->Page(), ME::TablePage);
    EXPECT_TRUE(FieldChecked(2746));
    EXPECT_EQ(GetFieldStr(263), QStringLiteral("Sam"));
}

// The dates are judged From first, then To: a To date outside the year is told as such,
// whether or not a From date is there.
TEST_F(MedicalExpensesScreensTest, TheSpouseDatesAreJudgedInTheirOrderWithTheirFocus)
{
    AnswerIncomeTests();
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldVal(270, 20000);
    // The year runs from 01/07/2014 to 30/06/2015, so 30/06/2014 and 01/07/2015 each miss it by
    // one day. In the fourth case both dates are outside, and only From is reported.
    const struct {
        const char* from;
        const char* to;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "01/01/2016", "If Date To is entered then it must be within the current year.", "toTaxEdit"},
        {"", "30/06/2014", "If Date To is entered then it must be within the current year.", "toTaxEdit"},
        {"", "01/01/2015",
         "If Date To is entered then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, "
         "enter 01/07/2014.",
         "fromTaxEdit"},
        {"30/06/2014", "01/01/2016", "If Date From is entered then it must be within the current year.",
         "fromTaxEdit"},
        {"15/03/2015", "",
         "If Date From is entered then Date To must also be entered.\r\n\r\nIf Date To is the end of the year, enter "
         "30/06/2015.",
         "toTaxEdit"},
        {"15/03/2015", "01/07/2015", "If Date To is entered then it must be within the current year.", "toTaxEdit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        // Drops the messages of the previous case, so the list compared below holds this case's
        // alone.
        Dialogs().Reset();
        Open(ME::SpousePage);
        ASSERT_EQ(driver->Page(), ME::SpousePage);
        TypeInto("fromTaxEdit", QString::fromLatin1(c.from));
        TypeInto("toTaxEdit", QString::fromLatin1(c.to));
        Dialogs().Answer(mrOk);
        Press("btnNext");
        EXPECT_EQ(driver->Page(), ME::SpousePage);
        // Comparing the whole list also proves that a single message was shown.
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(FocusName(), QLatin1String(c.focus));
    }
}
