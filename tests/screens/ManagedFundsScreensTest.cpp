// The managed funds section as a user meets it: the capital gains conditions of page
// 307, a statement typed on pages 302 and 305 with its checks, deleting a statement and
// its rows of item 18, and the routing of pages 301 and 304.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace ManagedFundsScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;
// The worksheet kind under which the statements are stored. The helpers below combine it with a
// statement number that starts at 1.
constexpr int Kind = 799;

const QString FillBoth = QStringLiteral("You must fill in both \"Net capital gains\" and \"Total current year capital "
                                        "gains\" if you fill in either of these fields.");
const QString NetAbove =
    QStringLiteral("\"Net capital gains\" cannot be greater than \"Total current year capital gains\".");
const QString TrustCredits = QStringLiteral(
    "Trust credits or deductions cannot be shown unless trust income is also shown - complete Label 13U - Non primary "
    "production income or Label 13C - Franked distributions.");
const QString ForeignBoth = QStringLiteral(
    "Labels 20E and 20M must both be completed. Only the amount shown at 20M is included in your taxable income.");

using TValues = std::initializer_list<std::pair<int, QVariant>>;

// Stores the given fields in a statement. Called again for a number that is already stored, it
// changes the fields named and leaves the others, which several tests use to alter a single
// credit.
void StoreStatement(int number, TValues values)
{
    CreateWorksheet(Kind, number);
    for (const auto& [field, value] : values) {
        // The variant's own type picks the setter: a string literal arrives as a QString and goes
        // to SetFieldStr, while a double goes to SetFieldVal. A number written in quotes would be
        // stored as text.
        if (value.typeId() == QMetaType::QString)
            SetFieldStr(field, value.toString());
        else
            SetFieldVal(field, value.toDouble());
    }
    FreeWorksheet(Kind, number);
}

// The statement number counts from 1 and the stored records from 0, so statement 1 is read at
// index 0. The result stays an invalid QVariant when the field has no value, which lets a test
// tell a missing amount from a zero.
QVariant Stored(int number, int field)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(Kind, number - 1, field, value);
    return value;
}

// A 48-cell row of item 18 for the worksheet, downloaded or typed.
QStringList GainsRow(int worksheet, bool downloaded)
{
    QStringList row;
    for (int i = 0; i < 48; ++i)
        row << QString();
    // Cell 0 is the name, 46 marks a downloaded row with Y and 47 holds the number that ties the
    // row to its worksheet. In a list of several rows the second row starts at cell 48, so its
    // number is at 95.
    row[0] = QStringLiteral("Fund %1").arg(worksheet);
    row[46] = downloaded ? QStringLiteral("Y") : QString();
    row[47] = QString::number(worksheet);
    return row;
}

class ManagedFundsScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
    }
    // A click on the box itself, as the user makes it.
    void Tick(int tag)
    {
        QWidget* box = driver->Control(tag);
        // The point lies 5 pixels from the left edge at mid height, on the box and not on the
        // caption beside it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }
    // Each Yes tag has its No three higher: 2354 goes with 2357, and so on. A click toggles, so
    // the pairs must be unanswered when this is called; a second call would untick the same boxes.
    void Answer307(bool yes1, bool yes2, bool yes3)
    {
        Tick(yes1 ? 2354 : 2357);
        Tick(yes2 ? 2355 : 2358);
        Tick(yes3 ? 2356 : 2359);
    }
    bool NextEnabled() const { return host->btnNext->isEnabled(); }
    TTaxEdit* Edit(int tag) const { return driver->ControlAs<TTaxEdit>(tag); }
    TTaxCheckBox* Box305() const { return Named<TTaxCheckBox>("chkScreen305"); }
    // Page 302 with the first stored statement chosen in the worksheet list.
    TNavNEWStyleWSForm* ChooseFirstStatement()
    {
        // The statements must be stored before this call, since the list is read once the page is
        // open. The result is null when the page has no worksheet pane, so callers check it first.
        StartHost(302);
        TNavNEWStyleWSForm* pane = host->GetWSNavForm();
        if (pane)
            pane->WorkSheetsListBox->setCurrentRow(0);
        return pane;
    }
};

} // namespace ManagedFundsScreensTestUnit

using namespace ManagedFundsScreensTestUnit;

