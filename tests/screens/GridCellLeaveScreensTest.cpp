// A grid cell that refuses to be left keeps the user on the page however the page is
// left, with the one message of the cell's check, and nothing of the refused value is
// stored or worked out.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnFile.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace GridCellLeaveScreensTestUnit {

using qarn::test::Dialogs;

constexpr int EarlyPaymentsPage = 6902;
constexpr int OtherItemsSummaryPage = 7303;
constexpr int InterestField = 226;
constexpr int PaymentsField = 509;
constexpr int PaidCol = 0;
constexpr int DueCol = 1;
constexpr int AmountCol = 2;
// A date the cell refuses when it is left (the amount column refuses no amount its keys let
// through).
const QString WrongDate = QStringLiteral("320115");
const QString DateText = QStringLiteral("Enter the date in dd/mm/yyyy format.");

class GridCellLeaveScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    QarnGrid* Grid() const { return Named<QarnGrid>("XGrid1"); }
    // Page 6902 afresh, with a payment row whose payment date is typed (or pasted) and not
    // yet left.
    void TypeDate(const QString& date, bool paste = false)
    {
        // A page still showing a refused date is mended and left first.
        if (host && driver->Page() == EarlyPaymentsPage) {
            Grid()->FocusCell(PaidCol, 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15082014"));
            driver->Show(OtherItemsSummaryPage);
            ASSERT_EQ(driver->Page(), OtherItemsSummaryPage);
        }
        ClearField(PaymentsField);
        ClearField(InterestField);
        Go(EarlyPaymentsPage);
        ASSERT_EQ(driver->Page(), EarlyPaymentsPage);
        QApplication::setActiveWindow(Grid()->window());
        Grid()->SetCell(DueCol, 1, QStringLiteral("31/12/2014"));
        Grid()->SetCell(AmountCol, 1, QStringLiteral("10000.00"));
        Grid()->FocusCell(PaidCol, 1);
        if (paste) {
            QGuiApplication::clipboard()->setText(date);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(QApplication::focusWidget(), date);
        }
    }
    static void Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The page stayed, the date cell has the focus back, and nothing of the refused row
    // reached the return.
    void Stayed()
    {
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), EarlyPaymentsPage);
        EXPECT_EQ(Grid()->Col(), PaidCol);
        EXPECT_TRUE(Grid()->AmIFocussed());
        EXPECT_LT(GetFieldVal(InterestField), 1) << "no interest on the refused row";
        const QStringList* stored = GetFieldLst(PaymentsField);
        EXPECT_TRUE(!stored || !stored->join(QString()).contains(WrongDate));
    }
};

} // namespace GridCellLeaveScreensTestUnit

using namespace GridCellLeaveScreensTestUnit;

TEST_F(GridCellLeaveScreensTest, ARefusedCellStopsEveryWayOffThePageWithOneMessage)
{
    const auto ways = WaysOffThePage(OtherItemsSummaryPage);
    enum TEntry { TypedAndTab, TypedOnly, PastedOnly };
    for (const TEntry entry : {TypedAndTab, TypedOnly, PastedOnly}) {
        const bool leftByTab = entry == TypedAndTab;
        const bool paste = entry == PastedOnly;
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.way) + (leftByTab ? ", after Tab" : paste ? ", pasted only" : ", typed only"));
            Dialogs().Reset();
            TypeDate(WrongDate, paste);
            Dialogs().Answer(mrOk);
            if (leftByTab) {
                Tab();
                EXPECT_EQ(Texts(), QStringList{DateText});
                Stayed();
                Dialogs().Reset();
                Dialogs().Answer(mrOk);
            }
            way.leave();
            EXPECT_EQ(Texts(), QStringList{DateText});
            Stayed();
        }
    }

    // Mended, Next moves on with the interest of the row kept.
    Dialogs().Reset();
    TypeDate(WrongDate);
    Dialogs().Answer(mrOk);
    Tab();
    Dialogs().Reset();
    QWidget* cell = QApplication::focusWidget();
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("15082014"));
    driver->Press("btnNext");
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(driver->Page(), OtherItemsSummaryPage);
    EXPECT_GT(GetFieldVal(InterestField), 0);
    ASSERT_NE(GetFieldLst(PaymentsField), nullptr);
    EXPECT_TRUE(GetFieldLst(PaymentsField)->contains(QStringLiteral("10000.00")));
}

