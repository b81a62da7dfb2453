// Items 1 and 3 as a user meets them: the occupation picker on a small list of its own
// and on the real one, the payment summary grid typed cell by cell with its warnings and
// row checks, and the item's fields the totals make of the rows.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "screens/income/OccupationList.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractItemView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace SalaryScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// One entry for each case the picker knows: a category with particular occupations, a plain
// occupation with its own code, one without a code that redirects to `Army`, and a category with
// overlong names. `%1` and `%2` take those names when the list is handed out.
const QString SmallList = QStringLiteral(
    "<root><occupations>"
    "<occupation name=\"Accountant\" hasChild=\"True\"><codes>"
    "<code code=\"221111\" name=\"- bank\" showDynamicText=\"No\"/>"
    "<code code=\"221112\" name=\"- management\" showDynamicText=\"Yes\"/></codes></occupation>"
    "<occupation name=\"Actor\" hasChild=\"False\" code=\"211111\" showDynamicText=\"Yes\"/>"
    "<occupation name=\"Soldier\" hasChild=\"False\" code=\"\" showDynamicText=\"No\" popupMessage=\"Army\"/>"
    "<occupation name=\"%1\" hasChild=\"True\"><codes>"
    "<code code=\"399999\" name=\"%2\" showDynamicText=\"No\"/></codes></occupation>"
    "</occupations></root>");
// With the next constant this gives a description beyond the limit: 70 characters, a space and 52
// more make 123, where 100 are kept.
const QString LongMain = QString(70, QLatin1Char('M'));
const QString LongParticular = QStringLiteral("- ") + QString(50, QLatin1Char('p'));

const QString NotAllPresent = QStringLiteral("As you have selected a broad occupation category you must also choose a "
                                             "more particular occupation in the second drop-down list.");
const QString Exceeds = QStringLiteral("The amount you entered at 'Tax withheld' exceeds the amount of income shown. "
                                       "Check your payment summary to ensure that you have entered the correct "
                                       "amount, or check the amount with the payer.");
// The deduction page uses the first sentence alone, so its test spells that out instead of using
// this constant.
const QString NoOccupation = QStringLiteral("Main salary or wage occupation is required. Return to the previous screen "
                                            "and select from the drop-down list.");

QString Miskeyed(const QString& gross)
{
    // The amount appears as it stands in the cell, without separators: `50000` gives `$50000,`.
    return QStringLiteral("The amount you entered at 'Gross salary' is $") + gross
           + QStringLiteral(", which is high compared to 'Tax withheld'. Refer to the on-screen instructions. "
                            "Alternatively, check your payment summary to ensure that you have entered the correct "
                            "amount, or check the amount with the payer.");
}

// A stored row of the grid: ABN, gross, lump sum A, type, lump sum B, tax, marker; typed
// (source 2).
QStringList Row(const QString& abn, const QString& gross, const QString& lumpA, const QString& type,
                const QString& lumpB, const QString& tax, const QString& marker = QString())
{
    // The position in this list is also the grid's column number: gross is 2, type 4, lump sum B
    // 5, tax 6 and the marker 7. Each row must have all 14 cells, since rows are stored end to end
    // with nothing between them.
    return {abn, QString(), gross, lumpA, type, lumpB, tax, marker, QString(), QStringLiteral("N"),
            QStringLiteral("2"), QString(), QString(), QString()};
}