TEST_F(ManagedFundsScreensTest, OptionsPageEnablesNextOnlyWhenEveryPairIsAnswered)
{
    StartHost(307);
    driver->WaitForAfterShow();
    EXPECT_FALSE(NextEnabled());
    // Yes of the first pair and No of the second leave the third pair open, so Next must stay
    // disabled.
    Tick(2354);
    Tick(2358);
    EXPECT_FALSE(NextEnabled());
    Tick(2357); // No of the first pair unticks its Yes
    EXPECT_FALSE(driver->ControlAs<TTaxCheckBox>(2354)->isChecked());
    Tick(2359);
    EXPECT_TRUE(NextEnabled());
    Tick(2359); // unticked: both of that pair empty
    EXPECT_FALSE(NextEnabled());
    qarn::test::SaveScreenshot(&window, "page_307");
}

TEST_F(ManagedFundsScreensTest, AllNoClearsOnlyTheEnteredZeroWithoutAQuestion)
{
    // An entered zero is stored as the special value EnteredZero, so that it can be told from an
    // amount never filled in. The 500 beside it is a real amount and must survive.
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {716, EnteredZero}, {717, 500.0}});
    StartHost(307);
    Answer307(false, false, false);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 302);
    // Passes when the field is missing or holds a plain zero. It fails if any other value, such as
    // the EnteredZero stored above, is still there.
    EXPECT_FALSE(Stored(1, 716).isValid() && Stored(1, 716).toDouble() != 0);
    EXPECT_DOUBLE_EQ(Stored(1, 717).toDouble(), 500);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(ManagedFundsScreensTest, AYesAnswerWithGainsAsksBeforeDeletingThem)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {716, 300.0}, {717, 500.0}, {726, 900.0}, {727, 1000.0}});
    QStringList download;
    // One downloaded row for Alpha. The afresh copy checked at the end takes its name from here,
    // while the row already in the list is called Fund 1, so the two can be told apart.
    download << "Alpha" << "100" << "" << "" << "" << "" << "" << "" << "" << "" << "" << "" << "1";
    SetFieldLst(3031, new QStringList(download));
    // The downloaded row comes first and the typed row for worksheet 7 second. After the deletion
    // the typed row has moved to the front and the new copy follows it.
    SetFieldLst(1215, new QStringList(GainsRow(1, true) + GainsRow(7, false)));
    StartHost(307);
    Answer307(true, false, false);
    auto& dialogs = qarn::test::Dialogs();
    // Answering No must change nothing: the page stays and the gains are still stored.
    dialogs.Answer(mrNo);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 307);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Capital gains data exists for this item."));
    EXPECT_DOUBLE_EQ(Stored(1, 716).toDouble(), 300);
    EXPECT_DOUBLE_EQ(Stored(1, 717).toDouble(), 500);

    // The ticks on the page still stand, so pressing Next again is enough to bring the same
    // question back.
    dialogs.Answer(mrYes);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 302);
    for (int field : {716, 717, 726, 727})
        EXPECT_FALSE(Stored(1, field).isValid()) << field;
    // The typed row stays; the downloaded one is copied in afresh.
    const QStringList* rows = GetFieldLst(1215);
    ASSERT_TRUE(rows);
    // Two rows of 48 cells. The check is fatal because cells of both rows are read by index.
    ASSERT_EQ(rows->size(), 96);
    EXPECT_EQ(rows->at(47), "7");
    EXPECT_EQ(rows->at(48), "Alpha");
    EXPECT_EQ(rows->at(48 + 46), "Y");
}

TEST_F(ManagedFundsScreensTest, AYesAnswerWithoutGainsWarnsAndLeaves)
{
    // No statement is stored, so there is nothing to delete. The page shows a warning with a
    // single answer and then moves on.
    StartHost(307);
    Answer307(false, true, false);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 302);
    // The list must not be empty, since its first box is read next. Further boxes after the
    // warning would not fail the test.
    ASSERT_FALSE(dialogs.Shown().isEmpty());
    const auto& box = dialogs.Shown().first();
    EXPECT_TRUE(box.text.startsWith("You are unable to use this section to enter your capital gains information"));
    EXPECT_EQ(box.helpContext, 9272);
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_TRUE(box.buttons & mbHelp);
}

