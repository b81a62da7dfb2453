// A grid cell changed and not yet left is an entry every way off the page knows: a line
// of a pick-list cell picked by the arrows, by typing, in the open list with Enter or with
// the mouse, and a code typed or pasted in lower case into a code column, reach the store,
// the saved file, the page's checks and the lodged text however the page is left.
#include "ScreenFixture.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnFile.h"
#include "online/ZltPrep.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace PickListCellEntryScreensTestUnit {

using qarn::test::Dialogs;

constexpr int AwayPage = 7303;
constexpr int OtherDeductionsPage = 5002;
constexpr int SalaryPage = 504;
constexpr int CarCentsPage = 3603;
constexpr int CarCentsField = 554;
constexpr int CarCentsClaimField = 555;
constexpr int FundCreditsPage = 303;
constexpr int FundCreditsField = 1563;
constexpr int StreamOffsetPage = 5707;

// How the cell is changed.
enum class TEntry {
    Arrows,    // Down pressed `downs` times in the closed list
    Typing,    // `typed` typed into the cell (a list's text deleted first)
    ListEnter, // the list opened, its last line highlighted by End, and Enter
    ListTyping, // the list opened, `typed` typed into it, and closed by Escape
    Mouse,     // the list opened and line `row` clicked
    Paste      // `typed` pasted with Ctrl+V
};

struct TCase {
    const char* name;
    int page;
    int field;
    // The table's one row as stored before the page is shown.
    QStringList row;
    int column;
    TEntry entry;
    int downs;
    const char* typed;
    int row_;
    // The cell's value once the page is stored.
    const char* stored;
};

const QStringList UnionFees = {"Union fees", "", "1200", "", "", ""};
const QStringList ShareAdvice = {"Share advice", "IT5", "60", "60", "", ""};
const QStringList Salary = {"", "", "50000", "1000", "R", "", "10000", "", "", "", "", "False", "", ""};
const QStringList RotaryCar = {"Rotary", "1000", "", "1"};
// A row of the managed funds' credits with no fund named: it takes nothing.
const QStringList NoFund = {"", "", "", ""};
const QStringList TaxedStream = {"Pension", "1000", "", "", ""};

const TCase Cases[] = {
    {"type picked by the arrows", OtherDeductionsPage, OtherDeductionsGrid::Field, UnionFees, 1, TEntry::Arrows, 3, "", 0, "O"},
    {"type typed", OtherDeductionsPage, OtherDeductionsGrid::Field, UnionFees, 1, TEntry::Typing, 0, "IT6", 0, "IT6"},
    {"type typed in lower case", OtherDeductionsPage, OtherDeductionsGrid::Field, UnionFees, 1, TEntry::Typing, 0, "o", 0, "O"},
    {"type from the open list by Enter", OtherDeductionsPage, OtherDeductionsGrid::Field, UnionFees, 1, TEntry::ListEnter, 0, "", 0, "O"},
    {"type typed into the open list", OtherDeductionsPage, OtherDeductionsGrid::Field, UnionFees, 1, TEntry::ListTyping, 0, "o", 0, "O"},
    {"type from the open list by the mouse", OtherDeductionsPage, OtherDeductionsGrid::Field, UnionFees, 1, TEntry::Mouse, 0, "", 1, "IT6"},
    {"stored type changed by the arrows", OtherDeductionsPage, OtherDeductionsGrid::Field, ShareAdvice, 1, TEntry::Arrows, 2, "", 0, "O"},
    {"lump sum type typed", SalaryPage, Y1Grid::Field, Salary, Y1Grid::LumpSumAType, TEntry::Typing, 0, "T", 0, "T"},
    {"lump sum type by the arrows", SalaryPage, Y1Grid::Field, Salary, Y1Grid::LumpSumAType, TEntry::Arrows, 1, "", 0, "T"},
    {"lump sum type from the open list by Enter", SalaryPage, Y1Grid::Field, Salary, Y1Grid::LumpSumAType, TEntry::ListEnter, 0, "", 0, "T"},
    {"lump sum type by the mouse", SalaryPage, Y1Grid::Field, Salary, Y1Grid::LumpSumAType, TEntry::Mouse, 0, "", 1, "T"},
    {"engine type typed in lower case", CarCentsPage, CarCentsField, RotaryCar, 2, TEntry::Typing, 0, "r", 0, "R"},
    {"engine type pasted in lower case", CarCentsPage, CarCentsField, RotaryCar, 2, TEntry::Paste, 0, "r", 0, "R"},
    {"situation by the arrows in a row with no fund", FundCreditsPage, FundCreditsField, NoFund, 1, TEntry::Arrows, 2, "", 0, ""},
    // The list's lines are longer than the column is wide.
    {"death or disability code by the mouse", StreamOffsetPage, SuperIncomeStreamGrid::Field, TaxedStream, 3, TEntry::Mouse, 0, "", 0, "A"},
    {"death or disability code by the arrows", StreamOffsetPage, SuperIncomeStreamGrid::Field, TaxedStream, 3, TEntry::Arrows, 1, "", 0, "A"},
    {"death or disability code typed", StreamOffsetPage, SuperIncomeStreamGrid::Field, TaxedStream, 3, TEntry::Typing, 0, "a", 0, "A"},
    {"situation typed in a row with no fund", FundCreditsPage, FundCreditsField, NoFund, 1, TEntry::Typing, 0, "Legal", 0, ""},
};