class SalaryScreensTest : public ScreenTest {
protected:
    void UseSmallList()
    {
        // Has to be called before page 503 is shown, so that the lists are filled from this text.
        OccupationListHooks().ListText = [] { return SmallList.arg(LongMain, LongParticular); };
    }
    // The grid of page 504, with these rows loaded from field 404.
    QarnGrid* ShowGrid(const QList<QStringList>& rows = {})
    {
        // The grid and field 404 both take one flat list, row after row; two rows make 28 cells.
        QStringList cells;
        for (const QStringList& row : rows)
            cells += row;
        // On the page already: the rows go straight into the grid, which would
        // otherwise be stored over the field when the page is shown again.
        if (host && driver->Page() == 504) {
            auto* grid = Named<QarnGrid>("XGrid1");
            // Cut to one row and emptied before loading, so no cell from an earlier case is left
            // over.
            grid->SetRowCount(1);
            grid->Clear();
            grid->LoadGrid(&cells);
            return grid;
        }
        SetFieldLst(404, new QStringList(cells));
        // The host is started once per test; later calls only show the page again.
        if (!host)
            StartHost(504);
        else
            driver->Show(504);
        return Named<QarnGrid>("XGrid1");
    }
    // Types into a cell and leaves it for the next one, as the user does.
    static void TypeCell(QarnGrid* grid, int column, int row, const QString& text)
    {
        grid->FocusCell(column, row);
        // The keys go to whichever widget has the focus once the cell is entered, as a user's
        // typing would, and not to the grid directly.
        QTest::keyClicks(QApplication::focusWidget(), text);
        // Moving to another cell ends the edit. Column 0 moves on to 2 and the others go to 0, so
        // the target always differs from the cell just typed in.
        grid->FocusCell(column == 0 ? 2 : 0, row);
    }
};

} // namespace SalaryScreensTestUnit

using namespace SalaryScreensTestUnit;

TEST_F(SalaryScreensTest, AnOccupationWithItsParticularOneIsStoredWithDescriptionAndCode)
{
    UseSmallList();
    StartHost(503);
    Choose("ecbOccupationLevel1", "Accountant");
    EXPECT_TRUE(Named("ecbOccupationLevel2")->isEnabled());
    Choose("ecbOccupationLevel2", "- bank");
    // `- bank` has showDynamicText `No` and gives section 2, while `- management` has `Yes` and
    // gives section 1.
    EXPECT_EQ(Named<TTextLbl>("OccupationLbl")->CurrentSection(), 2);
    Choose("ecbOccupationLevel2", "- management");
    EXPECT_EQ(Named<TTextLbl>("OccupationLbl")->CurrentSection(), 1);
    // Back to the first choice, so the fields checked below also prove that the last choice is the
    // one stored.
    Choose("ecbOccupationLevel2", "- bank");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 504);
    EXPECT_EQ(GetFieldStr(587), "Accountant");
    EXPECT_EQ(GetFieldStr(2299), "- bank");
    // The two names are joined with a space, and the dash belongs to the second name.
    EXPECT_EQ(GetFieldStr(39), "Accountant - bank");
    // The code is that of the particular occupation; the category in this list has none.
    EXPECT_EQ(GetFieldVal(38), 221111);
    EXPECT_EQ(FieldType(38), dtNumeric);

    // Shown again: the stored choice is selected in both lists.
    driver->Show(503);
    EXPECT_EQ(Named<TQarnComboBox>("ecbOccupationLevel1")->Text(), "Accountant");
    EXPECT_EQ(Named<TQarnComboBox>("ecbOccupationLevel2")->Text(), "- bank");
}

// The occupation chosen is stored by the page's store step: Back, the navigator's pick,
// File > Save and the autosave keep the choice, its description and its code, and the
// file holds them; a page only looked at keeps an occupation the list does not hold.
TEST_F(SalaryScreensTest, TheOccupationChosenIsStoredByEveryWayOffAndSaved)
{
    UseSmallList();
    // `asNext` matters only when the page was merely looked at: Next's handler stores the empty
    // selection over the old occupation, while the other ways leave it.
    const struct {
        const char* way;
        std::function<void()> leave;
        // The navigator runs Next's handler, which stores what the lists show.
        bool asNext;
    } ways[] = {
        {"Back by mouse", [this] { PressBack(); }, false},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, 301); }, true},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, false},
        {"the autosave", [] { SilentSave(); }, false},
    };
    // Two passes over the four ways make eight cases, each starting from a fresh return.
    for (const bool choose : {true, false}) {
        for (const auto& w : ways) {
            SCOPED_TRACE(testing::Message() << w.way << (choose ? ", chosen" : ", looked at"));
            // Page 503 is left before the fields are emptied. Leaving it stores what its lists
            // show, which would otherwise end up in the next case's return.
            if (host)
                driver->Show(301);
            FreeFields(true);
            InitFields();
            ScreenFixtureUnit::FillPersonalDetails();
            CurrentFileName = InDocuments(QStringLiteral("occupation.tax"));
            // Without the old file, its existence after leaving tells whether this way off the
            // page has saved.
            QFile::remove(CurrentFileName);
            // The small list has no such name, so the picker cannot show it and has nothing
            // selected.
            if (!choose)
                SetFieldStr(587, QStringLiteral("Astronaut"));
            if (!host)
                StartHost(502);
            // Page 502 is shown first, so that Back has a page to return to from 503.
            driver->Show(502);
            driver->Show(503);
            ASSERT_EQ(driver->Page(), 503);
            if (choose) {
                Choose("ecbOccupationLevel1", "Accountant");
                Choose("ecbOccupationLevel2", "- bank");
            }
            w.leave();
            QApplication::processEvents();
            // Back and the navigator only move to another page, so the file is written here for
            // them. The two saving ways have written it already and are judged by their own file.
            if (!QFile::exists(CurrentFileName))
                TMenuCommands::SaveFileExecute(nullptr);
            // Reopened, so the values compared below come from the file and not from memory.
            ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
            if (choose) {
                EXPECT_EQ(GetFieldStr(587), "Accountant");
                EXPECT_EQ(GetFieldStr(2299), "- bank");
                EXPECT_EQ(GetFieldStr(39), "Accountant - bank");
                EXPECT_EQ(GetFieldVal(38), 221111);
            } else {
                // `Astronaut` survives Back, Save and the autosave, but the navigator's pick
                // empties the field.
                EXPECT_EQ(GetFieldStr(587), w.asNext ? QString() : QStringLiteral("Astronaut"));
            }
            qarn::test::Dialogs().Reset();
        }
    }
}