TEST_F(ManagedFundsScreensTest, StatementChecksOnNext)
{
    // Each row is typed into a new statement, and an empty message means that the statement is
    // accepted. The 200 of net gains exceeds the total of 100 and is refused, while in the last
    // row 100 against 100 passes, so equal amounts are allowed. That row also has 10 in field 711,
    // which the credit of 50 needs.
    const struct {
        std::initializer_list<std::pair<int, const char*>> typed;
        QString message;
    } cases[] = {
        {{{716, "100"}}, FillBoth},
        // A typed 0 is filled in: it needs the other gain as any amount does.
        {{{716, "0"}}, FillBoth},
        {{{717, "0"}}, FillBoth},
        {{{716, "200"}, {717, "100"}}, NetAbove},
        {{{714, "50"}}, TrustCredits},
        {{{718, "100"}}, ForeignBoth},
        {{{711, "10"}, {714, "50"}, {716, "100"}, {717, "100"}}, {}},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message.left(30).toStdString());
        dialogs.Reset();
        if (host) {
            // A refused row leaves its amounts on page 302, and they would be checked again on
            // leaving it. Emptying the boxes lets the move to page 301 go through. After an
            // accepted row the page is no longer 302 and there is nothing to empty.
            for (int tag = 711; tag <= 720; ++tag)
                if (driver->Page() == 302)
                    Edit(tag)->setText(QString());
            driver->Show(301);
            // The store is emptied while page 301 is showing, so that page 302 then opens on a new
            // statement with nothing left from the row before.
            FreeFields(true);
            InitFields();
            driver->Show(302);
        } else {
            StartHost(302);
        }
        ASSERT_EQ(driver->Page(), 302);
        driver->Type(739, QStringLiteral("Alpha"));
        for (const auto& [tag, text] : row.typed)
            driver->Type(tag, QString::fromLatin1(text));
        // An answer is queued only for a row that expects a box, so an accepted row runs with none
        // waiting.
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 304);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            // The checks that follow are for refused rows, which stay on the page.
            continue;
        }
        EXPECT_EQ(driver->Page(), 302);
        EXPECT_EQ(Texts(), QStringList{row.message});
    }
}

TEST_F(ManagedFundsScreensTest, TrustCreditsAreCheckedWhenChoosingAnotherStatement)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}});
    StartHost(302);
    // Beta is typed into a new statement that is not yet stored. It has a credit of 50 and no
    // trust income, so it fails its check as soon as Alpha is chosen.
    driver->Type(739, QStringLiteral("Beta"));
    driver->Type(714, QStringLiteral("50"));
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    TNavNEWStyleWSForm* pane = host->GetWSNavForm();
    ASSERT_TRUE(pane);
    pane->WorkSheetsListBox->setCurrentRow(0);
    EXPECT_EQ(Texts(), QStringList{TrustCredits});
    // The name in the edit box shows that the refused choice has left Beta open.
    EXPECT_EQ(Edit(739)->text(), "Beta");
}

TEST_F(ManagedFundsScreensTest, ChoosingANewStatementChecksAndKeepsTheOpenOne)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}});
    TNavNEWStyleWSForm* pane = ChooseFirstStatement();
    ASSERT_TRUE(pane);
    ASSERT_EQ(Edit(739)->text(), "Alpha");
    // The entry is looked up by its title at each call, so its place in the list does not matter.
    // A failed ASSERT inside the lambda returns from the lambda alone, not from the test.
    const auto chooseNew = [&] {
        const auto items = pane->WorkSheetsListBox->findItems(NewWorksheetTitle, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        pane->WorkSheetsListBox->setCurrentItem(items.first());
    };

    // The open statement fails its check: the user stays on it.
    driver->Type(716, QStringLiteral("100"));
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    chooseNew();
    EXPECT_EQ(Texts(), QStringList{FillBoth});
    EXPECT_EQ(Edit(739)->text(), "Alpha");

    // Passing, it is stored before the new one opens.
    driver->Type(717, QStringLiteral("200"));
    driver->Type(711, QStringLiteral("55"));
    chooseNew();
    // An empty name shows that the new statement is open, and the stored values below show that
    // Alpha was written first.
    EXPECT_TRUE(Edit(739)->text().isEmpty());
    EXPECT_DOUBLE_EQ(Stored(1, 711).toDouble(), 55);
    EXPECT_DOUBLE_EQ(Stored(1, 717).toDouble(), 200);
}

// A new statement whose name is entered and left empty is no statement: choosing a
// stored one from the list stores nothing for it (it took a unique number before).
TEST_F(ManagedFundsScreensTest, ANewStatementLeftUnnamedIsNotStored)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}});
    StartHost(302);
    TNavNEWStyleWSForm* pane = host->GetWSNavForm();
    ASSERT_TRUE(pane);
    ASSERT_TRUE(Edit(739)->text().isEmpty());
    // The name box can take the keyboard focus only in an active window, and the test needs it to
    // have the focus and then lose it.
    QApplication::setActiveWindow(&window);
    Edit(739)->setFocus(Qt::OtherFocusReason);
    QListWidget* list = pane->WorkSheetsListBox;
    const auto alpha = list->findItems(QStringLiteral("Alpha"), Qt::MatchContains);
    ASSERT_EQ(alpha.size(), 1);
    // A real click is used here, not setCurrentRow, because it takes the focus away from the empty
    // name box in the way a user's click does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(alpha.first()).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Edit(739)->text(), "Alpha");
    // One record means that the unnamed statement was not stored. The list shows two entries,
    // Alpha and the one for a new statement.
    EXPECT_EQ(WorkSheetRecCount(799), 1);
    EXPECT_EQ(host->GetWSNavForm()->WorkSheetsListBox->count(), 2);
}