struct TWayOff {
    const char* way;
    std::function<void()> leave;
    // The page stays and the return file is written.
    bool saves;
};

// The lodged line of an other deduction's amount under its type.
QString LodgedTypeLine(const QString& type, const QString& amount)
{
    const QString tag = type == QLatin1String("IT5") ? QStringLiteral("KFP")
                        : type == QLatin1String("IT6") ? QStringLiteral("KFQ")
                                                         : QStringLiteral("KFR");
    return QLatin1Char('^') + tag + amount;
}

class PickListCellEntryScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    // The page's one table.
    QarnGrid* Grid() const { return driver->Screen()->findChild<QarnGrid*>(); }

    // The case's page on a new host, reached from another page, with its cell changed and
    // the focus left in it.
    void Enter(const TCase& c)
    {
        if (host) {
            driver.reset();
            delete host.data();
        }
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        SetFieldStr(OccupationNameField, QStringLiteral("Clerk"));
        if (c.page == CarCentsPage)
            SetFieldChecked(831);
        auto* rows = new QStringList(c.row);
        if (!SetFieldLst(c.field, rows))
            delete rows;
        CurrentFileName = InDocuments(QStringLiteral("picks.tax"));
        Dialogs().Reset();
        Go(AwayPage);
        driver->Show(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        QApplication::setActiveWindow(&window);
        Grid()->FocusCell(c.column, 1);
        QWidget* cell = QApplication::focusWidget();
        ASSERT_NE(cell, nullptr);
        auto* list = qobject_cast<TqarnLookUpComboCell*>(cell);
        switch (c.entry) {
        case TEntry::Arrows:
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            break;
        case TEntry::Typing:
            // A list's one key clears what the cell holds.
            if (list && !list->Text().isEmpty())
                QTest::keyClick(list, Qt::Key_Delete);
            QTest::keyClicks(cell, QLatin1String(c.typed));
            break;
        case TEntry::ListEnter:
            ASSERT_NE(list, nullptr);
            list->showPopup();
            ASSERT_TRUE(list->view()->isVisible());
            QTest::keyClick(list->view(), Qt::Key_End);
            QTest::keyClick(list->view(), Qt::Key_Return);
            break;
        case TEntry::ListTyping:
            ASSERT_NE(list, nullptr);
            list->showPopup();
            ASSERT_TRUE(list->view()->isVisible());
            QTest::keyClicks(list->view(), QLatin1String(c.typed));
            QTest::keyClick(list->view(), Qt::Key_Escape);
            break;
        case TEntry::Mouse:
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(qarn::test::PickLine(list, qarn::test::TPickWay::Mouse, 0, QString(), c.row_));
            break;
        case TEntry::Paste:
            QGuiApplication::clipboard()->setText(QLatin1String(c.typed));
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        if (list && (c.entry == TEntry::ListEnter || c.entry == TEntry::ListTyping || c.entry == TEntry::Mouse)) {
            // The closed list hands the window back to the cell.
            window.activateWindow();
            QApplication::processEvents();
        }
        ASSERT_TRUE(Grid()->AmIFocussed()) << "the cell is not left";
        ASSERT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
    }
    static QString StoredCell(const TCase& c)
    {
        const QStringList* rows = GetFieldLst(c.field);
        return rows && rows->size() > c.column ? rows->at(c.column) : QString();
    }
    // What the store holds of the case's row, as the user meant it.
    void Holds(const TCase& c, const char* where) const
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(StoredCell(c), QLatin1String(c.stored));
        if (c.page == CarCentsPage)
            EXPECT_DOUBLE_EQ(GetFieldVal(CarCentsClaimField), 650);
        if (c.page == OtherDeductionsPage) {
            PrepZlt();
            const QStringList* lodged = GetFieldLst(ZltTextField);
            ASSERT_NE(lodged, nullptr);
            const QString amount = c.row.at(OtherDeductionsGrid::Amount);
            EXPECT_TRUE(lodged->contains(LodgedTypeLine(QLatin1String(c.stored), amount)))
                << lodged->join(' ').toStdString();
            if (!c.row.at(OtherDeductionsGrid::ExpenseType).isEmpty())
                EXPECT_FALSE(lodged->contains(LodgedTypeLine(c.row.at(OtherDeductionsGrid::ExpenseType), amount)));
        }
    }
};

} // namespace PickListCellEntryScreensTestUnit