TEST_F(SalaryScreensTest, ARedirectingOccupationKeepsThePageAndTheFieldsAndRefocusesTheList)
{
    for (const bool realList : {false, true}) {
        SCOPED_TRACE(realList);
        // Default hooks bring back the real list for any page shown after this.
        if (realList)
            OccupationListHooks() = TOccupationListHooks();
        else
            UseSmallList();
        // A different occupation is stored beforehand, so a refused `Soldier` that was written
        // anyway would show.
        SetFieldStr(587, QStringLiteral("Actor"));
        qarn::test::Dialogs().Reset();
        if (!host)
            StartHost(503);
        else
            driver->Show(503);
        Choose("ecbOccupationLevel1", "Soldier");
        // Takes the focus off the first list; otherwise its return at the end would prove nothing.
        Named("ecbOccupationLevel2")->setFocus(Qt::OtherFocusReason);
        qarn::test::Dialogs().Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 503);
        const QString instead = realList ? "Defence Force Senior Officer, Commissioned Defence Force Officer, Senior "
                                           "Non-commissioned Defence Force Member or Defence Force Member - Other Ranks"
                                         : "Army";
        EXPECT_EQ(Texts(), QStringList{"You must choose " + instead + " as an alternative occupation, which is more "
                                       "descriptive, before you can continue"});
        EXPECT_EQ(GetFieldStr(587), "Actor");
        auto* timer = Named<QTimer>("tmrFocus");
        ASSERT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 100);
        // The focus comes back through a timer of 100 milliseconds. The test runs it by hand
        // instead of waiting for it.
        qarn::test::HeldTimers::RunThrough(timer);
        EXPECT_EQ(QApplication::focusWidget(), Named("ecbOccupationLevel1"));
    }
}