TEST_F(ManagedFundsScreensTest, ForeignIncomeWarnsOnceOnTheStatementThenOnPage305)
{
    StartHost(302);
    driver->Type(739, QStringLiteral("Alpha"));
    driver->Type(711, QStringLiteral("10"));
    // The 100 at 20E is compared with 80 at 20M and 40 at 20R. Together they make 120, so the
    // warning is due although 80 alone would fit.
    driver->Type(718, QStringLiteral("100"));
    driver->Type(719, QStringLiteral("80"));
    SetFieldVal(742, 40); // 20R of page 305, as stored with the statement
    // The box has to be ticked for Next to lead to page 305 and not to 304.
    QTest::mouseClick(Box305(), Qt::LeftButton, {}, QPoint(5, Box305()->height() / 2));
    ASSERT_TRUE(Box305()->isChecked());
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 302);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("Assessable foreign source income (label 20E) cannot be less than the sum of:"));
    // Nothing has been changed and no answer is queued: the warning was given once, so the second
    // press goes through.
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(driver->Page(), 305);
    qarn::test::SaveScreenshot(&window, "page_305");
    dialogs.Reset();
    dialogs.Answer(mrOk);
    // Page 305 makes the comparison again with its own wording, and here the page is not left.
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 305);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("Assessable foreign source income (label 20E) cannot be less than the sum of "
                                           "Other net foreign source income"));
}

TEST_F(ManagedFundsScreensTest, UntickingTheBoxWithPage305DataAsksFirst)
{
    // Field 734 is an amount of page 305 and field 731 is the stored tick of its box, so the
    // statement opens with the box ticked and with data behind it.
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {734, 25.0}, {731, 1.0}});
    StartHost(302);
    TNavNEWStyleWSForm* pane = host->GetWSNavForm();
    ASSERT_TRUE(pane);
    pane->WorkSheetsListBox->setCurrentRow(0);
    ASSERT_EQ(Edit(739)->text(), "Alpha");
    ASSERT_TRUE(Box305()->isChecked());
    qarn::test::SaveScreenshot(&window, "page_302");
    auto& dialogs = qarn::test::Dialogs();
    const QPoint box(5, Box305()->height() / 2);
    // After No the tick is back and the amount untouched. The second click, answered Yes, takes
    // away both.
    dialogs.Answer(mrNo);
    QTest::mouseClick(Box305(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(Box305()->isChecked());
    EXPECT_DOUBLE_EQ(GetFieldVal(734), 25);
    dialogs.Answer(mrYes);
    QTest::mouseClick(Box305(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(Box305()->isChecked());
    EXPECT_TRUE(IsNULL(734));
    ASSERT_EQ(dialogs.Shown().size(), 2);
    EXPECT_TRUE(dialogs.Shown().first().text.startsWith("Additional data exists for this worksheet."));
}

TEST_F(ManagedFundsScreensTest, ARefusedSwitchLeavesTheBoxToTheUsersNextClick)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {734, 25.0}, {731, 1.0}});
    StoreStatement(2, {{710, "Beta"}, {739, "Beta"}, {711, 20.0}});
    TNavNEWStyleWSForm* pane = ChooseFirstStatement();
    ASSERT_TRUE(pane);
    ASSERT_EQ(Edit(739)->text(), "Alpha");
    // A credit without trust income: choosing Beta is refused.
    TypeInto("edtNPPIncome", QString());
    // The income of 10 has just been emptied, so this credit stands alone and Alpha fails its
    // check when Beta is chosen.
    driver->Type(714, QStringLiteral("50"));
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    pane->WorkSheetsListBox->setCurrentRow(1);
    ASSERT_EQ(Texts(), QStringList{TrustCredits});
    ASSERT_EQ(Edit(739)->text(), "Alpha");

    // The refused change must leave nothing behind that mutes the box. The next click has to ask
    // its question again, and answering No keeps both the tick and the amount.
    dialogs.Reset();
    dialogs.Answer(mrNo);
    QTest::mouseClick(Box305(), Qt::LeftButton, {}, QPoint(5, Box305()->height() / 2));
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("Additional data exists for this worksheet."));
    EXPECT_TRUE(Box305()->isChecked());
    EXPECT_DOUBLE_EQ(GetFieldVal(734), 25);
}