// A cell typed into and not yet left is left by every way off the page as Tab leaves it:
// its row is completed (a typed row's flag and source) and what its screen works out from
// it (the pool's reduced cost) is worked out before the page is stored.
TEST_F(GridCellLeaveScreensTest, ACellStillBeingTypedIntoIsLeftByEveryWayAsTabLeavesIt)
{
    constexpr int InterestPage = 1302;
    constexpr int InterestListField = 409;
    constexpr int InterestFlagCol = 3;
    constexpr int InterestSourceCol = 7;
    constexpr int CgtAssetsPage = 2019;
    constexpr int CgtAssetsListField = 1215;
    constexpr int CgtSourceCol = 45;
    constexpr int CgtFlagCol = 46;
    constexpr int HealthPoliciesPage = 4605;
    constexpr int HealthPoliciesField = 2906;
    constexpr int HealthFlagCol = 6;
    constexpr int HealthSourceCol = 7;
    struct TWay {
        const char* name;
        std::function<void()> leave;
        bool stays;
    };
    const std::vector<TWay> ways = {
        {"Next by mouse", [this] { driver->Press("btnNext"); }, false},
        {"Back by mouse", [this] { PressBack(); }, false},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, OtherItemsSummaryPage); }, false},
        {"a page-changing menu command", [this] { driver->Show(OtherItemsSummaryPage); }, false},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
        {"the autosave", [] { SilentSave(); }, true},
    };
    struct TCase {
        int page;
        const char* grid;
        int field;
        int flagCol;
        int sourceCol;
        // The page refuses a row this short: only the ways that keep it are tried.
        bool staysOnly = false;
    };
    const TCase cases[] = {
        {InterestPage, "GrossInterestGrid", InterestListField, InterestFlagCol, InterestSourceCol},
        {CgtAssetsPage, "XGrid1", CgtAssetsListField, CgtFlagCol, CgtSourceCol},
        {HealthPoliciesPage, "etxgrdXGrid1", HealthPoliciesField, HealthFlagCol, HealthSourceCol, true},
    };
    for (const TCase& c : cases) {
        for (const TWay& way : ways) {
            if (c.staysOnly && !way.stays)
                continue;
            SCOPED_TRACE(std::to_string(c.page) + ", " + way.name);
            Dialogs().Reset();
            ClearField(c.field);
            ScreenFixtureUnit::FillPersonalDetails();
            CurrentFileName = InDocuments(QStringLiteral("GRIDLEAVE.TAX"));
            Go(c.page);
            ASSERT_EQ(driver->Page(), c.page);
            auto* grid = Named<QarnGrid>(c.grid);
            ASSERT_NE(grid, nullptr);
            QApplication::setActiveWindow(grid->window());
            grid->FocusCell(0, 1);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Abc"));
            way.leave();
            QApplication::processEvents();
            EXPECT_EQ(driver->Page() == c.page, way.stays);
            const QStringList* stored = GetFieldLst(c.field);
            ASSERT_NE(stored, nullptr);
            ASSERT_GT(stored->size(), c.flagCol);
            ASSERT_GT(stored->size(), c.sourceCol);
            EXPECT_EQ(stored->at(0).toUpper(), QStringLiteral("ABC"));
            EXPECT_EQ(stored->at(c.flagCol), QStringLiteral("N")) << stored->join('|').toStdString();
            EXPECT_EQ(stored->at(c.sourceCol), QStringLiteral("2")) << stored->join('|').toStdString();
        }
    }
}

// Every way of removing a row's only text empties the row whole: its typed flag and
// source go with it, and the page is left with no row to complain of.
TEST_F(GridCellLeaveScreensTest, ARowWhoseTextIsRemovedByAnyWayIsEmptiedWhole)
{
    constexpr int CgtAssetsPage = 2019;
    constexpr int CgtAssetsListField = 1215;
    struct TRemoval {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const TRemoval removals[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
    };
    for (const TRemoval& removal : removals) {
        SCOPED_TRACE(removal.name);
        Dialogs().Reset();
        ClearField(CgtAssetsListField);
        ScreenFixtureUnit::FillPersonalDetails();
        Go(CgtAssetsPage);
        ASSERT_EQ(driver->Page(), CgtAssetsPage);
        auto* grid = Named<QarnGrid>("XGrid1");
        ASSERT_NE(grid, nullptr);
        QApplication::setActiveWindow(grid->window());
        grid->FocusCell(0, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Abc"));
        Tab();
        grid->FocusCell(0, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), removal.key, removal.modifiers);
        Tab();
        for (int column = 0; column < grid->ColCount(); ++column)
            EXPECT_TRUE(grid->GetCell(column, 1).isEmpty()) << "column " << column;
        driver->Press("btnNext");
        QApplication::processEvents();
        EXPECT_NE(driver->Page(), CgtAssetsPage);
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    }
}