// Chooses each entry that redirects, reads the message and checks that the occupations it suggests
// can be chosen in the same list, so that no user is sent to a name that is not there.
TEST_F(SalaryScreensTest, EveryRedirectOfTheRealListNamesEntriesThePickerOffers)
{
    StartHost(503);
    auto* picker = Named<TQarnComboBox>("ecbOccupationLevel1");
    QStringList offered;
    for (int i = 0; i < picker->count(); ++i)
        offered.append(picker->itemText(i));
    // Longest first, so that a name holding another is taken whole.
    QStringList longestFirst = offered;
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const TOccupationList list;
    int redirects = 0;
    for (const QString& name : offered) {
        if (list.PopupMessage(name).isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        ++redirects;
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        Choose("ecbOccupationLevel1", name);
        driver->Press("btnNext");
        // The refused Next must leave page 503 in place, because the next entry is chosen on it.
        ASSERT_EQ(driver->Page(), 503);
        const QRegularExpression message("^You must choose (.+) as an alternative occupation, which is more "
                                         "descriptive, before you can continue$");
        const QRegularExpressionMatch match = message.match(Texts().value(0));
        ASSERT_TRUE(match.hasMatch()) << Texts().value(0).toStdString();
        // What is left once every entry it names is taken out: only the separators of a
        // list of them, in the frame of an example.
        QString rest = match.captured(1);
        // `A, B or C` becomes `#, # or #`, which the pattern below accepts. A name the picker does
        // not offer stays as plain text and makes the match fail.
        for (const QString& entry : longestFirst)
            rest.replace(entry, QStringLiteral("#"));
        EXPECT_TRUE(QRegularExpression("^(another description \\(for example, )?#((, | or )#)*\\)?$").match(rest).hasMatch())
            << rest.toStdString();
    }
    // A fixed count, so the test cannot pass by finding no redirects at all.
    EXPECT_EQ(redirects, 13);
}

// Every open list shows its widest line whole, whatever the width of its box.
TEST_F(SalaryScreensTest, TheOccupationListsOpenAsWideAsTheirWidestLine)
{
    StartHost(503);
    // Chosen first because the second list has entries only once a category is picked.
    Choose("ecbOccupationLevel1", "Accountants");
    for (const char* name : {"ecbOccupationLevel1", "ecbOccupationLevel2"}) {
        SCOPED_TRACE(name);
        auto* box = Named<TQarnComboBox>(name);
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::OtherFocusReason);
        box->showPopup();
        QAbstractItemView* list = box->view();
        int widest = 0;
        // Measured with the open list's own font, as that is the one the lines are drawn in.
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(box->itemText(i)));
        // The viewport leaves out the frame and any scroll bar, so this is the width a line really
        // has.
        EXPECT_GE(list->viewport()->width(), widest);
        box->hidePopup();
    }
}

TEST_F(SalaryScreensTest, TheRealListCodesAnOccupation)
{
    StartHost(503);
    Choose("ecbOccupationLevel1", "Accountant (General)");
    // An entry with its own code needs no second choice, so the second list stays disabled and the
    // description is the entry's name alone.
    EXPECT_FALSE(Named("ecbOccupationLevel2")->isEnabled());
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 504);
    EXPECT_EQ(GetFieldVal(38), 221111);
    EXPECT_EQ(GetFieldStr(39), "Accountant (General)");
}

TEST_F(SalaryScreensTest, TheRealListsUnitGroupsAreBroadCategoriesOfTheirOccupations)
{
    StartHost(503);
    Choose("ecbOccupationLevel1", "Accountants");
    auto* particular = Named<TQarnComboBox>("ecbOccupationLevel2");
    ASSERT_TRUE(particular->isEnabled());
    QStringList items;
    for (int i = 0; i < particular->count(); ++i)
        items.append(particular->itemText(i));
    EXPECT_EQ(items, (QStringList{"- Accountant (General)", "- Management Accountant", "- Taxation Accountant"}));

    // The category alone is not enough.
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 503);
    EXPECT_EQ(Texts(), QStringList{NotAllPresent});

    Choose("ecbOccupationLevel2", "- Taxation Accountant");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 504);
    // The code belongs to the particular occupation picked, not to the category.
    EXPECT_EQ(GetFieldVal(38), 221113);
    EXPECT_EQ(GetFieldStr(39), "Accountants - Taxation Accountant");
}