TEST_F(ManagedFundsScreensTest, ForeignIncomeIsComparedInExactAmounts)
{
    auto& dialogs = qarn::test::Dialogs();
    // Page 305: 20E and 20M as page 302 stored them, 20R typed.
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {718, 0.3}, {719, 0.1}, {731, 1.0}});
    // Page 305 is started directly, without page 302 before it, so the test sets this field
    // itself. The typed amount is then read back from statement 1.
    SetFieldVal(3028, 1);
    StartHost(305);
    // As doubles, 0.1 + 0.2 is 0.30000000000000004 and so greater than 0.3. Comparing them
    // directly would refuse amounts that agree to the cent.
    driver->Type(742, QStringLiteral("0.20"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 304);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_DOUBLE_EQ(Stored(1, 742).toDouble(), 0.2);

    // Page 302, with 20R as stored for the statement; an entered zero there is no amount.
    const struct {
        const char* assessable;
        const char* otherNet;
        double netRent;
        bool refused;
    } cases[] = {
        {"0.30", "0.10", 0.2, false},
        {"100", "100", EnteredZero, false},
        {"0.30", "0.11", 0.2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherNet);
        dialogs.Reset();
        // Moving to page 301 first means that page 302 is not open while the store is emptied, and
        // that it is built anew afterwards.
        driver->Show(301);
        FreeFields(true);
        InitFields();
        driver->Show(302);
        ASSERT_EQ(driver->Page(), 302);
        driver->Type(739, QStringLiteral("Alpha"));
        driver->Type(711, QStringLiteral("10"));
        driver->Type(718, QString::fromLatin1(c.assessable));
        driver->Type(719, QString::fromLatin1(c.otherNet));
        // This amount has no box on page 302, so it goes straight into the field, after the typing
        // and before the press that compares it.
        SetFieldVal(742, c.netRent);
        if (c.refused)
            dialogs.Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), c.refused ? 302 : 304);
        EXPECT_EQ(Texts().size(), c.refused ? 1 : 0);
        if (c.refused)
            EXPECT_TRUE(Texts().first().startsWith("Assessable foreign source income (label 20E) cannot be less"));
        // A refused statement is still open here. Its amounts are emptied so that it no longer
        // fails when the page is left.
        for (int tag = 711; tag <= 720; ++tag)
            if (driver->Page() == 302)
                Edit(tag)->setText(QString());
    }
}

// Page 305's trust credits, a typed 0 among them, need the statement's trust income.
TEST_F(ManagedFundsScreensTest, CreditsOnPage305NeedTheTrustIncome)
{
    const QString withholdingAlone = QStringLiteral(
        "Trust credits have been entered at 13A without trust income at 13U or total current year capital gains at "
        "18H. Before you can lodge your return, you must complete 13U or 18H either on the previous screen or at item "
        "13 - Trusts or 18 - Capital gains.");
    const QString trusteeCreditAlone = QStringLiteral(
        "Trust credits or deductions cannot be shown unless trust income is also shown - complete Label 13U - Non "
        "primary production income or Label 13C - Franked distributions on the previous screen.");
    // Each credit is tried with and without income. A typed 0 without income is refused just like
    // a 5, and with an income of 10 both 0 and 5 are accepted. The two tags have different
    // messages, since for 738 the gains at 18H would do as well.
    const struct {
        int tag;
        const char* typed;
        double income; // 13U as stored with the statement
        QString message;
    } cases[] = {
        {738, "0", 0, withholdingAlone}, {738, "5", 0, withholdingAlone}, {738, "0", 10, {}},
        {737, "0", 0, trusteeCreditAlone}, {737, "5", 10, {}},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " '" << c.typed << "' " << c.income);
        dialogs.Reset();
        // From the second row on, the host exists and holds the previous statement. The store is
        // emptied before the next statement is written, as the other order would wipe it out.
        if (host) {
            driver->Show(301);
            FreeFields(true);
            InitFields();
        }
        StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, c.income}, {731, 1.0}});
        SetFieldVal(3028, 1);
        if (host)
            driver->Show(305);
        else
            StartHost(305);
        ASSERT_EQ(driver->Page(), 305);
        driver->Type(c.tag, QString::fromLatin1(c.typed));
        if (!c.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        // One condition decides both the page and the boxes: an accepted row leads to 304 with no
        // box, and a refused one stays on 305 with exactly its own message.
        EXPECT_EQ(driver->Page(), c.message.isEmpty() ? 304 : 305);
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(ManagedFundsScreensTest, AnEmptyPage305AsksWhetherToEnterMore)
{
    // The stored tick in 731 says that page 305 is wanted, but none of its amounts is there, and
    // that is what raises the question.
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {731, 1.0}});
    SetFieldVal(3028, 1);
    StartHost(305);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrYes);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 305);
    // No leads on to page 304 and also takes the stored tick away. A value missing altogether
    // would read as false here too.
    dialogs.Answer(mrNo);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 304);
    EXPECT_FALSE(Stored(1, 731).toBool());
}