using namespace PickListCellEntryScreensTestUnit;

TEST_F(PickListCellEntryScreensTest, ACellChangedAndNotLeftIsStoredByEveryWayOffThePage)
{
    const TWayOff ways[] = {
        {"Next", [this] { driver->Press(QStringLiteral("btnNext")); }, false},
        {"Back", [this] { PressBack(); }, false},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); }, false},
        {"a page-changing menu command", [this] { driver->Show(AwayPage); }, false},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
        {"the autosave", [] { SilentSave(); }, true},
    };
    for (const TCase& c : Cases) {
        for (const TWayOff& way : ways) {
            SCOPED_TRACE(testing::Message() << c.page << ", " << c.name << ", " << way.way);
            Enter(c);
            if (HasFatalFailure())
                return;
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            EXPECT_EQ(driver->Page() == c.page, way.saves) << driver->Page();
            Holds(c, "in the store");
            if (way.saves) {
                ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
                Holds(c, "in the file");
            }
        }
    }
}

// Left by Tab first, the cell is checked and stored as every other way stores it.
TEST_F(PickListCellEntryScreensTest, ACellLeftByTabHoldsTheSameEntry)
{
    for (const TCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.page << ", " << c.name);
        Enter(c);
        if (HasFatalFailure())
            return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(Grid()->GetCell(c.column, 1), QLatin1String(c.stored));
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
        EXPECT_NE(driver->Page(), c.page);
        Holds(c, "after Tab and Next");
    }
}

// The autosave takes a line the user has picked and leaves a text naming none as typed and
// out of the store; the user goes on where they were.
TEST_F(PickListCellEntryScreensTest, TheAutosaveLeavesATypedTextThatNamesNoLineAsTyped)
{
    const TCase& typed = Cases[1];
    Enter({typed.name, typed.page, typed.field, typed.row, typed.column, TEntry::Typing, 0, "Q", 0, ""});
    auto* cell = qobject_cast<TqarnLookUpComboCell*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    SilentSave();
    EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(cell->Text(), QStringLiteral("Q"));
    EXPECT_EQ(QApplication::focusWidget(), cell);
    EXPECT_TRUE(StoredCell(typed).isEmpty());
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClicks(cell, QStringLiteral("IT6"));
    SilentSave();
    EXPECT_EQ(StoredCell(typed), QStringLiteral("IT6"));
    EXPECT_EQ(cell->Text(), QStringLiteral("IT6 - debt deductions incurred in deriving foreign rental income"));
}