TEST_F(SalaryScreensTest, ABroadCategoryAloneIsSavedThenRefusedButBackLeaves)
{
    UseSmallList();
    // Started one page earlier and moved on with Next, so that Back at the end has page 502 behind
    // it.
    StartHost(502);
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 503);
    Choose("ecbOccupationLevel1", "Accountant");
    qarn::test::Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 503);
    EXPECT_EQ(Texts(), QStringList{NotAllPresent});
    // Next stores the choice before it checks it: the category is in both text fields although the
    // page refused to go on, and only the code is still empty.
    EXPECT_EQ(GetFieldStr(587), "Accountant");
    EXPECT_EQ(GetFieldStr(39), "Accountant");
    EXPECT_TRUE(IsNULL(38));

    qarn::test::Dialogs().Reset();
    // The choice is just as incomplete as before, but the check belongs to Next and Back raises no
    // message.
    PressBack();
    EXPECT_EQ(driver->Page(), 502);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(SalaryScreensTest, NothingChosenEmptiesTheFieldsOnTheSalaryPageAndIsRefusedOnADeductionPage)
{
    UseSmallList();
    // A name the list does not hold cannot be selected, so the page opens with nothing chosen and
    // the second list disabled.
    SetFieldStr(587, QStringLiteral("Not in the list"));
    SetFieldStr(2299, QStringLiteral("- x"));
    SetFieldStr(39, QStringLiteral("Not in the list - x"));
    SetFieldVal(38, 123456);
    StartHost(503);
    EXPECT_FALSE(Named("ecbOccupationLevel2")->isEnabled());
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 504);
    // Next stores the empty choice over all the old values, so no code or description is left
    // without its occupation.
    for (const int field : {587, 2299, 39})
        EXPECT_TRUE(GetFieldStr(field).isEmpty()) << field;
    EXPECT_TRUE(IsNULL(38));

    qarn::test::Dialogs().Answer(mrOk);
    // The same picker on a deduction page: here an empty choice is refused, with the shorter
    // message.
    driver->Show(4007);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 4007);
    EXPECT_EQ(Texts(), QStringList{"Main salary or wage occupation is required."});
}

TEST_F(SalaryScreensTest, TheDescriptionIsCutAtAHundredCharacters)
{
    UseSmallList();
    StartHost(503);
    Choose("ecbOccupationLevel1", LongMain);
    Choose("ecbOccupationLevel2", LongParticular);
    driver->Press("btnNext");
    // Of the 123 characters joined, the first 100 are kept. Only the description is cut; the two
    // names are stored whole.
    EXPECT_EQ(GetFieldStr(39), (LongMain + " " + LongParticular).left(100));
    EXPECT_EQ(GetFieldStr(587), LongMain);
    EXPECT_EQ(GetFieldStr(2299), LongParticular);
}

TEST_F(SalaryScreensTest, AHighGrossSalaryIsQueriedOnceAndItsMarkIsStoredWithTheRow)
{
    // Without an occupation, Next on the grid page would stop with its own message before the
    // salary is looked at.
    SetFieldStr(587, QStringLiteral("Actor"));
    auto& dialogs = qarn::test::Dialogs();
    QarnGrid* grid = ShowGrid();
    // The gross amount has to be typed before the tax, since editing it empties the tax cell of
    // the row.
    TypeCell(grid, 2, 1, "50000");
    // 200 of 50000 is 0.4 per cent, which is low enough for the query.
    TypeCell(grid, 6, 1, "200");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 504);
    EXPECT_EQ(Texts(), QStringList{Miskeyed("50000")});
    // The marker in column 7 is what keeps the row from being queried again on the next press.
    EXPECT_EQ(grid->GetCell(7, 1), "N");

    dialogs.Reset();
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 601) << "the row was warned about once";
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    const QStringList* stored = GetFieldLst(404);
    ASSERT_NE(stored, nullptr);
    // Cell 7 of the flat list is the first row's marker, so the mark is kept with the stored row
    // and not just in the grid.
    EXPECT_EQ(stored->value(7), "N");

    // 250 is half a per cent: no query.
    ShowGrid({Row("", "50000", "", "", "", "250")});
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 601);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(SalaryScreensTest, TaxAboveTheIncomeStopsTheFirstNextOfAVisitOnly)
{
    SetFieldStr(587, QStringLiteral("Actor"));
    auto& dialogs = qarn::test::Dialogs();
    QarnGrid* grid = ShowGrid();
    TypeCell(grid, 2, 1, "10000");
    // One dollar more than the income, the smallest whole amount that exceeds it.
    TypeCell(grid, 6, 1, "10001");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 504);
    ASSERT_EQ(Texts(), QStringList{Exceeds});
    EXPECT_EQ(dialogs.Shown()[0].type, mtWarning);
    EXPECT_EQ(grid->Col(), 6);
    // The same press again goes through with nothing changed: the number of boxes stays at one and
    // the tax is stored as typed.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 601);
    EXPECT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(GetFieldVal(41), 10001);
}