TEST_F(ManagedFundsScreensTest, DeletingAStatementRemovesOnlyItsGainsRows)
{
    // The values 4 and 5 in field 1105 match the worksheet numbers in the rows below. Those
    // numbers, not the statement numbers 1 and 2, decide which rows go.
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {1105, 4.0}});
    StoreStatement(2, {{710, "Beta"}, {739, "Beta"}, {711, 20.0}, {1105, 5.0}});
    // Worksheet 4 has a downloaded row and a typed one, with the row of worksheet 5 between them.
    // Deleting Alpha must remove both of its rows, although they are not next to each other.
    SetFieldLst(1215, new QStringList(GainsRow(4, true) + GainsRow(5, false) + GainsRow(4, false)));
    SetFieldLst(2611, new QStringList({QStringLiteral("ceTrustDistOrManagedFundss")}));
    StartHost(302);
    TNavNEWStyleWSForm* pane = host->GetWSNavForm();
    ASSERT_TRUE(pane);
    pane->WorkSheetsListBox->setCurrentRow(0);
    ASSERT_EQ(Edit(739)->text(), "Alpha");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrYes);
    pane->bDeleteClick();
    const QStringList* rows = GetFieldLst(1215);
    ASSERT_TRUE(rows);
    // One row of 48 cells is left, the one with number 5.
    ASSERT_EQ(rows->size(), 48);
    EXPECT_EQ(rows->at(47), "5");
    EXPECT_TRUE(FieldChecked(3037));
    // Beta still has a row, so the event kind must stay until the second deletion.
    EXPECT_TRUE(GetFieldLst(2611)->contains("ceTrustDistOrManagedFundss"));
    EXPECT_EQ(WorkSheetRecCount(Kind), 1);

    // The last statement with rows: the event kind goes too.
    pane = host->GetWSNavForm();
    pane->WorkSheetsListBox->setCurrentRow(0);
    dialogs.Answer(mrYes);
    pane->bDeleteClick();
    // The list may be gone or just empty; both mean that no row is left.
    EXPECT_TRUE(!GetFieldLst(1215) || GetFieldLst(1215)->isEmpty());
    EXPECT_FALSE(GetFieldLst(2611) && GetFieldLst(2611)->contains("ceTrustDistOrManagedFundss"));
}

TEST_F(ManagedFundsScreensTest, ARenamedDownloadedStatementKeepsItsSource)
{
    // Field 710 is the title shown with its source in front, and 739 is the bare name that the
    // user edits. The rename has to change the name inside the title and keep the prefix.
    StoreStatement(1, {{710, "(PRE-FILL) Alpha"}, {739, "Alpha"}, {732, "PRE-FILL"}, {1103, 1.0}, {711, 10.0}});
    // The rows have four cells each, with the name in the first, so the names are at 0 and 4.
    SetFieldLst(1563, new QStringList({"Alpha", "100", "", "", "Alpha", "50", "", ""}));
    StartHost(302);
    TNavNEWStyleWSForm* pane = host->GetWSNavForm();
    pane->WorkSheetsListBox->setCurrentRow(0);
    ASSERT_EQ(Edit(739)->text(), "Alpha");
    driver->Type(739, QStringLiteral("Gamma"));
    // The entry in another box moves on from the name before the results of the rename are read.
    driver->Type(711, QStringLiteral("10"));
    EXPECT_EQ(GetFieldAll(710), "(PRE-FILL) Gamma");
    EXPECT_EQ(Edit(732)->text(), "PRE-FILL");
    // No other statement keeps the old name: every row follows.
    EXPECT_EQ(*GetFieldLst(1563), QStringList({"Gamma", "100", "", "", "Gamma", "50", "", ""}));
}