TEST_F(SalaryScreensTest, EditingTheGrossSalaryEmptiesTheRowsTaxWithheld)
{
    SetFieldStr(587, QStringLiteral("Actor"));
    // The row is loaded with its tax, and only the gross amount is then typed, so the emptied cell
    // is the work of that edit.
    QarnGrid* grid = ShowGrid({Row("", "30000", "", "", "", "5000")});
    TypeCell(grid, 2, 1, "31000");
    EXPECT_TRUE(grid->GetCell(6, 1).isEmpty());
}

TEST_F(SalaryScreensTest, RowChecksNameTheFirstFailureAndBackSkipsTheOccupationTest)
{
    // Each case has one row and the message it should raise, with the column the grid moves to. An
    // empty message means that Next must leave the page. A lump sum A of 1 with tax of 0 needs a
    // type code, while a lump sum A of 0 does not.
    const struct {
        bool occupation;
        QStringList row;
        QString message;
        int column;
    } cases[] = {
        {false, Row("51824753556", "", "", "", "", ""), NoOccupation, 0},
        {true, Row("", "20000", "", "", "", ""), Miskeyed("20000"), 2},
        {true, Row("", "", "1", "", "", ""),
         "You have entered an amount of Lump sum A without showing an amount of tax withheld. Enter the amount of tax "
         "withheld as shown on your payment summary. If no tax was withheld, enter '0' in the 'Tax withheld' column.",
         6},
        {true, Row("", "", "", "", "300", ""),
         "You have entered an amount of Lump sum B without showing an amount of tax withheld. Enter the amount of tax "
         "withheld as shown on your payment summary. If no tax was withheld, enter '0' in the 'Tax withheld' column.",
         6},
        {true, Row("", "", "1", "", "", "0"), "Type code must be present when Lump sum A is present.", 4},
        {true, Row("", "", "0", "", "", "0"), "", 0},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message.toStdString());
        // Clears the occupation and the rows of the previous case, so each case starts with no
        // more than it sets itself.
        FreeFields(false);
        if (row.occupation)
            SetFieldStr(587, QStringLiteral("Actor"));
        dialogs.Reset();
        QarnGrid* grid = ShowGrid({row.row});
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 601);
            continue;
        }
        EXPECT_EQ(driver->Page(), 504);
        EXPECT_EQ(Texts(), QStringList{row.message});
        // The cell moved to is the one to fill in: 6 for the tax that was not entered, 4 for the
        // type, 2 for a gross amount to check.
        EXPECT_EQ(grid->Col(), row.column);
    }

    // The occupation test is for Next only.
    FreeFields(false);
    dialogs.Reset();
    // The last case ended on page 601. Showing 502 first makes it the page that Back returns to.
    driver->Show(502);
    // The same row as in the first case, which Next refused for want of an occupation.
    ShowGrid({Row("51824753556", "", "", "", "", "")});
    PressBack();
    EXPECT_EQ(driver->Page(), 502);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(SalaryScreensTest, SixPaymentSummariesFillFourPayersAndTheAttachmentsLine)
{
    SetFieldStr(587, QStringLiteral("Actor"));
    const QStringList abns = {"51824753524", "51824753556", "51824753588",
                              "51824753605", "51824753637", "51824753669"};
    QList<QStringList> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append(Row(abns[i - 1], QString::number(10000 * i), "", "", "", QString::number(1000 * i)));
    // Cell 5 of the sixth row is lump sum B. The amount is chosen so that its 5 per cent is not a
    // whole dollar.
    rows[5][5] = QStringLiteral("1999");
    ShowGrid(rows);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 601);
    // Each payer takes three fields in a row, ABN, tax and gross. The first has 40 to 42 and the
    // fourth 49 to 51.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetFieldStr(40 + 3 * i), abns[i]);
        EXPECT_EQ(GetFieldVal(41 + 3 * i), 1000 * (i + 1));
        EXPECT_EQ(GetFieldVal(42 + 3 * i), 10000 * (i + 1));
    }
    // The item has no room for a fifth and sixth payer, so the next three fields hold a note in
    // place of an ABN and the sums of the remaining rows.
    EXPECT_EQ(GetFieldStr(52), "See Attachments");
    EXPECT_EQ(GetFieldVal(53), 5000 + 6000);
    EXPECT_EQ(GetFieldVal(54), 50000 + 60000);
    EXPECT_EQ(GetFieldVal(2986), 1999);
    // 5 per cent of 1999 is 99.95, and the cents are dropped rather than rounded up.
    EXPECT_EQ(GetFieldVal(60), 99) << "5 per cent of lump sum B, whole dollars";
    // The gross amounts of all six rows, 10000 times 1 + 2 + 3 + 4 + 5 + 6, without lump sum B.
    EXPECT_EQ(GetFieldVal(2708), 210000);
}

TEST_F(SalaryScreensTest, TheItemQuestionClearsTheItemOnNoAndTheSalaryPagesArePictured)
{
    SetFieldStr(587, QStringLiteral("Actor"));
    SetFieldLst(404, new QStringList(Row("", "30000", "", "", "", "5000")));
    SetFieldVal(42, 30000);
    // Answers the question that No raises before it empties the item.
    qarn::test::Dialogs().Answer(mrYes);
    StartHost(501);
    qarn::test::SaveScreenshot(&window, "page_501");
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 601);
    // Both the item's amount and the occupation are gone, although they were entered on different
    // pages.
    EXPECT_TRUE(IsNULL(42));
    EXPECT_TRUE(GetFieldStr(587).isEmpty());

    driver->Show(501);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 502);
    qarn::test::SaveScreenshot(&window, "page_502");
    // Page 503 has not been shown yet in this test, so the small list is still in time.
    UseSmallList();
    driver->Press("btnNext");
    Choose("ecbOccupationLevel1", "Accountant");
    Choose("ecbOccupationLevel2", "- bank");
    qarn::test::SaveScreenshot(&window, "page_503");
    driver->Press("btnNext");
    QarnGrid* grid = Named<QarnGrid>("XGrid1");
    TypeCell(grid, 0, 1, "51824753556");
    TypeCell(grid, 2, 1, "52000");
    TypeCell(grid, 6, 1, "9000");
    // The information label depends on the cell with the focus, so the Type column is entered
    // before it is checked.
    grid->FocusCell(4, 1);
    EXPECT_TRUE(Named("lblGridInformation")->isVisible()) << "the Type column explains its codes";
    qarn::test::SaveScreenshot(&window, "page_504");
}

TEST_F(SalaryScreensTest, DownloadedRowsGetAnEmptyRowAndTheirNoteAndADownloadedABNShowsAsItIs)
{
    SetFieldChecked(2848);
    // The stored ABN holds text that looks like the label's own markup. It must come out in the
    // note letter for letter instead of being taken as formatting.
    SetFieldStr(2849, QStringLiteral("<J1>51824753556<bold>"));
    SetFieldStr(587, QStringLiteral("Actor"));
    // Parental leave pay has no tax withheld; the row was queried before.
    QStringList downloaded = Row("51824753556", "12000", "", "", "", "0", "N");
    // These two cells turn the typed row into a downloaded one: the flag goes from `N` to `Y` and
    // the source from 2 to 0.
    downloaded[9] = QStringLiteral("Y");
    downloaded[10] = QStringLiteral("0");
    QarnGrid* grid = ShowGrid({downloaded});
    EXPECT_EQ(grid->RowCount(), 2) << "an empty row after the downloaded one";
    EXPECT_TRUE(Named("AttentionDownloaded")->isVisible());
    auto* note = Named<TTextLbl>("lblParentalLeavePayPrefilled");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->GetPlainText(), "Details of your parental leave pay have been pre-filled to this item and are shown "
                                    "in the table above with ABN <J1>51824753556<bold>. If you have any questions about "
                                    "the pre-filled data, refer to your Centrelink payment summary, or contact "
                                    "Centrelink directly.");

    // With the second payment also marked, the note names both payments and shows the ABN stored
    // for the second one.
    SetFieldChecked(2904);
    SetFieldStr(2905, QStringLiteral("83914571673"));
    // The page is left and shown again so that the note is made anew from the changed fields, and
    // the label is looked up again afterwards instead of using the earlier pointer.
    driver->Show(503);
    driver->Show(504);
    EXPECT_TRUE(Named<TTextLbl>("lblParentalLeavePayPrefilled")
                    ->GetPlainText()
                    .startsWith("Details of your parental leave pay and Dad and Partner Pay have been pre-filled to "
                                "this item and are shown in the table above with ABN 83914571673."));
}