TEST_F(ManagedFundsScreensTest, RenamingAFundSharedByNameMovesOneRow)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}});
    // Both statements have the fund name Alpha and differ only in their titles, so the rows below
    // cannot be matched to one of them by name alone.
    StoreStatement(2, {{710, "Alpha (2)"}, {739, "Alpha"}, {711, 20.0}});
    SetFieldLst(1563, new QStringList({"Alpha", "100", "", "", "Alpha", "50", "", ""}));
    StartHost(302);
    TNavNEWStyleWSForm* pane = host->GetWSNavForm();
    pane->WorkSheetsListBox->setCurrentRow(0);
    ASSERT_EQ(Edit(739)->text(), "Alpha");
    driver->Type(739, QStringLiteral("Gamma"));
    driver->Type(711, QStringLiteral("10"));
    // Statement 2 still uses the old name, so one row has to keep it. The first row stays Alpha
    // and the second becomes Gamma.
    EXPECT_EQ(*GetFieldLst(1563), QStringList({"Alpha", "100", "", "", "Gamma", "50", "", ""}));
}

TEST_F(ManagedFundsScreensTest, AnotherStatementAndSectionRouting)
{
    // An entered zero in 737 is not a credit, so No leads past page 303 to 1502.
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {737, EnteredZero}});
    StartHost(304);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 1502);
    // Only the credit is rewritten, and the rest of statement 1 stays. With an amount of 10 the
    // same button now leads to page 303.
    StoreStatement(1, {{737, 10.0}});
    driver->Show(304);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 303);
    // Page 303 is left by Back because its new row is incomplete and Next would refuse it.
    PressBack();

    // The store is emptied so that the last route is tried with no statement at all.
    FreeFields(true);
    InitFields();
    driver->Show(301);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 1502);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(ManagedFundsScreensTest, TrusteeCreditRowsFollowTheStatements)
{
    StoreStatement(1, {{710, "Alpha"}, {739, "Alpha"}, {711, 10.0}, {737, 100.0}});
    StoreStatement(2, {{710, "Alpha (2)"}, {739, "Alpha"}, {711, 10.0}, {737, 50.0}});
    StoreStatement(3, {{710, "Beta"}, {739, "Beta"}, {711, 10.0}, {737, 30.0}});
    // The schedule knows the Alpha credit of 100 and the Beta credit of 30, but not the second
    // Alpha credit of 50. Names alone cannot match the rows, so the amount matters too.
    SetFieldLst(1563, new QStringList({"Alpha", "Legal disability", "400", "100.00", "Beta", "Legal disability",
                                       "300", "30.00"}));
    StartHost(303);
    auto* grid = Named<QarnGrid>("AdditionalInfoXGrid");
    ASSERT_TRUE(grid);
    // GetCell takes the column first and then the row, with data rows counted from 1. The two
    // known rows keep their answers and order, and the credit of 50 is added as row 3.
    EXPECT_EQ(grid->GetCell(1, 1), "Legal disability");
    EXPECT_EQ(grid->GetCell(3, 1), "100.00");
    EXPECT_EQ(grid->GetCell(0, 2), "Beta");
    EXPECT_EQ(grid->GetCell(0, 3), "Alpha");
    EXPECT_EQ(grid->GetCell(3, 3), "50.00");
    qarn::test::SaveScreenshot(&window, "page_303");

    // The third row is incomplete: Next refuses.
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 303);
    // The message ends in a blank, which is part of the compared text.
    EXPECT_EQ(Texts(), QStringList{"All columns must be completed "});
    grid->SetCell(1, 3, QStringLiteral("Non-resident trust"));
    grid->SetCell(2, 3, QStringLiteral("90"));
    driver->Press(QStringLiteral("btnNext"));
    // With the row complete the page can be left. The credits are 100, 50 and 30, and leaving out
    // the 50 gives the 130 checked below.
    EXPECT_EQ(driver->Page(), 1502);
    // The non-resident trust's credit counts nowhere.
    EXPECT_DOUBLE_EQ(GetFieldVal(1555), 130);
    EXPECT_DOUBLE_EQ(GetFieldVal(2072), 130);
    EXPECT_DOUBLE_EQ(GetFieldVal(1566), 0);

    // A changed credit loses its row's answers; Back is let through.
    StoreStatement(3, {{737, 45.0}});
    // Beta's credit is now 45, so its row with 30.00 no longer matches and is dropped. Both Alpha
    // rows still match and move together, and Beta comes back as row 3 with its answers empty.
    driver->Show(303);
    // The page has been shown anew, so the grid is looked up again and the earlier pointer is not
    // used.
    grid = Named<QarnGrid>("AdditionalInfoXGrid");
    EXPECT_EQ(grid->GetCell(3, 1), "100.00");
    EXPECT_EQ(grid->GetCell(0, 2), "Alpha");
    EXPECT_EQ(grid->GetCell(0, 3), "Beta");
    EXPECT_EQ(grid->GetCell(3, 3), "45.00");
    EXPECT_TRUE(grid->GetCell(1, 3).isEmpty());
    PressBack();
    EXPECT_NE(driver->Page(), 303);

    // No statement with a credit: the table empties.
    for (int number : {1, 2, 3})
        StoreStatement(number, {{737, 0.0}});
    driver->Show(303);
    grid = Named<QarnGrid>("AdditionalInfoXGrid");
    EXPECT_TRUE(grid->GetCell(0, 1).isEmpty());
    EXPECT_TRUE(grid->GetCell(0, 2).isEmpty());
}

TEST_F(ManagedFundsScreensTest, TrusteeCreditsAddUpExactlyAndTheirRowsStay)
{
    // The credits add up to 31.00, but fractions such as 10.10 have no exact form as doubles, so
    // adding them directly may miss that value by a tiny remainder.
    const std::pair<const char*, double> funds[] = {{"A", 10.10}, {"B", 20.20}, {"C", 0.70}};
    QStringList schedule;
    int number = 0;
    for (const auto& [name, credit] : funds) {
        StoreStatement(++number, {{710, name}, {739, name}, {711, 10.0}, {737, credit}});
        // Two fixed decimals turn 10.1 into 10.10, the form in which the grid shows credits, so
        // that the rows are taken as unchanged and keep their answers.
        schedule << name << "Legal disability" << "100" << QString::number(credit, 'f', 2);
    }
    SetFieldLst(1563, new QStringList(schedule));
    StartHost(303);
    auto* grid = Named<QarnGrid>("AdditionalInfoXGrid");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GetCell(0, 3), "C");

    // Rows follow the statements only: deleting one is refused, and a row without a name
    // takes no typing.
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    // The keys go to whichever widget has the focus, so the cell in row 2 must be focused before
    // Ctrl+D is sent.
    grid->FocusCell(2, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Texts(), QStringList{"Row deletion not allowed on this grid"});
    EXPECT_EQ(grid->GetCell(0, 2), "B");
    // Three statements give three rows, so row 4 has no name and the typed 5 must not stay in it.
    grid->FocusCell(2, 4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    // Moving to another cell ends any editing in row 4, so a digit that had been taken would be in
    // the grid by now.
    grid->FocusCell(1, 1);
    EXPECT_TRUE(grid->GetCell(2, 4).isEmpty());

    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(driver->Page(), 1502);
    // EXPECT_EQ compares exactly, where EXPECT_DOUBLE_EQ would let a tiny remainder pass.
    for (int field : {1555, 2072, 160})
        EXPECT_EQ(GetFieldVal(field), 31.0) << field;
}

TEST_F(ManagedFundsScreensTest, GainsCannotBeTypedWhileItem18TakesThem)
{
    // Field 2355 is the second Yes of page 307. With it set, the gains of the statement belong to
    // item 18.
    SetFieldChecked(2355);
    StartHost(302);
    driver->Type(739, QStringLiteral("Alpha"));
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    // The first key already raises the box. Nothing stays in the field, and the focus goes back to
    // the name of the fund.
    driver->Type(716, QStringLiteral("1"));
    EXPECT_TRUE(Edit(716)->text().isEmpty());
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("This field is not editable because you do not meet the requirements"));
    EXPECT_EQ(FocusName(), "NameOfFundTaxEdit");
}

TEST_F(ManagedFundsScreensTest, EightTakenRowsAreShownAgainUnchanged)
{
    QStringList rows;
    for (int number = 1; number <= 8; ++number) {
        const QString name = QStringLiteral("Fund %1").arg(number);
        // Credits run from 10 to 80 and amounts from 100 to 800. Fund 3, for example, has a credit
        // of 30 and the row Fund 3, Legal disability, 300, 30.00, so no two rows are alike and a
        // changed order would show.
        StoreStatement(number, {{710, name}, {739, name}, {711, 10.0}, {737, 10.0 * number}});
        rows << name << "Legal disability" << QString::number(100 * number) << QString::number(10 * number) + ".00";
    }
    SetFieldLst(1563, new QStringList(rows));
    StartHost(303);
    auto* grid = Named<QarnGrid>("AdditionalInfoXGrid");
    ASSERT_TRUE(grid);
    // The grid has just as many rows as there are credits, with no spare empty row at the end.
    EXPECT_EQ(grid->RowCount(), 8);
    QStringList* shown = nullptr;
    // SaveGrid hands the list back through the pointer passed by reference. The test owns it from
    // then on, so it goes into a unique_ptr.
    grid->SaveGrid(shown);
    const std::unique_ptr<QStringList> owned(shown);
    EXPECT_EQ(*shown, rows);
}
